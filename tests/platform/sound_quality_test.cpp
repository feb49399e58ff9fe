// What a listener would hear in every shipped sound: loops that repeat without a
// click, nothing hissing or aliasing above 16 kHz, and meows of about equal loudness.
#include <gtest/gtest.h>
#include <kiss_fftr.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <unistd.h>

#include "platform/audio.h"
#include "platform/audio_dsp.h"
#include "platform/wav.h"

using namespace purrlo;

namespace {

namespace fs = std::filesystem;

struct Shipped {
    std::string name;  // "home/10"
    ClipRef clip;
    std::string family;  // the description's loudness family
    std::vector<float> samples;  // the clip as it is stored and played (16-bit), read as floats
};

const std::vector<Shipped>& AllSounds() {
    static const std::vector<Shipped> all = [] {
        std::vector<Shipped> out;
        fs::path base = fs::path(PURRLO_SOURCE_ASSETS) / "sounds";
        for (auto& e : fs::recursive_directory_iterator(base)) {
            if (e.path().extension() != ".xml") continue;
            std::ifstream in(e.path());
            std::stringstream text;
            text << in.rdbuf();
            std::string rel = fs::relative(e.path(), base).replace_extension().generic_string();
            pugi::xml_document doc;
            doc.load_string(text.str().c_str());
            ClipRef clip = SynthesizeClip(text.str(), rel);
            out.push_back({rel, clip, doc.child("sound").attribute("family").as_string(),
                           clip ? clip->Floats() : std::vector<float>{}});
        }
        std::sort(out.begin(), out.end(), [](const Shipped& a, const Shipped& b) { return a.name < b.name; });
        return out;
    }();
    return all;
}

// Share of the clip's energy above `hz`, from Hann-windowed 4096-sample spectra.
double EnergyAbove(const std::vector<float>& s, double hz) {
    constexpr int kN = 4096;
    kiss_fftr_cfg cfg = kiss_fftr_alloc(kN, 0, nullptr, nullptr);
    std::vector<float> frame(kN);
    std::vector<kiss_fft_cpx> bins(kN / 2 + 1);
    const int first = static_cast<int>(hz * kN / kSampleRate);
    double high = 0, total = 1e-30;
    for (size_t at = 0; at < s.size(); at += kN / 2) {
        for (int i = 0; i < kN; ++i) {
            float w = 0.5f - 0.5f * std::cos(2 * 3.14159265f * i / kN);
            frame[static_cast<size_t>(i)] = at + i < s.size() ? s[at + i] * w : 0.f;
        }
        kiss_fftr(cfg, frame.data(), bins.data());
        for (int b = 1; b <= kN / 2; ++b) {
            double e = static_cast<double>(bins[static_cast<size_t>(b)].r) * bins[static_cast<size_t>(b)].r +
                       static_cast<double>(bins[static_cast<size_t>(b)].i) * bins[static_cast<size_t>(b)].i;
            total += e;
            if (b >= first) high += e;
        }
    }
    kiss_fftr_free(cfg);
    return high / total;
}

// How far the first sample lands from where the end was heading, against the
// largest such step inside the clip (99.9th percentile of the second difference).
struct Wrap {
    double jump, typical;
};
Wrap WrapJump(const std::vector<float>& s) {
    const size_t n = s.size();
    std::vector<double> d2;
    for (size_t i = 2; i < n; ++i) d2.push_back(std::fabs(s[i] - 2.0 * s[i - 1] + s[i - 2]));
    std::nth_element(d2.begin(), d2.begin() + static_cast<long>(d2.size() * 999 / 1000), d2.end());
    double typical = d2[d2.size() * 999 / 1000];
    double jump = std::max(std::fabs(s[0] - 2.0 * s[n - 1] + s[n - 2]), std::fabs(s[1] - 2.0 * s[0] + s[n - 1]));
    return {jump, typical};
}

double Rms(const std::vector<float>& s, size_t from, size_t count) {
    double sum = 0;
    for (size_t i = from; i < from + count && i < s.size(); ++i) sum += static_cast<double>(s[i]) * s[i];
    return std::sqrt(sum / std::max<size_t>(count, 1));
}

TEST(SoundQuality, EveryLoopJoinsItsStartWithoutAJump) {
    int loops = 0;
    for (const Shipped& s : AllSounds()) {
        ASSERT_NE(s.clip, nullptr) << s.name;
        if (!s.clip->loop) continue;
        ++loops;
        const auto& v = s.samples;
        Wrap w = WrapJump(v);
        EXPECT_LE(w.jump, w.typical) << s.name << ": the loop clicks at its wrap";
        // No step in loudness either: the last and first 30 ms sound alike.
        const size_t win = kSampleRate * 3 / 100;
        double end = Rms(v, v.size() - win, win), start = Rms(v, 0, win), whole = Rms(v, 0, v.size());
        if (std::max(end, start) > 0.1 * whole) {  // a loop that breathes out to silence may start from it
            EXPECT_NEAR(20 * std::log10((end + 1e-6) / (start + 1e-6)), 0, 4) << s.name;
        }
    }
    EXPECT_GE(loops, 5);  // purr, flies, tap water, shower, snore at least
}

TEST(SoundQuality, NoSoundCarriesEnergyAbove16kHz) {
    for (const Shipped& s : AllSounds()) {
        ASSERT_NE(s.clip, nullptr) << s.name;
        EXPECT_LT(EnergyAbove(s.samples, 16000), 1e-4) << s.name;
    }
}

TEST(SoundQuality, EveryClipStaysBelowFullScale) {
    for (const Shipped& s : AllSounds()) {
        float peak = 0;
        for (float v : s.samples) peak = std::max(peak, std::fabs(v));
        EXPECT_LE(peak, 0.98f) << s.name;
        EXPECT_GT(peak, 0.05f) << s.name;
    }
}

// A clip that is not a loop ends in silence, reached by a fade: its last 5 ms are
// silent and no step near its end is larger than the clip's typical largest step.
TEST(SoundQuality, EveryClipEndsInSilenceWithAFade) {
    for (const Shipped& s : AllSounds()) {
        ASSERT_NE(s.clip, nullptr) << s.name;
        if (s.clip->loop) continue;
        const auto& v = s.samples;
        const size_t n = v.size(), last5 = kSampleRate / 200, last20 = kSampleRate / 50;
        ASSERT_GT(n, last20) << s.name;
        float tail = 0;
        for (size_t i = n - last5; i < n; ++i) tail = std::max(tail, std::fabs(v[i]));
        EXPECT_LE(tail, 1e-3f) << s.name << ": the last 5 ms are not silent";
        std::vector<float> steps;
        for (size_t i = 1; i < n; ++i) steps.push_back(std::fabs(v[i] - v[i - 1]));
        const float endStep = *std::max_element(steps.end() - static_cast<long>(last20), steps.end());
        std::nth_element(steps.begin(), steps.begin() + static_cast<long>(steps.size() * 999 / 1000), steps.end());
        const float typical = steps[steps.size() * 999 / 1000];
        EXPECT_LE(endStep, typical) << s.name << ": a jump near the end";
        EXPECT_EQ(v.back(), 0.f) << s.name;
    }
}

// Every description names its family, and every clip of a family has the family's
// loudness (BS.1770 integrated, over the sounding part), unless its peak reached the
// headroom ceiling first; the table of each family's spread is printed.
TEST(SoundQuality, EachFamilyIsLevelledToOneLoudness) {
    std::map<std::string, std::vector<std::pair<double, std::string>>> families;
    for (const Shipped& s : AllSounds()) {
        ASSERT_NE(s.clip, nullptr) << s.name;
        auto f = std::find_if(SoundFamilies().begin(), SoundFamilies().end(),
                              [&](const SoundFamily& x) { return s.family == x.name; });
        ASSERT_NE(f, SoundFamilies().end()) << s.name << " names no family";
        float peak = 0;
        for (float v : s.samples) peak = std::max(peak, std::fabs(v));
        EXPECT_LE(peak, f->peak + 1e-4) << s.name << ": over its family's ceiling";
        const double lufs = IntegratedLoudness(s.samples, kSampleRate);
        const bool limited = peak >= f->peak - 1e-3;
        if (!limited) EXPECT_NEAR(lufs, f->lufs, 0.2) << s.name;
        else EXPECT_LT(lufs, f->lufs + 0.2) << s.name;
        families[s.family].emplace_back(lufs, s.name + (limited ? " (at its peak ceiling)" : ""));
    }
    std::printf("%-10s %6s %5s %8s %8s %7s  quietest / loudest\n", "family", "target", "clips", "min", "max",
                "spread");
    for (const SoundFamily& f : SoundFamilies()) {
        auto& clips = families[f.name];
        ASSERT_FALSE(clips.empty()) << f.name;
        std::sort(clips.begin(), clips.end());
        std::printf("%-10s %6.1f %5zu %8.2f %8.2f %7.2f  %s / %s\n", f.name, f.lufs, clips.size(), clips.front().first,
                    clips.back().first, clips.back().first - clips.front().first, clips.front().second.c_str(),
                    clips.back().second.c_str());
    }
    // The families against each other: the cat's voice above the interface and the purr.
    auto target = [&](const char* name) {
        return std::find_if(SoundFamilies().begin(), SoundFamilies().end(),
                            [&](const SoundFamily& x) { return std::string(name) == x.name; })->lufs;
    };
    EXPECT_GE(target("voice"), target("interface") + 3);
    EXPECT_GE(target("voice"), target("purr") + 3);
}

// Busy moments stay under the mixer's soft limit: the music room's song with the cat
// and a click, the pet home's bed under two voices and an effect, a jingle over a
// meow, and a three-note chord on the piano.
TEST(SoundQuality, TheMixLeavesHeadroom) {
    struct Voice {
        const char* name;
        double at;     // seconds
        float volume;  // the emitter's level
    };
    struct Moment {
        const char* name;
        std::vector<Voice> voices;
    };
    const Moment moments[] = {
        {"music room", {{"songs/1", 0, 1}, {"home/26", 0.5, 1}, {"home/15", 1.2, 1}, {"home/00", 1.25, 1}}},
        {"pet home", {{"home/ambient", 0, 0.22f}, {"home/26", 0.3, 1}, {"home/09", 0.9, 1}, {"home/03", 1.0, 1},
                      {"home/00", 1.1, 1}}},
        {"mini-game end", {{"tictactoe/pobeda", 0, 1}, {"home/15", 0.1, 1}, {"tictactoe/potez", 0, 1}}},
        {"piano chord", {{"piano/01", 0, 1}, {"piano/05", 0, 1}, {"piano/08", 0, 1}, {"home/00", 0, 1}}},
    };
    for (const Moment& m : moments) {
        std::vector<double> mix(static_cast<size_t>(kSampleRate * 4), 0.0);
        for (const Voice& v : m.voices) {
            auto it = std::find_if(AllSounds().begin(), AllSounds().end(),
                                   [&](const Shipped& s) { return s.name == v.name; });
            ASSERT_NE(it, AllSounds().end()) << v.name;
            const size_t at = static_cast<size_t>(v.at * kSampleRate);
            for (size_t i = 0; i < it->samples.size() && at + i < mix.size(); ++i)
                mix[at + i] += it->samples[i] * v.volume;
        }
        double peak = 0;
        for (double x : mix) peak = std::max(peak, std::fabs(x));
        std::printf("%-14s peak %6.2f dBFS\n", m.name, 20 * std::log10(peak));
        EXPECT_LT(peak, 0.8) << m.name << ": past the soft limit's knee";
    }
}

// The cat's voices are levelled by loudness, not peak: a short mew and a long meow
// sound equally loud (within 3 dB of each other, as BS.1770 hears them), so no
// reaction startles.
TEST(SoundQuality, TheCatsVoicesAreEquallyLoud) {
    std::vector<std::pair<std::string, double>> levels;
    for (const Shipped& s : AllSounds())
        if (s.family == "voice") levels.emplace_back(s.name, IntegratedLoudness(s.samples, kSampleRate));
    ASSERT_GE(levels.size(), 10u);
    auto [lo, hi] = std::minmax_element(levels.begin(), levels.end(),
                                        [](const auto& a, const auto& b) { return a.second < b.second; });
    EXPECT_LT(hi->second - lo->second, 3.0) << lo->first << " vs " << hi->first;
}

// A band-limited oscillator makes no partial above its limit, whatever its pitch; a
// naive sawtooth at 3 kHz folds partials back all over the spectrum.
TEST(SoundQuality, OscillatorsDoNotAlias) {
    for (const char* wave : {"saw", "square", "triangle", "glottal"}) {
        SCOPED_TRACE(wave);
        auto clip = SynthesizeClip(std::string("<sound><voice wave='") + wave +
                                       "' from='3000' to='4100' dur='1' attack='0.05' release='0.05'/></sound>",
                                   "t");
        ASSERT_NE(clip, nullptr);
        EXPECT_LT(EnergyAbove(clip->samples, 13000), 1e-5);
    }
}

// What `purrlo --render-sounds DIR` writes: one 16-bit mono WAV per description, named
// by its folder, and a line for a description that makes no sound.
TEST(SoundQuality, EverySoundRendersToAWavFile) {
    fs::path root = fs::temp_directory_path() / ("purrlo-wav-" + std::to_string(::getpid()));
    fs::create_directories(root / "sounds" / "home");
    std::ofstream(root / "sounds" / "home" / "10.xml") << "<sound><voice from='440' dur='0.5'/></sound>";
    std::ofstream(root / "sounds" / "home" / "11.xml") << "<sound><voice from='44o' dur='0.5'/></sound>";
    std::vector<std::string> problems;
    int n = RenderAllSounds(root.string(), (root / "out").string(), problems);
    EXPECT_EQ(n, 1);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("home/11"), std::string::npos);
    std::ifstream wav(root / "out" / "home_10.wav", std::ios::binary);
    char head[44] = {};
    wav.read(head, 44);
    EXPECT_EQ(std::string(head, 4), "RIFF");
    EXPECT_EQ(std::string(head + 8, 8), "WAVEfmt ");
    EXPECT_EQ(head[22], 1);   // mono
    EXPECT_EQ(head[34], 16);  // bits a sample
    EXPECT_EQ(fs::file_size(root / "out" / "home_10.wav"), 44u + kSampleRate / 2 * 2);
    fs::remove_all(root);
}

}  // namespace
