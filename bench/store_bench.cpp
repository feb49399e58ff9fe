// Cost of one frame's settings writes: the needs model stores the five needs each
// frame it changes them, and the engine commits once per frame.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>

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

void BM_ReadNeed(benchmark::State& state) {
    purrlo::MemoryStore store;
    store.SetInt("EnergijaKuhinja", 35);
    for (auto _ : state) benchmark::DoNotOptimize(store.GetInt("EnergijaKuhinja"));
}
BENCHMARK(BM_ReadNeed);

}  // namespace
