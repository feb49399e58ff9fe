// The scene-building kit: what each recipe builds, with and without its art.
#include <gtest/gtest.h>

#include "game/scene_kit.h"
#include "platform/animation.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "support/headless_game.h"

using namespace purrlo;
using purrlo::testing::GameOptions;
using purrlo::testing::HeadlessGame;

namespace {

// Gives each test its own headless game, with the store in memory so that no test leaves saved
// data for another. The lambda is called at once because the game needs its options when the
// member is constructed.
struct Kit : ::testing::Test {
    HeadlessGame game{[] {
        GameOptions o;
        o.memoryStore = true;
        return o;
    }()};
    World& w() { return game.engine().world(); }
};

TEST_F(Kit, ChildTakesItsParentsLayerUnlessToldOtherwise) {
    GameObject& hud = kit::Root(w(), {"HUD", {1, 2, 3}, kLayerUI});
    GameObject& a = kit::Child(hud, {"A", {0, 1, 0}});
    // Naming the default layer outright must beat inheritance, so a recipe has to tell "default"
    // apart from "not given".
    GameObject& b = kit::Child(hud, {"B", {}, kLayerDefault});
    EXPECT_EQ(hud.layer, kLayerUI);
    EXPECT_EQ(a.layer, kLayerUI);
    EXPECT_EQ(b.layer, kLayerDefault);
    EXPECT_EQ(a.parent(), &hud);
    // The world height is the parent's 2 plus the child's own 1.
    EXPECT_FLOAT_EQ(a.position().y, 3);
    EXPECT_EQ(kit::Root(w(), {"R"}).layer, kLayerDefault);
}

TEST_F(Kit, MissingArtBecomesARoundedShapeOfTheFallbackColour) {
    GameObject& o = kit::Root(w(), {"Nema"});
    Renderer& r = kit::AddSprite(o, {.art = "art/does/not/exist", .size = {2, 1}, .fallback = {1, 0, 0, 1}, .order = 7});
    auto* rect = dynamic_cast<RectRenderer*>(&r);
    ASSERT_NE(rect, nullptr);
    // The corner follows the shorter side: for a 2 by 1 shape, 1 times the fallback factor.
    EXPECT_FLOAT_EQ(rect->cornerRadius, 1 * kit::kFallbackCorner);
    EXPECT_EQ(rect->sortingOrder, 7);
    EXPECT_FLOAT_EQ(rect->color.r, 1);

    // The counterpart with art that exists: the same call must now return a sprite renderer,
    // stretched to the requested size. The cast tells the two apart, since the recipe returns only
    // the base renderer.
    GameObject& s = kit::Root(w(), {"Ima"});
    auto* sprite = dynamic_cast<SpriteRenderer*>(&kit::AddSprite(s, {.art = "art/home/bed", .size = {2.2f, 1.3f}}));
    ASSERT_NE(sprite, nullptr) << "our own art loads";
    EXPECT_FLOAT_EQ(sprite->size.x, 2.2f);
}

// Without a touch box of its own, a button takes its size for it, so 1.2 gives a box 1.2 wide. An
// explicit box wins, as the 3 by 1 button shows. Both press clips are looked up by name, so
// renaming one in the recipe breaks this test.
TEST_F(Kit, ButtonHasIconTouchBoxAndBothPressClips) {
    GameObject& hud = kit::Root(w(), {"HUD", {}, kLayerUI});
    GameObject& b = kit::Button(hud, {.name = "DugmeProba", .position = {1, 1, 0}, .size = 1.2f});
    EXPECT_EQ(b.layer, kLayerUI);
    ASSERT_NE(b.Get<TouchCollider>(), nullptr);
    EXPECT_FLOAT_EQ(b.Get<TouchCollider>()->size.x, 1.2f);
    ASSERT_NE(b.Get<Animation>(), nullptr);
    EXPECT_TRUE(b.Get<Animation>()->Has("click_Button"));
    EXPECT_TRUE(b.Get<Animation>()->Has("click_Button1"));
    EXPECT_NE(b.Get<Renderer>(), nullptr);
    GameObject& wide = kit::Button(hud, {.name = "Sirok", .touchBox = {3, 1}});
    EXPECT_FLOAT_EQ(wide.Get<TouchCollider>()->size.x, 3);
}

// The preset is copied before the change, so the new particle limit reaches this system only. A
// fresh preset still supplies the spread it is compared with.
TEST_F(Kit, ParticlePresetsKeepTheirLookWithOneChange) {
    kit::ParticleDef d = kit::Sparkles();
    d.maxParticles = 7;
    GameObject& o = kit::Root(w(), {"Iskre"});
    ParticleSystem& p = kit::AddParticles(o, d);
    EXPECT_EQ(p.maxParticles, 7);
    EXPECT_FLOAT_EQ(p.spreadDegrees, kit::Sparkles().spread);
    EXPECT_NE(p.sprite, nullptr);
    // Heat is the preset without a sprite, and the empty pointer must reach the particle system
    // unchanged.
    ParticleSystem& dots = kit::AddParticles(kit::Root(w(), {"Tacke"}), kit::Heat());
    EXPECT_EQ(dots.sprite, nullptr) << "no sprite: soft dots";
}

}  // namespace
