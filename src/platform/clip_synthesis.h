#pragma once
// A sound description synthesised a slice at a time, so a long clip can be made
// between frames (where no thread is there to make it) without holding one frame long.
#include <functional>
#include <memory>
#include <string>

#include "platform/audio.h"

namespace purrlo {

class ClipSynthesis {
public:
    // A malformed description is reported here (once, as SynthesizeClip does) and
    // makes nothing.
    ClipSynthesis(const std::string& xml, const std::string& sourceName);
    ~ClipSynthesis();
    ClipSynthesis(const ClipSynthesis&) = delete;
    ClipSynthesis& operator=(const ClipSynthesis&) = delete;
    // Works on until finished or until `timeUp()`, asked after each piece of a few
    // thousand samples, says to stop. True once finished.
    bool Step(const std::function<bool()>& timeUp);
    // The finished clip, sample for sample what SynthesizeClip makes (nullptr when
    // malformed or not finished).
    ClipRef Take();

private:
    struct Work;
    std::unique_ptr<Work> work_;
};

}  // namespace purrlo
