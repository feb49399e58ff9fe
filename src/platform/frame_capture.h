#pragma once
// Something that wants the game's drawn frames (the gameplay-video recorder). The
// drawer hands it every frame it asks for, on the game thread, right after drawing.
#include <cstdint>
#include <vector>

namespace purrlo {

class FrameSink {
public:
    virtual ~FrameSink() = default;
    // Whether the frame drawn at `seconds` (the game's unscaled running time) is wanted.
    virtual bool WantsFrame(double seconds) = 0;
    // The frame's pixels: ARGB8888 (B, G, R, A bytes in memory; A may be anything), rows
    // of `pitch` bytes; often the drawer's own picture, so read during the call only.
    virtual void TakeFrame(const uint8_t* pixels, int pitch, int width, int height, double seconds) = 0;
};

}  // namespace purrlo
