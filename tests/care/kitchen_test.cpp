// The kitchen driven through real drags: portions and refusals, the plates' draw
// rules, refills, the chili, and the hungry cloud's lamp guard.
#include <array>

#include "care/kuhinja.h"
#include "care/care_home.h"

namespace purrlo::testing {
namespace {

using M = KontrolaMacke;
const char* kSlot[] = {"PrviSlot", "DrugiSlot", "TreciSlot"};

// Drags plate `p`'s food to `dx` right of the mouth and lets go there.
void Feed(PetHome& h, int p, float dx = 0) {
    ASSERT_TRUE(h.Run(std::string("press @Hrana") + kSlot[p] + "*"));
    h.Move(ScreenNearMouth(h, dx * 0.5f));
    h.Move(ScreenNearMouth(h, dx));
    h.Release(ScreenNearMouth(h, dx));
}

TEST(Kitchen, LevelSeventyTakesThreePortionsThenRefuses) {
    PetHome h;
    h.Open({.food = 70});
    h.Tap("DugmeKuhinja");
    h.game.Wait(0.5f);
    for (int p = 0; p < 3; ++p) ASSERT_GE(ShownFood(h, p), 0) << p;
    ASSERT_EQ(M::kolikoDaJede, 2);
    struct Step { int level, left; };
    const std::array<Step, 3> steps{{{76, 2}, {91, 1}, {100, 0}}};
    for (int i = 0; i < 3; ++i) {
        size_t from = h.game.TraceSize();
        Feed(h, i);
        EXPECT_TRUE(M::PojeoHranu) << i;
        EXPECT_EQ(ShownFood(h, i), -1) << "eaten food hidden, " << i;
        h.game.Wait(1.1f);
        EXPECT_TRUE(AnyObject(h, "HolderHranaSve")->child(i)->FindChild("efekat")->activeSelf()) << i;
        h.game.Wait(2.9f);
        EXPECT_FALSE(M::PojeoHranu) << i;
        EXPECT_EQ(static_cast<int>(h.needs().energijaKuhinja), steps[i].level) << i;
        EXPECT_EQ(M::kolikoDaJede, steps[i].left) << i;
        // Every accepted portion is refilled a second later, with its sound and sparkle.
        EXPECT_GE(ShownFood(h, i), 0) << i;
        int refills = 0;
        for (auto& e : h.game.Events(from)) refills += e == "sound ZvuciSve 1 play";
        EXPECT_EQ(refills, 1) << i;
    }
    // A fourth portion is refused: the food slides home, nothing is credited.
    int shown = ShownFood(h, 0);
    ASSERT_GE(shown, 0);
    Feed(h, 0);
    EXPECT_FALSE(M::PojeoHranu);
    EXPECT_TRUE(h.cat().VratiHranu);
    h.game.Wait(2);
    EXPECT_EQ(ShownFood(h, 0), shown);
    EXPECT_EQ(static_cast<int>(h.needs().energijaKuhinja), 100);
}

TEST(Kitchen, OnlyAReleaseWithinAQuarterUnitOfTheMouthFeeds) {
    for (auto [dx, eaten] : {std::pair{0.24f, true}, std::pair{0.26f, false}}) {
        PetHome h;
        h.Open({.food = 50});
        h.Tap("DugmeKuhinja");
        h.game.Wait(0.5f);
        Feed(h, 1, dx);
        EXPECT_EQ(ShownFood(h, 1) == -1, eaten) << dx;
        EXPECT_EQ(M::PojeoHranu, eaten) << dx;
        EXPECT_EQ(h.cat().VratiHranu, !eaten) << dx;
    }
}

TEST(Kitchen, FirstDrawsThatMeetMoveToTheNextFood) {
    struct Case { std::array<int, 3> draws, shown; };
    for (Case c : {Case{{5, 5, 6}, {6, 5, 6}},     // first = second: next; first vs third compares 5
                   Case{{16, 16, 3}, {16, 16, 3}},  // 16 stays 16
                   Case{{0, 0, 4}, {2, 0, 4}},      // 0 skips the unused place 1
                   Case{{3, 9, 3}, {4, 9, 3}},      // first = third
                   Case{{5, 5, 5}, {6, 6, 5}},      // all three: the first moves once
                   Case{{7, 8, 8}, {7, 9, 8}}}) {   // second = third
        PetHome h;
        h.Open();
        h.Tap("DugmeKuhinja");
        // The plates have drawn; put the case's draws in before they compare.
        GameObject* holder = AnyObject(h, "HolderHranaSve");
        holder->child(0)->GetInChildren<slotHranaRandom>()->kojaHrana = c.draws[0];
        holder->child(1)->GetInChildren<slotHranaRandom1>()->kojaHrana = c.draws[1];
        holder->child(2)->GetInChildren<slotHranaRandom2>()->kojaHrana = c.draws[2];
        PrveHrane::HranaPrva = c.draws[0];
        PrveHrane::HranaDruga = c.draws[1];
        PrveHrane::HranaTreca = c.draws[2];
        h.game.Wait(0.1f);
        for (int p = 0; p < 3; ++p) EXPECT_EQ(ShownFood(h, p), -1) << "nothing shown before its time";
        h.game.Wait(0.2f);
        for (int p = 0; p < 3; ++p)
            EXPECT_EQ(ShownFood(h, p), c.shown[p]) << c.draws[0] << c.draws[1] << c.draws[2] << " plate " << p;
    }
}

TEST(Kitchen, DrawsNeverPickThePlateItselfAndFavourFoodTwo) {
    Random r(7);
    std::array<int, 17> n{};
    for (int i = 0; i < 17000; ++i) ++n[hrana::Izvuci(r)];
    EXPECT_EQ(n[1], 0);
    EXPECT_GT(n[2], n[0] * 3 / 2);
    for (int k : {0, 3, 7, 16}) EXPECT_GT(n[k], 700) << k;
}

TEST(Kitchen, ADrawBeyondThePlatesChildrenShowsNothing) {
    PetHome h;
    h.Open();
    h.Tap("DugmeKuhinja");
    AnyObject(h, "HolderHranaSve")->child(2)->GetInChildren<slotHranaRandom2>()->kojaHrana = 40;
    h.game.Wait(0.5f);
    EXPECT_EQ(ShownFood(h, 2), -1);
    EXPECT_GE(ShownFood(h, 0), 0);
}

TEST(Kitchen, ClosingHidesThePlatesAndStopsAPendingRefill) {
    PetHome h;
    h.Open({.food = 40});
    h.Tap("DugmeKuhinja");
    h.game.Wait(0.5f);
    EXPECT_TRUE(M::Kuhinja);
    Feed(h, 0);
    ASSERT_TRUE(M::PojeoHranu);
    h.game.Wait(0.3f);
    h.Tap("DugmeKupatilo");
    EXPECT_FALSE(M::Kuhinja);
    for (int p = 0; p < 3; ++p) EXPECT_FALSE(AnyObject(h, "HolderHranaSve")->child(p)->activeSelf());
    size_t from = h.game.TraceSize();
    h.game.Wait(1.5f);
    for (auto& e : h.game.Events(from)) EXPECT_NE(e, "sound ZvuciSve 1 play");
    EXPECT_FALSE(AnyObject(h, "HolderHranaSve")->child(0)->Get<kuhinjaHrana>()->enabled);
    h.Tap("DugmeKuhinja");
    h.game.Wait(0.5f);
    for (int p = 0; p < 3; ++p) EXPECT_GE(ShownFood(h, p), 0) << "filled anew, " << p;
}

// The chili is eaten even by a full cat, which turns red. Disabled until the cat's
// drag (KontrolaMacke) stops sending a chili home once the cat is full.
TEST(Kitchen, ChiliPassesAFullCatsRefusal) {
    PetHome h;
    h.Open({.food = 100});
    h.Tap("DugmeKuhinja");
    AnyObject(h, "HolderHranaSve")->child(0)->GetInChildren<slotHranaRandom>()->kojaHrana = hrana::kPapricica;
    PrveHrane::HranaPrva = -1;  // no collision: the chili stays
    h.game.Wait(0.5f);
    ASSERT_TRUE(h.game.Find("HranaPrviSlot777"));
    ASSERT_EQ(M::kolikoDaJede, 0);
    Feed(h, 0);
    EXPECT_FALSE(h.game.Find("HranaPrviSlot777"));
    // At 100 the needs model clears the portion flag at once; the cat still chews.
    h.game.Frames(1);
    EXPECT_EQ(h.anim(), 40);
    h.game.Wait(2.4f);
    EXPECT_LT(h.cat().MackaMat->color.g, 0.6f);
    h.game.Wait(2.2f);
    EXPECT_GT(h.cat().MackaMat->color.g, 0.9f);
}

TEST(Kitchen, HungryCloudHidesTheLampButtonUntilItGoes) {
    PetHome h;
    h.Open();
    GameObject* on = AnyObject(h, "SijalicaOn");
    GameObject* off = AnyObject(h, "SijalicaOff");
    ASSERT_TRUE(on && off);
    ASSERT_TRUE(on->activeSelf());
    AnyObject(h, "OblacicGladnaMacka")->SetActive(true);
    h.game.Frames(1);
    EXPECT_FALSE(on->activeSelf());
    EXPECT_FALSE(off->activeSelf());
    h.game.Wait(2.1f);
    EXPECT_FALSE(h.active("OblacicGladnaMacka"));
    EXPECT_TRUE(on->activeSelf());
    EXPECT_FALSE(off->activeSelf());
}

}  // namespace
}  // namespace purrlo::testing
