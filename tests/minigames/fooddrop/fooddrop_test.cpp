// Food Drop (scene 3) played headlessly: the instruction screen and countdown, the
// throw pace, catching, misses, the end and the best score, and pausing.
#include <gtest/gtest.h>

#include <climits>

#include "game/shared_flags.h"
#include "minigames/arcade_game.h"
#include "minigames/fooddrop/ImpactVocke.h"
#include "minigames/fooddrop/KontrolaVocke.h"
#include "minigames/fooddrop/UputstvoDrop.h"
#include "platform/camera.h"
#include "platform/engine.h"

namespace purrlo::testing {
namespace {

using fooddrop::ImpactVocke;
using fooddrop::KontrolaVocke;

// Opens scene 3 on construction, so a test starts at the instruction screen. Mouth and floor are
// two instances of the same script: they share the static Score, while misses are read from the
// floor's own counter.
class FoodDrop : public ArcadeGame {
public:
    FoodDrop() : ArcadeGame(3) { Open(); }
    KontrolaVocke& k() { return Script<KontrolaVocke>("KontrolaGame"); }
    ImpactVocke& mouth() { return Script<ImpactVocke>("Usta"); }
    ImpactVocke& floor() { return Script<ImpactVocke>("Pod"); }
    // The start tap and the whole countdown: the controller runs from now.
    void StartGame() {
        Tap();
        // Four digits of 0.7333 s each make about 2.93 s; the extra 0.05 s covers frame rounding
        // and stays well short of the first throw, a second later.
        game.Wait(4 * 0.7333f + 0.05f);
        // A failed ASSERT returns from this helper only; the calling test goes on.
        ASSERT_TRUE(Active("KontrolaGame"));
    }
    // A piece of the given kind taken from its pool and falling.
    GameObject& Falling(bool good) {
        GameObject* pool = Obj(good ? "OkVocke" : "PokvareneVocke");
        GameObject* piece = pool->child(0);
        // Leaving the pool makes the next child the first one, so repeated calls hand out
        // different pieces. The pool must not be empty when this is called.
        piece->SetParent(Obj(good ? "OkVocke2" : "PokvareneVocke2"));
        piece->SetActive(true);
        return *piece;
    }
    int FallingCount() { return Obj("OkVocke2")->childCount() + Obj("PokvareneVocke2")->childCount(); }
    int ScreenX(float worldX) {
        Camera* cam = game.engine().mainCamera();
        return static_cast<int>(cam->WorldToScreenPoint({worldX, 0, 0}).x);
    }
};

TEST(FoodDropRules, ThrowIntervalsByTimePlayed) {
    struct Case { double e; float interval; };
    // Values on both sides of a limit show that the limit belongs to the faster pace: 9.99 s still
    // gives 1.5, 10 s gives 0.8. The change from 0.5 to 0.4 is only fixed to lie between 40 and 70
    // s, and after 200 s the pace stays at 0.35.
    const Case cases[] = {{0, 1.5f},     {9.99, 1.5f},   {10, 0.8f},      {19.9, 0.8f}, {20, 0.6f},
                          {39.9, 0.6f},  {40, 0.5f},     {70, 0.4f},      {99.9, 0.4f}, {100, 0.375f},
                          {199.9, 0.375f}, {200, 0.35f}, {100000, 0.35f}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(fooddrop::RazmakBacanja(c.e), c.interval) << c.e;
}

TEST(FoodDrop, TheFirstTapCountsDownThreeTwoOneZeroThenTheGameStarts) {
    FoodDrop g;
    EXPECT_EQ(g.game.Store().GetInt("FoodStart"), 1);
    EXPECT_TRUE(CatFlags::UsaoUMiniIgricu);
    EXPECT_FALSE(g.Active("KontrolaGame"));
    g.game.Wait(2);
    EXPECT_EQ(g.FallingCount(), 0) << "nothing falls before the countdown";

    size_t mark = g.game.TraceSize();
    g.Tap();
    EXPECT_FALSE(g.Active("ObjasnjenjeSve"));
    const char* seen[] = {"3", "2", "1", "0"};
    for (const char* s : seen) {
        EXPECT_EQ(g.Text("Odbrojavanje"), s);
        EXPECT_TRUE(g.Playing("Odbrojavanje", "ScaleCount"));
        g.Tap();  // taps during the countdown do nothing
        // The tap has already used two frames, about 0.033 s, of this digit's time. Without taking
        // them off, the checks would drift later with every digit, 0.1 s by the last one.
        g.game.Wait(0.7333f - 2.f / 60);
    }
    g.game.Frames(2);
    // Five taps were made since the mark, yet only the one that started the countdown sounds.
    EXPECT_EQ(g.Count("sound UputstvoDrop 0 play", mark), 1);
    EXPECT_TRUE(g.Active("KontrolaGame"));
    EXPECT_FALSE(g.Active("Uputstvo"));
    EXPECT_TRUE(g.game.TraceContains("msg brojacAchivement PovecajFood"));
    // The first throw a second after the start.
    g.game.Wait(0.95f);
    // Two frames and 0.95 s make at most about 0.98 s since the start, just under the second; the
    // next 0.1 s goes past it.
    EXPECT_EQ(g.FallingCount(), 0);
    g.game.Wait(0.1f);
    EXPECT_EQ(g.FallingCount(), 1);
}

TEST(FoodDrop, PauseFromTheInstructionScreenDoesNotStartTheCountdown) {
    FoodDrop g;
    g.game.Run("tap @PauzaDugme");
    EXPECT_EQ(g.timeScale(), 0);
    EXPECT_TRUE(g.Active("PauseEkran"));
    g.Tap();  // on the pause menu's cover
    g.game.Run("tap @Resume");  // the release that closes the menu is no start tap
    EXPECT_EQ(g.timeScale(), 1);
    // Had the closing release counted as a start tap, the instructions would be gone by now.
    g.game.Wait(0.5f);
    EXPECT_TRUE(g.Active("ObjasnjenjeSve"));
    EXPECT_TRUE(g.Script<fooddrop::UputstvoDrop>("Uputstvo").moze);
    // Back pauses, Back again resumes (the menu's own Back).
    g.game.Run("key back");
    EXPECT_EQ(g.timeScale(), 0);
    g.game.Run("key back");
    EXPECT_EQ(g.timeScale(), 1);
    EXPECT_FALSE(g.Active("PauseEkran"));
}

TEST(FoodDrop, APauseCountsTowardsThePaceButNothingFallsWhilePaused) {
    FoodDrop g;
    g.StartGame();
    // An eaten spoiled piece would end the game and stop the throws that are measured below.
    g.Obj("Macka")->SetPosition({-20, -4.3f, 0});  // away from every falling piece
    g.game.Wait(5);
    g.game.Run("tap @PauzaDugme");
    ASSERT_EQ(g.timeScale(), 0);
    const int falling = g.FallingCount();
    // Five seconds of play alone would leave the pace at 1.5 s. With the 30 s of pause the clock
    // stands at about 35 s, in the band from 20 to 40 s where the interval is 0.6.
    g.game.Wait(30);
    EXPECT_EQ(g.FallingCount(), falling);
    g.game.Run("tap @Resume");
    // The next throw keeps its old wait; every one after it comes at 0.6 s.
    float last = g.k().doSledeceg();
    std::vector<float> intervals;
    for (int i = 0; i < 300 && intervals.size() < 3; ++i) {
        g.game.Frames(1);
        const float now = g.k().doSledeceg();
        // The wait runs down from frame to frame, so a rise means that a throw has just happened
        // and the value read is the new interval.
        if (now > last) intervals.push_back(now);
        last = now;
    }
    ASSERT_EQ(intervals.size(), 3u);
    EXPECT_FLOAT_EQ(intervals[1], 0.6f);
    EXPECT_FLOAT_EQ(intervals[2], 0.6f);
}

TEST(FoodDrop, TheCatUnderAFallingPieceEatsItAndScores) {
    FoodDrop g;
    g.StartGame();
    GameObject& piece = g.Falling(true);
    size_t mark = g.game.TraceSize();
    g.game.Run("press 360 700");
    // The finger follows the piece across the screen until it is eaten. The limit of 240 moves
    // ends the loop if that never happens, and the score check then fails. Score is static, so
    // this relies on the new game having set it back to 0.
    for (int i = 0; i < 240 && ImpactVocke::Score == 0; ++i)
        g.game.Run("move " + std::to_string(g.ScreenX(piece.position().x)) + " 700");
    EXPECT_EQ(ImpactVocke::Score, 1);
    EXPECT_EQ(g.Text("Poeni"), "1");
    EXPECT_EQ(g.Count("sound ImpactVocke 0 play", mark), 1);
    EXPECT_FALSE(piece.activeSelf());
    EXPECT_EQ(piece.parent()->name, "OkVocke") << "back in its pool";
    EXPECT_TRUE(g.Active("Otvorena"));
    EXPECT_FALSE(g.Active("Zatvorena"));
    // The mouth shows its open picture only briefly after a bite and must be closed again within
    // this quarter of a second.
    g.game.Wait(0.25f);
    EXPECT_FALSE(g.Active("Otvorena"));
    EXPECT_TRUE(g.Active("Zatvorena"));
    EXPECT_TRUE(CatFlags::PoceoDaIgraMiniIgricu);
    EXPECT_EQ(g.floor().PromasheneVocke, 0);
}

TEST(FoodDrop, OneSpoiledPieceEndsTheGameWhateverTheMisses) {
    FoodDrop g;
    g.StartGame();
    // Calling the trigger directly tests the rule without waiting for physics. Three misses are
    // well short of eight, so the end that follows can only come from the spoiled piece.
    for (int i = 0; i < 3; ++i) g.floor().OnTriggerEnter(g.Falling(true));
    EXPECT_EQ(g.Text("PromashajiText"), "3/8");
    size_t mark = g.game.TraceSize();
    g.mouth().OnTriggerEnter(g.Falling(false));
    EXPECT_EQ(g.Count("sound ImpactVocke 1 play", mark), 1);
    EXPECT_TRUE(g.mouth().Poginuo);
    EXPECT_TRUE(g.Active("KrajEkran"));
    EXPECT_FALSE(g.Active("KontrolaGame"));
    EXPECT_FALSE(g.Active("Vocke"));
    EXPECT_FALSE(g.Active("HUD"));
    EXPECT_EQ(g.Text("PromashajiText"), "");
    EXPECT_EQ(g.Obj("PokvareneVocke")->childCount(), 8) << "the spoiled piece went back";
}

TEST(FoodDrop, TheEighthMissEndsTheGameAndSpoiledFoodOnTheFloorIsNoMiss) {
    FoodDrop g;
    g.StartGame();
    g.floor().OnTriggerEnter(g.Falling(false));
    EXPECT_EQ(g.floor().PromasheneVocke, 0);
    // No frames run between these calls, so the controller throws nothing of its own and the count
    // is exact. Seven misses are the most a game survives.
    for (int i = 1; i <= 7; ++i) {
        g.floor().OnTriggerEnter(g.Falling(true));
        EXPECT_EQ(g.Text("PromashajiText"), std::to_string(i) + "/8");
    }
    EXPECT_FALSE(g.Active("KrajEkran"));
    size_t mark = g.game.TraceSize();
    g.floor().OnTriggerEnter(g.Falling(true));
    EXPECT_EQ(g.Count("sound ImpactVocke 1 play", mark), 1);
    EXPECT_TRUE(g.Active("KrajEkran"));
    EXPECT_EQ(g.Text("PromashajiText"), "");
    // All 14 good pieces are in the pool again, so every missed one was returned, including the
    // one that ended the game.
    EXPECT_EQ(g.Obj("OkVocke")->childCount(), 14);
}

TEST(FoodDrop, APieceTouchingMouthAndFloorInOneStepCountsOnce) {
    FoodDrop g;
    g.StartGame();
    GameObject& piece = g.Falling(true);
    g.mouth().OnTriggerEnter(piece);
    // By now the mouth has taken the piece, so the floor must ignore it. Otherwise one piece would
    // give both a point and a miss.
    g.floor().OnTriggerEnter(piece);
    EXPECT_EQ(ImpactVocke::Score, 1);
    EXPECT_EQ(g.floor().PromasheneVocke, 0);
}

TEST(FoodDrop, TheBestIsStoredOnlyWhenStrictlyBetter) {
    // A negative number such as -1 cannot stand for "nothing stored" here, because -5 is itself a
    // stored value under test.
    constexpr int kNone = INT_MIN;  // nothing stored
    struct Case { const char* what; int stored; int points; int best; bool written; };
    const Case cases[] = {
        {"fresh install, no points", kNone, 0, 0, false},
        {"worse", 6, 3, 6, false},
        {"equal", 6, 6, 6, false},
        {"better", 6, 7, 7, true},
        {"damaged negative best, no points", -5, 0, 0, false},  // reads as none: shown as 0
        {"damaged negative best, points", -5, 2, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FoodDrop g;
        if (c.stored != kNone) {
            g.game.Store().SetInt("HighScoreVocke", c.stored);
            // The constructor has already opened the scene, so it is opened again to read the
            // value just stored.
            g.Open();
        }
        EXPECT_EQ(g.Text("HighScoreText"), std::to_string(std::max(c.stored, 0)));
        g.StartGame();
        // An eaten piece goes back to its pool, so seven in a row cannot empty it.
        for (int i = 0; i < c.points; ++i) g.mouth().OnTriggerEnter(g.Falling(true));
        size_t mark = g.game.TraceSize();
        g.mouth().OnTriggerEnter(g.Falling(false));
        EXPECT_EQ(g.Count("msg Komunikacija SkorZaFoodDrop " + std::to_string(c.best), mark), 1);
        EXPECT_EQ(g.Text("ScoreText"), std::to_string(c.points));
        EXPECT_EQ(g.Text("HighScoreText"), std::to_string(c.best));
        // The best is reported in every case but written only when beaten. With -5 stored and no
        // points, comparing against the raw value would write 0; since -5 counts as 0, nothing is
        // written.
        EXPECT_EQ(g.Count("store HighScoreVocke " + std::to_string(c.best), mark), c.written ? 1 : 0);
    }
}

TEST(FoodDrop, HoldingThePauseButtonPausesWithoutMovingTheCat) {
    FoodDrop g;
    g.StartGame();
    const float x = g.Obj("Macka")->position().x;
    // Press without release: the pause must take effect as the finger goes down, and the moves
    // that follow belong to that same touch.
    g.game.Run("press @PauzaDugme");
    EXPECT_EQ(g.timeScale(), 0);
    EXPECT_TRUE(g.Active("PauseEkran"));
    EXPECT_FALSE(g.Active("HUD"));
    EXPECT_FLOAT_EQ(g.Obj("Macka")->position().x, x);
    g.game.Run("move 100 600\nmove 80 600");
    EXPECT_FLOAT_EQ(g.Obj("Macka")->position().x, x) << "the pause menu is up";
    g.game.Run("release 80 600");
    // Dragging on the play field moves the cat to the finger.
    g.game.Run("tap @Resume\npress 600 700\nmove 620 700");
    // One pixel of tolerance, since ScreenX cuts the position down to a whole number.
    EXPECT_NEAR(g.ScreenX(g.Obj("Macka")->position().x), 620, 1);
}

TEST(FoodDrop, AnEmptyPoolSkipsTheThrowAndTheAppPausePauses) {
    FoodDrop g;
    g.StartGame();
    while (g.Obj("OkVocke")->childCount() > 0) g.Falling(true);
    while (g.Obj("PokvareneVocke")->childCount() > 0) g.Falling(false);
    const int falling = g.FallingCount();
    // With both pools empty a throw has nothing to drop whichever kind it picks. Five attempts
    // leave the count unchanged, and the message about the good pool appears once rather than once
    // per attempt.
    for (int i = 0; i < 5; ++i) g.k().BaciObjekat();
    EXPECT_EQ(g.FallingCount(), falling);
    EXPECT_EQ(g.Count("log Food Drop: the good food pool is empty, a throw skipped"), 1);
    g.game.Run("app pause");
    EXPECT_EQ(g.timeScale(), 0);
    EXPECT_TRUE(g.Active("PauseEkran"));
}

}  // namespace
}  // namespace purrlo::testing
