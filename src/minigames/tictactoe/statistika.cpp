/*
 * Maps each triple of counters to three integer keys that differ only in their suffix. Loading
 * tests a single key to decide between reading and seeding zeros, and saving rewrites whole
 * triples.
 */
#include "minigames/tictactoe/statistika.h"

#include "platform/store.h"

namespace purrlo::tictactoe {

std::array<std::string, 3> Kljucevi(const std::string& sufiks) {
    return {"brojPobedaX" + sufiks, "brojPobedaO" + sufiks, "brojNereseno" + sufiks};
}

Skor Procitaj(const Store& s, const std::string& sufiks) {
    const auto k = Kljucevi(sufiks);
    return {s.GetInt(k[0]), s.GetInt(k[1]), s.GetInt(k[2])};
}

void Sacuvaj(Store& s, const std::string& sufiks, const Skor& skor) {
    const auto k = Kljucevi(sufiks);
    s.SetInt(k[0], skor.pobedaX);
    s.SetInt(k[1], skor.pobedaO);
    s.SetInt(k[2], skor.nereseno);
}

void Statistika::Ucitaj(Store& s) {
    if (!s.HasKey("brojPobedaX")) {
        *this = {};
        SacuvajSve(s);
        return;
    }
    ukupno = Procitaj(s, "");
    // poTezini and kTezine share their index, so poTezini[2] is the "Hard" triple.
    for (size_t i = 0; i < kTezine.size(); ++i) poTezini[i] = Procitaj(s, kTezine[i]);
}

void Statistika::SacuvajSve(Store& s) const {
    Sacuvaj(s, "", ukupno);
    for (size_t i = 0; i < kTezine.size(); ++i) Sacuvaj(s, kTezine[i], poTezini[i]);
}

Skor UcitajMulti(Store& s) {
    // The std::string is needed because a literal and a const char* cannot be joined with +.
    if (!s.HasKey(std::string("brojPobedaX") + kMulti)) {
        Sacuvaj(s, kMulti, {});
        return {};
    }
    return Procitaj(s, kMulti);
}

}  // namespace purrlo::tictactoe
