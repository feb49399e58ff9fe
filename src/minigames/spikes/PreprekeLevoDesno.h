#pragma once
// The two spike walls: each push-out of one wall comes with the pull-back of the
// other, in a fresh random order.
#include <vector>

#include "platform/script.h"

namespace purrlo::spikes {

class PreprekeLevoDesno : public ScriptOf<PreprekeLevoDesno> {
public:
    static constexpr float kKasnjenje = 0.15f;  // pull-back first, push-out after this

    std::vector<ObjectRef> preprekeDesno, preprekeLevo;
    std::vector<int> lista;  // shuffling scratch
    int brojPreprekaDesno = 0, brojPreprekaLevo = 0;
    // The current order of each wall's spikes. A wall's order holds one entry per spike
    // the wall has, so a scene with more spikes than the usual eleven cannot overrun it.
    static inline std::vector<int> nizindekasaDesno, nizindekasaLevo;
    static inline int prviIndeks = 0;

    static void Messages(MessageTable& t);
    void Awake() override;

    void kolikoPreprekaDesno(int n);
    void kolikoPreprekaLevo(int n);

    void NapraviNizDesno() { NapraviNiz(preprekeDesno, nizindekasaDesno); }
    void NapraviNizLevo() { NapraviNiz(preprekeLevo, nizindekasaLevo); }
    void PrikaziPreprekuDesno() { Prodji(preprekeDesno, nizindekasaDesno, brojPreprekaDesno, "prepreka"); }
    void PrikaziPreprekuLevo() { Prodji(preprekeLevo, nizindekasaLevo, brojPreprekaLevo, "preprekaLevo"); }
    void UgasiPreprekeDesno() { Prodji(preprekeDesno, nizindekasaDesno, brojPreprekaDesno, "preprekaNazad"); }
    void UgasiPreprekeLevo() { Prodji(preprekeLevo, nizindekasaLevo, brojPreprekaLevo, "preprekaLevoNazad"); }

private:
    void NapraviNiz(const std::vector<ObjectRef>& zid, std::vector<int>& niz);
    // Plays `klip` on the first `broj` spikes of `zid` in the order `niz`.
    void Prodji(const std::vector<ObjectRef>& zid, const std::vector<int>& niz, int broj, const char* klip);
    int Ogranici(int n, const std::vector<ObjectRef>& zid);
    Sequence PDesno();
    Sequence PLevo();
};

}  // namespace purrlo::spikes
