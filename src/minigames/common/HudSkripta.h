#pragma once
// Jumping Kitty's pause button: asks the jumper to pause while it is alive.
#include "minigames/common/konvencije.h"
#include "platform/script.h"

namespace purrlo {

class HudSkripta : public ScriptOf<HudSkripta> {
public:
    Ref<Camera> HudCamera;  // picking camera; the main camera when unset
    // Whether the jumper has died; by default the jumper's shared flag "Mrtav".
    std::function<bool()> mrtav;

    const std::string& rez() const { return dodir_.rez(); }
    void Update() override;

private:
    mini::Dodir dodir_;
};

}  // namespace purrlo
