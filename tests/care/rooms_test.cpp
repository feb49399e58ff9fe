// The bedroom and play room scripts: the potion label, leaving the bedroom asleep,
// the sleep marks' touch guard, the play room's flags and the present groups.
#include "care/care_home.h"
#include "care/sobe.h"

namespace purrlo::testing {
namespace {

using M = KontrolaMacke;

// A stored count of -1 means that the key is absent, which must show "1". A stored 0 is a real
// count and must show "0", so the two can't be treated alike.
TEST(Bedroom, PotionLabelShowsTheStoredCountOrOne) {
    struct Case { int stored; const char* shown; };
    for (Case c : {Case{-1, "1"}, Case{3, "3"}, Case{0, "0"}}) {
        PetHome h;
        h.Open();
        // The count changes after the home has opened, so the label is right only if the bedroom
        // reads the store when it is entered.
        if (c.stored >= 0) h.game.Store().SetInt("kolicinaPotoins", c.stored);
        else h.game.Store().DeleteKey("kolicinaPotoins");
        h.Tap("DugmeSpavacaSoba");
        auto* t = AnyObject(h, "SpavanjeRoom")->Get<spavacaSoba>()->kolicinaPotionsTXT.get();
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->text, c.shown) << c.stored;
    }
}

// The count of 2 is stored before the bedroom opens, and one potion must bring the label to 1
// while the room stays open.
TEST(Bedroom, APotionLowersTheLabel) {
    PetHome h;
    h.Open({.sleep = 40});
    h.game.Store().SetInt("kolicinaPotoins", 2);
    h.Tap("DugmeSpavacaSoba");
    h.Tap("DugmePotion");
    EXPECT_EQ(AnyObject(h, "SpavanjeRoom")->Get<spavacaSoba>()->kolicinaPotionsTXT->text, "1");
}

TEST(Bedroom, LeavingWhileAsleepEndsTheSleep) {
    PetHome h;
    h.Open({.sleep = 40});
    h.Tap("DugmeSpavacaSoba");
    // The flag is set by hand instead of through the sleep button, so the test depends only on
    // what leaving the room does.
    M::DaliSpava = true;
    h.Tap("DugmeKuhinja");
    EXPECT_FALSE(M::DaliSpava);
}

// Showing the marks clears the cat's permission to react, and hiding them must give it back, or
// the cat would stay unresponsive after waking.
TEST(Bedroom, SleepMarksBlockTheCatsTouchesWhileShown) {
    PetHome h;
    h.Open();
    GameObject* zzz = AnyObject(h, "SpavanjeGame");
    ASSERT_NE(zzz->Get<SpavaZZZ>(), nullptr);
    zzz->SetActive(true);
    EXPECT_FALSE(h.cat().mozeanimacija);
    zzz->SetActive(false);
    EXPECT_TRUE(h.cat().mozeanimacija);
}

TEST(PlayRoom, OpeningGreetsAndClosingClearsItsFlags) {
    PetHome h;
    h.Open();
    // The visit to the kitchen clears the play room's flag first, so the tap that follows is a
    // real entry that must set it and start animation 1.
    h.Tap("DugmeKuhinja");
    EXPECT_FALSE(M::GlavnaSoba);
    h.Tap("DugmeSobaIgra");
    EXPECT_TRUE(M::GlavnaSoba);
    EXPECT_EQ(h.anim(), 1);
    M::SobaZaIgruiKadJeMazis = true;
    h.Tap("DugmeKupatilo");
    EXPECT_FALSE(M::GlavnaSoba);
    EXPECT_FALSE(M::SobaZaIgruiKadJeMazis);
}

// Each activation of the group must leave one present showing. Eight rounds on the same group also
// prove that the present from the round before is hidden again; an empty group must cope with
// having nothing to choose.
TEST(Presents, AGroupShowsExactlyOneOfItsPresents) {
    PetHome h;
    h.Open();
    World& w = h.game.engine().world();
    struct Case { int children; };
    for (Case c : {Case{0}, Case{1}, Case{3}}) {
        GameObject& g = w.Create("Grupa" + std::to_string(c.children));
        for (int k = 0; k < c.children; ++k) g.AddChild("P" + std::to_string(k)).SetActive(false);
        // The group is switched off before the script is added, so the first round is an
        // activation like the later ones.
        g.SetActive(false);
        auto& p = g.Add<Pokloni>();
        for (int round = 0; round < 8; ++round) {
            g.SetActive(true);
            int shown = 0;
            for (int k = 0; k < c.children; ++k) shown += g.child(k)->activeSelf();
            EXPECT_EQ(shown, c.children ? 1 : 0) << c.children;
            if (c.children == 1) {
                EXPECT_TRUE(g.child(0)->activeSelf());
            }
            g.SetActive(false);
        }
        if (c.children) {
            g.SetActive(true);
            // Remembers which present the last activation chose. With three children, the call
            // below asks for index 5, past the end, and this one must stay visible.
            int before = -1;
            for (int k = 0; k < c.children; ++k)
                if (g.child(k)->activeSelf()) before = k;
            p.Pokazi(c.children + 2);  // no such present: nothing changes
            EXPECT_TRUE(g.child(before)->activeSelf());
        }
    }
}

TEST(Presents, TheGiftBoxOpensToOnePresent) {
    PetHome h;
    h.Open();
    h.Tap("PoklonDugme");
    h.game.Wait(0.5f);
    h.Tap("PoklonceCol");
    h.game.Frames(2);
    int groups = 0;
    for (int g = 0; g < 3; ++g) {
        GameObject* grupa = AnyObject(h, "Poklon" + std::to_string(g));
        if (!grupa->activeInHierarchy()) continue;
        ++groups;
        int shown = 0;
        for (int k = 0; k < grupa->childCount(); ++k) shown += grupa->child(k)->activeSelf();
        EXPECT_EQ(shown, 1) << g;
    }
    EXPECT_EQ(groups, 1);
    h.game.Wait(4.1f);
    for (int g = 0; g < 3; ++g) EXPECT_FALSE(h.active(("Poklon" + std::to_string(g)).c_str())) << g;
}

}  // namespace
}  // namespace purrlo::testing
