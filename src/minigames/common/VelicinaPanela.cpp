/*
 * Fits a panel to the camera's safe view by scaling it about a chosen local point.
 */
#include "minigames/common/VelicinaPanela.h"

#include <algorithm>

#include "game/layout.h"
#include "minigames/common/konvencije.h"
#include "platform/object.h"

namespace purrlo {

float VelicinaPanela::Razmera(float pogledSirina, float pogledVisina, float sirina, float visina) {
    if (sirina <= 0 || visina <= 0 || pogledSirina <= 0 || pogledVisina <= 0) return 1;
    // The tighter direction decides: for a 7.2 by 8.5 panel, a 14.4 by 12.75 view gives min(2,
    // 1.5) = 1.5.
    return std::min(pogledSirina / sirina, pogledVisina / visina);
}

void VelicinaPanela::Primeni() {
    const Camera* cam = mini::KameraZa(*this, kamera);
    if (!cam || !cam->orthographic) return;
    // What the screen shows inside its safe insets (a notch, a gesture bar).
    const layout::Rect pogled = layout::SafeWorldRect(*cam);
    const float s = Razmera(pogled.w(), pogled.h(), sirina, visina);
    GameObject& o = gameObject();
    if (!imaMesto_) {
        mesto_ = o.localPosition;
        imaMesto_ = true;
    }
    o.localScale = {s, s, 1};
    // Starts from the stored place, since starting from the current one would add the shift again
    // each frame.
    o.localPosition = {mesto_.x + sidro.x * (1 - s), mesto_.y + sidro.y * (1 - s), mesto_.z};
}

}  // namespace purrlo
