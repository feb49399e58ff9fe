// Tic Tac Toe and MasterMind logic per frame (no drawing). The Tic Tac Toe player
// taps a random empty cell whenever the board takes a move, so the bot answers,
// results show and new boards start all through the run; the target is 0.05 ms a
// frame with the bot's move. The bot's move alone is measured on its own.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

#include "bench/bench_scenes.h"
#include "game/shared_flags.h"
#include "minigames/mastermind/Galavana.h"
#include "minigames/tictactoe/Manager.h"
#include "platform/camera.h"
#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/services.h"

namespace purrlo {
namespace {

constexpr float kFrame = 1.f / 60;

struct Run : bench::MiniGameRun {
    explicit Run(int scene) { Open(scene, "MasterPrvi"); }
    // One frame with an optional tap (press this frame, release the next) on `o`.
    void Frame(GameObject* o = nullptr) {
        engine.input().BeginFrame();
        if (pending_) engine.input().PointerUp(0, tap_);
        pending_ = false;
        if (o && engine.mainCamera()) {
            Vec3 s = engine.mainCamera()->WorldToScreenPoint(o->position());
            tap_ = {s.x, s.y};
            engine.input().PointerDown(0, tap_);
            pending_ = true;
        }
        engine.Frame(kFrame);
    }
    std::mt19937 rng{3};

private:
    Vec2 tap_{0, 0};
    bool pending_ = false;
};

void BM_TicTacToeBoardFrame(benchmark::State& state) {
    Run run(8);
    run.Frame();
    auto* m = run.engine.world().Find("Singleplayer")->Get<tictactoe::Manager>();
    int potezi = 0, cekanje = 0;
    for (auto _ : state) {
        GameObject* polje = nullptr;
        if (m->mozeDaIgra && ++cekanje > 2) {
            std::vector<int> prazna;
            for (int i = 0; i < 9; ++i)
                if (m->stanje[i] == tictactoe::kPrazno) prazna.push_back(i);
            if (!prazna.empty()) {
                const int i = prazna[std::uniform_int_distribution<size_t>(0, prazna.size() - 1)(run.rng)];
                polje = run.engine.world().Find("Polje" + std::to_string(i));
                cekanje = 0;
                ++potezi;
            }
        }
        run.Frame(polje);
    }
    state.counters["moves"] = potezi;
    state.counters["games"] = m->brojIgara;
}
BENCHMARK(BM_TicTacToeBoardFrame)->Unit(benchmark::kMicrosecond);

// The bot's turn as the board makes it: the chain, the pictures, the move sound and
// the line check, on the positions of a game in progress.
void BM_TicTacToeBotTurn(benchmark::State& state) {
    Run run(8);
    run.Frame();
    auto* m = run.engine.world().Find("Singleplayer")->Get<tictactoe::Manager>();
    m->Tezina = static_cast<int>(state.range(0));
    const tictactoe::Stanje pocetak{0, -1, -1, -1, 1, -1, -1, -1, 0};
    for (auto _ : state) {
        m->stanje = pocetak;
        m->brojPoteza = 3;
        m->BotIgra();
    }
}
BENCHMARK(BM_TicTacToeBotTurn)->Arg(tictactoe::kEasy)->Arg(tictactoe::kExpert)->Unit(benchmark::kMicrosecond);

void BM_MasterMindBoardFrame(benchmark::State& state) {
    MiniGameFlags::IzMastermind = true;  // straight to the board
    Run run(7);
    run.Frame();
    auto* g = run.engine.world().Find("Master")->Get<mastermind::Galavana>();
    run.Frame(run.engine.world().Find("Objashnjenje"));
    int korak = 0;
    for (auto _ : state) {
        GameObject* cilj = nullptr;
        if (++korak % 3 == 0 && g->kraj && g->indekslinija < mastermind::kBrojLinija) {
            bool pun = true;
            for (bool p : g->postavljeno) pun = pun && p;
            cilj = pun ? g->DugmeOK.get()
                       : g->dugmiciboje[std::uniform_int_distribution<size_t>(0, 5)(run.rng)].get();
        }
        if (!g->kraj || g->indekslinija >= mastermind::kBrojLinija) {
            state.PauseTiming();
            run.engine.LoadSceneNow(7);
            run.Frame();
            g = run.engine.world().Find("Master")->Get<mastermind::Galavana>();
            run.Frame(run.engine.world().Find("Objashnjenje"));
            state.ResumeTiming();
        }
        run.Frame(cilj);
    }
}
BENCHMARK(BM_MasterMindBoardFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace purrlo
