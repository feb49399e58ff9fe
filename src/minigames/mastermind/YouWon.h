#pragma once
// The win and lose overlays (objects "YouWon" and "YouLost", one script): close,
// continue, play again, and the Back key that needs a second press.
#include "platform/camera.h"
#include "platform/script.h"

namespace purrlo::mastermind {

class YouWon : public ScriptOf<YouWon> {
public:
    ObjectRef iksic, DugmeContinue, Score;
    ObjectRef DugmePonovo;  // play again: the board at once, the run's score kept
    int stanje = 1;
    Ref<Camera> kamera;

    void OnEnable() override;
    void Update() override;

private:
    bool Pobeda() const { return gameObject().name == "YouWon"; }
    long otvoren_ = -1;
};

}  // namespace purrlo::mastermind
