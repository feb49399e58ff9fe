#include "minigames/common/OkvirKamere.h"

#include <algorithm>

#include "game/layout.h"
#include "platform/engine.h"
#include "platform/object.h"

namespace purrlo::mini {

namespace {

// The share of the screen's width and height around its middle that keeps clear of
// the safe insets on both sides (the deeper inset counts twice), so the box stays
// centred on the camera, where the edge-following objects expect it.
Vec2 SigurniDeo(const ScreenInfo& s) {
    const float w = static_cast<float>(std::max(s.width, 1)), h = static_cast<float>(std::max(s.height, 1));
    return {std::clamp(1 - 2 * std::max(s.safe.left, s.safe.right) / w, 0.5f, 1.f),
            std::clamp(1 - 2 * std::max(s.safe.top, s.safe.bottom) / h, 0.5f, 1.f)};
}

}  // namespace

float OkvirKamere::PolaVisine(Vec2 okvir, float aspect, Vec2 sigurno) {
    const float pola = okvir.y / 2 / sigurno.y;
    if (aspect <= 0) return pola;
    return std::max(pola, okvir.x / 2 / (aspect * sigurno.x));
}

void OkvirKamere::Update() {
    if (layout::ScreenChanged(engine().screen(), vidjen_)) Primeni();
}

void OkvirKamere::Primeni() {
    auto* c = gameObject().Get<Camera>();
    if (!c) return;
    const ScreenInfo& ekran = engine().screen();
    vidjen_ = ekran;
    const float aspect = c->aspect();
    c->orthographicSize = PolaVisine(okvir, aspect, SigurniDeo(ekran));
    GameObject& o = gameObject();
    if (!imaBazu_) {
        baza_ = o.localPosition;
        imaBazu_ = true;
    }
    if (sidro == 0 && uspravnoGore == 0) return;
    const float visak = c->orthographicSize * SigurniDeo(ekran).y - okvir.y / 2;
    o.localPosition.y = baza_.y - sidro * std::max(visak, 0.f) + (aspect < 1 ? uspravnoGore : 0);
}

}  // namespace purrlo::mini
