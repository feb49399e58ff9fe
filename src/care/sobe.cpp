// The bedroom and play room parts and their small scripts.
#include "care/sobe.h"

#include "game/numbers.h"
#include "game/shared_flags.h"
#include "care/UgasiSe.h"
#include "care/care_delovi.h"
#include "game/scene_kit.h"
#include "platform/animation.h"
#include "platform/engine.h"
#include "platform/scene_parts.h"
#include "platform/store.h"
#include "platform/world.h"
#include "game/scene_layers.h"

namespace purrlo {

namespace {
using M = CatFlags;
using namespace care;
}  // namespace

void spavacaSoba::OnDisable() { M::DaliSpava = false; }

void spavacaSoba::PodesiBrojPotiona() {
    if (auto* t = kolicinaPotionsTXT.get()) t->text = std::to_string(store().GetInt("kolicinaPotoins", 1));
}

void SpavaZZZ::OnDisable() {
    // Hidden also when the scene goes: only a cat still there is told.
    if (World* w = gameObject().world())
        if (GameObject* m = w->Find("KontrolaMacke")) m->SendMessage("OmoguciKlik");
}

void sobaZaIgru::OnEnable() {
    Send("KontrolaMacke", "PremiumAnimacije", reakcija::Mirna);
    M::GlavnaSoba = true;
}

void sobaZaIgru::OnDisable() {
    M::SobaZaIgruiKadJeMazis = false;
    M::GlavnaSoba = false;
}

void Pokloni::OnEnable() {
    int n = gameObject().childCount();
    if (n == 0) return;  // a group with no presents shows nothing
    Pokazi(random().Range(0, n));
}

void Pokloni::Pokazi(int i) {
    GameObject& g = gameObject();
    if (i < 0 || i >= g.childCount()) {
        engine().log().Once("poklon-van-opsega:" + g.name, g.name + ": nema poklona " + std::to_string(i));
        return;
    }
    for (int k = 0; k < g.childCount(); ++k) g.child(k)->SetActive(k == i);
}

}  // namespace purrlo
