#include "voice/glas.h"

#include <cmath>
#include <memory>

#include "platform/audio_dsp.h"

namespace purrlo {

ClipRef GlasMacke(std::vector<float> fraza, float pitch) {
    if (fraza.empty()) return nullptr;
    if (!(pitch > 0) || !std::isfinite(pitch)) pitch = 1;
    ApplyFades(fraza, static_cast<int>(kUtisavanje * kSampleRate));
    auto clip = std::make_shared<AudioClip>();
    clip->name = "glas";
    // Stored at the lower rate the pitch asks for: played at `pitch` it comes out at
    // the device rate again, every sample read once.
    const int rate = static_cast<int>(std::lround(kSampleRate / pitch));
    clip->samples = Resample(fraza, static_cast<double>(rate) / kSampleRate);
    clip->frequency = rate;
    if (clip->samples.empty()) return nullptr;
    return clip;
}

}  // namespace purrlo
