// The needs model: catch-up for time away, the step clock, the priority chain, the
// kitchen and bathroom credits, the potion, and what leaving the game saves.
#include <cmath>

#include "home/pet_home.h"
#include "shell/Komunikacija.h"

namespace purrlo::testing {
namespace {

using M = KontrolaMacke;
using KE = KontrolaEnergija;

TEST(StepClock, StepInstantsFollowTheRoundedTimer) {
    struct Case { float timer, period; bool step; };
    for (Case c : {Case{0.2f, 5, true}, Case{4.4f, 5, false}, Case{4.6f, 5, true}, Case{2.5f, 5, false},
                   Case{2.5f, 2, true},  // halves go to the even neighbour
                   Case{3.5f, 2, true}, Case{7.3f, 1, true}, Case{10, 0, false}, Case{10, -5, false}}) {
        EXPECT_EQ(KE::TrenutakKoraka(c.timer, c.period), c.step) << c.timer << " / " << c.period;
    }
}

TEST(StepClock, BarCutoffKeepsASliverWhenFull) {
    EXPECT_FLOAT_EQ(KE::Odsecak(0), 1);
    EXPECT_FLOAT_EQ(KE::Odsecak(40), 0.6f);
    EXPECT_FLOAT_EQ(KE::Odsecak(99.5f), 0.02f);
    EXPECT_FLOAT_EQ(KE::Odsecak(101), 0.02f);
}

TEST(CatchUp, TenHoursAwayAwake) {
    PetHome h;
    h.Open({.sleep = 100, .play = 100, .dress = 100, .food = 100, .clean = 100}, "ne", 600);
    // 120 sleep, 150 play, 60 dress, 300 food, 120 cleanliness, each floored at 0.
    EXPECT_EQ(h.storeInt("EnergijaSpavacaSoba"), 0);
    EXPECT_EQ(h.storeInt("EnergijaSobaIgra"), 0);
    EXPECT_EQ(h.storeInt("EnergijaSobaDress"), 40);
    EXPECT_EQ(h.storeInt("EnergijaKuhinja"), 0);
    EXPECT_EQ(h.storeInt("EnergijaKupatilo"), 0);
    EXPECT_TRUE(M::SpavaJojSe);
    EXPECT_TRUE(M::GladnaMacka);
    EXPECT_TRUE(M::TraziDaSeKupa);
    EXPECT_FALSE(M::DaliHoceDaSeIgra);
    EXPECT_EQ(M::kolikoDaJede, 7);  // 8 at the catch-up, 7 from the first frame outside the kitchen
    // The stamps are not rewritten by the catch-up: a pause writes them.
    EXPECT_EQ(h.game.Store().GetString("StaroVremeKuhinja"), h.StampMinutesAgo(600));
}

// The thresholds a player sees: a cat left asleep gains twice the minutes away, it
// is sleepy from 49 down, wants a bath below 50, and shows its flies from 50 down.
TEST(CatchUp, EachNeedTurnsAtItsOwnEdge) {
    struct Case {
        Needs n;
        const char* asleep;
        int minutes;
        int sleep;  // the sleep level the catch-up stores
        bool sleepy, wantsBath, flies;
    } cases[] = {
        {{.sleep = 10, .clean = 80}, "da", 20, 50, false, false, false},  // 10 + 20 x 2
        {{.sleep = 9, .clean = 80}, "da", 20, 49, true, false, false},
        {{.sleep = 0, .clean = 80}, "da", 5, 10, true, false, false},
        {{.sleep = 49, .clean = 80}, "ne", 0, 49, true, false, false},
        {{.sleep = 50, .clean = 80}, "ne", 0, 50, false, false, false},
        {{.sleep = 80, .clean = 49}, "ne", 0, 80, false, true, true},
        {{.sleep = 80, .clean = 50}, "ne", 0, 80, false, false, true},
        {{.sleep = 80, .clean = 51}, "ne", 0, 80, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "sleep " << c.n.sleep << " clean " << c.n.clean << " " << c.asleep
                                          << " " << c.minutes << " min");
        PetHome h;
        h.Seed(c.n, c.asleep, c.minutes);
        h.game.ClearTrace();
        h.game.Load(1);
        h.game.Frames(1);
        // (a sleeping cat's first +10 step may follow in the same frame)
        std::string first;
        for (const auto& e : h.game.Events())
            if (e.rfind("store EnergijaSpavacaSoba ", 0) == 0 && first.empty()) first = e;
        if (first.empty()) EXPECT_EQ(h.storeInt("EnergijaSpavacaSoba"), c.sleep);  // unchanged, so not written
        else EXPECT_EQ(first, "store EnergijaSpavacaSoba " + std::to_string(c.sleep));
        if (std::string(c.asleep) == "ne") { EXPECT_EQ(M::SpavaJojSe, c.sleepy); }
        EXPECT_EQ(M::TraziDaSeKupa, c.wantsBath);
        EXPECT_EQ(h.active("Muve"), c.flies);
    }
}

TEST(CatchUp, FoodAtZeroWantsEightPortionsAtTheCatchUp) {
    PetHome h;
    h.Seed({.food = 0});
    h.game.Load(1);  // the scene's first frame has not run yet
    h.game.Frames(1);
    EXPECT_EQ(M::kolikoDaJede, 7);
    h.needs().PodesiKadPalisIgricuKuhinja();
    EXPECT_EQ(M::kolikoDaJede, 8);
}

TEST(CatchUp, ThirtyMinutesAsleepFillsSleepAndTheMainScreenWakesTheCat) {
    PetHome h;
    h.Open({.sleep = 40}, "da", 30);
    EXPECT_EQ(h.storeInt("EnergijaSpavacaSoba"), 100);
    EXPECT_EQ(h.main().trenutnaSoba, 1);
    EXPECT_FALSE(M::DaliSpava);  // told 100: awake in the dark
    EXPECT_TRUE(h.main().vracaSeSaSpavanja);
    EXPECT_FALSE(M::DaLiHoceDaSpava);
}

TEST(CatchUp, ReturnFromAMiniGameGivesPlayWithoutDecay) {
    struct Case { bool entered, played; int expected; };
    for (Case c : {Case{true, false, 70}, Case{true, true, 100}, Case{false, true, 100}}) {
        PetHome h;
        M::UsaoUMiniIgricu = c.entered;
        M::PoceoDaIgraMiniIgricu = c.played;
        kontrolaEkrana::izIgrica = true;
        h.Open({.play = 40}, "ne", 120);
        EXPECT_EQ(h.storeInt("EnergijaSobaIgra"), c.expected) << c.entered << c.played;
        EXPECT_FALSE(M::PoceoDaIgraMiniIgricu);
        // The bonus is paid once: a resume after it decays normally.
        h.Run("app pause");
        h.game.clock().AddMinutes(8);
        h.Run("app resume");
        EXPECT_EQ(h.storeInt("EnergijaSobaIgra"), c.expected - 2);
    }
}

TEST(CatchUp, ClockSetBackRefillsNothing) {
    PetHome h;
    h.Open({.sleep = 50, .play = 50, .dress = 50, .food = 50, .clean = 50}, "ne", -600);
    for (auto* k : KE::kKljuceviEnergije) EXPECT_EQ(h.storeInt(k), 50) << k;
    PetHome asleep;
    asleep.Open({.sleep = 50}, "da", -600);
    // No minutes away; only the sleeping cat's first step of the scene (+10) counts.
    EXPECT_EQ(asleep.storeInt("EnergijaSpavacaSoba"), 60);
}

TEST(CatchUp, DamagedStoredValuesFallBackSafely) {
    PetHome h;
    h.Seed({.sleep = 250, .play = -40, .dress = 80, .food = 80, .clean = 80}, "maybe", 50);
    h.game.Store().SetString("StaroVremeSobaDress", "not a time");
    h.game.Load(1);
    h.game.Frames(1);
    // Out of range levels are clamped, an unknown "OstavljenDaSpava" reads as "ne".
    EXPECT_EQ(h.storeInt("EnergijaSpavacaSoba"), 90);
    EXPECT_EQ(h.storeInt("EnergijaSobaIgra"), 0);
    EXPECT_EQ(h.main().trenutnaSoba, 0);
    EXPECT_TRUE(h.game.TraceContains("OstavljenDaSpava"));
}

TEST(CatchUp, MissingTimeKeyIsWrittenWithNow) {
    PetHome h;
    h.Seed({});
    h.game.Store().DeleteKey("StaroVremeSobaIgra");
    h.game.Load(1);
    h.game.Frames(1);
    EXPECT_EQ(h.game.Store().GetString("StaroVremeSobaIgra"), h.StampNow());
    EXPECT_EQ(h.storeInt("EnergijaSobaIgra"), 80);
}

TEST(Steps, OpenGameRunsDownAtTheCatchUpRates) {
    GameOptions o = PetHome::MemoryOptions();
    o.fps = 10;
    PetHome h(o);
    h.Open({.sleep = 80, .play = 80, .dress = 80, .food = 80, .clean = 80});
    h.game.Wait(20 * 60);
    // 20 minutes: sleep -4, play -5, dress -2, food -10, cleanliness -4.
    EXPECT_EQ(h.storeInt("EnergijaSpavacaSoba"), 76);
    EXPECT_EQ(h.storeInt("EnergijaSobaIgra"), 75);
    EXPECT_EQ(h.storeInt("EnergijaSobaDress"), 78);
    EXPECT_EQ(h.storeInt("EnergijaKuhinja"), 70);
    EXPECT_EQ(h.storeInt("EnergijaKupatilo"), 76);
}

TEST(Steps, PeriodOfZeroNeverSteps) {
    PetHome h;
    h.Open({.food = 80});
    h.needs().periodi.StepenSmanjivanjaEnergijeKuhinja = 0;
    h.game.Wait(5);
    EXPECT_FLOAT_EQ(h.needs().energijaKuhinja, 80);
}

TEST(Steps, SleepingCatGainsTenPerPeriodAndWakesAtFull) {
    PetHome h;
    h.Open({.sleep = 75});
    h.needs().periodi.StepenPovecanjaEnergije = 2;
    h.Tap("DugmeSpavacaSoba");
    h.Tap("DugmeSpavanje");
    ASSERT_TRUE(M::DaliSpava);
    h.game.Wait(7);
    EXPECT_EQ(h.storeInt("EnergijaSpavacaSoba"), 100);
    EXPECT_TRUE(h.active("Ruka13"));  // "UpaliSvetlo": the hand points at the lamp
    EXPECT_TRUE(h.main().vracaSeSaSpavanja);
    h.Tap("DugmeSpavanje");
    EXPECT_EQ(h.anim(), 6);
}

TEST(Kitchen, PortionEndingAt44Point7StopsAt46StillHungry) {
    PetHome h;
    h.Open({.food = 40});
    h.Tap("DugmeKuhinja");
    ASSERT_TRUE(M::Kuhinja);
    h.needs().energijaKuhinja = 44.7f;
    M::PojeoHranu = true;
    h.game.Frames(1);
    EXPECT_FLOAT_EQ(h.needs().energijaKuhinja, 46);
    EXPECT_FALSE(M::PojeoHranu);
    EXPECT_TRUE(M::GladnaMacka);
    EXPECT_EQ(M::kolikoDaJede, 4);
    EXPECT_EQ(h.storeInt("EnergijaKuhinja"), 46);
}

TEST(Kitchen, EachPortionEndsOnAMark) {
    PetHome h;
    h.Open({.food = 16});
    h.Tap("DugmeKuhinja");
    struct Mark { float level; int kol; };
    for (Mark m : {Mark{31, 5}, Mark{46, 4}, Mark{61, 3}, Mark{76, 2}, Mark{91, 1}, Mark{100, 0}}) {
        M::PojeoHranu = true;
        h.game.Wait(2);
        EXPECT_FLOAT_EQ(h.needs().energijaKuhinja, m.level);
        EXPECT_EQ(M::kolikoDaJede, m.kol);
    }
}

TEST(Bathroom, FirstCreditClosesHalfTheGapTheSecondRunsToFull) {
    PetHome h;
    h.Open({.clean = 40});
    h.Tap("DugmeKupatilo");
    ASSERT_TRUE(M::DaLiJeUKupatilo);
    M::DaLiJeOkupana = true;
    h.game.Wait(2);
    EXPECT_EQ(h.storeInt("EnergijaKupatilo"), 70);
    EXPECT_FALSE(M::DaLiJeOkupana);
    EXPECT_FALSE(M::TraziDaSeKupa);
    M::DaLiJeOkupana = true;
    h.game.Wait(2);
    EXPECT_EQ(h.storeInt("EnergijaKupatilo"), 100);
}

TEST(PriorityChain, ExactlyTenChangesNothing) {
    PetHome h;
    h.Open({.sleep = 80, .food = 10, .clean = 5});
    M::DaliHoceDaSeIgra = true;
    M::DaLiHoceDaSpava = true;
    M::TraziDaSeKupa = false;
    h.needs().energijaKuhinja = 10;
    h.game.Frames(1);
    EXPECT_TRUE(M::DaliHoceDaSeIgra);
    EXPECT_TRUE(M::DaLiHoceDaSpava);
    EXPECT_FALSE(M::TraziDaSeKupa);
    h.needs().energijaKuhinja = 11;  // above 10 the dirty cat wins
    h.game.Frames(1);
    EXPECT_FALSE(M::DaliHoceDaSeIgra);
    EXPECT_TRUE(M::TraziDaSeKupa);
}

TEST(Potion, WhileAsleepItsEndWakesTheCat) {
    PetHome h;
    h.Open({.sleep = 30});
    h.Tap("DugmeSpavacaSoba");
    h.Tap("DugmeSpavanje");
    ASSERT_TRUE(M::DaliSpava);
    h.game.Store().SetInt("kolicinaPotoins", 1);
    h.Tap("DugmePotion");
    h.game.Wait(6);
    EXPECT_EQ(h.storeInt("EnergijaSpavacaSoba"), 100);
    EXPECT_TRUE(h.active("Ruka13"));
}

TEST(Leaving, PauseWritesSleepStateAndStampsResumeCatchesUp) {
    PetHome h;
    h.Open({.food = 80});
    M::DaliSpava = true;
    h.game.clock().AddMinutes(3);
    h.Run("app pause");
    EXPECT_EQ(h.game.Store().GetString("OstavljenDaSpava"), "da");
    for (auto* k : KE::kKljuceviVremena) EXPECT_EQ(h.game.Store().GetString(k), h.StampNow()) << k;
    h.game.clock().AddMinutes(20);
    M::DaliSpava = false;
    h.Run("app resume");
    EXPECT_EQ(h.storeInt("EnergijaKuhinja"), 70);
    EXPECT_EQ(h.main().trenutnaSoba, 0);  // a resume does not choose the room again
}

TEST(Leaving, ClosingTheWindowKeepsTheStampsLikeTheBackKey) {
    GameOptions o;  // the real SQLite store in a data folder
    PetHome h(o);
    h.Open({.sleep = 40, .food = 80});
    h.Tap("DugmeSpavacaSoba");
    h.Tap("DugmeSpavanje");
    ASSERT_TRUE(M::DaliSpava);
    h.game.clock().AddMinutes(45);
    std::string now = h.StampNow();
    h.game.Restart();  // the window is closed and the game opened again at once
    for (auto* k : KE::kKljuceviVremena) EXPECT_EQ(h.game.Store().GetString(k), now) << k;
    EXPECT_EQ(h.game.Store().GetString("OstavljenDaSpava"), "da");
}

TEST(Leaving, EnteringAMiniGameStoresTheSleepStateWithTheStamps) {
    PetHome h;
    h.Open();
    h.game.Store().SetString("OstavljenDaSpava", "da");  // stale from an earlier run
    h.game.clock().AddMinutes(5);
    h.game.engine().LoadScene(2);
    h.game.Frames(2);
    EXPECT_EQ(h.game.Store().GetString("OstavljenDaSpava"), "ne");
    EXPECT_EQ(h.game.Store().GetString("StaroVremeSpavacaSoba"), h.StampNow());
}

TEST(Leaving, BackWithAnAdvertUpOnlyClosesTheAdvert) {
    PetHome h;
    h.Open();
    Komunikacija::Chartboost = true;
    h.Run("key back");
    Komunikacija::Chartboost = false;
    EXPECT_FALSE(h.game.engine().quitRequested);
}

}  // namespace
}  // namespace purrlo::testing
