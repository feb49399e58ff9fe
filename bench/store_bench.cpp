// Cost of one frame's settings writes: the needs model stores the five needs each
// frame it changes them, and the engine commits once per frame.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>
#include <vector>

#include "platform/store.h"

namespace {

void BM_FiveNeedsAndFlush(benchmark::State& state) {
    namespace fs = std::filesystem;
    std::string tmpl = (fs::temp_directory_path() / "purrlo-bench-XXXXXX").string();
    std::string dir = mkdtemp(tmpl.data());
    {
        auto store = purrlo::OpenSqliteStore(dir + "/settings.db", nullptr);
        const char* keys[] = {"EnergijaSpavacaSoba", "EnergijaSobaIgra", "EnergijaSobaDress", "EnergijaKuhinja",
                              "EnergijaKupatilo"};
        int frame = 0;
        for (auto _ : state) {
            ++frame;
            for (int i = 0; i < 5; ++i) store->SetInt(keys[i], (frame + i) % 101);
            store->Flush();
        }
        state.SetItemsProcessed(state.iterations());
        state.SetLabel("one frame = five SetInt + Flush (WAL, synchronous=NORMAL)");
    }
    std::error_code ec;
    fs::remove_all(dir, ec);
}
BENCHMARK(BM_FiveNeedsAndFlush)->Unit(benchmark::kMicrosecond);

// The same frame's writes and commit at a game's pace (the rest of a frame passes
// between commits: 16 ms as at 60 frames a second, and 2 ms for a long session in
// little time), each timed on its own: the mean, the 99th percentile and the worst
// commit of a long session, so a copy of the log inside a commit shows (budget: every
// frame's store writes <= 30 us).
void BM_StoreCommitAtFramePace(benchmark::State& state) {
    namespace fs = std::filesystem;
    std::string tmpl = (fs::temp_directory_path() / "purrlo-bench-XXXXXX").string();
    std::string dir = mkdtemp(tmpl.data());
    const char* keys[] = {"EnergijaSpavacaSoba", "EnergijaSobaIgra", "EnergijaSobaDress", "EnergijaKuhinja",
                          "EnergijaKupatilo"};
    const int frames = static_cast<int>(state.range(0));
    std::vector<double> us(static_cast<size_t>(frames));
    for (auto _ : state) {
        auto store = purrlo::OpenSqliteStore(dir + "/settings.db", nullptr);
        for (int frame = 0; frame < frames; ++frame) {
            auto t0 = std::chrono::steady_clock::now();
            for (int i = 0; i < 5; ++i) store->SetInt(keys[i], (frame + i) % 101);
            store->Flush();
            us[static_cast<size_t>(frame)] = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
            std::this_thread::sleep_for(std::chrono::milliseconds(state.range(1)));
        }
    }
    double mean = 0;
    for (double u : us) mean += u;
    mean /= frames;
    std::sort(us.begin(), us.end());
    state.counters["mean_us"] = mean;
    state.counters["p99_us"] = us[static_cast<size_t>(frames * 0.99)];
    state.counters["worst_us"] = us.back();
    state.SetLabel("five SetInt + Flush a frame, " + std::to_string(state.range(1)) + " ms apart (budget 30 us every frame)");
    std::error_code ec;
    fs::remove_all(dir, ec);
}
BENCHMARK(BM_StoreCommitAtFramePace)->Args({3000, 2})->Args({1000, 16})->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_ReadNeed(benchmark::State& state) {
    purrlo::MemoryStore store;
    store.SetInt("EnergijaKuhinja", 35);
    for (auto _ : state) benchmark::DoNotOptimize(store.GetInt("EnergijaKuhinja"));
}
BENCHMARK(BM_ReadNeed);

}  // namespace
