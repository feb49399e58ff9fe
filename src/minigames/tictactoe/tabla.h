#pragma once
// The 3x3 board and the bot's strategies, free of any scene: cell i is row i / 3,
// column i % 3; -1 empty, 0 X (the player, or the first player), 1 O (the bot, or the
// second player).
#include <array>
#include <functional>

namespace purrlo::tictactoe {

inline constexpr int kPrazno = -1, kX = 0, kO = 1;
using Stanje = std::array<int, 9>;

inline Stanje PraznaTabla() {
    Stanje s;
    s.fill(kPrazno);
    return s;
}

// The eight lines in the order of the line objects and of the end-of-game check:
// rows 0, 1, 2; columns 0, 1, 2; diagonal 0-4-8; diagonal 2-4-6.
inline constexpr std::array<std::array<int, 3>, 8> kLinije{{
    {0, 1, 2}, {3, 4, 5}, {6, 7, 8}, {0, 3, 6}, {1, 4, 7}, {2, 5, 8}, {0, 4, 8}, {2, 4, 6},
}};

// Index into kLinije of the first line whose three cells hold `vrednost`, or -1.
int PrvaLinija(const Stanje& s, int vrednost);

inline constexpr int kEasy = 1, kMedium = 2, kHard = 3, kExpert = 4;

// Which strategy placed the bot's mark.
enum class Strategija { Attack, Defence, Center, Diagonal, Random, Nijedna };
const char* ImeStrategije(Strategija s);

// A uniform integer draw over [a, b).
using Izvlacenje = std::function<int(int a, int b)>;

// The bot: a chain of rule-based strategies per difficulty. Each strategy but the
// random one draws its own number 0-99 first and skips itself when it falls in the
// difficulty's skip range, which is what makes the lower difficulties beatable.
class Bot {
public:
    Bot(Stanje& stanje, int tezina, Izvlacenje izvuci);

    // Tries the difficulty's chain in order; the first strategy that places a mark wins.
    Strategija Igraj();

    bool PlayAttack();    // completes a line of two O
    bool PlayDefence();   // blocks a line of two X
    bool PlayCenter();
    bool PlayDiagonal();  // an edge against X on two opposite corners, else a corner
    bool PlayRandom();    // any empty cell; false only on a full board

    // Fills the one empty cell of a line: pravac 1 row `red`, 2 column `red`,
    // 3 diagonal 0-4-8, 4 diagonal 2-4-6. Attack and defence use it alike.
    static void Pobedi(Stanje& s, int red, int pravac);
    static void Brani(Stanje& s, int red, int pravac) { Pobedi(s, red, pravac); }

    // The highest draw (0-99) with which `s` skips itself at `tezina`; -1: never.
    static int PragPreskoka(Strategija s, int tezina);

private:
    bool Preskace(Strategija s, int r) const { return r <= PragPreskoka(s, tezina_); }
    bool Zavrsi(int vrednost);  // the shared scan of attack (O) and defence (X)
    Stanje& s_;
    int tezina_;
    Izvlacenje izvuci_;
};

}  // namespace purrlo::tictactoe
