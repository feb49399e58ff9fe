// The cat driven by touches on its zones, food drags and numbered reactions.
#include <cmath>
#include <algorithm>
#include <set>

#include "home/Muve.h"
#include "home/pet_home.h"
#include "platform/camera.h"
#include "platform/particles.h"

namespace purrlo::testing {
namespace {

using M = KontrolaMacke;

// Plays the pet home as a user would and checks how the cat answers touches, swipes, food, low
// needs and scene messages. A test opens a home with chosen needs, sends input by zone name or
// screen point, lets game time pass, then reads the reaction number from anim(), the flags of
// KontrolaMacke and the trace of sounds. Many reactions start or end a fraction of a second after
// the touch, so the waits are placed just before and just after the expected change and cannot be
// altered freely. Where earlier events could mislead, the trace size is taken first and only later
// events are searched.
Vec2 Off(Vec2 p, float dx, float dy) { return {p.x + dx, p.y + dy}; }

TEST(Cat, FourthHeadHitMakesItAngryAndBlocksTouchesFor1300ms) {
    PetHome h;
    h.Open();
    Vec2 head = h.ScreenOf("GlavaKol");
    // Three counted hits: a tap, a swipe to the left, a swipe to the right.
    h.Run("tap @GlavaKol");
    h.game.Wait(0.1f);
    EXPECT_EQ(h.anim(), 27);
    h.Press(head);
    // The direction comes from where the finger lifts relative to the press: 200 to the left gives
    // 25, 200 to the right 26. Both raise udaranjeBrojac, as the tap did.
    h.Release(Off(head, -200, 0));
    EXPECT_EQ(h.anim(), 25);
    h.Press(head);
    h.Release(Off(head, 200, 0));
    EXPECT_EQ(h.anim(), 26);
    // A vertical swipe over the head does not count.
    h.Press(head);
    h.Release(Off(head, 0, 200));
    EXPECT_EQ(h.cat().udaranjeBrojac, 3);
    h.Run("tap @GlavaKol");
    EXPECT_FALSE(h.cat().mozeanimacija);
    const size_t beforeAnger = h.game.TraceSize();
    // The waits bracket two moments counted from the fourth hit: at 0.25 s the angry 24 has not
    // begun, at 0.35 s it plays, at 1.2 s touches are still blocked and at 1.35 s they are allowed
    // again.
    h.game.Wait(0.25f);
    EXPECT_NE(h.anim(), 24);
    h.game.Wait(0.1f);
    EXPECT_EQ(h.anim(), 24);
    const auto anger = h.game.Events(beforeAnger);
    EXPECT_EQ(std::count(anger.begin(), anger.end(), "sound ZvuciSve 9 play"), 1) << "the angry hiss, 0.3 s on";
    // The count is back at 0 while touches are still blocked, so later hits start a new series.
    EXPECT_EQ(h.cat().udaranjeBrojac, 0);
    h.game.Wait(0.85f);
    EXPECT_FALSE(h.cat().mozeanimacija);
    h.game.Wait(0.15f);
    EXPECT_TRUE(h.cat().mozeanimacija);
}

TEST(Cat, BellyHeldStillPurrsAndRaisesPlayUntilReleased) {
    PetHome h;
    h.Open({.play = 40});
    h.Run("press @StomakKol");
    // A belly press is judged 0.3 s after it lands, so 0.35 s is just enough to tell holding from
    // tapping.
    h.game.Wait(0.35f);
    EXPECT_EQ(h.anim(), 19);
    EXPECT_TRUE(M::SobaZaIgruiKadJeMazis);
    EXPECT_TRUE(h.game.TraceContains("sound ZvuciSve 10 play"));
    h.game.Wait(5);
    EXPECT_GT(h.needs().energijaSobaIgra, 40);
    // Read before the release on purpose: the gain must reach the store while the belly is still
    // held.
    EXPECT_GT(h.storeInt("EnergijaSobaIgra"), 40);
    h.Run("release @StomakKol");
    EXPECT_FALSE(M::SobaZaIgruiKadJeMazis);
    // Letting go drops the flag at once, but 19 lingers and gives way to 1 within the next 0.55 s.
    EXPECT_EQ(h.anim(), 19);
    h.game.Wait(0.55f);
    EXPECT_EQ(h.anim(), 1);
    EXPECT_TRUE(h.game.TraceContains("sound ZvuciSve 10 stop"));
}

// A reaction fades into its pose from wherever the last one left the cat, and out of
// it again: the paw covers only part of the way in the first frame.
TEST(Cat, ReactionsFadeInAndOutOfTheirPose) {
    PetHome h;
    h.Open({.play = 40});
    Animator& anim = *h.game.Find("MackaCela")->Get<Animator>();
    GameObject& arm = *h.game.Find("MackaCela")->FindChild("Rig/RukaL");
    // Steps one frame at a time and returns the arm's angle from just before the state changed,
    // which is where the fade starts. It gives up after 120 frames, so a state that never comes
    // fails the check instead of hanging the test.
    auto runUntilState = [&](const std::string& state) {
        float before = arm.localEulerAngles.z;
        for (int i = 0; i < 120 && anim.currentState() != state; ++i) {
            before = arm.localEulerAngles.z;
            h.game.Frames(1);
        }
        EXPECT_EQ(anim.currentState(), state);
        return before;
    };
    struct Step { const char* input; const char* state; float pose; };
    // Held belly: purring with the paws at 20 degrees; let go: idle, paws at 8.
    for (Step s : {Step{"press @StomakKol", "a19", 20.f}, Step{"release @StomakKol", "a1", 8.f}}) {
        h.Run(s.input);
        const float from = runUntilState(s.state);
        // The ratios below divide by this difference, so it must be well away from zero.
        ASSERT_GT(std::fabs(s.pose - from), 5.f) << s.state << ": the pose must change for this to show";
        const float first = arm.localEulerAngles.z;
        // The ratio is the share of the way covered, whichever way the arm turns. Going from 8 to
        // 20, an angle of 11 gives 3 / 12 = 0.25; going from 20 to 8, an angle of 17 gives -3 /
        // -12, the same. A jump straight to the pose would give 1.
        EXPECT_GT((first - from) / (s.pose - from), 0.f) << s.state << ": the first frame moves towards the pose";
        EXPECT_LT((first - from) / (s.pose - from), 0.5f) << s.state << ": ...but only part of the way";
        h.game.Wait(0.15f);
        EXPECT_NEAR(arm.localEulerAngles.z, s.pose, 0.5f) << s.state << ": the fade is over within 0.15 s";
    }
}

// The play room's yarn and toy buttons bring out the toy the cat plays with: shown
// and moving through the reaction, gone once the cat stands again.
TEST(Cat, TheYarnAndToyReactionsShowTheirToyBeingPlayedWith) {
    struct Case { const char* button; int anim; const char* toy; const char* other; };
    for (Case c : {Case{"KlupkoDugme", 34, "Klupko", "Misic"}, Case{"IgraDugme", 17, "Misic", "Klupko"}}) {
        PetHome h;
        h.Open({.play = 60});
        GameObject& cat = *h.game.Find("MackaCela");
        GameObject& toy = *cat.FindChild(c.toy);
        GameObject& other = *cat.FindChild(c.other);
        EXPECT_FALSE(toy.activeSelf()) << c.toy << " hidden while the cat idles";
        h.Tap(c.button);
        h.game.Wait(0.2f);
        ASSERT_EQ(h.anim(), c.anim) << c.button;
        // Both start beyond any real position, so the first frame sets them; their difference at
        // the end is the width of the toy's path.
        float left = 1e9f, right = -1e9f;
        for (int i = 0; i < 90; ++i) {
            h.game.Frames(1);
            EXPECT_TRUE(toy.activeSelf()) << c.toy << " frame " << i;
            EXPECT_FALSE(other.activeSelf()) << c.other << " frame " << i;
            left = std::min(left, toy.localPosition.x);
            right = std::max(right, toy.localPosition.x);
        }
        EXPECT_GT(right - left, 0.4f) << c.toy << " goes from paw to paw";
        h.game.Wait(3);
        EXPECT_EQ(h.anim(), 1);
        EXPECT_FALSE(toy.activeSelf()) << c.toy << " put away after the reaction";
    }
}

TEST(Cat, SwipesOnTheBellyAndOverEmptySpace) {
    // first is the number right after the release and later the one 0.35 s on. Sideways swipes
    // give 20 at once, while vertical ones leave the cat at 1 for a moment before 23.
    struct Case { const char* start; float dx, dy; int first, later; };
    // Belly swipes are judged 0.3 s after the press; empty-space ones on release.
    for (Case c : {Case{"StomakKol", 200, 0, 20, 20}, Case{"StomakKol", 0, -200, 1, 23},
                   Case{nullptr, 220, 0, 20, 20}, Case{nullptr, 0, 220, 1, 23}}) {
        PetHome h;
        h.Open();
        // A null start stands for a fixed screen point that has to miss the cat's zones.
        Vec2 a = c.start ? h.ScreenOf(c.start) : Vec2{360, 250};
        h.Press(a);
        h.Move(Off(a, c.dx, c.dy));
        if (c.start) {
            // The finger stays down through the 0.3 s, so the belly swipe is judged before the
            // release and not by it.
            h.game.Wait(0.3f);
            h.Release(Off(a, c.dx, c.dy));
        } else {
            h.Release(Off(a, c.dx, c.dy));
        }
        EXPECT_EQ(h.anim(), c.first) << (c.start ? c.start : "empty") << c.dx << "," << c.dy;
        h.game.Wait(0.35f);
        EXPECT_EQ(h.anim(), c.later);
    }
}

TEST(Cat, QuickBellyTapTicklesBothWays) {
    PetHome h;
    h.Open();
    std::set<int> seen;
    for (int i = 0; i < 12; ++i) {
        h.Run("tap @StomakKol");
        h.game.Wait(0.05f);
        seen.insert(h.anim());
        // Waiting out the clip's own length and a little more lets the cat go idle, so the next
        // tap is a new one. Twelve rounds must bring out both 21 and 22 and nothing else.
        h.game.Wait(h.cat().DuzinaAnimacije(h.anim()) + 0.2f);
    }
    EXPECT_EQ(seen, (std::set<int>{21, 22}));
    EXPECT_TRUE(M::hocedaIgraMiniIgrice);
}

TEST(Cat, ArmsAndFootHaveTheirOwnReactions) {
    PetHome h;
    h.Open();
    struct Case { const char* zone; int anim; int sound; };
    for (Case c : {Case{"LevaRukaKol", 28, 27}, Case{"DesnaRukaKol", 29, 27}, Case{"NogaKol", 30, 7}}) {
        // Both arms use sound 27, so without this mark the right arm would pass on the left arm's
        // sound.
        size_t from = h.game.TraceSize();
        h.Run(std::string("tap @") + c.zone);
        h.game.Wait(0.25f);
        EXPECT_EQ(h.anim(), c.anim) << c.zone;
        bool played = false;
        for (auto& e : h.game.Events(from)) played = played || e == "sound ZvuciSve " + std::to_string(c.sound) + " play";
        EXPECT_TRUE(played) << c.zone;
    }
}

TEST(Cat, UnwillingCatDeclinesAndTwoSecondsLaterSaysWhy) {
    struct Case { Needs n; int why; const char* shown; };
    // The number after the needs is the reason given: 14 for food at 5, 15 for clean at 5 and 6
    // for sleep at 5. The other needs are set to 80 where a second low one could change the
    // answer.
    for (Case c : {Case{{.food = 5}, 14, "OblacicGladnaMacka"}, Case{{.food = 80, .clean = 5}, 15, "Muve"},
                   Case{{.sleep = 5, .food = 80, .clean = 80}, 6, nullptr}}) {
        PetHome h;
        h.Open(c.n);
        ASSERT_FALSE(M::DaliHoceDaSeIgra);
        h.Run("tap @GlavaKol");
        EXPECT_EQ(h.anim(), 13);
        // False from the refusal until the reason has been shown; the second tap arrives in
        // between.
        EXPECT_FALSE(h.cat().jednomPustiDaNecedaSeIgra);
        h.Run("tap @GlavaKol");  // one refusal at a time
        h.game.Wait(0.45f);
        EXPECT_TRUE(h.game.TraceContains("sound ZvuciSve 22 play"));
        // Together with the 0.45 s above this makes 2.05 s, just past the two-second delay.
        h.game.Wait(1.6f);
        EXPECT_EQ(h.anim(), c.why);
        if (c.shown) {
            EXPECT_TRUE(h.active(c.shown)) << c.shown;
        }
        h.game.Wait(3);
        EXPECT_TRUE(h.cat().jednomPustiDaNecedaSeIgra);
        EXPECT_FALSE(h.active("OblacicGladnaMacka"));
    }
}

// Food in the kitchen: drag it to a point `d` units right of the mouth and let go.
class FoodDistance : public ::testing::TestWithParam<std::pair<float, bool>> {};

// Turns a point d units right of the mouth marker into a screen position. The marker's own depth
// is replaced by -0.5, the plane in which food is held, so that the dragged food ends up at the
// wanted distance.
Vec2 ScreenAtMouth(PetHome& h, float d) {
    Camera* cam = h.game.engine().mainCamera();
    Vec3 m = h.game.engine().world().FindIncludingInactive("UstaTacka")->position();
    Vec3 s = cam->WorldToScreenPoint({m.x + d, m.y, -0.5f});
    return {s.x, s.y};
}

TEST_P(FoodDistance, MouthFollowsTheFoodAndOnlyCloseFoodIsEaten) {
    auto [d, eaten] = GetParam();
    PetHome h;
    h.Open({.food = 50});
    h.AddFood("HranaPrviSlotT1", 0);
    h.game.Frames(1);
    // Eating depends on this value: at food 50 it is 4, while a cat with food at 100 has 0 and
    // turns away.
    ASSERT_EQ(M::kolikoDaJede, 4);
    h.Run("press @HranaPrviSlotT1");
    EXPECT_EQ(h.anim(), 36);
    EXPECT_TRUE(M::PodigoHranu);
    h.Move(ScreenAtMouth(h, d));
    h.game.Frames(1);
    h.Run("print param JedeFloat");
    // The mouth is fully open at distance 0 and shut from half a unit on: 0.2 gives 1 - 0.4 = 0.6,
    // 0.3 gives 0.4, and 0.7 gives 0 because min caps 1.4 at 1.
    float expected = 1 - std::min(2 * d, 1.f);
    EXPECT_NEAR(h.cat().OtvaranjeHrana, expected, 0.02f);
    // Taken before the release, since eaten food is inactive afterwards and its state must still
    // be read.
    GameObject* food = h.game.Find("HranaPrviSlotT1");
    h.Release(ScreenAtMouth(h, d));
    EXPECT_EQ(!food->activeSelf(), eaten);
    if (eaten) {
        EXPECT_EQ(h.anim(), 40);
        EXPECT_TRUE(M::PojeoHranu);
        EXPECT_EQ(h.cat().pojedenaHrana, 1);
    } else {
        EXPECT_TRUE(h.cat().VratiHranu);
        h.game.Wait(2);
        EXPECT_FALSE(h.cat().VratiHranu);
        EXPECT_FALSE(M::PodigoHranu);
        // The plate of slot 0, where uneaten food must be again after its flight.
        Vec3 p = food->position();
        EXPECT_NEAR(p.x, -0.45f, 1e-3);
        EXPECT_NEAR(p.y, 0.57f, 1e-3);
    }
}

// The limit for eating lies between 0.2 and 0.3. At 0.3 the mouth is still open by 0.4, so an open
// mouth alone does not mean the food gets eaten.
INSTANTIATE_TEST_SUITE_P(Distances, FoodDistance,
                         ::testing::Values(std::pair{0.f, true}, std::pair{0.2f, true}, std::pair{0.3f, false},
                                           std::pair{0.7f, false}));

TEST(Cat, FullCatTurnsAwayOnceAndTheFoodGoesHome) {
    PetHome h;
    h.Open({.food = 100});
    h.AddFood("HranaDrugiSlotT2", 1);
    h.game.Frames(1);
    ASSERT_EQ(M::kolikoDaJede, 0);
    size_t from = h.game.TraceSize();
    h.Run("press @HranaDrugiSlotT2");
    h.Move(ScreenAtMouth(h, 0.05f));
    h.game.Wait(0.1f);
    EXPECT_EQ(h.anim(), 12);
    // Moving closer while the cat is already refusing must not start the refusal again, so sound
    // 23 is counted over the whole drag and has to come up once.
    h.Move(ScreenAtMouth(h, 0.f));
    h.game.Wait(0.4f);
    int sounds = 0;
    for (auto& e : h.game.Events(from)) sounds += e == "sound ZvuciSve 23 play";
    EXPECT_EQ(sounds, 1);
    h.Release(ScreenAtMouth(h, 0.f));
    EXPECT_TRUE(h.game.Find("HranaDrugiSlotT2"));
    EXPECT_TRUE(h.cat().VratiHranu);
    EXPECT_FALSE(M::PojeoHranu);
    EXPECT_TRUE(h.cat().animacijaDaNeceDaJede);
}

TEST(Cat, ANewDragPutsTheFoodFlyingHomeBackOnItsPlate) {
    PetHome h;
    h.Open({.food = 50});
    GameObject* first = &h.AddFood("HranaPrviSlotT1", 0);
    h.AddFood("HranaDrugiSlotT2", 1);
    h.Run("press @HranaPrviSlotT1");
    // 0.8 is out of the cat's reach, so the release sends the food flying home.
    h.Move(ScreenAtMouth(h, 0.8f));
    h.Release(ScreenAtMouth(h, 0.8f));
    ASSERT_TRUE(h.cat().VratiHranu);
    h.Run("press @HranaDrugiSlotT2");
    // No wait comes between the second press and this check, so the food has to be put on its
    // plate at once and not left to finish its flight.
    Vec3 p = first->position();
    EXPECT_NEAR(p.x, -0.45f, 1e-4);
    EXPECT_NEAR(p.y, 0.57f, 1e-4);
    EXPECT_FALSE(h.cat().VratiHranu);
}

TEST(Cat, ChiliTintsTheCatRedThenBackToWhite) {
    PetHome h;
    h.Open({.food = 50});
    GameObject& chili = h.AddFood("HranaTreciSlot777", 2);
    h.Run("press @HranaTreciSlot777");
    h.Move(ScreenAtMouth(h, 0.f));
    h.Release(ScreenAtMouth(h, 0.f));
    EXPECT_FALSE(chili.activeSelf());  // eaten
    EXPECT_TRUE(h.active("efekatPapricica"));
    // A reference, so each later read sees the colour of that moment.
    auto& mat = *h.cat().MackaMat;
    // The red tint shows as green falling while red stays at 1. It is strong 2.45 s after the bite
    // and nearly gone 2.1 s later.
    h.game.Wait(2.45f);
    EXPECT_LT(mat.color.g, 0.6f);
    EXPECT_FLOAT_EQ(mat.color.r, 1);
    EXPECT_TRUE(h.game.TraceContains("sound ZvuciSve 24 play"));
    h.game.Wait(2.1f);
    EXPECT_FALSE(h.active("efekatPapricica"));
    EXPECT_GT(mat.color.g, 0.9f);
}

TEST(Cat, FliesBuzzAndFadeOnTheBathroomsMessages) {
    PetHome h;
    h.Open({.clean = 40});
    EXPECT_TRUE(h.active("Muve"));  // the scene start asks: clean 50 or less shows flies
    EXPECT_TRUE(h.game.TraceContains("sound ZvuciSve 14 play"));
    auto& muve = h.Script<Muve>("Muve");
    EXPECT_FLOAT_EQ(muve.stroka->GetColor("_TintColor").a, 0.4f);
    // This message lowers the alpha over time, so the test only asks that it be below the starting
    // 0.4 after a second.
    h.game.engine().Send("Muve", "SmanjiStroku");
    h.game.Wait(1);
    EXPECT_LT(muve.stroka->GetColor("_TintColor").a, 0.4f);
    // Emission stops at once, but the buzz goes on for about five seconds: still playing at 4.9 s,
    // stopped by 5.1 s. The object itself stays active until UgasiMuve.
    h.game.engine().Send("Muve", "SmanjiMuve");
    EXPECT_EQ(muve.muve->emissionRate, 0);
    h.game.Wait(4.9f);
    EXPECT_FALSE(h.game.TraceContains("sound ZvuciSve 14 stop"));
    h.game.Wait(0.2f);
    EXPECT_TRUE(h.game.TraceContains("sound ZvuciSve 14 stop"));
    h.game.engine().Send("Muve", "UgasiMuve");
    h.game.Frames(1);
    EXPECT_FALSE(h.active("Muve"));
}

TEST(Cat, MissingClipLengthFallsBackToADefault) {
    PetHome h;
    h.Open();
    // Leaves lengths for 0 to 2 only, so 8 has none and must end after kPodrazumevanaDuzina
    // instead.
    h.cat().DuzineAnimacije.resize(3);
    h.cat().PremiumAnimacije(8);
    EXPECT_EQ(h.anim(), 8);
    h.game.Wait(KontrolaMacke::kPodrazumevanaDuzina + 0.1f);
    EXPECT_EQ(h.anim(), 1);
    h.cat().PremiumAnimacije(77);  // unknown numbers are only logged
    EXPECT_EQ(h.anim(), 1);
}

TEST(Cat, IdleWaitShowsTheListenerOnlyWhenNothingElseIsOpen) {
    PetHome h;
    h.Open();
    // The listener appears only after idling, and one idle clip's length plus a second is long
    // enough for that.
    h.game.Wait(h.cat().DuzinaAnimacije(1) + 1);
    EXPECT_TRUE(h.active("SlushanjeObjekat"));
    h.Run("press @GlavaKol");
    EXPECT_FALSE(h.active("SlushanjeObjekat"));
    h.Run("release @GlavaKol");
    // Set by hand to act as another open screen; the same idle wait must then pass without the
    // listener.
    M::aktivnidodatniekrani = true;
    h.game.Wait(5);
    EXPECT_FALSE(h.active("SlushanjeObjekat"));
}

TEST(Cat, TouchesOnAnOverlayNeverReachTheCatBehindIt) {
    struct Case { const char* overlay; float dx, dy; };
    // A tap on the belly through the try-these card; a scroll of the hub's column
    // across the cat (a swipe on the cat had it been bare).
    for (Case c : {Case{"TryThesePosleTutorijala", 0, 0}, Case{"MiniGamesEkran", 0, -220}}) {
        PetHome h;
        h.Open();
        if (std::string(c.overlay) == "MiniGamesEkran") h.game.engine().Send("KontrolaEkrana", "UpaliEkran", 4);
        else h.game.engine().world().FindIncludingInactive(c.overlay)->SetActive(true);
        h.game.Frames(1);
        ASSERT_TRUE(h.active(c.overlay));
        // Compared with the number from before the touch, since what counts is that the touch
        // changes nothing.
        const int before = h.anim();
        Vec2 a = h.ScreenOf("StomakKol");
        h.Press(a);
        h.Move(Off(a, c.dx, c.dy));
        // Held past the 0.3 s at which a bare belly would judge the press. The second wait, after
        // the release, catches reactions that start late, such as 23 after a vertical swipe.
        h.game.Wait(0.35f);
        EXPECT_FALSE(M::SobaZaIgruiKadJeMazis) << c.overlay;
        h.Release(Off(a, c.dx, c.dy));
        h.game.Wait(0.35f);
        EXPECT_EQ(h.anim(), before) << c.overlay;
    }
}

TEST(Cat, EveryFlagIsRegisteredForPrint) {
    PetHome h;
    h.Open();
    for (const char* f : {"DaliHoceDaSeIgra", "kolikoDaJede", "SobaZaIgruiKadJeMazis", "PoceoDaIgraMiniIgricu",
                          "paliMiniGamesizLevoMenija", "tutorijalUklj", "izIgrica", "DaLiSnimaKamkorde"}) {
        // Printing a flag that is not registered leaves a line ending in "missing" in the trace,
        // so the absence of that line is the proof.
        h.Run(std::string("print flag ") + f);
        EXPECT_FALSE(h.game.TraceContains(std::string("print flag ") + f + " missing")) << f;
    }
}

}  // namespace
}  // namespace purrlo::testing
