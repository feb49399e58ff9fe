#pragma once
// The statistics screen: asks "Start" to show the results each time it opens;
// closes with "CloseStats" or the Back key; the two reset buttons.
#include "minigames/common/konvencije.h"
#include "platform/camera.h"
#include "platform/script.h"

namespace purrlo::tictactoe {

class StatsSkripta : public ScriptOf<StatsSkripta> {
public:
    Ref<Camera> kamera;

    void OnEnable() override;
    void Update() override;

private:
    mini::Dodir dodir_;
};

}  // namespace purrlo::tictactoe
