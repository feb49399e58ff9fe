/*
 * Plays klip at speed brzina, or does nothing without an Animation holding it.
 */
#include "shell/PustiAnimaciju.h"

#include "platform/animation.h"

namespace purrlo {

void PustiAnimaciju::Start() {
    if (auto* a = gameObject().Get<Animation>(); a && a->Has(klip)) a->Play(klip, brzina);
}

}  // namespace purrlo
