#pragma once
// Plays its object's clip `klip` each time the object is shown (bobbing treats, "+1", hints).
#include <string>

#include "platform/animation.h"
#include "platform/script.h"

namespace purrlo {

class PustiKlip : public ScriptOf<PustiKlip> {
public:
    std::string klip;
    void OnEnable() override {
        if (auto* a = gameObject().Get<Animation>(); a && a->Has(klip)) a->Play(klip);
    }
};

}  // namespace purrlo
