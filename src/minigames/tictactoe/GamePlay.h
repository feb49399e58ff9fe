#pragma once
// The game screen's top bar: the Back key leaves for the pet home; "Stats" and
// "Themes" open their screens. At the scene's start it wakes the single-player game.
#include "minigames/common/konvencije.h"
#include "platform/camera.h"
#include "platform/script.h"

namespace purrlo::tictactoe {

class GamePlay : public ScriptOf<GamePlay> {
public:
    ObjectRef Singleplayer;  // the object of the single-player controller
    Ref<Camera> kamera;

    void OnEnable() override;
    void Start() override;
    void Update() override;

private:
    mini::Dodir dodir_;
};

}  // namespace purrlo::tictactoe
