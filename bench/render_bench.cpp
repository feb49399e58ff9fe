// Drawing cost: a 720x1280 software-rendered frame of 300 sprites through our drawer
// against plain SDL_RenderCopy of the same 300 textures (the drawer's budget is 1.5x
// the raw copy), the same with a third of the sprites swaying (turned a little more or
// less every frame, as tails and ears do), and the time from nothing to the first drawn
// frame of the loader.
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "bench/frame_stats.h"
#include "platform/backend.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/render.h"
#include "platform/resources.h"

using namespace purrlo;

namespace {

// Both sides of the comparison share these three numbers: Scene builds its sprites and drawer from
// them, Raw its textures and window. Changing one changes both workloads together, which keeps the
// ratio between them meaningful.
constexpr int kSprites = 300;
constexpr int kW = 720, kH = 1280;

// The multipliers spread the colours: i = 1 gives #35611f. All three channels repeat after 256, so
// sprite 256 gets the same markup as sprite 0.
std::string Blob(int i) {
    char svg[512];
    std::snprintf(svg, sizeof svg,
                  "<svg xmlns='http://www.w3.org/2000/svg' width='128' height='128'>"
                  "<circle cx='64' cy='64' r='60' fill='#%02x%02x%02x' fill-opacity='0.8'/></svg>",
                  (i * 53) % 256, (i * 97) % 256, (i * 31) % 256);
    return svg;
}

struct Scene {
    std::unique_ptr<Engine> engine;
    // Declared after the engine, so it is destroyed before the engine it has been drawing. It
    // stays null when no offscreen drawer can be made, and callers must check it.
    std::unique_ptr<Drawer> drawer;
    Scene() {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        engine = std::make_unique<Engine>(std::make_unique<MemoryStore>(), std::make_unique<ManualClock>(), 1);
        engine->screen().width = kW;
        engine->screen().height = kH;
        GameObject& c = engine->world().Create("Main Camera");
        c.localPosition = {0, 0, -10};
        auto& cam = c.Add<Camera>();
        cam.orthographicSize = 6.4f;  // 100 px per unit: each 128 px sprite shows at 128 px
        for (int i = 0; i < kSprites; ++i) {
            GameObject& o = engine->world().Create("s" + std::to_string(i));
            // The view is 7.2 by 12.8 units and 0.64 is half a sprite, so every centre stays far
            // enough in for the whole sprite to show. For i = 1 the centre is (0.74, 1.34); x runs
            // from -2.96 to 2.74.
            o.localPosition = {-3.6f + 0.64f + (i * 37 % 58) / 10.f, -6.4f + 0.64f + (i * 71 % 116) / 10.f, 0};
            auto& sr = o.Add<SpriteRenderer>();
            auto sp = std::make_shared<SpriteAsset>();
            sp->svgData = Blob(i);
            sp->widthPx = sp->heightPx = 128;
            sr.sprite = sp;
            // Neighbouring sprites land on different layers, so creation order is not the layer
            // order.
            sr.sortingOrder = i % 7;
        }
        drawer = MakeOffscreenDrawer(kW, kH);
        if (drawer) drawer->DrawFrame(*engine);  // rasterise once, outside the timing
    }
};

// The same frame drawn by hand: 300 ready textures copied in a loop.
struct Raw {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::vector<SDL_Texture*> textures;
    std::vector<SDL_FRect> rects;
    Raw() {
        window = SDL_CreateWindow("raw", 0, 0, kW, kH, 0);
        renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
        // On failure the vectors stay empty and renderer stays null; Frame must not be called
        // then, while the destructor copes with either state.
        if (!renderer) return;
        std::vector<uint32_t> px(128 * 128);
        for (int i = 0; i < kSprites; ++i) {
            for (int y = 0; y < 128; ++y)
                for (int x = 0; x < 128; ++x) {
                    int dx = x - 64, dy = y - 64;
                    // A disc of radius 60 at alpha 0xCC (204 of 255, or 0.8), like the circle in
                    // Blob. The unsigned product wraps, and the shift by 8 clears its top byte so
                    // the colour cannot disturb the alpha: i = 1 gives 0xCC9E3779.
                    px[y * 128 + x] = dx * dx + dy * dy < 3600 ? 0xCC000000u | static_cast<uint32_t>(i * 2654435761u >> 8) : 0;
                }
            SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 128, 128);
            // The pitch is in bytes, four per pixel. The pixels are copied into the texture, so px
            // can be reused for the next one.
            SDL_UpdateTexture(t, nullptr, px.data(), 128 * 4);
            SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
            textures.push_back(t);
            rects.push_back({static_cast<float>(i * 37 % 58) * 10.f, static_cast<float>(i * 71 % 116) * 10.f, 128, 128});
        }
    }
    ~Raw() {
        // Textures belong to the renderer and the renderer to the window, hence this order.
        for (auto* t : textures) SDL_DestroyTexture(t);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
    }
    void Frame() {
        SDL_SetRenderDrawColor(renderer, 50, 80, 100, 255);
        SDL_RenderClear(renderer);
        for (int i = 0; i < kSprites; ++i) SDL_RenderCopyF(renderer, textures[i], nullptr, &rects[i]);
        SDL_RenderPresent(renderer);
    }
};

template <class F>
double SecondsPerFrame(F&& frame, int n) {
    auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < n; ++i) frame();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() / n;
}

void BM_Drawer300Sprites(benchmark::State& state) {
    Scene scene;
    if (!scene.drawer) {
        state.SkipWithError("no offscreen drawer");
        return;
    }
    for (auto _ : state) scene.drawer->DrawFrame(*scene.engine);
    // Built after the measured loop, so its set-up never enters the drawer's timing. Without a
    // renderer only the ratio is left out.
    Raw raw;
    if (!raw.renderer) return;
    double ours = SecondsPerFrame([&] { scene.drawer->DrawFrame(*scene.engine); }, 40);
    double plain = SecondsPerFrame([&] { raw.Frame(); }, 40);
    // Dimensionless: 12 ms against 8 ms would give 1.5.
    state.counters["vs_raw_copy"] = ours / plain;  // budget: 1.5
    std::fprintf(stderr, "drawer %.2f ms, raw SDL_RenderCopy %.2f ms per frame: ratio %.2f (budget 1.5)\n", ours * 1e3,
                 plain * 1e3, ours / plain);
}
BENCHMARK(BM_Drawer300Sprites)->Unit(benchmark::kMillisecond);

// A third of the sprites sway by up to 12 degrees, each at its own pace; the raw copy
// draws every sprite unturned. Mean, p99 and worst frame (this thread's CPU).
void BM_Drawer300SpritesAThirdSwaying(benchmark::State& state) {
    Scene scene;
    if (!scene.drawer) {
        state.SkipWithError("no offscreen drawer");
        return;
    }
    std::vector<GameObject*> swaying;
    for (int i = 0; i < kSprites; i += 3) swaying.push_back(scene.engine->world().Find("s" + std::to_string(i)));
    int frame = 0;
    auto sway = [&] {
        ++frame;
        for (size_t k = 0; k < swaying.size(); ++k)
            swaying[k]->localEulerAngles.z = 12.f * std::sin(frame * 0.07f + static_cast<float>(k));
    };
    for (int i = 0; i < 60; ++i) sway(), scene.drawer->DrawFrame(*scene.engine);
    purrlo::bench::FrameTimes ours;
    for (auto _ : state) {
        sway();
        ours.Time([&] { scene.drawer->DrawFrame(*scene.engine); });
    }
    Raw raw;
    if (!raw.renderer) return;
    purrlo::bench::FrameTimes plain;
    for (int i = 0; i < 60; ++i) plain.Time([&] { raw.Frame(); });
    state.counters["vs_raw_copy"] = ours.mean() / plain.mean();
    ours.Report(state, "300 sprites, a third swaying", "drawer", plain.mean() * 1.5);
    std::fprintf(stderr, "  raw SDL_RenderCopy of the 300 unturned: %.2f ms; ratio %.2f (budget 1.5)\n", plain.mean(),
                 ours.mean() / plain.mean());
}
BENCHMARK(BM_Drawer300SpritesAThirdSwaying)->Iterations(240)->Unit(benchmark::kMillisecond);

void BM_RawRenderCopy300(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // The hint and the driver variable must be in place before the video start-up and window
    // creation that consult them.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    Raw raw;
    if (!raw.renderer) {
        state.SkipWithError("no renderer");
        return;
    }
    for (auto _ : state) raw.Frame();
}
BENCHMARK(BM_RawRenderCopy300)->Unit(benchmark::kMillisecond);

double SecondsSinceProcessStart() {
    std::ifstream stat("/proc/self/stat");
    std::string all((std::istreambuf_iterator<char>(stat)), {});
    // The program name sits in parentheses and may itself hold spaces or brackets, so counting
    // starts after the last one. Skipping two characters lands on field 3.
    size_t close = all.rfind(')');
    std::istringstream rest(all.substr(close + 2));
    std::string field;
    for (int i = 3; i <= 22; ++i) rest >> field;  // field 22: start time in clock ticks after boot
    double startTicks = std::stod(field);
    std::ifstream up("/proc/uptime");
    double uptime = 0;
    up >> uptime;
    // Both figures count from boot: with 100 ticks a second, a start at tick 12000 and an uptime
    // of 121.5 give 1.5 seconds.
    return uptime - startTicks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// Engine, the loader scene (its art read and rasterised from scratch) and the first
// frame on screen. The process-start figure is only meaningful when this benchmark
// runs alone (--benchmark_filter=FirstFrame).
void BM_FirstFrameOfTheLoader(benchmark::State& state) {
    bool first = true;
    for (auto _ : state) {
        Resources::ClearCache();
        Engine engine(std::make_unique<MemoryStore>(), std::make_unique<ManualClock>(), 1);
        engine.LoadSceneNow(0);
        auto drawer = MakeOffscreenDrawer(engine.screen().width, engine.screen().height);
        if (!drawer) {
            state.SkipWithError("no offscreen drawer");
            return;
        }
        engine.Frame(1.f / 60);
        drawer->DrawFrame(engine);
        // Later rounds would also count the time spent on the rounds before them.
        if (first) {
            state.counters["since_process_start_s"] = SecondsSinceProcessStart();
            first = false;
        }
    }
}
BENCHMARK(BM_FirstFrameOfTheLoader)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
