// The mixer: volume, mute, group dB, master volume, pitch by resampling, looping,
// the end of a clip, clones of playing emitters and the output history.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <thread>

#include "platform/audio.h"

using namespace purrlo;

namespace {

// Checks the mixer by playing generated clips and comparing single output samples with values
// worked out by hand. Constant clips show the level, since the output is the sample times the
// gains; ramps show the position, since a sample's value tells where it was read. The mixer is one
// shared instance that sounds whatever is playing, so sources live in narrow scopes and the
// fixture resets the shared volumes around each test. The last test polls for a clip baked ahead
// and mixes nothing.
ClipRef Constant(float v, size_t n) {
    auto c = std::make_shared<AudioClip>();
    c->samples.assign(n, v);
    return c;
}

// Sample i holds i / n, so in a ramp of 1000 a value of 0.1 means sample 100 was read.
ClipRef Ramp(size_t n) {
    auto c = std::make_shared<AudioClip>();
    for (size_t i = 0; i < n; ++i) c->samples.push_back(static_cast<float>(i) / n);
    return c;
}

class MixerTest : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    // Settings would otherwise leak into the next test through the shared mixer. Table tests also
    // call it after each row. It does not stop sources; those have to be stopped or destroyed.
    static void Reset() {
        Mixer::Instance().masterVolume = 1;
        Mixer::Instance().musicVolume = 1;
        Mixer::Instance().effectsVolume = 1;
        Mixer::Instance().SetGroupDb("PricanjeVolume", 0);
    }
    std::vector<float> Mix(int frames) {
        // Filled with 99, far outside the audio range, so a frame that Render left unwritten would
        // stand out.
        std::vector<float> out(static_cast<size_t>(frames), 99.f);
        Mixer::Instance().Render(out.data(), frames);
        return out;
    }
};

TEST_F(MixerTest, LevelFollowsVolumeMuteGroupAndMaster) {
    struct Case {
        const char* what;
        float volume;
        bool mute;
        const char* group;
        float groupDb, master;
        float expected;
    };
    const Case cases[] = {
        {"full", 1, false, "", 0, 1, 0.5f},
        {"half volume", 0.5f, false, "", 0, 1, 0.25f},
        {"muted", 1, true, "", 0, 1, 0},
        {"group at -6 dB", 1, false, "Pricanje", -6.0206f, 1, 0.25f},
        {"group down to silence", 1, false, "Pricanje", -80, 1, 0.00005f},
        {"other group untouched", 1, false, "", -80, 1, 0.5f},
        {"a group named like the start of another untouched", 1, false, "Prica", -80, 1, 0.5f},
        {"the parameter's own name is no group", 1, false, "PricanjeVolume", -80, 1, 0.5f},
        {"master half", 1, false, "", 0, 0.5f, 0.25f},
        {"volume above one is held at one", 3, false, "", 0, 1, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AudioSource s;
        s.clip = Constant(0.5f, 1000);
        s.volume = c.volume;
        s.mute = c.mute;
        s.mixerGroup = c.group;
        Mixer::Instance().SetGroupDb("PricanjeVolume", c.groupDb);
        Mixer::Instance().masterVolume = c.master;
        s.Play();
        auto out = Mix(100);
        EXPECT_NEAR(out[50], c.expected, 1e-4f);
        EXPECT_TRUE(s.isPlaying());  // a muted emitter keeps going
        Reset();
    }
}

TEST_F(MixerTest, MusicAndEffectsSlidersScaleTheirOwnEmitters) {
    struct Case { float music, effects, songLevel, effectLevel; } cases[] = {
        {1, 1, 0.4f, 0.2f}, {0.5f, 1, 0.2f, 0.2f}, {1, 0.25f, 0.4f, 0.05f}, {0, 1, 0, 0.2f}, {1, 0, 0.4f, 0},
        {NAN, 7, 0.4f, 0.2f},  // a damaged value plays at full, a too-high one is held at one
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.music << " " << c.effects);
        Mixer::Instance().musicVolume = c.music;
        Mixer::Instance().effectsVolume = c.effects;
        AudioSource song, effect;
        song.clip = Constant(0.4f, 1000);
        song.mixerGroup = Mixer::kMusicGroup;
        song.Play();
        EXPECT_NEAR(Mix(100)[50], c.songLevel, 1e-4f);
        // Without this the song would still sound under the effect, and the second check would
        // read the sum of both.
        song.Stop();
        effect.clip = Constant(0.2f, 1000);
        effect.mixerGroup = "Pricanje";  // the voice counts as an effect
        effect.Play();
        EXPECT_NEAR(Mix(100)[50], c.effectLevel, 1e-4f);
        Reset();
    }
}

// Sounds from descriptions are kept as 16-bit samples: stored as the WAV files of
// --render-sounds quantise them, and heard as their floats read, resampled alike.
TEST_F(MixerTest, ASixteenBitClipSoundsAsItsFloatsRead) {
    struct Quantised {
        float in;
        int16_t pcm;
    };
    for (Quantised q : {Quantised{0, 0}, {1, 32767}, {-1, -32767}, {0.5f, 16384}, {-0.25f, -8192}, {3, 32767},
                        {-7, -32767}, {NAN, 0}, {INFINITY, 0}, {1e-5f, 0}, {2e-5f, 1}})
        EXPECT_EQ(ToPcm(q.in), q.pcm) << q.in;
    auto clip = std::make_shared<AudioClip>();
    for (int i = 0; i < 2000; ++i) clip->samples.push_back(0.7f * std::sin(static_cast<float>(i) * 0.05f));
    const std::vector<float> original = clip->samples;
    clip->StoreAsPcm();
    ASSERT_TRUE(clip->samples.empty());
    ASSERT_EQ(clip->size(), original.size());
    EXPECT_EQ(clip->bytes(), original.size() * sizeof(int16_t));
    const std::vector<float> heard = clip->Floats();
    for (size_t i = 0; i < original.size(); ++i) ASSERT_NEAR(heard[i], original[i], 0.5f / 32767) << i;
    for (float pitch : {1.f, 0.5f, 1.37f}) {
        SCOPED_TRACE(pitch);
        AudioSource s;
        s.clip = clip;
        s.pitch = pitch;
        s.volume = 0.5f;
        s.Play();
        const std::vector<float> out = Mix(1000);
        for (size_t i = 0; i < out.size(); ++i) {
            const double at = static_cast<double>(i) * pitch;
            const size_t i0 = static_cast<size_t>(at);
            const float frac = static_cast<float>(at - static_cast<double>(i0));
            const float expected = 0.5f * (heard[i0] + (heard[i0 + 1] - heard[i0]) * frac);
            ASSERT_NEAR(out[i], expected, 1e-6f) << i;
        }
        std::vector<float> own(4);
        s.GetOutputData(own);
        EXPECT_EQ(own.back(), out.back()) << "its own output, as for a float clip";
    }
}

TEST_F(MixerTest, PitchResamplesAndEndsEarlier) {
    struct Case {
        float pitch;
        int frame;
        float expected;  // ramp value at that output frame
    };
    // Output frame f reads the ramp at f x pitch: frame 101 at 0.5 falls on 50.5, between two
    // samples, so 0.0505; frame 10 at 1.5 reads sample 15, so 0.015.
    for (Case c : {Case{1, 100, 0.1f}, Case{2, 100, 0.2f}, Case{0.5f, 101, 0.0505f}, Case{1.5f, 10, 0.015f}}) {
        SCOPED_TRACE(c.pitch);
        AudioSource s;
        s.clip = Ramp(1000);
        s.pitch = c.pitch;
        s.Play();
        auto out = Mix(300);
        EXPECT_NEAR(out[static_cast<size_t>(c.frame)], c.expected, 1e-3f);
    }
    AudioSource fast;
    fast.clip = Ramp(1000);
    fast.pitch = 2;
    fast.Play();
    // 499 frames at double speed reach sample 998 of 1000, just before the end; two more pass it.
    Mix(499);
    EXPECT_TRUE(fast.isPlaying());
    Mix(2);
    EXPECT_FALSE(fast.isPlaying());  // 1000 samples at double speed: 500 frames
}

TEST_F(MixerTest, ClipEndStopsOrLoops) {
    AudioSource once, looping;
    once.clip = Constant(0.25f, 100);
    looping.clip = Constant(0.25f, 100);
    looping.loop = true;
    once.Play();
    looping.Play();
    auto out = Mix(250);
    // Both sources sound at frame 99, so 0.25 + 0.25. The first one ends after 100 frames.
    EXPECT_NEAR(out[99], 0.5f, 1e-5f);
    EXPECT_NEAR(out[100], 0.25f, 1e-5f);  // only the loop goes on
    EXPECT_NEAR(out[249], 0.25f, 1e-5f);
    EXPECT_FALSE(once.isPlaying());
    EXPECT_EQ(once.time(), 0.f);
    EXPECT_TRUE(looping.isPlaying());
    // 250 frames through a 100-sample loop leave the position at 50; time() is in seconds, hence
    // the factor.
    EXPECT_NEAR(looping.time() * kSampleRate, 50, 1e-3);
    looping.Stop();
    EXPECT_NEAR(Mix(10)[5], 0, 1e-6f);
    AudioSource empty;
    empty.Play();  // no clip: nothing to play
    EXPECT_FALSE(empty.isPlaying());
}

TEST_F(MixerTest, ClonesSoundOnTheirOwnAndLeaveWhenDestroyed) {
    AudioSource a;
    a.clip = Constant(0.2f, 10000);
    a.loop = true;
    a.Play();
    {
        auto copy = a.Clone();  // how a template object's emitter is instantiated
        // The copy of a playing emitter plays at once without its own Play call: 0.2 + 0.2.
        EXPECT_NEAR(Mix(10)[5], 0.4f, 1e-5f);
        static_cast<AudioSource&>(*copy).Stop();
        EXPECT_NEAR(Mix(10)[5], 0.2f, 1e-5f);
        // Started again so that it is destroyed while sounding, which is the case to check.
        static_cast<AudioSource&>(*copy).Play();
    }
    EXPECT_NEAR(Mix(10)[5], 0.2f, 1e-5f);  // the destroyed copy is gone from the mix
}

TEST_F(MixerTest, LoudSumsAreSoftClippedAndRecentOutputIsKept) {
    // Held by pointer so the sources keep their addresses while the vector grows; clear() then
    // destroys them all while they play.
    std::vector<std::unique_ptr<AudioSource>> many;
    for (int i = 0; i < 4; ++i) {
        many.push_back(std::make_unique<AudioSource>());
        many.back()->clip = Constant(0.5f, 1000);
        many.back()->Play();
    }
    auto out = Mix(64);
    // The plain sum is 4 x 0.5 = 2. It must come out near full scale but below 1.
    EXPECT_GT(out[10], 0.9f);
    EXPECT_LT(out[10], 1.0f);
    std::vector<float> recent(16);
    Mixer::Instance().GetOutputData(recent);
    EXPECT_FLOAT_EQ(recent.back(), out.back());
    many[0]->GetOutputData(recent);
    // A source's own history holds its level before the sum and the clipping, with the newest
    // sample last.
    EXPECT_FLOAT_EQ(recent.back(), 0.5f);
    many.clear();
    EXPECT_NEAR(Mix(8)[3], 0, 1e-6f);
}

TEST_F(MixerTest, MixFrameAdvancesByTheFrameTimeCarryingFractions) {
    AudioSource s;
    s.clip = Constant(0.1f, kSampleRate * 2);
    s.Play();
    // 1/60 is not exact in binary, so fractions of a sample have to carry over; sixty steps must
    // land within two samples of one second. The clip lasts two seconds, so it cannot end first.
    for (int i = 0; i < 60; ++i) Mixer::Instance().MixFrame(1.f / 60);
    EXPECT_NEAR(s.time(), 1.0f, 1.0f / kSampleRate * 2);
    Mixer::Instance().MixFrame(-1);  // nonsense times are ignored
    Mixer::Instance().MixFrame(NAN);
    EXPECT_NEAR(s.time(), 1.0f, 1.0f / kSampleRate * 2);
}

// The window build mixes on the audio thread while the game sets its emitters: every
// setting the game changes without the mixer lock is heard, and nothing tears (run
// under ThreadSanitizer by `./test tsan`).
TEST_F(MixerTest, EmitterSettingsChangeFromTheGameThreadWhileAnotherThreadMixes) {
    AudioSource s;
    s.clip = Constant(0.5f, 4 * kSampleRate);
    s.loop = true;
    s.Play();
    std::atomic<bool> stop{false};
    std::thread audio([&] {
        std::vector<float> block(256);
        while (!stop) Mixer::Instance().Render(block.data(), 256);
    });
    for (int i = 0; i < 2000; ++i) {
        s.volume = (i % 10) / 10.f;
        s.pitch = 1 + (i % 3) * 0.5f;
        s.mute = i % 7 == 0;
        Mixer::Instance().masterVolume = i % 2 ? 1.f : 0.5f;
        (void)s.isPlaying(), (void)s.time();
        if (i % 500 == 0) s.SetTime(0);
    }
    s.volume = 0.25f;
    s.pitch = 1;
    s.mute = false;
    Mixer::Instance().masterVolume = 1;
    stop = true;
    audio.join();
    std::vector<float> out = Mix(64);
    EXPECT_NEAR(out.back(), 0.125f, 1e-4f) << "the last settings are the ones heard";
    EXPECT_TRUE(s.isPlaying());
}

}  // namespace

// A clip baked ahead is taken only once the baker has made it (the caller goes on
// meanwhile); a clip nobody bakes is made on the spot.
TEST(DeferredClips, ReadyWithoutWaitingLeavesBakingToTheBaker) {
    const std::string xml = R"(<sound name="pad" length="2"><voice wave="sine" from="220" at="0" dur="2"/></sound>)";
    ClipRef here = DeferredClip(xml, "here", false);
    EXPECT_TRUE(here->ReadyWithoutWaiting());
    EXPECT_FALSE(here->empty());

    ClipRef ahead = DeferredClip(xml, "ahead", true);
    int polls = 0;
    while (!ahead->ReadyWithoutWaiting() && polls < 20000) {
        ++polls;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_FALSE(ahead->empty());
    EXPECT_EQ(ahead->pcm, here->pcm);
}

// A clip made on the baker's thread (the cat's voice): playing it does not wait for
// it; the audio device hears silence until it is made and then the clip from its
// start; a mix without a device waits for it, so a headless run hears the same.
TEST(DeferredClips, ABakedClipStartsOnceMadeWithoutTheGameThreadWaiting) {
    std::atomic<bool> open{false};  // holds the baker inside `make`
    ClipRef clip = BakedClip("slow", kSampleRate, [&](std::vector<float>& s) {
        while (!open) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        s.assign(1000, 0.5f);
    });
    AudioSource src;
    src.clip = clip;
    src.Play();  // a wait here would never end
    EXPECT_TRUE(src.isPlaying());
    EXPECT_FALSE(clip->Made());
    std::vector<float> out(64, 9.f);
    Mixer::Instance().Render(out.data(), 64, true);
    EXPECT_EQ(out[63], 0.f) << "silent while being made";
    EXPECT_EQ(src.time(), 0.f) << "not started yet";
    open = true;
    Mixer::Instance().Render(out.data(), 64);
    EXPECT_TRUE(clip->Made());
    EXPECT_NEAR(out[0], 0.5f, 1e-6f) << "from its first sample";
    EXPECT_EQ(clip->frequency, kSampleRate);
}

// A song is made when played and let go once nobody plays it: its length is known
// before, and it comes back the same when played again.
TEST(DeferredClips, ALongClipIsMadeWhenPlayedAndLetGoWhenNobodyPlaysIt) {
    const std::string xml = R"(<sound name="song" length="1.5"><voice wave="sine" from="330" at="0" dur="1.5"/></sound>)";
    EXPECT_EQ(SynthesizedSamples(xml), static_cast<size_t>(1.5 * kSampleRate));
    EXPECT_EQ(SynthesizedSamples("<sound><voice"), 0u);
    for (bool onBaker : {false, true}) {
        SCOPED_TRACE(onBaker ? "made on the baker" : "made when played");
        ClipRef song = PlayedClip(xml, "song", onBaker);
        EXPECT_FLOAT_EQ(song->length(), 1.5f);
        EXPECT_FALSE(song->Made()) << "its length made nothing";
        AudioSource a, b;
        a.clip = b.clip = song;
        a.Play();
        std::vector<float> out(256);
        Mixer::Instance().Render(out.data(), 256);
        ASSERT_TRUE(song->Made());
        const std::vector<int16_t> first = song->pcm;
        EXPECT_EQ(first.size(), static_cast<size_t>(1.5 * kSampleRate));
        b.Play();
        a.Stop();
        EXPECT_TRUE(song->Made()) << "still played by b";
        b.Stop();
        EXPECT_FALSE(song->Made());
        EXPECT_TRUE(song->empty()) << "let go";
        a.Play();
        Mixer::Instance().Render(out.data(), 256);
        EXPECT_EQ(song->pcm, first) << "made again the same";
        a.Stop();
    }
    ClipRef unplayed = PlayedClip(xml, "song", false);
    unplayed->Ready();
    AudioSource other;
    other.clip = Constant(0.1f, 100);
    other.Play();
    other.Stop();
    EXPECT_TRUE(unplayed->Made()) << "a clip made but never played is kept";
}
