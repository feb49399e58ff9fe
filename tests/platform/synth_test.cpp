// The sound synthesiser: pitch of the voices, melodies, filters, normalisation,
// reproducibility and the rejection of malformed descriptions.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/audio.h"
#include "platform/audio_dsp.h"
#include "platform/clip_synthesis.h"

using namespace purrlo;

namespace {

// Sign changes per second over [from, to) seconds.
double CrossingRate(const AudioClip& c, double from, double to) {
    // A steady tone changes sign twice per cycle, so 440 Hz gives about 880. Only the end is
    // limited to the clip's length; `from` must lie inside the clip. The count is divided by the
    // samples really looked at, so a shortened window still gives a rate per second.
    const std::vector<float> s = c.Floats();
    size_t a = static_cast<size_t>(from * kSampleRate), b = std::min(s.size(), static_cast<size_t>(to * kSampleRate));
    int n = 0;
    for (size_t i = a + 1; i < b; ++i)
        if ((s[i - 1] < 0) != (s[i] < 0)) ++n;
    return n / (static_cast<double>(b - a) / kSampleRate);
}

// The loudest sample over [from, to) seconds (the whole clip by default).
float Peak(const AudioClip& c, double from = 0, double to = 1e9) {
    // The default end lies far past any clip, and the size check stops the loop first. A window
    // beyond the clip's end gives 0, the same as silence.
    const std::vector<float> s = c.Floats();
    float p = 0;
    for (size_t i = static_cast<size_t>(from * kSampleRate); i < s.size() && i < to * kSampleRate; ++i)
        p = std::max(p, std::fabs(s[i]));
    return p;
}

TEST(Synth, EveryWaveSoundsAtItsPitch) {
    // The window leaves out the first and last tenth of a second, where a clip fades in and out. A
    // tolerance of 12 crossings a second is 6 Hz of pitch.
    for (const char* wave : {"sine", "square", "saw", "triangle"}) {
        SCOPED_TRACE(wave);
        auto clip = SynthesizeClip(std::string("<sound><voice wave='") + wave + "' from='440' dur='1'/></sound>", "t");
        ASSERT_NE(clip, nullptr);
        EXPECT_NEAR(clip->length(), 1.0f, 1e-3f);
        EXPECT_NEAR(CrossingRate(*clip, 0.1, 0.9), 880, 12);
    }
}

TEST(Synth, GlidesAndMelodiesChangePitchOverTime) {
    auto glide = SynthesizeClip("<sound><voice from='200' to='800' dur='1' glide='linear'/></sound>", "g");
    ASSERT_NE(glide, nullptr);
    // The expected pitch is that of the window's middle: at 0.05 s the glide is at 200 + 600 *
    // 0.05 = 230 Hz, and at 0.945 s at 767 Hz. Doubling gives the crossings.
    EXPECT_NEAR(CrossingRate(*glide, 0.0, 0.1), 2 * 230, 20);
    // (The last milliseconds are the clip's silent end.)
    EXPECT_NEAR(CrossingRate(*glide, 0.9, 0.99), 2 * 767, 20);

    // Both forms of a melody: child notes and the compact text, with a rest between.
    for (const char* song : {"<sound><notes legato='1'><note pitch='A4' dur='0.5'/><rest dur='0.25'/>"
                             "<note pitch='A5' dur='0.5'/></notes></sound>",
                             "<sound><notes legato='1'>A4:0.5 r:0.25 880:0.5</notes></sound>"}) {
        SCOPED_TRACE(song);
        auto clip = SynthesizeClip(song, "song");
        ASSERT_NE(clip, nullptr);
        // 0.5 + 0.25 + 0.5 seconds. The rest runs from 0.5 to 0.75, and each window below stays
        // clear of the joins. In the compact text a bare 880 is a frequency in Hz, the same pitch
        // as A5.
        EXPECT_NEAR(clip->length(), 1.25f, 1e-3f);
        EXPECT_NEAR(CrossingRate(*clip, 0.05, 0.45), 880, 15);
        EXPECT_LT(Peak(*clip, 0.55, 0.7), 1e-4f);
        EXPECT_NEAR(CrossingRate(*clip, 0.8, 1.2), 1760, 20);
    }
    // Note names: C4 is middle C.
    auto c4 = SynthesizeClip("<sound><notes legato='1'>C4:1</notes></sound>", "c4");
    ASSERT_NE(c4, nullptr);
    // Nine semitones below A4: 440 * 2^(-9/12) = 261.63 Hz.
    EXPECT_NEAR(CrossingRate(*c4, 0.1, 0.9), 2 * 261.63, 6);
}

TEST(Synth, FiltersShapeNoiseAndTremoloPulsesIt) {
    auto white = SynthesizeClip("<sound><noise color='white' dur='1'/></sound>", "w");
    auto low = SynthesizeClip("<sound><noise color='white' dur='1' lowpass='300'/></sound>", "w");
    auto high = SynthesizeClip("<sound><noise color='brown' dur='1' highpass='4000'/></sound>", "b");
    auto brown = SynthesizeClip("<sound><noise color='brown' dur='1'/></sound>", "b");
    ASSERT_TRUE(white && low && high && brown);
    // Neighbouring samples of white noise are unrelated, so the sign flips very often. The bounds
    // here are loose because noise has no exact rate: 300 Hz alone would cross 600 times a second,
    // and 1500 allows for the filter's gradual slope.
    EXPECT_GT(CrossingRate(*white, 0, 1), 15000);
    EXPECT_LT(CrossingRate(*low, 0, 1), 1500);
    // Brown noise is mostly low frequencies; taking those away leaves the fast part, which must
    // cross more than four times as often.
    EXPECT_LT(CrossingRate(*brown, 0, 1), CrossingRate(*high, 0, 1) / 4);
    // A purr: a low rumble whose loudness beats 25 times a second.
    auto purr = SynthesizeClip("<sound><noise color='brown' dur='1' lowpass='200' tremolo='25:1'/></sound>", "purr");
    ASSERT_NE(purr, nullptr);
    int beats = 0;
    bool loud = false;
    // A window of 5 ms; one beat at 25 a second lasts 40 ms, so it covers eight windows, enough to
    // see both its loud and its quiet part.
    const int win = kSampleRate / 200;
    const std::vector<float> rumble = purr->Floats();
    for (size_t i = 0; i + win < rumble.size(); i += win) {
        float e = 0;
        for (int k = 0; k < win; ++k) e = std::max(e, std::fabs(rumble[i + k]));
        bool now = e > 0.25f * Peak(*purr);
        // Counts only the step from quiet to loud, so a beat that stays loud over several windows
        // counts once.
        if (now && !loud) ++beats;
        loud = now;
    }
    // The noise may dip below the threshold within a beat, or a beat may be cut at the clip's
    // ends, hence the 3 to spare.
    EXPECT_NEAR(beats, 25, 3);
}

TEST(Synth, PeakIsTheSoundsGainAndRenderingIsReproducible) {
    const std::string desc =
        "<sound name='chord' gain='0.7'><voice from='300' dur='0.5' gain='3'/><voice from='450' dur='0.5' gain='3'/>"
        "<noise color='pink' at='0.2' dur='0.3' gain='2' formant='700:1200'/></sound>";
    auto a = SynthesizeClip(desc, "chord");
    auto b = SynthesizeClip(desc, "chord");
    ASSERT_TRUE(a && b);
    // The parts' own gains, 3, 3 and 2, only set their balance: the mix is scaled so that its peak
    // is the sound's 0.7.
    EXPECT_NEAR(Peak(*a), 0.7f, 1e-4f);
    // The sound contains noise, so equal samples mean the random sequence starts the same way on
    // each rendering.
    EXPECT_EQ(a->pcm, b->pcm);
    EXPECT_FALSE(a->pcm.empty());
    EXPECT_TRUE(a->samples.empty()) << "kept as 16-bit only";
    EXPECT_EQ(a->name, "chord");
    // The three strikes start at 0, 0.6 and 1.2 s and the last ends at 1.7 s. The given length of
    // 2 s leaves silence after that, so 1.45 s must sound and 1.9 s must be exactly zero.
    auto sized = SynthesizeClip("<sound length='2'><voice from='300' dur='0.5' repeat='3' every='0.6'/></sound>", "r");
    ASSERT_NE(sized, nullptr);
    EXPECT_NEAR(sized->length(), 2.0f, 1e-3f);
    EXPECT_GT(Peak(*sized, 1.45, 1.451), 0.f);
    EXPECT_EQ(Peak(*sized, 1.9, 1.901), 0.f);
}

TEST(Synth, MalformedDescriptionsGiveNoClip) {
    // A description with one bad part is refused as a whole, not played without it. Numbers must
    // parse to their end ("44o" does not), note letters stop at G, a vibrato needs both its
    // numbers, a gain may not exceed 1, and an aftersound needs a share no greater than 1 and a
    // decay time above 0.
    const char* bad[] = {
        "",
        "<sound><voice from='440' dur='1'>",           // not XML
        "<sund><voice from='440' dur='1'/></sund>",     // wrong root
        "<sound/>",                                     // nothing to play
        "<sound><voice wave='piano' from='440' dur='1'/></sound>",
        "<sound><voice from='44o' dur='1'/></sound>",
        "<sound><voice from='440'/></sound>",           // no duration
        "<sound><voice from='440' dur='-1'/></sound>",
        "<sound><voice from='440' dur='1e9'/></sound>",
        "<sound><noise color='purple' dur='1'/></sound>",
        "<sound><drum dur='1'/></sound>",
        "<sound><notes>H4:0.5</notes></sound>",
        "<sound><notes>A4</notes></sound>",
        "<sound><notes></notes></sound>",
        "<sound><voice from='440' dur='1' vibrato='6'/></sound>",
        "<sound gain='2'><voice from='440' dur='1'/></sound>",
        "<sound family='loud'><voice from='440' dur='1'/></sound>",
        "<sound><voice from='440' dur='1' ring='0.2' aftersound='1.5:2'/></sound>",
        "<sound><voice from='440' dur='1' ring='0.2' aftersound='0.3:0'/></sound>",
    };
    for (const char* d : bad) EXPECT_EQ(SynthesizeClip(d, "bad"), nullptr) << d;
}

// A struck string: the quick first decay leaves the aftersound's share, which then dies
// away slowly; a clip with a family has that family's loudness.
TEST(Synth, TheAftersoundAndTheFamilyLevel) {
    auto clip = SynthesizeClip("<sound gain='0.9'><voice from='440' dur='3' attack='0.002' ring='0.1' "
                               "aftersound='0.25:2' release='0.01'/></sound>",
                               "string");
    ASSERT_NE(clip, nullptr);
    // 20 ms hold almost nine cycles of 440 Hz, so the loudest sample in them is close to the
    // envelope's height at that moment.
    auto peakAt = [&](double t) { return Peak(*clip, t, t + 0.02); };
    // Taken just after the 2 ms attack, before the decay has got far.
    const float start = peakAt(0.005);
    // By 0.6 s the first decay is down to exp(-6), about 0.002, so what is left is the aftersound:
    // 0.25 * exp(-0.3), about 0.19 of the start.
    EXPECT_NEAR(peakAt(0.6) / start, 0.25 * std::exp(-0.6 / 2), 0.03) << "down to the aftersound";
    // One second of a 2 s decay leaves exp(-0.5), about 0.61, whatever the level it began from.
    EXPECT_NEAR(peakAt(2.0) / peakAt(1.0), std::exp(-1.0 / 2), 0.03) << "which fades slowly";
    for (const SoundFamily& f : SoundFamilies()) {
        SCOPED_TRACE(f.name);
        auto meow = SynthesizeClip(std::string("<sound family='") + f.name +
                                       "'><voice wave='saw' from='500' to='700' dur='0.6' release='0.2'/></sound>",
                                   "meow");
        ASSERT_NE(meow, nullptr);
        const float peak = Peak(*meow);
        EXPECT_LE(peak, f.peak + 1e-4);
        // The peak limit goes before the loudness: a clip that has reached its family's peak may
        // stay quieter than the target, so the loudness is checked only when the peak is clearly
        // below the limit.
        if (peak < f.peak - 1e-3) EXPECT_NEAR(IntegratedLoudness(meow->Floats(), kSampleRate), f.lufs, 0.1);
    }
}

TEST(Synth, EveryShippedSoundDescriptionMakesAClip) {
    namespace fs = std::filesystem;
    int n = 0;
    for (auto& e : fs::recursive_directory_iterator(fs::path(PURRLO_SOURCE_ASSETS) / "sounds")) {
        if (e.path().extension() != ".xml") continue;
        std::ifstream in(e.path());
        std::stringstream text;
        text << in.rdbuf();
        // The path is passed as the clip's name, and each check prints it, so a failure points to
        // the description at fault.
        auto clip = SynthesizeClip(text.str(), e.path().string());
        ASSERT_NE(clip, nullptr) << e.path();
        EXPECT_GT(Peak(*clip), 0.01f) << e.path();
        EXPECT_LE(Peak(*clip), 1.0f) << e.path();
        ++n;
    }
    // Without this, a folder with no descriptions in it would pass the test.
    EXPECT_GT(n, 0);
}

// A file that cannot be read gives an empty text, which the test using it turns into a failure
// before making any clip.
std::string SoundFile(const std::string& rel) {
    std::ifstream in(std::string(PURRLO_SOURCE_ASSETS) + "/sounds/" + rel);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A clip made a piece at a time (stopped after every piece, as a frame's slice ends) is
// sample for sample the clip made in one go: the bed (a loop, levelled as a song, its
// parts detuned and low-passed), a song, a voice through formants, and filtered noise
// struck again and again.
TEST(Synth, AClipMadeInSlicesIsTheClipMadeInOneGo) {
    const std::string descriptions[] = {
        SoundFile("home/ambient.xml"), SoundFile("songs/2.xml"), SoundFile("home/07.xml"),
        "<sound name='rain' length='1.3' loudness='0.2'><noise color='brown' dur='0.2' repeat='6' every='0.2' "
        "lowpass='3000' highpass='200' tremolo='9:0.5'/><voice wave='square' duty='0.3' from='200' to='90' "
        "dur='1.2' vibrato='5:4'/></sound>",
    };
    for (const std::string& xml : descriptions) {
        ASSERT_FALSE(xml.empty());
        ClipRef whole = SynthesizeClip(xml, "whole");
        // The function given to Step says whether to stop now. Answering true every time ends each
        // slice as early as possible, which gives the most places where state has to be carried
        // over correctly.
        ClipSynthesis making(xml, "sliced");
        // Starts at 1 because the last Step, the one that returns true, is not counted by the
        // loop.
        int slices = 1;
        while (!making.Step([] { return true; })) ++slices;
        // The clip is taken only once Step has reported that it is finished.
        ClipRef sliced = making.Take();
        ASSERT_TRUE(whole && sliced) << xml.substr(0, 60);
        // Guards the test itself: if all the work were done in one or two steps, the comparison
        // would say little about slicing.
        EXPECT_GT(slices, 3) << whole->name;
        // The two were given different names, "whole" and "sliced", so they can agree only if the
        // name comes from the description.
        EXPECT_EQ(sliced->name, whole->name);
        EXPECT_EQ(sliced->loop, whole->loop);
        ASSERT_FALSE(whole->pcm.empty()) << whole->name;
        ASSERT_EQ(sliced->pcm.size(), whole->pcm.size()) << whole->name;
        // Compared inside EXPECT_TRUE so that a mismatch prints the clip's name and not two long
        // arrays of samples.
        EXPECT_TRUE(sliced->pcm == whole->pcm) << whole->name;
    }
    // A malformed description is finished at once, with nothing made.
    ClipSynthesis bad("<sound length='1'><voice wave='nope'/></sound>", "bad");
    // True from the first Step means finished, not successful; a caller learns of the failure from
    // the null clip that Take returns.
    EXPECT_TRUE(bad.Step([] { return true; }));
    EXPECT_EQ(bad.Take(), nullptr);
}

}  // namespace
