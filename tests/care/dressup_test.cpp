// The dress-up room through its two buttons: the glasses cycle, the outfit cycle
// with its texture and tint, stored values out of range, and the one tour report.
#include <algorithm>

#include "care/care_home.h"
#include "care/dressUp.h"
#include "platform/resources.h"

namespace purrlo::testing {
namespace {

using M = KontrolaMacke;

// Each test builds its own Dress, so it starts from a newly opened pet home already standing in
// the dress-up room. A test that needs a value in place before the home itself opens can't use
// this, because the constructor opens the home first and writes the store afterwards.
struct Dress {
    PetHome h;
    // Stored values set before the room first opens (`unset`: the key is left alone).
    static constexpr int unset = -1000;
    explicit Dress(int odelo = unset, int naocare = unset) {
        h.Open();
        if (odelo != unset) h.game.Store().SetInt("odelo", odelo);
        if (naocare != unset) h.game.Store().SetInt("naocare", naocare);
        // Watching starts before the tap, so messages to Glavni sent while the room opens are
        // traced too; the tour test counts these trace lines.
        h.game.engine().WatchMessagesTo("Glavni");
        h.Tap("DugmeDressUp");
        h.game.Frames(2);
    }
    // The room's component sits on the parent of Reflektor, so it is reached through that child,
    // which is found even while inactive.
    dressUp& room() { return *AnyObject(h, "Reflektor")->parent()->Get<dressUp>(); }
    // Which of the cat's glasses show (-1 none, -2 more than one).
    int Glasses() {
        int shown = -1;
        auto& n = room().Naocare;
        // The first active pair sets its index and any later one turns the result to -2, which
        // then sticks: pairs 0 and 2 active give 0, then -2.
        for (int i = 0; i < int(n.size()); ++i)
            if (n[i]->activeSelf()) shown = shown == -1 ? i : -2;
        return shown;
    }
};

TEST(DressUp, GlassesCycleThroughEveryPairAndBackToNone) {
    // Two list lengths show that the wrap follows the size of Naocare and not a fixed count.
    for (int pairs : {3, 4}) {
        Dress d;
        auto& du = d.room();
        // Pairs about to be cut are hidden first, since Glasses() walks only the list and would
        // miss one left showing.
        for (size_t i = pairs; i < du.Naocare.size(); ++i) du.Naocare[i]->SetActive(false);
        du.Naocare.resize(pairs);
        ASSERT_EQ(d.Glasses(), -1);
        // One press more than there are pairs: with 3 pairs the presses give 0, 1, 2, -1, and the
        // store must hold the same number each time.
        for (int step = 0; step <= pairs; ++step) {
            int want = step < pairs ? step : -1;
            d.h.Tap("NaocareDuggme");
            EXPECT_EQ(d.Glasses(), want) << pairs << " pairs, press " << step;
            EXPECT_EQ(d.h.storeInt("naocare"), want) << pairs;
        }
        EXPECT_TRUE(M::DaLiJePromenioJednuKombinaciju);
        EXPECT_EQ(d.h.anim(), 18);
        EXPECT_TRUE(d.h.active("IskreNaocare"));
    }
}

// The cat never shows bare: an outfit number that is none of ours wears outfit 0,
// from the first frame of the pet home on, and is not written back.
TEST(DressUp, AStoredOutfitOutOfRangeIsWornAsTheFirst) {
    for (int stored : {11, -1, 1 << 30}) {
        PetHome h;
        // Written before Open(), unlike in Dress, so the home already starts with the bad number.
        h.game.Store().SetInt("odelo", stored);
        h.Open();
        h.Tap("DugmeDressUp");
        h.game.Frames(2);
        auto& du = *AnyObject(h, "Reflektor")->parent()->Get<dressUp>();
        ASSERT_TRUE(du.Odelo && du.Odelo->mainTexture) << stored;
        EXPECT_EQ(du.Odelo->mainTexture, Resources::LoadTexture("Odela/Textura0")) << stored;
        EXPECT_EQ(h.storeInt("odelo"), stored);
    }
}

TEST(DressUp, OutfitsCycleAndWrapFromTheLastToTheFirst) {
    struct Case { int stored, next; };
    // A stored number that is none of ours is worn as outfit 0, so the next is 1.
    for (Case c : {Case{3, 4}, Case{10, 0}, Case{15, 1}, Case{-4, 1}}) {
        // 3 is a plain step to 4; 10 is the last outfit, so it wraps to 0.
        Dress d(c.stored);
        auto& du = d.room();
        d.h.Tap("SkinDuggme");
        EXPECT_EQ(d.h.storeInt("odelo"), c.next) << c.stored;
        ASSERT_TRUE(du.Odelo && du.Odelo->mainTexture) << c.stored;
        EXPECT_EQ(du.Odelo->mainTexture, Resources::LoadTexture("Odela/Textura" + std::to_string(c.next)));
        Color t = du.xiaolv->color;
        // Any entry of rangeColor passes, as the test doesn't fix which tint a press gives; alpha
        // is not compared.
        EXPECT_TRUE(std::any_of(du.rangeColor.begin(), du.rangeColor.end(), [&](Color k) {
            return k.r == t.r && k.g == t.g && k.b == t.b;
        })) << c.stored;
        EXPECT_TRUE(d.h.active("IskreOdelo"));
        EXPECT_EQ(d.h.anim(), 18);
    }
}

TEST(DressUp, AStoredPairThatDoesNotExistShowsNoneAndTheNextPressStartsOver) {
    for (int stored : {9, -3}) {
        Dress d(Dress::unset, stored);
        EXPECT_EQ(d.Glasses(), -1) << stored;
        d.h.Tap("NaocareDuggme");
        EXPECT_EQ(d.Glasses(), 0) << stored;
        EXPECT_EQ(d.h.storeInt("naocare"), 0) << stored;
    }
}

TEST(DressUp, OpeningWithoutAChangeLeavesTheFlagClearAndClosingClearsTheRoom) {
    Dress d;
    EXPECT_TRUE(M::DaLiJeUDressUPSoba);
    EXPECT_FALSE(M::DaLiJePromenioJednuKombinaciju);
    // Three seconds outlast the two-second delay of the tour report, so a late change of the flag
    // would show here.
    d.h.game.Wait(3);
    EXPECT_FALSE(M::DaLiJePromenioJednuKombinaciju);
    d.h.Tap("DugmeKuhinja");
    EXPECT_FALSE(M::DaLiJeUDressUPSoba);
}

TEST(DressUp, TheTourHearsOfTheFirstChangeOnlyTwoSecondsLater) {
    Dress d;
    size_t from = d.h.game.TraceSize();
    // Counts again from the same mark on each call, so the number is a running total since the
    // room opened.
    auto reports = [&] {
        auto ev = d.h.game.Events(from);
        return std::count(ev.begin(), ev.end(), "msg Glavni ProveriTutorijal 0");
    };
    d.h.Tap("SkinDuggme");
    // 1.9 s and then 0.2 s more bracket the two-second delay: no report at 1.9, one at 2.1.
    d.h.game.Wait(1.9f);
    EXPECT_EQ(reports(), 0);
    d.h.game.Wait(0.2f);
    EXPECT_EQ(reports(), 1);
    // Further changes, then leaving, coming back and changing again, must not add a second report.
    for (auto* b : {"NaocareDuggme", "SkinDuggme", "NaocareDuggme"}) d.h.Tap(b);
    d.h.Tap("DugmeKuhinja");
    d.h.Tap("DugmeDressUp");
    d.h.Tap("SkinDuggme");
    d.h.game.Wait(3);
    EXPECT_EQ(reports(), 1);
}

TEST(DressUp, LinesFollowTheirSwingingAnchors) {
    Dress d;
    auto& du = d.room();
    d.h.game.Wait(0.7f);
    for (size_t i = 0; i < du.Linije.size(); ++i) {
        Vec3 a = du.Tacke[i]->position(), p = du.Linije[i]->points[0];
        EXPECT_NEAR(p.x, a.x, 1e-5);
        EXPECT_NEAR(p.y, a.y, 1e-5);
    }
    // Equal, non-zero sizes prove that the loop above compared every anchor and was not empty.
    EXPECT_EQ(du.Linije.size(), du.Tacke.size());
    EXPECT_GE(du.Linije.size(), 1u);
}

TEST(DressUp, APressReleasedOffTheButtonChangesNothing) {
    Dress d;
    d.h.Run("press @NaocareDuggme");
    d.h.Run("release @SkinDuggme");
    EXPECT_EQ(d.Glasses(), -1);
    // Either no stored outfit or a stored 0 passes; only another number would mean that the
    // release changed the outfit.
    EXPECT_FALSE(d.h.game.Store().HasKey("odelo") && d.h.storeInt("odelo") != 0);
    EXPECT_FALSE(M::DaLiJePromenioJednuKombinaciju);
}

}  // namespace
}  // namespace purrlo::testing

namespace purrlo::testing {
namespace {

TEST(DressUp, ButtonsStandInTheLeftColumnOnAnyScreen) {
    for (auto [w, hgt] : {std::pair{720, 1280}, std::pair{1280, 720}}) {
        GameOptions o = PetHome::MemoryOptions();
        o.width = w;
        o.height = hgt;
        PetHome h(o);
        h.Open();
        h.Tap("DugmeDressUp");
        h.game.Frames(1);
        // PoljubacDugme gives the column's x, so the test needs no fixed coordinate for either
        // screen shape.
        float x = AnyObject(h, "PoljubacDugme")->position().x;
        EXPECT_NEAR(AnyObject(h, "NaocareDuggme")->position().x, x, 1e-4) << w;
        EXPECT_NEAR(AnyObject(h, "SkinDuggme")->position().x, x, 1e-4) << w;
        // A press that stores 0 shows that the button can still be hit where the layout put it.
        h.Tap("NaocareDuggme");
        EXPECT_EQ(h.storeInt("naocare"), 0) << w;
    }
}

}  // namespace
}  // namespace purrlo::testing
