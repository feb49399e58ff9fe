// Turning a picture's pixels: the fast way through its flat areas gives exactly the
// pixels of blending every one on its own, at any turn, scale and mirroring.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/sdl/turn_pixels.h"

using namespace purrlo::sdl;

namespace {

// Cartoon-like art: clear space, a flat body with a dark outline and a soft edge, a
// speckled patch (no two neighbours alike), and ink running up to the picture's borders.
std::vector<uint32_t> Art(int w, int h) {
    std::vector<uint32_t> px(static_cast<size_t>(w) * h, 0);
    uint32_t seed = 12345;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float dx = (x - w * 0.45f) / (w * 0.35f), dy = (y - h * 0.5f) / (h * 0.4f);
            const float d = std::sqrt(dx * dx + dy * dy);
            uint32_t& p = px[static_cast<size_t>(y) * w + x];
            if (d < 0.85f) p = 0xFFE0A040;
            else if (d < 0.97f) p = 0xFF202020;
            else if (d < 1.0f) p = 0x80202020;
            if (x > w / 3 && x < w / 2 && y > h / 3 && y < h / 2) {
                seed = seed * 1664525u + 1013904223u;
                p = 0xFF000000 | (seed >> 8);
            }
            if (x >= w - 6) p = 0xFF3060C0;  // bars along the side borders
            if (x < 3) p = 0xFFC03060;
        }
    return px;
}

TEST(TurnPixelsTest, FlatAreasGiveTheSamePixelsAsBlendingEachOne) {
    constexpr int w = 120, h = 90;
    const std::vector<uint32_t> src = Art(w, h);
    std::vector<uint8_t> flat;
    FlatAreas(src.data(), w, h, w * 4, flat);
    ASSERT_EQ(flat.size(), static_cast<size_t>(FlatStride(w)) * h);
    int x0, y0, x1, y1;
    InkBounds(src.data(), w, h, w * 4, x0, y0, x1, y1);
    struct Case {
        const char* what;
        double degrees, sx, sy;
    };
    const Case cases[] = {
        {"a small turn", 2.25, 1, 1},      {"a sway", -9.5, 1, 1},          {"a quarter turn", 90, 1, 1},
        {"upside down", 180, 1, 1},        {"mirrored", 31, -1, 1},          {"half the size", 14, 0.55, 0.6},
        {"nearly twice", -40, 1.9, 1.8},   {"squashed", 5, 1.3, 0.7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const double a = c.degrees * 3.14159265358979 / 180;
        // Destination pixel -> source: the inverse of turning by `a` and scaling by (sx, sy).
        PixelMap m;
        m.dux = std::cos(a) / c.sx, m.duy = std::sin(a) / c.sx;
        m.dvx = -std::sin(a) / c.sy, m.dvy = std::cos(a) / c.sy;
        const int dw = 260, dh = 260;
        m.u0 = w / 2.0 - (m.dux * dw / 2 + m.duy * dh / 2);
        m.v0 = h / 2.0 - (m.dvx * dw / 2 + m.dvy * dh / 2);
        m.inkX0 = x0, m.inkY0 = y0, m.inkX1 = x1, m.inkY1 = y1;
        std::vector<uint32_t> each(dw * dh, 0xDEADBEEF), fast(dw * dh, 0xDEADBEEF);
        TurnPixels(src.data(), w, h, w * 4, each.data(), dw, dh, dw * 4, m);
        m.flat = flat.data();
        TurnPixels(src.data(), w, h, w * 4, fast.data(), dw, dh, dw * 4, m);
        int differ = 0, inked = 0;
        for (int i = 0; i < dw * dh; ++i) differ += each[i] != fast[i], inked += (each[i] >> 24) != 0;
        EXPECT_EQ(differ, 0);
        EXPECT_GT(inked, 1000) << "the art is in the picture";
    }
}

}  // namespace
