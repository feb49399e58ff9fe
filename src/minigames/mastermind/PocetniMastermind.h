#pragma once
// MasterMind's start menu: Play, How to Play, Leaderboard and Exit. The very first
// visit opens the tutorial; later visits in the same run open the board directly.
#include "platform/camera.h"
#include "platform/script.h"

namespace purrlo::mastermind {

class PocetniMastermind : public ScriptOf<PocetniMastermind> {
public:
    ObjectRef Tutorijal, Master;
    Ref<Camera> kamera;
    // The start menu has been passed once since the app started (the hub clears it).
    static inline bool IzMastermind = false;

    const std::string& rez() const { return dugme_.pressed(); }
    void Start() override;
    void Update() override;

private:
    void Otvori(const ObjectRef& o);
    ButtonPress dugme_;
};

}  // namespace purrlo::mastermind
