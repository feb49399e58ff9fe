// Flappy Kitty headless: frames per second with physics, game logic only and with
// the software renderer at 720x1280, and the share of the frame the physics takes.
// An autopilot flaps whenever the cat sinks below the next gap, so the game keeps
// flying (a crash restarts the scene).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>

#include "minigames/flappy/Kontrola.h"
#include "platform/backend.h"
#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/bodies.h"
#include "platform/physics_box2d.h"
#include "platform/services.h"

namespace purrlo {
namespace {

constexpr float kFrame = 1.f / 60;

struct FlappyRun {
    FlappyRun() : engine(std::make_unique<MemoryStore>(), std::make_unique<ManualClock>(), 7) {
        engine.services() = MakeDesktopServices(engine.trace(), engine.log(), false);
        engine.log().sink = [](const std::string&) {};
        Begin();
    }
    void Begin() {
        engine.LoadSceneNow(2);
        engine.Frame(kFrame);
        engine.input().BeginFrame();
        engine.input().KeyDown("a");  // the first flap starts the flight
        engine.Frame(kFrame);
        engine.input().KeyUp("a");
    }
    // The autopilot: flap when below the middle of the next gap and falling.
    void Frame() {
        purrlo::flappy::Kontrola* k = engine.world().Find("Kontrola")->Get<purrlo::flappy::Kontrola>();
        if (k->Kraj) {
            ++crashes;
            Begin();
            return;
        }
        GameObject* cat = k->Ptica.get();
        float target = 1;
        float best = 1e9f;
        for (auto& b : k->Bandere)
            if (GameObject* p = b.get(); p && p->position().x > cat->position().x - 0.6f && p->position().x < best) {
                best = p->position().x;
                target = p->position().y;
            }
        engine.input().BeginFrame();
        bool flap = cat->position().y < target - 0.3f && cat->Get<Rigidbody>()->velocity().y < 0;
        if (flap) engine.input().KeyDown("a");
        engine.Frame(kFrame);
        if (flap) engine.input().KeyUp("a");
    }
    Engine engine;
    int crashes = 0;
};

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
