// The layout rule: panels fit the screen's safe part, backgrounds cover it, edge pins
// and dims follow any screen shape, and the layout check finds what a player would.
#include <gtest/gtest.h>

#include <cmath>

#include "game/helpers/DesnoNew.h"
#include "game/helpers/LevoNew.h"
#include "game/helpers/ZalepiDole.h"
#include "game/helpers/ZalepiGore.h"
#include "game/layout.h"
#include "game/scene_kit.h"
#include "support/headless_game.h"
#include "support/layout_check.h"

namespace purrlo::testing {
namespace {

// A main camera of half height 6.4 and a HUD camera over it, both at the origin.
constexpr int kRoom = 962;
const bool kRoomRegistered = [] {
    SceneRegistry::Register(kRoom, "layout-test", [](Engine& e) {
        GameObject& c = e.world().Create("Main Camera");
        c.tag = "MainCamera";
        c.localPosition = {0, 0, -10};
        c.Add<Camera>().orthographicSize = 6.4f;
        GameObject& h = kit::Root(e.world(), {"HudCamera", {0, 0, -10}, kLayerUI});
        Camera& hc = h.Add<Camera>();
        hc.orthographicSize = 6.4f;
        hc.depth = 1;
        hc.cullingMask = LayerBit(kLayerUI);
        hc.clearBackground = false;
    });
    return true;
}();

struct Screen_ {
    int w, h;
    SafeInsets safe;
};

std::unique_ptr<HeadlessGame> Room(Screen_ s) {
    GameOptions o;
    o.memoryStore = true;
    o.width = s.w;
    o.height = s.h;
    auto g = std::make_unique<HeadlessGame>(o);
    g->engine().screen().safe = s.safe;
    g->Load(kRoom);
    return g;
}

const Camera& Main(HeadlessGame& g) { return *g.engine().mainCamera(); }

TEST(Layout, PanelsFitTheSafeScreenAndBackgroundsCoverIt) {
    struct Case {
        Screen_ s;
        float fit;    // a 6.6 x 9 panel with 0.2 to spare on each side
        float cover;  // a 7.2 x 12.8 background
    };
    const Case cases[] = {
        {{720, 1280}, 1, 1},
        {{1080, 2400}, 5.76f / 7.0f, 1},                                   // 20:9: the width is short
        {{1280, 720}, 1, 22.756f / 7.2f},                                   // landscape: cover across
        {{720, 1280, {0, 200, 0, 100}}, 1, 1},                             // the insets take 3 units of height
        {{720, 1280, {0, 400, 0, 400}}, 4.8f / 9.4f, 1},                  // 8 units: the height is short
        {{4000, 320}, 1, 160.f / 7.2f},                                    // a strip of a window
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.s.w) + "x" + std::to_string(c.s.h));
        auto g = Room(c.s);
        EXPECT_NEAR(layout::FitScale(Main(*g), {6.6f, 9}), c.fit, 1e-3f);
        EXPECT_NEAR(layout::CoverScale(Main(*g), {7.2f, 12.8f}), c.cover, 2e-3f);
    }
}

// A screen narrower than 9:16 keeps the 9:16 width: the view grows taller, and a bar
// at an edge follows the safe edge; a box off the screen is moved back inside it.
TEST(Layout, TallScreensKeepTheWidthAndBarsFollowTheSafeEdges) {
    struct Case {
        Screen_ s;
        float half;    // the HUD camera's half height, from 6.4
        float topBar;  // a bar placed at 5.75 for a 6.4 view
    };
    const Case cases[] = {
        {{720, 1280}, 6.4f, 5.75f},
        {{1080, 2400}, 8.0f, 7.35f},
        {{1280, 720}, 6.4f, 5.75f},
        {{720, 1280, {0, 100, 0, 0}}, 6.4f, 4.75f},   // 100 px of notch are 1 unit
        {{1080, 2400, {0, 150, 0, 0}}, 8.0f, 6.35f},  // 150 px of 2400 are 1 unit of 16
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.s.w) + "x" + std::to_string(c.s.h) + " top inset " +
                     std::to_string(c.s.safe.top));
        auto g = Room(c.s);
        Camera& hud = *g->engine().world().Find("HudCamera")->Get<Camera>();
        hud.gameObject().Add<FitCameraWidth>();
        GameObject& bar = kit::Root(g->engine().world(), {"Traka", {0, 5.75f, 0}, kLayerUI});
        bar.Add<FollowScreenEdge>();
        g->Frames(2);
        EXPECT_NEAR(hud.orthographicSize, c.half, 1e-3f);
        EXPECT_NEAR(bar.localPosition.y, c.topBar, 1e-3f);
        EXPECT_NEAR(layout::FittedFieldOfView(42), c.half > 6.4f ? 2 * std::atan(std::tan(21 * kDegToRad) * 1.25f) / kDegToRad : 42,
                    1e-3f);
        // A box hanging 1 unit off the right edge comes back with 0.1 to spare.
        const float right = layout::SafeWorldRect(hud).x1;
        EXPECT_NEAR(layout::ShiftInside(hud, {right, 0}, {2, 1}).x, -1.1f, 1e-3f);
        EXPECT_NEAR(layout::ShiftInside(hud, {0, 0}, {2, 1}).x, 0, 1e-6f);
    }
}

TEST(Layout, EdgePinsStandInsideTheSafeInsets) {
    // 720x1280 shows 7.2 x 12.8 units: 100 px are 1 unit.
    auto g = Room({720, 1280, {50, 100, 150, 200}});
    auto pin = [&](auto tag) {
        using Helper = decltype(tag);
        GameObject& o = g->engine().world().Create("Pinned");
        o.localPosition = {1, 2, 3};
        o.Add<Helper>();
        g->Frames(1);
        return o.position();
    };
    const Vec3 l = pin(LevoNew{}), r = pin(DesnoNew{}), d = pin(ZalepiDole{}), u = pin(ZalepiGore{});
    EXPECT_NEAR(l.x, -3.6f + 0.5f, 1e-3f);
    EXPECT_NEAR(r.x, 3.6f - 1.5f, 1e-3f);
    EXPECT_NEAR(d.y, -6.4f + 2, 1e-3f);
    EXPECT_NEAR(u.y, 6.4f - 1, 1e-3f);
    EXPECT_NEAR(l.y, 2, 1e-3f) << "the other coordinates stay";
}

// A card that fits the screen follows a turn, and a resize many times a second, back
// to its own scale; a dim covers and blocks every shape, strips of windows included.
TEST(Layout, FittedPanelsAndDimsFollowEveryScreenChange) {
    auto g = Room({720, 1280});
    GameObject& root = kit::Root(g->engine().world(), {"Overlay", {0, 0, 0}, kLayerUI});
    layout::AddBlocker(root, {.order = 1});
    GameObject& card = kit::Child(root, {"Karta"});
    card.localScale = {0.5f, 0.5f, 1};
    card.Add<FitToScreen>().size = {14, 18};  // 7 x 9 at its own scale
    kit::Button(card, {.name = "DugmeOk", .position = {0, -8, -0.1f}, .size = 2});
    g->Frames(1);
    const Screen_ shapes[] = {{1080, 2400}, {2400, 1080}, {200, 200}, {4000, 300}, {300, 4000}, {720, 1280}};
    for (int turn = 0; turn < 3; ++turn)
        for (const Screen_& s : shapes) {
            SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
            g->engine().screen().width = s.w;
            g->engine().screen().height = s.h;
            g->Frames(1);
            const float k = layout::FitScale(*g->engine().world().Find("HudCamera")->Get<Camera>(), {7, 9});
            EXPECT_NEAR(card.localScale.x, 0.5f * k, 1e-4f);
            LayoutCheck check(g->engine());
            const std::vector<std::string> problems = check.Problems();
            EXPECT_TRUE(problems.empty()) << problems.front();
            const ScreenBox dim = check.TouchBoxOf(*g->Find("Zatamnjenje"));
            EXPECT_TRUE(Screen(s.w, s.h).Inside(dim)) << dim;
        }
}

// The check itself: a button off the edge, one under a nearer touch box, two that
// share their boxes and one under the insets are each reported, an allowed one not.
TEST(Layout, TheCheckReportsWhatAPlayerCannotReach) {
    auto g = Room({720, 1280, {0, 0, 0, 100}});
    World& w = g->engine().world();
    GameObject& hud = kit::Root(w, {"Hud", {0, 0, 0}, kLayerUI});
    kit::Button(hud, {.name = "DugmeLevo", .position = {-3.5f, 0, 0}});
    kit::Button(hud, {.name = "DugmeIspod", .position = {0, 2, 0}});
    kit::AddTouchBox(kit::Child(hud, {"Oblak", {0, 2, -1}}), {1.5f, 1.5f});
    kit::Button(hud, {.name = "DugmeA", .position = {0, -2, 0}});
    kit::Button(hud, {.name = "DugmeB", .position = {0.3f, -2, 0}});
    kit::Button(hud, {.name = "DugmeDole", .position = {2, -5.8f, 0}});
    kit::Button(hud, {.name = "DugmeKarta", .position = {3.5f, 4, 0}});
    g->Frames(1);
    LayoutCheck check(g->engine());
    check.Allow("DugmeKarta", "stands half off the edge on purpose");
    std::string all;
    for (const std::string& p : check.Problems()) all += p + "\n";
    for (const char* want : {"DugmeLevo: outside the screen", "DugmeIspod: covered by Oblak", "DugmeA: overlaps DugmeB",
                             "DugmeDole: unsafe"})
        EXPECT_NE(all.find(want), std::string::npos) << want << " in\n" << all;
    EXPECT_EQ(all.find("DugmeKarta"), std::string::npos) << all;
}

}  // namespace
}  // namespace purrlo::testing
