// The real settled frames of the pet home, the music room with a song, the piano with
// a finger gliding over its keys, and Flappy Kitty, drawn by our drawer in software at
// 720x1280, side by side with two raw SDL programs in the same process:
//  - replay: exactly the renderer calls the frame asked for, run by hand;
//  - floor: the same number of sprites, each copied 1:1 at whole pixels (its own
//    texture, its own size, turned sprites unturned), rects filled as plain boxes.
// Budget: frame <= 1.5x floor (means; the p99 and the worst drawn frame are printed
// beside them). The replay shows what the drawer adds to the list's own renderer calls
// (building the list, and turning sprites that turn from frame to frame). Also counted per steady frame:
// heap allocations by C++ code (ours) and by SDL, and how the copies were drawn
// (PURRLO_BENCH_LIST=1 lists every copy that is not 1:1; PURRLO_TRACE_ALLOC=1 prints
// where the first few allocations of drawn frames come from).
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <new>

#include "bench/alloc_count.h"
#include "bench/bench_scenes.h"
#include "bench/frame_stats.h"
#include "platform/backend.h"
#include "platform/sdl/sdl_internal.h"

namespace {

std::atomic<long> gSdlAlloc{0};
SDL_malloc_func gMalloc;
SDL_calloc_func gCalloc;
SDL_realloc_func gRealloc;
SDL_free_func gFree;

void* CountMalloc(size_t n) { ++gSdlAlloc; return gMalloc(n); }
void* CountCalloc(size_t n, size_t s) { ++gSdlAlloc; return gCalloc(n, s); }
void* CountRealloc(void* p, size_t n) { ++gSdlAlloc; return gRealloc(p, n); }

// SDL's allocations are counted through its own hooks, which hand on to the allocator
// it had, so memory allocated before the hook is freed the same way.
const bool kSdlHooked = [] {
    SDL_GetMemoryFunctions(&gMalloc, &gCalloc, &gRealloc, &gFree);
    return SDL_SetMemoryFunctions(CountMalloc, CountCalloc, CountRealloc, gFree) == 0;
}();

}  // namespace

namespace purrlo {
namespace {

using sdl::DrawCommand;
using sdl::DrawList;

constexpr int kW = 720, kH = 1280;

std::unique_ptr<Drawer> SoftwareDrawer() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    return MakeOffscreenDrawer(kW, kH);
}

void Floor(SDL_Renderer* r, const DrawList& list) {
    for (const DrawCommand& c : list.commands) {
        if (c.kind == DrawCommand::Kind::Clear) {
            SDL_SetRenderDrawColor(r, c.color.r, c.color.g, c.color.b, 255);
            SDL_RenderClear(r);
        } else if (c.kind == DrawCommand::Kind::Fill) {
            SDL_SetRenderDrawColor(r, c.color.r, c.color.g, c.color.b, c.color.a);
            SDL_RenderFillRectF(r, &c.dst);
        } else if (c.kind == DrawCommand::Kind::Copy) {
            int w = c.src.w, h = c.src.h;
            if (c.wholeSource) SDL_QueryTexture(c.texture, nullptr, nullptr, &w, &h);
            SDL_Rect dst{static_cast<int>(std::lround(c.dst.x)), static_cast<int>(std::lround(c.dst.y)), w, h};
            SDL_SetTextureColorMod(c.texture, c.color.r, c.color.g, c.color.b);
            SDL_SetTextureAlphaMod(c.texture, c.color.a);
            SDL_RenderCopy(r, c.texture, c.wholeSource ? nullptr : &c.src, &dst);
        } else {  // shapes as plain boxes
            float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
            for (int i = 0; i < c.vertexCount; ++i) {
                const SDL_FPoint& p = list.vertices[c.firstVertex + i].position;
                x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
            }
            const SDL_Color& col = list.vertices[c.firstVertex].color;
            SDL_SetRenderDrawColor(r, col.r, col.g, col.b, col.a);
            SDL_FRect box{x0, y0, x1 - x0, y1 - y0};
            SDL_RenderFillRectF(r, &box);
        }
    }
    SDL_RenderPresent(r);
}

using bench::ThreadMs;

template <class F>
double MsPerFrame(F&& frame, int n) {
    double t0 = ThreadMs();
    for (int i = 0; i < n; ++i) frame();
    return (ThreadMs() - t0) / n;
}

// How the copies of the measured frames were drawn, summed over the frames.
struct CopyKinds {
    double copies = 0, exact = 0, turned = 0, shapes = 0;
    void Count(const DrawList& list, bool print) {
        for (const DrawCommand& c : list.commands) {
            if (c.kind == DrawCommand::Kind::Geometry || c.kind == DrawCommand::Kind::Fill) ++shapes;
            if (c.kind != DrawCommand::Kind::Copy) continue;
            ++copies;
            exact += c.oneToOne();
            turned += c.angle != 0 || c.flip != SDL_FLIP_NONE;
            if (print && !c.oneToOne()) {
                int w = 0, h = 0;
                SDL_QueryTexture(c.texture, nullptr, nullptr, &w, &h);
                std::fprintf(stderr, "  %dx%d -> %.1f,%.1f %.1fx%.1f angle %.3f flip %d\n", w, h, c.dst.x, c.dst.y,
                             c.dst.w, c.dst.h, c.angle, static_cast<int>(c.flip));
            }
        }
    }
};

constexpr double kFloorBudget = 1.5;

// Runs the scene's frames with drawing, then compares the drawn frame with its
// replay and its floor, and reports the steady frame's allocations.
template <class Step>
void Compare(benchmark::State& state, const char* name, Engine& engine, Step&& step) {
    auto drawer = SoftwareDrawer();
    if (!drawer) {
        state.SkipWithError("no offscreen drawer");
        return;
    }
    SDL_Renderer* renderer = sdl::RendererOf(*drawer);
    for (int i = 0; i < 90; ++i) step(), drawer->DrawFrame(engine);  // art rasterised, sizes settled
    for (auto _ : state) {
        step();
        drawer->DrawFrame(engine);
    }
    constexpr int kFrames = 120;
    double logic = MsPerFrame(step, kFrames);
    // The real frame: the scene goes on (idle animations, particles) and is drawn.
    // The real frame (the scene goes on: idle animations, particles), and right after
    // each one its own list replayed by hand and its 1:1 floor, on the same textures.
    bench::FrameTimes drawnTimes, replayTimes, floorTimes;
    CopyKinds kinds;
    for (int i = 0; i < kFrames; ++i) {
        step();
        drawnTimes.Time([&] { drawer->DrawFrame(engine); });
        const DrawList& list = *sdl::LastDrawList(*drawer);
        replayTimes.Time([&] { sdl::ExecuteDrawList(renderer, list), SDL_RenderPresent(renderer); });
        floorTimes.Time([&] { Floor(renderer, list); });
        kinds.Count(list, i == kFrames - 1 && std::getenv("PURRLO_BENCH_LIST"));
    }
    const double drawn = drawnTimes.mean(), replay = replayTimes.mean(), floor = floorTimes.mean();
    // Allocations of steady frames (logic and drawing).
    long news = bench::HeapAllocations(), sdlAllocs = gSdlAlloc, logicNews = 0;
    for (int i = 0; i < kFrames; ++i) {
        long before = bench::HeapAllocations();
        step();
        logicNews += bench::HeapAllocations() - before;
        static int traceLeft = std::getenv("PURRLO_TRACE_ALLOC") ? 4 : 0;
        bench::gTraceAllocations = traceLeft;
        drawer->DrawFrame(engine);
        traceLeft = bench::gTraceAllocations;
        bench::gTraceAllocations = 0;
    }
    double newsPerFrame = static_cast<double>(bench::HeapAllocations() - news) / kFrames;
    // The same picture drawn again and again, once its sprites settled (their pictures
    // are made in the first few frames): must allocate nothing.
    for (int i = 0; i < 130; ++i) drawer->DrawFrame(engine);  // a turn held this long earns a sharp picture
    long frozenBefore = bench::HeapAllocations();
    for (int i = 0; i < kFrames; ++i) drawer->DrawFrame(engine);
    long frozen = bench::HeapAllocations() - frozenBefore;
    double logicPerFrame = static_cast<double>(logicNews) / kFrames;
    double sdlPerFrame = static_cast<double>(gSdlAlloc - sdlAllocs) / kFrames;
    const double copies = kinds.copies / kFrames, exact = kinds.exact / kFrames, turned = kinds.turned / kFrames,
                 shapes = kinds.shapes / kFrames;
    state.counters["x_floor"] = drawn / floor;
    state.counters["drawn_p99_ms"] = drawnTimes.percentile(99);
    state.counters["drawn_worst_ms"] = drawnTimes.worst();
    state.counters["x_replay"] = drawn / replay;
    state.counters["allocs_ours"] = newsPerFrame;
    state.counters["allocs_unchanged_frames"] = static_cast<double>(frozen);
    state.counters["allocs_sdl"] = sdlPerFrame;
    state.counters["logic_ms"] = logic;
    std::fprintf(stderr,
                 "%s: drawn %.2f ms (p99 %.2f, worst %.2f), replay %.2f ms, 1:1 floor %.2f ms (p99 %.2f, worst %.2f) "
                 "-> %.2fx floor (budget %.1f%s), %.2fx replay; logic %.3f ms; copies a frame %.1f (%.1f 1:1, "
                 "%.1f turned or mirrored, %.1f scaled), %.1f shapes; allocations a frame: %.1f ours (%.1f in logic), %.1f SDL; "
                 "%ld in %d unchanged frames drawn again\n",
                 name, drawn, drawnTimes.percentile(99), drawnTimes.worst(), replay, floor, floorTimes.percentile(99),
                 floorTimes.worst(), drawn / floor, kFloorBudget, drawn / floor <= kFloorBudget ? "" : ": OVER",
                 drawn / replay, logic, copies, exact, turned, copies - exact - turned, shapes,
                 newsPerFrame, logicPerFrame, sdlPerFrame, frozen, kFrames);
}

void BM_PetHomeFrameVsReplayAndFloor(benchmark::State& state) {
    auto engine = bench::MakeHomeEngine(1);
    Compare(state, "pet home", *engine, [&] { engine->Frame(bench::kFrame); });
}
BENCHMARK(BM_PetHomeFrameVsReplayAndFloor)->Unit(benchmark::kMillisecond);

void BM_PetHomeInNeedFrameVsReplayAndFloor(benchmark::State& state) {
    auto engine = bench::MakeHomeEngine(1, 720, 1280, 30);
    Compare(state, "pet home, needs at 30", *engine, [&] { engine->Frame(bench::kFrame); });
}
BENCHMARK(BM_PetHomeInNeedFrameVsReplayAndFloor)->Unit(benchmark::kMillisecond);

void BM_RoomFrameVsReplayAndFloor(benchmark::State& state) {
    const auto room = static_cast<bench::HomeRoom>(state.range(0));
    bench::HomeRoomRun run(room);
    Compare(state, bench::HomeRoomRun::Name(room), *run.engine, [&] { run.Frame(), run.MixAudio(); });
}
BENCHMARK(BM_RoomFrameVsReplayAndFloor)
    ->Arg(static_cast<int>(bench::HomeRoom::MusicRoomWithSong))
    ->Arg(static_cast<int>(bench::HomeRoom::PianoGlissando))
    ->Unit(benchmark::kMillisecond);

void BM_FlappyFrameVsReplayAndFloor(benchmark::State& state) {
    bench::FlappyRun run;
    Compare(state, "flappy kitty", run.engine, [&] { run.Frame(); });
}
BENCHMARK(BM_FlappyFrameVsReplayAndFloor)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace purrlo
