#pragma once
// Pins its object to the right screen edge once, when it starts (other coordinates kept).
#include "game/helpers/pin_to_edge.h"

namespace purrlo {

class zalepiDesno : public ScriptOf<zalepiDesno> {
public:
    Ref<Camera> kamera;  // unset: the scene's main camera
    void Start() override { PinToScreenEdge(*this, kamera.get(), ScreenEdge::Desno); }
};

}  // namespace purrlo
