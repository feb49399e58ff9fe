/*
 * Enlarges a drawing evenly until it hides an orthographic camera's view, working again from the
 * current positions of both at every call.
 */
#include "minigames/common/PokrijPogled.h"

#include <algorithm>
#include <cmath>

#include "platform/object.h"

namespace purrlo::mini {

float PokrijPogled::Razmera(Vec2 velicina, Vec2 pogled, Vec2 pomak) {
    if (velicina.x <= 0 || velicina.y <= 0) return 1;
    const float sx = (pogled.x + 2 * std::abs(pomak.x)) / velicina.x;
    const float sy = (pogled.y + 2 * std::abs(pomak.y)) / velicina.y;
    // A 10 by 10 drawing lying 1 above the centre of an 8 by 12 view needs (12 + 2) / 10 = 1.4.
    return std::max({1.f, sx, sy});
}

void PokrijPogled::Primeni() {
    const Camera* cam = kamera.get();
    if (!cam || !cam->orthographic) return;
    const float visina = 2 * cam->orthographicSize;
    const Vec3 c = cam->gameObject().position(), p = gameObject().position();
    const float s = Razmera(velicina, {visina * cam->aspect(), visina}, {p.x - c.x, p.y - c.y});
    gameObject().localScale = {s, s, 1};
}

}  // namespace purrlo::mini
