// Cat vs. Spikes, Food Drop and Cat vs. Dog headless at their hardest speed step:
// the game logic's cost per frame (physics included, no drawing) and the heap
// allocations of a running game's frames. "quiet" frames are those in which no game
// event happens (a tap, a bounce, a throw, a catch, a duel's end, or a timed step
// such as the trail's bubbles): they must allocate nothing. The events themselves
// make objects and timed sequences, as the games are written to.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "bench/alloc_count.h"
#include "bench/bench_scenes.h"
#include "minigames/catvsdog/KontrolaWatchOut.h"
#include "minigames/fooddrop/ImpactVocke.h"
#include "minigames/fooddrop/KontrolaVocke.h"
#include "minigames/spikes/KontrolaRibe.h"
#include "platform/bodies.h"
#include "platform/camera.h"
#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/services.h"

namespace purrlo {
namespace {

constexpr float kFrame = 1.f / 60;

struct Run : bench::MiniGameRun {
    explicit Run(int scene) {
        Open(scene, "tutWatch");
        engine.input().BeginFrame();
    }
    void Frame() {
        engine.Frame(kFrame);
        engine.input().BeginFrame();
    }
    void Tap(Vec2 p) {
        engine.input().PointerDown(0, p);
        Frame();
        engine.input().PointerUp(0, p);
        Frame();
    }
    template <class T>
    T& Script(const char* object) {
        return *engine.world().FindIncludingInactive(object)->Get<T>();
    }
};

struct Meter {
    long frames = 0, allocs = 0, quietFrames = 0, quietAllocs = 0;
    double busy = 0;
    // `quiet` is asked after the step: whether nothing happened in it.
    template <class F, class Q>
    void Frame(F&& step, Q&& quiet) {
        const long a = bench::HeapAllocations();
        const auto t = std::chrono::steady_clock::now();
        step();
        busy += std::chrono::duration<double>(std::chrono::steady_clock::now() - t).count();
        const long d = bench::HeapAllocations() - a;
        ++frames;
        allocs += d;
        if (quiet()) {
            ++quietFrames;
            quietAllocs += d;
        }
    }
    void Report(benchmark::State& s) const {
        s.counters["ms/frame"] = frames ? busy * 1000 / static_cast<double>(frames) : 0;
        s.counters["allocs/frame"] = frames ? static_cast<double>(allocs) / static_cast<double>(frames) : 0;
        s.counters["quiet_allocs/frame"] =
            quietFrames ? static_cast<double>(quietAllocs) / static_cast<double>(quietFrames) : 0;
    }
};

// Cat vs. Spikes past 75 points: eight spikes a wall and speed 4. The spikes are
// blunted so the autopilot (a flap whenever the cat sinks below the middle) flies on.
void BM_SpikesHardest(benchmark::State& state) {
    Run r(5);
    r.Tap({360, 900});
    auto& k = r.Script<spikes::KontrolaRibe>("Macka");
    k.progress = 80;
    r.engine.world().ForEach([](GameObject& o) {
        if (o.tag == "prepreka")
            if (auto* c = o.Get<Collider>()) c->enabled = false;
    });
    GameObject& cat = *r.engine.world().Find("Macka");
    Meter m;
    int since = 0, lastScore = k.progress;
    for (auto _ : state) {
        const bool flap = cat.position().y < 0.5f && cat.Get<Rigidbody>()->velocity().y < 0;
        if (flap) since = 0;
        m.Frame([&] {
            if (flap) r.engine.input().PointerDown(0, {360, 900});
            r.Frame();
            if (flap) r.engine.input().PointerUp(0, {360, 900});
        }, [&] {
            if (k.progress != lastScore) since = 0;
            lastScore = k.progress;
            return ++since > 80;  // nothing for 0.35 s: the trail and a bounce's steps are over
        });
        if (flap) r.Frame();
        if (k.KrajIgre) state.SkipWithError("the autopilot crashed");
    }
    m.Report(state);
    state.counters["score"] = k.progress;
    state.counters["speed"] = std::abs(k.brzXosa);
}
BENCHMARK(BM_SpikesHardest)->Unit(benchmark::kMicrosecond);

// The same step with the cat gliding from wall to wall (no gravity, no taps, no
// candies): what is left between two bounces is the per-frame work alone.
void BM_SpikesHardestGlide(benchmark::State& state) {
    Run r(5);
    r.Tap({360, 900});
    auto& k = r.Script<spikes::KontrolaRibe>("Macka");
    k.progress = 80;
    k.pomoc = ObjectRef();
    r.engine.world().ForEach([](GameObject& o) {
        if (o.tag == "prepreka")
            if (auto* c = o.Get<Collider>()) c->enabled = false;
    });
    GameObject& cat = *r.engine.world().Find("Macka");
    Rigidbody& body = *cat.Get<Rigidbody>();
    body.SetGravityScale(0);
    for (int i = 0; i < 60; ++i) r.Frame();  // the start's trail is gone
    Meter m;
    int lastBounce = 0, since = 0;
    for (auto _ : state) {
        m.Frame([&] { r.Frame(); }, [&] { return since > 30 && k.progress == lastBounce; });
        ++since;
        if (k.progress != lastBounce) {
            lastBounce = k.progress;
            since = 0;
            body.SetVelocity({body.velocity().x, 0, 0});  // no lift: glide level
            cat.SetPosition({cat.position().x, 0.6f, 0});
        }
        if (k.KrajIgre) state.SkipWithError("the cat crashed");
    }
    m.Report(state);
    state.counters["speed"] = std::abs(k.brzXosa);
}
BENCHMARK(BM_SpikesHardestGlide)->Unit(benchmark::kMicrosecond);

// Food Drop after 200 s: a throw every 0.35 s, the finger held and sweeping the cat
// across the kitchen. The floor forgives the misses so the game runs on.
void BM_FoodDropHardest(benchmark::State& state) {
    Run r(3);
    r.Tap({360, 900});
    for (int i = 0; i < 200; ++i) r.Frame();
    auto& k = r.Script<fooddrop::KontrolaVocke>("KontrolaGame");
    k.PocetnoVreme -= 300;
    auto& floor = r.Script<fooddrop::ImpactVocke>("Pod");
    r.engine.world().FindIncludingInactive("Usta")->Get<Collider>()->enabled = false;  // every piece lands
    r.engine.input().PointerDown(0, {40, 900});
    r.Frame();
    Meter m;
    float x = 40, dx = 6;
    for (auto _ : state) {
        x += dx;
        if (x < 40 || x > 680) dx = -dx;
        const float wait = k.doSledeceg();
        const int landed = floor.PromasheneVocke;
        const int pool = r.engine.world().FindIncludingInactive("PokvareneVocke")->childCount();
        m.Frame([&] {
            r.engine.input().PointerMove(0, {x, 900});
            r.Frame();
        }, [&] {
            return k.doSledeceg() < wait && floor.PromasheneVocke == landed &&
                   r.engine.world().FindIncludingInactive("PokvareneVocke")->childCount() == pool;
        });
        floor.PromasheneVocke = 0;
        if (!r.engine.world().Find("KontrolaGame")) state.SkipWithError("the game ended");
    }
    m.Report(state);
    state.counters["interval"] = fooddrop::RazmakBacanja(300);
}
BENCHMARK(BM_FoodDropHardest)->Unit(benchmark::kMicrosecond);

// Cat vs. Dog past 20 points at runner speed 9: the shortest pause between duels; the
// small one's side is tapped in every duel (the kitties cannot be caught here).
void BM_CatVsDogHardest(benchmark::State& state) {
    Run r(4);
    r.Tap({360, 500});
    r.Frame();
    auto& k = r.Script<catvsdog::KontrolaWatchOut>("Kontrola");
    k.broj = 60;
    k.Brzina = 0.18f;
    for (const char* n : {"MaceLevo", "MaceDesno"})
        r.engine.world().FindIncludingInactive(n)->FindChild("Skakac/MaliTelo")->Get<Collider>()->enabled = false;
    Meter m;
    for (auto _ : state) {
        k.broj = 60;  // held at the hardest step: runner speed 9, 0.2 s between duels
        k.Brzina = 0.18f;
        const bool tap = k.BrojKlikaLevo + k.BrojKlikaDesno == 0 && !k.Kraj;
        const Vec2 p = k.LevoVeliki ? Vec2{600, 1000} : Vec2{120, 1000};
        const bool waiting = k.IsRunning("SledeciDuel"), checking = k.IsRunning("ProveriSkok");
        const int clicks = k.BrojKlikaLevo + k.BrojKlikaDesno;
        m.Frame([&] {
            if (tap) r.engine.input().PointerDown(0, p);
            r.Frame();
            if (tap) r.engine.input().PointerUp(0, p);
        }, [&] {
            return !tap && waiting == k.IsRunning("SledeciDuel") && checking == k.IsRunning("ProveriSkok") &&
                   clicks == k.BrojKlikaLevo + k.BrojKlikaDesno;
        });
        if (tap) r.Frame();
        if (k.Kraj) state.SkipWithError("caught");
    }
    m.Report(state);
    state.counters["score"] = k.broj;
    state.counters["speed"] = k.brzinaTrkaca();
}
BENCHMARK(BM_CatVsDogHardest)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace purrlo
