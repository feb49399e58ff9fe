#pragma once
// A recorded frame halved straight into the colour planes of the video: each 2x2 block
// of the BGRA frame averaged into a pixel, each 4x4 block into a colour sample (BT.601,
// the limited range, as FFmpeg's scaler makes them). Used by the video encoder on the
// game thread, right from the drawn frame, so no copy of the whole frame is made.
#include <cstdint>
#include <vector>

namespace purrlo {

// `src`: w x h BGRA pixels, `pitch` bytes a row; `planes`/`lines`: Y, U and V of a
// (w/2) x (h/2) picture. An odd last row or column of blocks is left as it was.
void HalveToYuv(const uint8_t* src, int pitch, int w, int h, uint8_t* const planes[3], const int lines[3]);

// The same, a block at a time (the reference the vector version matches exactly).
void HalveToYuvPlain(const uint8_t* src, int pitch, int w, int h, uint8_t* const planes[3], const int lines[3]);

// A BGRA picture w x h into the YUV 4:2:0 planes of a picture of its own size (each
// pixel's luma, each 2x2 block's colour): a window as small as the video, and the rows
// YuvScaler has fitted. An odd last row or column is left out.
void ToYuv(const uint8_t* src, int pitch, int w, int h, uint8_t* const planes[3], const int lines[3]);
void ToYuvPlain(const uint8_t* src, int pitch, int w, int h, uint8_t* const planes[3], const int lines[3]);

// A BGRA picture fitted into the YUV 4:2:0 planes of a smaller video in one pass, for
// sizes the halving does not fit (a 516x918 window into 358x640): each video pixel
// weighs the frame's pixels under a tent as wide as the step between them (what FFmpeg's
// bilinear scaler does when shrinking), rows first, then columns, then the colours as
// ToYuv makes them. No full-size planes are made, and the scaler is not needed.
class YuvScaler {
public:
    // From sw x sh pictures into dw x dh planes, each side no bigger than the source's.
    YuvScaler(int sw, int sh, int dw, int dh);
    // An odd last row or column of the video is left out, as in ToYuv.
    void operator()(const uint8_t* src, int pitch, uint8_t* const planes[3], const int lines[3]);
    // The same without the vector code (the reference the vector version matches exactly).
    void Plain(const uint8_t* src, int pitch, uint8_t* const planes[3], const int lines[3]);

private:
    // The taps of one side: output i weighs `taps` inputs from first[i], in 256ths.
    struct Taps {
        int taps = 0;
        std::vector<int> first;
        std::vector<int16_t> weights;  // taps a row, zero past the last input
    };
    static Taps Make(int from, int to, int atLeast);

    template <bool kVector>
    void Run(const uint8_t* src, int pitch, uint8_t* const planes[3], const int lines[3]);

    int sw_, dw_, dh_;
    Taps cols_, rows_;
    std::vector<uint16_t> column_;  // one output row before the columns are weighed, in 128ths
    std::vector<uint8_t> out_;  // two output rows of BGRA
    std::vector<int> at_;  // where each output pixel's taps start in `column_`
    std::vector<int16_t> pairs_;  // the column weights laid out for the vector code
};

}  // namespace purrlo
