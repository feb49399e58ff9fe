#pragma once
// Places pick-ups and monsters on ordinary platforms by the item code of the section
// pattern: a spring, nothing, a random item, or a given kind with a chance that falls
// with the height.
#include "minigames/jumping/Bazeni.h"
#include "platform/script.h"

namespace purrlo::jumping {

// Item kinds of the codes 1 ... 20 and 21 and above (code - 21).
namespace vrsta {
inline constexpr int Feder = 1, Trampolina = 2, Elisa = 3, Raketa = 5, Dupli = 7, Stit = 8, Monster = 9;
}

class GenerishiPomociIMonstere : public ScriptOf<GenerishiPomociIMonstere> {
public:
    // Heights of the items above their platform.
    static constexpr float kRaketa = 0.4f, kFeder = 0.35f, kTrampolina = 0.22f, kElisa = 0.3f, kStit = 0.3f,
                           kDupli = 0.3f, kMonster = 0.5f;

    Ref<RaketeSve> RaketeHolder1;
    Ref<FederiSve> FederiHolder1;
    Ref<TrampolineSve> TrampolineHolder1;
    Ref<EliseSve> EliseHolder1;
    Ref<StitoviSve> StitoviHolder1;
    Ref<DupliPoeniSve> DupliHolder1;
    Ref<MonsteriSve> MonsteriHolder1;

    // The item code of an ordinary platform placed at p: -2 spring, -1 nothing,
    // 0 random item, 1..20 a random kind below the code, 21+ kind code - 21.
    void PostaviPoKodu(int pomoc, Vec3 p);

    void PostaviNesto(Vec3 p);
    void PostaviTacnoProcenat(int kind, Vec3 p);
    void PostaviTacno(int kind, Vec3 p) { PostaviTacnoProcenat(kind, p); }

    void PostaviFeder(Vec3 p);
    void PostaviTrampolinu(Vec3 p);
    void PostaviElisu(Vec3 p);
    void PostaviRaketu(Vec3 p);
    void PostaviDupli(Vec3 p);
    void PostaviStit(Vec3 p);
    void PostaviMonstera(Vec3 p);
    // The generator never places these: bones, magnets and Mega exist where the scene puts them.
    void PostaviKosku(Vec3) {}
    void PostaviMagnet(Vec3) {}
    void PostaviMega(Vec3) {}

    // The draw ranges by height (exposed for the tests of the menus).
    static int OpsegNesto(float y);
    static int OpsegProcenat(float y);
    // Whether a draw r for `kind` places the item.
    static bool Prolazi(int kind, int r);
};

}  // namespace purrlo::jumping
