// The first-run tour of the pet home: the main screen asks for one step each time a
// room is shown (and the cat after each meal, the bathroom after the wash). The tour
// sends the player to the kitchen, then to the bathroom, and ends after the wash.
#include "home/tutorial/tutorijal.h"

#include "game/numbers.h"
#include "home/KontrolaMacke.h"
#include "home/glavniEkran.h"
#include "platform/engine.h"
#include "platform/store.h"

namespace purrlo {

namespace {

void Prikazi(const std::vector<ObjectRef>& lista, int i, bool on) {
    if (i >= 0 && i < static_cast<int>(lista.size()))
        if (auto* o = lista[i].get()) o->SetActive(on);
}
void SakrijSve(const std::vector<ObjectRef>& lista) {
    for (auto& r : lista)
        if (auto* o = r.get()) o->SetActive(false);
}

// Clouds 0-3 are the tour's; hiding "every cloud" hides the other hints too.
void SakrijKolone(glavniEkran& ge) {
    SakrijSve(ge.DugmiciLevo);
    SakrijSve(ge.DugmiciDesno);
    SakrijSve(ge.SobeTutorijali);
    SakrijSve(ge.rukaPokazivac);
}

// Bottom button `i` (and its highlight) is offered. The bar is laid out in its
// five places, or the buttons offered during the tour would lie on top of each other.
void PonudiDugme(glavniEkran& ge, int i) {
    Prikazi(ge.DugmiciDole, i, true);
    Prikazi(ge.DugmiciDoleIznad, i, true);
    ge.PodesiDugmice();
}

}  // namespace

tutorijalStanje& tutorijalStanje::Od(glavniEkran& ge) {
    GameObject& o = ge.gameObject();
    if (auto* s = o.Get<tutorijalStanje>()) return *s;
    return o.Add<tutorijalStanje>();
}

void ProveriTutorijal(glavniEkran& ge, int soba) {
    Store& store = ge.store();
    if (store.HasKey("tutorijal")) return;
    tutorijalStanje& st = tutorijalStanje::Od(ge);
    if (auto* s = ge.dugmeSkipTutorijal.get()) s->SetActive(true);
    ge.aktivantutorijal = true;
    switch (soba) {
    case 0:
        if (st.nijeTutorijal) break;
        SakrijKolone(ge);
        if (auto* s = ge.dugmeSkipTutorijal.get()) s->SetActive(true);  // it is a left-column entry too
        st.nijeTutorijal = true;
        PonudiDugme(ge, 2);
        Prikazi(ge.SobeTutorijali, 0, true);
        Prikazi(ge.rukaPokazivac, 0, true);
        Prikazi(ge.DugmiciDoleIznad, 0, false);
        break;
    case 3:
        SakrijKolone(ge);
        if (auto* s = ge.dugmeSkipTutorijal.get()) s->SetActive(true);
        PonudiDugme(ge, 2);
        Prikazi(ge.SobeTutorijali, 1, true);
        ge.Send("KontrolaMacke", "PodesiKuhinjuZaTutorijal");
        break;
    case 4:
        SakrijKolone(ge);
        if (auto* s = ge.dugmeSkipTutorijal.get()) s->SetActive(true);
        PonudiDugme(ge, 3);
        if (!st.kupatiloTutorijal) {
            st.kupatiloTutorijal = true;
            Prikazi(ge.SobeTutorijali, 2, true);
            Prikazi(ge.rukaPokazivac, 1, true);
        } else {
            if (auto* m = ge.SkriptaMacka.get()) m->PodesiDaLiJePrljava();
            Prikazi(ge.SobeTutorijali, 3, true);
        }
        break;
    case 2:
        ge.Send("ZvuciSve", "PustiZvuk", zvuk::Klik);
        store.SetString("tutorijal", "sadsadasdsad");
        ge.KrajTutorijala();
        break;
    default:
        break;  // rooms with no step only show the skip button
    }
}

void UpaliOblacicPrviTut(glavniEkran& ge) {
    tutorijalStanje::Od(ge).Invoke("PrviOblak", 2.f, [&ge] { Prikazi(ge.SobeTutorijali, 0, true); });
}

void UgradiTutorijal() { glavniEkran::dodaci.proveriTutorijal = &ProveriTutorijal; }

namespace {
const bool kUgradjen = [] {
    UgradiTutorijal();
    return true;
}();
}  // namespace

}  // namespace purrlo
