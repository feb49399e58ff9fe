#include "platform/sequence.h"

namespace purrlo {

void Sequence::Step(float scaledDt, float unscaledDt) {
    if (done()) return;
    auto& p = h_.promise();
    if (p.until) {
        if (!p.until()) return;
        p.until = nullptr;
        h_.resume();
        return;
    }
    if (p.nextFrame) {
        p.nextFrame = false;
        h_.resume();
        return;
    }
    p.waitLeft -= p.realtime ? unscaledDt : scaledDt;
    // A small tolerance so that a 0.05 s wait at 60 frames a second takes 3 frames,
    // not 4 because of float rounding.
    if (p.waitLeft <= 1e-5f) h_.resume();
}

}  // namespace purrlo
