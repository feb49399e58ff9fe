#pragma once
// The cat's voice: a captured phrase made ready to play back higher.
#include <vector>

#include "platform/audio.h"

namespace purrlo {

inline constexpr float kVisinaGlasa = 1.4f;     // playback pitch of the cat's voice
inline constexpr float kUtisavanje = 0.01f;     // seconds of fade at each end

// A clip that, played at `pitch`, sounds the phrase that much higher and shorter
// without clicks: the phrase is faded in and out, then resampled with a band-limited
// kernel to 44100 / pitch samples a second, so the mixer steps through it one
// sample at a time instead of skipping samples. Empty input gives nullptr.
ClipRef GlasMacke(std::vector<float> fraza, float pitch = kVisinaGlasa);

}  // namespace purrlo
