// The logic of a frame of the pet home's rooms as the window runs it: each frame's
// logic (input, scripts, sequences, animation, physics) timed by itself, with the
// frame drawn by the software drawer in between, as in the window's frame loop (the
// drawing cools the caches the logic finds warm in a hot loop). The pet home, the
// music room with a song, and the piano with a finger gliding over the keys.
// Budget: logic <= 0.05 ms a frame (mean; the p99 and the worst frame beside it).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "bench/bench_scenes.h"
#include "bench/frame_stats.h"
#include "platform/backend.h"
#include "platform/resources.h"

namespace purrlo {
namespace {

constexpr double kLogicBudgetMs = 0.05;

void BM_RoomLogicInTheFrameLoop(benchmark::State& state) {
    const auto room = static_cast<bench::HomeRoom>(state.range(0));
    Resources::BakeSoundsAhead(true);  // as the window does: sounds are made on the baker's thread
    bench::HomeRoomRun run(room);
    std::this_thread::sleep_for(std::chrono::seconds(2));
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    auto drawer = MakeOffscreenDrawer(720, 1280);
    if (!drawer) {
        state.SkipWithError("no offscreen drawer");
        return;
    }
    drawer->SetSkipUnchanged(true);  // as the window does
    for (int i = 0; i < 60; ++i) run.Frame(), run.MixAudio(), drawer->DrawFrame(*run.engine);
    bench::FrameTimes logic;
    for (auto _ : state) {
        logic.Time([&] { run.Frame(); });
        run.MixAudio();
        drawer->DrawFrame(*run.engine);
    }
    logic.Report(state, bench::HomeRoomRun::Name(room), "logic", kLogicBudgetMs);
    Resources::BakeSoundsAhead(false);
}
BENCHMARK(BM_RoomLogicInTheFrameLoop)
    ->Arg(static_cast<int>(bench::HomeRoom::PetHome))
    ->Arg(static_cast<int>(bench::HomeRoom::MusicRoomWithSong))
    ->Arg(static_cast<int>(bench::HomeRoom::PianoGlissando))
    ->Iterations(1200)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace purrlo
