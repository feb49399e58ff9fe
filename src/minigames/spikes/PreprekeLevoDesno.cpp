/*
 * Moves two facing rows of spikes in turns. A count message for one wall clamps the count,
 * shuffles that wall's spike indices, pulls the other wall back at once and, after kKasnjenje
 * seconds, pushes out the first spikes of the new order. Pull-back reads the count and order kept
 * from that wall's own last push-out, so it plays on the same spikes; a wall's order must not be
 * reshuffled while its spikes are out.
 */
#include "minigames/spikes/PreprekeLevoDesno.h"

#include <algorithm>

#include "platform/animation.h"
#include "platform/engine.h"
#include "platform/random.h"

namespace purrlo::spikes {

void PreprekeLevoDesno::Messages(MessageTable& t) {
    t.On("kolikoPreprekaDesno", &PreprekeLevoDesno::kolikoPreprekaDesno);
    t.On("kolikoPreprekaLevo", &PreprekeLevoDesno::kolikoPreprekaLevo);
}

void PreprekeLevoDesno::Awake() {
    // Room for the largest wall, so shuffling during play never allocates.
    const size_t najvise = std::max(preprekeDesno.size(), preprekeLevo.size());
    lista.reserve(najvise);
    nizindekasaDesno.reserve(najvise);
    nizindekasaLevo.reserve(najvise);
}

// Returns a count between 0 and the wall's size: on eleven spikes, 13 gives 11 and -2 gives 0.
int PreprekeLevoDesno::Ogranici(int n, const std::vector<ObjectRef>& zid) {
    const int ima = static_cast<int>(zid.size());
    if (n > ima) {
        engine().log().Once("spikes-count-" + std::to_string(n),
                            "Spikes: " + std::to_string(n) + " spikes asked, the wall has " + std::to_string(ima));
        return ima;
    }
    return std::max(0, n);
}

void PreprekeLevoDesno::kolikoPreprekaDesno(int n) {
    brojPreprekaDesno = Ogranici(n, preprekeDesno);
    NapraviNizDesno();
    UgasiPreprekeLevo();
    StartSequence("PDesno", PDesno());
}

void PreprekeLevoDesno::kolikoPreprekaLevo(int n) {
    brojPreprekaLevo = Ogranici(n, preprekeLevo);
    NapraviNizLevo();
    UgasiPreprekeDesno();
    StartSequence("PLevo", PLevo());
}

Sequence PreprekeLevoDesno::PDesno() {
    co_await Wait(kKasnjenje);
    PrikaziPreprekuDesno();
}

Sequence PreprekeLevoDesno::PLevo() {
    co_await Wait(kKasnjenje);
    PrikaziPreprekuLevo();
}

void PreprekeLevoDesno::NapraviNiz(const std::vector<ObjectRef>& zid, std::vector<int>& niz) {
    lista.clear();
    for (int i = 0; i < static_cast<int>(zid.size()); ++i) lista.push_back(i);
    niz.clear();
    // Each pass moves one random index out of lista, so niz ends as a permutation with no repeats.
    while (!lista.empty()) {
        const int r = random().Range(0, static_cast<int>(lista.size()));
        niz.push_back(lista[r]);
        lista.erase(lista.begin() + r);
    }
    prviIndeks = 0;
}

void PreprekeLevoDesno::Prodji(const std::vector<ObjectRef>& zid, const std::vector<int>& niz, int broj,
                               const char* klip) {
    prviIndeks = 0;
    const int koliko = std::min<int>(broj, static_cast<int>(niz.size()));
    for (; prviIndeks < koliko; ++prviIndeks) {
        const int i = niz[prviIndeks];
        // An index past the wall, an empty reference or a spike without the clip is skipped, but
        // still uses up one of the broj turns.
        GameObject* o = i < static_cast<int>(zid.size()) ? zid[i].get() : nullptr;
        if (auto* a = o ? o->Get<Animation>() : nullptr; a && a->Has(klip)) a->Play(klip);
    }
}

}  // namespace purrlo::spikes
