// The kitchen room part: background, the three plates with their seventeen foods,
// the pickers and refill controllers, and the hungry cloud's lamp-button guard.
#include "care/kuhinja.h"

#include <string>

#include "game/shared_flags.h"
#include "care/UgasiSe.h"
#include "care/care_delovi.h"
#include "home/tutorial/tutorijal.h"
#include "game/scene_kit.h"
#include "platform/engine.h"
#include "platform/particles.h"
#include "platform/resources.h"
#include "platform/scene_parts.h"
#include "platform/world.h"
#include "game/scene_layers.h"

namespace purrlo {

namespace {
using M = CatFlags;
using namespace care;

// Only the presence of the key counts, not the value stored under it.
bool TutorijalGotov(const Script& s) { return s.store().HasKey("tutorijal"); }

kuhinjaHrana* Dopuna(GameObject& tanjir) { return tanjir.Get<kuhinjaHrana>(); }
}  // namespace

// ---------------------------------------------------------------- the room

void kuhinja::OnEnable() {
    // Raised before the tour check, so the flag is also true when the plates are left to the tour.
    M::Kuhinja = true;
    if (!TutorijalGotov(*this)) return;  // the tour's kitchen is set up by the cat
    for (auto& s : slotovi)
        if (auto* o = s.get()) o->SetActive(true);
}

void kuhinja::OnDisable() {
    // Hidden plates fill themselves anew the next time the room opens.
    for (auto& s : slotovi)
        if (auto* o = s.get()) o->SetActive(false);
    M::Kuhinja = false;
}

// ---------------------------------------------------------------- plates

namespace hrana {

// A draw of the foodless child 1 counts as 2, so food 2 has a chance of 2 in 17 and each other
// food 1 in 17.
int Izvuci(Random& r) {
    int k = r.Range(0, kBrojDece);
    return k == kPreskocena ? 2 : k;
}

// Does not hide a food that is already out, so the caller must see to it that the plate is bare.
// False means nothing was shown.
bool Prikazi(GameObject& tanjir, int i) {
    GameObject* h = (i >= 0 && i != kPreskocena) ? tanjir.child(i) : nullptr;
    if (!h) {
        Engine::current()->log().Once("tanjir-bez-hrane:" + tanjir.name + std::to_string(i),
                                      tanjir.name + ": nema hrane " + std::to_string(i) + ", preskoceno");
        return false;
    }
    // Set at every showing, so a food that has been moved since is back at the spot before it
    // appears.
    h->localPosition = kNaTanjiru;
    h->SetActive(true);
    return true;
}

}  // namespace hrana

template <int Tanjir>
GameObject& BiracHrane<Tanjir>::tanjir() const {
    GameObject& o = this->gameObject();
    return o.parent() ? *o.parent() : o;
}

template <int Tanjir>
void BiracHrane<Tanjir>::OnEnable() {
    GameObject& t = tanjir();
    // This also hides the sparkle object that follows the foods. Child 1 is spared because it
    // carries this picker, and switching it off here would disable the script inside its own
    // OnEnable.
    for (int i = 0; i < t.childCount(); ++i)
        if (i != hrana::kPreskocena) t.child(i)->SetActive(false);
    kojaHrana = hrana::Izvuci(this->random());
    (Tanjir == 0 ? PrveHrane::HranaPrva : Tanjir == 1 ? PrveHrane::HranaDruga : PrveHrane::HranaTreca) = kojaHrana;
    this->StartSequence("Popuni", Popuni());
}

// Hiding the plate drops a refill still counting down. Otherwise it would add a second food after
// the picker has filled the reopened plate.
template <int Tanjir>
void BiracHrane<Tanjir>::OnDisable() {
    if (auto* d = Dopuna(tanjir())) d->Prekini();
}

template <int Tanjir>
Sequence BiracHrane<Tanjir>::Popuni() {
    using P = PrveHrane;
    // Every plate waits 0.2 seconds in all; the first two compare halfway, when the plates shown
    // together have stored their draws. Draws 5, 5, 9 show 6, 5, 9, while 16, 16, 9 stay as they
    // are because Sledeca stops at 16.
    if constexpr (Tanjir == 2) {
        co_await Wait(0.2f);
    } else {
        co_await Wait(0.1f);
        // Only the first draws are compared, so two plates may still end up alike.
        if constexpr (Tanjir == 0) {
            if (P::HranaPrva == P::HranaDruga) kojaHrana = hrana::Sledeca(kojaHrana);
            if (P::HranaPrva == P::HranaTreca) kojaHrana = hrana::Sledeca(P::HranaPrva);
        } else {
            if (P::HranaDruga == P::HranaTreca) kojaHrana = hrana::Sledeca(kojaHrana);
        }
        co_await Wait(0.1f);
    }
    hrana::Prikazi(tanjir(), kojaHrana);
}

// The member bodies exist only in this source file, so the three versions the scene builder uses
// must be instantiated here or they will not link.
template class BiracHrane<0>;
template class BiracHrane<1>;
template class BiracHrane<2>;

void kuhinjaHrana::Update() {
    // The first Update after enabling only draws the food and zeroes the clock; the second is
    // counted from the next frame on.
    if (!radi_) {
        radi_ = true;
        cekanje_ = 0;
        kojaHrana = hrana::Izvuci(random());
        return;
    }
    cekanje_ += time().deltaTime();
    if (cekanje_ < kPosle) return;
    GameObject& t = gameObject();
    if (hrana::Prikazi(t, kojaHrana)) {
        Zvuk(*this, 1);
        if (auto* e = efekat.get()) {
            e->SetActive(false);  // a sparkle still fading starts again
            e->SetActive(true);
        }
    }
    // Runs even when no food could be shown, so a bad index is not retried every frame.
    Prekini();
}

// ---------------------------------------------------------------- hungry cloud

void ugasiOblakGladnaMacka::OnEnable() {
    World& w = *gameObject().world();
    if (!upaliSvetlo) upaliSvetlo = w.FindIncludingInactive("SijalicaOn");
    if (!ugasiSvetlo) ugasiSvetlo = w.FindIncludingInactive("SijalicaOff");
    aktivan1 = aktivan2 = false;
    // The state is noted before both buttons are hidden, as OnDisable restores from these flags
    // alone. At most one flag is set, with the off button tested first.
    if (auto* off = ugasiSvetlo.get(); off && off->activeSelf()) aktivan2 = true;
    else if (auto* on = upaliSvetlo.get(); on && on->activeSelf()) aktivan1 = true;
    for (auto* r : {&upaliSvetlo, &ugasiSvetlo})
        if (auto* o = r->get()) o->SetActive(false);
    Invoke("Sakrij", 2.f, [this] { gameObject().SetActive(false); });
}

void ugasiOblakGladnaMacka::OnDisable() {
    // A cloud hidden early must not leave its timer behind, or that could cut the next showing
    // short.
    CancelInvoke("Sakrij");
    if (aktivan2) { if (auto* o = ugasiSvetlo.get()) o->SetActive(true); }
    else if (aktivan1) { if (auto* o = upaliSvetlo.get()) o->SetActive(true); }
    aktivan1 = aktivan2 = false;
}

}  // namespace purrlo
