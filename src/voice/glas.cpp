#include "voice/glas.h"

#include <cmath>
#include <memory>

#include "platform/audio_dsp.h"

namespace purrlo {

ClipRef GlasMacke(std::vector<float> fraza, float pitch) {
    if (fraza.empty()) return nullptr;
    if (!(pitch > 0) || !std::isfinite(pitch)) pitch = 1;
    // Stored at the lower rate the pitch asks for: played at `pitch` it comes out at
    // the device rate again, every sample read once.
    const int rate = static_cast<int>(std::lround(kSampleRate / pitch));
    const double ratio = static_cast<double>(rate) / kSampleRate;
    if (std::floor(static_cast<double>(fraza.size()) * ratio) < 1) return nullptr;  // nothing left after resampling
    // A long phrase takes tens of milliseconds to resample: the sound baker makes it,
    // and the cat's voice starts the moment it is ready.
    return BakedClip("glas", rate, [fraza = std::move(fraza), ratio](std::vector<float>& samples) mutable {
        ApplyFades(fraza, static_cast<int>(kUtisavanje * kSampleRate));
        samples = Resample(fraza, ratio);
    });
}

}  // namespace purrlo
