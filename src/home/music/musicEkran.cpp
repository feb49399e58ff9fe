/*
 * Ties the songs and the music-room flag to this object being enabled, and places the list from
 * the camera's half width.
 */
#include "home/music/musicEkran.h"

#include <algorithm>

#include "game/shared_flags.h"
#include "platform/engine.h"

namespace purrlo {

void musicEkran::OnEnable() {
    CatFlags::MuzickaSoba = true;
    LateUpdate();
}

void musicEkran::OnDisable() {
    CatFlags::MuzickaSoba = false;
    if (auto* m = muzika.get()) m->UgasiCarols();
}

void musicEkran::LateUpdate() {
    GameObject* l = lista.get();
    Camera* cam = HudCamera.get();
    const auto& ekran = engine().screen();
    if (!l || !cam || ekran.height <= 0) return;
    float polaSirine = cam->orthographicSize * static_cast<float>(ekran.width) / static_cast<float>(ekran.height);
    // For example 2.8 - 2.25 - 0.1 = 0.45; on narrower screens it stops at 0.
    l->localPosition.x = std::max(0.f, polaSirine - polaSirineListe - 0.1f);
}

}  // namespace purrlo
