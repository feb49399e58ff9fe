// Cat vs. Spikes (scene 5) played headlessly: the bounces and the difficulty table,
// the spike walls, candies, colour steps, the end and best score, taps and pausing.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "game/shared_flags.h"
#include "minigames/arcade_game.h"
#include "minigames/spikes/DestroyEffect.h"
#include "minigames/spikes/KontrolaRibe.h"
#include "minigames/spikes/PreprekeLevoDesno.h"
#include "minigames/spikes/menjanjePozadine.h"
#include "platform/bodies.h"
#include "platform/physics.h"

namespace purrlo::testing {
namespace {

using spikes::KontrolaRibe;
using spikes::menjanjePozadineKamere;
using spikes::PreprekeLevoDesno;

class Spikes : public ArcadeGame {
public:
    Spikes(uint64_t seed = 1) : ArcadeGame(5, ArcadeOptions(seed)) { Open(); }
    KontrolaRibe& k() { return Script<KontrolaRibe>("Macka"); }
    PreprekeLevoDesno& walls() { return Script<PreprekeLevoDesno>("Prepreke"); }
    Rigidbody& body() { return *Obj("Macka")->Get<Rigidbody>(); }
    // Delivers a collision with the named object, as the physics step would.
    void Hit(const std::string& name) {
        Collision c;
        c.other = Obj(name);
        k().OnCollisionEnter(c);
    }
    // Spikes of a wall standing out now (their clips have moved them off the rail).
    int Out(bool right) {
        int n = 0;
        for (int i = 0; i < 11; ++i) {
            GameObject* s = Obj((right ? "SiljakDesno" : "SiljakLevo") + std::to_string(i));
            if (right ? s->localPosition.x < 0 : s->localPosition.x > 0) ++n;
        }
        return n;
    }
    void Start() {
        Tap();
        body().SetGravityScale(0);  // hold the cat in the air while bounces are delivered by hand
    }
};

TEST(SpikesRules, DifficultyTableByScore) {
    struct Case { int s; int spikes; float speed; };
    const Case cases[] = {{0, 1, 3},   {1, 1, 3},   {2, 2, 3},    {5, 2, 3},    {6, 3, 3},  {10, 3, 3},
                          {11, 4, 3},  {15, 4, 3},  {26, 6, 3.25f}, {30, 6, 3.25f}, {31, 7, 3.5f}, {50, 7, 3.5f},
                          {51, 8, 3.75f}, {75, 8, 3.75f}, {76, 8, 4}, {500, 8, 4}};
    for (const Case& c : cases) {
        auto t = spikes::TezinaZa(c.s, 5);
        EXPECT_EQ(t.spikes, c.spikes) << c.s;
        EXPECT_FLOAT_EQ(t.brzina, c.speed) << c.s;
    }
    for (int s : {16, 20, 25}) {
        EXPECT_EQ(spikes::TezinaZa(s, 5).spikes, 5);
        EXPECT_EQ(spikes::TezinaZa(s, 6).spikes, 6);
        EXPECT_FLOAT_EQ(spikes::TezinaZa(s, 6).brzina, 3);
    }
}

TEST(SpikesRules, PlayFieldTaps) {
    struct Case { const char* name; bool field; };
    const Case cases[] = {{"", true},          {"dole", true},         {"pod_dole", true},
                          {"PozadinaQuad", true}, {"QuadPauseEkran", false}, {"PauzaDugme", false},
                          {"Resume", false},   {"Zatamnjenje", false}};
    for (const Case& c : cases) EXPECT_EQ(KontrolaRibe::NaPolju(c.name), c.field) << c.name;
}

TEST(Spikes, FirstTapStartsTheFlightAndTheRightWallScoresOne) {
    Spikes g;
    EXPECT_TRUE(CatFlags::UsaoUMiniIgricu);
    EXPECT_TRUE(g.game.TraceContains("msg brojacAchivement PovecajSpikes"));
    EXPECT_FLOAT_EQ(Physics::Gravity(g.game.engine()).y, -12);
    const Vec3 start = g.Obj("Macka")->position();
    g.game.Wait(1);
    EXPECT_FLOAT_EQ(g.Obj("Macka")->position().y, start.y) << "hangs still before the first tap";
    EXPECT_TRUE(g.Active("Objashnjenje"));
    EXPECT_FALSE(g.Active("Progres"));

    g.Tap();
    EXPECT_TRUE(g.k().pocniIgru);
    EXPECT_FALSE(g.Active("Objashnjenje"));
    EXPECT_TRUE(g.Active("Progres"));
    EXPECT_NEAR(g.body().velocity().x, 3, 1e-3);
    // No more taps: the cat flies into the right wall and bounces back.
    for (int i = 0; i < 120 && g.k().progress == 0; ++i) g.game.Frames(1);
    ASSERT_EQ(g.k().progress, 1);
    EXPECT_EQ(g.Text("ProgressTxt"), "1");
    EXPECT_FALSE(g.k().KrajIgre);
    g.game.Frames(1);
    EXPECT_LT(g.body().velocity().x, -2.5f);
    EXPECT_FLOAT_EQ(g.k().brzXosa, -3);
    g.game.Wait(0.4f);
    EXPECT_EQ(g.Out(false), 1) << "the left wall shows one spike";
    EXPECT_EQ(g.Out(true), 0);
    EXPECT_TRUE(g.Active("Pomoc(Clone)")) << "a candy on the left side";
    const Vec3 p = g.Obj("Pomoc(Clone)")->position();
    EXPECT_GE(p.x, -1.9f);
    EXPECT_LE(p.x, -1.5f);
    EXPECT_GE(p.y, -2.5f);
    EXPECT_LE(p.y, 3.5f);
}

TEST(Spikes, EachWallReadsTheTableOnItsOwnSideOfThePoint) {
    struct Case { const char* wall; int before; int after; int spikesAhead; bool aheadRight; };
    const Case cases[] = {
        {"levo", 5, 6, 2, true},    // reads 5, then scores
        {"desno", 5, 6, 3, false},  // scores, then reads 6
        {"levo", 0, 1, 1, true},
        {"desno", 1, 2, 2, false},
        {"levo", 76, 77, 8, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.wall) + " at " + std::to_string(c.before));
        Spikes g;
        g.Start();
        g.k().progress = c.before;
        g.Hit(c.wall);
        EXPECT_EQ(g.k().progress, c.after);
        EXPECT_EQ(g.Text("ProgressTxt"), std::to_string(c.after));
        g.game.Wait(0.3f);
        EXPECT_EQ(g.Out(c.aheadRight), c.spikesAhead);
        EXPECT_EQ(g.Out(!c.aheadRight), 0);
    }
}

TEST(Spikes, SpeedChangesOneBounceAfterTheSpikes) {
    Spikes g;
    g.Start();
    g.k().progress = 25;
    g.Hit("desno");  // scores 26, reads 26: six spikes ahead, 3.25 from the next bounce
    EXPECT_NEAR(g.body().velocity().x, -3, 1e-3) << "this bounce still uses 3";
    EXPECT_FLOAT_EQ(g.k().brzXosa, -3.25f);
    g.Hit("levo");
    EXPECT_NEAR(g.body().velocity().x, 3.25f, 1e-3);
    EXPECT_NEAR(g.body().velocity().y, 2, 1e-3) << "the small lift of a bounce";
    EXPECT_FLOAT_EQ(g.k().brzXosa, 3.25f);
}

TEST(Spikes, WallsPullBackWhatTheyPushedAndOrdersArePermutations) {
    Spikes g;
    g.Start();
    g.k().progress = 40;
    g.Hit("levo");  // seven spikes on the right
    g.game.Wait(0.3f);
    ASSERT_EQ(g.Out(true), 7);
    std::set<int> seen(PreprekeLevoDesno::nizindekasaDesno.begin(), PreprekeLevoDesno::nizindekasaDesno.end());
    EXPECT_EQ(seen.size(), 11u);
    EXPECT_EQ(*seen.begin(), 0);
    EXPECT_EQ(*seen.rbegin(), 10);
    EXPECT_TRUE(g.walls().lista.empty());
    g.Hit("desno");  // the right wall pulls its seven back, the left pushes out
    g.game.Wait(0.3f);
    EXPECT_EQ(g.Out(true), 0);
    EXPECT_EQ(g.Out(false), 7);
}

TEST(Spikes, AWallWithMoreSpikesThanUsualOrFewerThanAskedIsSafe) {
    Spikes g;
    g.Start();
    PreprekeLevoDesno& w = g.walls();
    // Thirteen spikes on the right (two more than the usual rail), three on the left.
    for (int i = 0; i < 2; ++i) w.preprekeDesno.push_back(w.preprekeDesno[i]);
    w.preprekeLevo.resize(3);
    w.kolikoPreprekaDesno(13);
    EXPECT_EQ(PreprekeLevoDesno::nizindekasaDesno.size(), 13u);
    w.kolikoPreprekaLevo(8);
    EXPECT_EQ(w.brojPreprekaLevo, 3);
    EXPECT_EQ(PreprekeLevoDesno::nizindekasaLevo.size(), 3u);
    g.game.Wait(0.3f);
    EXPECT_EQ(g.Out(false), 3);
    EXPECT_TRUE(g.game.TraceContains("log Spikes: 8 spikes asked, the wall has 3"));
}

TEST(Spikes, CandiesOneAtATimeNoneAfterTheEnd) {
    Spikes g;
    g.Start();
    g.Hit("desno");
    g.game.Wait(0.35f);
    ASSERT_TRUE(g.Active("Pomoc(Clone)"));
    g.Hit("levo");
    g.game.Wait(0.35f);
    int candies = 0;
    g.game.engine().world().ForEach([&](GameObject& o) { candies += o.name == "Pomoc(Clone)" && !o.destroyed(); });
    EXPECT_EQ(candies, 1) << "never a second candy";

    // Taking it: a point, the "+1" at its place, and a candy may be taken again later.
    GameObject* c = g.Obj("Pomoc(Clone)");
    const Vec3 at = c->position();
    const int before = g.k().progress;
    size_t mark = g.game.TraceSize();
    g.k().OnTriggerEnter(*c);
    g.k().OnTriggerEnter(*c);  // the same contact reported twice counts once
    EXPECT_EQ(g.k().progress, before + 1);
    EXPECT_EQ(g.Count("sound KontrolaRibe 2 play", mark), 1);
    EXPECT_TRUE(g.Playing("Pomoc(Clone)", "novcicFadeout"));
    g.game.Wait(0.25f);
    EXPECT_FALSE(g.Active("Pomoc(Clone)"));
    ASSERT_TRUE(g.Active("Tekst(Clone)"));
    EXPECT_NEAR(g.Obj("Tekst(Clone)")->position().x, at.x, 1e-4);
    EXPECT_FALSE(g.k().uzmiNovcic);
    g.game.Wait(1.05f);
    EXPECT_FALSE(g.Active("Tekst(Clone)"));
    EXPECT_TRUE(g.k().uzmiNovcic);

    g.Hit("gore");
    g.Hit("desno");
    g.game.Wait(0.5f);
    EXPECT_FALSE(g.Active("Pomoc(Clone)")) << "no candy after the end";
}

TEST(Spikes, EveryFifthPointStepsTheColoursBounceOrCandy) {
    Spikes g;
    g.Start();
    g.k().progress = 3;
    g.Hit("desno");
    EXPECT_EQ(menjanjePozadineKamere::brojac, 0) << "4 points: no step";
    g.Hit("levo");  // the fifth point
    EXPECT_EQ(menjanjePozadineKamere::brojac, 1);
    EXPECT_EQ(menjanjePozadineKamere::brojac1, 2);
    EXPECT_TRUE(menjanjePozadineKamere::menjanjebojePrepreka);
    // The fade reaches the next colours in one second, the obstacles with it.
    auto& cam = g.Script<Camera>("Main Camera");
    auto& stepper = g.Script<menjanjePozadineKamere>("Main Camera");
    g.game.Wait(1.1f);
    EXPECT_NEAR(cam.background.g, stepper.boja[2].g, 1e-3);
    EXPECT_FALSE(menjanjePozadineKamere::menjanjebojePrepreka);
    auto& obstacles = g.Script<spikes::menjanjePozadinePrepreka>("Prepreke");
    EXPECT_NEAR(g.Obj("SiljakDesno0")->Get<SpriteRenderer>()->material->color.b, obstacles.boja[2].b, 1e-3);
    // A candy taken on the tenth point steps as well.
    g.k().progress = 9;
    g.game.Wait(0.5f);
    GameObject* c = g.Obj("Pomoc(Clone)");
    ASSERT_NE(c, nullptr);
    g.k().OnTriggerEnter(*c);
    EXPECT_EQ(menjanjePozadineKamere::brojac, 2);
}

TEST(SpikesRules, TwentyFourStepsComeBackAndShortPalettesWrap) {
    Spikes g;
    auto& stepper = g.Script<menjanjePozadineKamere>("Main Camera");
    for (int i = 0; i < 23; ++i) stepper.PromeniBojuPozadine(0);
    EXPECT_EQ(menjanjePozadineKamere::brojac, 23);
    EXPECT_EQ(menjanjePozadineKamere::brojac1, 24);
    stepper.PromeniBojuPozadine(0);
    EXPECT_EQ(menjanjePozadineKamere::brojac, 0);
    EXPECT_EQ(menjanjePozadineKamere::brojac1, 1);

    const std::vector<Color> three{{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
    EXPECT_FLOAT_EQ(spikes::BojaPalete(three, 4, {}).g, 1);
    EXPECT_FLOAT_EQ(spikes::BojaPalete(three, 24, {}).r, 1);
    EXPECT_FLOAT_EQ(spikes::BojaPalete({}, 3, {0.5f, 0.5f, 0.5f, 1}).r, 0.5f);
    // A scene with a short palette still fades without reading past it.
    stepper.boja.resize(3);
    for (int i = 0; i < 6; ++i) stepper.PromeniBojuPozadine(0);
    g.game.Wait(1.2f);
}

TEST(Spikes, TheEndKeepsTheBestAndReportsIt) {
    struct Case { const char* what; int stored; int points; int best; const char* how; };
    const Case cases[] = {
        {"fresh install", -1, 0, 0, "gore"},
        {"worse than the best", 9, 4, 9, "dole"},
        {"equal to the best", 9, 9, 9, "SiljakDesno3"},
        {"a new best", 9, 12, 12, "gore"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Spikes g;
        if (c.stored >= 0) g.game.Store().SetInt("score", c.stored);
        g.Start();
        g.k().progress = c.points;
        size_t mark = g.game.TraceSize();
        g.Hit(c.how);
        g.Hit("gore");  // a second deadly touch while falling
        EXPECT_TRUE(g.k().KrajIgre);
        EXPECT_EQ(g.Count("sound KontrolaRibe 3 play", mark), 1);
        EXPECT_EQ(g.Count("msg Komunikacija ScorezaCatSpikes " + std::to_string(c.best), mark), 1);
        EXPECT_EQ(g.Count("param smrt true", mark), 1);
        EXPECT_EQ(g.game.Store().GetInt("trenutniSkor"), c.points);
        EXPECT_EQ(g.game.Store().GetInt("score"), c.best);
        EXPECT_EQ(g.Text("ScoreText"), std::to_string(c.points));
        EXPECT_EQ(g.Text("HighScoreText"), std::to_string(c.best));
        EXPECT_TRUE(g.Active("KrajEkran"));
        EXPECT_TRUE(CatFlags::PoceoDaIgraMiniIgricu);
        EXPECT_TRUE(g.Obj("Macka")->Get<CircleCollider>()->enabled);
        g.game.Wait(1.55f);
        EXPECT_FALSE(g.Obj("Macka")->Get<CircleCollider>()->enabled) << "the cat falls out of the box";
        // Taps do nothing now, and the walls no longer bounce or score.
        g.Hit("desno");
        EXPECT_EQ(g.k().progress, c.points);
    }
}

TEST(Spikes, DeadlyContactsFlingTheCatBack) {
    Spikes g;
    g.Start();
    g.Hit("desno");  // flying left now, brzXosa -3
    g.body().SetVelocity({0, 0, 0});
    g.Hit("SiljakLevo2");
    EXPECT_NEAR(g.body().velocity().x, 6, 1e-3) << "away from the left spike";
    EXPECT_NEAR(g.body().velocity().y, 5, 1e-3);
    g.body().SetVelocity({0, 0, 0});
    g.Hit("dole");  // after the end the floor still kicks
    EXPECT_NEAR(g.body().velocity().y, 7, 1e-3);
}

TEST(Spikes, FlapsKickUpAndTrailsWaitForTheLastBubble) {
    Spikes g;
    spikes::DestroyEffect::emituj = false;
    g.Tap();  // start: a trail whatever the flag
    g.game.Frames(1);
    ASSERT_TRUE(g.Active("Mehur2(Clone)"));
    EXPECT_FLOAT_EQ(g.Obj("Mehur2(Clone)")->localScale.x, 0.6f);
    EXPECT_FALSE(spikes::DestroyEffect::emituj);
    g.game.Wait(0.21f);
    std::vector<float> scales;
    g.game.engine().world().ForEach([&](GameObject& o) {
        if (o.name == "Mehur2(Clone)" && !o.destroyed()) scales.push_back(o.localScale.x);
    });
    EXPECT_EQ(scales, (std::vector<float>{0.6f, 0.9f, 1.2f}));
    // A flap while the bubbles live makes no trail, but still kicks and sounds.
    size_t mark = g.game.TraceSize();
    g.body().SetVelocity({3, -4, 0});
    g.game.Run("press 360 900");
    EXPECT_NEAR(g.body().velocity().x, 3, 1e-3);
    EXPECT_GT(g.body().velocity().y, 4);
    EXPECT_EQ(g.Count("sound KontrolaRibe 1 play", mark), 1);
    EXPECT_EQ(g.Count("param Idle false", mark), 1);
    g.game.Run("release 360 900");
    g.game.Wait(0.3f);  // the last bubble went away
    EXPECT_TRUE(spikes::DestroyEffect::emituj);
    EXPECT_FALSE(g.Active("Mehur2(Clone)"));
    g.Tap();
    g.game.Frames(1);
    EXPECT_TRUE(g.Active("Mehur2(Clone)"));
}

TEST(Spikes, PauseButtonBackKeyAndLeaving) {
    Spikes g;
    g.Tap();
    // A press on the pause button is no flap; its release pauses.
    const float vy = g.body().velocity().y;
    g.game.Run("press @PauzaDugme");
    EXPECT_LE(g.body().velocity().y, vy + 0.01f);
    g.game.Run("release @PauzaDugme");
    EXPECT_EQ(g.timeScale(), 0);
    EXPECT_TRUE(g.Active("PauzaMeni"));
    EXPECT_FALSE(g.Active("HUD"));
    const Vec3 p = g.Obj("Macka")->position();
    g.Tap();  // on the pause menu's cover: nothing moves
    g.game.Wait(0.5f);
    EXPECT_EQ(g.Obj("Macka")->position().y, p.y);
    // Back resumes (the menu's), Back again pauses.
    g.game.Run("key back");
    EXPECT_EQ(g.timeScale(), 1);
    EXPECT_FALSE(g.Active("PauzaMeni"));
    g.game.Run("key back");
    EXPECT_EQ(g.timeScale(), 0);
    g.game.Run("tap @Quit");
    g.game.Frames(2);
    EXPECT_EQ(g.game.engine().currentScene(), 1);
    EXPECT_EQ(g.timeScale(), 1);
}

// Leaving the app or hiding the window (the window build reports both as an app
// pause) stops a flight under way, and the cat is still where it was on return.
TEST(Spikes, LeavingTheAppPausesTheFlight) {
    Spikes g;
    g.Tap();
    g.game.Frames(5);
    g.game.Run("app pause");
    EXPECT_EQ(g.timeScale(), 0);
    EXPECT_TRUE(g.Active("PauzaMeni"));
    EXPECT_FALSE(g.Active("HUD"));
    const Vec3 p = g.Obj("Macka")->position();
    g.game.Wait(3);
    g.game.Run("app resume");
    g.game.Frames(2);
    EXPECT_EQ(g.Obj("Macka")->position().y, p.y);
    EXPECT_FALSE(KontrolaRibe::KrajIgre);
    g.game.Run("tap @Resume");
    EXPECT_EQ(g.timeScale(), 1);
    // Over the end screen there is nothing left to pause.
    g.Hit("gore");
    g.game.Frames(1);
    ASSERT_TRUE(KontrolaRibe::KrajIgre);
    g.game.Run("app pause");
    EXPECT_EQ(g.timeScale(), 1);
    EXPECT_FALSE(g.Active("PauzaMeni"));
}

TEST(Spikes, DeveloperKeyRLeavesAPausedGameAtFullSpeed) {
    Spikes g;
    g.Tap();
    g.game.Run("tap @PauzaDugme");
    ASSERT_EQ(g.timeScale(), 0);
    g.game.Run("key r");
    g.game.Frames(2);
    EXPECT_EQ(g.game.engine().currentScene(), 1);
    EXPECT_EQ(g.timeScale(), 1);
}

TEST(Spikes, BackWhileAnAdvertShowsOnlyAsksTheHubToCloseIt) {
    Spikes g;
    g.Tap();
    HubFlags::Chartboost = true;
    size_t mark = g.game.TraceSize();
    g.game.Run("key back");
    HubFlags::Chartboost = false;
    EXPECT_EQ(g.timeScale(), 1);
    EXPECT_FALSE(g.Active("PauzaMeni"));
    EXPECT_EQ(g.Count("msg Komunikacija SkloniChartboost", mark), 1);
}

TEST(Spikes, BackDuringTheEndScreenLeavesThroughTheScreen) {
    Spikes g;
    g.Start();
    g.Hit("gore");
    g.game.Frames(1);
    size_t mark = g.game.TraceSize();
    g.game.Run("key back");  // the end screen leaves for the pet home
    g.game.Frames(2);
    EXPECT_EQ(g.Count("msg Komunikacija SkloniChartboost", mark), 1);
    EXPECT_EQ(g.game.engine().currentScene(), 1);
    EXPECT_EQ(g.timeScale(), 1);
}

}  // namespace
}  // namespace purrlo::testing

namespace purrlo::testing {
namespace {

// The flying cat turns round at a wall over a few frames instead of flipping in one,
// while a hit shows its squash at once.
TEST(Spikes, TheCatTurnsRoundAtAWallAndAHitCutsIn) {
    Spikes g;
    GameObject& slika = *g.Obj("Macka")->FindChild("Slika");
    g.Start();
    g.Tap();  // a flap: the cat is flying, no longer hovering
    g.game.Frames(30);
    const float before = slika.localScale.x;
    ASSERT_GT(before, 0.9f) << "flying right";
    g.Hit("desno");  // bounces off the right wall
    std::vector<float> seen;
    for (int i = 0; i < 30; ++i) {
        g.game.Frames(1);
        seen.push_back(slika.localScale.x);
    }
    ASSERT_LT(seen.back(), -0.9f) << "turned round at the wall";
    int between = 0;
    for (float x : seen) between += std::fabs(x) < 0.9f;
    EXPECT_GE(between, 2) << "frames of the turn in between";
    for (size_t i = 1; i < seen.size(); ++i) EXPECT_LT(std::fabs(seen[i] - seen[i - 1]), 1.2f) << "frame " << i;

    g.Hit("SiljakDesno0");
    g.game.Frames(1);
    ASSERT_TRUE(g.k().KrajIgre);
    EXPECT_NEAR(std::fabs(slika.localScale.x), 1.2f, 0.02f) << "the hit's squash from its first frame";
}

}  // namespace
}  // namespace purrlo::testing
