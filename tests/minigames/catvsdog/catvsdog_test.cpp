// Cat vs. Dog (scene 4) played headlessly: the instruction pages, duels with random
// sides, the jump and the score a second after the tap, catches, the speed and colour
// steps, the end and best score, and pausing.
#include <gtest/gtest.h>

#include "game/shared_flags.h"
#include "minigames/arcade_game.h"
#include "minigames/catvsdog/KontrolaWatchOut.h"
#include "minigames/catvsdog/ObjasnjenjeWatch.h"
#include "platform/bodies.h"
#include "platform/physics.h"

namespace purrlo::testing {
namespace {

using catvsdog::KontrolaWatchOut;

class CatVsDog : public ArcadeGame {
public:
    explicit CatVsDog(uint64_t seed = 1, bool seenInstructions = true) : ArcadeGame(4, ArcadeOptions(seed)) {
        if (seenInstructions) game.Store().SetString("tutWatch", "aa");
        Open();
    }
    KontrolaWatchOut& k() { return Script<KontrolaWatchOut>("Kontrola"); }
    // The release that starts the game from the last page.
    void StartGame() {
        Tap(360, 500);
        ASSERT_TRUE(Active("Kontrola"));
        game.Frames(1);  // the controller starts: the first duel is set up
    }
    // A tap on the left or the right half of the screen, low on the track.
    void TapSide(bool left) { game.Run(std::string("press ") + (left ? "120" : "600") + " 1000\nrelease 120 1000"); }
    bool SmallOnLeft() { return !k().LevoVeliki; }
    // The kitties can no longer be caught (for runs that count points), or again can.
    void Untouchable(bool on = true) {
        for (const char* n : {"MaceLevo/Skakac/MaliTelo", "MaceDesno/Skakac/MaliTelo"}) {
            GameObject* root = Obj(std::string(n).substr(0, std::string(n).find('/')));
            root->FindChild(std::string(n).substr(std::string(n).find('/') + 1))->Get<BoxCollider>()->enabled = !on;
        }
    }
};

TEST(CatVsDog, FourInstructionPagesOnTheFirstPlayThenOnlyTheLast) {
    CatVsDog g(1, false);
    EXPECT_FLOAT_EQ(Physics::Gravity(g.game.engine()).y, -20);
    const char* pages[] = {"Sredina", "DesnoStrana", "LevoStrana", "Tap"};
    // Exactly one page shows at a time and each tap turns to the next. The fourth tap leaves the
    // last page and switches the controller on, which must stay off until then.
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) EXPECT_EQ(g.Active(pages[j]), i == j) << "page " << i << " " << pages[j];
        EXPECT_FALSE(g.Active("Kontrola"));
        g.Tap(360, 500);
    }
    EXPECT_TRUE(g.Active("Kontrola"));
    EXPECT_FALSE(g.Active("ObjasnjenjeWatch"));
    // Reading through the pages stores the same mark that the constructor of CatVsDog writes to
    // skip them.
    EXPECT_EQ(g.game.Store().GetString("tutWatch"), "aa");
    g.game.Frames(1);
    EXPECT_TRUE(CatFlags::UsaoUMiniIgricu);
    EXPECT_FALSE(g.game.TraceContains("msg brojacAchivement")) << "this game has no launch counter";
}

TEST(CatVsDog, OnceTheInstructionsWereReadTheFirstTapStarts) {
    CatVsDog g;
    EXPECT_TRUE(g.Active("Tap"));
    EXPECT_FALSE(g.Active("Sredina"));
    g.StartGame();
}

TEST(CatVsDog, ThePauseButtonOnTheLastPagePausesAndTheNextTapShowsItAgain) {
    CatVsDog g;
    g.game.Run("tap @PauzaDugme");
    EXPECT_EQ(g.timeScale(), 0);
    EXPECT_TRUE(g.Active("PauzaMeni"));
    EXPECT_FALSE(g.Active("HUD"));
    // The tap on the pause button must not count as a tap on the page as well, so the page's state
    // stays where it was.
    EXPECT_EQ(g.Script<catvsdog::ObjasnjenjeWatch>("ObjasnjenjeWatch").stanje, 2);
    g.game.Run("tap @Resume");
    EXPECT_EQ(g.timeScale(), 1);
    EXPECT_FALSE(g.Active("Kontrola")) << "closing the menu is no start tap";
    // A pause on the last page costs one extra tap: this one only brings the page back, and the
    // one inside StartGame begins the game.
    g.Tap(360, 500);
    EXPECT_TRUE(g.Active("Tap"));
    EXPECT_FALSE(g.Active("Kontrola"));
    g.StartGame();
}

TEST(CatVsDog, EachDuelShowsOneBigAndOneSmallOnOppositeSides) {
    int bigLeft = 0;
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        CatVsDog g(seed);
        g.StartGame();
        const bool lv = g.k().LevoVeliki;
        // The bool adds 1 for each seed with the big one on the left. Over twelve seeds the sum
        // must lie between 1 and 11, so both sides do occur.
        bigLeft += lv;
        EXPECT_EQ(g.Active("PasLevo"), lv);
        EXPECT_EQ(g.Active("MaceDesno"), lv);
        EXPECT_EQ(g.Active("MaceLevo"), !lv);
        EXPECT_EQ(g.Active("PasDesno"), !lv);
        EXPECT_FLOAT_EQ(g.Obj("Levo")->position().y, -1.5f);
        EXPECT_FLOAT_EQ(g.Obj("PasLevo")->localPosition.x, -2.55f);
        EXPECT_FLOAT_EQ(g.Obj("MaceDesno")->localPosition.x, 2.55f);
    }
    EXPECT_GT(bigLeft, 0);
    EXPECT_LT(bigLeft, 12);
}

TEST(CatVsDog, AJumpOfTheSmallOneScoresOneSecondAfterTheTap) {
    CatVsDog g;
    g.StartGame();
    const bool left = g.SmallOnLeft();
    g.game.Wait(0.4f);
    // Events are counted from this point on, so sounds from before the tap do not enter the count.
    size_t mark = g.game.TraceSize();
    g.TapSide(left);
    g.TapSide(left);  // a second tap on the same side is ignored
    EXPECT_EQ(g.Count("sound KontrolaWatchOut 0 play", mark), 1);
    // The left and the right kitty have separate jump clips, so the expected name depends on the
    // side.
    EXPECT_TRUE(g.Playing(left ? "MaceLevo" : "MaceDesno", left ? "Skok_2" : "Skok"));
    // The point is pinned between two checks: still 0 after 0.9 s, and 1 after 1.05 s.
    g.game.Wait(0.9f);
    EXPECT_EQ(g.k().broj, 0) << "not yet a second";
    g.game.Wait(0.15f);
    EXPECT_EQ(g.k().broj, 1);
    EXPECT_EQ(g.Text("Brojka"), "1");
    EXPECT_FALSE(g.k().Kraj) << "the kitty flew over the dog";
    EXPECT_NEAR(g.k().Brzina, 0.063f, 1e-6);
    // The jump's end closed the duel; half a second later a new one began from the start.
    const float ran = g.Obj("Levo")->localPosition.x;
    g.game.Wait(0.5f);
    // Cleared click counters mark a new duel, and a carrier further left than before shows that
    // the run began afresh.
    EXPECT_EQ(g.k().BrojKlikaLevo + g.k().BrojKlikaDesno, 0);
    EXPECT_LT(g.Obj("Levo")->localPosition.x, ran);
}

TEST(CatVsDog, ACatchWithinTheSecondEndsTheGameWithoutAPoint) {
    struct Case { const char* what; int tap; };  // tap: 0 none, 1 the big one's side
    for (const Case c : {Case{"no tap", 0}, Case{"the big one's side", 1}}) {
        SCOPED_TRACE(c.what);
        CatVsDog g;
        g.game.Store().SetInt("HighScoreWatch", 3);
        g.StartGame();
        g.game.Wait(0.4f);
        // Tapping the big one's side does not save the kitty, so this case must end just like the
        // one without a tap.
        if (c.tap) g.TapSide(!g.SmallOnLeft());
        size_t mark = g.game.TraceSize();
        // The loop stops at the catch, or after 120 frames, two seconds at 60 frames a second, so
        // a missing catch fails the test instead of hanging it.
        for (int i = 0; i < 120 && !g.k().Kraj; ++i) g.game.Frames(1);
        ASSERT_TRUE(g.k().Kraj);
        EXPECT_EQ(g.Count("log Kraj", mark), 1);
        EXPECT_EQ(g.Count("sound KontrolaWatchOut 1 play", mark), 1);
        // The number reported is the best score, here the stored 3, and not the 0 of this game.
        EXPECT_EQ(g.Count("msg Komunikacija WatchOutScore 3", mark), 1);
        EXPECT_TRUE(g.Active("PustiEfekat/Prasak") || g.Obj("Prasak")->activeSelf());
        // This wait goes past the second after which a jump would have scored, so a point still on
        // its way would show up as 1.
        g.game.Wait(1.1f);
        EXPECT_EQ(g.k().broj, 0);
        EXPECT_TRUE(g.Active("KrajEkran"));
        EXPECT_EQ(g.Text("ScoreText"), "0");
        EXPECT_EQ(g.Text("HighScoreText"), "3");
        EXPECT_TRUE(CatFlags::PoceoDaIgraMiniIgricu);
        // Only the big side runs on; taps do nothing now.
        GameObject* big = g.Obj(g.k().LevoVeliki ? "Levo" : "Desno");
        // The small side is the opposite carrier. It has to stand still after the catch, while the
        // big one keeps moving.
        GameObject* small = g.Obj(g.k().LevoVeliki ? "Desno" : "Levo");
        const float bx = big->position().x, sx = small->position().x;
        mark = g.game.TraceSize();
        g.TapSide(true);
        g.game.Wait(0.5f);
        EXPECT_NE(big->position().x, bx);
        EXPECT_EQ(small->position().x, sx);
        EXPECT_EQ(g.Count("sound KontrolaWatchOut 0 play", mark), 0);
    }
}

TEST(CatVsDog, SpeedStepsColourStepsAndTheBackgroundSwapAtForty) {
    CatVsDog g;
    g.StartGame();
    g.Untouchable();
    auto& k = g.k();
    const Color first = g.Obj("Staza")->Get<SpriteRenderer>()->color;
    int colourChanges = 0;
    int last = 0;
    while (k.broj < 40) {
        g.TapSide(true);
        // The duel ends once the runners have passed; the point comes a second after the tap.
        for (int i = 0; i < 240 && (k.broj == last || k.BrojKlikaLevo + k.BrojKlikaDesno > 0); ++i) g.game.Frames(1);
        ASSERT_EQ(k.broj, last + 1) << "one point a duel";
        last = k.broj;
        if (k.broj == 9) {
            EXPECT_NEAR(k.brzinaTrkaca(), 4.35f, 1e-4);
            // The carriers really move at that speed.
            const float x0 = g.Obj("Levo")->localPosition.x;
            g.game.Frames(1);
            EXPECT_NEAR(g.Obj("Levo")->localPosition.x - x0, 4.35f / 60, 1e-4);
        }
        if (k.broj == 10) { EXPECT_NEAR(k.brzinaTrkaca(), 4.45f, 1e-4); }
        if (k.broj % 5 == 0) {
            ++colourChanges;
            EXPECT_EQ(k.BojaPoRedu, colourChanges % 8);
            const Color c = g.Obj("Staza")->Get<SpriteRenderer>()->color;
            EXPECT_FLOAT_EQ(c.g, k.Boje[colourChanges % 8].g);
        }
        EXPECT_EQ(g.Active("PrvaPozadina"), k.broj < 40) << k.broj;
    }
    EXPECT_FALSE(g.Active("PrvaPozadina"));
    EXPECT_TRUE(g.Active("DrugaPozadina"));
    EXPECT_FLOAT_EQ(g.Obj("Staza")->Get<SpriteRenderer>()->color.r, first.r) << "back to the first colour";
    EXPECT_FALSE(k.Kraj);
}

TEST(CatVsDog, APaletteShorterThanEightWrapsAndTwoDuelEndsRestartTheWait) {
    CatVsDog g;
    g.StartGame();
    auto& k = g.k();
    k.Boje.resize(3);
    for (int i = 0; i < 4; ++i) k.PromeniBoju();
    EXPECT_EQ(k.BojaPoRedu, 4);
    EXPECT_FLOAT_EQ(g.Obj("Staza")->Get<SpriteRenderer>()->color.b, k.Boje[1].b);
    for (int i = 0; i < 4; ++i) k.PromeniBoju();
    EXPECT_EQ(k.BojaPoRedu, 0);
    EXPECT_TRUE(g.Active("DrugaPozadina"));

    g.Untouchable();
    g.TapSide(true);
    // Past the meeting point and past the far end of the track, whose volume ended the duel.
    for (int i = 0; i < 300 && g.Obj("Levo")->localPosition.x < 5.2f; ++i) g.game.Frames(1);
    ASSERT_TRUE(k.Mimoisli());
    k.KrajJedne();
    g.game.Wait(0.3f);
    k.KrajJedne();  // e.g. the volume after the jump's end: the wait starts again
    g.game.Wait(0.3f);
    EXPECT_EQ(k.BrojKlikaLevo, 1) << "0.3 s after the second end: still this duel";
    g.game.Wait(0.25f);
    EXPECT_EQ(k.BrojKlikaLevo, 0);
}

// A duel ends only by a catch or once the runners have passed each other: neither the
// big runner touching the end of the track it starts from nor a duel end left over from
// the duel before may reset a duel. So a player who stops tapping is caught, at any score.
TEST(CatVsDog, APlayerWhoStopsTappingIsCaughtAtAnyScore) {
    for (uint64_t seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        CatVsDog g(seed);
        g.StartGame();
        g.Untouchable();
        auto& k = g.k();
        for (int i = 0; i < 4000 && k.broj < 24; ++i) {
            if (k.BrojKlikaLevo + k.BrojKlikaDesno == 0) g.TapSide(g.SmallOnLeft());
            g.game.Frames(1);
        }
        ASSERT_GE(k.broj, 24);
        g.game.Wait(1.1f);  // the last point comes in
        const int points = k.broj;
        g.Untouchable(false);  // input stops; the kitties can be caught again
        for (int i = 0; i < 60 * 20 && !g.Active("KrajEkran"); ++i) g.game.Frames(1);
        EXPECT_TRUE(g.Active("KrajEkran"));
        EXPECT_TRUE(k.Kraj);
        EXPECT_EQ(k.broj, points) << "no point without a tap";
        EXPECT_EQ(g.Text("ScoreText"), std::to_string(points));
    }
}

// The end screen's Back leaves for a pet home that runs (no pause left behind).
TEST(CatVsDog, BackOnTheEndScreenLeavesAtFullSpeed) {
    CatVsDog g;
    g.StartGame();
    for (int i = 0; i < 240 && !g.Active("KrajEkran"); ++i) g.game.Frames(1);
    ASSERT_TRUE(g.Active("KrajEkran"));
    g.game.Run("key back");
    g.game.Frames(3);
    EXPECT_EQ(g.game.engine().currentScene(), 1);
    EXPECT_EQ(g.timeScale(), 1);
    const float t = g.game.engine().time().timeSinceLevelLoad();
    g.game.Wait(0.5f);
    EXPECT_GT(g.game.engine().time().timeSinceLevelLoad(), t + 0.4f);
}

TEST(CatVsDog, TheBestIsKeptAndReported) {
    struct Case { const char* what; int stored; int points; int best; };
    // A stored value of -1 means no key is written. An equal score keeps the best at 5, and a
    // first game with 0 points must still create the key.
    const Case cases[] = {{"fresh install", -1, 0, 0}, {"worse", 5, 2, 5}, {"equal", 5, 5, 5}, {"better", 5, 6, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CatVsDog g;
        if (c.stored >= 0) g.game.Store().SetInt("HighScoreWatch", c.stored);
        g.StartGame();
        // The score is set directly, which spares playing up to six duels to reach it.
        g.k().broj = c.points;
        size_t mark = g.game.TraceSize();
        // The message is sent twice on purpose: the game may end only once, so a single report is
        // expected.
        g.Obj("Kontrola")->SendMessage("Poginuo");
        g.Obj("Kontrola")->SendMessage("Poginuo");
        EXPECT_EQ(g.Count("msg Komunikacija WatchOutScore " + std::to_string(c.best), mark), 1);
        EXPECT_EQ(g.game.Store().GetInt("HighScoreWatch"), c.best);
        EXPECT_TRUE(g.game.Store().HasKey("HighScoreWatch"));
        EXPECT_EQ(g.Text("HighScoreText"), std::to_string(c.best));
    }
}

TEST(CatVsDog, PauseButtonBackKeyAndAppPause) {
    CatVsDog g;
    g.StartGame();
    const float x = g.Obj("Levo")->position().x;
    // The pause takes hold on the press already, before any release, and the release is then made
    // at a bare screen point.
    g.game.Run("press @PauzaDugme");
    EXPECT_EQ(g.timeScale(), 0);
    EXPECT_TRUE(g.k().Pauza);
    EXPECT_FALSE(g.Active("HUD"));
    g.game.Run("release 80 80");
    g.game.Wait(0.5f);
    EXPECT_EQ(g.Obj("Levo")->position().x, x) << "nothing runs while paused";
    g.game.Run("key back");
    EXPECT_EQ(g.timeScale(), 1);
    // The Back key works as a switch: the first press closed the pause menu, and this one opens it
    // again.
    g.game.Run("key back");
    EXPECT_EQ(g.timeScale(), 0);
    g.game.Run("tap @Resume\napp pause");
    EXPECT_EQ(g.timeScale(), 0);
    EXPECT_TRUE(g.game.TraceContains("log pauza"));
    // Restart is chosen while time stands still, so loading the scene again must also set the
    // clock back to 1.
    g.game.Run("tap @Restart");
    g.game.Frames(2);
    EXPECT_EQ(g.game.engine().currentScene(), 4);
    EXPECT_EQ(g.timeScale(), 1);
}

}  // namespace
}  // namespace purrlo::testing
