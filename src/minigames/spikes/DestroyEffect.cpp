/*
 * Plays the bubble's clip if it has one and schedules its destruction, which turns emituj back on.
 */
#include "minigames/spikes/DestroyEffect.h"

#include "platform/animation.h"
#include "platform/engine.h"

namespace purrlo::spikes {

void DestroyEffect::Start() {
    if (auto* a = gameObject().Get<Animation>(); a && a->Has("mehur")) a->Play("mehur");
    engine().world().Destroy(&gameObject(), kZivot);
}

}  // namespace purrlo::spikes
