#pragma once
// A recorded frame halved straight into the colour planes of the video: each 2x2 block
// of the BGRA frame averaged into a pixel, each 4x4 block into a colour sample (BT.601,
// the limited range, as FFmpeg's scaler makes them). Used by the video encoder on the
// game thread, right from the drawn frame, so no copy of the whole frame is made.
#include <cstdint>

namespace purrlo {

// `src`: w x h BGRA pixels, `pitch` bytes a row; `planes`/`lines`: Y, U and V of a
// (w/2) x (h/2) picture. An odd last row or column of blocks is left as it was.
void HalveToYuv(const uint8_t* src, int pitch, int w, int h, uint8_t* const planes[3], const int lines[3]);

// The same, a block at a time (the reference the vector version matches exactly).
void HalveToYuvPlain(const uint8_t* src, int pitch, int w, int h, uint8_t* const planes[3], const int lines[3]);

// A BGRA picture w x h into the YUV 4:2:0 planes of a picture of its own size (each
// pixel's luma, each 2x2 block's colour), for the scaler to fit into the video: planar
// pictures scale at a third of the cost of BGRA ones. An odd last row or column is left out.
void ToYuv(const uint8_t* src, int pitch, int w, int h, uint8_t* const planes[3], const int lines[3]);
void ToYuvPlain(const uint8_t* src, int pitch, int w, int h, uint8_t* const planes[3], const int lines[3]);

}  // namespace purrlo
