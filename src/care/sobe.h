#pragma once
// The bedroom and the play room: their small room scripts, the sleep-marks guard
// and the present groups. Their buttons are the main screen's.
#include <vector>

#include "platform/camera.h"
#include "platform/render.h"
#include "platform/script.h"

namespace purrlo {

// On "SpavanjeRoom": shows how many potions are left; leaving ends the sleep. While
// the room shows, the cat stands (and sleeps) in its bed, and the bed's touch area
// ("Krevet", on the HUD) lies over the bed's front wherever the cat is placed.
class spavacaSoba : public ScriptOf<spavacaSoba> {
public:
    Ref<TextRenderer> kolicinaPotionsTXT;
    ObjectRef krevetMacke;  // the bed, on the cat ("MackaCela"), hidden outside this room
    ObjectRef krevet;       // "Krevet"
    static void Messages(MessageTable& t) { t.On("PodesiBrojPotiona", &spavacaSoba::PodesiBrojPotiona); }
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void PodesiBrojPotiona();

    // The bed's front, in the bed's own units: what "Krevet" covers (below the belly).
    static constexpr float kPrednjaLevo = -1.45f, kPrednjaDesno = 1.45f, kPrednjaDole = -0.7f, kPrednjaGore = -0.12f;

private:
    void PostaviKrevet();
    std::vector<Camera*> kamere_;
    int sirina_ = 0, visina_ = 0;
    int ponovo_ = 0;  // frames left to place it again (the layout settles after a show)
};

// On the sleep marks: while they show, the cat takes no touches.
class SpavaZZZ : public ScriptOf<SpavaZZZ> {
public:
    void OnEnable() override { Send("KontrolaMacke", "OnemoguciKlik"); }
    void OnDisable() override;
};

// On "GameRoom".
class sobaZaIgru : public ScriptOf<sobaZaIgru> {
public:
    void OnEnable() override;
    void OnDisable() override;
};

// On a present group: each time it shows, one of its presents (children) at random.
class Pokloni : public ScriptOf<Pokloni> {
public:
    void OnEnable() override;
    // Shows child `i` only; an index with no child leaves the group as it is.
    void Pokazi(int i);
};

}  // namespace purrlo
