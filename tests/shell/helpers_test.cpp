// The placement and drawing helpers every scene may use.
#include <gtest/gtest.h>

#include "game/helpers/Crop.h"
#include "game/helpers/DesnoNew.h"
#include "game/helpers/IspredText.h"
#include "game/helpers/IzaSvegaPoz.h"
#include "game/helpers/KriviSe.h"
#include "game/helpers/LevoNew.h"
#include "game/helpers/TextLayer.h"
#include "game/helpers/ZalepiDole.h"
#include "game/helpers/ZalepiGore.h"
#include "game/helpers/ZvezdiceEfekti.h"
#include "game/helpers/izaSvega.h"
#include "game/helpers/maska.h"
#include "game/helpers/rotater.h"
#include "game/helpers/textLayers.h"
#include "game/helpers/xDugme.h"
#include "game/helpers/zalepiDesno.h"
#include "game/helpers/zalepiDesnoKovceg.h"
#include "game/helpers/zalepiLevo.h"
#include "platform/bodies.h"
#include "platform/particles.h"
#include "platform/render.h"
#include "shell/shell_game.h"

namespace purrlo::shelltest {
namespace {

// An empty room with one orthographic camera at the origin (720x1280, half height 6.4).
constexpr int kRoom = 91;
// The lambda runs during static initialisation, before any test body, so the room is registered by
// the time a ShellGame asks for it.
const bool kRoomRegistered = [] {
    SceneRegistry::Register(kRoom, "helpers test room", [](Engine& e) {
        GameObject& c = e.world().Create("Main Camera");
        c.tag = "MainCamera";
        c.localPosition = {0, 0, -10};
        // Half the height is 6.4, so at 720 by 1280 half the width is 6.4 * 720 / 1280 = 3.6. The
        // pinning test expects these two edges.
        c.Add<Camera>().orthographicSize = 6.4f;
    });
    return true;
}();

// Each call builds its own game, so no helper meets an object left by another. The position is
// returned by value because the game and its object are gone when the call ends.
template <class Helper>
Vec3 Pinned(Vec3 start) {
    ShellGame g(nullptr, kRoom);
    GameObject& o = g.engine().world().Create("Pinned");
    o.localPosition = start;
    o.Add<Helper>();
    g.Frames(1);
    return o.position();
}

TEST(Helpers, PinToScreenEdgesKeepsTheOtherCoordinates) {
    const Vec3 s{1, 2, 3};
    const std::pair<Vec3, Vec3> cases[] = {
        {Pinned<LevoNew>(s), {-3.6f, 2, 3}},     {Pinned<zalepiLevo>(s), {-3.6f, 2, 3}},
        {Pinned<DesnoNew>(s), {3.6f, 2, 3}},     {Pinned<zalepiDesno>(s), {3.6f, 2, 3}},
        {Pinned<zalepiDesnoKovceg>(s), {3.6f, 2, 3}}, {Pinned<ZalepiDole>(s), {1, -6.4f, 3}},
        {Pinned<ZalepiGore>(s), {1, 6.4f, 3}},
    };
    for (const auto& [got, want] : cases) {
        EXPECT_NEAR(got.x, want.x, 1e-3f);
        EXPECT_NEAR(got.y, want.y, 1e-3f);
        EXPECT_NEAR(got.z, want.z, 1e-3f);
    }
}

// The order of 7 is a marker: getting 7 back shows that the helper left the order alone, while 0
// shows that it wrote one.
template <class Helper>
std::pair<std::string, int> LayerAfterStart(int orderBefore = 7) {
    ShellGame g(nullptr, kRoom);
    GameObject& o = g.engine().world().Create("Drawn");
    auto& r = o.Add<SpriteRenderer>();
    r.sortingOrder = orderBefore;
    o.Add<Helper>();
    g.Frames(1);
    return {r.sortingLayer, r.sortingOrder};
}

TEST(Helpers, SortingLayerHelpers) {
    using P = std::pair<std::string, int>;
    EXPECT_EQ(LayerAfterStart<Crop>(), P("ispred", 7));
    EXPECT_EQ(LayerAfterStart<IspredText>(), P("TextMeni", 7));
    EXPECT_EQ(LayerAfterStart<izaSvega>(), P("Zadnji", 7));
    EXPECT_EQ(LayerAfterStart<IzaSvegaPoz>(), P("IzaSvega", 7));
    EXPECT_EQ(LayerAfterStart<maska>(), P("Default", 0)) << "layer and order come from the scene";
    EXPECT_EQ(LayerAfterStart<TextLayer>(), P("Default", 0));
    EXPECT_EQ(LayerAfterStart<textLayers>(), P("Default", 0));
}

TEST(Helpers, RotaterTurnsByItsSpeedsOrByTheAxes) {
    ShellGame g(nullptr, kRoom);
    GameObject& o = g.engine().world().Create("Vrti");
    auto& r = o.Add<rotater>();
    r.zSpeed = 90;
    g.Wait(1);
    EXPECT_NEAR(o.localEulerAngles.z, 90, 2);
    EXPECT_NEAR(o.localEulerAngles.x, 1, 0.05f);  // ySpeed, default 1
    EXPECT_NEAR(o.localEulerAngles.y, 1, 0.05f);  // xSpeed, default 1

    GameObject& m = g.engine().world().Create("Rucno");
    auto& rm = m.Add<rotater>();
    rm.manual = true;
    // Had the manual flag been ignored, a second at 60 would turn y by about 60 degrees, since
    // xSpeed drives the y angle.
    rm.xSpeed = 60;
    g.Wait(1);
    EXPECT_NEAR(m.localEulerAngles.y, 0, 1e-4f) << "no input, no turning";
}

TEST(Helpers, SparklesFadeOutAndHide) {
    ShellGame g(nullptr, kRoom);
    GameObject& o = g.engine().world().Create("Zvezdice");
    auto& ps = o.Add<ParticleSystem>();
    ps.maxParticles = 5;
    o.Add<ZvezdiceEfekti>();
    // No frame has run yet, so the 5 set above is replaced while the component is being added.
    EXPECT_EQ(ps.maxParticles, 100);
    g.Wait(0.55f);
    EXPECT_EQ(ps.maxParticles, 100) << "full for 0.6 s";
    g.Wait(0.1f);
    EXPECT_LT(ps.maxParticles, 100);
    const int now = ps.maxParticles;
    g.Frames(1);
    EXPECT_EQ(ps.maxParticles, now - 3);
    // At 3 a frame, 40 frames could remove 120, more than is left. Since 100 is not a multiple of
    // 3, ending at exactly 0 also shows that the last step does not go below it.
    g.Frames(40);
    EXPECT_FALSE(o.activeSelf());
    EXPECT_EQ(ps.maxParticles, 0);
    o.SetActive(true);  // shown again: the whole show again
    EXPECT_EQ(ps.maxParticles, 100);
}

TEST(Helpers, KriviSeTiltsWithTheParentsVerticalSpeed) {
    // Three degrees for each unit of speed, held within 45 either way: 5 gives 15, 15 just reaches
    // 45, and 40 would give 120 but stays at 45.
    const std::pair<float, float> cases[] = {{0, 0}, {5, 15}, {-5, -15}, {15, 45}, {40, 45}, {-40, -45}};
    for (auto [vy, angle] : cases) {
        ShellGame g(nullptr, kRoom);
        GameObject& body = g.engine().world().Create("Telo");
        auto& rb = body.Add<Rigidbody>();
        // Otherwise gravity could change the speed during the frame and the angle would no longer
        // match vy.
        rb.gravityScale = 0;
        rb.SetVelocity({0, vy, 0});
        GameObject& tilt = body.AddChild("Krila");
        tilt.Add<KriviSe>();
        g.Frames(1);
        float z = tilt.eulerAngles().z;
        // Angles may come back as 0 to 360, so a tilt of -15 read as 345 becomes -15 again before
        // it is compared.
        if (z > 180) z -= 360;
        EXPECT_NEAR(z, angle, 0.5f) << "vertical speed " << vy;
    }
}

TEST(Helpers, xDugmeLoadsFlappyKittyOnRelease) {
    ShellGame g(nullptr, kRoom);
    GameObject& b = g.engine().world().Create("xDugme");
    b.Add<TouchCollider>().size = {1, 1};
    b.Add<xDugme>();
    GameObject& other = g.engine().world().Create("Drugo");
    // Two units off on both axes, so the two boxes of size 1 do not overlap and a tap on one
    // cannot land on the other.
    other.localPosition = {2, 2, 0};
    other.Add<TouchCollider>().size = {1, 1};
    g.Run("tap @Drugo");
    g.Frames(1);
    EXPECT_EQ(g.engine().currentScene(), kRoom);
    g.Run("tap @xDugme");
    g.Frames(1);
    EXPECT_EQ(g.engine().currentScene(), 2);
}

}  // namespace
}  // namespace purrlo::shelltest
