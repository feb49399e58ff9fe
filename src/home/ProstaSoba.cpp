#include "home/ProstaSoba.h"

#include "game/numbers.h"
#include "game/shared_flags.h"
#include "game/touch.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/store.h"

namespace purrlo {

using M = CatFlags;

bool* ProstaSoba::Zastavica() const {
    switch (soba) {
    case soba::Muzika: return &M::MuzickaSoba;
    case soba::Klavir: return &M::klavirSoba;
    default: return nullptr;
    }
}

void ProstaSoba::OnEnable() {
    if (auto* z = Zastavica()) *z = true;
}

void ProstaSoba::OnDisable() {
    if (auto* z = Zastavica()) *z = false;
}

void PrivremeniEkran::Messages(MessageTable& t) { t.On("Zatvori", &PrivremeniEkran::Zatvori); }

void PrivremeniEkran::OnEnable() {
    M::aktivnidodatniekrani = true;
    Log("Ekran " + std::to_string(ekran) + " jos nije ugradjen");
}

void PrivremeniEkran::OnDisable() { M::aktivnidodatniekrani = false; }

void PrivremeniEkran::Zatvori() {
    Send("ZvuciSve", "PustiZvuk", zvuk::Klik);
    // Back in the plain room: the switcher's "no overlay" screen.
    Send("KontrolaEkrana", "UpaliEkran", ekran::Soba);
    gameObject().SetActive(false);
}

void PrivremeniEkran::Update() {
    auto& in = input();
    if (in.backPressed()) {
        MainScreenFlags::nazadObradjen = time().frameCount();
        // Closed after this frame's scripts ran, so the same Back press does not
        // also reach the quit rule of the needs model.
        Invoke("zatvori", 0.f, [this] { Zatvori(); });
        return;
    }
    Camera* hud = nullptr;
    for (auto* c : engine().cameras())
        if (c->cullingMask & (1u << gameObject().layer)) hud = c;
    if (!hud) return;
    const Tap t = touch_.Step(*this, hud);
    if (!t.clicked.empty() && t.clicked == dugme()) Zatvori();
}

}  // namespace purrlo
