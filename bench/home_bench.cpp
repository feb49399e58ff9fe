// Frame cost of the pet home (scene 1): logic only, and logic plus software drawing
// at 720x1280 (also as a ratio to an empty scene's frame at the same size); and the
// settings-store writes of a frame in which all five needs are written.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "bench/bench_scenes.h"
#include "care/KontrolaEnergija.h"
#include "platform/backend.h"
#include "platform/camera.h"
#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/resources.h"
#include "platform/services.h"
#include "platform/store.h"
#include "platform/timestamp.h"

namespace {

using namespace purrlo;

constexpr int kEmptyScene = 97;
const bool kEmptyRegistered = [] {
    SceneRegistry::Register(kEmptyScene, "bench-empty", [](Engine& e) {
        GameObject& c = e.world().Create("Main Camera");
        c.tag = "MainCamera";
        c.localPosition = {0, 0, -10};
        c.Add<Camera>();
    });
    return true;
}();

std::unique_ptr<Engine> MakeEngine(int scene) { return bench::MakeHomeEngine(scene); }

std::unique_ptr<Drawer> MakeDrawer(int w, int h) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 0);
    return MakeOffscreenDrawer(w, h);
}

void BM_HomeFrameLogic(benchmark::State& state) {
    auto e = MakeEngine(1);
    for (auto _ : state) e->Frame(1.f / 60);
}
BENCHMARK(BM_HomeFrameLogic);

double SecondsPerDrawnFrame(Engine& e, Drawer& d, int frames) {
    auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) {
        e.Frame(1.f / 60);
        d.DrawFrame(e);
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() / frames;
}

void BM_EmptyFrameDrawn720x1280(benchmark::State& state) {
    auto e = MakeEngine(kEmptyScene);
    auto d = MakeDrawer(720, 1280);
    if (!d) { state.SkipWithError("no offscreen drawer"); return; }
    for (auto _ : state) {
        e->Frame(1.f / 60);
        d->DrawFrame(*e);
    }
}
BENCHMARK(BM_EmptyFrameDrawn720x1280)->Unit(benchmark::kMillisecond);

void BM_HomeFrameDrawn720x1280(benchmark::State& state) {
    auto d = MakeDrawer(720, 1280);
    if (!d) { state.SkipWithError("no offscreen drawer"); return; }
    double empty = 0;
    {
        auto blank = MakeEngine(kEmptyScene);
        SecondsPerDrawnFrame(*blank, *d, 10);
        empty = SecondsPerDrawnFrame(*blank, *d, 60);
    }
    auto e = MakeEngine(1);
    SecondsPerDrawnFrame(*e, *d, 10);  // the sprites are rasterised on first use
    double total = 0;
    long frames = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        e->Frame(1.f / 60);
        d->DrawFrame(*e);
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        ++frames;
    }
    if (frames > 0 && empty > 0) state.counters["x_empty_frame"] = (total / frames) / empty;
}
BENCHMARK(BM_HomeFrameDrawn720x1280)->Unit(benchmark::kMillisecond);

// The needs model writes each need as an int after its step; here all five change in
// one frame, and the frame's commit makes them durable (the SQLite store of a player).
void BM_StoreWritesOfAFrameWithAllFiveNeeds(benchmark::State& state) {
    auto dir = std::filesystem::temp_directory_path() / ("purrlo-bench-home-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    auto store = OpenSqliteStore((dir / "store.db").string(), [](const std::string&) {});
    int v = 0;
    for (auto _ : state) {
        v = (v + 1) % 101;
        for (auto* k : KontrolaEnergija::kKljuceviEnergije) store->SetInt(k, v);
        store->Flush();
    }
    state.counters["writes_per_frame"] = 5;
    store.reset();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_StoreWritesOfAFrameWithAllFiveNeeds)->Unit(benchmark::kMicrosecond);

}  // namespace
