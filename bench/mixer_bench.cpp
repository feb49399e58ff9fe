// The audio thread's block: the mixer rendering 1024 samples (23 ms of sound) of a
// busy music room, as the audio device asks for them: the house's bed and a song
// (the music group), the purr in its own mixer group, and eight piano strings at
// different pitches (the resampling path), every clip synthesised from the game's
// sound descriptions. Budget: no heap allocation in a block, and at most 1 % of the
// block's own duration (0.23 ms) of the audio thread's CPU.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "bench/alloc_count.h"
#include "bench/frame_stats.h"
#include "platform/audio.h"
#include "platform/resources.h"

namespace purrlo {
namespace {

constexpr int kBlock = 1024;

void BM_MixerBlockOfABusyMusicRoom(benchmark::State& state) {
    Resources::SetRoot(PURRLO_SOURCE_ASSETS);
    Mixer::Instance().SetGroupDb("PricanjeVolume", -6);
    std::vector<std::unique_ptr<AudioSource>> sources;
    auto add = [&](const std::string& sound, const char* group, float pitch, bool loop) {
        auto s = std::make_unique<AudioSource>();
        s->clip = Resources::LoadSound(sound);
        s->mixerGroup = group;
        s->pitch = pitch;
        s->loop = loop;
        s->volume = 0.7f;
        s->Play();
        sources.push_back(std::move(s));
    };
    add("sounds/home/ambient", Mixer::kMusicGroup, 1, true);
    add("sounds/songs/4", Mixer::kMusicGroup, 1, true);
    add("sounds/home/10", "Pricanje", 1, true);
    const std::array<float, 8> pitches = {0.5f, 0.75f, 1, 1.122f, 1.26f, 1.5f, 1.68f, 2};
    for (size_t i = 0; i < pitches.size(); ++i)
        add("sounds/piano/" + std::string(i < 9 ? "0" : "") + std::to_string(i + 1), "", pitches[i], true);
    std::vector<float> out(kBlock);
    for (int i = 0; i < 20; ++i) Mixer::Instance().Render(out.data(), kBlock, true);  // every clip made
    bench::FrameTimes blocks;
    long allocs = 0, n = 0;
    for (auto _ : state) {
        const long a = bench::HeapAllocations();
        blocks.Time([&] { Mixer::Instance().Render(out.data(), kBlock, true); });
        allocs += bench::HeapAllocations() - a;
        ++n;
    }
    blocks.Report(state, "mixer, 11 emitters", "block", 0.232);
    state.counters["allocs/block"] = n ? static_cast<double>(allocs) / static_cast<double>(n) : 0;
    std::fprintf(stderr, "mixer, 11 emitters: %.2f heap allocations a block (budget 0)\n",
                 n ? static_cast<double>(allocs) / static_cast<double>(n) : 0.0);
    sources.clear();
    Mixer::Instance().SetGroupDb("PricanjeVolume", 0);
}
BENCHMARK(BM_MixerBlockOfABusyMusicRoom)->Iterations(4000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace purrlo
