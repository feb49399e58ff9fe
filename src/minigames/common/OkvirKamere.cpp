#include "minigames/common/OkvirKamere.h"

#include <algorithm>

#include "game/layout.h"
#include "platform/engine.h"
#include "platform/object.h"

namespace purrlo::mini {

namespace {

// The share of the screen's width and height left inside its safe insets.
Vec2 SigurniDeo(const ScreenInfo& s) {
    const float w = static_cast<float>(std::max(s.width, 1)), h = static_cast<float>(std::max(s.height, 1));
    return {std::clamp((w - s.safe.left - s.safe.right) / w, 0.5f, 1.f),
            std::clamp((h - s.safe.top - s.safe.bottom) / h, 0.5f, 1.f)};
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
    // The box stands in the middle of the safe part: the camera moves away from a deeper inset.
    const float poPikselu = 2 * c->orthographicSize / static_cast<float>(std::max(ekran.height, 1));
    const float visak = c->orthographicSize * SigurniDeo(ekran).y - okvir.y / 2;
    o.localPosition.x = baza_.x - (ekran.safe.left - ekran.safe.right) / 2 * poPikselu;
    o.localPosition.y = baza_.y + (ekran.safe.top - ekran.safe.bottom) / 2 * poPikselu - sidro * std::max(visak, 0.f) +
                        (aspect < 1 ? uspravnoGore : 0);
}

}  // namespace purrlo::mini
