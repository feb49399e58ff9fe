#pragma once
// Food Drop's instruction screen: the first tap runs the 3-2-1-0 countdown, after
// which the game controller starts throwing.
#include "minigames/common/konvencije.h"
#include "platform/audio.h"
#include "platform/render.h"
#include "platform/script.h"

namespace purrlo::fooddrop {

class UputstvoDrop : public ScriptOf<UputstvoDrop> {
public:
    static constexpr float kKorak = 0.7333f;  // each of "3", "2", "1", "0"

    bool moze = true;  // the start tap has not been used yet
    ObjectRef ObjasnjenjeSve;
    Ref<TextRenderer> Odbrojavanje;
    Ref<AudioSource> SecZvuk;
    ObjectRef KontrolaGame;
    ObjectRef kontrola;
    int FoodStart = 0;
    Ref<Camera> HudCamera;

    void Start() override;
    void Update() override;
    void LateUpdate() override { pauzaBila_ = PauzaPrikazana(); }

private:
    void Pauziraj();
    bool PauzaPrikazana() const;
    Sequence Odbroj();
    bool pauzaPriPritisku_ = false;
    bool pauzaBila_ = false;  // the pause menu showed at the end of the last frame
};

}  // namespace purrlo::fooddrop
