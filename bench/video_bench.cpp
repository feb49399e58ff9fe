// A drawn frame of the pet home while a gameplay video records, against the
// same frame without recording, as a player's machine pays for it: the frames run at
// 60 a second in real time, and the cost is the whole process's processor time (every
// thread: the game's, the encoder's, the sound's), not the game thread's alone.
// Counters: cpu_ms_per_frame with and without recording, the share of a core each,
// and x_without_recording (budget: at most 1.3); the game thread's part of a frame
// (game_thread_ms: the rest is the encoder's and the other threads'); the resident
// memory without (before the first recording) and at most while recording. Two window
// sizes: 720x1280, halved straight into the video's colour planes, and the window's
// first size on a 1080-line display, 516x918, fitted into 358x640 in the same pass.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <memory>

#include "care/KontrolaEnergija.h"
#include "platform/audio.h"
#include "platform/backend.h"
#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/resources.h"
#include "platform/store.h"
#include "platform/timestamp.h"
#include "platform/video_service.h"

namespace {

using namespace purrlo;

struct RecordedHome {
    std::unique_ptr<Engine> engine;
    std::unique_ptr<Drawer> drawer;
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("purrlo-bench-video-" + std::to_string(getpid()));

    RecordedHome(int width, int height) {
        Resources::SetRoot(PURRLO_SOURCE_ASSETS);
        auto clock = std::make_unique<ManualClock>(ToEpochSeconds({2026, 1, 1, 9, 0, 0}));
        auto store = std::make_unique<MemoryStore>();
        store->SetString("tutorijal", "sadsadasdsad");
        for (auto* k : KontrolaEnergija::kKljuceviEnergije) store->SetInt(k, 70);
        for (auto* k : KontrolaEnergija::kKljuceviVremena) store->SetString(k, TimeStamp::Now(*clock));
        engine = std::make_unique<Engine>(std::move(store), std::move(clock), 1);
        engine->trace().sink = [](const std::string&) {};
        engine->screen().width = width;
        engine->screen().height = height;
        engine->services().video = MakeVideoRecorder(*engine, folder.string(), false);
        engine->LoadSceneNow(1);
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 0);
        drawer = MakeOffscreenDrawer(width, height);
        Seconds(120);  // past the start-up sequences, every sprite rasterised
    }
    ~RecordedHome() {
        engine.reset();
        std::filesystem::remove_all(folder);
    }
    // Frames as a window runs them (the game's step, its drawing and its sound), paced
    // at 60 a second; returns the process's processor seconds per frame.
    double CpuPerFrame(int frames) {
        const double cpu0 = ProcessCpuSeconds(), game0 = CpuSeconds(RUSAGE_THREAD);
        auto next = std::chrono::steady_clock::now();
        for (int i = 0; i < frames; ++i) {
            engine->Frame(1.f / 60);
            if (drawer) drawer->DrawFrame(*engine);
            Mixer::Instance().MixFrame(1.f / 60);
            next += std::chrono::microseconds(16667);
            std::this_thread::sleep_until(next);
        }
        gameThreadPerFrame = (CpuSeconds(RUSAGE_THREAD) - game0) / frames;
        return (ProcessCpuSeconds() - cpu0) / frames;
    }
    double gameThreadPerFrame = 0;  // of the last CpuPerFrame: the game thread's share
    double Seconds(int frames) { return CpuPerFrame(frames); }
    static double ProcessCpuSeconds() { return CpuSeconds(RUSAGE_SELF); }
    static double CpuSeconds(int who) {
        rusage u{};
        getrusage(who, &u);
        return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
    }
};

// The process's resident memory now (budget while recording: 100 MB).
double ResidentMb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024;
    return 0;
}

// Rounds of frames without and with a recording, one after the other, so that what
// else the machine does weighs on both alike.
void FramesWithAndWithoutRecording(benchmark::State& state, int width, int height) {
    RecordedHome h(width, height);
    if (!h.drawer) { state.SkipWithError("no offscreen drawer"); return; }
    auto& video = *h.engine->services().video;
    if (!video.IsRecordingSupported()) { state.SkipWithError("no H.264/AAC encoder"); return; }
    constexpr int kRounds = 8, kFrames = 150;
    double without = 0, with = 0, gameWithout = 0, gameWith = 0, residentWithout = 0, residentWith = 0;
    for (auto _ : state) {
        for (int round = 0; round < kRounds; ++round) {
            without += h.CpuPerFrame(kFrames) / kRounds;
            gameWithout += h.gameThreadPerFrame / kRounds;
            if (round == 0) residentWithout = ResidentMb();  // before the encoder is ever loaded
            if (!video.StartRecording()) { state.SkipWithError("recording did not start"); return; }
            h.CpuPerFrame(30);
            with += h.CpuPerFrame(kFrames) / kRounds;
            gameWith += h.gameThreadPerFrame / kRounds;
            residentWith = std::max(residentWith, ResidentMb());
            video.StopRecording();
            video.SetMetadata("Kitty", "bench");  // the file is finished here, between the rounds
            h.CpuPerFrame(30);
        }
    }
    state.counters["resident_mb_without"] = residentWithout;
    state.counters["resident_mb_recording"] = residentWith;
    state.counters["cpu_ms_per_frame_without"] = without * 1000;
    state.counters["cpu_ms_per_frame_recording"] = with * 1000;
    state.counters["game_thread_ms_without"] = gameWithout * 1000;
    state.counters["game_thread_ms_recording"] = gameWith * 1000;
    state.counters["core_percent_without"] = without * 60 * 100;
    state.counters["core_percent_recording"] = with * 60 * 100;
    if (without > 0) state.counters["x_without_recording"] = with / without;
}
void BM_HomeFrameWhileRecording720x1280(benchmark::State& state) { FramesWithAndWithoutRecording(state, 720, 1280); }
BENCHMARK(BM_HomeFrameWhileRecording720x1280)->Unit(benchmark::kMillisecond)->Iterations(1);

// The window's first size on a 1080-line display (85 % of its height, 9:16).
void BM_HomeFrameWhileRecording516x918(benchmark::State& state) { FramesWithAndWithoutRecording(state, 516, 918); }
BENCHMARK(BM_HomeFrameWhileRecording516x918)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
