/*
 * Holds colour keys and blends between the two that surround a point, clamping the point to 0..1
 * first.
 */
#pragma once
// A colour gradient: colours at points 0..1, blended straight between neighbours.
#include <algorithm>
#include <vector>

#include "platform/math.h"

namespace purrlo {

struct Gradient {
    struct Key {
        float t;
        Color color;
    };
    std::vector<Key> keys;  // in rising t

    Color Evaluate(float t) const {
        if (keys.empty()) return Color::White();
        t = std::clamp(t, 0.f, 1.f);
        if (t <= keys.front().t) return keys.front().color;
        for (size_t i = 1; i < keys.size(); ++i) {
            const Key& a = keys[i - 1];
            const Key& b = keys[i];
            if (t <= b.t) {
                // With keys at 0 and 0.5, t = 0.25 gives u = 0.5. Two keys at the same t make a
                // hard step: the first colour holds at t itself, the second just after.
                float u = b.t > a.t ? (t - a.t) / (b.t - a.t) : 1.f;
                return {a.color.r + (b.color.r - a.color.r) * u, a.color.g + (b.color.g - a.color.g) * u,
                        a.color.b + (b.color.b - a.color.b) * u, a.color.a + (b.color.a - a.color.a) * u};
            }
        }
        return keys.back().color;
    }
};

}  // namespace purrlo
