#pragma once
// MasterMind's board, tutorial and end overlays pick the object itself under the
// finger, with a ray of unlimited length, and act on the release alone.
#include "platform/camera.h"
#include "platform/script.h"

namespace purrlo::mastermind {

// The object under the finger released this frame; nullptr without a release or a hit.
// A press this frame on a button plays its press animation.
GameObject* PustenNa(const Script& s, const Ref<Camera>& kamera);

}  // namespace purrlo::mastermind
