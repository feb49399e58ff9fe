// Every sound of Cat vs. Spikes, Food Drop and Cat vs. Dog is synthesised from its
// description, audible and never clipping.
#include <gtest/gtest.h>

#include <cmath>

#include "minigames/arcade_game.h"
#include "platform/audio.h"
#include "platform/audio_dsp.h"

namespace purrlo::testing {
namespace {

// Each scene gets a game of its own, so the closing trace check covers that scene and the loader
// before it. Objects are looked up even while inactive, so no sound has to be triggered first. A
// failed ASSERT leaves the test, and the emitters and scenes after it go unchecked.
TEST(ArcadeSounds, EveryEmitterHasAnAudibleClip) {
    struct Case { int scene; std::vector<const char*> emitters; };
    const Case cases[] = {
        {5, {"ZidZvuk", "TapZvuk", "BombonicaZvuk", "GameOverZvuk"}},
        {3, {"SecZvuk", "PojeoZvuk", "UmroZvuk"}},
        {4, {"Jump", "GameOver"}},
    };
    for (const Case& c : cases) {
        ArcadeGame g(c.scene);
        g.Open();
        for (const char* name : c.emitters) {
            SCOPED_TRACE(name);
            GameObject* o = g.Obj(name);
            ASSERT_NE(o, nullptr);
            AudioSource* s = o->Get<AudioSource>();
            ASSERT_TRUE(s && s->clip);
            EXPECT_GT(s->clip->length(), 0.1f);
            const std::vector<float> samples = s->clip->Floats();
            float peak = 0;
            for (float v : samples) peak = std::max(peak, std::fabs(v));
            // Loudness is taken over the whole clip, so one short click in near silence does not
            // pass as a sound, while the peak check below bounds the largest sample of either
            // sign.
            EXPECT_GT(IntegratedLoudness(samples, kSampleRate), -30) << "audible";
            EXPECT_LE(peak, 1.f);
            EXPECT_FALSE(s->loop);
        }
        EXPECT_FALSE(g.game.TraceContains("resource not found"));
    }
}

}  // namespace
}  // namespace purrlo::testing
