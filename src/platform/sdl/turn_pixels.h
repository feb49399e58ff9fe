#pragma once
// Turning a picture in one pass, with bilinear filtering: the software renderer turns
// a sprite into a fresh temporary picture at every copy (and scales it first when its
// size changes); the drawer instead turns the sprite's upright pixels straight into a
// kept texture, and keeps the last few turns.
#include <cstdint>
#include <vector>

namespace purrlo::sdl {

// Where each destination pixel's centre samples the source, in source pixels (corner
// based): (u0 + x*dux + y*duy, v0 + x*dvx + y*dvy) for destination pixel (x, y).
struct PixelMap {
    double u0 = 0, v0 = 0, dux = 1, dvx = 0, duy = 0, dvy = 1;
    // The part of the source with anything in it (all clear outside); empty: all of it.
    int inkX0 = 0, inkY0 = 0, inkX1 = 0, inkY1 = 0;
    // The source's FlatAreas bits, or null (every pixel then blended on its own).
    const uint8_t* flat = nullptr;
};

// Where the w x h picture is one flat colour: a bit per pixel (rows of FlatStride(w)
// bytes, lowest bit first), set where the pixel and its right, lower and lower-right
// neighbours are the same (never in the last column or row). Cartoon art is mostly
// flat colour and clear space, so most runs of destination pixels then take their
// colour from one texel; the bits are few enough to stay in the cache.
int FlatStride(int w);
void FlatAreas(const uint32_t* src, int w, int h, int pitch, std::vector<uint8_t>& bits);

// The smallest rectangle holding every pixel of the w x h picture that is not clear:
// x0, y0 inclusive, x1, y1 exclusive (all 0 for a clear picture).
void InkBounds(const uint32_t* src, int w, int h, int pitch, int& x0, int& y0, int& x1, int& y1);

// Fills the dw x dh destination (straight-alpha ARGB8888, `dstPitch` bytes a row) with
// the w x h source seen through `m`; what falls outside the source is clear. With
// `m.flat` the result is the same, made faster.
void TurnPixels(const uint32_t* src, int w, int h, int srcPitch, uint32_t* dst, int dw, int dh, int dstPitch,
                const PixelMap& m);

}  // namespace purrlo::sdl
