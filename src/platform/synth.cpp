// The sound synthesiser: turns a small XML description (assets/sounds/*.xml, format in
// assets/sounds/README.md) into a mono clip. Every part is rendered into its own buffer
// through an envelope and optional filters, added into the clip, and the sum is scaled
// so its peak equals the sound's gain: a description can never clip.
#include <pugixml.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/engine.h"

namespace purrlo {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr float kMaxLength = 120.f;  // seconds; longer descriptions are mistakes

struct Malformed {
    std::string why;
};

// ---- attribute parsing (strict: a typo in a number is an error, not a zero) ----

std::optional<double> ParseNumber(const char* text) {
    if (!text || !*text) return std::nullopt;
    char* end = nullptr;
    double v = std::strtod(text, &end);
    while (end && std::isspace(static_cast<unsigned char>(*end))) ++end;
    if (!end || *end || !std::isfinite(v)) return std::nullopt;
    return v;
}

double Num(const pugi::xml_node& n, const char* attr, double fallback, double lo, double hi) {
    auto a = n.attribute(attr);
    if (!a) return fallback;
    auto v = ParseNumber(a.value());
    if (!v) throw Malformed{std::string("<") + n.name() + "> " + attr + "=\"" + a.value() + "\" is not a number"};
    if (*v < lo || *v > hi)
        throw Malformed{std::string("<") + n.name() + "> " + attr + "=\"" + a.value() + "\" is out of range"};
    return *v;
}

// "a:b[:c...]" -> numbers.
std::vector<double> NumList(const pugi::xml_node& n, const char* attr, size_t minCount, size_t maxCount) {
    auto a = n.attribute(attr);
    if (!a) return {};
    std::vector<double> out;
    std::string s = a.value();
    size_t start = 0;
    while (true) {
        size_t colon = s.find(':', start);
        auto v = ParseNumber(s.substr(start, colon == std::string::npos ? std::string::npos : colon - start).c_str());
        if (!v) throw Malformed{std::string("<") + n.name() + "> " + attr + "=\"" + s + "\" is not a list of numbers"};
        out.push_back(*v);
        if (colon == std::string::npos) break;
        start = colon + 1;
    }
    if (out.size() < minCount || out.size() > maxCount)
        throw Malformed{std::string("<") + n.name() + "> " + attr + "=\"" + s + "\" has the wrong number of values"};
    return out;
}

// "A4", "C#5", "Eb3", "r"/"-" (a rest, 0) or a frequency in Hz.
std::optional<double> ParsePitch(const std::string& p) {
    if (p == "r" || p == "-" || p == "rest") return 0.0;
    if (auto hz = ParseNumber(p.c_str())) {
        if (*hz > 0 && *hz <= 20000) return *hz;
        return std::nullopt;
    }
    if (p.size() < 2) return std::nullopt;
    static const int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
    char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(p[0])));
    if (letter < 'A' || letter > 'G') return std::nullopt;
    int semi = kSemitone[letter - 'A'];
    size_t i = 1;
    if (p[i] == '#') {
        ++semi;
        ++i;
    } else if (p[i] == 'b') {
        --semi;
        ++i;
    }
    if (i >= p.size()) return std::nullopt;
    char* end = nullptr;
    long octave = std::strtol(p.c_str() + i, &end, 10);
    if (!end || *end || octave < 0 || octave > 9) return std::nullopt;
    int midi = static_cast<int>((octave + 1) * 12 + semi);
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// ---- signal pieces ----

struct Rng {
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
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0, z1 = 0, z2 = 0;
    void Set(const char* kind, double f, double q) {
        f = std::clamp(f, 10.0, kSampleRate * 0.45);
        double w = 2 * kPi * f / kSampleRate, c = std::cos(w), al = std::sin(w) / (2 * q);
        double a0;
        if (kind[0] == 'l') {
            b0 = (1 - c) / 2, b1 = 1 - c, b2 = (1 - c) / 2;
        } else if (kind[0] == 'h') {
            b0 = (1 + c) / 2, b1 = -(1 + c), b2 = (1 + c) / 2;
        } else {  // band pass, 0 dB peak
            b0 = al, b1 = 0, b2 = -al;
        }
        a0 = 1 + al;
        a1 = -2 * c / a0, a2 = (1 - al) / a0;
        b0 /= a0, b1 /= a0, b2 /= a0;
    }
    float Run(float x) {
        double y = b0 * x + z1;
        z1 = b1 * x - a1 * y + z2;
        z2 = b2 * x - a2 * y;
        return static_cast<float>(y);
    }
};

double PolyBlep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1;
    }
    if (t > 1 - dt) {
        t = (t - 1) / dt;
        return t * t + t + t + 1;
    }
    return 0;
}

enum class Wave { Sine, Square, Saw, Triangle };
enum class Noise { White, Pink, Brown };

// Everything a part can say about itself.
struct Part {
    bool isNoise = false;
    Wave wave = Wave::Sine;
    Noise color = Noise::White;
    double from = 440, to = 440;
    bool expGlide = true;
    double at = 0, dur = 0.1;
    double attack = 0.005, decay = 0, sustain = 1, release = 0.01;
    double gain = 1;
    double duty = 0.5;
    double vibRate = 0, vibDepth = 0;  // Hz of pitch swing
    double tremRate = 0, tremDepth = 0;
    std::vector<double> formant, formantTo;
    double formantQ = 6;
    double lowpass = 0, highpass = 0;
    int repeat = 1;
    double every = 0;
};

double Envelope(const Part& p, double t) {
    if (t < 0 || t >= p.dur) return 0;
    double a = std::min(p.attack, p.dur);
    double r = std::min(p.release, p.dur - a);
    double e;
    if (a > 0 && t < a) {
        e = t / a;
    } else if (p.decay > 0 && t < a + p.decay) {
        e = 1 - (1 - p.sustain) * (t - a) / p.decay;
    } else {
        e = p.decay > 0 ? p.sustain : 1;
    }
    if (r > 0 && t > p.dur - r) e *= (p.dur - t) / r;
    return e;
}

void RenderPart(const Part& p, std::vector<float>& clip, uint32_t seed) {
    const int n = static_cast<int>(std::ceil(p.dur * kSampleRate));
    std::vector<float> buf(static_cast<size_t>(n), 0.f);
    Rng rng{seed ? seed : 0x9e3779b9u};
    double phase = 0;
    double pink[7] = {0, 0, 0, 0, 0, 0, 0};
    double brown = 0;
    for (int i = 0; i < n; ++i) {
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
            double k = p.dur > 0 ? t / p.dur : 0;
            double f = p.expGlide && p.from > 0 && p.to > 0 ? p.from * std::pow(p.to / p.from, k)
                                                             : p.from + (p.to - p.from) * k;
            if (p.vibDepth > 0) f += p.vibDepth * std::sin(2 * kPi * p.vibRate * t);
            f = std::max(f, 0.0);
            double dt = f / kSampleRate;
            switch (p.wave) {
                case Wave::Sine: v = std::sin(2 * kPi * phase); break;
                case Wave::Saw: v = 2 * phase - 1 - PolyBlep(phase, dt); break;
                case Wave::Square: {
                    v = phase < p.duty ? 1 : -1;
                    v += PolyBlep(phase, dt);
                    v -= PolyBlep(std::fmod(phase + 1 - p.duty, 1.0), dt);
                    break;
                }
                case Wave::Triangle: v = 1 - 4 * std::fabs(phase - 0.5); break;
            }
            phase += dt;
            phase -= std::floor(phase);
        }
        if (p.tremDepth > 0) v *= 1 - p.tremDepth * 0.5 * (1 + std::cos(2 * kPi * p.tremRate * t));
        buf[static_cast<size_t>(i)] = static_cast<float>(v);
    }
    // Vowel colour: parallel band passes at the formant frequencies (gliding when asked).
    if (!p.formant.empty()) {
        std::vector<Biquad> bands(p.formant.size());
        std::vector<float> out(buf.size(), 0.f);
        for (int i = 0; i < n; ++i) {
            if (i % 32 == 0) {
                double k = p.dur > 0 ? (static_cast<double>(i) / kSampleRate) / p.dur : 0;
                for (size_t b = 0; b < bands.size(); ++b) {
                    double f = p.formant[b];
                    if (b < p.formantTo.size()) f += (p.formantTo[b] - f) * k;
                    double z1 = bands[b].z1, z2 = bands[b].z2;
                    bands[b].Set("band", f, p.formantQ);
                    bands[b].z1 = z1, bands[b].z2 = z2;
                }
            }
            float s = 0;
            for (size_t b = 0; b < bands.size(); ++b) s += bands[b].Run(buf[static_cast<size_t>(i)]) / (1.f + b * 0.5f);
            out[static_cast<size_t>(i)] = s;
        }
        buf.swap(out);
    }
    if (p.lowpass > 0) {
        Biquad lp;
        lp.Set("low", p.lowpass, 0.7071);
        for (float& s : buf) s = lp.Run(s);
    }
    if (p.highpass > 0) {
        Biquad hp;
        hp.Set("high", p.highpass, 0.7071);
        for (float& s : buf) s = hp.Run(s);
    }
    for (int r = 0; r < p.repeat; ++r) {
        double start = p.at + r * p.every;
        long first = std::lround(start * kSampleRate);
        for (int i = 0; i < n; ++i) {
            long j = first + i;
            if (j < 0 || j >= static_cast<long>(clip.size())) continue;
            double t = static_cast<double>(i) / kSampleRate;
            clip[static_cast<size_t>(j)] += static_cast<float>(buf[static_cast<size_t>(i)] * Envelope(p, t) * p.gain);
        }
    }
}

void ReadCommon(const pugi::xml_node& n, Part& p) {
    p.at = Num(n, "at", 0, 0, kMaxLength);
    p.attack = Num(n, "attack", p.attack, 0, kMaxLength);
    p.decay = Num(n, "decay", 0, 0, kMaxLength);
    p.sustain = Num(n, "sustain", 1, 0, 1);
    p.release = Num(n, "release", p.release, 0, kMaxLength);
    p.gain = Num(n, "gain", 1, 0, 10);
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
    p.lowpass = Num(n, "lowpass", 0, 0, 22050);
    p.highpass = Num(n, "highpass", 0, 0, 22050);
    p.repeat = static_cast<int>(Num(n, "repeat", 1, 1, 1000));
    p.every = Num(n, "every", 0, 0, kMaxLength);
}

void ReadVoiceSound(const pugi::xml_node& n, Part& p) {
    std::string w = n.attribute("wave").as_string("sine");
    if (w == "sine") p.wave = Wave::Sine;
    else if (w == "square") p.wave = Wave::Square;
    else if (w == "saw") p.wave = Wave::Saw;
    else if (w == "triangle") p.wave = Wave::Triangle;
    else throw Malformed{"unknown wave \"" + w + "\""};
    p.duty = Num(n, "duty", 0.5, 0.01, 0.99);
    if (auto v = NumList(n, "vibrato", 2, 2); !v.empty()) {
        p.vibRate = v[0], p.vibDepth = v[1];
        if (p.vibRate < 0 || p.vibDepth < 0) throw Malformed{"vibrato wants rate:depth"};
    }
    std::string g = n.attribute("glide").as_string("exp");
    if (g != "exp" && g != "linear") throw Malformed{"glide is exp or linear"};
    p.expGlide = g == "exp";
}

double PitchAttr(const pugi::xml_node& n, const char* attr, double fallback) {
    auto a = n.attribute(attr);
    if (!a) return fallback;
    auto f = ParsePitch(a.value());
    if (!f || *f <= 0) throw Malformed{std::string("<") + n.name() + "> " + attr + "=\"" + a.value() + "\" is not a pitch"};
    return *f;
}

ClipRef Build(const std::string& xml, const std::string& sourceName) {
    pugi::xml_document doc;
    auto res = doc.load_string(xml.c_str());
    if (!res) throw Malformed{std::string("not XML: ") + res.description()};
    pugi::xml_node root = doc.child("sound");
    if (!root) throw Malformed{"no <sound> element"};
    std::vector<Part> parts;
    for (pugi::xml_node n : root.children()) {
        if (n.type() != pugi::node_element) continue;
        std::string kind = n.name();
        if (kind == "voice") {
            Part p;
            ReadCommon(n, p);
            ReadVoiceSound(n, p);
            if (!n.attribute("from")) throw Malformed{"<voice> needs from"};
            p.from = PitchAttr(n, "from", 440);
            p.to = PitchAttr(n, "to", p.from);
            p.dur = Num(n, "dur", 0, 0, kMaxLength);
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
            // A melody: one voice per note, back to back from `at`.
            Part base;
            base.attack = 0.01;
            base.release = 0.05;
            ReadCommon(n, base);
            ReadVoiceSound(n, base);
            double legato = Num(n, "legato", 0.9, 0.05, 1);
            double beat = Num(n, "beat", 1, 0.001, 60);  // seconds per unit of dur
            double t = base.at;
            auto addNote = [&](const std::string& pitch, double dur, double gain) {
                auto f = ParsePitch(pitch);
                if (!f) throw Malformed{"\"" + pitch + "\" is not a pitch"};
                if (!(dur > 0) || dur * beat > kMaxLength) throw Malformed{"a note needs a positive dur"};
                if (*f > 0) {
                    Part p = base;
                    p.from = p.to = *f;
                    p.at = t;
                    p.dur = dur * beat * legato;
                    p.gain = base.gain * gain;
                    p.repeat = 1;
                    parts.push_back(p);
                }
                t += dur * beat;
            };
            bool any = false;
            for (pugi::xml_node note : n.children()) {
                if (note.type() != pugi::node_element) continue;
                std::string nk = note.name();
                if (nk != "note" && nk != "rest") throw Malformed{"<notes> holds <note> and <rest>, not <" + nk + ">"};
                double dur = Num(note, "dur", 0, 0, kMaxLength);
                std::string pitch = nk == "rest" ? "r" : note.attribute("pitch").as_string("");
                addNote(pitch, dur, Num(note, "gain", 1, 0, 10));
                any = true;
            }
            // Compact form: "C4:0.25 E4:0.25 r:0.25 G4:0.5" (pitch:dur, space separated).
            std::string text = n.text().as_string("");
            size_t i = 0;
            while (i < text.size()) {
                while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
                size_t j = i;
                while (j < text.size() && !std::isspace(static_cast<unsigned char>(text[j]))) ++j;
                if (j > i) {
                    std::string tok = text.substr(i, j - i);
                    size_t colon = tok.rfind(':');
                    if (colon == std::string::npos) throw Malformed{"note \"" + tok + "\" wants pitch:dur"};
                    auto dur = ParseNumber(tok.substr(colon + 1).c_str());
                    if (!dur) throw Malformed{"note \"" + tok + "\" has no duration"};
                    addNote(tok.substr(0, colon), *dur, 1);
                    any = true;
                }
                i = j;
            }
            if (!any) throw Malformed{"<notes> without notes"};
        } else {
            throw Malformed{"unknown element <" + kind + ">"};
        }
    }
    if (parts.empty()) throw Malformed{"a sound needs at least one <voice>, <noise> or <notes>"};

    double end = 0;
    for (const Part& p : parts) end = std::max(end, p.at + (p.repeat - 1) * p.every + p.dur);
    double length = Num(root, "length", end, 0.001, kMaxLength);
    if (end > kMaxLength) throw Malformed{"longer than " + std::to_string(static_cast<int>(kMaxLength)) + " s"};
    double peakGain = Num(root, "gain", 0.9, 0, 1);

    auto clip = std::make_shared<AudioClip>();
    clip->name = root.attribute("name").as_string(sourceName.c_str());
    clip->samples.assign(static_cast<size_t>(std::ceil(length * kSampleRate)), 0.f);
    uint32_t seed = 2166136261u;
    for (char c : clip->name) seed = (seed ^ static_cast<unsigned char>(c)) * 16777619u;
    for (size_t i = 0; i < parts.size(); ++i) RenderPart(parts[i], clip->samples, seed + static_cast<uint32_t>(i) * 7919u);

    float peak = 0;
    for (float s : clip->samples) peak = std::max(peak, std::fabs(s));
    if (peak > 1e-9f) {
        float k = static_cast<float>(peakGain) / peak;
        for (float& s : clip->samples) s *= k;
    }
    return clip;
}

}  // namespace

ClipRef SynthesizeClip(const std::string& xml, const std::string& sourceName) {
    try {
        return Build(xml, sourceName);
    } catch (const Malformed& m) {
        std::string line = "sound " + sourceName + ": " + m.why + "; the sound is left out";
        if (Engine* e = Engine::current())
            e->log().Once("sound-malformed:" + sourceName, line);
        else
            std::fprintf(stderr, "%s\n", line.c_str());
        return nullptr;
    }
}

}  // namespace purrlo
