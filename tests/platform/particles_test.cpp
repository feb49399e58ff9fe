// Particle systems: emission, limits, motion, colour over life and collisions
// reported to the scripts of both objects after the step.
#include <gtest/gtest.h>

#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/particles.h"
#include "platform/script.h"

using namespace purrlo;

namespace {

struct Hit { std::string receiver, other; Vec3 at; };
std::vector<Hit> gHits;

class HitRecorder : public ScriptOf<HitRecorder> {
public:
    bool destroyOtherOnHit = false;
    void OnParticleCollision(GameObject& other) override {
        // The system that threw the particle tells where it hit.
        ParticleSystem* ps = other.Get<ParticleSystem>() ? other.Get<ParticleSystem>() : gameObject().Get<ParticleSystem>();
        const ParticleCollisionEvent* ev = ps ? ps->currentCollision() : nullptr;
        gHits.push_back({gameObject().name, other.name, ev ? ev->position : Vec3{-99, -99, -99}});
        if (destroyOtherOnHit) {
            if (auto* ps = other.Get<ParticleSystem>()) ps->Clear();  // touching the system from its own callback
            gameObject().world()->Destroy(&other);
        }
    }
};

class ParticlesTest : public ::testing::Test {
protected:
    void SetUp() override {
        gHits.clear();
        engine = std::make_unique<Engine>(std::make_unique<MemoryStore>(), std::make_unique<ManualClock>(), 1);
        GameObject& o = engine->world().Create("Zvezdice");
        ps = &o.Add<ParticleSystem>();
        ps->startSpeed = 0;
        ps->emissionRate = 0;
    }
    std::unique_ptr<Engine> engine;
    ParticleSystem* ps = nullptr;
};

TEST_F(ParticlesTest, EmitsByRateWithinTheLimitFromAReservedPool) {
    ps->emissionRate = 10;
    ps->startLifetime = 100;
    ps->maxParticles = 25;
    ps->Simulate(0.25f);  // 2.5 particles: 2 now, the half carried over
    EXPECT_EQ(ps->particleCount(), 2);
    ps->Simulate(0.25f);
    EXPECT_EQ(ps->particleCount(), 5);
    const Particle* pool = ps->particles.data();
    for (int i = 0; i < 100; ++i) ps->Simulate(0.1f);
    EXPECT_EQ(ps->particleCount(), 25);
    EXPECT_EQ(ps->particles.data(), pool);  // never reallocated

    ps->Stop();
    ps->Clear();
    ps->Simulate(1);
    EXPECT_EQ(ps->particleCount(), 0);
    ps->Emit(40);
    EXPECT_EQ(ps->particleCount(), 25);
    ps->Emit(-3);
    EXPECT_EQ(ps->particleCount(), 25);

    // A lowered limit drops the excess at the next step (the sparkles' fade-out).
    ps->maxParticles = 10;
    ps->Simulate(0.01f);
    EXPECT_EQ(ps->particleCount(), 10);
    ps->maxParticles = 0;
    ps->Simulate(0.01f);
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticlesTest, ParticlesMoveFadeAndDie) {
    ps->gameObject().localPosition = {1, 2, 0};
    ps->startLifetime = 1;
    ps->startSpeed = 2;
    ps->spreadDegrees = 0;
    ps->direction = {0, 1, 0};
    ps->gravity = {0, -4, 0};
    ps->startColor = {1, 0, 0, 1};
    ps->endColor = {0, 0, 1, 0};
    ps->startSize = 0.3f;
    ps->Emit(3);
    ASSERT_EQ(ps->particleCount(), 3);
    for (auto& p : ps->particles) {
        EXPECT_EQ(p.position, Vec3(1, 2, 0));
        EXPECT_FLOAT_EQ(p.size, 0.3f);
    }
    ps->Simulate(0.5f);
    ASSERT_EQ(ps->particleCount(), 3);
    const Particle& p = ps->particles[0];
    EXPECT_NEAR(p.velocity.y, 0, 1e-5);          // 2 - 4 * 0.5
    EXPECT_NEAR(p.position.y, 2, 1e-5);          // moved with the slowed velocity
    EXPECT_NEAR(p.color.r, 0.5f, 1e-5);
    EXPECT_NEAR(p.color.a, 0.5f, 1e-5);
    ps->Simulate(0.5f);
    EXPECT_EQ(ps->particleCount(), 0);

    // Each particle keeps the start colour it was born with (the piano's two-colour notes).
    ps->gravity = {};
    ps->Emit(1);
    ps->startColor = {0, 1, 0, 1};
    ps->Emit(1);
    ps->Simulate(0.5f);
    ASSERT_EQ(ps->particleCount(), 2);
    EXPECT_NEAR(ps->particles[0].color.r, 0.5f, 1e-5);
    EXPECT_NEAR(ps->particles[1].color.g, 0.5f, 1e-5);
    ps->Clear();

    // The cone: every particle leaves within the spread of the direction.
    ps->spreadDegrees = 30;
    ps->gravity = {};
    ps->Emit(50);
    for (auto& q : ps->particles) {
        float cosAngle = q.velocity.y / q.velocity.Length();
        EXPECT_GE(cosAngle, std::cos(30 * kDegToRad) - 1e-4f);
    }
}

TEST_F(ParticlesTest, CollisionsReachBothObjectsAfterTheStep) {
    World& w = engine->world();
    ps->gameObject().Add<HitRecorder>();
    ps->collidesWithTags = {"Player"};
    ps->collisionRadius = 0.2f;
    ps->startLifetime = 10;
    ps->startSpeed = 1;
    ps->spreadDegrees = 0;
    ps->direction = {1, 0, 0};

    GameObject& cat = w.Create("Macka");
    cat.tag = "Player";
    cat.localPosition = {1, 0, 5};  // z does not matter
    cat.Add<HitRecorder>();
    GameObject& box = w.Create("Kutija");
    box.tag = "Player";
    box.localPosition = {0, -3, 0};
    auto& tc = box.Add<TouchCollider>();
    tc.size = {1, 1};
    GameObject& hidden = w.Create("Sakrivena");
    hidden.tag = "Player";
    hidden.localPosition = {0.5f, 0, 0};
    hidden.SetActive(false);
    GameObject& other = w.Create("Drugi");
    other.tag = "Untagged";
    other.localPosition = {0.3f, 0, 0};

    ps->Emit(1);
    ps->Simulate(0.5f);  // x = 0.5: the hidden and the untagged objects are ignored
    EXPECT_TRUE(gHits.empty());
    ps->Simulate(0.35f);  // x = 0.85, within 0.2 of the cat
    EXPECT_EQ(ps->particleCount(), 0);
    ASSERT_EQ(gHits.size(), 2u);
    EXPECT_EQ(gHits[0].receiver, "Zvezdice");
    EXPECT_EQ(gHits[0].other, "Macka");
    EXPECT_EQ(gHits[1].receiver, "Macka");
    EXPECT_EQ(gHits[1].other, "Zvezdice");
    EXPECT_NEAR(gHits[1].at.x, 0.85f, 1e-5);
    ASSERT_EQ(ps->collisionEvents().size(), 1u);
    EXPECT_EQ(ps->collisionEvents()[0].other.get(), &cat);
    EXPECT_EQ(ps->currentCollision(), nullptr);

    // The touch collider's box counts, not just the object's centre.
    gHits.clear();
    ps->direction = {0, -1, 0};
    ps->Emit(1);
    ps->Simulate(2.4f);  // y = -2.4: 0.1 above the box's top edge at -2.5
    ASSERT_EQ(gHits.size(), 1u);  // the box has no script of its own
    EXPECT_EQ(gHits[0].other, "Kutija");
}

TEST_F(ParticlesTest, CallbacksMayClearOrDestroyTheSystem) {
    World& w = engine->world();
    ps->collidesWithTags = {"Player"};
    ps->collisionRadius = 5;
    ps->startLifetime = 10;
    GameObject& cat = w.Create("Macka");
    cat.tag = "Player";
    cat.Add<HitRecorder>().destroyOtherOnHit = true;
    ps->Emit(5);  // five hits in one step
    ps->Simulate(0.1f);
    // The first report destroys the system: the rest are not delivered to a dead object.
    ASSERT_EQ(gHits.size(), 1u);
    EXPECT_EQ(gHits[0].receiver, "Macka");
    engine->Frame(0.016f);
    EXPECT_EQ(w.Find("Zvezdice"), nullptr);
}

}  // namespace
