#pragma once
// The bedroom and the play room: their small room scripts, the sleep-marks guard
// and the present groups. Their buttons are the main screen's.
#include "platform/render.h"
#include "platform/script.h"

namespace purrlo {

// On "SpavanjeRoom": shows how many potions are left; leaving ends the sleep.
class spavacaSoba : public ScriptOf<spavacaSoba> {
public:
    Ref<TextRenderer> kolicinaPotionsTXT;
    static void Messages(MessageTable& t) { t.On("PodesiBrojPotiona", &spavacaSoba::PodesiBrojPotiona); }
    void OnEnable() override { PodesiBrojPotiona(); }
    void OnDisable() override;
    void PodesiBrojPotiona();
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
