// Every sound of the pet-home player is synthesised from its description and
// the scene's emitters carry them with the right loop flags.
#include <cmath>

#include "home/glavna_scene.h"
#include "home/pet_home.h"
#include "platform/resources.h"
#include "shell/ZvuciSve.h"

namespace purrlo::testing {
namespace {

TEST(HomeSounds, EveryNumberHasAnAudibleClipAndTheLoopsLoop) {
    PetHome h;
    h.Open();
    auto& zs = h.Script<ZvuciSve>("ZvuciSve");
    ASSERT_EQ(static_cast<int>(zs.Zvuci.size()), zvuk::kBroj);
    for (int n = 0; n < zvuk::kBroj; ++n) {
        AudioSource* s = zs.Zvuci[n].get();
        ASSERT_TRUE(s && s->clip) << "sound " << n;
        EXPECT_GT(s->clip->length(), 0.02f) << n;
        float peak = 0;
        for (float v : s->clip->samples) peak = std::max(peak, std::fabs(v));
        EXPECT_GT(peak, 0.2f) << n;
        EXPECT_LE(peak, 1.f) << n;
        EXPECT_EQ(s->loop, ZvukJeLoop(n)) << n;
    }
    ASSERT_TRUE(zs.gugugaga && zs.gugugaga->clip);
    EXPECT_FALSE(h.game.TraceContains("resource not found: sound"));
}

}  // namespace
}  // namespace purrlo::testing
