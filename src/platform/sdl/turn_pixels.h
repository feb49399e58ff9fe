#pragma once
// Turning a picture in one pass, with bilinear filtering: the software renderer turns
// a sprite into a fresh temporary picture at every copy (and scales it first when its
// size changes); the drawer instead turns the sprite's upright pixels straight into a
// kept texture, and keeps the last few turns.
#include <cstdint>

namespace purrlo::sdl {

// Where each destination pixel's centre samples the source, in source pixels (corner
// based): (u0 + x*dux + y*duy, v0 + x*dvx + y*dvy) for destination pixel (x, y).
struct PixelMap {
    double u0 = 0, v0 = 0, dux = 1, dvx = 0, duy = 0, dvy = 1;
};

// Fills the dw x dh destination (straight-alpha ARGB8888, `dstPitch` bytes a row) with
// the w x h source seen through `m`; what falls outside the source is clear.
void TurnPixels(const uint32_t* src, int w, int h, int srcPitch, uint32_t* dst, int dw, int dh, int dstPitch,
                const PixelMap& m);

}  // namespace purrlo::sdl
