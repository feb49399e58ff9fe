#pragma once
// The pause menu of the mini-games: Resume, Restart and Quit. It is shown by its
// game's controller, which has already set the time scale to 0 and hidden the HUD.
#include "minigames/common/konvencije.h"
#include "platform/script.h"

namespace purrlo {

class PauseScript : public ScriptOf<PauseScript> {
public:
    ObjectRef HUD;
    bool landscape = false;
    ObjectRef Crno;            // full-screen black cover, shown when leaving a landscape game
    Ref<Camera> HudCamera;     // picking camera; the main camera when unset

    const std::string& rez() const { return dodir_.rez(); }

    void OnEnable() override;
    void Update() override;

private:
    mini::Dodir dodir_;
};

}  // namespace purrlo
