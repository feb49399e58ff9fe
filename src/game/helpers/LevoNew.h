#pragma once
// Pins its object to the left screen edge once, when it starts (other coordinates kept).
#include "game/helpers/pin_to_edge.h"

namespace purrlo {

class LevoNew : public ScriptOf<LevoNew> {
public:
    Ref<Camera> kamera;  // unset: the scene's main camera
    void Start() override { PinToScreenEdge(*this, kamera.get(), ScreenEdge::Levo); }
};

}  // namespace purrlo
