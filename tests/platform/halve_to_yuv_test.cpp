// A recorded frame turned into colour planes, halved or at its own size: the vector
// versions give the very bytes of the block-at-a-time ones, on every width (the tail of
// a row included), on rows with padding, and leave what lies past the last block alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "platform/halve_to_yuv.h"

using namespace purrlo;

namespace {

// Holds the three output planes of one picture, with every byte set to 7 beforehand. The luma
// formula used further down never gives less than 16, so a luma byte that still reads 7 was not
// written.
struct Planes {
    int lines[3];
    std::vector<uint8_t> y, u, v;
    // Makes each row longer than the picture, so code that takes the width for the row length
    // fails. A 20x4 picture gets rows of 25, 13 and 13 bytes, and the colour planes have one spare
    // row.
    Planes(int ow, int oh) : lines{ow + 5, ow / 2 + 3, ow / 2 + 3} {  // padded rows
        y.assign(static_cast<size_t>(lines[0]) * oh, 7);
        u.assign(static_cast<size_t>(lines[1]) * (oh / 2 + 1), 7);
        v.assign(static_cast<size_t>(lines[2]) * (oh / 2 + 1), 7);
    }
    // Fills the pointers afresh from the vectors on each call. They point into this object, so it
    // must outlive their use and the vectors must not be resized meanwhile.
    uint8_t* const* data() {
        ptrs[0] = y.data(), ptrs[1] = u.data(), ptrs[2] = v.data();
        return ptrs;
    }
    uint8_t* ptrs[3];
};

TEST(HalveToYuv, MatchesTheBlockAtATimeVersionOnEveryShape) {
    // Besides wide pictures there are shapes that do not divide evenly: 18 halves to 9, an odd
    // output width, and 7x9 is odd on both sides before halving.
    struct Case {
        int w, h;
    } cases[] = {{4, 4}, {16, 4}, {18, 6}, {34, 10}, {38, 14}, {7, 9}, {32, 4}, {48, 6}, {66, 8}, {720, 20}, {516, 918}};
    std::mt19937 rng(5);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        const int pitch = c.w * 4 + 12;
        std::vector<uint8_t> px(static_cast<size_t>(pitch) * c.h);
        for (auto& b : px) {
            const unsigned r = rng();
            // The low two bits choose the kind of byte: a quarter are 255, a quarter 0, and the
            // rest come from bits 8 to 15, which play no part in the choice.
            b = static_cast<uint8_t>(r % 4 == 0 ? 255 : r % 4 == 1 ? 0 : r >> 8);  // extremes often
        }
        Planes fast(c.w / 2, c.h / 2), plain(c.w / 2, c.h / 2);
        HalveToYuv(px.data(), pitch, c.w, c.h, fast.data(), fast.lines);
        HalveToYuvPlain(px.data(), pitch, c.w, c.h, plain.data(), plain.lines);
        // Whole vectors are compared, row padding and spare row included. Both began as 7, so a
        // stray write by just one version shows up here too.
        EXPECT_EQ(fast.y, plain.y);
        EXPECT_EQ(fast.u, plain.u);
        EXPECT_EQ(fast.v, plain.v);
        Planes whole(c.w, c.h), wholePlain(c.w, c.h);
        ToYuv(px.data(), pitch, c.w, c.h, whole.data(), whole.lines);
        ToYuvPlain(px.data(), pitch, c.w, c.h, wholePlain.data(), wholePlain.lines);
        EXPECT_EQ(whole.y, wholePlain.y);
        EXPECT_EQ(whole.u, wholePlain.u);
        EXPECT_EQ(whole.v, wholePlain.v);
    }
}

TEST(HalveToYuv, GivesTheLimitedRangeColoursOfFlatPictures) {
    // The expected values follow from the integer weights used below. Pure red gives 16 + 66 * 255
    // / 256 = 81.7, so 82, then 128 - 38 * 255 / 256 = 90.1 and 128 + 112 * 255 / 256 = 239.6, so
    // 90 and 240.
    struct Case {
        uint8_t b, g, r;
        int y, u, v;
    } cases[] = {{255, 255, 255, 235, 128, 128}, {0, 0, 0, 16, 128, 128}, {0, 0, 255, 82, 90, 240},
                 {255, 0, 0, 41, 240, 110}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.r) << "," << int(c.g) << "," << int(c.b));
        const int w = 40, h = 8;
        std::vector<uint8_t> px;
        for (int i = 0; i < w * h; ++i) px.insert(px.end(), {c.b, c.g, c.r, 0});
        Planes out(w / 2, h / 2);
        HalveToYuv(px.data(), w * 4, w, h, out.data(), out.lines);
        // Reads the second row, which is found only if the output's row length was respected.
        for (int x = 0; x < w / 2; ++x) EXPECT_NEAR(out.y[out.lines[0] + x], c.y, 1) << x;
        for (int x = 0; x < w / 4; ++x) {
            EXPECT_NEAR(out.u[out.lines[1] + x], c.u, 1) << x;
            EXPECT_NEAR(out.v[out.lines[2] + x], c.v, 1) << x;
        }
        EXPECT_EQ(out.y[w / 2], 7) << "past the row's end stays as it was";
        Planes whole(w, h);
        ToYuv(px.data(), w * 4, w, h, whole.data(), whole.lines);
        for (int x = 0; x < w; ++x) EXPECT_NEAR(whole.y[whole.lines[0] + x], c.y, 1) << x;
        for (int x = 0; x < w / 2; ++x) {
            EXPECT_NEAR(whole.u[whole.lines[1] + x], c.u, 1) << x;
            EXPECT_NEAR(whole.v[whole.lines[2] + x], c.v, 1) << x;
        }
    }
}

// The colour of output pixel (x, y) of a w x h picture fitted into dw x dh, worked out
// the long way: every source pixel weighed under the tent of each side, in doubles.
struct Rgb {
    double r = 0, g = 0, b = 0;
};
double Tent(int j, int i, int from, int to) {
    const double r = static_cast<double>(from) / to, half = std::max(r, 1.0), c = (i + 0.5) * r - 0.5;
    double w = 0;  // the edge pixel stands for those past it
    // Eight positions past the edge are plenty here, as no case shrinks a side by more than 2.
    for (int k = j == 0 ? -8 : j; k <= (j == from - 1 ? from + 8 : j); ++k) w += std::max(0.0, 1 - std::abs(k - c) / half);
    return w;
}
Rgb Fitted(const std::vector<uint8_t>& px, int pitch, int w, int h, int dw, int dh, int x, int y) {
    Rgb sum;
    double total = 0;
    for (int j = 0; j < h; ++j) {
        const double wy = Tent(j, y, h, dh);
        if (wy == 0) continue;
        for (int i = 0; i < w; ++i) {
            const double k = wy * Tent(i, x, w, dw);
            const uint8_t* p = &px[static_cast<size_t>(j) * pitch + i * 4];
            sum.b += k * p[0], sum.g += k * p[1], sum.r += k * p[2], total += k;
        }
    }
    // Dividing by the summed weights makes them add up to one, whatever the scale.
    return {sum.r / total, sum.g / total, sum.b / total};
}

TEST(YuvScaler, FitsPicturesIntoTheVideosPlanesAsTheLongWayDoes) {
    // The cases include one side left alone (30 into 30), an exact halving, no scaling at all, and
    // odd output sides.
    struct Case {
        int w, h, dw, dh;
    } cases[] = {{516, 918, 358, 640}, {37, 53, 26, 38}, {41, 29, 33, 23}, {40, 30, 28, 30},
                 {40, 20, 20, 10},     {35, 21, 35, 21}, {9, 7, 8, 6},     {63, 45, 33, 24}};
    std::mt19937 rng(11);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " into " << c.dw << "x" << c.dh);
        const int pitch = c.w * 4 + 20;
        std::vector<uint8_t> px(static_cast<size_t>(pitch) * c.h);
        for (auto& b : px) {
            const unsigned r = rng();
            b = static_cast<uint8_t>(r % 4 == 0 ? 255 : r % 4 == 1 ? 0 : r >> 8);  // extremes often
        }
        YuvScaler fit(c.w, c.h, c.dw, c.dh);
        Planes fast(c.dw, c.dh), plain(c.dw, c.dh);
        fit(px.data(), pitch, fast.data(), fast.lines);
        fit.Plain(px.data(), pitch, plain.data(), plain.lines);
        EXPECT_EQ(fast.y, plain.y);
        EXPECT_EQ(fast.u, plain.u);
        EXPECT_EQ(fast.v, plain.v);
        // Every pixel of small pictures; rows spread over the big one.
        const int step = c.dh > 100 ? 37 : 1;
        for (int y = 0; y + 1 < c.dh; y += 2 * step)
            for (int x = 0; x + 1 < c.dw; x += 2) {
                Rgb block;
                for (int k = 0; k < 4; ++k) {
                    const Rgb p = Fitted(px, pitch, c.w, c.h, c.dw, c.dh, x + k % 2, y + k / 2);
                    const double luma = 16 + (66 * p.r + 129 * p.g + 25 * p.b) / 256;
                    const int got = fast.y[static_cast<size_t>(y + k / 2) * fast.lines[0] + x + k % 2];
                    EXPECT_NEAR(got, luma, 1.5) << "luma at " << x + k % 2 << "," << y + k / 2;
                    // The colour planes hold one sample for four pixels, so the expected u and v
                    // come from the average of the block.
                    block.r += p.r / 4, block.g += p.g / 4, block.b += p.b / 4;
                }
                const double u = 128 + (-38 * block.r - 74 * block.g + 112 * block.b) / 256;
                const double v = 128 + (112 * block.r - 94 * block.g - 18 * block.b) / 256;
                EXPECT_NEAR(fast.u[static_cast<size_t>(y / 2) * fast.lines[1] + x / 2], u, 1.5) << x << "," << y;
                EXPECT_NEAR(fast.v[static_cast<size_t>(y / 2) * fast.lines[2] + x / 2], v, 1.5) << x << "," << y;
            }
        if (c.dw % 2) {
            EXPECT_EQ(fast.y[c.dw - 1], 7) << "an odd last column is left out";
        }
        if (c.dh % 2) {
            EXPECT_EQ(fast.y[static_cast<size_t>(c.dh - 1) * fast.lines[0]], 7) << "so is an odd last row";
        }
    }
}

}  // namespace
