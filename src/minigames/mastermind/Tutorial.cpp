/*
 * Shows one tutorial page at a time and hides the start menu meanwhile. The page objects
 * themselves hold the current position: strana reads it from them and Strana changes it. Update
 * sends Back and the two buttons through Napred and Nazad, which end in UMeni past either end. A
 * second small script closes the explanation overlay.
 */
#include "minigames/mastermind/Tutorial.h"

#include "minigames/mastermind/pogodak.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/time.h"

namespace purrlo::mastermind {

namespace {
constexpr int kZvukDugme = 1;
bool Aktivan(const ObjectRef& r) { return r && r->activeSelf(); }
}  // namespace

void Tutorial::OnEnable() {
    otvoren_ = time().frameCount();
    if (GameObject* m = HolderPrviMeni.get()) m->SetActive(false);
    if (strana() == 0) Strana(1);
}

// If several pages are on, the lowest number wins.
int Tutorial::strana() const {
    if (Aktivan(Tutorial1)) return 1;
    if (Aktivan(Tutorial2)) return 2;
    if (Aktivan(Tutorial3)) return 3;
    return 0;
}

void Tutorial::Strana(int n) {
    if (GameObject* p = Tutorial1.get()) p->SetActive(n == 1);
    if (GameObject* p = Tutorial2.get()) p->SetActive(n == 2);
    if (GameObject* p = Tutorial3.get()) p->SetActive(n == 3);
}

void Tutorial::UMeni() {
    // Returns to page 1 before closing, because OnEnable keeps a page that is already on.
    Strana(1);
    if (GameObject* m = HolderPrviMeni.get()) m->SetActive(true);
    gameObject().SetActive(false);
}

// With no page shown, strana is 0 and this opens page 1, while Nazad goes to the menu.
void Tutorial::Napred() {
    const int s = strana();
    if (s >= 3) UMeni();
    else Strana(s + 1);
}

void Tutorial::Nazad() {
    const int s = strana();
    if (s <= 1) UMeni();
    else Strana(s - 1);
}

void Tutorial::Update() {
    // The release or Back key that opened the tutorial does not also turn its page.
    if (time().frameCount() == otvoren_) return;
    const Input& in = input();
    if (in.backPressed()) {
        Nazad();
        return;
    }
    GameObject* o = PustenNa(*this, kamera);
    if (!o) return;
    if (o == DugmeForw.get()) {
        Send("ZvuciMaster", "PustiZvuk", kZvukDugme);
        Napred();
    } else if (o == DugmeBack.get()) {
        Send("ZvuciMaster", "PustiZvuk", kZvukDugme);
        Nazad();
    }
}

void ObjashnjenjeMaster::OnEnable() { otvoren_ = time().frameCount(); }

void ObjashnjenjeMaster::LateUpdate() {
    // The frame check keeps the release that opened the overlay from closing it in the same frame.
    if (time().frameCount() != otvoren_ && input().GetMouseButtonUp()) gameObject().SetActive(false);
}

}  // namespace purrlo::mastermind
