// A recorded frame turned into colour planes, halved or at its own size: the vector
// versions give the very bytes of the block-at-a-time ones, on every width (the tail of
// a row included), on rows with padding, and leave what lies past the last block alone.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "platform/halve_to_yuv.h"

using namespace purrlo;

namespace {

struct Planes {
    int lines[3];
    std::vector<uint8_t> y, u, v;
    Planes(int ow, int oh) : lines{ow + 5, ow / 2 + 3, ow / 2 + 3} {  // padded rows
        y.assign(static_cast<size_t>(lines[0]) * oh, 7);
        u.assign(static_cast<size_t>(lines[1]) * (oh / 2 + 1), 7);
        v.assign(static_cast<size_t>(lines[2]) * (oh / 2 + 1), 7);
    }
    uint8_t* const* data() {
        ptrs[0] = y.data(), ptrs[1] = u.data(), ptrs[2] = v.data();
        return ptrs;
    }
    uint8_t* ptrs[3];
};

TEST(HalveToYuv, MatchesTheBlockAtATimeVersionOnEveryShape) {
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
            b = static_cast<uint8_t>(r % 4 == 0 ? 255 : r % 4 == 1 ? 0 : r >> 8);  // extremes often
        }
        Planes fast(c.w / 2, c.h / 2), plain(c.w / 2, c.h / 2);
        HalveToYuv(px.data(), pitch, c.w, c.h, fast.data(), fast.lines);
        HalveToYuvPlain(px.data(), pitch, c.w, c.h, plain.data(), plain.lines);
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

}  // namespace
