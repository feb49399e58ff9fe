/*
 * Turns the item code of a platform into at most one pick-up or monster just above it.
 * PostaviPoKodu chooses between a sure spring, nothing, one draw over all random items, and a
 * given or drawn kind that must still pass a chance. Both chances are draws over a range taken
 * from the height, and the Postavi methods end in Stavi, which asks the pool for an object.
 */
#include "minigames/jumping/GenerishiPomociIMonstere.h"

#include "minigames/jumping/PoVisini.h"
#include "platform/random.h"

namespace purrlo::jumping {

namespace {

// An unset holder means no item. The offset is added to y only, so a spring for a platform at y =
// 12 goes to 12.35.
template <class Pool>
void Stavi(const Ref<Pool>& pool, Vec3 p, float iznad) {
    if (Pool* b = pool.get()) b->NamestiNaPoziciji({p.x, p.y + iznad, p.z});
}

}  // namespace

int GenerishiPomociIMonstere::OpsegNesto(float y) {
    return PoVisini(y, {{100, 200}, {200, 250}, {400, 300}, {600, 450}, {800, 600}, {1000, 750}, {1100, 850},
                        {1300, 900}, {1500, 1000}},
                    1300);
}

int GenerishiPomociIMonstere::OpsegProcenat(float y) {
    return PoVisini(y, {{100, 10}, {200, 15}, {400, 20}, {600, 30}, {800, 40}, {1000, 50}, {1100, 60}}, 80);
}

// The limits are inclusive: r <= 24 accepts 25 values, which is certain for a range of 10 and
// about 42% for a range of 60. Kinds without a case, such as 0, 4 and 6, place nothing.
bool GenerishiPomociIMonstere::Prolazi(int kind, int r) {
    switch (kind) {
        case vrsta::Feder: return r <= 24;
        case vrsta::Trampolina: return r <= 4;
        case vrsta::Elisa: return r <= 2;
        case vrsta::Raketa: return r <= 4;
        case vrsta::Dupli: return r <= 1;
        case vrsta::Stit: return r <= 24;
        case vrsta::Monster: return r <= 24;
        default: return false;
    }
}

// Code 7 draws a kind from 0 to 6, and code 1 can only draw kind 0, which places nothing. Code 29
// means kind 8, a shield, and 30 means kind 9, a monster; both still have to pass the height
// chance.
void GenerishiPomociIMonstere::PostaviPoKodu(int pomoc, Vec3 p) {
    if (pomoc == -2) PostaviFeder(p);
    else if (pomoc == 0) PostaviNesto(p);
    else if (pomoc == -1) Log("nista");
    else if (pomoc > 20) PostaviTacno(pomoc - 21, p);
    else PostaviTacnoProcenat(random().Range(0, pomoc), p);
}

// The windows fill 30 to 60 without gaps, 31 values in all; any other draw leaves the platform
// bare. A range of 200 thus gives an item in 15.5% of cases, a range of 1000 in 3.1%.
void GenerishiPomociIMonstere::PostaviNesto(Vec3 p) {
    const int r = random().Range(0, OpsegNesto(p.y));
    if (r >= 30 && r <= 39) PostaviFeder(p);
    else if (r >= 40 && r <= 47) PostaviElisu(p);
    else if (r >= 48 && r <= 51) PostaviTrampolinu(p);
    else if (r >= 52 && r <= 57) PostaviRaketu(p);
    else if (r >= 58 && r <= 60) PostaviDupli(p);
}

void GenerishiPomociIMonstere::PostaviTacnoProcenat(int kind, Vec3 p) {
    const int r = random().Range(0, OpsegProcenat(p.y));
    if (!Prolazi(kind, r)) return;
    switch (kind) {
        case vrsta::Feder: PostaviFeder(p); break;
        case vrsta::Trampolina: PostaviTrampolinu(p); break;
        case vrsta::Elisa: PostaviElisu(p); break;
        case vrsta::Raketa: PostaviRaketu(p); break;
        case vrsta::Dupli: PostaviDupli(p); break;
        case vrsta::Stit: PostaviStit(p); break;
        case vrsta::Monster: PostaviMonstera(p); break;
        default: break;
    }
}

void GenerishiPomociIMonstere::PostaviFeder(Vec3 p) { Stavi(FederiHolder1, p, kFeder); }
void GenerishiPomociIMonstere::PostaviTrampolinu(Vec3 p) { Stavi(TrampolineHolder1, p, kTrampolina); }
void GenerishiPomociIMonstere::PostaviElisu(Vec3 p) { Stavi(EliseHolder1, p, kElisa); }
void GenerishiPomociIMonstere::PostaviRaketu(Vec3 p) { Stavi(RaketeHolder1, p, kRaketa); }
void GenerishiPomociIMonstere::PostaviDupli(Vec3 p) { Stavi(DupliHolder1, p, kDupli); }
void GenerishiPomociIMonstere::PostaviStit(Vec3 p) { Stavi(StitoviHolder1, p, kStit); }
void GenerishiPomociIMonstere::PostaviMonstera(Vec3 p) { Stavi(MonsteriHolder1, p, kMonster); }

}  // namespace purrlo::jumping
