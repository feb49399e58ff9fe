#pragma once
// Pins its object to the top of the screen once, when it starts (other coordinates kept).
#include "game/helpers/pin_to_edge.h"

namespace purrlo {

class ZalepiGore : public ScriptOf<ZalepiGore> {
public:
    Ref<Camera> kamera;  // unset: the scene's main camera
    void Start() override { PinToScreenEdge(*this, kamera.get(), ScreenEdge::Gore); }
};

}  // namespace purrlo
