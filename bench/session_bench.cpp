// Logic cost of a frame of the pet home as a player's session runs it: a dirty cat
// (flies circle it), the idle cat's listening windows with a microphone that hears
// speech-like noise, the cat talking back, and the needs stepping. Only Engine::Frame
// is timed, as in the window's logic figure; the mixer (the audio thread there) and
// the scripted microphone run between frames. Printed per state, ms a frame.
// Budget: every state under 0.05 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "bench/bench_scenes.h"
#include "game/mic_consent.h"
#include "platform/audio.h"
#include "platform/capture.h"
#include "voice/MicControlC.h"
#include "voice/slusanjeIsmaranje.h"

namespace {

using namespace purrlo;

enum State { kSettled, kFlies, kListening, kRecording, kTalking, kStates };
constexpr std::array<const char*, kStates> kStateNames = {"settled", "flies", "listening", "recording", "talking"};

// Two seconds of voiced, wobbling noise, then three of quiet, repeated: enough for
// every window to hear a phrase, and a second of silence to end it.
std::vector<float> SpeechLikeNoise(float seconds) {
    std::vector<float> s(static_cast<size_t>(seconds * kSampleRate));
    uint32_t x = 12345;
    for (size_t i = 0; i < s.size(); ++i) {
        float t = static_cast<float>(i) / kSampleRate;
        if (std::fmod(t, 5.f) > 2.f) continue;
        x = x * 1664525u + 1013904223u;
        float noise = static_cast<float>(x >> 8) / static_cast<float>(1u << 24) - 0.5f;
        float voiced = std::sin(t * 2 * 3.14159f * 180) * (0.6f + 0.4f * std::sin(t * 2 * 3.14159f * 4));
        s[i] = 0.25f * voiced + 0.1f * noise;
    }
    return s;
}

struct Session {
    std::unique_ptr<Engine> e;
    MicControlC* mic = nullptr;
    slusanjeIsmaranje* listener = nullptr;

    GameObject* flies = nullptr;

    // `speech`: the microphone hears speech-like noise; else silence, so that every
    // window ends unheard and the cat asks for its bath (the flies come).
    explicit Session(bool speech) {
        e = bench::MakeHomeEngine(1, 720, 1280, 70);
        // A dirty cat: the bathroom need low enough for the flies.
        e->store().SetInt("EnergijaKupatilo", 30);
        mikrofon::PodesiSlusanje(e->store(), true);
        Microphone::Instance().SetDevice(std::make_unique<ScriptedCaptureDevice>(speech ? SpeechLikeNoise(120) : std::vector<float>{}));
        e->LoadSceneNow(1);
        for (int i = 0; i < 120; ++i) Step();
        GameObject* o = e->world().FindIncludingInactive("SlushanjeObjekat");
        mic = o ? o->Get<MicControlC>() : nullptr;
        listener = o ? o->Get<slusanjeIsmaranje>() : nullptr;
        flies = e->world().FindIncludingInactive("Muve");
    }
    ~Session() { Microphone::Instance().SetDevice(nullptr); }

    // Between a window's frames the drawing runs through megabytes of pixels and
    // leaves the logic's data out of the caches: a warm loop hides what that costs.
    bool coldCaches = true;
    std::vector<uint32_t> pixels = std::vector<uint32_t>(4 << 20);
    void Draw() {
        for (size_t i = 0; i < pixels.size(); i += 16) pixels[i] = pixels[i] * 3 + 1;
        benchmark::DoNotOptimize(pixels.data());
    }

    State Now() const {
        if (!mic || !listener || !listener->gameObject().activeInHierarchy())
            return flies && flies->activeInHierarchy() ? kFlies : kSettled;
        if (listener->Prica) return kTalking;
        if (mic->snima) return kRecording;
        return kListening;
    }
    // One frame; returns its logic seconds.
    double Step() {
        auto t0 = std::chrono::steady_clock::now();
        e->Frame(bench::kFrame);
        double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        Mixer::Instance().MixFrame(bench::kFrame);
        Microphone::Instance().Tick(bench::kFrame);
        if (coldCaches) Draw();
        return s;
    }
};

void BM_HomeSessionLogicByState(benchmark::State& state) {
    std::array<std::vector<double>, kStates> times;
    for (auto _ : state) {
        Session s(state.range(1) != 0);
        s.coldCaches = state.range(0) != 0;
        if (!s.mic) { state.SkipWithError("no listening object in the pet home"); return; }
        for (int i = 0; i < 60 * 90; ++i) {
            State st = s.Now();
            times[st].push_back(s.Step());
            if (std::getenv("PURRLO_BENCH_COUNT") && i % 600 == 0) {
                int n = 0;
                s.e->world().ForEach([&n](GameObject&) { ++n; });
                std::fprintf(stderr, "frame %d objects %d roots %zu\n", i, n, s.e->world().roots().size());
            }
        }
    }
    // The mean is what the window's overlay shows; the median leaves out the one frame
    // a phrase ends in (the cat's voice is made then, see voice_bench).
    for (int i = 0; i < kStates; ++i) {
        auto& t = times[static_cast<size_t>(i)];
        if (t.empty()) continue;
        double sum = 0;
        for (double v : t) sum += v;
        std::sort(t.begin(), t.end());
        state.counters[std::string(kStateNames[i]) + "_mean_ms"] = sum / static_cast<double>(t.size()) * 1000;
        state.counters[std::string(kStateNames[i]) + "_median_ms"] = t[t.size() / 2] * 1000;
        state.counters[std::string(kStateNames[i]) + "_frames"] = static_cast<double>(t.size());
    }
    state.SetLabel("budget 0.05 ms a frame in every state");
}
// First: 0 frames back to back (warm caches), 1 with a drawing's worth of memory
// between them. Second: 1 the microphone hears speech, 0 silence.
BENCHMARK(BM_HomeSessionLogicByState)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->ArgsProduct({{0, 1}, {1, 0}});

}  // namespace
