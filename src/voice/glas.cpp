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
    // A long phrase takes tens of milliseconds to resample: the sound baker makes it
    // (where it has no thread, a piece a frame), and the cat's voice starts the moment
    // it is ready.
    auto resampling = std::shared_ptr<Resampler>();
    return BakedClip("glas", rate,
                     SampleSteps([fraza = std::move(fraza), ratio, resampling](
                                     std::vector<float>& samples, const std::function<bool()>& timeUp) mutable {
                         if (!resampling) {
                             ApplyFades(fraza, static_cast<int>(kUtisavanje * kSampleRate));
                             resampling = std::make_shared<Resampler>(std::move(fraza), ratio);
                         }
                         return resampling->Run(samples, timeUp);
                     }));
}

}  // namespace purrlo
