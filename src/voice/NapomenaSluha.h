#pragma once
// The listening cat's hint that it cannot hear (object "NapomenaNeCujem"): a small
// cloud beside the ear, shown once a run when a listening window opens while the
// player has not agreed to the microphone (never asked, "Not now", or a refusal by
// the platform). A tap on it opens the settings, where the "cat listens" switch is;
// a tap anywhere else, or its time, puts it away.
#include "game/touch.h"
#include "platform/object.h"
#include "platform/script.h"
#include "platform/store.h"

namespace purrlo {

class NapomenaSluha : public ScriptOf<NapomenaSluha> {
public:
    float trajanje = 5;                          // seconds it shows
    static constexpr int kEkranPodesavanja = 7;  // the settings overlay of the switcher
    static constexpr const char* kIme = "NapomenaNeCujem";

    // Whether a window opening now should show it: deaf for want of agreement, the
    // tour over, and not yet said this run.
    static bool Treba(const Store& s);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    TapTracker touch_;
};

}  // namespace purrlo
