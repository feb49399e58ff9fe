// Flappy Kitty headless: frames per second with physics, game logic only and with
// the software renderer at 720x1280, and the share of the frame the physics takes.
// An autopilot flaps whenever the cat sinks below the next gap, so the game keeps
// flying (a crash restarts the scene).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>

#include "bench/bench_scenes.h"
#include "minigames/flappy/Kontrola.h"
#include "platform/backend.h"
#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/bodies.h"
#include "platform/physics_box2d.h"
#include "platform/services.h"

namespace purrlo {
namespace {

using bench::FlappyRun;

using Clock = std::chrono::steady_clock;

double PhysicsBusy(FlappyRun& run) { return Physics::Of(run.engine).busySeconds(); }

// fps over the timed loop; physics_share = time in the physics step / whole frame time.
void Report(benchmark::State& state, FlappyRun& run, double physicsBefore, Clock::time_point start) {
    const double wall = std::chrono::duration<double>(Clock::now() - start).count();
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["physics_share"] = wall > 0 ? (PhysicsBusy(run) - physicsBefore) / wall : 0;
    state.counters["score"] = run.engine.world().Find("Kontrola")->Get<purrlo::flappy::Kontrola>()->Predjeni;
    state.counters["crashes"] = run.crashes;
}

void BM_FlappyLogicWithPhysics(benchmark::State& state) {
    FlappyRun run;
    const double before = PhysicsBusy(run);
    const auto start = Clock::now();
    for (auto _ : state) run.Frame();
    Report(state, run, before, start);
}
BENCHMARK(BM_FlappyLogicWithPhysics)->Unit(benchmark::kMicrosecond);

void BM_FlappySoftwareRender720x1280(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 0);
    FlappyRun run;
    std::unique_ptr<Drawer> drawer = MakeOffscreenDrawer(720, 1280);
    if (!drawer) {
        state.SkipWithError("no offscreen drawer");
        return;
    }
    drawer->DrawFrame(run.engine);  // rasterise the art once, outside the measure
    const double before = PhysicsBusy(run);
    const auto start = Clock::now();
    for (auto _ : state) {
        run.Frame();
        drawer->DrawFrame(run.engine);
    }
    Report(state, run, before, start);
}
BENCHMARK(BM_FlappySoftwareRender720x1280)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace purrlo
