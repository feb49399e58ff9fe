// Jumping Kitty headless: the cost of a frame at the start of a climb and after the
// cat has climbed 10,000 units. The pools make the two the same: nothing is created
// on the way up, and what scrolls away below returns to its pool. The climb is
// driven at a steady 24 units a second through the generator's whole menu (the cat
// shielded and immune, so monsters passed on the way do not end it). Also the logic
// of each frame as the window runs it, with the frame drawn in between (budget 0.05 ms
// a frame; mean, p99 and worst frame).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "bench/bench_scenes.h"
#include "bench/frame_stats.h"
#include "platform/backend.h"
#include "minigames/jumping/Bazeni.h"
#include "minigames/jumping/Pudla.h"
#include "platform/bodies.h"
#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/services.h"

namespace purrlo {
namespace {

constexpr float kFrame = 1.f / 60;
constexpr float kBrzina = 24;

struct JumpRun : bench::MiniGameRun {
    JumpRun() {
        Open(6, "Tutorijal");
        cat = engine.world().Find("kobeGlavni");
        pudla = cat->Get<jumping::Pudla>();
        pudla->BrojkaPudlica = 2;
    }
    void Frame() {
        pudla->PokupljenStit = true;
        if (auto* rb = cat->Get<Rigidbody>()) {
            rb->SetGravityScale(0);
            rb->SetVelocity({0, kBrzina, 0});
        }
        engine.input().BeginFrame();
        engine.Frame(kFrame);
    }
    void ClimbTo(float y) {
        while (cat->position().y < y && !jumping::Pudla::Mrtav) Frame();
    }
    int Objects() {
        int n = 0;
        engine.world().ForEach([&](GameObject&) { ++n; });
        return n;
    }
    int Used() {
        GameObject* pools = engine.world().Find("Bazeni");
        int n = 0;
        for (auto& p : pools->children()) n += p->childCount() - jumping::Slobodnih(*p);
        return n;
    }
    GameObject* cat = nullptr;
    jumping::Pudla* pudla = nullptr;
};

void BM_JumpingFrame(benchmark::State& state) {
    JumpRun run;
    const int objects = run.Objects();
    run.ClimbTo(static_cast<float>(state.range(0)));
    for (auto _ : state) run.Frame();
    state.counters["height"] = run.cat->position().y;
    state.counters["objects_made"] = run.Objects() - objects;
    state.counters["in_use"] = run.Used();
    state.counters["dead"] = jumping::Pudla::Mrtav ? 1 : 0;
}
BENCHMARK(BM_JumpingFrame)->Arg(0)->Arg(10000)->Iterations(3000)->Unit(benchmark::kMicrosecond);

void BM_JumpingLogicInTheFrameLoop(benchmark::State& state) {
    JumpRun run;
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    auto drawer = MakeOffscreenDrawer(720, 1280);
    if (!drawer) {
        state.SkipWithError("no offscreen drawer");
        return;
    }
    drawer->SetSkipUnchanged(true);
    for (int i = 0; i < 60; ++i) run.Frame(), drawer->DrawFrame(run.engine);
    bench::FrameTimes logic;
    for (auto _ : state) {
        logic.Time([&] { run.Frame(); });
        drawer->DrawFrame(run.engine);
    }
    logic.Report(state, "jumping kitty", "logic", 0.05);
    state.counters["dead"] = jumping::Pudla::Mrtav ? 1 : 0;
}
BENCHMARK(BM_JumpingLogicInTheFrameLoop)->Iterations(1500)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace purrlo
