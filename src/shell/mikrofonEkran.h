#pragma once
// The one-time microphone explanation: waits for a tap on "OKDugme" or "NijeSadaDugme"
// ("Not now", picked through the main camera), stores the answer (game/mic_consent.h),
// then shows the loader and steps aside.
#include <string>

#include "game/touch.h"
#include "platform/object.h"
#include "platform/script.h"

namespace purrlo {

class mikrofonEkran : public ScriptOf<mikrofonEkran> {
public:
    std::string rez;
    ObjectRef loader;
    TapTracker touch_;

    void Update() override;

private:
    void Odgovori(bool ok);
};

}  // namespace purrlo
