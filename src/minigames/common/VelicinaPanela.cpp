/*
 * Fits a screen to its camera's view by scaling it and shifting it around a fixed point.
 */
#include "minigames/common/VelicinaPanela.h"

#include <algorithm>

#include "minigames/common/konvencije.h"
#include "platform/object.h"

namespace purrlo {

float VelicinaPanela::Razmera(float pogledSirina, float pogledVisina, float sirina, float visina) {
    if (sirina <= 0 || visina <= 0 || pogledSirina <= 0 || pogledVisina <= 0) return 1;
    // The smaller ratio wins so that both sides fit: a 7.2 x 12.8 view gives min(1, 1.51) = 1.
    return std::min(pogledSirina / sirina, pogledVisina / visina);
}

void VelicinaPanela::Primeni() {
    const Camera* cam = mini::KameraZa(*this, kamera);
    if (!cam || !cam->orthographic) return;
    const float visinaPogleda = 2 * cam->orthographicSize;
    const float s = Razmera(visinaPogleda * cam->aspect(), visinaPogleda, sirina, visina);
    GameObject& o = gameObject();
    if (!imaMesto_) {
        mesto_ = o.localPosition;
        imaMesto_ = true;
    }
    o.localScale = {s, s, 1};
    // Keeps sidro in place: at s = 1.5 a sidro.y of 2 moves the object by -1.
    o.localPosition = {mesto_.x + sidro.x * (1 - s), mesto_.y + sidro.y * (1 - s), mesto_.z};
}

}  // namespace purrlo
