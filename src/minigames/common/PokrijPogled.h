#pragma once
// A background that covers its camera's whole view at every screen shape: scaled up
// uniformly (never stretched, never below its drawn size) around its own place.
#include "platform/camera.h"
#include "platform/script.h"

namespace purrlo::mini {

class PokrijPogled : public ScriptOf<PokrijPogled> {
public:
    Ref<Camera> kamera;
    Vec2 velicina{1, 1};  // the drawing's world size at scale 1

    // The scale that covers a view of `pogled` from a drawing of `velicina` whose centre
    // lies `pomak` from the view's centre.
    static float Razmera(Vec2 velicina, Vec2 pogled, Vec2 pomak = {0, 0});

    void OnEnable() override { Primeni(); }
    void LateUpdate() override { Primeni(); }  // after the camera moved or the window turned

private:
    void Primeni();
};

}  // namespace purrlo::mini
