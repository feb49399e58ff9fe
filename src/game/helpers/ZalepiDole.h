#pragma once
// Pins its object to the bottom of the screen once, when it starts (other coordinates kept).
#include "game/helpers/pin_to_edge.h"

namespace purrlo {

class ZalepiDole : public ScriptOf<ZalepiDole> {
public:
    Ref<Camera> kamera;  // unset: the scene's main camera
    void Start() override { PinToScreenEdge(*this, kamera.get(), ScreenEdge::Dole); }
};

}  // namespace purrlo
