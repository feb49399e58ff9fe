#pragma once
// Pinning an object to a screen edge: the edge's screen point is converted to the
// world through a camera, and only the coordinate across that edge changes. The
// edges are those of the screen's safe part (ScreenInfo::safe; see game/layout.h).
#include "platform/camera.h"
#include "platform/script.h"

namespace purrlo {

enum class ScreenEdge { Levo, Desno, Dole, Gore };

// `camera` null: the scene's main camera; with no camera at all nothing moves.
void PinToScreenEdge(Script& script, const Camera* camera, ScreenEdge edge);

}  // namespace purrlo
