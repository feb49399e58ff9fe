#pragma once
// Cat vs. Dog's instruction pages. The first play steps through all four; once they
// were completed only the last one ("tap to start") is shown.
#include "platform/camera.h"
#include "platform/script.h"

namespace purrlo::catvsdog {

class ObjasnjenjeWatch : public ScriptOf<ObjasnjenjeWatch> {
public:
    static constexpr float kGravitacija = -20;

    ObjectRef Sredina, Desno, Levo, Tap;
    int stanje = 0;
    ObjectRef Kontrola;  // the game controller's object, shown when the game starts
    ObjectRef kontrola;  // the object whose controller pauses
    Ref<Camera> HudCamera;

    void Start() override;
    void Update() override;

private:
    void Pauziraj();
    bool PauzaPrikazana() const;
    bool meniBio_ = false;
    bool meniPriPritisku_ = false;
};

}  // namespace purrlo::catvsdog
