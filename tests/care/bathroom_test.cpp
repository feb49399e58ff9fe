// The bathroom driven by real drags of the sponge and the hand shower: foam where
// the sponge rubs, the two wash credits, rinsing, the flies, the tap and splashes.
#include <algorithm>
#include <cmath>

#include "care/Kupatilo.h"
#include "care/care_home.h"
#include "home/Muve.h"

namespace purrlo::testing {
namespace {

using M = KontrolaMacke;
constexpr float kPropZ = -1.5f;  // the props' depth

// Opens the pet home at a given cleanliness and enters the bathroom, so every test starts with the
// room already open.
struct Bath {
    PetHome h;
    explicit Bath(int clean = 40, bool tourOver = true) {
        if (tourOver) {
            h.Open({.clean = clean});
        } else {
            h.Seed({.clean = clean});
            // Deleted between seeding and loading, so the scene starts up with the tour still to
            // do.
            h.game.Store().DeleteKey("tutorijal");
            h.game.Load(1);
            h.game.Frames(2);
        }
        if (tourOver) h.Tap("DugmeKupatilo");
        else h.main().UkljuciSobu(4);  // the tour opens it after the first meal
        h.game.Frames(2);
    }
    // The component sits on the parent of "KupatiloStvari"; the chain is not checked for null, so
    // the scene must be loaded.
    Kupatilo& room() { return *AnyObject(h, "KupatiloStvari")->parent()->Get<Kupatilo>(); }
    // Drags take screen points, so spots on the cat are given in world units at the props' depth
    // and converted here.
    Vec2 At(float x, float y) { return ScreenOfWorld(h, {x, y, kPropZ}); }
    int clean() { return h.needs().energijaKupatilo; }
    // Rubs the sponge over the cat's belly for `frames` frames, then lets go.
    void Scrub(int frames = 90, bool release = true) {
        // A failed ASSERT returns from this helper only; the calling test carries on.
        ASSERT_TRUE(h.Run("press @Sundjer"));
        for (int i = 0; i < frames; ++i) {
            float t = i * 0.35f;
            // The two axes swing at different rates, so the sponge wanders over x from -0.2 to 0.2
            // and y from 0.2 to 1.2 instead of retracing one line.
            h.Move(At(0.2f * std::sin(t), 0.7f + 0.5f * std::cos(t * 0.7f)));
        }
        if (release) h.Release(At(0, 0.7f));
    }
    // Holds the shower with its head above the cat's body, sweeping across it,
    // until the foam is gone (or `frames` run out); keeps holding.
    void Rinse(int frames = 900) {
        ASSERT_TRUE(h.Run("press @Tus"));
        // The frame limit keeps a rinse that never clears the foam from looping forever; the
        // caller checks the foam count itself.
        for (int i = 0; i < frames && room().brojPene() > 0; ++i) {
            float t = i * 0.08f;
            h.Move(At(0.42f * std::sin(t), 1.75f + 0.25f * std::sin(t * 0.37f)));
        }
    }
};

TEST(Bathroom, ScrubThenRinseCreditsSeventyThenAHundredAndSendsTheFliesAway) {
    Bath b(40);
    ASSERT_TRUE(M::DaLiJeUKupatilo);
    ASSERT_TRUE(b.h.active("Muve"));
    b.Scrub();
    EXPECT_GT(b.room().brojPene(), 10);
    EXPECT_TRUE(M::ImaPenu);
    EXPECT_TRUE(M::DaLiJeOkupana);
    // Long enough for the gradual credit to finish: DaLiJeOkupana is set while it runs and cleared
    // once it has been paid out.
    b.h.game.Wait(20);
    EXPECT_EQ(b.clean(), 70);
    EXPECT_FALSE(M::DaLiJeOkupana);
    // Marked after the scrub, so the sound events checked below belong to the rinse.
    size_t from = b.h.game.TraceSize();
    b.Rinse();
    EXPECT_EQ(b.room().brojPene(), 0);
    b.h.Release(b.At(0, 1.7f));
    EXPECT_EQ(b.h.anim(), 17);
    EXPECT_TRUE(M::DaLiJeOkupana);
    EXPECT_FALSE(M::TraziDaSeKupa);
    b.h.game.Wait(20);
    EXPECT_EQ(b.clean(), 100);
    EXPECT_FALSE(M::ImaPenu);
    EXPECT_FALSE(b.h.active("Muve"));
    auto ev = b.h.game.Events(from);
    EXPECT_NE(std::find(ev.begin(), ev.end(), "sound ZvuciSve 6 play"), ev.end());
    EXPECT_NE(std::find(ev.begin(), ev.end(), "sound ZvuciSve 6 stop"), ev.end());
}

TEST(Bathroom, ReleasingTheShowerWithOneFoamLeftCreditsNothing) {
    Bath b(40);
    b.Scrub();
    b.h.game.Wait(20);
    ASSERT_EQ(b.clean(), 70);
    // Wash all but one foam object off, then let go of the shower.
    b.Rinse();
    World& w = b.h.game.engine().world();
    GameObject* cat = AnyObject(b.h, "MackaCela");
    // The rinse runs down to zero and one foam object is then cloned back, which gives exactly one
    // without depending on the frame in which the last ones wash off.
    GameObject& f = w.Instantiate(*AnyObject(b.h, "Pena"), Vec3{0, 0.3f, kPropZ});
    f.SetParent(cat, true);
    f.SetActive(true);
    b.h.Move(b.At(1.2f, 1.7f));  // away from the cat: nothing more is washed
    b.h.Release(b.At(1.2f, 1.7f));
    EXPECT_EQ(b.room().brojPene(), 1);
    EXPECT_FALSE(M::DaLiJeOkupana);
    EXPECT_TRUE(M::TraziDaSeKupa);
    EXPECT_TRUE(AnyObject(b.h, "Tus")->Get<Animation>()->IsPlaying("Tus"));
    b.h.game.Wait(5);
    // Still the 70 from the scrub: the rinse's share up to 100 is not paid while foam is left.
    EXPECT_EQ(b.clean(), 70);
}

// With no scrub the foam count is zero from the start, so zero foam alone must not count as a
// finished wash.
TEST(Bathroom, RinsingWithoutTheSpongeCreditsNothing) {
    Bath b(40);
    ASSERT_TRUE(b.h.Run("press @Tus"));
    for (int i = 0; i < 60; ++i) b.h.Move(b.At(0.1f * (i % 5), 1.7f));
    b.h.Release(b.At(0, 1.7f));
    EXPECT_FALSE(M::DaLiJeOkupana);
    EXPECT_NE(b.h.anim(), 17);
    b.h.game.Wait(5);
    EXPECT_EQ(b.clean(), 40);
    EXPECT_TRUE(b.h.active("Muve"));
}

TEST(Bathroom, PickingTheSpongeUpAgainStopsTheRunningCredit) {
    Bath b(40);
    b.Scrub();
    ASSERT_TRUE(M::DaLiJeOkupana);
    // Steps one frame at a time to catch the credit partway between 40 and 70; the limit of 600
    // frames ends the loop if it never moves.
    for (int i = 0; i < 600 && b.clean() < 45; ++i) b.h.game.Frames(1);
    ASSERT_TRUE(b.h.Run("press @Sundjer"));
    EXPECT_FALSE(M::DaLiJeOkupana);
    int mid = b.clean();
    // If the credit had not begun or had already finished, an unchanged value below would prove
    // nothing.
    ASSERT_GT(mid, 40);
    ASSERT_LT(mid, 70);
    b.h.game.Wait(5);
    EXPECT_EQ(b.clean(), mid);
    b.h.Release(b.At(0, 0.7f));
    // Only the first release after a rinse credits the scrub.
    EXPECT_FALSE(M::DaLiJeOkupana);
}

TEST(Bathroom, FoamIsMadeOnlyInTheStripDownTheCat) {
    struct Case { float x, y; bool foam; };
    for (Case c : {Case{0.2f, 0.05f, true}, Case{-0.2f, 0.05f, false},  // the left side starts at 0.1
                   Case{-0.2f, 0.5f, true}, Case{0.35f, 0.7f, false}, Case{0.1f, 1.45f, false},
                   Case{0.1f, -0.1f, false}}) {
        // A fresh room for each case, so foam from one point is not counted for the next.
        Bath b(60);
        ASSERT_TRUE(b.h.Run("press @Sundjer"));
        for (int i = 0; i < 40; ++i) b.h.Move(b.At(c.x, c.y));
        int n = b.room().brojPene();
        EXPECT_EQ(n > 0, c.foam) << c.x << ", " << c.y << ": " << n;
    }
}

TEST(Bathroom, FoamStopsGrowingAtItsBoundAndGoesWhenTheRoomCloses) {
    Bath b(60);
    b.Scrub(600, false);
    // Equality rather than an upper limit: 600 frames of rubbing must reach the bound and then
    // stay on it.
    EXPECT_EQ(b.room().brojPene(), Kupatilo::kNajvisePene);
    b.h.Release(b.At(0, 0.7f));
    b.h.game.Wait(1);
    b.h.Tap("DugmeKuhinja");
    b.h.game.Frames(1);
    EXPECT_EQ(b.room().brojPene(), 0);
    EXPECT_FALSE(M::ImaPenu);
    EXPECT_FALSE(M::DaLiJeUKupatilo);
}

TEST(Bathroom, TapWaterRunsOnlyWhileHeld) {
    // The water has to stop both when the tap is let go and when the room closes under a finger
    // still holding it.
    for (bool closeRoom : {false, true}) {
        Bath b(60);
        size_t from = b.h.game.TraceSize();
        ASSERT_TRUE(b.h.Run("press @Slavina"));
        b.h.game.Frames(5);
        // Switched directly, because a tap on a room button would need the pointer that is holding
        // the tap.
        if (closeRoom) b.h.main().UkljuciSobu(3);
        else b.h.Run("release @Slavina");
        b.h.game.Frames(1);
        auto ev = b.h.game.Events(from);
        EXPECT_NE(std::find(ev.begin(), ev.end(), "sound ZvuciSve 19 play"), ev.end()) << closeRoom;
        EXPECT_NE(std::find(ev.begin(), ev.end(), "sound ZvuciSve 19 stop"), ev.end()) << closeRoom;
    }
}

TEST(Bathroom, WaterOnTheFloorSplashesBriefly) {
    Bath b(60);
    ASSERT_TRUE(b.h.Run("press @Tus"));
    int most = 0;
    World& w = b.h.game.engine().world();
    auto splashes = [&] {
        int n = 0;
        // Objects already marked destroyed are left out, so only live splashes count.
        w.ForEach([&](GameObject& o) { n += o.name == "Prskanje(Clone)" && !o.destroyed(); }, false);
        return n;
    };
    for (int i = 0; i < 90; ++i) {
        b.h.Move(b.At(1.0f, 1.2f));
        // Keeps the highest count over the 90 frames, since splashes come and go between them.
        most = std::max(most, splashes());
    }
    EXPECT_GT(most, 0);
    EXPECT_LT(most, 60);  // each lasts a blink, so they never pile up
    b.h.Release(b.At(1.0f, 1.2f));
    b.h.game.Wait(0.5f);
    EXPECT_EQ(splashes(), 0);
    EXPECT_FALSE(b.h.active("vodaTus"));
}

TEST(Bathroom, BubblesComeWithTheScrubAndFloatAway) {
    Bath b(60);
    // Taken before the scrub, because the bubble sound is expected while the sponge is rubbing.
    size_t from = b.h.game.TraceSize();
    b.Scrub(85);
    auto ev = b.h.game.Events(from);
    EXPECT_NE(std::find(ev.begin(), ev.end(), "sound ZvuciSve 11 play"), ev.end());
    EXPECT_NE(b.h.game.Find("Mehurici(Clone)"), nullptr);
    b.h.game.Wait(2);
    EXPECT_EQ(b.h.game.Find("Mehurici(Clone)"), nullptr);
}

// Follows the hints in order: the sponge's show on entering, and a short scrub with its release
// hands over to the shower's.
TEST(Bathroom, TheTourShowsTheSpongeHintsThenTheShowers) {
    Bath b(40, false);
    EXPECT_TRUE(b.h.active("HintSundjer"));
    EXPECT_TRUE(b.h.active("HintRuka"));
    EXPECT_FALSE(b.h.active("HintTus"));
    EXPECT_TRUE(AnyObject(b.h, "Sundjer")->Get<Animation>()->IsPlaying("sundjer"));
    b.Scrub(30);
    EXPECT_FALSE(b.h.active("HintSundjer"));
    EXPECT_TRUE(b.h.active("HintTus"));
    EXPECT_TRUE(AnyObject(b.h, "Tus")->Get<Animation>()->IsPlaying("Tus"));
}

}  // namespace
}  // namespace purrlo::testing
