#pragma once
// The stored results of Tic Tac Toe: X wins, O wins and draws, for the single-player
// totals, per difficulty, and for two players on one device.
#include <array>
#include <string>

namespace purrlo {
class Store;
}

namespace purrlo::tictactoe {

struct Skor {
    int pobedaX = 0, pobedaO = 0, nereseno = 0;
};

// Key suffixes: "" the single-player totals, then the four difficulties, then two players.
inline constexpr std::array<const char*, 4> kTezine{"Easy", "Medium", "Hard", "Expert"};
inline constexpr const char* kMulti = "Multi";

// "brojPobedaX" + sufiks, "brojPobedaO" + sufiks, "brojNereseno" + sufiks.
std::array<std::string, 3> Kljucevi(const std::string& sufiks);

Skor Procitaj(const Store& s, const std::string& sufiks);
void Sacuvaj(Store& s, const std::string& sufiks, const Skor& skor);

// The single-player counters: the totals and one triple per difficulty (Easy first).
struct Statistika {
    Skor ukupno;
    std::array<Skor, 4> poTezini;

    // Reads the 15 keys when "brojPobedaX" exists; otherwise stores 0 under all 15.
    void Ucitaj(Store& s);
    void SacuvajSve(Store& s) const;
};

// The two-player counters: read when "brojPobedaXMulti" exists, else 0 stored.
Skor UcitajMulti(Store& s);

}  // namespace purrlo::tictactoe
