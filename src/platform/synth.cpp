// The sound synthesiser: turns a small XML description (assets/sounds/*.xml, format in
// assets/sounds/README.md) into a mono clip. Every part is rendered into its own buffer
// through an envelope and optional filters and added into the clip; the finished clip
// is band-limited below 15 kHz and scaled to its peak (or loudness) target, so a
// description can never clip. Oscillators read band-limited wavetables (no aliasing);
// a loop is rendered a little longer and its tail cross-faded into its start, so it
// repeats without a click.
#include <pugixml.hpp>

#include <algorithm>
#include <array>
#include <atomic>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/audio_dsp.h"
#include "platform/clip_synthesis.h"
#include "platform/coroutine.h"
#include "platform/engine.h"

namespace purrlo {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr float kMaxLength = 120.f;      // seconds; longer descriptions are mistakes
constexpr double kTopHarmonic = 12000;   // no oscillator partial above this
constexpr double kClipCutoff = 15000;    // every clip is band-limited below this
// Envelope raises shorter attacks and releases to this, because a part that starts or stops at
// full level would click.
constexpr double kMinEdge = 0.002;       // shortest fade in or out of any part

// Thrown by the readers below at the first thing they can't accept and caught in SynthesizeClip,
// which turns it into a null clip and a message. A description is therefore rejected as a whole,
// never rendered in part.
struct Malformed {
    std::string why;
};

// Work done a piece at a time: each co_yield ends a piece, Next() does the next one.
class Steps {
public:
    struct promise_type {
        Steps get_return_object() { return Steps(coro::coroutine_handle<promise_type>::from_promise(*this)); }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        coro::suspend_always yield_value(int) noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
        std::exception_ptr error;
    };
    explicit Steps(coro::coroutine_handle<promise_type> h) : h_(h) {}
    Steps(Steps&& o) noexcept : h_(o.h_) { o.h_ = nullptr; }
    Steps& operator=(Steps&&) = delete;
    ~Steps() {
        if (h_) h_.destroy();
    }
    // Does one piece; false once there is nothing left to do.
    bool Next() {
        if (!h_ || h_.done()) return false;
        h_.resume();
        if (h_.promise().error) std::rethrow_exception(h_.promise().error);
        return !h_.done();
    }
    void Finish() {
        while (Next()) {
        }
    }

private:
    coro::coroutine_handle<promise_type> h_;
};

// Samples worked on between two looks at the clock (a multiple of every control block).
constexpr size_t kPiece = 8192;

// Runs `range(from, to)` over [0, n), a piece at a time.
template <class Range>
Steps InPieces(size_t n, Range range) {
    for (size_t i0 = 0; i0 < n; i0 += kPiece) {
        range(i0, std::min(n, i0 + kPiece));
        co_yield 0;
    }
}

// ---- attribute parsing (strict: a typo in a number is an error, not a zero) ----

std::optional<double> ParseNumber(const char* text) {
    if (!text || !*text) return std::nullopt;
    char* end = nullptr;
    double v = std::strtod(text, &end);
    while (end && std::isspace(static_cast<unsigned char>(*end))) ++end;
    // Text left over after the number is refused, so "0.5s" fails while "0.5 " passes. strtod also
    // accepts "inf" and "nan" and returns infinity for "1e999"; the finite test keeps those out of
    // the signal maths.
    if (!end || *end || !std::isfinite(v)) return std::nullopt;
    return v;
}

// The bounds are inclusive and apply to a written value only: a missing attribute returns the
// fallback unchecked. Callers use that for required values, for example a fallback dur of 0 that
// they refuse afterwards.
double Num(const pugi::xml_node& n, const char* attr, double fallback, double lo, double hi) {
    auto a = n.attribute(attr);
    if (!a) return fallback;
    auto v = ParseNumber(a.value());
    if (!v) throw Malformed{std::string("<") + n.name() + "> " + attr + "=\"" + a.value() + "\" is not a number"};
    if (*v < lo || *v > hi)
        throw Malformed{std::string("<") + n.name() + "> " + attr + "=\"" + a.value() + "\" is out of range"};
    return *v;
}

std::vector<std::string> Split(const std::string& s, char by) {
    std::vector<std::string> out;
    size_t start = 0;
    while (true) {
        size_t at = s.find(by, start);
        // Empty pieces are kept, so "440:" gives "440" and "", and the empty one then fails to
        // parse as a number. An empty input gives one empty piece, not an empty list.
        out.push_back(s.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return out;
        start = at + 1;
    }
}

std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> out;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
        size_t j = i;
        while (j < text.size() && !std::isspace(static_cast<unsigned char>(text[j]))) ++j;
        // Unlike Split, this yields no empty strings: runs of spaces, tabs and line breaks count
        // as one gap, and blank text gives an empty list.
        if (j > i) out.push_back(text.substr(i, j - i));
        i = j;
    }
    return out;
}

// "a:b[:c...]" -> numbers.
std::vector<double> NumList(const pugi::xml_node& n, const char* attr, size_t minCount, size_t maxCount) {
    auto a = n.attribute(attr);
    // An absent attribute skips the count check and gives an empty list, which callers read as
    // "not given". An attribute that is present but empty throws, because its one empty piece is
    // not a number.
    if (!a) return {};
    std::vector<double> out;
    std::string s = a.value();
    for (const std::string& piece : Split(s, ':')) {
        auto v = ParseNumber(piece.c_str());
        if (!v) throw Malformed{std::string("<") + n.name() + "> " + attr + "=\"" + s + "\" is not a list of numbers"};
        out.push_back(*v);
    }
    if (out.size() < minCount || out.size() > maxCount)
        throw Malformed{std::string("<") + n.name() + "> " + attr + "=\"" + s + "\" has the wrong number of values"};
    return out;
}

// "A4", "C#5", "Eb3", "r"/"-" (a rest, 0) or a frequency in Hz.
std::optional<double> ParsePitch(const std::string& p) {
    // A rest is a valid result of 0, distinct from nullopt for text that can't be read. ReadNotes
    // keeps it as silence, while PitchAttr and ReadContour refuse it because they need a positive
    // frequency.
    if (p == "r" || p == "-" || p == "rest") return 0.0;
    if (auto hz = ParseNumber(p.c_str())) {
        if (*hz > 0 && *hz <= 20000) return *hz;
        return std::nullopt;
    }
    if (p.size() < 2) return std::nullopt;
    // Indexed by the letter's distance from A, but counted in semitones from C, since octave
    // numbers change at C. That is why A is 9 and B is 11 while C is 0.
    static const int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
    char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(p[0])));
    if (letter < 'A' || letter > 'G') return std::nullopt;
    int semi = kSemitone[letter - 'A'];
    size_t i = 1;
    // Only the first letter is case-blind; the flat sign must be a lower-case b. So "bb3" is B
    // flat in octave 3, and "b4" is a plain B.
    if (p[i] == '#') {
        ++semi;
        ++i;
    } else if (p[i] == 'b') {
        --semi;
        ++i;
    }
    // A name without an octave, such as "C#", stops here.
    if (i >= p.size()) return std::nullopt;
    char* end = nullptr;
    long octave = std::strtol(p.c_str() + i, &end, 10);
    if (!end || *end || octave < 0 || octave > 9) return std::nullopt;
    // "A4" gives (4 + 1) * 12 + 9 = 69 and so exactly 440 Hz; "C4" gives 60, about 261.6 Hz. A
    // flat may cross the octave: "Cb4" has semi -1 and gives 59, the same note as "B3".
    int midi = static_cast<int>((octave + 1) * 12 + semi);
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// ---- signal pieces ----

struct Rng {
    // Must not be zero: the shifts and xors below would then return zero forever. RenderSource
    // swaps a zero seed for a constant. The same seed gives the same sequence, so a sound comes
    // out the same each time.
    uint32_t s;
    float Next() {  // -1..1
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        return static_cast<float>(s) / 2147483648.f - 1.f;
    }
};

// RBJ biquad.
struct Biquad {
    // The defaults pass the input through unchanged. z1 and z2 are the filter's memory, so one
    // Biquad serves one continuous signal; a new buffer needs a fresh one.
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0, z1 = 0, z2 = 0;
    void Set(char kind, double f, double q) {
        // Keeps the angle w strictly between 0 and pi, below half the sample rate, where sin(w) is
        // positive and the filter stays stable. A request for 0 Hz is treated as 10 Hz.
        f = std::clamp(f, 10.0, kSampleRate * 0.45);
        double w = 2 * kPi * f / kSampleRate, c = std::cos(w), al = std::sin(w) / (2 * q);
        if (kind == 'l') {
            b0 = (1 - c) / 2, b1 = 1 - c, b2 = (1 - c) / 2;
        } else if (kind == 'h') {
            b0 = (1 + c) / 2, b1 = -(1 + c), b2 = (1 + c) / 2;
        } else {  // band pass, 0 dB peak
            b0 = al, b1 = 0, b2 = -al;
        }
        // Dividing all coefficients by a0 here saves Run a division per sample. Set leaves z1 and
        // z2 alone, so a running filter can be retuned.
        double a0 = 1 + al;
        a1 = -2 * c / a0, a2 = (1 - al) / a0;
        b0 /= a0, b1 /= a0, b2 /= a0;
    }
    float Run(float x) {
        double y = b0 * x + z1;
        // The order matters: y needs the old z1, and the new z1 needs the old z2, so z2 is written
        // last.
        z1 = b1 * x - a1 * y + z2;
        z2 = b2 * x - a2 * y;
        return static_cast<float>(y);
    }
};

// A steep low pass (two 4th-order Butterworth sections) run over a whole buffer.
Steps SteepLowpass(std::vector<float>& buf, double cutoff) {
    static const double kQ[] = {0.5412, 1.3066};
    for (int pass = 0; pass < 2; ++pass)
        for (double q : kQ) {
            Biquad f;
            f.Set('l', cutoff, q);
            for (Steps s = InPieces(buf.size(), [&](size_t from, size_t to) {
                     for (size_t i = from; i < to; ++i) buf[i] = f.Run(buf[i]);
                 });
                 s.Next();)
                co_yield 0;
        }
}

enum class Wave { Sine, Square, Saw, Triangle, Glottal };
enum class Noise { White, Pink, Brown };

// Band-limited single cycles: for each octave band the partials of a wave up to
// kTopHarmonic at the band's highest pitch. A voice reads the two bands around its
// pitch and blends them, so glides never switch timbre audibly.
class WaveTables {
public:
    static constexpr int kSize = 2048;
    static constexpr int kBands = 11;        // 20 Hz .. 40 kHz in octaves
    static constexpr double kLowest = 20;

    // The tables of a wave, made when first needed (whole, if MakeSome has not yet).
    static const WaveTables& Of(Wave w);
    // Makes a few more harmonics of a wave's tables; true once they are whole.
    static bool MakeSome(Wave w);

    // Which two bands a pitch reads, and how much of the upper one.
    struct Band {
        int b = 0;
        double mix = 0;
    };
    static Band BandFor(double freq) {
        // 440 Hz is log2(440 / 20) = 4.46 octaves up, so it reads band 4 and takes 46% of band 5.
        // Pitches of 20 Hz and below read band 0 alone, and from 20480 Hz up the last band is read
        // with no blend.
        double oct = std::log2(std::max(freq, kLowest) / kLowest);
        int b = std::min(static_cast<int>(oct), kBands - 1);
        return {b, b + 1 >= kBands ? 0.0 : std::clamp(oct - b, 0.0, 1.0)};
    }
    double Read(double phase, Band band) const {
        double a = Lookup(bands_[static_cast<size_t>(band.b)], phase);
        // Besides saving a lookup, this keeps the last band from reaching for one above it, as
        // BandFor gives that band a mix of 0.
        if (band.mix <= 0) return a;
        return a + (Lookup(bands_[static_cast<size_t>(band.b + 1)], phase) - a) * band.mix;
    }

private:
    struct Slot;
    static Slot& SlotOf(Wave w);

    explicit WaveTables(Wave w) : wave_(w) {}
    // Adds the next few harmonics of the band being made (and finishes the band when
    // they are all in); true once every band is made.
    bool MakeSomeHere() {
        constexpr int kHarmonicsAtOnce = 8;
        if (band_ == kBands) return true;
        const double top = kLowest * std::pow(2.0, band_ + 1);  // highest pitch read from this band
        const int harmonics = std::max(1, static_cast<int>(kTopHarmonic / top));
        if (acc_.empty()) acc_.assign(kSize, 0.0);
        for (int made = 0; harmonic_ <= harmonics && made < kHarmonicsAtOnce; ++harmonic_) {
            double amp = Amplitude(wave_, harmonic_);
            if (amp == 0) continue;
            ++made;
            for (int i = 0; i < kSize; ++i)
                acc_[static_cast<size_t>(i)] += amp * std::sin(2 * kPi * harmonic_ * i / kSize);
        }
        if (harmonic_ <= harmonics) return false;
        auto& t = bands_[static_cast<size_t>(band_)];
        t.assign(kSize + 1, 0.f);
        double peak = 0;
        for (double v : acc_) peak = std::max(peak, std::fabs(v));
        for (int i = 0; i < kSize; ++i) t[static_cast<size_t>(i)] = static_cast<float>(acc_[static_cast<size_t>(i)] / peak);
        t[kSize] = t[0];
        acc_.clear();
        harmonic_ = 1;
        return ++band_ == kBands;
    }
    static double Amplitude(Wave w, int h) {
        switch (w) {
            case Wave::Saw: return 1.0 / h;
            case Wave::Square: return h % 2 ? 1.0 / h : 0;
            case Wave::Triangle: return h % 2 ? ((h / 2) % 2 ? -1.0 : 1.0) / (static_cast<double>(h) * h) : 0;
            case Wave::Glottal: return 1.0 / std::pow(h, 1.6);  // a throat's soft buzz
            default: return h == 1 ? 1 : 0;
        }
    }
    static double Lookup(const std::vector<float>& t, double phase) {
        double x = phase * kSize;
        int i = static_cast<int>(x);
        double f = x - i;
        return t[static_cast<size_t>(i)] + (t[static_cast<size_t>(i + 1)] - t[static_cast<size_t>(i)]) * f;
    }
    std::array<std::vector<float>, kBands> bands_;
    Wave wave_;
    int band_ = 0, harmonic_ = 1;  // where MakeSomeHere goes on
    std::vector<double> acc_;
};

struct WaveTables::Slot {
    explicit Slot(Wave w) : tables(w) {}
    std::mutex mutex;
    std::atomic<bool> ready{false};
    WaveTables tables;
};

// Never destroyed: the sound baker's thread may still synthesise while the program exits.
WaveTables::Slot& WaveTables::SlotOf(Wave w) {
    static Slot* slots = new Slot[4]{Slot(Wave::Square), Slot(Wave::Saw), Slot(Wave::Triangle), Slot(Wave::Glottal)};
    return slots[w == Wave::Square ? 0 : w == Wave::Saw ? 1 : w == Wave::Triangle ? 2 : 3];
}

const WaveTables& WaveTables::Of(Wave w) {
    Slot& s = SlotOf(w);
    if (!s.ready.load(std::memory_order_acquire)) {
        std::lock_guard<std::mutex> lock(s.mutex);
        while (!s.tables.MakeSomeHere()) {
        }
        s.ready.store(true, std::memory_order_release);
    }
    return s.tables;
}

bool WaveTables::MakeSome(Wave w) {
    Slot& s = SlotOf(w);
    if (s.ready.load(std::memory_order_acquire)) return true;
    std::lock_guard<std::mutex> lock(s.mutex);
    if (!s.tables.MakeSomeHere()) return false;
    s.ready.store(true, std::memory_order_release);
    return true;
}

// Everything a part can say about itself.
struct Part {
    bool isNoise = false;
    Wave wave = Wave::Sine;
    Noise color = Noise::White;
    double from = 440, to = 440;
    std::vector<std::pair<double, double>> contour;  // (fraction of dur, Hz), overrides from/to
    bool expGlide = true;
    double at = 0, dur = 0.1;
    double attack = 0.005, decay = 0, sustain = 1, release = 0.01;
    double ring = 0;                                  // exponential fade time constant, s
    double afterShare = 0, afterRing = 0;             // a struck string's slow aftersound
    double gain = 1;
    double duty = 0.5;
    double vibRate = 0, vibDepth = 0;  // Hz of pitch swing
    double tremRate = 0, tremDepth = 0;
    std::vector<double> formant, formantTo;
    std::vector<std::vector<double>> vowels;  // {fraction, f1, f2, ...}: formants over time
    double breath = 0;                        // share of breathy noise in a voice
    double formantQ = 6;
    double lowpass = 0, highpass = 0;
    int repeat = 1;
    double every = 0;
    double detune = 0;  // cents of a second, slightly detuned copy (a chorus)
};

double Envelope(const Part& p, double t) {
    if (t < 0 || t >= p.dur) return 0;
    double a = std::min(std::max(p.attack, kMinEdge), p.dur / 2);
    double r = std::min(std::max(p.release, kMinEdge), p.dur - a);
    double e;
    if (t < a) {
        e = 0.5 - 0.5 * std::cos(kPi * t / a);  // a smooth start
    } else if (p.decay > 0 && t < a + p.decay) {
        e = 1 - (1 - p.sustain) * (t - a) / p.decay;
    } else {
        e = p.decay > 0 ? p.sustain : 1;
    }
    if (p.ring > 0 && t > a) {
        // A struck string: the quick first decay falls into a lower, slower aftersound.
        const double first = std::exp(-(t - a) / p.ring);
        e *= p.afterRing > 0 ? (1 - p.afterShare) * first + p.afterShare * std::exp(-(t - a) / p.afterRing) : first;
    }
    if (t > p.dur - r) e *= 0.5 - 0.5 * std::cos(kPi * (p.dur - t) / r);
    return e;
}

double PitchAt(const Part& p, double k) {
    if (!p.contour.empty()) {
        // `k` is the fraction of the part played so far. Before the first point and after the last
        // the pitch holds, so a contour need not start at 0 or end at 1.
        if (k <= p.contour.front().first) return p.contour.front().second;
        for (size_t i = 1; i < p.contour.size(); ++i) {
            auto [k0, f0] = p.contour[i - 1];
            auto [k1, f1] = p.contour[i];
            if (k <= k1) {
                // Neighbouring points may share a fraction to make a jump: "0:400 0.5:400 0.5:800
                // 1:800" leaps an octave just after the middle. The test avoids dividing by zero
                // for such a pair.
                double u = k1 > k0 ? (k - k0) / (k1 - k0) : 1;
                u = 0.5 - 0.5 * std::cos(kPi * u);  // ease in and out, like a voice
                // Interpolates by ratio, so equal steps sound like equal intervals: midway between
                // 400 and 800 Hz is about 566 Hz, not 600. This needs positive pitches, which
                // ReadContour guarantees.
                return f0 * std::pow(f1 / f0, u);
            }
        }
        return p.contour.back().second;
    }
    // With a ratio glide from 140 to 48 Hz the midpoint is about 82 Hz; the linear form gives 94.
    // The ratio is taken only when both ends are positive, as it has no meaning otherwise.
    return p.expGlide && p.from > 0 && p.to > 0 ? p.from * std::pow(p.to / p.from, k) : p.from + (p.to - p.from) * k;
}

// Pitch and band move slowly: they are worked out once per block of samples.
constexpr int kControlBlock = 16;

// A pulse is two band-limited saws.
bool PulseWave(const Part& p) { return !p.isNoise && p.wave == Wave::Square && p.duty != 0.5; }

// Makes the wave tables a part reads, a few harmonics a piece.
Steps MakeTablesFor(const Part& p) {
    if (p.isNoise) co_return;
    if (p.wave != Wave::Sine)
        while (!WaveTables::MakeSome(p.wave)) co_yield 0;
    if (PulseWave(p))
        while (!WaveTables::MakeSome(Wave::Saw)) co_yield 0;
}

Steps RenderSource(const Part& p, std::vector<float>& buf, uint32_t seed) {
    Rng rng{seed ? seed : 0x9e3779b9u};
    double phase = 0, phase2 = 0.37;
    const double detuneRatio = std::pow(2.0, p.detune / 1200.0);
    double pink[7] = {0, 0, 0, 0, 0, 0, 0};
    double brown = 0;
    const WaveTables* table = p.isNoise || p.wave == Wave::Sine ? nullptr : &WaveTables::Of(p.wave);
    const bool pulse = PulseWave(p);
    const WaveTables* saw = pulse ? &WaveTables::Of(Wave::Saw) : nullptr;
    double f = 0;
    WaveTables::Band band, band2;
    auto osc = [&](double ph, WaveTables::Band bd) {
        if (!table) return std::sin(2 * kPi * ph);
        if (pulse) {  // a pulse: two band-limited saws
            double q = ph + p.duty;
            return saw->Read(ph, bd) - saw->Read(q - std::floor(q), bd);
        }
        return table->Read(ph, bd);
    };
    auto range = [&](size_t from, size_t to) {
    for (int i = static_cast<int>(from); i < static_cast<int>(to); ++i) {
        double t = static_cast<double>(i) / kSampleRate;
        double v = 0;
        if (p.isNoise) {
            double w = rng.Next();
            if (p.color == Noise::White) {
                v = w;
            } else if (p.color == Noise::Pink) {  // Paul Kellet's economy filter bank
                pink[0] = 0.99886 * pink[0] + w * 0.0555179;
                pink[1] = 0.99332 * pink[1] + w * 0.0750759;
                pink[2] = 0.96900 * pink[2] + w * 0.1538520;
                pink[3] = 0.86650 * pink[3] + w * 0.3104856;
                pink[4] = 0.55000 * pink[4] + w * 0.5329522;
                pink[5] = -0.7616 * pink[5] - w * 0.0168980;
                v = (pink[0] + pink[1] + pink[2] + pink[3] + pink[4] + pink[5] + pink[6] + w * 0.5362) * 0.11;
                pink[6] = w * 0.115926;
            } else {
                brown = (brown + 0.02 * w) / 1.02;
                v = brown * 3.5;
            }
        } else {
            if (i % kControlBlock == 0) {
                f = PitchAt(p, p.dur > 0 ? t / p.dur : 0);
                if (p.vibDepth > 0) f += p.vibDepth * std::sin(2 * kPi * p.vibRate * t);
                f = std::max(f, 0.0);
                band = WaveTables::BandFor(f);
                band2 = WaveTables::BandFor(f * detuneRatio);
            }
            v = osc(phase, band);
            if (p.breath > 0) v = v * (1 - p.breath) + p.breath * rng.Next();
            phase += f / kSampleRate;
            phase -= std::floor(phase);
            if (p.detune != 0) {
                v = 0.6 * v + 0.4 * osc(phase2, band2);
                phase2 += f * detuneRatio / kSampleRate;
                phase2 -= std::floor(phase2);
            }
        }
        if (p.tremDepth > 0) v *= 1 - p.tremDepth * 0.5 * (1 + std::cos(2 * kPi * p.tremRate * t));
        buf[static_cast<size_t>(i)] = static_cast<float>(v);
    }
    };
    for (Steps s = InPieces(buf.size(), range); s.Next();) co_yield 0;
}

// Formant `b` at fraction `k` of the part: through the vowel points, or from
// `formant` to `formantTo`, eased like a mouth that opens and closes.
double FormantAt(const Part& p, size_t b, double k) {
    // Vowel points win over formant and formantTo. Element 0 of a point is its fraction, so
    // formant `b` sits at b + 1. Outside the first and last points the nearest one holds.
    if (!p.vowels.empty()) {
        const auto* prev = &p.vowels.front();
        if (k <= (*prev)[0]) return (*prev)[b + 1];
        for (const auto& v : p.vowels) {
            if (k <= v[0]) {
                double u = v[0] > (*prev)[0] ? (k - (*prev)[0]) / (v[0] - (*prev)[0]) : 1;
                u = 0.5 - 0.5 * std::cos(kPi * u);
                // Moves by ratio, as pitch does: with points "0:700:1200 1:300:2300" the first
                // formant is about 458 Hz halfway through. ReadCommon refuses zero frequencies and
                // points of unequal size, which this line depends on.
                return (*prev)[b + 1] * std::pow(v[b + 1] / (*prev)[b + 1], u);
            }
            prev = &v;
        }
        return p.vowels.back()[b + 1];
    }
    double f = p.formant[b];
    // formantTo may be shorter than formant; formants without a target stay where they are.
    if (b < p.formantTo.size()) f *= std::pow(p.formantTo[b] / f, 0.5 - 0.5 * std::cos(kPi * k));
    return f;
}

// Vowel colour: parallel band passes at the formant frequencies (gliding when asked).
Steps ApplyFormants(const Part& p, std::vector<float>& buf) {
    std::vector<Biquad> bands(p.vowels.empty() ? p.formant.size() : p.vowels.front().size() - 1);
    std::vector<float> out(buf.size(), 0.f);
    auto range = [&](size_t from, size_t to) {
    for (int i = static_cast<int>(from); i < static_cast<int>(to); ++i) {
        if (i % 32 == 0) {
            double k = p.dur > 0 ? std::min(1.0, (static_cast<double>(i) / kSampleRate) / p.dur) : 0;
            for (size_t b = 0; b < bands.size(); ++b) {
                double f = FormantAt(p, b, k);
                double z1 = bands[b].z1, z2 = bands[b].z2;
                bands[b].Set('b', f, p.formantQ);
                bands[b].z1 = z1, bands[b].z2 = z2;
            }
        }
        float s = 0;
        for (size_t b = 0; b < bands.size(); ++b) s += bands[b].Run(buf[static_cast<size_t>(i)]) / (1.f + b * 0.5f);
        out[static_cast<size_t>(i)] = s;
    }
    };
    for (Steps s = InPieces(buf.size(), range); s.Next();) co_yield 0;
    buf.swap(out);
}

Steps RenderPart(const Part& p, std::vector<float>& clip, uint32_t seed) {
    const int n = static_cast<int>(std::ceil(p.dur * kSampleRate));
    std::vector<float> buf(static_cast<size_t>(n), 0.f);
    for (Steps s = RenderSource(p, buf, seed); s.Next();) co_yield 0;
    if (!p.formant.empty() || !p.vowels.empty())
        for (Steps s = ApplyFormants(p, buf); s.Next();) co_yield 0;
    const std::pair<char, double> filters[] = {{'l', p.lowpass}, {'h', p.highpass}};
    for (auto [kind, cutoff] : filters) {
        if (cutoff <= 0) continue;
        Biquad f;
        f.Set(kind, cutoff, 0.7071);
        for (Steps s = InPieces(buf.size(), [&](size_t from, size_t to) {
                 for (size_t i = from; i < to; ++i) buf[i] = f.Run(buf[i]);
             });
             s.Next();)
            co_yield 0;
    }
    // The envelope is exact at every block's edge and straight in between.
    double e0 = Envelope(p, 0);
    auto envelope = [&](size_t from, size_t to) {
        for (int i0 = static_cast<int>(from); i0 < static_cast<int>(to); i0 += kControlBlock) {
            int i1 = std::min(n, i0 + kControlBlock);
            double e1 = i1 < n ? Envelope(p, static_cast<double>(i1) / kSampleRate) : 0;
            for (int i = i0; i < i1; ++i)
                buf[static_cast<size_t>(i)] *= static_cast<float>((e0 + (e1 - e0) * (i - i0) / kControlBlock) * p.gain);
            e0 = e1;
        }
    };
    for (Steps s = InPieces(buf.size(), envelope); s.Next();) co_yield 0;
    for (int r = 0; r < p.repeat; ++r) {
        long first = std::lround((p.at + r * p.every) * kSampleRate);
        long from = std::max(0L, -first), to = std::min(static_cast<long>(n), static_cast<long>(clip.size()) - first);
        for (long i = from; i < to; ++i) clip[static_cast<size_t>(first + i)] += buf[static_cast<size_t>(i)];
    }
}

// ---- reading parts ----

void ReadCommon(const pugi::xml_node& n, Part& p) {
    p.at = Num(n, "at", 0, 0, kMaxLength);
    p.attack = Num(n, "attack", p.attack, 0, kMaxLength);
    p.decay = Num(n, "decay", 0, 0, kMaxLength);
    p.sustain = Num(n, "sustain", 1, 0, 1);
    p.release = Num(n, "release", p.release, 0, kMaxLength);
    p.ring = Num(n, "ring", p.ring, 0, kMaxLength);
    p.gain = Num(n, "gain", 1, 0, 10);
    if (auto t = NumList(n, "aftersound", 2, 2); !t.empty()) {
        p.afterShare = t[0], p.afterRing = t[1];
        if (p.afterShare < 0 || p.afterShare > 1 || !(p.afterRing > 0) || p.afterRing > kMaxLength)
            throw Malformed{"aftersound wants share:time (share 0..1, time > 0)"};
    }
    if (auto t = NumList(n, "tremolo", 2, 2); !t.empty()) {
        p.tremRate = t[0], p.tremDepth = t[1];
        if (p.tremRate < 0 || p.tremDepth < 0 || p.tremDepth > 1) throw Malformed{"tremolo wants rate:depth (depth 0..1)"};
    }
    p.formant = NumList(n, "formant", 1, 5);
    p.formantTo = NumList(n, "formantTo", 1, 5);
    for (double f : p.formant)
        if (f <= 0) throw Malformed{"formant frequencies must be positive"};
    for (double f : p.formantTo)
        if (f <= 0) throw Malformed{"formant frequencies must be positive"};
    p.formantQ = Num(n, "q", 6, 0.3, 100);
    p.breath = Num(n, "breath", 0, 0, 1);
    if (auto a = n.attribute("vowels")) {
        for (const std::string& w : Words(a.value())) {
            std::vector<double> point;
            for (const std::string& piece : Split(w, ':')) {
                auto v = ParseNumber(piece.c_str());
                if (!v || *v < 0) throw Malformed{"vowel point \"" + w + "\" wants fraction:f1:f2..."};
                point.push_back(*v);
            }
            bool ok = point.size() >= 2 && point.size() <= 6 && point[0] <= 1 &&
                      (p.vowels.empty() || (point.size() == p.vowels[0].size() && point[0] >= p.vowels.back()[0]));
            for (size_t i = 1; ok && i < point.size(); ++i) ok = point[i] > 0;
            if (!ok) throw Malformed{"vowel point \"" + w + "\" does not fit the others"};
            p.vowels.push_back(point);
        }
        if (p.vowels.empty()) throw Malformed{"vowels without points"};
    }
    p.lowpass = Num(n, "lowpass", 0, 0, 22050);
    p.highpass = Num(n, "highpass", 0, 0, 22050);
    p.repeat = static_cast<int>(Num(n, "repeat", 1, 1, 1000));
    p.every = Num(n, "every", 0, 0, kMaxLength);
}

// Shared by <voice> and <notes>: it reads what shapes the tone and leaves pitch and timing to the
// caller.
void ReadVoiceSound(const pugi::xml_node& n, Part& p) {
    std::string w = n.attribute("wave").as_string("sine");
    if (w == "sine") p.wave = Wave::Sine;
    else if (w == "square") p.wave = Wave::Square;
    else if (w == "saw") p.wave = Wave::Saw;
    else if (w == "triangle") p.wave = Wave::Triangle;
    else if (w == "glottal") p.wave = Wave::Glottal;
    else throw Malformed{"unknown wave \"" + w + "\""};
    p.duty = Num(n, "duty", 0.5, 0.01, 0.99);
    if (auto v = NumList(n, "vibrato", 2, 2); !v.empty()) {
        p.vibRate = v[0], p.vibDepth = v[1];
        if (p.vibRate < 0 || p.vibDepth < 0) throw Malformed{"vibrato wants rate:depth"};
    }
    std::string g = n.attribute("glide").as_string("exp");
    if (g != "exp" && g != "linear") throw Malformed{"glide is exp or linear"};
    p.expGlide = g == "exp";
    p.detune = Num(n, "detune", 0, -100, 100);
}

double PitchAttr(const pugi::xml_node& n, const char* attr, double fallback) {
    auto a = n.attribute(attr);
    if (!a) return fallback;
    auto f = ParsePitch(a.value());
    // A rest parses as 0 but is refused here, since the ratio glide and its logarithmic steps need
    // a positive frequency.
    if (!f || *f <= 0) throw Malformed{std::string("<") + n.name() + "> " + attr + "=\"" + a.value() + "\" is not a pitch"};
    return *f;
}

// contour="0:560 0.3:780 1:420": pitch points at fractions of the part's length.
std::vector<std::pair<double, double>> ReadContour(const pugi::xml_node& n) {
    std::vector<std::pair<double, double>> out;
    auto a = n.attribute("contour");
    if (!a) return out;
    for (const std::string& w : Words(a.value())) {
        auto kv = Split(w, ':');
        auto k = kv.size() == 2 ? ParseNumber(kv[0].c_str()) : std::nullopt;
        auto f = kv.size() == 2 ? ParsePitch(kv[1]) : std::nullopt;
        // The order of the tests matters: a piece that failed to parse must be caught before it is
        // dereferenced. Equal fractions are allowed, falling ones are not, because PitchAt
        // searches the points from front to back.
        if (!k || !f || *f <= 0 || *k < 0 || *k > 1 || (!out.empty() && *k < out.back().first))
            throw Malformed{"contour point \"" + w + "\" wants fraction:pitch, fractions rising from 0 to 1"};
        out.emplace_back(*k, *f);
    }
    if (out.size() < 2) throw Malformed{"a contour needs at least two points"};
    return out;
}

// A drum hit as plain parts: k kick, s snare, h closed hat, o open hat, t tom, c clap.
void AddDrum(char kind, double at, double gain, std::vector<Part>& parts) {
    Part p;
    p.at = at;
    p.gain = gain;
    // Envelope lifts this to kMinEdge, so hits start with the shortest fade it allows.
    p.attack = 0.001;
    switch (kind) {
        case 'k': {
            // The body is a sine, the default wave, falling from 140 to 48 Hz while it rings out.
            p.from = 140, p.to = 48, p.dur = 0.28, p.ring = 0.09, p.release = 0.05;
            parts.push_back(p);
            Part click = p;
            // The click starts as a copy of the body, so what must differ is reset, above all the
            // ring. The copied release of 0.05 s is longer than the click; Envelope shortens it to
            // the 0.01 s left after the attack.
            click.isNoise = true, click.color = Noise::Pink, click.dur = 0.012, click.ring = 0, click.gain = gain * 0.25;
            click.lowpass = 3000;
            parts.push_back(click);
            break;
        }
        case 's': {
            // A short falling tone gives the body and the longer band of noise below gives the
            // rattle; both start together.
            p.from = 220, p.to = 180, p.dur = 0.12, p.ring = 0.05, p.gain = gain * 0.5;
            parts.push_back(p);
            Part n = p;
            n.isNoise = true, n.dur = 0.2, n.ring = 0.06, n.gain = gain * 0.7, n.highpass = 1200, n.lowpass = 7000;
            parts.push_back(n);
            break;
        }
        case 'c': {
            Part n = p;
            n.isNoise = true, n.dur = 0.03, n.highpass = 900, n.lowpass = 4000, n.gain = gain * 0.6;
            // Bursts of 30 ms start at 0, 12 and 24 ms and overlap, which gives a clap its ragged
            // start. Together they last 54 ms.
            n.repeat = 3, n.every = 0.012;
            parts.push_back(n);
            break;
        }
        case 'h':
        case 'o': {
            // Closed and open hat differ only in length and ring.
            p.isNoise = true, p.dur = kind == 'h' ? 0.05 : 0.25, p.ring = kind == 'h' ? 0.015 : 0.09;
            p.highpass = 7000, p.lowpass = 11000, p.gain = gain * 0.35;
            parts.push_back(p);
            break;
        }
        case 't': {
            p.from = 200, p.to = 120, p.dur = 0.3, p.ring = 0.1, p.gain = gain * 0.8;
            parts.push_back(p);
            break;
        }
        default: throw Malformed{std::string("unknown drum \"") + kind + "\" (k s c h o t, . for a rest)"};
    }
}

// <drums beat="0.125" repeat="8">k.h.s.h.</drums>: one character a step; an upper-case
// letter is an accent. Returns the pattern's length in seconds.
void ReadDrums(const pugi::xml_node& n, std::vector<Part>& parts) {
    double at = Num(n, "at", 0, 0, kMaxLength);
    double beat = Num(n, "beat", 0.125, 0.01, 10);
    int repeat = static_cast<int>(Num(n, "repeat", 1, 1, 1000));
    double gain = Num(n, "gain", 1, 0, 10);
    std::string pattern;
    // White space is dropped, so a pattern can be grouped or broken over lines without changing
    // its timing.
    for (const std::string& w : Words(n.text().as_string(""))) pattern += w;
    if (pattern.empty()) throw Malformed{"<drums> without a pattern"};
    for (int r = 0; r < repeat; ++r)
        for (size_t i = 0; i < pattern.size(); ++i) {
            char c = pattern[i];
            if (c == '.' || c == '|') continue;
            // The time comes from the step's number, not from a running sum, so rounding doesn't
            // build up over many repeats. In "k.h." with beat 0.125, the hat of the second round
            // is step 4 + 2 and starts at 0.75 s.
            double t = at + (static_cast<double>(r) * pattern.size() + i) * beat;
            bool accent = std::isupper(static_cast<unsigned char>(c));
            AddDrum(static_cast<char>(std::tolower(static_cast<unsigned char>(c))), t, gain * (accent ? 1.0 : 0.7), parts);
        }
}

// A melody: one voice per note, back to back from `at`; "C4+E4+G4:2" is a chord, and
// `repeat` plays the whole line again after its end.
void ReadNotes(const pugi::xml_node& n, std::vector<Part>& parts) {
    // The softer edges must be set before ReadCommon, which uses them as fallbacks; set
    // afterwards, they would overwrite the values in the description.
    Part base;
    base.attack = 0.01;
    base.release = 0.05;
    ReadCommon(n, base);
    ReadVoiceSound(n, base);
    double legato = Num(n, "legato", 0.9, 0.05, 1);
    double beat = Num(n, "beat", 1, 0.001, 60);  // seconds per unit of dur
    // Here `repeat` means the whole line, so it is taken out of the base part. Left in place,
    // RenderPart would also repeat each note by itself.
    int repeat = base.repeat;
    base.repeat = 1;
    struct Step {
        std::vector<double> pitches;
        double dur, gain;
    };
    std::vector<Step> line;
    auto add = [&](const std::string& pitch, double dur, double gain) {
        Step s{{}, dur, gain};
        for (const std::string& one : Split(pitch, '+')) {
            auto f = ParsePitch(one);
            if (!f) throw Malformed{"\"" + pitch + "\" is not a pitch"};
            // A rest leaves the step without pitches: it makes no sound, but its duration still
            // moves the line on.
            if (*f > 0) s.pitches.push_back(*f);
        }
        // Durations in the compact form arrive without a range check, so zero and negative ones
        // are stopped here. The upper limit applies to seconds, after `beat` is multiplied in.
        if (!(dur > 0) || dur * beat > kMaxLength) throw Malformed{"a note needs a positive dur"};
        line.push_back(s);
    };
    for (pugi::xml_node note : n.children()) {
        // Skips text nodes, which hold the compact form and are read after this loop. Notes given
        // as elements therefore come first in the line.
        if (note.type() != pugi::node_element) continue;
        std::string nk = note.name();
        if (nk != "note" && nk != "rest") throw Malformed{"<notes> holds <note> and <rest>, not <" + nk + ">"};
        double dur = Num(note, "dur", 0, 0, kMaxLength);
        add(nk == "rest" ? "r" : note.attribute("pitch").as_string(""), dur, Num(note, "gain", 1, 0, 10));
    }
    // Compact form: "C4:0.25 E4:0.25 r:0.25 G4:0.5" (pitch:dur, space separated).
    for (const std::string& tok : Words(n.text().as_string(""))) {
        size_t colon = tok.rfind(':');
        if (colon == std::string::npos) throw Malformed{"note \"" + tok + "\" wants pitch:dur"};
        auto dur = ParseNumber(tok.substr(colon + 1).c_str());
        if (!dur) throw Malformed{"note \"" + tok + "\" has no duration"};
        add(tok.substr(0, colon), *dur, 1);
    }
    if (line.empty()) throw Malformed{"<notes> without notes"};
    double length = 0;
    for (const Step& s : line) length += s.dur * beat;
    // `every` is measured from start to start. One shorter than the line makes the rounds overlap,
    // and one longer leaves a pause.
    double every = base.every > 0 ? base.every : length;
    for (int r = 0; r < repeat; ++r) {
        double t = base.at + r * every;
        for (const Step& s : line) {
            for (double f : s.pitches) {
                Part p = base;
                p.from = p.to = f;
                p.at = t;
                // Only the sounding part is shortened; the line still moves on by the full step.
                // With beat 0.5, dur 1 and legato 0.9 a note sounds for 0.45 s and the next starts
                // at 0.5 s.
                p.dur = s.dur * beat * legato;
                p.gain = base.gain * s.gain;
                parts.push_back(p);
            }
            t += s.dur * beat;
        }
    }
}

void ReadParts(const pugi::xml_node& root, std::vector<Part>& parts) {
    for (pugi::xml_node n : root.children()) {
        if (n.type() != pugi::node_element) continue;
        std::string kind = n.name();
        if (kind == "voice") {
            Part p;
            ReadCommon(n, p);
            ReadVoiceSound(n, p);
            p.contour = ReadContour(n);
            if (!n.attribute("from") && p.contour.empty()) throw Malformed{"<voice> needs from or contour"};
            p.from = PitchAttr(n, "from", 440);
            // Falls back to the pitch just read, so a voice without `to` holds steady; `from` has
            // to be read first.
            p.to = PitchAttr(n, "to", p.from);
            p.dur = Num(n, "dur", 0, 0, kMaxLength);
            // Num lets 0 through and also returns it for a missing dur, so this one test covers
            // both.
            if (p.dur <= 0) throw Malformed{"<voice> needs a positive dur"};
            parts.push_back(p);
        } else if (kind == "noise") {
            Part p;
            p.isNoise = true;
            ReadCommon(n, p);
            std::string c = n.attribute("color").as_string("white");
            if (c == "white") p.color = Noise::White;
            else if (c == "pink") p.color = Noise::Pink;
            else if (c == "brown") p.color = Noise::Brown;
            else throw Malformed{"unknown noise color \"" + c + "\""};
            p.dur = Num(n, "dur", 0, 0, kMaxLength);
            if (p.dur <= 0) throw Malformed{"<noise> needs a positive dur"};
            parts.push_back(p);
        } else if (kind == "notes") {
            ReadNotes(n, parts);
        } else if (kind == "drums") {
            ReadDrums(n, parts);
        } else {
            throw Malformed{"unknown element <" + kind + ">"};
        }
    }
    if (parts.empty()) throw Malformed{"a sound needs at least one <voice>, <noise>, <notes> or <drums>"};
}

const SoundFamily* FindFamily(const std::string& name) {
    for (const SoundFamily& f : SoundFamilies())
        if (name == f.name) return &f;
    return nullptr;
}

// A clip that is not a loop ends in silence, faded: however its description cuts its
// last part, the last few milliseconds are zero and reached smoothly.
constexpr double kEndFade = 0.03, kEndSilence = 0.006;  // seconds
void FadeToSilence(std::vector<float>& s) {
    const size_t n = s.size();
    const size_t quiet = std::min(n / 8, static_cast<size_t>(kEndSilence * kSampleRate));
    const size_t fade = std::min(n / 4, static_cast<size_t>(kEndFade * kSampleRate));
    const size_t end = n - quiet;
    for (size_t i = end; i < n; ++i) s[i] = 0;
    for (size_t j = 0; j < fade && j < end; ++j) {
        const double w = 0.5 - 0.5 * std::cos(kPi * (j + 0.5) / fade);  // 0 at the end
        s[end - 1 - j] *= static_cast<float>(w);
    }
}

// The loop's tail (rendered past its length) is faded into its start with equal power,
// so the last sample leads into the first as if the sound went on.
void CrossfadeLoop(std::vector<float>& s, size_t length, size_t fade) {
    // Needs length + fade samples and a fade no longer than the loop; Build provides both. The
    // squares of the two weights add up to 1, which keeps the level even where start and tail are
    // unrelated. At j = 0 the tail has nearly all the weight, and s[length] is what follows
    // s[length - 1].
    for (size_t j = 0; j < fade; ++j) {
        double w = (j + 0.5) / fade;
        double in = std::sin(0.5 * kPi * w), out = std::cos(0.5 * kPi * w);
        s[j] = static_cast<float>(s[j] * in + s[length + j] * out);
    }
    s.resize(length);
}

// The length of the sound in seconds, from its parts or its "length".
double LengthOf(pugi::xml_node root, const std::vector<Part>& parts) {
    double end = 0;
    for (const Part& p : parts) end = std::max(end, p.at + (p.repeat - 1) * p.every + p.dur);
    if (end > kMaxLength) throw Malformed{"longer than " + std::to_string(static_cast<int>(kMaxLength)) + " s"};
    return Num(root, "length", end, 0.001, kMaxLength);
}

// A description read and checked, all that rendering it needs.
struct Plan {
    std::vector<Part> parts;
    std::string name;
    double length = 0, peakGain = 0, loudness = 0, fadeSeconds = 0;
    const SoundFamily* family = nullptr;
    bool loop = false;
};

Plan Read(const std::string& xml, const std::string& sourceName) {
    pugi::xml_document doc;
    auto res = doc.load_string(xml.c_str());
    if (!res) throw Malformed{std::string("not XML: ") + res.description()};
    pugi::xml_node root = doc.child("sound");
    if (!root) throw Malformed{"no <sound> element"};
    Plan plan;
    ReadParts(root, plan.parts);
    plan.length = LengthOf(root, plan.parts);
    plan.peakGain = Num(root, "gain", 0.9, 0, 1);
    plan.loudness = Num(root, "loudness", 0, 0, 1);
    if (pugi::xml_attribute f = root.attribute("family")) {
        plan.family = FindFamily(f.as_string());
        if (!plan.family) throw Malformed{std::string("unknown family \"") + f.as_string() + "\""};
    }
    plan.loop = root.attribute("loop").as_bool(false);
    plan.fadeSeconds = plan.loop ? Num(root, "crossfade", std::min(0.15, plan.length / 4), 0.001, plan.length / 2) : 0;
    plan.name = root.attribute("name").as_string(sourceName.c_str());
    if (plan.loop) {
        // Parts that reach the loop's end go on through the tail that is faded in.
        for (Part& p : plan.parts)
            if (p.at + p.dur >= plan.length - 1e-6) p.dur += plan.fadeSeconds + 0.01;
    }
    return plan;
}

Steps Render(const Plan& plan, AudioClip& clip) {
    clip.name = plan.name;
    clip.loop = plan.loop;
    const size_t samples = static_cast<size_t>(std::ceil(plan.length * kSampleRate));
    const size_t fade = static_cast<size_t>(plan.fadeSeconds * kSampleRate);
    clip.samples.assign(samples + fade, 0.f);
    uint32_t seed = 2166136261u;
    for (char c : clip.name) seed = (seed ^ static_cast<unsigned char>(c)) * 16777619u;
    for (const Part& p : plan.parts)
        for (Steps s = MakeTablesFor(p); s.Next();) co_yield 0;
    for (size_t i = 0; i < plan.parts.size(); ++i)
        for (Steps s = RenderPart(plan.parts[i], clip.samples, seed + static_cast<uint32_t>(i) * 7919u); s.Next();)
            co_yield 0;
    for (Steps s = SteepLowpass(clip.samples, kClipCutoff); s.Next();) co_yield 0;
    if (plan.loop) CrossfadeLoop(clip.samples, samples, fade);
    else clip.samples.resize(samples);

    if (!plan.loop) FadeToSilence(clip.samples);

    std::vector<float>& out = clip.samples;
    float peak = 0;
    for (Steps s = InPieces(out.size(), [&](size_t from, size_t to) {
             for (size_t i = from; i < to; ++i) peak = std::max(peak, std::fabs(out[i]));
         });
         s.Next();)
        co_yield 0;
    if (peak > 1e-9f) {
        float k = static_cast<float>(plan.peakGain) / peak;
        if (plan.family) {
            LoudnessMeter meter(kSampleRate, out.size());
            for (Steps s = InPieces(out.size(), [&](size_t from, size_t to) { meter.Add(out.data() + from, to - from); });
                 s.Next();)
                co_yield 0;
            const double lufs = meter.Result();
            const double toTarget = lufs > kSilentLoudness ? std::pow(10.0, (plan.family->lufs - lufs) / 20) : 1.0;
            k = static_cast<float>(std::min(toTarget, plan.family->peak / peak));
        } else if (plan.loudness > 0) {
            // Loudness of the sounding part only (silence around a meow does not count).
            double sum = 0;
            size_t count = 0;
            for (Steps s = InPieces(out.size(), [&](size_t from, size_t to) {
                     for (size_t i = from; i < to; ++i)
                         if (std::fabs(out[i]) > peak * 0.05f) sum += static_cast<double>(out[i]) * out[i], ++count;
                 });
                 s.Next();)
                co_yield 0;
            double rms = count ? std::sqrt(sum / count) : peak;
            k = static_cast<float>(std::min(plan.loudness / rms, 0.98 / peak));
        }
        for (Steps s = InPieces(out.size(), [&](size_t from, size_t to) {
                 for (size_t i = from; i < to; ++i) out[i] *= k;
             });
             s.Next();)
            co_yield 0;
    }
    co_yield 0;
    clip.StoreAsPcm();
}

void Report(const Malformed& m, const std::string& sourceName) {
    std::string line = "sound " + sourceName + ": " + m.why + "; the sound is left out";
    if (Engine* e = Engine::current())
        e->log().Once("sound-malformed:" + sourceName, line);
    else
        std::fprintf(stderr, "%s\n", line.c_str());
}

}  // namespace

size_t SynthesizedSamples(const std::string& xml) {
    try {
        pugi::xml_document doc;
        if (!doc.load_string(xml.c_str())) return 0;
        pugi::xml_node root = doc.child("sound");
        if (!root) return 0;
        std::vector<Part> parts;
        ReadParts(root, parts);
        return static_cast<size_t>(std::ceil(LengthOf(root, parts) * kSampleRate));
    } catch (const Malformed&) {
        return 0;
    }
}

// Every family of sounds is levelled to one integrated loudness, so a meow, a song and
// a button sit together as a player expects, whatever their shape; the peak ceilings
// keep headroom, so several sounds at once stay under the mixer's soft limit (the
// piano's is lower: a chord strikes several strings in the same instant).
// A plain array: the sound baker's thread may still synthesise while the program exits.
constexpr SoundFamily kFamilies[] = {
    {"voice", -19, 0.5}, {"purr", -24, 0.5},      {"song", -20, 0.5},
    {"piano", -21, 0.3}, {"interface", -24, 0.5}, {"effect", -21, 0.5},
};

std::span<const SoundFamily> SoundFamilies() { return kFamilies; }

ClipRef SynthesizeClip(const std::string& xml, const std::string& sourceName) {
    ClipSynthesis making(xml, sourceName);
    making.Step([] { return false; });
    return making.Take();
}

struct ClipSynthesis::Work {
    Plan plan;
    ClipRef clip = std::make_shared<AudioClip>();
    std::optional<Steps> steps;
};

ClipSynthesis::ClipSynthesis(const std::string& xml, const std::string& sourceName) {
    try {
        auto work = std::make_unique<Work>();
        work->plan = Read(xml, sourceName);
        work->steps.emplace(Render(work->plan, *work->clip));
        work_ = std::move(work);
    } catch (const Malformed& m) {
        Report(m, sourceName);
    }
}

ClipSynthesis::~ClipSynthesis() = default;

bool ClipSynthesis::Step(const std::function<bool()>& timeUp) {
    if (!work_ || !work_->steps) return true;
    while (work_->steps->Next())
        if (timeUp()) return false;
    work_->steps.reset();
    return true;
}

ClipRef ClipSynthesis::Take() {
    if (!work_ || work_->steps) return nullptr;
    return std::move(work_->clip);
}

}  // namespace purrlo
