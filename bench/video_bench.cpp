// A drawn 720x1280 frame of the pet home while a gameplay video records, against the
// same frame without recording (counter x_without_recording; the aim is at most 1.25):
// the game thread only reads the picture back and queues it, encoding runs elsewhere.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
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

    RecordedHome() {
        Resources::SetRoot(PURRLO_SOURCE_ASSETS);
        auto clock = std::make_unique<ManualClock>(ToEpochSeconds({2026, 1, 1, 9, 0, 0}));
        auto store = std::make_unique<MemoryStore>();
        store->SetString("tutorijal", "sadsadasdsad");
        for (auto* k : KontrolaEnergija::kKljuceviEnergije) store->SetInt(k, 70);
        for (auto* k : KontrolaEnergija::kKljuceviVremena) store->SetString(k, TimeStamp::Now(*clock));
        engine = std::make_unique<Engine>(std::move(store), std::move(clock), 1);
        engine->trace().sink = [](const std::string&) {};
        engine->services().video = MakeVideoRecorder(*engine, folder.string(), false);
        engine->LoadSceneNow(1);
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 0);
        drawer = MakeOffscreenDrawer(720, 1280);
        Seconds(120);  // past the start-up sequences, every sprite rasterised
    }
    ~RecordedHome() {
        engine.reset();
        std::filesystem::remove_all(folder);
    }
    // Seconds per frame: the game's step, its drawing and its sound, as a window runs them.
    double Seconds(int frames) {
        auto t0 = std::chrono::steady_clock::now();
        for (int i = 0; i < frames; ++i) {
            engine->Frame(1.f / 60);
            if (drawer) drawer->DrawFrame(*engine);
            Mixer::Instance().MixFrame(1.f / 60);
        }
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() / frames;
    }
};

void BM_HomeFrameWhileRecording720x1280(benchmark::State& state) {
    RecordedHome h;
    if (!h.drawer) { state.SkipWithError("no offscreen drawer"); return; }
    auto& video = *h.engine->services().video;
    if (!video.IsRecordingSupported()) { state.SkipWithError("no H.264/AAC encoder"); return; }
    double without = h.Seconds(120);
    if (!video.StartRecording()) { state.SkipWithError("recording did not start"); return; }
    h.Seconds(30);
    double total = 0;
    long frames = 0;
    for (auto _ : state) {
        total += h.Seconds(1);
        ++frames;
    }
    video.StopRecording();
    video.SetMetadata("Kitty", "bench");
    if (frames > 0 && without > 0) state.counters["x_without_recording"] = (total / frames) / without;
}
BENCHMARK(BM_HomeFrameWhileRecording720x1280)->Unit(benchmark::kMillisecond)->MinTime(3);

}  // namespace
