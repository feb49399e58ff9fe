/*
 * Fits the hub to the screen: the header, bar and cards get their heights and one common scale,
 * then the column gets its upper scroll bound. Rasporedi does the work and stores the size it
 * used, which Update compares with the current one to catch a resize. The bound goes into
 * miniGamesEkran::GranicaGore, which the hub's drag code reads.
 */
#include "home/minigames_hub/RasporedHuba.h"

#include <algorithm>

#include "platform/engine.h"

namespace purrlo {

void RasporedHuba::OnEnable() { Rasporedi(); }

void RasporedHuba::Update() {
    if (engine().screen().width != sirina_ || engine().screen().height != visina_) Rasporedi();
}

void RasporedHuba::Rasporedi() {
    sirina_ = engine().screen().width;
    visina_ = engine().screen().height;
    Camera* cam = HudCamera.get();
    if (!cam || sirina_ <= 0 || visina_ <= 0) return;
    const float pola = cam->orthographicSize;
    // The visible width is 2 * pola * width / height. With pola 6.4 on 1080x2400 that is 5.76, so
    // k = 5.76 / 7.2 = 0.8.
    const float k = std::min(1.f, 2 * pola * static_cast<float>(sirina_) / static_cast<float>(visina_) / kSirinaNacrta);
    auto postavi = [k](GameObject* o, float y) {
        if (!o) return;
        o->localPosition.y = y;
        o->localScale = {k, k, 1};
    };
    postavi(gore.get(), pola - kZaglavljeY * k);
    postavi(dole.get(), -pola + kDnoY * k);

    miniGamesEkran* h = hub.get();
    const float dno = h ? h->granicaDole : 0;
    // The first card's top sits just under the header with the column at its lower bound.
    const float prva = pola - (kIvicaZaglavlja + kRazmakGore + kVisinaKarte / 2) * k - dno;
    for (size_t i = 0; i < karte.size(); ++i) postavi(karte[i].get(), prva - kRazmakKarata * k * static_cast<float>(i));
    if (!h || karte.empty()) return;
    // At the upper bound the last card's bottom sits just over the bar.
    const float poslednja = kRazmakKarata * k * static_cast<float>(karte.size() - 1);
    // With pola 6.4, k 1, dno 0 and seven cards, prva is 3.3 and poslednja 13.2, giving -6.4 + 3 +
    // 13.2 - 3.3 = 6.5. The max keeps the bound from falling below dno, as the clamp below
    // requires.
    miniGamesEkran::GranicaGore =
        std::max(dno, -pola + (kIvicaDna + kRazmakDole + kVisinaKarte / 2) * k + poslednja - prva);
    // The column may stand where only the previous bounds allowed it.
    if (GameObject* kolona = h->HolderSlider.get())
        kolona->localPosition.y = std::clamp(kolona->localPosition.y, dno, miniGamesEkran::GranicaGore);
}

}  // namespace purrlo
