/*
 * Ties the music room's flag, the silencing of its songs and the list's place to the life of one
 * object.
 */
#include "home/music/musicEkran.h"

#include <algorithm>

#include "game/layout.h"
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
    // Against the right edge, inside the screen's safe insets.
    const float desno = layout::SafeWorldRect(*cam).x1 - cam->gameObject().position().x;
    // With the edge at 4 this gives 4 - 2.25 - 0.1 = 1.65; on a narrow screen the list stops at 0.
    l->localPosition.x = std::max(0.f, desno - polaSirineListe - 0.1f);
}

}  // namespace purrlo
