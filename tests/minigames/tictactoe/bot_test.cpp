// The Tic Tac Toe bot on bare boards, with scripted draws: the chain per difficulty,
// the skip ranges, the scan order, the corner and edge rules and the random move.
#include <gtest/gtest.h>

#include <deque>
#include <random>
#include <set>
#include <string>

#include "minigames/tictactoe/tabla.h"

namespace purrlo::tictactoe {
namespace {

// Board from a picture: 'X', 'O' or '.' for the nine cells, row by row.
Stanje T(const std::string& slika) {
    Stanje s = PraznaTabla();
    for (int i = 0; i < 9; ++i) s[i] = slika[i] == 'X' ? kX : slika[i] == 'O' ? kO : kPrazno;
    return s;
}

// Draws handed out in order; every draw is recorded with its range.
struct Skripta {
    explicit Skripta(std::deque<int> b) : brojevi(std::move(b)) {}
    std::deque<int> brojevi;
    std::vector<int> opsezi;
    Izvlacenje f() {
        return [this](int a, int b) {
            opsezi.push_back(b - a);
            if (brojevi.empty()) return a;
            int v = brojevi.front();
            brojevi.pop_front();
            return v;
        };
    }
};

int PostavljenaCelija(const Stanje& pre, const Stanje& posle) {
    int nova = -1;
    for (int i = 0; i < 9; ++i)
        if (pre[i] != posle[i]) {
            EXPECT_EQ(pre[i], kPrazno) << "cell " << i << " was taken";
            EXPECT_EQ(posle[i], kO);
            EXPECT_EQ(nova, -1) << "more than one mark";
            nova = i;
        }
    return nova;
}

TEST(TicTacToeBoard, FirstLineInCheckOrder) {
    EXPECT_EQ(PrvaLinija(T("XXX......"), kX), 0);
    EXPECT_EQ(PrvaLinija(T("......OOO"), kO), 2);
    EXPECT_EQ(PrvaLinija(T("X..X..X.."), kX), 3);
    EXPECT_EQ(PrvaLinija(T("O...O...O"), kO), 6);
    EXPECT_EQ(PrvaLinija(T("..X.X.X.."), kX), 7);
    EXPECT_EQ(PrvaLinija(T("XXXX..X.."), kX), 0) << "row 0 is checked before column 0";
    EXPECT_EQ(PrvaLinija(T("XOXOXOOXO"), kX), -1);
    EXPECT_EQ(PrvaLinija(T("XXX......"), kO), -1);
}

// At each difficulty a strategy skips itself for a draw up to its threshold and acts
// on the next number.
TEST(TicTacToeBot, SkipRangesPerDifficulty) {
    struct Slucaj {
        Strategija s;
        int prag[4];  // Easy, Medium, Hard, Expert
    };
    const Slucaj slucajevi[] = {
        {Strategija::Attack, {39, 19, 9, -1}},
        {Strategija::Defence, {39, 19, 9, -1}},
        {Strategija::Center, {59, 29, 9, 9}},
        {Strategija::Diagonal, {59, 29, 9, -1}},
    };
    for (const auto& c : slucajevi)
        for (int t = kEasy; t <= kExpert; ++t) {
            const int prag = c.prag[t - 1];
            EXPECT_EQ(Bot::PragPreskoka(c.s, t), prag) << ImeStrategije(c.s) << " at " << t;
            // The board where the strategy has exactly one thing to do.
            const Stanje tabla = c.s == Strategija::Attack    ? T("OO.X.X...")
                                 : c.s == Strategija::Defence ? T("XX.O.....")
                                 : c.s == Strategija::Center  ? T("X........")
                                                              : T("X........");
            for (int r : {prag, prag + 1}) {
                if (r < 0) continue;
                Stanje s = tabla;
                Skripta d{{r}};
                Bot b(s, t, d.f());
                const bool stavio = c.s == Strategija::Attack    ? b.PlayAttack()
                                    : c.s == Strategija::Defence ? b.PlayDefence()
                                    : c.s == Strategija::Center  ? b.PlayCenter()
                                                                 : b.PlayDiagonal();
                EXPECT_EQ(stavio, r > prag) << ImeStrategije(c.s) << " at " << t << " with r " << r;
                EXPECT_EQ(s == tabla, r <= prag) << "a skip leaves the board untouched";
            }
        }
}

// Each strategy of the chain draws its own number, in chain order; the random move
// draws an index over the empty cells.
TEST(TicTacToeBot, ChainPerDifficultyDrawsOncePerStrategy) {
    struct Slucaj {
        int tezina;
        const char* tabla;
        std::deque<int> brojevi;
        Strategija ocekivana;
        int celija;
        size_t izvlacenja;
    };
    const Slucaj slucajevi[] = {
        // Easy has no centre step: attack and defence skip, then the random move.
        {kEasy, "X........", {0, 0, 3}, Strategija::Random, 4, 3},
        {kMedium, "X........", {0, 0, 99}, Strategija::Center, 4, 3},
        {kMedium, "X...O....", {0, 0, 99, 0}, Strategija::Random, 1, 4},
        // Hard: centre taken, the corner step at r = 30 (not skipped).
        {kHard, "X...O....", {99, 99, 99, 30}, Strategija::Diagonal, 8, 4},
        // Expert: attack and defence still draw, though they never skip.
        {kExpert, "X........", {0, 0, 50}, Strategija::Center, 4, 3},
        {kExpert, "X........", {0, 0, 5, 5}, Strategija::Diagonal, 8, 4},
    };
    for (const auto& c : slucajevi) {
        Stanje s = T(c.tabla);
        const Stanje pre = s;
        Skripta d{c.brojevi};
        Bot b(s, c.tezina, d.f());
        EXPECT_EQ(b.Igraj(), c.ocekivana) << c.tabla << " at " << c.tezina;
        EXPECT_EQ(PostavljenaCelija(pre, s), c.celija) << c.tabla << " at " << c.tezina;
        EXPECT_EQ(d.opsezi.size(), c.izvlacenja) << c.tabla << " at " << c.tezina;
    }
}

TEST(TicTacToeBot, AttackBeforeDefenceUnlessTheAttackSkips) {
    // O can win on row 1, X threatens row 0.
    const Stanje tabla = T("XX.OO....");
    Stanje s = tabla;
    Skripta d{{99, 99}};
    EXPECT_EQ(Bot(s, kEasy, d.f()).Igraj(), Strategija::Attack);
    EXPECT_EQ(PostavljenaCelija(tabla, s), 5);
    s = tabla;
    Skripta skip{{39, 40}};  // the attack skips at Easy, the defence does not
    EXPECT_EQ(Bot(s, kEasy, skip.f()).Igraj(), Strategija::Defence);
    EXPECT_EQ(PostavljenaCelija(tabla, s), 2);
}

TEST(TicTacToeBot, ScanOrderPicksTheEarlierLine) {
    struct Slucaj {
        const char* tabla;
        int celija;
        const char* zasto;
    };
    const Slucaj napad[] = {
        {"OO.O.X.X.", 2, "row 0 before column 0"},
        {"O..OO..XX", 6, "column 0 (cell 6) before row 1"},
        {"X..OO.O.X", 5, "row 1 before diagonal 2-4-6"},
        {"X.X.O.OO.", 1, "column 1 before row 2"},
        {"O.X.O.X..", 8, "diagonal 0-4-8 before 2-4-6"},
        {"X.O.O...X", 6, "diagonal 2-4-6: its one empty cell"},
    };
    for (const auto& c : napad) {
        Stanje s = T(c.tabla);
        const Stanje pre = s;
        Skripta d{{99}};
        ASSERT_TRUE(Bot(s, kExpert, d.f()).PlayAttack()) << c.zasto;
        EXPECT_EQ(PostavljenaCelija(pre, s), c.celija) << c.zasto;
    }
    // Defence scans the same order with the player's sum.
    Stanje s = T("XX.X....O");
    const Stanje pre = s;
    Skripta d{{99}};
    ASSERT_TRUE(Bot(s, kExpert, d.f()).PlayDefence());
    EXPECT_EQ(PostavljenaCelija(pre, s), 2) << "row 0 before column 0";
}

TEST(TicTacToeBot, CornerStepOrderAndTheEdgeAnswer) {
    struct Slucaj {
        const char* tabla;
        int r;
        int celija;  // -1: nothing placed
        const char* zasto;
    };
    const Slucaj slucajevi[] = {
        {"X........", 50, 8, "X in a corner: 8 first"},
        {"X....X...", 50, 2, "8 passed over while X holds 5"},
        {"X.O..X..O", 50, 6, "then 6"},
        {"..O.X.OXO", 50, 0, "then 0"},
        {"OXOXOXOXO", 50, -1, "no corner left"},
        {"X...O...X", 31, 1, "opposite corners, r >= 31: the first edge"},
        {"XO..O...X", 99, 3, "the next free edge"},
        {"..X.O.X..", 30, 8, "opposite corners but r < 31: a corner"},
        {"XO.OOX.XX", 31, -1, "every edge taken: no corner is tried"},
    };
    for (const auto& c : slucajevi) {
        Stanje s = T(c.tabla);
        const Stanje pre = s;
        Skripta d{{c.r}};
        const bool stavio = Bot(s, kExpert, d.f()).PlayDiagonal();
        EXPECT_EQ(stavio, c.celija >= 0) << c.zasto;
        EXPECT_EQ(PostavljenaCelija(pre, s), c.celija) << c.zasto;
    }
}

TEST(TicTacToeBot, EveryEdgeTakenFallsToTheRandomMove) {
    const Stanje tabla = T("XX.OOX.OX");
    Stanje s = tabla;
    // Attack finds nothing; defence skips (r 5 at Hard); centre taken; diagonal at
    // r 50 places nothing; the random move takes the second empty cell.
    Skripta d{{99, 5, 99, 50, 1}};
    EXPECT_EQ(Bot(s, kHard, d.f()).Igraj(), Strategija::Random);
    EXPECT_EQ(PostavljenaCelija(tabla, s), 6);
    EXPECT_EQ(d.opsezi.back(), 2) << "the index is drawn over the two empty cells";
}

TEST(TicTacToeBot, RandomMoveOnlyIntoEmptyCells) {
    const Stanje tabla = T("X.O.X.O.X");
    for (int k = 0; k < 4; ++k) {
        Stanje s = tabla;
        Skripta d{{k}};
        ASSERT_TRUE(Bot(s, kEasy, d.f()).PlayRandom());
        constexpr int kPrazne[] = {1, 3, 5, 7};
        EXPECT_EQ(PostavljenaCelija(tabla, s), kPrazne[k]);
    }
    Stanje pun = T("XOXOXOOXO");
    Skripta d{{0}};
    EXPECT_FALSE(Bot(pun, kEasy, d.f()).PlayRandom());
}

// Every position the bot can meet with O to move: at Expert it never misses an
// immediate win, and otherwise never misses an immediate block.
void Pozicije(Stanje s, int naPotezu, std::set<Stanje>& out) {
    if (PrvaLinija(s, kX) >= 0 || PrvaLinija(s, kO) >= 0) return;
    bool prazno = false;
    for (int c : s) prazno |= c == kPrazno;
    if (!prazno) return;
    if (naPotezu == kO && !out.insert(s).second) return;
    for (int i = 0; i < 9; ++i) {
        if (s[i] != kPrazno) continue;
        s[i] = naPotezu;
        Pozicije(s, 1 - naPotezu, out);
        s[i] = kPrazno;
    }
}

bool MozeDaZavrsi(const Stanje& s, int ko) {
    for (int i = 0; i < 9; ++i) {
        if (s[i] != kPrazno) continue;
        Stanje t = s;
        t[i] = ko;
        if (PrvaLinija(t, ko) >= 0) return true;
    }
    return false;
}

TEST(TicTacToeBot, ExpertNeverMissesAWinOrABlock) {
    std::set<Stanje> pozicije;
    Pozicije(PraznaTabla(), kX, pozicije);
    Pozicije(PraznaTabla(), kO, pozicije);
    ASSERT_GT(pozicije.size(), 1000u);
    std::mt19937 gen(7);
    Izvlacenje izvuci = [&gen](int a, int b) { return std::uniform_int_distribution<int>(a, b - 1)(gen); };
    for (const Stanje& p : pozicije)
        for (int pokusaj = 0; pokusaj < 3; ++pokusaj) {
            Stanje s = p;
            Bot(s, kExpert, izvuci).Igraj();
            if (MozeDaZavrsi(p, kO)) {
                ASSERT_GE(PrvaLinija(s, kO), 0) << "missed a win";
            } else if (MozeDaZavrsi(p, kX)) {
                const int c = PostavljenaCelija(p, s);
                Stanje blok = p;
                blok[c] = kX;
                ASSERT_GE(PrvaLinija(blok, kX), 0) << "missed a block";
            }
        }
}

}  // namespace
}  // namespace purrlo::tictactoe
