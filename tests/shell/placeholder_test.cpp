// The stand-in rooms for scenes that are not built yet, and their registration.
#include <gtest/gtest.h>

#include "home/kontrolaEkrana.h"
#include "shell/placeholder_scene.h"
#include "shell/shell_game.h"

namespace purrlo::shelltest {
namespace {

constexpr int kFoodDropStandIn = 92;
constexpr int kPetHomeStandIn = 95;
const bool kRegistered = [] {
    SceneRegistry::Register(kFoodDropStandIn, "stand-in food drop",
                            [](Engine& e) { BuildPlaceholder(e, 3, "Food Drop"); });
    SceneRegistry::Register(kPetHomeStandIn, "stand-in pet home",
                            [](Engine& e) { BuildPlaceholder(e, 1, "Pet home"); });
    return true;
}();

TEST(Placeholder, PetHomeStandInOpensEveryMiniGame) {
    // Each tap leaves the pet home, so every button gets a new game. The button number is also the
    // scene number: DugmeIgra4 must open scene 4.
    for (int n = 2; n <= 8; ++n) {
        ShellGame g(nullptr, kPetHomeStandIn);
        g.Run("tap @DugmeIgra" + std::to_string(n));
        g.Frames(2);
        EXPECT_EQ(g.engine().currentScene(), n);
    }
    ShellGame g(nullptr, kPetHomeStandIn);
    g.Run("key back");
    g.Frames(2);
    EXPECT_EQ(g.engine().currentScene(), kPetHomeStandIn) << "Back does not leave the pet home";
}

TEST(Placeholder, BackReturnsToThePetHomeThroughTheGamesHub) {
    // A bare pet home, so that nothing there consumes the flag before we read it.
    const SceneBuilder home = *SceneRegistry::Find(1);
    // The builder registered below writes to this local by reference, so the real pet home must be
    // registered again before the test ends.
    bool flagOnArrival = false;
    SceneRegistry::Register(1, "glavna", [&](Engine&) { flagOnArrival = kontrolaEkrana::izIgrica; });
    for (const char* way : {"key back", "tap @DugmeNazad"}) {
        ShellGame g(nullptr, kFoodDropStandIn);
        g.Frames(1);
        g.Run("print text Naslov");
        g.Run("print text Uskoro");
        EXPECT_TRUE(g.TraceHas("\"Food Drop\"")) << way;
        EXPECT_TRUE(g.TraceHas("\"Coming soon\"")) << way;
        // Cleared on each pass, so a true left by the Back key cannot pass for the button's
        // result.
        flagOnArrival = false;
        g.Run(way);
        g.Frames(2);
        EXPECT_EQ(g.engine().currentScene(), 1) << way;
        EXPECT_TRUE(flagOnArrival) << way;
    }
    SceneRegistry::Register(1, "glavna", home);
}

// Both orders are tried: scene 93 gets its real builder first and scene 94 its fallback first. A
// value of 1 means the real builder ran, 2 the fallback.
TEST(Placeholder, FallbackNeverReplacesARealScene) {
    int built = 0;
    SceneRegistry::Register(93, "real", [&built](Engine&) { built = 1; });
    SceneRegistry::RegisterFallback(93, "fallback", [&built](Engine&) { built = 2; });
    SceneRegistry::RegisterFallback(94, "fallback", [&built](Engine&) { built = 2; });
    SceneRegistry::Register(94, "real", [&built](Engine&) { built = 1; });
    for (int n : {93, 94}) {
        built = 0;
        ShellGame g(nullptr, n);
        EXPECT_EQ(built, 1) << n;
    }
}

TEST(Placeholder, EveryGameSceneExists) {
    for (int n = 1; n <= 8; ++n) EXPECT_NE(SceneRegistry::Find(n), nullptr) << n;
    EXPECT_EQ(SceneRegistry::NumberOf("glavna"), 1);
}

}  // namespace
}  // namespace purrlo::shelltest
