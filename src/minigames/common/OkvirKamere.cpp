#include "minigames/common/OkvirKamere.h"

#include <algorithm>

#include "platform/object.h"

namespace purrlo::mini {

float OkvirKamere::PolaVisine(Vec2 okvir, float aspect) {
    const float pola = okvir.y / 2;
    if (aspect <= 0) return pola;
    return std::max(pola, okvir.x / 2 / aspect);
}

void OkvirKamere::Primeni() {
    auto* c = gameObject().Get<Camera>();
    if (!c) return;
    const float aspect = c->aspect();
    c->orthographicSize = PolaVisine(okvir, aspect);
    if (sidro == 0 && uspravnoGore == 0) return;
    GameObject& o = gameObject();
    if (!imaBazu_) {
        bazaY_ = o.localPosition.y;
        imaBazu_ = true;
    }
    const float visak = c->orthographicSize - okvir.y / 2;
    o.localPosition.y = bazaY_ - sidro * visak + (aspect < 1 ? uspravnoGore : 0);
}

}  // namespace purrlo::mini
