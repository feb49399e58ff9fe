// The shared hit test and button-press rule, driven through a small screen.
#include <gtest/gtest.h>

#include "game/scene_kit.h"
#include "game/touch.h"
#include "platform/animation.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/scene_parts.h"
#include "support/headless_game.h"

using namespace purrlo;
using purrlo::testing::GameOptions;
using purrlo::testing::HeadlessGame;

namespace {

// Records what each frame's Tap said.
class TapLog : public ScriptOf<TapLog> {
public:
    // The scene builder fills this in right after adding the script, and Update passes it to the
    // tracker.
    Ref<Camera> cam;
    // Gets one entry per release, even when the release does not count as a click. In that case
    // the entry is an empty string, so a test can tell "no click" from "no release".
    std::vector<std::string> clicks;
    std::vector<std::string> presses;
    void Update() override {
        const Tap t = touch.Step(*this, cam.get());
        if (t.down) presses.push_back(t.hit);
        if (t.up) clicks.push_back(t.clicked);
    }
    // Has to outlive a single Update: a press and its release arrive in different frames, and the
    // tracker compares the two.
    TapTracker touch;
};

// The constant exists to run the lambda during static initialisation, so scene 960 is registered
// before a test asks to load it.
const bool kScene = [] {
    SceneRegistry::Register(960, "touch-test", [](Engine& e) {
        World& w = e.world();
        GameObject& camObj = kit::Root(w, {"HudCamera", {0, 0, -10}, kLayerUI});
        auto& cam = camObj.Add<Camera>();
        cam.orthographic = true;
        cam.orthographicSize = 6.4f;
        cam.cullingMask = LayerBit(kLayerUI);
        kit::Button(w, {.name = "DugmeA", .position = {-2, 0, 0}});
        kit::Button(w, {.name = "DugmmeB", .position = {2, 0, 0}});
        GameObject& log = kit::Root(w, {"Log"});
        log.Add<TapLog>().cam = &cam;
    });
    return true;
}();

struct TouchScreen : ::testing::Test {
    HeadlessGame game{[] {
        GameOptions o;
        o.memoryStore = true;
        return o;
    }()};
    // Dereferences both lookups unchecked, so it can be used only once SetUp has loaded the scene
    // that holds the Log object.
    TapLog& log() { return *game.Find("Log")->Get<TapLog>(); }
    void SetUp() override { game.Load(960); }
};

TEST_F(TouchScreen, AClickNeedsPressAndReleaseOnTheSameObject) {
    struct Case { const char* gesture; const char* clicked; };
    const Case cases[] = {
        {"tap @DugmeA", "DugmeA"},
        {"press @DugmeA\nrelease @DugmmeB", ""},       // slid off onto another button
        {"press 360 100\nrelease 360 100", ""},        // nothing hit: no click, even though the names match
        {"press 360 100\nrelease @DugmeA", ""},        // released on a button pressed elsewhere
    };
    for (const auto& c : cases) {
        // All rows share one loaded scene, so the previous row's release has to be cleared for the
        // size check below to mean one release.
        log().clicks.clear();
        ASSERT_TRUE(game.Run(c.gesture));
        ASSERT_EQ(log().clicks.size(), 1u) << c.gesture;
        EXPECT_EQ(log().clicks[0], c.clicked) << c.gesture;
    }
}

TEST_F(TouchScreen, PressAnimationFollowsTheButtonsName) {
    struct Case { const char* name; const char* clip; };
    const Case cases[] = {{"DugmeA", "click_Button"}, {"DugmmeB", "click_Button1"}};
    for (const auto& c : cases) {
        GameObject* b = game.Find(c.name);
        // No frame runs between this call and the check, so the clip must count as playing at
        // once.
        PlayPressAnimation(b);
        EXPECT_TRUE(b->Get<Animation>()->IsPlaying(c.clip)) << c.name;
    }
    // A button built without clips takes the shared ones; no Animation or no object: nothing.
    GameObject& bare = game.engine().world().Create("DugmeGolo");
    auto& anim = bare.Add<Animation>();
    PlayPressAnimation(&bare);
    EXPECT_TRUE(anim.IsPlaying("click_Button"));
    PlayPressAnimation(&game.engine().world().Create("BezAnimacije"));
    PlayPressAnimation(nullptr);
}

}  // namespace
