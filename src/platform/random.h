#pragma once
// The one random source of the game; seedable so headless runs repeat exactly.
#include <cstdint>
#include <random>

namespace purrlo {

class Random {
public:
    explicit Random(uint64_t seed = 1) : gen_(seed) {}
    void Seed(uint64_t seed) { gen_.seed(seed); }
    // Uniform integer in [a, b); returns a when b <= a.
    // The standard distributions differ between C++ libraries, so these are ours, drawing
    // exactly what GCC's libstdc++ draws from the same engine (seeded runs repeat on every
    // build, the browser's included).
    int Range(int a, int b) {
        if (b <= a) return a;
        const uint64_t range = static_cast<uint64_t>(static_cast<int64_t>(b) - a);  // b - 1 - a + 1
        // Lemire's multiply-and-shift, rejecting the few products that would bias it.
        unsigned __int128 product = static_cast<unsigned __int128>(gen_()) * range;
        uint64_t low = static_cast<uint64_t>(product);
        if (low < range) {
            const uint64_t threshold = (0 - range) % range;
            while (low < threshold) {
                product = static_cast<unsigned __int128>(gen_()) * range;
                low = static_cast<uint64_t>(product);
            }
        }
        return static_cast<int>(a + static_cast<int64_t>(product >> 64));
    }
    // Uniform float in [a, b].
    float Range(float a, float b) {
        if (b <= a) return a;
        // One 64-bit draw scaled into [0, 1), as generate_canonical<float> makes it.
        float unit = static_cast<float>(gen_()) / 18446744073709551616.f;
        if (unit >= 1) unit = 0x1.fffffep-1f;
        return unit * (b - a) + a;
    }
    float Value() { return Range(0.f, 1.f); }

private:
    std::mt19937_64 gen_;
};

}  // namespace purrlo
