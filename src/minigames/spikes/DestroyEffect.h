#pragma once
// A bubble of the cat's trail: lives a quarter of a second. While a bubble is around
// a flap makes no new trail.
#include "platform/script.h"

namespace purrlo::spikes {

class DestroyEffect : public ScriptOf<DestroyEffect> {
public:
    static constexpr float kZivot = 0.25f;
    static inline bool emituj = false;  // a flap may emit a trail

    void OnEnable() override { emituj = false; }
    void Start() override;
    void OnDestroy() override { emituj = true; }
};

}  // namespace purrlo::spikes
