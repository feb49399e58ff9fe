/*
 * Leads the player through the instruction pages, one per released tap, and then hands over to the
 * game. stanje is the page now showing, 0 to 3 for Sredina, Desno, Levo and Tap; each case hides
 * that page and shows the next. The release on the last page turns the controller's object on and
 * this one off. Until then this script handles Back and the pause button by calling the controller
 * directly.
 */
#include "minigames/catvsdog/ObjasnjenjeWatch.h"

#include "minigames/catvsdog/KontrolaWatchOut.h"
#include "minigames/common/konvencije.h"
#include "platform/bodies.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/store.h"

namespace purrlo::catvsdog {

namespace {
constexpr const char* kProcitano = "tutWatch";
void Prikazi(const ObjectRef& o, bool on) {
    if (GameObject* g = o.get()) g->SetActive(on);
}
}  // namespace

void ObjasnjenjeWatch::Start() {
    Physics::SetGravity(engine(), {0, kGravitacija, 0});
    if (store().HasKey(kProcitano)) {
        Prikazi(Sredina, false);
        Prikazi(Tap, true);
        stanje = 3;
    }
}

void ObjasnjenjeWatch::Pauziraj() {
    GameObject* k = kontrola.get();
    if (auto* c = k ? k->Get<KontrolaWatchOut>() : nullptr) c->PAUSE();
}

bool ObjasnjenjeWatch::PauzaPrikazana() const {
    GameObject* k = kontrola.get();
    auto* c = k ? k->Get<KontrolaWatchOut>() : nullptr;
    return c && c->PauzaEkran && c->PauzaEkran->activeInHierarchy();
}

void ObjasnjenjeWatch::Update() {
    const Input& in = input();
    const bool meni = PauzaPrikazana();
    // While the pause screen shows, Back and taps are its own.
    if (in.backPressed() && !meni && !meniBio_) {
        if (mini::ReklamaPrikazana()) mini::SkloniReklamu(*this);
        else Pauziraj();
    }
    // The press remembers whether the pause screen was up, so a tap that closes it does not also
    // turn a page on release.
    if (in.GetMouseButtonDown()) meniPriPritisku_ = meni;
    if (in.GetMouseButtonUp() && !meni && !meniPriPritisku_) {
        switch (stanje) {
            case 0: Prikazi(Sredina, false); Prikazi(Desno, true); break;
            case 1: Prikazi(Desno, false); Prikazi(Levo, true); break;
            case 2: Prikazi(Levo, false); Prikazi(Tap, true); break;
            default:
                if (mini::Pogodak(*this, mini::KameraZa(*this, HudCamera)) == "PauzaDugme") {
                    Pauziraj();
                    // From 3 this gives 2, and the return skips the increment below. The next
                    // release runs case 2 and comes back to 3, and only the one after it starts
                    // the game.
                    --stanje;  // the next release shows the last page again
                    meniBio_ = PauzaPrikazana();
                    return;
                }
                if (stanje == 3) {
                    Prikazi(Tap, false);
                    Prikazi(Kontrola, true);
                    gameObject().SetActive(false);
                    // Start asks only whether the key exists, so the stored text itself does not
                    // matter there.
                    store().SetString(kProcitano, "aa");
                }
        }
        ++stanje;
    }
    meniBio_ = PauzaPrikazana();
}

}  // namespace purrlo::catvsdog
