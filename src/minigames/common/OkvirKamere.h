#pragma once
// Keeps a mini-game's design box in its camera's view at every screen shape: the box of
// `okvir` world units around the camera lies inside the screen's safe insets, so a slim
// phone shows more above and below and a wide screen more at the sides, and nothing
// drawn for 9:16 is ever cut.
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/script.h"

namespace purrlo::mini {

class OkvirKamere : public ScriptOf<OkvirKamere> {
public:
    Vec2 okvir{7.2f, 12.8f};
    // Which edge of the box stays put when the view grows taller than it: 0 both grow
    // alike, 1 the top edge stays (what falls from above appears where it was drawn to),
    // -1 the bottom edge stays.
    float sidro = 0;
    // How far the camera looks up from its place while the screen is upright.
    float uspravnoGore = 0;

    // Half the view height that fits a box of `okvir` on a screen of that aspect whose
    // safe part is `sigurno` of its width and height.
    static float PolaVisine(Vec2 okvir, float aspect, Vec2 sigurno = {1, 1});

    void Awake() override { Primeni(); }
    void OnEnable() override { Primeni(); }
    void Update() override;  // a window can change its shape

private:
    void Primeni();
    Vec3 baza_{0, 0, 0};
    ScreenInfo vidjen_{0, 0};
    bool imaBazu_ = false;
};

}  // namespace purrlo::mini
