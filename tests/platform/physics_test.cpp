// The Box2D world behind the game's bodies: gravity, contacts delivered after the
// step, removal while callbacks run, the time scale, teleports and ray casts.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/bodies.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/physics_box2d.h"
#include "platform/script.h"
#include "platform/time.h"

namespace purrlo {
namespace {

constexpr float kStep = 0.02f;  // one fixed step per frame keeps the arithmetic plain

// Google Test builds this fixture anew for each test, so bodies and gravity do not carry over from
// one to the next. Tests move time with Frames, where 50 frames make one second, and a gravity of
// 10 keeps the expected numbers round.
class PhysicsTest : public ::testing::Test {
protected:
    PhysicsTest() : engine(std::make_unique<MemoryStore>(), std::make_unique<ManualClock>(), 1) {
        Physics::SetGravity(engine, {0, -10, 0});
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Frame(kStep);
    }
    Box2DPhysics& physics() { return Physics::Of(engine); }

    GameObject& Ball(Vec3 at, BodyType type = BodyType::Dynamic) {
        GameObject& o = engine.world().Create("Ball");
        o.localPosition = at;
        o.Add<Rigidbody>().type = type;
        o.Add<CircleCollider>().radius = 0.25f;
        return o;
    }
    // Has a collider but no Rigidbody, so it stays where it is put; as a trigger it reports
    // overlaps without stopping the ball.
    GameObject& Sensor(const std::string& name, Vec3 at, Vec2 size) {
        GameObject& o = engine.world().Create(name);
        o.localPosition = at;
        auto& c = o.Add<BoxCollider>();
        c.size = size;
        c.isTrigger = true;
        return o;
    }

    Engine engine;
};

// Records what it was told and in which state the world was at that moment.
struct Recorder : ScriptOf<Recorder> {
    std::vector<std::string> events;
    std::vector<bool> duringStep;
    std::function<void(GameObject&)> onEnter;
    void Note(const std::string& e) {
        events.push_back(e);
        auto* p = dynamic_cast<Box2DPhysics*>(engine().physics());
        duringStep.push_back(p && p->stepping());
    }
    void OnTriggerEnter(GameObject& o) override {
        // Noted before the hook runs, because a hook may destroy objects or remove colliders.
        Note("enter " + o.name);
        if (onEnter) onEnter(o);
    }
    void OnTriggerExit(GameObject& o) override { Note("exit " + o.name); }
    void OnCollisionEnter(const Collision& c) override { Note("hit " + (c.other ? c.other->name : "?")); }
};

TEST_F(PhysicsTest, GravityFallDistanceAndGravityScale) {
    GameObject& full = Ball({0, 0, 3});
    GameObject& half = Ball({5, 0, 0});
    // Written before any frame has run, so the body must start out with it: half of the full
    // ball's 5.1 is 2.55.
    half.Get<Rigidbody>()->gravityScale = 0.5f;
    Frames(50);  // one second
    // Semi-implicit Euler over 50 steps: 10 * 0.02^2 * (1 + ... + 50) = 5.1.
    EXPECT_NEAR(full.position().y, -5.1f, 0.01f);
    EXPECT_NEAR(full.Get<Rigidbody>()->velocity().y, -10, 1e-3);
    EXPECT_FLOAT_EQ(full.position().z, 3) << "z is the object's own";
    EXPECT_NEAR(half.position().y, -2.55f, 0.01f);
}

TEST_F(PhysicsTest, ImpulseForceAndKinematicSwitch) {
    GameObject& o = Ball({0, 0, 0}, BodyType::Kinematic);
    auto* rb = o.Get<Rigidbody>();
    rb->mass = 2;
    Frames(10);
    EXPECT_FLOAT_EQ(o.position().y, 0) << "a kinematic body does not fall";
    rb->AddImpulse({0, 8, 0});
    EXPECT_FLOAT_EQ(rb->velocity().y, 0) << "kinematic bodies take no impulse";
    // No frame runs between the switch and the checks, so the body must turn dynamic at once for
    // the velocity and the impulse to take. The impulse adds 8 / 2 = 4 to y and leaves x at 2.
    rb->SetKinematic(false);
    rb->SetVelocity({2, 0, 0});
    rb->AddImpulse({0, 8, 0});  // velocity change = impulse / mass
    EXPECT_NEAR(rb->velocity().y, 4, 1e-4);
    EXPECT_NEAR(rb->velocity().x, 2, 1e-4);
    rb->SetGravityScale(0);
    rb->SetVelocity({0, 0, 0});
    for (int i = 0; i < 50; ++i) {
        // A force counts for one step only, so it is applied again before each frame: 4 / 2 * 0.02
        // = 0.04 per step, which makes 2 after 50.
        rb->AddForce({4, 0, 0});  // a = F / m = 2 for one second
        Frames(1);
    }
    EXPECT_NEAR(rb->velocity().x, 2, 1e-3);
}

TEST_F(PhysicsTest, TriggerDeliveredAfterTheStepWithPositionsWrittenBack) {
    GameObject& ball = Ball({0, 1, 0});
    auto& rec = ball.Add<Recorder>();
    GameObject& gate = Sensor("Gate", {0, 0, 0}, {4, 0.2f});
    auto& gateRec = gate.Add<Recorder>();
    // Starts far above the limit checked below, so the test fails if the callback never runs.
    float seenY = 99;
    rec.onEnter = [&](GameObject&) { seenY = ball.position().y; };
    // Forty steps drop the ball by 10 * 0.02^2 * (1 + ... + 40) = 3.28, from 1 to -2.28. The gate
    // spans -0.1 to 0.1 and the radius is 0.25, so contact starts near y = 0.35 and ends near
    // -0.35, both within the run.
    Frames(40);
    ASSERT_EQ(rec.events.size(), 2u);
    EXPECT_EQ(rec.events[0], "enter Gate");
    EXPECT_EQ(rec.events[1], "exit Gate");
    EXPECT_EQ(gateRec.events.front(), "enter Ball") << "both sides hear of it";
    for (bool during : rec.duringStep) EXPECT_FALSE(during);
    EXPECT_LT(seenY, 0.1f + 0.25f) << "the callback sees the position after the step";
}

TEST_F(PhysicsTest, SolidBodiesCollide) {
    GameObject& ball = Ball({0, 2, 0});
    auto& rec = ball.Add<Recorder>();
    GameObject& floor = engine.world().Create("Floor");
    floor.localPosition = {0, -1, 0};
    // Centred at -1 and 1 high, the floor has its top at -0.5, so a ball of radius 0.25 rests with
    // its centre at -0.25. The fall takes about 0.67 of the 2.4 seconds; the rest lets it settle.
    floor.Add<BoxCollider>().size = {10, 1};
    Frames(120);
    ASSERT_FALSE(rec.events.empty());
    EXPECT_EQ(rec.events.front(), "hit Floor");
    EXPECT_NEAR(ball.position().y, -0.25f, 0.05f) << "resting on the floor";
}

TEST_F(PhysicsTest, BodiesDestroyedOrSwitchedOffInCallbacksAreSafe) {
    // Two sensors on the way: the first one's callback destroys the second and the
    // ball's own collider. Nothing more may be delivered about either.
    GameObject& ball = Ball({0, 1, 0});
    auto& rec = ball.Add<Recorder>();
    GameObject& first = Sensor("First", {0, 0.5f, 0}, {2, 0.2f});
    GameObject& second = Sensor("Second", {0, -0.2f, 0}, {2, 0.2f});
    bool secondHeard = false;  // the recorder itself goes with its object
    second.Add<Recorder>().onEnter = [&](GameObject&) { secondHeard = true; };
    rec.onEnter = [&](GameObject& other) {
        if (other.name != "First") return;
        engine.world().Destroy(&second);
        ball.RemoveComponent(ball.Get<CircleCollider>());
    };
    // One frame lets the bodies exist before they are counted. The ball has dropped only 0.004 by
    // then and is still clear of the first sensor, so no callback has removed anything yet.
    Frames(1);
    const int before = physics().bodyCount();
    Frames(60);
    EXPECT_EQ(rec.events.front(), "enter First");
    for (auto& e : rec.events) EXPECT_NE(e, "enter Second");
    EXPECT_FALSE(secondHeard);
    EXPECT_LT(physics().bodyCount(), before) << "the removed object's body is gone";
    (void)first;
}

TEST_F(PhysicsTest, TimeScaleZeroFreezesBodiesAndFixedSteps) {
    struct Counter : ScriptOf<Counter> {
        int steps = 0;
        void FixedUpdate() override { ++steps; }
    };
    GameObject& ball = Ball({0, 0, 0});
    auto& c = ball.Add<Counter>();
    // Falling first gives the ball speed, so a step taken while time is frozen would show in its
    // y.
    Frames(5);
    const float y = ball.position().y;
    const int steps = c.steps;
    engine.time().SetTimeScale(0);
    Frames(30);
    EXPECT_FLOAT_EQ(ball.position().y, y);
    EXPECT_EQ(c.steps, steps);
    engine.time().SetTimeScale(1);
    Frames(5);
    EXPECT_LT(ball.position().y, y);
}

TEST_F(PhysicsTest, TeleportsHiddenObjectsAndDisabledCollidersAndRays) {
    GameObject& wall = Sensor("Wall", {5, 0, 0}, {1, 4});
    // No frame runs in this test, so each ray must itself see the objects as they are now:
    // created, moved, disabled or hidden since the last one. A length of 0 means no limit. The
    // wall is 1 wide, so its near face is at 5 - 0.5 = 4.5, and at 7.5 once it has moved to 8.
    auto hit = Physics::Raycast2D(engine, {0, 0}, {1, 0}, 0);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object, &wall);
    EXPECT_NEAR(hit->distance, 4.5f, 1e-3);
    EXPECT_FALSE(Physics::Raycast2D(engine, {0, 0}, {1, 0}, 4)) << "beyond the ray's length";
    EXPECT_FALSE(Physics::Raycast2D(engine, {0, 0}, {1, 0}, 0, ~0u, false)) << "triggers left out";

    wall.localPosition = {8, 0, 0};  // a script moves it
    hit = Physics::Raycast2D(engine, {0, 0}, {1, 0}, 0);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 7.5f, 1e-3);

    wall.Get<BoxCollider>()->enabled = false;
    EXPECT_FALSE(Physics::Raycast2D(engine, {0, 0}, {1, 0}, 0));
    // Switched back on so that the next miss can only come from the inactive object.
    wall.Get<BoxCollider>()->enabled = true;
    wall.SetActive(false);
    EXPECT_FALSE(Physics::Raycast2D(engine, {0, 0}, {1, 0}, 0));
    wall.SetActive(true);
    wall.layer = 3;
    EXPECT_FALSE(Physics::Raycast2D(engine, {0, 0}, {1, 0}, 0, ~(1u << 3)));
    EXPECT_TRUE(Physics::Raycast2D(engine, {0, 0}, {1, 0}, 0, 1u << 3));
}

TEST_F(PhysicsTest, DisabledColliderMissesTheGateUntilSwitchedOn) {
    GameObject& ball = Ball({0, 3, 0});
    auto& rec = ball.Add<Recorder>();
    ball.Get<CircleCollider>()->enabled = false;
    Sensor("Low", {0, -3, 0}, {4, 0.2f});
    Sensor("High", {0, 1, 0}, {4, 0.2f});
    Frames(40);  // past "High" (about y -0.3 by now)
    EXPECT_TRUE(rec.events.empty());
    ball.Get<CircleCollider>()->enabled = true;
    // After 70 steps in all the ball has fallen 9.94, from 3 to -6.94, so it crosses "Low" at -3
    // in this stretch. The body kept falling while its collider was off.
    Frames(30);
    ASSERT_FALSE(rec.events.empty());
    EXPECT_EQ(rec.events.front(), "enter Low");
}

TEST_F(PhysicsTest, ChildCollidersBelongToTheParentBody) {
    GameObject& cart = engine.world().Create("Cart");
    cart.Add<Rigidbody>().gravityScale = 0;
    GameObject& bumper = cart.AddChild("Bumper");
    bumper.localPosition = {1, 0, 0};
    bumper.Add<BoxCollider>().size = {0.2f, 1};
    // The ray comes from the right and meets the bumper's face at 1.1. It names the object that
    // owns the collider, not the one that owns the body.
    auto hit = Physics::Raycast2D(engine, {3, 0}, {-1, 0}, 0);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object, &bumper);
    cart.Get<Rigidbody>()->SetVelocity({1, 0, 0});
    Frames(50);
    EXPECT_NEAR(cart.position().x, 1, 1e-3);
    EXPECT_NEAR(bumper.position().x, 2, 1e-3) << "the child rides along";
    // The bumper's shape hangs on the cart's body and makes none of its own.
    EXPECT_EQ(physics().bodyCount(), 1);
}

}  // namespace
}  // namespace purrlo

namespace purrlo {
namespace {

TEST_F(PhysicsTest, AChildColliderCanKeepItsContactsToItself) {
    GameObject& ball = Ball({0, 1, 0});
    ball.Get<Rigidbody>()->gravityScale = 0;
    auto& bodyRec = ball.Add<Recorder>();
    GameObject& wide = ball.AddChild("Wide");
    auto& c = wide.Add<CircleCollider>();
    c.radius = 2;
    c.isTrigger = true;
    // With this off, contacts of the wide circle go to the scripts on its own object and not to
    // those on the ball that carries the body.
    c.reportToBody = false;
    auto& wideRec = wide.Add<Recorder>();
    // The sensor starts at x = 1.4, inside the wide circle's radius of 2 but beyond the ball's own
    // 0.25, so only the wide circle can touch it. The ball's collider also lies inside that
    // circle, yet adds no event, as Box2D does not collide shapes of one body.
    Sensor("Near", {1.5f, 1, 0}, {0.2f, 0.2f});
    Frames(3);
    EXPECT_EQ(wideRec.events, std::vector<std::string>{"enter Near"});
    EXPECT_TRUE(bodyRec.events.empty()) << "the body's own scripts hear only its own colliders";
}

}  // namespace
}  // namespace purrlo

namespace purrlo {
namespace {

// Frames at 60 a second over steps at 50: what is drawn moves evenly, what the game
// reads stays where the steps put it.
class DrawnBetweenStepsTest : public PhysicsTest {
protected:
    // A kinematic body at 3 units a second, and a camera trailing it from FixedUpdate.
    struct Follow : ScriptOf<Follow> {
        ObjectRef target;
        void FixedUpdate() override {
            if (GameObject* t = target.get()) gameObject().localPosition.x += (t->position().x - gameObject().localPosition.x) * 0.2f;
        }
    };
    DrawnBetweenStepsTest() {
        body = &Ball({0, 0, 0}, BodyType::Kinematic);
        camera = &engine.world().Create("Kamera");
        camera->Add<Camera>();
        camera->Add<Follow>().target = ObjectRef(body);
        engine.Frame(1.f / 60);
        body->Get<Rigidbody>()->SetVelocity({3, 0, 0});
    }
    struct Seen { float bodyDrawn, bodyStepped, cameraDrawn; };
    Seen Frame() {
        engine.Frame(1.f / 60);
        Seen s;
        s.bodyStepped = body->localPosition.x;
        {
            Engine::DrawnPositions drawn(engine);
            s.bodyDrawn = body->localPosition.x;
            s.cameraDrawn = camera->localPosition.x;
        }
        EXPECT_EQ(body->localPosition.x, s.bodyStepped) << "put back exactly after drawing";
        return s;
    }
    GameObject* body = nullptr;
    GameObject* camera = nullptr;
};

TEST_F(DrawnBetweenStepsTest, BodiesAndTheCameraFollowingThemMoveEvenlyOnScreen) {
    ASSERT_FLOAT_EQ(engine.time().fixedDeltaTime, 0.02f);
    for (int i = 0; i < 10; ++i) Frame();  // the camera's lag settles
    Seen last = Frame();
    for (int i = 0; i < 30; ++i) {
        Seen s = Frame();
        EXPECT_NEAR(s.bodyDrawn - last.bodyDrawn, 3.f / 60, 1e-3f) << "frame " << i;
        // The stepped place advances by whole steps (0.06) or not at all.
        float stepped = s.bodyStepped - last.bodyStepped;
        EXPECT_TRUE(std::fabs(stepped) < 1e-4f || std::fabs(stepped - 0.06f) < 1e-4f) << stepped;
        // The camera's own motion (it eases towards the body) has no still frames.
        EXPECT_GT(s.cameraDrawn - last.cameraDrawn, 0.02f) << "frame " << i;
        last = s;
    }
}

// A camera that follows its body in Update reads the place of the step before, so it
// moves in the frame after each step. Smoothed over its own places it glides one step
// behind its body; an object moved every frame on its own is drawn where it is.
TEST_F(DrawnBetweenStepsTest, ACameraFollowingAFrameLateGlidesAStepBehind) {
    struct LateFollow : ScriptOf<LateFollow> {
        ObjectRef target;
        void Update() override {
            if (GameObject* t = target.get()) gameObject().localPosition.x = t->position().x;
        }
    };
    struct Pan : ScriptOf<Pan> {
        void Update() override { gameObject().localPosition.x += 0.01f + 0.002f * static_cast<float>(time().frameCount() % 3); }
    };
    GameObject& late = engine.world().Create("KameraKasni");
    late.Add<Camera>();
    late.Add<LateFollow>().target = ObjectRef(body);
    GameObject& pan = engine.world().Create("KameraPan");
    pan.Add<Camera>();
    pan.Add<Pan>();
    // Known for what they are once seen in a frame without a step (one in six here).
    for (int i = 0; i < 12; ++i) engine.Frame(1.f / 60);
    float last = 0;
    for (int i = 0; i < 40; ++i) {
        engine.Frame(1.f / 60);
        const float panned = pan.localPosition.x;
        Engine::DrawnPositions drawn(engine);
        EXPECT_EQ(pan.localPosition.x, panned) << "frame " << i;
        if (i > 0) EXPECT_NEAR(late.localPosition.x - last, 3.f / 60, 1e-3f) << "frame " << i;
        EXPECT_NEAR(body->localPosition.x - late.localPosition.x, 3 * 0.02f, 1e-3f) << "frame " << i;
        last = late.localPosition.x;
    }
}

TEST_F(DrawnBetweenStepsTest, ATeleportIsDrawnAtOnce) {
    for (int i = 0; i < 5; ++i) Frame();
    body->localPosition = {-20, 0, 0};
    Seen s = Frame();
    EXPECT_LT(s.bodyDrawn, -19.f) << "no frame on the way between the two places";
    // ...and afterwards the body, and the camera that jumped after it, glide again.
    camera->localPosition.x = -20;
    for (int i = 0; i < 12; ++i) Frame();
    Seen last = Frame();
    for (int i = 0; i < 12; ++i) {
        Seen now = Frame();
        EXPECT_NEAR(now.bodyDrawn - last.bodyDrawn, 3.f / 60, 1e-3f) << "frame " << i;
        EXPECT_GT(now.cameraDrawn - last.cameraDrawn, 0.01f) << "frame " << i;
        last = now;
    }
    // A paused game draws the same place frame after frame.
    engine.time().SetTimeScale(0);
    Seen a = Frame(), b = Frame();
    EXPECT_EQ(a.bodyDrawn, b.bodyDrawn);
}

}  // namespace
}  // namespace purrlo
