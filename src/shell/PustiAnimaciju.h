#pragma once
// Plays one of its object's animation clips from the moment the object starts
// (the loader's cat breathes and blinks while the bar fills).
#include <string>

#include "platform/script.h"

namespace purrlo {

class PustiAnimaciju : public ScriptOf<PustiAnimaciju> {
public:
    std::string klip;
    float brzina = 1;
    void Start() override;
};

}  // namespace purrlo
