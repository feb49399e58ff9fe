/*
 * Draws the state of a game by switching scene objects on and off. Marks, winning lines and the
 * message appear through one helper that plays an entrance clip only when the object was hidden,
 * so the whole board can be passed again after each move and just the new mark pops in. The board
 * state stays with the caller; none of it is kept here.
 */
#include "minigames/tictactoe/TablaObjekti.h"

#include <string>

#include "platform/animation.h"
#include "platform/store.h"

namespace purrlo::tictactoe {

namespace {

void Pokazi(const ObjectRef& r, bool on) {
    if (GameObject* o = r.get()) o->SetActive(on);
}

// Shows `r`; when it was hidden, plays its entrance clip if it has one.
void Uvedi(const ObjectRef& r, const char* klip) {
    GameObject* o = r.get();
    if (!o || o->activeSelf()) return;
    o->SetActive(true);
    if (Animation* a = o->Get<Animation>(); a && a->Has(klip)) a->Play(klip);
}

}  // namespace

void TablaObjekti::PromeniPolja(const Stanje& s) const {
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == kX) Uvedi(PoljaXPolja[i], "znak_pojava");
        if (s[i] == kO) Uvedi(PoljaYPolja[i], "znak_pojava");
    }
}

void TablaObjekti::Ocisti() const {
    for (size_t i = 0; i < 9; ++i) {
        Pokazi(PoljaXPolja[i], false);
        Pokazi(PoljaYPolja[i], false);
    }
    for (const auto& l : Linije) Pokazi(l, false);
}

bool TablaObjekti::ProveriKrajIgre(const Stanje& s, int vrednost) const {
    const int k = PrvaLinija(s, vrednost);
    if (k < 0) return false;
    // When one mark completes two lines, only the first in kLinije order is drawn: row 0 and
    // column 0 give Linije[0], not Linije[3].
    Uvedi(Linije[static_cast<size_t>(k)], "linija_crtanje");
    return true;
}

void TablaObjekti::PrikaziRezultate(const Skor& skor) const {
    const int v[3] = {skor.pobedaX, skor.pobedaO, skor.nereseno};
    for (size_t i = 0; i < Rezultati.size(); ++i)
        if (TextRenderer* t = Rezultati[i].get()) t->text = std::to_string(v[i]);
}

void TablaObjekti::PrikaziPoruku(int rez) const {
    Pokazi(PobedioText, rez != kNereseno);
    Pokazi(NereshenoText, rez == kNereseno);
    Pokazi(PorukaX, rez == kPobedioX);
    Pokazi(PorukaY, rez == kPobedioO);
    // Shown last, when the wording and symbol already fit the result.
    Uvedi(Poruka, "poruka_pojava");
}

void TablaObjekti::SakrijPoruku() const { Pokazi(Poruka, false); }

// A count at the largest int stays there (and its badge shows it).
void Dodaj(Skor& skor, int rez) {
    int& n = rez == kPobedioX ? skor.pobedaX : rez == kPobedioO ? skor.pobedaO : skor.nereseno;
    n = SaturatingAdd(n, 1);
}

}  // namespace purrlo::tictactoe
