#pragma once
// MasterMind's rules, free of any scene: a code of four colours out of six, the
// black and white answer pegs of a guess, and the points of a solved code.
#include <array>
#include <cstdint>

namespace purrlo::mastermind {

inline constexpr int kBrojBoja = 6;
inline constexpr int kBrojSlotova = 4;
inline constexpr int kBrojLinija = 8;
inline constexpr int kNajvisePoena = 999999;

using Kod = std::array<int, kBrojSlotova>;

struct Odgovor {
    int crni = 0;  // right colour in the right place
    int beli = 0;  // right colour in the wrong place
};

// Black pegs first, marking what they used; then every guess slot in order against
// every code slot in order. Each peg and each code entry counts once.
Odgovor Oceni(const Kod& kombinacija, const Kod& boje);

// 10000 div t^2 for t whole seconds of play, 0 when t is 0 (in 64 bits, so a very
// long game cannot overflow).
int VremenskiBonus(int64_t sekunde);
// 200, 100, 75, 50, 30, 20, 15, 10 for a code solved on line 1 ... 8; 0 otherwise.
int LinijskiBonus(int linija);
// The running score after a code solved on `linija` after `sekunde`, never above
// the cap (a damaged stored score cannot overflow either).
int PoeniPosle(int poeni, int linija, int64_t sekunde);

}  // namespace purrlo::mastermind
