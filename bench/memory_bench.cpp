// Resident memory of every scene as the window build has it: sounds baked ahead on
// the sound baker's thread, every frame drawn by the software drawer at 720x1280, ten
// seconds of play. The pet home and each of its rooms (the music room with a song, the
// piano with a finger gliding over the keys), the loader, each mini-game (tapped every
// half second, so the games that start with a tap are played), and the pet home while
// a gameplay video records. Budget: <= 80 MB resident in every scene, <= 100 MB while
// recording. Run one scene per process for a clean figure, e.g.
// --benchmark_filter=BM_ResidentMemory/1/ (this binary is some 11 MB heavier than the
// game itself: the benchmark library and every bench's code).
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include "bench/bench_scenes.h"
#include "platform/backend.h"
#include "platform/resources.h"
#include "platform/sdl/sprite_rasters.h"
#include "platform/video_service.h"

namespace purrlo {
namespace {

double ResidentMb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * 4096 / (1024 * 1024);
}

// Ten seconds of frames (a pause of two in the middle: the baker's queue done), each
// one stepped by `frame` and drawn (`paced`: at 60 a second in real time, as a recorder
// takes them); then the figures, against `budget`.
void Measure(benchmark::State& state, const std::string& name, Engine& engine, const std::function<void()>& frame,
             double budget = 80, bool paced = false) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    auto drawer = MakeOffscreenDrawer(720, 1280);
    if (!drawer) {
        state.SkipWithError("no offscreen drawer");
        return;
    }
    auto next = std::chrono::steady_clock::now();
    auto step = [&] {
        frame(), drawer->DrawFrame(engine);
        if (paced) std::this_thread::sleep_until(next += std::chrono::microseconds(16667));
    };
    for (auto _ : state) {
        for (int i = 0; i < 300; ++i) step();
        std::this_thread::sleep_for(std::chrono::seconds(2));
        next = std::chrono::steady_clock::now();
        for (int i = 0; i < 300; ++i) step();
    }
    const double mb = ResidentMb();
    state.counters["resident_mb"] = mb;
    const double pictures = static_cast<double>(sdl::SpriteRasters::totalBytes()) / (1 << 20);
    const double turned = static_cast<double>(sdl::SpriteRasters::turnedBytes()) / (1 << 20);
    state.counters["pictures_mb"] = pictures;
    state.counters["turned_mb"] = turned;
    // The heap: what is in use, and what was freed but is still held by the allocator.
    const struct mallinfo2 heap = mallinfo2();
    const double used = static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
    const double held = static_cast<double>(heap.fordblks) / (1 << 20);
    state.counters["heap_used_mb"] = used;
    state.counters["heap_free_held_mb"] = held;
    std::fprintf(stderr,
                 "%s: %.1f MB resident (budget %.0f%s), of which sprite pictures %.1f MB, turned ones %.1f MB; heap in "
                 "use %.1f MB, freed but held %.1f MB\n",
                 name.c_str(), mb, budget, mb <= budget ? "" : ": OVER", pictures, turned, used, held);
}

void BM_ResidentMemory(benchmark::State& state) {
    Resources::BakeSoundsAhead(true);
    const auto room = static_cast<bench::HomeRoom>(state.range(0));
    bench::HomeRoomRun run(room);
    Measure(state, bench::HomeRoomRun::Name(room), *run.engine, [&] { run.Frame(), run.MixAudio(); });
    Resources::BakeSoundsAhead(false);
}
BENCHMARK(BM_ResidentMemory)
    ->Arg(static_cast<int>(bench::HomeRoom::PetHome))
    ->Arg(static_cast<int>(bench::HomeRoom::MusicRoomWithSong))
    ->Arg(static_cast<int>(bench::HomeRoom::PianoGlissando))
    ->Arg(static_cast<int>(bench::HomeRoom::Kitchen))
    ->Arg(static_cast<int>(bench::HomeRoom::Bathroom))
    ->Arg(static_cast<int>(bench::HomeRoom::Bedroom))
    ->Arg(static_cast<int>(bench::HomeRoom::DressUp))
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

const char* SceneName(int scene) {
    static const char* const kNames[] = {"loader",         "pet home",      "Flappy Kitty", "Food Drop", "Cat vs. Dog",
                                         "Cat vs. Spikes", "Jumping Kitty", "MasterMind",   "Tic Tac Toe"};
    return scene >= 0 && scene < 9 ? kNames[scene] : "?";
}

// The loader (its first four seconds, before it opens the pet home) and the mini-games,
// their first-time screens seen; a mini-game is tapped in its middle twice a second.
void BM_ResidentMemoryScene(benchmark::State& state) {
    Resources::BakeSoundsAhead(true);
    const int scene = static_cast<int>(state.range(0));
    std::unique_ptr<Engine> engine = bench::MakeHomeEngine(1);
    for (const char* seen : {"tutWatch", "Tutorijal", "MasterPrvi"}) engine->store().SetString(seen, "aa");
    engine->LoadSceneNow(scene);
    int n = 0;
    const Vec2 middle{360, 640};
    Measure(state, SceneName(scene), *engine, [&] {
        engine->input().BeginFrame();
        if (scene != 0 && n % 30 == 0) engine->input().PointerDown(0, middle);
        if (scene != 0 && n % 30 == 3) engine->input().PointerUp(0, middle);
        // The loader is measured before it leaves: its frames stop at four seconds.
        if (scene != 0 || n < 240) engine->Frame(bench::kFrame);
        Mixer::Instance().MixFrame(bench::kFrame);
        ++n;
    });
    Resources::BakeSoundsAhead(false);
}
BENCHMARK(BM_ResidentMemoryScene)
    ->Arg(0)
    ->DenseRange(2, 8)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// The pet home while a gameplay video records (the encoder's module and buffers loaded).
void BM_ResidentMemoryRecording(benchmark::State& state) {
    Resources::BakeSoundsAhead(true);
    bench::HomeRoomRun run(bench::HomeRoom::PetHome);
    const auto folder = std::filesystem::temp_directory_path() / ("purrlo-bench-memory-" + std::to_string(getpid()));
    run.engine->services().video = MakeVideoRecorder(*run.engine, folder.string(), false);
    auto& video = *run.engine->services().video;
    if (!video.IsRecordingSupported() || !video.StartRecording()) {
        state.SkipWithError("no H.264/AAC encoder to record with");
    } else {
        Measure(state, "pet home, recording", *run.engine, [&] { run.Frame(), run.MixAudio(); }, 100, true);
        video.StopRecording();
    }
    run.engine.reset();
    std::filesystem::remove_all(folder);
    Resources::BakeSoundsAhead(false);
}
BENCHMARK(BM_ResidentMemoryRecording)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace purrlo
