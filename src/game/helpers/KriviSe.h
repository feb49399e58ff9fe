#pragma once
// Tilts its object with its parent body's vertical speed: an angle about the
// forward axis of three times the speed, in degrees, held within -45..45.
#include "platform/script.h"

namespace purrlo {

class KriviSe : public ScriptOf<KriviSe> {
public:
    static constexpr float kFaktor = 3;
    static constexpr float kNajvise = 45;
    void Update() override;
};

}  // namespace purrlo
