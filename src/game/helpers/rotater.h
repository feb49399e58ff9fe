#pragma once
// Turns its object every frame: about the world right axis by ySpeed, the up axis
// by xSpeed and the forward axis by zSpeed degrees per second; with `manual`, by
// the input axes instead ("Horizontal" about up, "Vertical" about right).
#include "platform/script.h"

namespace purrlo {

class rotater : public ScriptOf<rotater> {
public:
    float xSpeed = 1, ySpeed = 1, zSpeed = 1;
    bool manual = false;
    void Update() override;
};

}  // namespace purrlo
