// Frame cost of the engine core: an empty scene, and 200 scripted objects with
// sequences and delayed calls. Allocations per frame are counted with a counting
// operator new (a steady frame should allocate nothing).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

#include "bench/alloc_count.h"
#include "platform/camera.h"
#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/script.h"
#include "platform/store.h"

namespace {

using namespace purrlo;

// A script of the usual kind: polls every frame, moves a little, and keeps a
// looping timed sequence and a repeating delayed call going.
class Bouncer : public ScriptOf<Bouncer> {
public:
    float phase = 0;
    int beats = 0;
    void Start() override {
        StartSequence("pulse", Pulse());
        Rearm();
    }
    void Update() override {
        phase += time().deltaTime();
        gameObject().localPosition.y = phase - static_cast<float>(static_cast<int>(phase));
    }
    void FixedUpdate() override { gameObject().localEulerAngles.z += 1; }

private:
    Sequence Pulse() {
        for (;;) {
            co_await Wait(0.25f);
            gameObject().localScale.x = gameObject().localScale.x > 1 ? 1.f : 1.1f;
        }
    }
    // Re-arming reuses the same callable; a std::function this small stays inline.
    void Rearm() {
        Invoke("beat", 0.5f, [this] {
            ++beats;
            Rearm();
        });
    }
};

std::unique_ptr<Engine> MakeEngine(int objects) {
    auto e = std::make_unique<Engine>(std::make_unique<MemoryStore>(), std::make_unique<ManualClock>(0), 1);
    const int scene = 990 + (objects > 0);
    SceneRegistry::Register(scene, "bench-" + std::to_string(objects), [objects](Engine& en) {
        GameObject& root = en.world().Create("Root");
        for (int i = 0; i < objects; ++i) {
            GameObject& o = root.AddChild("Obj" + std::to_string(i));
            o.localPosition = {static_cast<float>(i % 20), static_cast<float>(i / 20), 0};
            o.Add<Bouncer>();
        }
    });
    e->LoadSceneNow(scene);
    for (int i = 0; i < 120; ++i) e->Frame(1.f / 60);  // warm up: every pool at its size
    return e;
}

void RunFrames(benchmark::State& state, int objects) {
    auto e = MakeEngine(objects);
    long before = bench::HeapAllocations();
    long frames = 0;
    for (auto _ : state) {
        e->Frame(1.f / 60);
        ++frames;
    }
    long allocs = bench::HeapAllocations() - before;
    state.counters["allocs/frame"] = frames ? static_cast<double>(allocs) / static_cast<double>(frames) : 0;
}

void BM_EmptySceneFrame(benchmark::State& state) { RunFrames(state, 0); }
void BM_ScriptedObjectsFrame(benchmark::State& state) { RunFrames(state, 200); }

BENCHMARK(BM_EmptySceneFrame);
BENCHMARK(BM_ScriptedObjectsFrame);

}  // namespace

namespace {
// Scripts ask for the main camera every frame (picking, edge pinning): it must not allocate.
void BM_MainCamera(benchmark::State& state) {
    auto e = MakeEngine(200);
    GameObject& hud = e->world().Create("Hud");
    hud.Add<Camera>().depth = 1;
    GameObject& cam = e->world().Create("Main Camera");
    cam.tag = "MainCamera";
    cam.Add<Camera>();
    long before = bench::HeapAllocations();
    long calls = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(e->mainCamera());
        ++calls;
    }
    long allocs = bench::HeapAllocations() - before;
    state.counters["allocs/call"] = calls ? static_cast<double>(allocs) / static_cast<double>(calls) : 0;
}
BENCHMARK(BM_MainCamera);
}  // namespace
