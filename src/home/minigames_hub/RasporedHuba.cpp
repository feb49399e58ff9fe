#include "home/minigames_hub/RasporedHuba.h"

#include <algorithm>

#include "game/layout.h"
#include "platform/engine.h"

namespace purrlo {

void RasporedHuba::OnEnable() { Rasporedi(); }

void RasporedHuba::Update() {
    const ScreenInfo& s = engine().screen();
    if (s.width != sirina_ || s.height != visina_ || s.safe != safe_ || (HudCamera.get() && HudCamera->orthographicSize != pola_))
        Rasporedi();
}

void RasporedHuba::Rasporedi() {
    sirina_ = engine().screen().width;
    visina_ = engine().screen().height;
    safe_ = engine().screen().safe;
    Camera* cam = HudCamera.get();
    if (!cam || sirina_ <= 0 || visina_ <= 0) return;
    pola_ = cam->orthographicSize;
    // The sheet's header and bottom bar stand at the safe edges, its width within them.
    const layout::Rect safe = layout::SafeWorldRect(*cam);
    const float sredina = cam->gameObject().position().y;
    const float gore = safe.y1 - sredina, dole = sredina - safe.y0;
    const float k = std::min(1.f, safe.w() / kSirinaNacrta);
    auto postavi = [k](GameObject* o, float y) {
        if (!o) return;
        o->localPosition.y = y;
        o->localScale = {k, k, 1};
    };
    postavi(this->gore.get(), gore - kZaglavljeY * k);
    postavi(this->dole.get(), -dole + kDnoY * k);

    miniGamesEkran* h = hub.get();
    const float dno = h ? h->granicaDole : 0;
    // The first card's top sits just under the header with the column at its lower bound.
    const float prva = gore - (kIvicaZaglavlja + kRazmakGore + kVisinaKarte / 2) * k - dno;
    for (size_t i = 0; i < karte.size(); ++i) postavi(karte[i].get(), prva - kRazmakKarata * k * static_cast<float>(i));
    if (!h || karte.empty()) return;
    // At the upper bound the last card's bottom sits just over the bar.
    const float poslednja = kRazmakKarata * k * static_cast<float>(karte.size() - 1);
    miniGamesEkran::GranicaGore =
        std::max(dno, -dole + (kIvicaDna + kRazmakDole + kVisinaKarte / 2) * k + poslednja - prva);
    if (GameObject* kolona = h->HolderSlider.get())
        kolona->localPosition.y = std::clamp(kolona->localPosition.y, dno, miniGamesEkran::GranicaGore);
}

}  // namespace purrlo
