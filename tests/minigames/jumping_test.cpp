// Jumping Kitty (scene 6) played headlessly.
#include <gtest/gtest.h>

#include "minigames/jumping_game.h"

namespace purrlo::testing {
namespace {

TEST(Jumping, Debug) {
    JumpGame j;
    j.Open(false);
    for (int i = 0; i < 100; ++i) {
        j.game.Frames(1);
        std::printf("%d y=%.2f vy=%.2f\n", i, j.cat().position().y, j.body().velocity().y);
    }
}

}  // namespace
}  // namespace purrlo::testing
