// Per-frame cost of the listening controllers: the microphone controller's loudness
// every frame, plus the talking mouth (spectrum of everything audible, eight bands).
// Budget: under 0.05 ms a frame for both together.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "bench/frame_stats.h"
#include "platform/animation.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/store.h"
#include "voice/MicControlC.h"
#include "voice/glas.h"
#include "voice/slusanjeIsmaranje.h"

namespace {

using namespace purrlo;

struct Listening {
    std::unique_ptr<Engine> engine =
        std::make_unique<Engine>(std::make_unique<MemoryStore>(), std::make_unique<ManualClock>(0), 1);
    MicControlC* mic = nullptr;
    slusanjeIsmaranje* listener = nullptr;
    AudioSource* voice = nullptr;

    Listening() {
        SceneRegistry::Register(900, "bench-voice", [this](Engine& e) {
            GameObject& cat = e.world().Create("Macka");
            auto& anim = cat.Add<Animator>();
            GameObject& o = e.world().Create("SlushanjeObjekat");
            auto& src = o.Add<AudioSource>();
            mic = &o.Add<MicControlC>();
            listener = &o.Add<slusanjeIsmaranje>();
            mic->izvor = &src;
            listener->MackaAnimator = &anim;
            // What the player hears: a voice-like buzz with a wobble.
            voice = &cat.Add<AudioSource>();
            voice->clip = std::make_shared<AudioClip>();
            for (int i = 0; i < kSampleRate; ++i)
                voice->clip->samples.push_back(0.3f * std::sin(i * 0.02f) * (0.6f + 0.4f * std::sin(i * 0.0007f)));
            voice->loop = true;
            src.clip = voice->clip;
            src.loop = true;
        });
        engine->LoadSceneNow(900);
        engine->Frame(1.f / 60);
        voice->Play();
        mic->izvor->Play();
        Mixer::Instance().MixFrame(0.2f);
        listener->Prica = true;
    }
};

void BM_ListeningControllersFrame(benchmark::State& state) {
    Listening l;
    for (auto _ : state) {
        l.mic->Update();
        l.listener->Update();
        benchmark::DoNotOptimize(l.listener->drugipom);
    }
    state.SetLabel("budget 0.05 ms");
}

BENCHMARK(BM_ListeningControllersFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// The game thread's part of the frame in which the cat starts repeating a phrase of
// seven seconds: the voice made from it (fades and the band-limited resampler, on the
// sound baker's thread) and played. Budget: no frame over 16 ms (the whole frame: this
// plus a settled frame's logic and drawing). Timed on the game thread's CPU clock; the
// baker's work is waited for outside the timing.
void BM_CatVoiceOfSevenSeconds(benchmark::State& state) {
    std::vector<float> phrase(static_cast<size_t>(7 * purrlo::kSampleRate));
    for (size_t i = 0; i < phrase.size(); ++i) phrase[i] = 0.3f * std::sin(static_cast<float>(i) * 0.031f);
    purrlo::AudioSource source;
    purrlo::bench::FrameTimes start;
    for (auto _ : state) {
        purrlo::ClipRef clip;
        start.Time([&] {
            clip = purrlo::GlasMacke(phrase);
            source.clip = clip;
            source.Play();
        });
        clip->Ready();
        source.Stop();
    }
    start.Report(state, "cat voice of 7 s", "game_thread", 16);
}

BENCHMARK(BM_CatVoiceOfSevenSeconds)->Unit(benchmark::kMillisecond);

}  // namespace
