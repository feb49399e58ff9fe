// The bedroom and play room parts and their small scripts.
#include "care/sobe.h"

#include <cmath>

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

void spavacaSoba::OnEnable() {
    PodesiBrojPotiona();
    if (GameObject* b = krevetMacke.get()) b->SetActive(true);
    // Makes the next two LateUpdate calls place the touch area even if the screen size hasn't
    // changed.
    ponovo_ = 2;
}

void spavacaSoba::OnDisable() {
    M::DaliSpava = false;
    if (GameObject* b = krevetMacke.get()) b->SetActive(false);
}

void spavacaSoba::LateUpdate() {
    const ScreenInfo& sc = engine().screen();
    // Once the countdown is over, only a new screen size leads to another placement.
    if (ponovo_ == 0 && sc.width == sirina_ && sc.height == visina_) return;
    sirina_ = sc.width;
    visina_ = sc.height;
    if (ponovo_ > 0) --ponovo_;
    PostaviKrevet();
}

// Carries the middle of the bed's front from the world camera to screen pixels, and from there
// into the HUD camera's space, as the two cameras may show different scales. Without a bed, a
// touch area or either camera, nothing moves.
void spavacaSoba::PostaviKrevet() {
    GameObject* bed = krevetMacke.get();
    GameObject* k = krevet.get();
    if (!bed || !k) return;
    Camera* svet = engine().mainCamera();
    engine().CamerasInto(kamere_);
    Camera* hud = nullptr;  // the highest-depth camera that picks the HUD
    // The last match wins, so the choice depends on the order in which CamerasInto lists the
    // cameras.
    for (Camera* c : kamere_)
        if (c != svet && (c->cullingMask & (1u << kLayerUI))) hud = c;
    if (!svet || !hud || svet->orthographicSize <= 0) return;
    const Vec3 sredina = bed->TransformPoint({0, (kPrednjaDole + kPrednjaGore) / 2, 0});
    const Vec3 ekran = svet->WorldToScreenPoint(sredina);
    // ScreenToWorldPoint needs a depth, so the touch area's own depth in the HUD camera is used;
    // its world z is kept below.
    const float z = hud->WorldToScreenPoint(k->position()).z;
    const Vec3 p = hud->ScreenToWorldPoint({ekran.x, ekran.y, z});
    k->SetPosition({p.x, p.y, k->position().z});
    if (auto* box = k->Get<TouchCollider>()) {
        const Vec3 s = bed->lossyScale();
        // Converts world units to HUD units of the same size on screen. With sizes 5 (HUD) and 10
        // (world), f is 0.5, and a bed at scale 1 gets a box of 1.45 x 0.29. The absolute values
        // keep the box positive for a mirrored bed.
        const float f = hud->orthographicSize / svet->orthographicSize;
        box->size = {(kPrednjaDesno - kPrednjaLevo) * std::fabs(s.x) * f, (kPrednjaGore - kPrednjaDole) * std::fabs(s.y) * f};
    }
}

void spavacaSoba::PodesiBrojPotiona() {
    // A store with no saved count shows 1.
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
    // OnEnable doesn't set this flag, but leaving the room clears it all the same.
    M::SobaZaIgruiKadJeMazis = false;
    M::GlavnaSoba = false;
}

void Pokloni::OnEnable() {
    int n = gameObject().childCount();
    if (n == 0) return;  // a group with no presents shows nothing
    // The upper bound is left out: three presents give an index from 0 to 2.
    Pokazi(random().Range(0, n));
}

void Pokloni::Pokazi(int i) {
    GameObject& g = gameObject();
    if (i < 0 || i >= g.childCount()) {
        // The key holds the group's name but not the index, so further bad indices in the same
        // group share one entry.
        engine().log().Once("poklon-van-opsega:" + g.name, g.name + ": nema poklona " + std::to_string(i));
        return;
    }
    for (int k = 0; k < g.childCount(); ++k) g.child(k)->SetActive(k == i);
}

}  // namespace purrlo
