#pragma once
// A pooled piece of food: each time it is thrown it falls along one of five paths.
#include "platform/script.h"

namespace purrlo::fooddrop {

class VockaAktivirana : public ScriptOf<VockaAktivirana> {
public:
    static constexpr int kPutanja = 5;
    void OnEnable() override;
};

}  // namespace purrlo::fooddrop
