// MasterMind's answer pegs and points, without a scene.
#include <gtest/gtest.h>

#include <cstdint>

#include "minigames/mastermind/kod.h"

namespace purrlo::mastermind {
namespace {

// Each row holds a code, a guess, and the black and white pegs they must give. In the first row
// slot 0 matches, which is one black. The code's leftover 0, 1, 2 and the guess's leftover 1, 0, 0
// then share one 1 and one 0, so two whites, and the guess's last 0 earns nothing.
TEST(MasterMindPegs, BlackThenWhiteEachCountedOnce) {
    struct Slucaj {
        Kod kod, pokusaj;
        int crni, beli;
    };
    const Slucaj slucajevi[] = {
        {{0, 0, 1, 2}, {0, 1, 0, 0}, 1, 2},
        {{1, 1, 1, 1}, {1, 2, 2, 2}, 1, 0},
        {{1, 2, 3, 4}, {1, 2, 3, 4}, 4, 0},
        {{1, 2, 3, 4}, {4, 3, 2, 1}, 0, 4},
        {{0, 1, 2, 3}, {4, 5, 4, 5}, 0, 0},
        {{2, 2, 3, 3}, {3, 3, 2, 2}, 0, 4},
        {{5, 0, 0, 0}, {0, 5, 5, 5}, 0, 2},
        {{0, 1, 1, 0}, {1, 1, 1, 1}, 2, 0},
    };
    for (const auto& c : slucajevi) {
        const Odgovor o = Oceni(c.kod, c.pokusaj);
        EXPECT_EQ(o.crni, c.crni) << c.kod[0] << c.kod[1] << c.kod[2] << c.kod[3];
        EXPECT_EQ(o.beli, c.beli) << c.kod[0] << c.kod[1] << c.kod[2] << c.kod[3];
    }
}

TEST(MasterMindPoints, LineAndTimeBonuses) {
    const int linije[] = {200, 100, 75, 50, 30, 20, 15, 10};
    for (int l = 1; l <= 8; ++l) EXPECT_EQ(LinijskiBonus(l), linije[l - 1]) << "line " << l;
    EXPECT_EQ(LinijskiBonus(0), 0);
    EXPECT_EQ(LinijskiBonus(9), 0);

    EXPECT_EQ(PoeniPosle(0, 1, 10), 300) << "line 1 after 10 s";
    EXPECT_EQ(PoeniPosle(0, 1, 150), 200) << "10000 / 22500 is 0";
    EXPECT_EQ(PoeniPosle(0, 1, 0), 200) << "within the first second: the line bonus only";
    EXPECT_EQ(PoeniPosle(40, 8, 3), 40 + 10 + 1111);
    EXPECT_EQ(VremenskiBonus(1), 10000);
    EXPECT_EQ(VremenskiBonus(100), 1);
    EXPECT_EQ(VremenskiBonus(101), 0);
    // A game left open for a day: t^2 does not fit in 32 bits.
    EXPECT_EQ(VremenskiBonus(int64_t{86400}), 0);
    // The square, 9e18, still fits a signed 64-bit integer, whose limit is about 9.22e18.
    EXPECT_EQ(VremenskiBonus(int64_t{3000000000}), 0);
}

TEST(MasterMindPoints, NeverAboveTheCap) {
    EXPECT_EQ(PoeniPosle(999900, 1, 1), kNajvisePoena);
    // Adding 200 + 10000 here passes 2147483647, so a plain 32-bit sum would overflow before the
    // cap could apply.
    EXPECT_EQ(PoeniPosle(2147483000, 1, 1), kNajvisePoena) << "a damaged stored score";
    EXPECT_EQ(PoeniPosle(-50, 2, 0), 100) << "a negative stored score counts as 0";
}

}  // namespace
}  // namespace purrlo::mastermind
