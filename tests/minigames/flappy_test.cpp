// Flappy Kitty (scene 2) played headlessly: the flight rules, scoring, recycling of
// the poles, the end, the best score and pausing.
#include <gtest/gtest.h>

#include <vector>

#include "home/KontrolaMacke.h"
#include "home/kontrolaEkrana.h"
#include "minigames/flappy/CollTrigger.h"
#include "minigames/flappy_game.h"

namespace purrlo::testing {
namespace {

TEST(Flappy, StartWaitsForTheFirstTapThenFlies) {
    FlappyGame f;
    f.Open();
    EXPECT_TRUE(KontrolaMacke::UsaoUMiniIgricu);
    EXPECT_TRUE(f.game.TraceContains("msg brojacAchivement PovecajFlappy"));
    // Heights are checked as a range and not as exact values, so the poles may stand anywhere from
    // -0.6 to 3.0.
    for (int i = 0; i < Kontrola::kBrojBandera; ++i) {
        float y = f.Obj("Bandera" + std::to_string(i))->position().y;
        EXPECT_GE(y, -0.6f);
        EXPECT_LE(y, 3.0f);
    }
    // At 20 units/s² a free fall of one second would cover 10 units, so an unchanged height shows
    // that gravity does not act yet.
    f.game.Wait(1);
    EXPECT_FLOAT_EQ(f.cat().position().y, 1.5f) << "hangs still before the first tap";
    EXPECT_TRUE(f.Active("Objashnjenje"));
    EXPECT_FALSE(f.Active("Voda"));
    EXPECT_FALSE(KontrolaMacke::PoceoDaIgraMiniIgricu);

    // Counting from this mark leaves out whatever sounded while the scenes loaded.
    size_t mark = f.game.TraceSize();
    f.Tap();
    EXPECT_TRUE(f.k().PoceoIgru);
    EXPECT_TRUE(KontrolaMacke::PoceoDaIgraMiniIgricu);
    EXPECT_FALSE(f.Active("Objashnjenje"));
    EXPECT_TRUE(f.Active("Voda"));
    EXPECT_EQ(f.Count("sound Kontrola 0 play", mark), 1);
    EXPECT_NEAR(f.body().velocity().x, 2, 1e-4);
    EXPECT_LE(f.body().velocity().y, 6 + 1e-4) << "the start impulse of 7 is capped";
    f.game.Wait(0.2f);
    EXPECT_GT(f.cat().position().y, 1.5f) << "the start impulse lifts the cat";
}

TEST(Flappy, KeyAStartsAndFlapsWithoutASound) {
    FlappyGame f;
    f.Open();
    size_t mark = f.game.TraceSize();
    f.game.Run("key a");
    EXPECT_TRUE(f.k().PoceoIgru);
    // Twenty frames, a third of a second at 20 units/s², take about 6.7 units/s off a start speed
    // of at most 6. Without this fall the cat would still be near the cap, and the second flap
    // could not add more than 5.
    f.game.Frames(20);
    float vy = f.body().velocity().y;
    f.game.Run("key a");
    EXPECT_GT(f.body().velocity().y, vy + 5);
    EXPECT_EQ(f.Count("sound Kontrola 0 play", mark), 0);
}

TEST(Flappy, NoImpulseAtOrAbove52ButTheTapStillSounds) {
    FlappyGame f;
    f.Open();
    // Coasting switches gravity off, so the vertical speed stays 0 unless a flap changes it. The
    // tap that starts the flight comes before the mark and its sound is not counted.
    f.StartCoasting({-20, 5.5f, 0});
    size_t mark = f.game.TraceSize();
    f.Tap();
    EXPECT_NEAR(f.body().velocity().y, 0, 1e-4);
    EXPECT_EQ(f.Count("sound Kontrola 0 play", mark), 1);
    // Just under the limit of 5.2. Gravity is still off, so nothing wears the flap down during the
    // tap's two frames and the speed can be compared with 6 almost exactly.
    f.cat().SetPosition({-19, 5.1f, 0});
    f.game.Frames(1);
    f.Tap();
    EXPECT_NEAR(f.body().velocity().y, 6, 1e-3) << "a flap below 5.2, capped at 6";
}

// The flight itself: gravity of 20 units/s² pulls the cat down, and a flap lifts it
// by 13 / mass, up to the cap of 6 units/s.
TEST(Flappy, TheCatFallsAtTwentyAndAFlapLiftsItToTheCap) {
    FlappyGame f;
    f.Open();
    f.Tap();
    f.cat().SetPosition({-30, 3, 0});  // far from the poles, high above the ground
    // Setting the velocity after the tap wipes out the start impulse, so the measured fall begins
    // from a vertical speed near 0.
    f.body().SetVelocity({2, 0, 0});
    f.game.Frames(1);
    const float v0 = f.body().velocity().y, y0 = f.cat().position().y;
    f.game.Wait(0.5f);
    const float v1 = f.body().velocity().y, y1 = f.cat().position().y;
    EXPECT_NEAR((v1 - v0) / 0.5f, -20, 0.5f) << "the fall's acceleration";
    // This is v0·t - ½·20·t² with t = 0.5: from rest, a drop of 2.5 units. The tolerance leaves
    // room for physics that moves in steps.
    EXPECT_NEAR(y1 - y0, v0 * 0.5f - 10 * 0.25f, 0.2f) << "height after half a second of falling";
    f.Tap();  // the impulse, then two frames of gravity (press and release)
    // The smaller of impulse and cap counts, less two frames of gravity, about 0.67. With v1 = -10
    // and a mass of 1, for example, the flap gives 3, under the cap, and about 2.33 is left to
    // read.
    const float lifted = std::min(v1 + 13 / f.body().mass, f.k().MaxSpeed) - 20 * 2 / 60.f;
    EXPECT_NEAR(f.body().velocity().y, lifted, 0.3f);
    EXPECT_GT(f.body().velocity().y, 0) << "a flap turns the fall into a climb";
}

TEST(Flappy, UpwardSpeedNeverAboveTheCapBetweenTaps) {
    FlappyGame f;
    f.Open();
    f.Tap();
    f.cat().SetPosition({-30, 0, 0});  // far from the poles, high above the ground
    float highest = 0;
    // Sixty taps of two frames last two seconds. At 6 units/s the cat could climb 12 units in that
    // time, so the height bound after the loop holds only if flaps stop working higher up.
    for (int i = 0; i < 60; ++i) {
        f.Tap();  // press frame: flap; release frame: no tap, the cap holds
        EXPECT_LE(f.body().velocity().y, f.k().MaxSpeed + 1e-4) << "tap " << i;
        highest = std::max(highest, f.cat().position().y);
    }
    EXPECT_FALSE(f.k().Umro);
    // A last flap just under 5.2 leaves at 6 units/s at most and coasts 6² / (2·20) = 0.9 units
    // further, to about 6.1. The 1.5 allows for that and for the frame steps.
    EXPECT_LT(highest, 5.2f + 1.5f) << "taps above 5.2 give nothing";
}

TEST(Flappy, PolesMoveFromTheFourthPointInIndexOrder) {
    FlappyGame f;
    f.Open();
    std::vector<float> x0;
    for (int i = 0; i < 10; ++i) x0.push_back(f.Obj("Bandera" + std::to_string(i))->localPosition.x);
    struct Case { int points; std::vector<int> jumps; };  // jumps of 35 per pole so far
    // Points are running totals. The first three move nothing; from then on point n moves pole (n
    // - 4) % 10. Twelve points make nine moves, poles 0 to 8; fourteen make eleven, so pole 0 has
    // jumped twice and the others once.
    const Case cases[] = {
        {3, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {4, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {12, {1, 1, 1, 1, 1, 1, 1, 1, 1, 0}},
        {13, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {14, {2, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
    };
    // With all candies off, one found active later can only have been switched on by the move of
    // its pole.
    for (auto& c : f.k().Bombone) c->SetActive(false);  // as if every candy was taken
    int scored = 0;
    for (const Case& c : cases) {
        // The score carries over from case to case, so going from 12 to 13 points sends a single
        // message.
        while (scored < c.points) {
            f.Obj("Kontrola")->SendMessage("PovecajBroj");
            ++scored;
        }
        for (int i = 0; i < 10; ++i) {
            GameObject* b = f.Obj("Bandera" + std::to_string(i));
            EXPECT_FLOAT_EQ(b->localPosition.x, x0[i] + 35.f * c.jumps[i]) << "pole " << i << " after " << c.points;
            EXPECT_EQ(f.k().Bombone[i]->activeSelf(), c.jumps[i] > 0) << "a moved pole gets its candy back";
            EXPECT_GE(b->localPosition.y, -0.6f);
            EXPECT_LE(b->localPosition.y, 3.0f);
        }
        EXPECT_EQ(f.Text("Broj"), std::to_string(c.points));
    }
    // Eleven moves have been made, so the next pole in turn is 11 % 10 = 1.
    EXPECT_EQ(f.k().KojaBandera, 1);
    EXPECT_EQ(f.Count("sound Kontrola 1 play"), 14);
}

TEST(Flappy, APoleOrCandyTheSceneDoesNotFillIsSkipped) {
    FlappyGame f;
    f.Open();
    Kontrola& k = f.k();
    // Two kinds of gap are made: lists that end early (poles 6 to 9, candies 3 to 9) and an empty
    // reference inside the list (pole 2).
    k.Bandere.resize(6);
    k.Bandere[2] = ObjectRef();
    k.Bombone.resize(3);
    const float x5 = k.Bandere[5]->localPosition.x;
    // Three points without a move, then twenty moves, which is two full rounds of ten. The index
    // must advance over the gaps too: it ends at 0 again, and pole 5 has jumped twice, 2 · 35 =
    // 70.
    for (int i = 0; i < 3 + 20; ++i) k.PovecajBroj();
    EXPECT_EQ(k.KojaBandera, 0) << "the rhythm of ten goes on";
    EXPECT_FLOAT_EQ(k.Bandere[5]->localPosition.x, x5 + 70);
    f.game.Frames(2);
}

TEST(Flappy, OnePassageThroughAGapScoresOnceWithin15Seconds) {
    FlappyGame f;
    f.Open();
    GameObject* pole = f.Obj("Bandera0");
    const Vec3 gap = pole->position();
    // The cat starts 0.8 units left of the gap's middle. At 2 units/s the wait of 0.8 s carries it
    // 1.6 units, to about 0.8 units past it. Fewer than four points are scored here, so the pole
    // itself stays in place.
    f.StartCoasting({gap.x - 0.8f, gap.y, 0});
    f.game.Wait(0.8f);
    EXPECT_EQ(f.k().Predjeni, 1);
    EXPECT_FALSE(f.Obj("Bandera0")->FindChild("Bombona")->activeSelf()) << "the candy is taken";
    EXPECT_TRUE(f.game.TraceContains("log PROSAO JE: Ptica"));
    // Back through the gap at once: no second point.
    f.cat().SetPosition({gap.x - 0.8f, gap.y, 0});
    f.game.Wait(0.6f);
    EXPECT_EQ(f.k().Predjeni, 1);
    // After the guard of 1.5 s the gap scores again.
    f.game.Wait(0.5f);
    // Every run starts from the same spot, so crossings are as far apart as their starts. The
    // second came about 0.8 s after the first, inside the guard; this one comes 1.9 s after the
    // first but only 1.1 s after the second, so a refused crossing does not renew the guard.
    f.cat().SetPosition({gap.x - 0.8f, gap.y, 0});
    f.game.Wait(0.8f);
    EXPECT_EQ(f.k().Predjeni, 2);
    EXPECT_FALSE(f.k().Umro);
}

TEST(Flappy, TheEndKeepsTheBestAndReportsIt) {
    struct Case { const char* what; int stored; int points; int best; bool written; };
    // A stored value of -1 means that no key is written before the game; best is what must be
    // shown and reported at the end.
    const Case cases[] = {
        {"fresh install, no points", -1, 0, 0, false},
        {"worse than the best", 7, 2, 7, false},
        {"equal to the best", 7, 7, 7, false},
        {"a new best", 7, 9, 9, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FlappyGame f;
        // The best has to be in the store before the scene opens, because High is expected to hold
        // it right after loading.
        if (c.stored >= 0) f.game.Store().SetInt("HighScoreFlappy", c.stored);
        f.Open();
        EXPECT_EQ(f.k().High, c.stored < 0 ? 0 : c.stored);
        f.Tap();
        for (int i = 0; i < c.points; ++i) f.k().PovecajBroj();
        size_t mark = f.game.TraceSize();
        f.Obj("Kontrola")->SendMessage("KrajIgre");
        f.Obj("Kontrola")->SendMessage("KrajIgre");  // a second pole while falling
        f.game.Frames(1);
        EXPECT_EQ(f.Count("sound Kontrola 2 play", mark), 1);
        EXPECT_EQ(f.Count("msg Komunikacija SkorZaFlappy " + std::to_string(c.best), mark), 1);
        EXPECT_EQ(f.Text("HighScoreText"), std::to_string(c.best));
        EXPECT_EQ(f.Text("ScoreText"), std::to_string(c.points));
        EXPECT_EQ(f.Text("Broj"), "");
        // A game that does not beat the best must not create the key, so a fresh install with no
        // points still has none afterwards.
        EXPECT_EQ(f.game.Store().HasKey("HighScoreFlappy"), c.stored >= 0 || c.written);
        if (c.written) {
            EXPECT_EQ(f.game.Store().GetInt("HighScoreFlappy"), c.best);
        }
        EXPECT_TRUE(f.Active("KrajEkran"));
        EXPECT_FALSE(f.Active("HUD"));
        EXPECT_FALSE(f.Active("Voda"));
        EXPECT_FALSE(f.Active("MajmunSlika"));
        EXPECT_FALSE(f.cat().Get<CircleCollider>()->enabled);
    }
}

TEST(Flappy, ACrashOnTheGroundEndsTheGameAndTheSceneryStops) {
    FlappyGame f;
    f.Open();
    f.Tap();
    f.game.Wait(3);  // no more taps: the cat falls to the ground
    // Asserted, since the checks below mean nothing while the cat is still flying.
    ASSERT_TRUE(f.k().Kraj);
    EXPECT_TRUE(f.game.TraceContains("log kraj igre"));
    size_t mark = f.game.TraceSize();
    f.Tap();
    EXPECT_EQ(f.Count("sound Kontrola 0 play", mark), 0) << "no flap after the crash";
    // The scenery and the cat's forward speed are looked at only after more than a second, so they
    // may come to rest gradually.
    f.game.Wait(1.1f);
    EXPECT_FLOAT_EQ(f.Obj("PozadinaBlizu")->Get<Animator>()->speed, 0);
    EXPECT_FLOAT_EQ(f.Obj("PozadinaDaleko")->Get<Animator>()->speed, 0);
    EXPECT_NEAR(f.body().velocity().x, 0, 0.01f);
}

TEST(Flappy, PauseByButtonBackKeyAndSystemAndResume) {
    FlappyGame f;
    f.Open();
    f.Tap();
    struct Way { const char* what; const char* pause; const char* resume; };
    const Way ways[] = {
        {"pause button, Resume", "tap @PauzaDugme", "tap @Resume"},
        {"Back key twice", "key back", "key back"},
        {"system pause, Resume", "app pause\nframes 1", "tap @Resume"},
    };
    for (const Way& w : ways) {
        SCOPED_TRACE(w.what);
        // The cat flies on between the rounds; putting it back in the air keeps it from reaching
        // the ground before the next pause.
        f.cat().SetPosition({-30, 2, 0});
        ASSERT_TRUE(f.game.Run(w.pause));
        EXPECT_EQ(f.timeScale(), 0);
        EXPECT_TRUE(f.Active("PauzaMeni"));
        EXPECT_FALSE(f.Active("HUD"));
        const Vec3 p = f.cat().position();
        f.Tap();  // taps on the menu do not flap
        f.game.Wait(0.5f);
        EXPECT_EQ(f.cat().position(), p) << "frozen";
        ASSERT_TRUE(f.game.Run(w.resume));
        EXPECT_EQ(f.timeScale(), 1);
        EXPECT_FALSE(f.Active("PauzaMeni"));
        EXPECT_TRUE(f.Active("HUD"));
        f.Tap();
    }
    // The end screen handles Back itself: it leaves for the pet home.
    f.Obj("Kontrola")->SendMessage("KrajIgre");
    f.game.Frames(1);
    f.game.Run("app pause\nframes 1");
    EXPECT_FALSE(f.Active("PauzaMeni")) << "no pause menu over the end screen";
    f.game.Run("key back\nframes 1");
    EXPECT_EQ(f.game.engine().currentScene(), 1);
}

}  // namespace
}  // namespace purrlo::testing

namespace purrlo::testing {
namespace {

// At 60 frames a second over 50 physics steps a second, the poles glide across the
// screen: every drawn frame moves them about the same way, none stands still.
TEST(Flappy, PolesMoveEvenlyOnScreenFrameByFrame) {
    FlappyGame f;
    f.Open();
    f.Tap();
    f.game.Wait(1.0f);  // the camera has caught up with the flying cat
    GameObject& pole = *f.Obj("Bandera3");
    Camera& cam = *f.game.engine().mainCamera();
    // The pole is measured relative to the camera, because the cat's flight moves the camera and
    // not the pole. Both positions must be read while the DrawnPositions object lives; it ends
    // with each call.
    auto onScreen = [&] {
        Engine::DrawnPositions drawn(f.game.engine());
        return pole.position().x - cam.gameObject().position().x;
    };
    std::vector<float> moves;
    float last = onScreen();
    // 24 frames last 0.4 s and hold only 20 physics steps. Shown at bare step positions, a pole
    // would stand still in about one frame of six, and its move of 0 would fail the check on
    // evenness.
    for (int i = 0; i < 24; ++i) {
        f.game.Frames(1);
        float now = onScreen();
        moves.push_back(last - now);
        last = now;
    }
    const float mean = (moves.front() + moves.back()) / 2;
    ASSERT_GT(mean, 0.01f) << "the poles come towards the cat";
    for (size_t i = 0; i < moves.size(); ++i) EXPECT_NEAR(moves[i], mean, mean * 0.25f) << "frame " << i;
}

}  // namespace
}  // namespace purrlo::testing
