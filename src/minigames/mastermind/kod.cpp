/*
 * Scores a guess and the points of a solved code with plain functions that keep no state.
 * PoeniPosle adds the two bonuses to the running score.
 */
#include "minigames/mastermind/kod.h"

#include <algorithm>

namespace purrlo::mastermind {

namespace {
// Marks that are never colours: a used code entry, a used guess peg.
constexpr int kIskoriscenKod = 100, kIskoriscenaBoja = 200;
}  // namespace

Odgovor Oceni(const Kod& kombinacija, const Kod& pokusaj) {
    Kod temp = kombinacija;
    // Both sides are copied so that pegs can be marked as used. Code 1 1 2 3 against guess 1 2 1 1
    // gives one black, then two whites; the last 1 finds no free entry.
    Kod boje = pokusaj;
    Odgovor o;
    for (int i = 0; i < kBrojSlotova; ++i)
        if (boje[i] == temp[i]) {
            ++o.crni;
            temp[i] = kIskoriscenKod;
            boje[i] = kIskoriscenaBoja;
        }
    for (int j = 0; j < kBrojSlotova; ++j)
        for (int k = 0; k < kBrojSlotova; ++k)
            if (boje[j] == temp[k]) {
                ++o.beli;
                temp[k] = kIskoriscenKod;
                boje[j] = kIskoriscenaBoja;
            }
    return o;
}

int VremenskiBonus(int64_t sekunde) {
    if (sekunde <= 0) return 0;
    // Whole division: 3 seconds give 1111, 100 give 1, and from 101 on the bonus is 0.
    return static_cast<int>(int64_t{10000} / (sekunde * sekunde));
}

int LinijskiBonus(int linija) {
    static constexpr int kBonus[kBrojLinija] = {200, 100, 75, 50, 30, 20, 15, 10};
    return linija >= 1 && linija <= kBrojLinija ? kBonus[linija - 1] : 0;
}

int PoeniPosle(int poeni, int linija, int64_t sekunde) {
    const int64_t zbir = int64_t{std::clamp(poeni, 0, kNajvisePoena)} + LinijskiBonus(linija) + VremenskiBonus(sekunde);
    return static_cast<int>(std::min<int64_t>(zbir, kNajvisePoena));
}

}  // namespace purrlo::mastermind
