#pragma once
// MasterMind's start menu: Play, How to Play, Leaderboard and Exit. The very first
// visit opens the tutorial; later visits in the same run open the board directly.
#include "game/touch.h"
#include "platform/camera.h"
#include "platform/render.h"
#include "platform/script.h"

namespace purrlo::mastermind {

class PocetniMastermind : public ScriptOf<PocetniMastermind> {
public:
    ObjectRef Tutorijal, Master;
    Ref<TextRenderer> Rekord;  // shows the best score ("high")
    Ref<Camera> kamera;
    // Whether the menu was passed once this run: MiniGameFlags::IzMastermind.

    const std::string& rez() const { return dugme_.pressed(); }
    void Start() override;
    void Update() override;

private:
    void Otvori(const ObjectRef& o);
    TapTracker dugme_;
};

}  // namespace purrlo::mastermind
