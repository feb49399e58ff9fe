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
    int Range(int a, int b) {
        if (b <= a) return a;
        return std::uniform_int_distribution<int>(a, b - 1)(gen_);
    }
    // Uniform float in [a, b].
    float Range(float a, float b) {
        if (b <= a) return a;
        return std::uniform_real_distribution<float>(a, b)(gen_);
    }
    float Value() { return Range(0.f, 1.f); }

private:
    std::mt19937_64 gen_;
};

}  // namespace purrlo
