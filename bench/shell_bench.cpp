// Frame cost of the loader scene, logic only (no drawing, no audio device).
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/resources.h"
#include "platform/services.h"
#include "platform/store.h"

namespace {

using namespace purrlo;

std::unique_ptr<Engine> LoaderEngine() {
    Resources::SetRoot(PURRLO_SOURCE_ASSETS);
    auto e = std::make_unique<Engine>(std::make_unique<MemoryStore>(), std::make_unique<ManualClock>(0), 1);
    e->trace().sink = [](const std::string&) {};  // keep the log lines off the terminal
    e->services() = MakeDesktopServices(e->trace(), e->log(), false);
    e->LoadSceneNow(0);
    return e;
}

// Steady frames while the bar fills; the scene is rebuilt before it would leave
// for the pet home, so every measured frame is a loader frame.
void BM_LoaderFrame(benchmark::State& state) {
    auto e = LoaderEngine();
    int frames = 0;
    for (auto _ : state) {
        e->Frame(1.f / 60);
        if (++frames == 300) {
            state.PauseTiming();
            e->LoadSceneNow(0);
            frames = 0;
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_LoaderFrame);

// Building the loader scene again (a later entry: the hub survives).
void BM_LoaderReentry(benchmark::State& state) {
    auto e = LoaderEngine();
    e->Frame(1.f / 60);
    for (auto _ : state) {
        e->LoadSceneNow(0);
        e->Frame(1.f / 60);
    }
}
BENCHMARK(BM_LoaderReentry);

}  // namespace
