#pragma once
// Where a drawing lands on the screen: the pixel box of an object's sprite (or touch
// box) as a camera shows it, for tests that check what covers what.
#include <algorithm>
#include <cmath>
#include <ostream>

#include "platform/camera.h"
#include "platform/object.h"
#include "platform/render.h"

namespace purrlo::testing {

struct ScreenBox {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // pixels, any y direction

    bool Overlaps(const ScreenBox& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
    // Whether this box lies inside `o` with at least `margin` pixels on every side.
    bool Inside(const ScreenBox& o, float margin = 0) const {
        return x0 >= o.x0 + margin && x1 <= o.x1 - margin && y0 >= o.y0 + margin && y1 <= o.y1 - margin;
    }
    ScreenBox Shrunk(float dx, float dy) const { return {x0 + dx, y0 + dy, x1 - dx, y1 - dy}; }
    float w() const { return x1 - x0; }
    float h() const { return y1 - y0; }
};

inline std::ostream& operator<<(std::ostream& os, const ScreenBox& b) {
    return os << "[" << b.x0 << ".." << b.x1 << " x " << b.y0 << ".." << b.y1 << "]";
}

// The box of a world-size rectangle centred on `o` (scaled with it, unrotated).
inline ScreenBox BoxOfSize(const Camera& cam, const GameObject& o, Vec2 size) {
    const Vec3 s = o.lossyScale();
    const Vec3 c = o.position();
    const float hx = size.x * std::abs(s.x) / 2, hy = size.y * std::abs(s.y) / 2;
    const Vec3 a = cam.WorldToScreenPoint({c.x - hx, c.y - hy, c.z});
    const Vec3 b = cam.WorldToScreenPoint({c.x + hx, c.y + hy, c.z});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

// The box of the object's sprite, else of its touch box (empty when it has neither).
inline ScreenBox BoxOf(const Camera& cam, const GameObject& o) {
    if (const auto* r = o.Get<SpriteRenderer>()) return BoxOfSize(cam, o, r->worldSize());
    if (const auto* t = o.Get<TouchCollider>()) return BoxOfSize(cam, o, t->size);
    return {};
}

// The inside of a card drawn with the games' panel art: within its dashed border,
// whose inner edge lies 36.5 drawing units in from each side of a drawing of
// `artW` x `artH` units (560 x 560 for the square card).
inline ScreenBox InsideCard(const ScreenBox& card, float artW = 560, float artH = 560) {
    constexpr float kRub = 36.5f;
    return card.Shrunk(card.w() * kRub / artW, card.h() * kRub / artH);
}

// The box a text may fill: its width limit across, its lines' height up.
inline ScreenBox TextBoxOf(const Camera& cam, const GameObject& o) {
    const auto* t = o.Get<TextRenderer>();
    if (!t) return {};
    return BoxOfSize(cam, o, {t->maxWidth, t->characterSize * static_cast<float>(std::max(1, t->maxLines))});
}

// The whole screen of `w` x `h` pixels.
inline ScreenBox Screen(int w, int h) { return {0, 0, static_cast<float>(w), static_cast<float>(h)}; }

}  // namespace purrlo::testing
