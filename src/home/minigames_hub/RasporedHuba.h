#pragma once
// The hub's layout for the screen's width. It is drawn for a 9:16 screen; on a
// narrower one (a tall phone) the header, the cards and the bottom bar shrink to fit
// across, the header and the bar keep to the screen's top and bottom, and the column's
// upper bound follows, so that the first card starts under the header and the last
// one still scrolls whole into view above the bar. Wider screens keep the drawn sizes.
#include <vector>

#include "home/minigames_hub/miniGamesEkran.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/script.h"

namespace purrlo {

class RasporedHuba : public ScriptOf<RasporedHuba> {
public:
    Ref<Camera> HudCamera;
    Ref<miniGamesEkran> hub;
    ObjectRef gore;                // the header with the close button
    ObjectRef dole;                // the bottom bar: the unlock video and our other apps
    std::vector<ObjectRef> karte;  // the cards, top to bottom, children of the column

    static constexpr float kSirinaNacrta = 7.2f;    // the width it is drawn for: 12.8 x 9/16
    static constexpr float kRazmakKarata = 2.2f;    // card pitch in the column
    static constexpr float kVisinaKarte = 2.0f;
    static constexpr float kZaglavljeY = 0.9f;      // header centre under the screen's top
    static constexpr float kIvicaZaglavlja = 2.0f;  // its lower edge under the top
    static constexpr float kDnoY = 0.85f;           // bottom bar centre over the screen's bottom
    static constexpr float kIvicaDna = 1.95f;       // its upper edge over the bottom
    static constexpr float kRazmakGore = 0.1f, kRazmakDole = 0.05f;  // clear space by the first and last card

    void OnEnable() override;
    void Update() override;
    void Rasporedi();

private:
    int sirina_ = 0, visina_ = 0;
    SafeInsets safe_;
    float pola_ = 0;
};

}  // namespace purrlo
