// The browser build has no thread for the sound baker: its queue waits for the main
// loop, which lends it slices of its frames. Run under node, which has no threads either.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "platform/audio.h"
#include "voice/glas.h"

namespace purrlo {
namespace {

std::string Bed() {
    std::ifstream in(std::string(PURRLO_SOURCE_ASSETS) + "/sounds/home/ambient.xml");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

const auto kOnePiece = [] { return true; };  // a slice that ends after its first piece
const auto kNoEnd = [] { return false; };

TEST(BakerSlices, QueuedClipsAreMadeASliceAtATimeTheUrgentFirst) {
    while (BakeQueuedClips(kNoEnd)) {
    }
    const std::string xml = Bed();
    ClipRef bed = DeferredClip(xml, "bed", true);
    EXPECT_FALSE(bed->ReadyWithoutWaiting()) << "left to the baker, not made on the spot";
    EXPECT_TRUE(BakeQueuedClips(kOnePiece));
    EXPECT_FALSE(bed->Made()) << "a long clip takes more than one slice";

    // The cat's voice, wanted at once, goes before the bed begun.
    ClipRef voice = BakedClip("voice", kSampleRate, [](std::vector<float>& s) { s.assign(100, 0.25f); });
    EXPECT_FALSE(voice->Made());
    EXPECT_TRUE(BakeQueuedClips(kOnePiece));
    EXPECT_TRUE(voice->Made());
    EXPECT_FALSE(bed->Made());

    int slices = 0;
    while (BakeQueuedClips(kOnePiece)) ++slices;
    EXPECT_GT(slices, 3);
    EXPECT_TRUE(bed->ReadyWithoutWaiting());
    ASSERT_FALSE(bed->pcm.empty());
    EXPECT_TRUE(bed->pcm == SynthesizeClip(xml, "bed")->pcm) << "resumed where each slice stopped";
}

// The cat's voice, resampled a piece at a time: over several slices, not in one.
TEST(BakerSlices, TheCatsVoiceIsMadeOverSeveralSlices) {
    while (BakeQueuedClips(kNoEnd)) {
    }
    std::vector<float> phrase(44100 * 3);
    for (size_t i = 0; i < phrase.size(); ++i) phrase[i] = static_cast<float>(std::sin(i * 0.05));
    ClipRef voice = GlasMacke(phrase, 1.4f);
    ASSERT_TRUE(voice);
    int slices = 0;
    while (BakeQueuedClips(kOnePiece)) ++slices;
    EXPECT_TRUE(voice->Made());
    EXPECT_GT(slices, 3);
    EXPECT_NEAR(static_cast<double>(voice->samples.size()), phrase.size() / 1.4, 2);
}

// A clip begun in slices and then played is finished on the spot (the same samples) and
// leaves the queue; a song played before it is made is silent until made, then heard
// from its start, as from the baker's thread in the window build.
TEST(BakerSlices, APlayedClipIsFinishedOrStartsOnceMade) {
    const std::string xml = Bed();
    ClipRef bed = DeferredClip(xml, "bed", true);
    BakeQueuedClips(kOnePiece);
    AudioSource a;
    a.clip = bed;
    a.Play();
    EXPECT_TRUE(bed->Made());
    EXPECT_TRUE(bed->pcm == SynthesizeClip(xml, "bed")->pcm);
    EXPECT_FALSE(BakeQueuedClips(kNoEnd)) << "nothing left queued";
    a.Stop();

    ClipRef song = PlayedClip(xml, "song", true);
    AudioSource b;
    b.clip = song;
    b.Play();
    std::vector<float> out(512, 9.f);
    Mixer::Instance().Render(out.data(), 512, true);
    EXPECT_EQ(out[511], 0.f) << "silent while being made";
    EXPECT_EQ(b.time(), 0.f);
    while (BakeQueuedClips(kOnePiece)) {
    }
    ASSERT_TRUE(song->Made());
    Mixer::Instance().Render(out.data(), 512, true);
    EXPECT_GT(b.time(), 0.f) << "started once made";
    b.Stop();
}

}  // namespace
}  // namespace purrlo
