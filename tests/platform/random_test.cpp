// The game's random source draws the same numbers on every C++ library: a seeded run of
// the browser build repeats the native one.
#include <gtest/gtest.h>

#include <random>

#include "platform/random.h"

namespace purrlo {
namespace {

#ifdef __GLIBCXX__
// The standard fixes what mt19937_64 yields but not how distributions use it, so this comparison
// holds only against libstdc++.
TEST(Random, DrawsWhatLibstdcxxDistributionsDraw) {
    const struct { int a, b; } ints[] = {{0, 2}, {0, 3}, {-5, 5}, {0, 1000000007}, {-2147483647, 2147483647}, {7, 8}};
    const struct { float a, b; } floats[] = {{0, 1}, {-3.5f, 2.25f}, {1e-6f, 2e-6f}, {-1e30f, 1e30f}};
    for (uint64_t seed : {1ull, 42ull, 0x9e3779b97f4a7c15ull}) {
        Random ours(seed);
        std::mt19937_64 theirs(seed);
        for (int i = 0; i < 20000; ++i) {
            const auto& c = ints[i % std::size(ints)];
            // Range leaves out its upper end while the standard integer distribution includes it,
            // hence b - 1. Both generators run on through the loop, so each call must also consume
            // as many raw draws as its counterpart, or later values drift apart.
            ASSERT_EQ(ours.Range(c.a, c.b), std::uniform_int_distribution<int>(c.a, c.b - 1)(theirs)) << i;
            const auto& f = floats[i % std::size(floats)];
            ASSERT_EQ(ours.Range(f.a, f.b), std::uniform_real_distribution<float>(f.a, f.b)(theirs)) << i;
        }
    }
}
#endif

// Fixed values also cover builds where the comparison above is left out. The floats continue the
// stream where the six integers stopped, so the order of draws matters.
TEST(Random, SeededDrawsAreTheSameOnEveryBuild) {
    Random r(1);
    int ints[6];
    for (int& v : ints) v = r.Range(0, 100);
    float f[3];
    for (float& v : f) v = r.Range(-1.f, 1.f);
    const int wantInts[6] = {13, 13, 45, 2, 35, 91};
    const float wantFloats[3] = {-0.05849576f, -0.851149917f, 0.139694333f};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(ints[i], wantInts[i]) << i;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(f[i], wantFloats[i]) << i;
    EXPECT_EQ(r.Range(5, 5), 5) << "an empty range gives its start and draws nothing";
    EXPECT_EQ(r.Range(3.f, 3.f), 3.f);
}

}  // namespace
}  // namespace purrlo
