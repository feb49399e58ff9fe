#pragma once
// Sizes a common screen to its camera's view: as drawn on a 720x1280 portrait screen
// (scale 1), narrower on slimmer phones, and larger on wide screens, where the view is
// only as tall as a portrait one and the panel would read small in the middle.
#include "platform/camera.h"
#include "platform/script.h"

namespace purrlo {

class VelicinaPanela : public ScriptOf<VelicinaPanela> {
public:
    Ref<Camera> kamera;   // the camera that draws the screen; the main camera when unset
    float sirina = 7.2f;  // view width that shows the panel at scale 1
    float visina = 8.5f;  // panel height kept within the view's height at the largest scale
    Vec3 sidro{0, 0, 0};  // the local point that stays where it is as the screen grows

    // The scale for a view of that many world units across and up.
    static float Razmera(float pogledSirina, float pogledVisina, float sirina, float visina);

    void OnEnable() override { Primeni(); }
    void Update() override { Primeni(); }  // a window can change its shape while shown

private:
    void Primeni();
    Vec3 mesto_{0, 0, 0};  // the object's own place, at scale 1
    bool imaMesto_ = false;
};

}  // namespace purrlo
