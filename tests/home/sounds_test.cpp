// Every sound of the pet-home player is synthesised from its description and
// the scene's emitters carry them with the right loop flags.
#include <chrono>
#include <cmath>
#include <thread>

#include "game/mic_consent.h"
#include "home/glavna_scene.h"
#include "home/pet_home.h"
#include "platform/audio_dsp.h"
#include "platform/capture.h"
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
        const std::vector<float> samples = s->clip->Floats();
        float peak = 0;
        for (float v : samples) peak = std::max(peak, std::fabs(v));
        // Audible: clips are levelled by loudness, a click quieter than a meow.
        EXPECT_GT(IntegratedLoudness(samples, kSampleRate), -30) << n;
        EXPECT_LE(peak, 1.f) << n;
        EXPECT_EQ(s->loop, ZvukJeLoop(n)) << n;
        EXPECT_EQ(s->clip->loop, ZvukJeLoop(n)) << n << ": a looping emitter needs a seamless clip";
    }
    ASSERT_TRUE(zs.gugugaga && zs.gugugaga->clip);
    EXPECT_FALSE(h.game.TraceContains("resource not found: sound"));
}

// Between touches the house hums softly in the music group; the music room and the
// piano fade it out and it comes back when they close.
TEST(HomeSounds, TheAmbientBedPlaysQuietlyAndGivesWayToMusic) {
    PetHome h;
    h.Open();
    auto* bed = h.game.engine().world().Find("Ambijent");
    ASSERT_NE(bed, nullptr);
    auto* src = bed->Get<AudioSource>();
    ASSERT_TRUE(src && src->clip && src->clip->length() > 10 && src->clip->loop);
    h.game.Run("wait 2");
    EXPECT_TRUE(src->isPlaying());
    EXPECT_EQ(src->mixerGroup, Mixer::kMusicGroup);  // under the music slider
    EXPECT_GT(src->volume, 0.1f);
    EXPECT_LT(src->volume, 0.4f);
    KontrolaMacke::MuzickaSoba = true;
    h.game.Run("wait 1");
    EXPECT_EQ(src->volume, 0.f);
    KontrolaMacke::MuzickaSoba = false;
    h.game.Run("wait 1");
    EXPECT_GT(src->volume, 0.1f);
}

// The window build bakes sounds on a background thread (the browser build between
// frames): the pet home does not wait for the long bed, which starts once it is made
// and then fades in as usual.
TEST(HomeSounds, ABedStillBakingStartsWhenMadeWithoutHoldingTheHome) {
    Resources::ClearCache();
    Resources::BakeSoundsAhead(true);
    {
        PetHome h;
        h.Open();
        auto* src = h.game.engine().world().Find("Ambijent")->Get<AudioSource>();
        ASSERT_TRUE(src && src->clip);
        for (int i = 0; i < 2000 && !src->isPlaying(); ++i) {
            h.game.Frames(1);
            // What the browser's loop lends the baker (with a baker thread, nothing).
            const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(2);
            BakeQueuedClips([until] { return std::chrono::steady_clock::now() >= until; });
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        EXPECT_TRUE(src->isPlaying());
        h.game.Run("wait 2");
        EXPECT_GT(src->volume, 0.1f);
    }
    Resources::BakeSoundsAhead(false);
    Resources::ClearCache();
}

// While the cat listens (and talks back) the bed is silent, so the microphone never
// hears the game's own sound; it comes back a while after the microphone closes.
TEST(HomeSounds, TheAmbientBedHushesWhileTheMicrophoneListens) {
    PetHome h;
    mikrofon::Dozvoli(h.game.Store());  // a player who let the cat listen
    h.Open();
    auto* src = h.game.engine().world().Find("Ambijent")->Get<AudioSource>();
    h.Run("wait 1\nmic silence");
    int listening = 0;
    float between = 0;  // the loudest the bed got after a window, before the next one
    for (int i = 0; i < 60 * 14; ++i) {
        h.game.Frames(1);
        if (Microphone::Instance().IsRecording()) {
            ++listening;
            EXPECT_EQ(src->volume, 0.f) << "out of what the microphone hears";
        } else if (listening > 0) {
            between = std::max(between, static_cast<float>(src->volume));
        }
    }
    ASSERT_GT(listening, 0) << "the idle cat listened";
    EXPECT_GT(between, 0.15f) << "the bed comes back in the gap between two windows";
    h.Run("mic none\nwait 8");
    EXPECT_FALSE(Microphone::Instance().IsRecording());
    EXPECT_GT(src->volume, 0.1f);
}

}  // namespace
}  // namespace purrlo::testing
