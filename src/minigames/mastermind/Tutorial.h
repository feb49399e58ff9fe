#pragma once
// MasterMind's three-page tutorial with Back and Forward; it returns to the start
// menu past either end.
#include "platform/camera.h"
#include "platform/script.h"

namespace purrlo::mastermind {

class Tutorial : public ScriptOf<Tutorial> {
public:
    ObjectRef Tutorial1, Tutorial2, Tutorial3;
    ObjectRef DugmeBack, DugmeForw;
    ObjectRef HolderPrviMeni;
    Ref<Camera> kamera;

    void OnEnable() override;
    void Update() override;
    int strana() const;  // 1-3, 0 when no page is shown

private:
    void Strana(int n);
    void Napred();
    void Nazad();
    void UMeni();
    long otvoren_ = -1;
};

// The explanation overlay over the board: any release hides it, after every script
// of the frame has seen it there (so the same release never reaches the board).
class ObjashnjenjeMaster : public ScriptOf<ObjashnjenjeMaster> {
public:
    void OnEnable() override;
    void LateUpdate() override;

private:
    long otvoren_ = -1;
};

}  // namespace purrlo::mastermind
