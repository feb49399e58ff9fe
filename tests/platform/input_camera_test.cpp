// Touch phases, the primary pointer, and rays from orthographic and perspective cameras.
#include <gtest/gtest.h>

#include "platform/animation.h"
#include "platform/camera.h"
#include "platform/input.h"
#include "support/headless_game.h"

using namespace purrlo;
using purrlo::testing::GameOptions;
using purrlo::testing::HeadlessGame;

TEST(Input, AHeldPointerTiltsOnlyWhereTheSceneAsksForIt) {
    Input in;
    in.SetTilt(0.3f);
    in.PointerDown(0, {100, 500});
    EXPECT_FLOAT_EQ(in.acceleration().x, 0.3f) << "off by default: the sensor's or keys' tilt";
    // The second argument puts the dividing line at 720 / 2 = 360, so x = 100 gives -1 and x = 400
    // gives 1. The pointer is already down here, so switching the mode on must take account of a
    // press that came before it.
    in.SetPointerTilt(true, 720);
    EXPECT_FLOAT_EQ(in.acceleration().x, -1) << "held on the left half";
    in.PointerMove(0, {400, 500});
    EXPECT_FLOAT_EQ(in.acceleration().x, 1) << "the right half";
    in.PointerUp(0, {400, 500});
    EXPECT_FLOAT_EQ(in.acceleration().x, 0.3f) << "released: back to the tilt";
    in.SetPointerTilt(false, 0);
    in.PointerDown(0, {100, 500});
    EXPECT_FLOAT_EQ(in.acceleration().x, 0.3f);
}

// Events are fed in after BeginFrame, which ends the one-frame states of the frame before: Began
// becomes Stationary, ended fingers leave the list, and the down and up edges are cleared.
TEST(Input, FingersGoThroughTheirPhasesAndTheFirstIsThePointer) {
    Input in;
    // The phase is cast to int so that -1 can stand for a finger that is not in the list.
    auto phaseOf = [&](int finger) {
        for (auto& t : in.touches())
            if (t.fingerId == finger) return static_cast<int>(t.phase);
        return -1;
    };
    in.BeginFrame();
    // Finger 1 lands first and becomes the pointer, although finger 0 has the lower id: arrival
    // decides, not the number.
    in.PointerDown(1, {10, 10});
    EXPECT_TRUE(in.GetMouseButtonDown());
    EXPECT_EQ(phaseOf(1), static_cast<int>(TouchPhase::Began));

    in.BeginFrame();
    in.PointerDown(0, {50, 50});  // a second finger is not the pointer
    EXPECT_FALSE(in.GetMouseButtonDown());
    EXPECT_EQ(in.mousePosition(), (Vec2{10, 10}));
    EXPECT_EQ(phaseOf(1), static_cast<int>(TouchPhase::Stationary));

    in.BeginFrame();
    in.PointerMove(1, {14, 13});
    in.PointerUp(0, {50, 50});
    EXPECT_EQ(phaseOf(1), static_cast<int>(TouchPhase::Moved));
    EXPECT_EQ(in.touches()[0].deltaPosition, (Vec2{4, 3}));
    EXPECT_EQ(phaseOf(0), static_cast<int>(TouchPhase::Ended));
    EXPECT_FALSE(in.GetMouseButtonUp());
    EXPECT_TRUE(in.GetMouseButton());
    EXPECT_EQ(in.mousePosition(), (Vec2{14, 13}));

    in.BeginFrame();
    EXPECT_EQ(in.touchCount(), 1);  // the ended finger is dropped
    in.PointerUp(1, {20, 20});
    EXPECT_TRUE(in.GetMouseButtonUp());
    EXPECT_FALSE(in.GetMouseButton());
    in.BeginFrame();
    EXPECT_EQ(in.touchCount(), 0);
    EXPECT_FALSE(in.GetMouseButtonUp());

    // GetKeyDown is an edge that lasts until the next BeginFrame; GetKey is a level that holds
    // until KeyUp and drops without waiting for a new frame.
    in.KeyDown("space");
    EXPECT_TRUE(in.GetKeyDown("space"));
    in.BeginFrame();
    EXPECT_FALSE(in.GetKeyDown("space"));
    EXPECT_TRUE(in.GetKey("space"));
    in.KeyUp("space");
    EXPECT_FALSE(in.GetKey("space"));
}

TEST(Camera, RaysHitRotatedScaledCollidersWithinTheirLength) {
    GameOptions o;
    o.memoryStore = true;
    o.width = 400;
    o.height = 800;
    HeadlessGame game(o);
    World& w = game.engine().world();
    GameObject& camObj = w.Create("Cam");
    camObj.localPosition = {0, 0, -10};
    Camera& persp = camObj.Add<Camera>();
    persp.orthographic = false;
    persp.fieldOfView = 90;  // half height = distance

    GameObject& box = w.Create("Box");
    box.localPosition = {5, 0, 10};  // 20 in front of the camera: half height 20, half width 10
    box.localEulerAngles = {0, 0, 90};
    box.localScale = {1, 4, 1};
    box.Add<TouchCollider>().size = {1, 1};  // rotated: 4 wide, 1 high
    GameObject& ball = w.Create("Ball");
    ball.localPosition = {0, 0, 0};
    auto& c = ball.Add<TouchCollider>();
    c.shape = TouchCollider::Shape::Circle;
    c.radius = 1;

    struct Case { Vec2 screen; float length; const char* hit; };
    // Half the height, 400 px, covers as many units as the distance, so a pixel is 0.05 at
    // distance 20 and 0.025 at distance 10. The screen centre is (200, 400) and screen y grows
    // downwards: (330, 400) is 130 * 0.05 = 6.5 to the right, (300, 380) is 20 * 0.05 = 1 up. An
    // empty name means no hit.
    const Case cases[] = {
        {{200, 400}, 30, "Ball"},   // straight ahead
        {{200, 400}, 5, ""},        // the ray ends before the ball
        {{300, 400}, 30, "Box"},    // x = 5 at distance 20
        {{330, 400}, 30, "Box"},    // x = 6.5: inside the turned box (3 to 7)
        {{360, 400}, 30, ""},       // x = 8
        {{300, 380}, 30, ""},       // y = 1: above the box (-0.5 to 0.5)
        {{300, 400}, 15, ""},       // the box is 20 away
        {{210, 400}, 0, "Ball"},    // 0 = no limit; x = 0.25 at distance 10
    };
    for (const auto& k : cases)
        EXPECT_EQ(HitName(persp, k.screen, k.length), k.hit) << k.screen.x << "," << k.screen.y << " len " << k.length;

    persp.cullingMask = ~(1u << 3);
    ball.layer = 3;
    EXPECT_EQ(HitName(persp, {200, 400}, 30), "");
    ball.SetActive(false);
    // Back on layer 0 the mask lets the ball through again, so only its inactive state can explain
    // the second miss.
    ball.layer = 0;
    EXPECT_EQ(HitName(persp, {200, 400}, 30), "");

    // Orthographic: screen and world agree both ways.
    persp.orthographic = true;
    persp.orthographicSize = 4;
    // Size 4 is half the height, so 8 units span 800 px, 0.01 each: x = (100 - 200) * 0.01 = -1
    // and y = (400 - 200) * 0.01 = 2. The z of 10 is the distance from the camera at -10, giving
    // 0.
    Vec3 wp = persp.ScreenToWorldPoint({100, 200, 10});
    EXPECT_NEAR(wp.x, -1, 1e-5);
    EXPECT_NEAR(wp.y, 2, 1e-5);
    EXPECT_NEAR(wp.z, 0, 1e-5);
    Vec3 sp = persp.WorldToScreenPoint(wp);
    EXPECT_NEAR(sp.x, 100, 1e-3);
    EXPECT_NEAR(sp.y, 200, 1e-3);
}

TEST(Camera, TheMainCameraIsTheTaggedOneElseTheLowestDepth) {
    GameOptions o;
    o.memoryStore = true;
    HeadlessGame game(o);
    Engine& e = game.engine();
    World& w = e.world();
    auto add = [&](const char* name, float depth, bool tagged) -> Camera& {
        GameObject& g = w.Create(name);
        if (tagged) g.tag = "MainCamera";
        Camera& c = g.Add<Camera>();
        c.depth = depth;
        return c;
    };
    EXPECT_EQ(e.mainCamera(), nullptr) << "no camera at all";
    // Hud is made first but has depth 1, so being first does not win by itself; it only breaks the
    // tie between Low and SameDepth at -1.
    Camera& hud = add("Hud", 1, false);
    Camera& low = add("Low", -1, false);
    Camera& same = add("SameDepth", -1, false);
    EXPECT_EQ(e.mainCamera(), &low) << "untagged: the lowest depth, the first of equals";
    Camera& main = add("Main", 2, true);
    EXPECT_EQ(e.mainCamera(), &main) << "the tag wins over depth";
    main.enabled = false;
    EXPECT_EQ(e.mainCamera(), &low) << "a disabled camera is not looked at";
    (void)hud;
    (void)same;
}

// The cameras are kept between look-ups: every way a camera comes, goes or changes
// place in the tree is seen by the next look-up.
TEST(Camera, TheKeptCameraListFollowsCamerasThatComeGoOrMove) {
    GameOptions o;
    o.memoryStore = true;
    HeadlessGame game(o);
    Engine& e = game.engine();
    World& w = e.world();
    GameObject& a = w.Create("A");
    Camera& first = a.Add<Camera>();
    GameObject& b = w.Create("B");
    Camera& second = b.Add<Camera>();
    EXPECT_EQ(e.mainCamera(), &first) << "equal depths: tree order";
    EXPECT_EQ(e.cameras().size(), 2u);

    b.SetParent(nullptr);  // no change of order
    a.SetParent(&b);       // A now comes after B in the tree
    EXPECT_EQ(e.mainCamera(), &second);
    a.SetParent(nullptr);
    EXPECT_EQ(e.mainCamera(), &second) << "A is a root after B";

    w.DontDestroyOnLoad(&a);  // kept roots come first
    EXPECT_EQ(e.mainCamera(), &first);

    GameObject& copy = w.Instantiate(b);
    copy.tag = "MainCamera";
    Camera* cloned = copy.Get<Camera>();
    EXPECT_EQ(e.mainCamera(), cloned) << "a camera made by copying an object";
    copy.SetActive(false);
    EXPECT_EQ(e.mainCamera(), &first) << "an inactive object's camera";
    copy.SetActive(true);
    w.Destroy(&copy);
    EXPECT_EQ(e.mainCamera(), &first) << "marked for removal";
    a.RemoveComponent(&first);
    game.Frames(1);  // the removals happen at the end of the frame
    EXPECT_EQ(e.mainCamera(), &second) << "a removed camera";
    GameObject& c = w.Create("C");
    Camera& third = c.Add<Camera>();
    third.depth = -5;
    EXPECT_EQ(e.mainCamera(), &third) << "a new camera";
    EXPECT_EQ(e.cameras(), (std::vector<Camera*>{&third, &second}));
}

// Rays look at a kept list of the touch colliders shown: every way a collider comes,
// goes, is shown, hidden or moved in the tree is seen by the next ray; of equally near
// hits the first in tree order wins (kept roots first), as the whole walk had it.
TEST(Camera, TheKeptColliderListFollowsCollidersThatComeGoOrHide) {
    GameOptions o;
    o.memoryStore = true;
    o.width = 400;
    o.height = 400;
    HeadlessGame game(o);
    World& w = game.engine().world();
    GameObject& camObj = w.Create("Cam");
    camObj.localPosition = {0, 0, -10};
    Camera& cam = camObj.Add<Camera>();
    cam.orthographic = true;
    cam.orthographicSize = 5;
    auto box = [&](const char* name, float z) -> GameObject& {
        GameObject& g = w.Create(name);
        g.localPosition = {0, 0, z};
        g.Add<TouchCollider>().size = {2, 2};
        return g;
    };
    const Vec2 middle{200, 200};
    GameObject& far = box("Far", 5);
    EXPECT_EQ(HitName(cam, middle), "Far");
    GameObject& near = box("Near", 0);
    EXPECT_EQ(HitName(cam, middle), "Near") << "a collider made after the first ray";
    near.SetActive(false);
    EXPECT_EQ(HitName(cam, middle), "Far") << "hidden";
    near.SetActive(true);
    GameObject& hidden = w.Create("Hidden");
    hidden.SetActive(false);
    near.SetParent(&hidden);
    EXPECT_EQ(HitName(cam, middle), "Far") << "moved under a hidden parent";
    near.SetParent(nullptr);
    EXPECT_EQ(HitName(cam, middle), "Near");
    near.Get<TouchCollider>()->enabled = false;
    EXPECT_EQ(HitName(cam, middle), "Far") << "disabled";
    near.Get<TouchCollider>()->enabled = true;

    GameObject& twin = box("Twin", 0);  // as near as Near, later in the tree
    EXPECT_EQ(HitName(cam, middle), "Near");
    w.DontDestroyOnLoad(&twin);
    EXPECT_EQ(HitName(cam, middle), "Twin") << "kept roots come first";
    EXPECT_EQ(RaycastAll(w, cam.ScreenPointToRay(middle), 30).size(), 3u);

    w.Destroy(&twin);
    near.RemoveComponent(near.Get<TouchCollider>());
    game.Frames(1);  // removals happen at the end of the frame
    EXPECT_EQ(HitName(cam, middle), "Far") << "a destroyed object and a removed collider";
    far.Add<TouchCollider>().size = {1, 1};  // a second collider on an object: one hit for it
    EXPECT_EQ(RaycastAll(w, cam.ScreenPointToRay(middle), 30).size(), 1u);
}
