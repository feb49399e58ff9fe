// The resampler, the fades and the spectrum.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/audio_dsp.h"

using namespace purrlo;

namespace {

constexpr double kPi = 3.14159265358979323846;

std::vector<float> Sine(double hz, double rate, size_t n, float amp = 1) {
    std::vector<float> s(n);
    for (size_t i = 0; i < n; ++i) s[i] = amp * static_cast<float>(std::sin(2 * kPi * hz * i / rate));
    return s;
}

float Peak(const std::vector<float>& s, size_t from, size_t to) {
    float p = 0;
    for (size_t i = from; i < to; ++i) p = std::max(p, std::fabs(s[i]));
    return p;
}

int Crossings(const std::vector<float>& s, size_t from, size_t to) {
    int c = 0;
    for (size_t i = from + 1; i < to; ++i) c += (s[i - 1] < 0) != (s[i] < 0);
    return c;
}

TEST(Resample, RaisingAPhraseKeepsItsTonesAndDropsWhatWouldAlias) {
    const double down = 31500.0 / 44100;  // the cat's voice: pitch 1.4
    // 1 kHz stays 1 kHz at the new rate, at full strength.
    auto tone = Resample(Sine(1000, 44100, 44100), down);
    EXPECT_EQ(tone.size(), 31500u);
    EXPECT_NEAR(Crossings(tone, 1000, 30500), 2 * 1000 * 29500 / 31500, 3);
    EXPECT_NEAR(Peak(tone, 1000, 30500), 1.f, 0.01f);
    // 18 kHz is above the new rate's Nyquist (15.75 kHz): dropping samples would fold
    // it down to 13.5 kHz at full strength; the kernel removes it.
    auto high = Resample(Sine(18000, 44100, 44100), down);
    EXPECT_LT(Peak(high, 1000, 30500), 0.02f);
    // Going up keeps a tone and makes no images.
    auto up = Resample(Sine(5000, 22050, 22050), 2);
    EXPECT_EQ(up.size(), 44100u);
    EXPECT_NEAR(Peak(up, 1000, 43000), 1.f, 0.01f);
    EXPECT_NEAR(Crossings(up, 1000, 43000), 2 * 5000 * 42000 / 44100, 3);

    EXPECT_TRUE(Resample({}, down).empty());
    EXPECT_TRUE(Resample({1, 2, 3}, 0).empty());
    EXPECT_TRUE(Resample({1, 2, 3}, std::nan("")).empty());
}

// A phrase resampled a piece at a time (stopped after every piece) is sample for
// sample the phrase resampled in one go, lowered, raised or kept.
TEST(Resample, InPiecesItIsTheSameAsInOneGo) {
    const std::vector<float> phrase = Sine(700, 44100, 30000);
    for (double ratio : {31500.0 / 44100, 2.0, 1.0}) {
        Resampler pieces(phrase, ratio);
        std::vector<float> out;
        int runs = 1;
        while (!pieces.Run(out, [] { return true; })) ++runs;
        EXPECT_EQ(out, Resample(phrase, ratio)) << ratio;
        if (ratio != 1.0) EXPECT_GT(runs, 3) << ratio;
    }
}

TEST(Fades, ACutClipStartsAndEndsAtSilence) {
    std::vector<float> s(1000, 1.f);
    ApplyFades(s, 100);
    EXPECT_EQ(s.front(), 0.f);
    EXPECT_NEAR(s.back(), 0.f, 1e-6f);
    EXPECT_NEAR(s[50], 0.5f, 1e-6f);
    EXPECT_EQ(s[500], 1.f);
    std::vector<float> tiny(3, 1.f);
    ApplyFades(tiny, 100);  // fades never overlap past the middle
    EXPECT_EQ(tiny.front(), 0.f);
    std::vector<float> empty;
    ApplyFades(empty, 10);
}

// The reference points of the loudness measure: a 997-Hz sine of full-scale peak reads
// -3.01 LUFS, K-weighting lifts the highs and cuts the lows, silence around a sound
// does not count, and a silent clip reads as silent.
TEST(Loudness, MeasuresAsBS1770) {
    const int rate = 44100;
    EXPECT_NEAR(IntegratedLoudness(Sine(997, rate, rate * 2), rate), -3.01, 0.05);
    EXPECT_NEAR(IntegratedLoudness(Sine(997, rate, rate * 2, 0.1f), rate), -23.01, 0.05);
    EXPECT_GT(IntegratedLoudness(Sine(4000, rate, rate), rate), -3.01 + 3) << "the head's shelf";
    EXPECT_LT(IntegratedLoudness(Sine(30, rate, rate), rate), -3.01 - 1) << "the low cut";
    std::vector<float> tone = Sine(997, rate, rate * 2, 0.3f), padded(rate * 6, 0.f);
    std::copy(tone.begin(), tone.end(), padded.begin() + rate);
    // (Blocks that only reach into the tone still count, as the measure has it.)
    EXPECT_NEAR(IntegratedLoudness(padded, rate), IntegratedLoudness(tone, rate), 1.0) << "only the sounding part";
    EXPECT_NEAR(IntegratedLoudness(Sine(997, rate, rate / 20, 0.1f), rate), -23.01, 0.3) << "a 50-ms blip";
    EXPECT_EQ(IntegratedLoudness(std::vector<float>(rate, 0.f), rate), kSilentLoudness);
    EXPECT_EQ(IntegratedLoudness({}, rate), kSilentLoudness);
}

// Measured in pieces of any size, a clip reads exactly what it reads in one go.
TEST(Loudness, InPiecesItReadsTheSame) {
    const int rate = 44100;
    std::vector<float> clip = Sine(997, rate, rate * 3, 0.3f), low = Sine(60, rate, rate * 3, 0.2f);
    for (size_t i = 0; i < clip.size(); ++i) clip[i] += low[i] * static_cast<float>(i % 7000) / 7000;
    for (size_t piece : {size_t{1}, size_t{4096}, size_t{100003}}) {
        LoudnessMeter meter(rate);
        for (size_t at = 0; at < clip.size(); at += piece) meter.Add(clip.data() + at, std::min(piece, clip.size() - at));
        EXPECT_EQ(meter.Result(), IntegratedLoudness(clip, rate)) << piece;
    }
    EXPECT_EQ(LoudnessMeter(rate).Result(), kSilentLoudness);
}

TEST(SpectrumTest, AToneShowsInItsBin) {
    Spectrum sp(1024);
    // Bin k of 2048 samples at 44100 Hz is k x 21.53 Hz.
    const double hz = 20 * 44100.0 / 2048;
    std::vector<float> out;
    sp.Compute(Sine(hz, 44100, 2048, 0.5f), out);
    ASSERT_EQ(out.size(), 1024u);
    EXPECT_EQ(std::max_element(out.begin(), out.end()) - out.begin(), 20);
    EXPECT_NEAR(out[20], 0.5f, 0.02f);
    EXPECT_LT(out[40], 1e-3f) << "Blackman-Harris leaks little";
    sp.Compute(std::vector<float>(2048, 0.f), out);
    EXPECT_EQ(*std::max_element(out.begin(), out.end()), 0.f);
    sp.Compute(std::vector<float>(10, NAN), out);  // short or broken input reads as silence
    EXPECT_EQ(*std::max_element(out.begin(), out.end()), 0.f);
}

}  // namespace
