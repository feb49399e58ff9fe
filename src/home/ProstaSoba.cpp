#include "home/ProstaSoba.h"

#include "game/shared_flags.h"
#include "game/touch.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/store.h"

namespace purrlo {

using M = CatFlags;

void ProstaSoba::Messages(MessageTable& t) { t.On("PodesiBrojPotiona", &ProstaSoba::PodesiBrojPotiona); }

bool* ProstaSoba::Zastavica() const {
    switch (soba) {
    case 0: return &M::GlavnaSoba;
    case 2: return &M::DaLiJeUDressUPSoba;
    case 3: return &M::Kuhinja;
    case 4: return &M::DaLiJeUKupatilo;
    case 6: return &M::MuzickaSoba;
    case 7: return &M::klavirSoba;
    default: return nullptr;
    }
}

void ProstaSoba::OnEnable() {
    if (auto* z = Zastavica()) *z = true;
    if (soba == 0) Send("KontrolaMacke", "PremiumAnimacije", 1);
    if (soba == 1) PodesiBrojPotiona();
    if (soba == 4) Send("Dugmici", "IzracnajEnergijuKupatila");
}

void ProstaSoba::OnDisable() {
    if (auto* z = Zastavica()) *z = false;
    if (soba == 0) M::SobaZaIgruiKadJeMazis = false;
    if (soba == 1) M::DaliSpava = false;  // leaving the bedroom ends the sleep
}

void ProstaSoba::PodesiBrojPotiona() {
    if (auto* t = kolicinaPotionsTXT.get())
        t->text = std::to_string(store().HasKey("kolicinaPotoins") ? store().GetInt("kolicinaPotoins") : 1);
}

void PrivremeniEkran::Messages(MessageTable& t) { t.On("Zatvori", &PrivremeniEkran::Zatvori); }

void PrivremeniEkran::OnEnable() {
    M::aktivnidodatniekrani = true;
    Log("Ekran " + std::to_string(ekran) + " jos nije ugradjen");
}

void PrivremeniEkran::OnDisable() { M::aktivnidodatniekrani = false; }

void PrivremeniEkran::Zatvori() {
    Send("ZvuciSve", "PustiZvuk", 0);
    // Back in the plain room: the switcher's "no overlay" screen.
    Send("KontrolaEkrana", "UpaliEkran", 5);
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
