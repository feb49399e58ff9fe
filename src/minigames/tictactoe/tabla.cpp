/*
 * Finds finished lines and chooses the bot's move on a plain nine-cell array. Bot holds the board
 * by reference, so a move lands directly in the caller's array, which must outlive the bot. Igraj
 * stops at the first strategy that writes a mark, and attack and defence share one scan that
 * differs only in whose pairs it looks for.
 */
#include "minigames/tictactoe/tabla.h"

#include <utility>
#include <vector>

namespace purrlo::tictactoe {

namespace {

// The scan order of attack and defence as (red, pravac): row 0, column 0, row 1,
// column 1, row 2, column 2, diagonal 0-4-8, diagonal 2-4-6.
constexpr std::array<std::pair<int, int>, 8> kRedSkeniranja{{
    {0, 1}, {0, 2}, {1, 1}, {1, 2}, {2, 1}, {2, 2}, {0, 3}, {0, 4},
}};

// red matters only for rows and columns: {1, 2} gives column 1, cells 1, 4 and 7. The diagonals
// ignore it.
std::array<int, 3> Celije(int red, int pravac) {
    switch (pravac) {
        case 1: return {3 * red, 3 * red + 1, 3 * red + 2};
        case 2: return {red, red + 3, red + 6};
        case 3: return {0, 4, 8};
        default: return {2, 4, 6};
    }
}

// +1 for each cell of `ja`, -1 for each of the other player's.
int Zbir(const Stanje& s, const std::array<int, 3>& celije, int ja) {
    int z = 0;
    for (int c : celije)
        if (s[c] != kPrazno) z += s[c] == ja ? 1 : -1;
    return z;
}

bool Prazno(const Stanje& s, int c) { return s[c] == kPrazno; }

}  // namespace

int PrvaLinija(const Stanje& s, int vrednost) {
    for (size_t k = 0; k < kLinije.size(); ++k) {
        const auto& l = kLinije[k];
        if (s[l[0]] == vrednost && s[l[1]] == vrednost && s[l[2]] == vrednost) return static_cast<int>(k);
    }
    return -1;
}

const char* ImeStrategije(Strategija s) {
    switch (s) {
        case Strategija::Attack: return "PlayAttack";
        case Strategija::Defence: return "PlayDefence";
        case Strategija::Center: return "PlayCenter";
        case Strategija::Diagonal: return "PlayDiagonal";
        case Strategija::Random: return "PlayRandom";
        case Strategija::Nijedna: break;
    }
    return "none";
}

Bot::Bot(Stanje& stanje, int tezina, Izvlacenje izvuci) : s_(stanje), tezina_(tezina), izvuci_(std::move(izvuci)) {}

int Bot::PragPreskoka(Strategija s, int tezina) {
    // Rows: Easy, Medium, Hard, Expert.
    static constexpr int kNapadOdbrana[] = {39, 19, 9, -1};
    static constexpr int kCentar[] = {59, 29, 9, 9};
    static constexpr int kDijagonala[] = {59, 29, 9, -1};
    // Maps difficulty 1-4 to row 0-3 and clamps the rest: 0 reads the Easy row, 7 the Expert row.
    const int t = tezina < kEasy ? 0 : tezina > kExpert ? 3 : tezina - 1;
    switch (s) {
        case Strategija::Attack:
        case Strategija::Defence: return kNapadOdbrana[t];
        case Strategija::Center: return kCentar[t];
        case Strategija::Diagonal: return kDijagonala[t];
        default: return -1;
    }
}

Strategija Bot::Igraj() {
    // Attack comes before defence so that a bot able to win does not spend its move on a block.
    if (PlayAttack()) return Strategija::Attack;
    if (PlayDefence()) return Strategija::Defence;
    // The difficulty is tested first, so a strategy that is not in the chain draws no number.
    if (tezina_ >= kMedium && PlayCenter()) return Strategija::Center;
    if (tezina_ >= kHard && PlayDiagonal()) return Strategija::Diagonal;
    if (PlayRandom()) return Strategija::Random;
    return Strategija::Nijedna;
}

void Bot::Pobedi(Stanje& s, int red, int pravac) {
    const auto c = Celije(red, pravac);
    if (pravac >= 3) {  // a diagonal: its first empty cell only
        for (int i : c)
            if (Prazno(s, i)) {
                s[i] = kO;
                return;
            }
        return;
    }
    // This fills every gap in the line. Zavrsi passes only lines with a sum of 2, which have
    // exactly one gap.
    for (int i : c)
        if (Prazno(s, i)) s[i] = kO;
}

bool Bot::Zavrsi(int vrednost) {
    for (auto [red, pravac] : kRedSkeniranja) {
        // A sum of 2 means two marks of `vrednost` and an empty cell. Two marks plus an opposing
        // one give 1, and a full line gives 3, so both are passed over.
        if (Zbir(s_, Celije(red, pravac), vrednost) != 2) continue;
        Pobedi(s_, red, pravac);
        return true;
    }
    return false;
}

bool Bot::PlayAttack() {
    // The draw is made before the board is examined, so it is used up even when there is no line
    // to complete.
    if (Preskace(Strategija::Attack, izvuci_(0, 100))) return false;
    return Zavrsi(kO);
}

bool Bot::PlayDefence() {
    if (Preskace(Strategija::Defence, izvuci_(0, 100))) return false;
    return Zavrsi(kX);
}

bool Bot::PlayCenter() {
    if (Preskace(Strategija::Center, izvuci_(0, 100))) return false;
    if (!Prazno(s_, 4)) return false;
    s_[4] = kO;
    return true;
}

bool Bot::PlayDiagonal() {
    // One draw decides both the skip and the reply. At Hard, 0-9 skips, 10-30 goes straight to the
    // corners and 31-99 allows the edge reply; at Expert, 0-30 goes to the corners.
    const int r = izvuci_(0, 100);
    if (Preskace(Strategija::Diagonal, r)) return false;
    // With X on 0 and 8 and O on 4, taking corner 2 makes X block at 6, which threatens 3 and 7
    // together. An edge such as 1 forces X to 7 instead, and O can still block.
    const bool suprotni = (s_[0] == kX && s_[8] == kX) || (s_[2] == kX && s_[6] == kX);
    if (suprotni && r >= 31) {
        for (int c : {1, 3, 5, 7})
            if (Prazno(s_, c)) {
                s_[c] = kO;
                return true;
            }
        return false;  // every edge taken: no corner is tried
    }
    // Cell 8 is passed over while X holds cell 5.
    if (Prazno(s_, 8) && s_[5] != kX) {
        s_[8] = kO;
        return true;
    }
    // Cell 8 is not tried again here, so with X on 5 and these three corners taken the method
    // fails and Igraj moves on to PlayRandom.
    for (int c : {2, 6, 0})
        if (Prazno(s_, c)) {
            s_[c] = kO;
            return true;
        }
    return false;
}

bool Bot::PlayRandom() {
    std::vector<int> prazna;
    for (int i = 0; i < 9; ++i)
        if (Prazno(s_, i)) prazna.push_back(i);
    if (prazna.empty()) return false;
    const int k = izvuci_(0, static_cast<int>(prazna.size()));
    // An index outside the list falls back to the first empty cell. A negative one is caught too,
    // since it becomes a huge value as size_t.
    s_[prazna[static_cast<size_t>(k) < prazna.size() ? k : 0]] = kO;
    return true;
}

}  // namespace purrlo::tictactoe
