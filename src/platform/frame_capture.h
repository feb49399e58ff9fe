#pragma once
// Something that wants the game's drawn frames (the gameplay-video recorder). The
// drawer hands it every frame it asks for, on the game thread, right after drawing.
#include <cstdint>

namespace purrlo {

class FrameSink {
public:
    virtual ~FrameSink() = default;
    // Whether the frame drawn at `seconds` (the game's unscaled running time) is wanted.
    virtual bool WantsFrame(double seconds) = 0;
    // The frame's pixels: ARGB8888 (B, G, R, A bytes in memory), rows of `pitch` bytes.
    // The sink copies what it keeps; the pixels are gone when it returns.
    virtual void TakeFrame(const uint8_t* pixels, int width, int height, int pitch, double seconds) = 0;
};

}  // namespace purrlo
