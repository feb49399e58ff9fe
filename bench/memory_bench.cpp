// Resident memory of the pet home's rooms as the window build has them: sounds baked
// ahead on the sound baker's thread, every frame drawn by the software drawer at
// 720x1280, ten seconds of play. Budget: <= 80 MB resident in every scene. Run one
// room per process for a clean figure, e.g. --benchmark_filter=BM_ResidentMemory/1.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "bench/bench_scenes.h"
#include "platform/backend.h"
#include "platform/resources.h"
#include "platform/sdl/sprite_rasters.h"

namespace purrlo {
namespace {

double ResidentMb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * 4096 / (1024 * 1024);
}

void BM_ResidentMemory(benchmark::State& state) {
    Resources::BakeSoundsAhead(true);
    const auto room = static_cast<bench::HomeRoom>(state.range(0));
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    auto drawer = MakeOffscreenDrawer(720, 1280);
    if (!drawer) {
        state.SkipWithError("no offscreen drawer");
        return;
    }
    bench::HomeRoomRun run(room);
    for (auto _ : state) {
        for (int i = 0; i < 600; ++i) run.Frame(), run.MixAudio(), drawer->DrawFrame(*run.engine);
        std::this_thread::sleep_for(std::chrono::seconds(2));  // the baker's queue done
        for (int i = 0; i < 60; ++i) run.Frame(), run.MixAudio(), drawer->DrawFrame(*run.engine);
    }
    const double mb = ResidentMb();
    state.counters["resident_mb"] = mb;
    const double pictures = static_cast<double>(sdl::SpriteRasters::totalBytes()) / (1 << 20);
    const double turned = static_cast<double>(sdl::SpriteRasters::turnedBytes()) / (1 << 20);
    state.counters["pictures_mb"] = pictures;
    state.counters["turned_mb"] = turned;
    std::fprintf(stderr, "%s: %.1f MB resident (budget 80%s), of which sprite pictures %.1f MB, turned ones %.1f MB\n",
                 bench::HomeRoomRun::Name(room), mb, mb <= 80 ? "" : ": OVER", pictures, turned);
    Resources::BakeSoundsAhead(false);
}
BENCHMARK(BM_ResidentMemory)
    ->Arg(static_cast<int>(bench::HomeRoom::PetHome))
    ->Arg(static_cast<int>(bench::HomeRoom::MusicRoomWithSong))
    ->Arg(static_cast<int>(bench::HomeRoom::PianoGlissando))
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace purrlo
