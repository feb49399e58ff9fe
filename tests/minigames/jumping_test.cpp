// Jumping Kitty (scene 6) played headlessly: landings, power-ups, monsters, steering,
// death, revive, the best score and the statistics, pausing.
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <limits>
#include <vector>

#include "minigames/jumping/Pozadina.h"
#include "minigames/common/KrajIgrice.h"
#include "minigames/jumping_game.h"
#include "shell/Komunikacija.h"

namespace purrlo::testing {
namespace {

using jumping::HolderObicnePlatforme;
using jumping::Pudla;

// JumpGame loads scene 0 for one frame before Open loads scene 6, so the launch message has a
// receiver by the time the climb starts. Used() takes the free count of the pool from its child
// count, so the bounds below count platforms handed out, not platforms in view.
TEST(JumpingKitty, TheClimbStartsOnPlatformsAndCountsTheLaunch) {
    JumpGame j;
    j.Open();
    EXPECT_TRUE(CatFlags::UsaoUMiniIgricu);
    EXPECT_TRUE(j.game.TraceContains("msg brojacAchivement PovecajJump"));
    // 24 starting rows of two, and one more under the cat when the first row leaves it nothing.
    EXPECT_GE(j.Used("HolderObicnePlatforme"), 48);
    EXPECT_LE(j.Used("HolderObicnePlatforme"), 49);
    j.game.Wait(3);
    EXPECT_FALSE(Pudla::Mrtav) << "the cat keeps bouncing on the starting rows";
    // Count starts at event 0 here, so it covers the whole trace. More than one landing sound
    // within three seconds means the cat came down again after its first bounce.
    EXPECT_GT(j.Count("sound kobeGlavni 3 play"), 1);
}

// The cat starts inside the second row, which it cannot land on; below it only the
// first row stands above the death line. Whatever columns that row drew, and however
// the climb was started (a new visit or the pause menu's Restart), the cat lands.
TEST(JumpingKitty, EveryStartLandsTheCatOnAPlatform) {
    // A seed decides which columns the rows draw, so sixteen seeds try sixteen layouts. JumpGame
    // is built inside the loop, which gives every seed its own engine and memory store.
    for (uint64_t seed = 1; seed <= 16; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        JumpGame j(JumpOptions(seed));
        j.Open();
        for (int start = 0; start < 2; ++start) {
            SCOPED_TRACE("start " + std::to_string(start));
            // The mark is taken anew for each start. Without it the landing from the first start
            // would still be in the trace and would satisfy the check for the second one.
            size_t mark = j.game.TraceSize();
            j.game.Wait(1.2f);
            ASSERT_FALSE(Pudla::Mrtav);
            EXPECT_GE(j.Count("sound kobeGlavni 3 play", mark), 1) << "a landing";
            // Both counters must still be 0 on the second pass too, so leaving a climb through the
            // pause menu's Restart counts neither as a game played nor as a missed platform.
            EXPECT_EQ(j.game.Store().GetInt("MissedPlatform"), 0);
            EXPECT_EQ(j.game.Store().GetInt("TotalGamesPlayed"), 0);
            // This begins the next start. The two frames let the scene load finish before the next
            // mark; after the second pass it opens a third climb that is not checked.
            j.game.Run("tap @PauzaDugme\ntap @Restart\nframes 2");
        }
    }
}

// The platform stands at x = 0, so dx is the cat's sideways offset from its centre, above its
// starting height over the platform, and vy its starting speed. The pair 0.55 and 0.65 brackets
// the reach: the first offset must still land and the second must fall past.
TEST(JumpingKitty, LandingRules) {
    struct Case {
        const char* what;
        float dx, above, vy;
        bool bounce;
    };
    const Case cases[] = {
        {"falling onto it", 0, 0.9f, -4, true},
        {"falling, just inside sideways", 0.55f, 0.9f, -4, true},
        {"falling, too far sideways", 0.65f, 0.9f, -4, false},
        {"rising through it from below", 0, -0.6f, 6, false},
        {"a fast fall", 0, 1.2f, -25, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        JumpStage s;
        // 300 - 3 = 297, which keeps the platform clear of the held cat until FallOnto moves the
        // cat to it.
        const float y = JumpStage::kVisoko - 3;
        GameObject* pl = s.Place<HolderObicnePlatforme>("HolderObicnePlatforme", {0, y, 0});
        ASSERT_NE(pl, nullptr);
        size_t mark = s.game.TraceSize();
        s.FallOnto(c.dx, y, c.above, c.vy);
        // FallOnto merely sets position, speed and gravity; the contact happens while these frames
        // run. At a sixtieth of a second each, the fast case covers about 0.42 units a frame,
        // which is what could carry the cat through a thin platform without a contact.
        s.game.Frames(8);
        EXPECT_EQ(s.Count("sound kobeGlavni 3 play", mark), c.bounce ? 1 : 0);
        if (c.bounce) {
            EXPECT_GT(s.vy(), 10);
        }
    }
}

TEST(JumpingKitty, TheClimbBonusIsPaidOncePerTwoUnits) {
    JumpStage s;
    const float y = JumpStage::kVisoko - 3;
    auto land = [&](float at) {
        s.Place<HolderObicnePlatforme>("HolderObicnePlatforme", {0, at, 0});
        const float before = s.points();
        // The cat may still be rising from the previous landing. FallOnto overwrites both its
        // position and its speed, so the three landings do not depend on where the last bounce
        // took it.
        s.FallOnto(0, at);
        s.game.Frames(6);
        return s.points() - before;
    };
    EXPECT_FLOAT_EQ(land(y), 20) << "the first landing pays: the remembered height starts at -10";
    EXPECT_FLOAT_EQ(land(y + 1.5f), 0) << "less than 2 above the last paid one";
    EXPECT_FLOAT_EQ(land(y + 4), 20);
}

// These two pools are used through their first child directly instead of through Place. The
// position is set before the object is switched on, so the platform is never active at its old
// place.
TEST(JumpingKitty, PlatformKindsOnLanding) {
    struct Case {
        const char* pool;
        float points;
    };
    for (const Case c : {Case{"HolderPrekidaciPlatforme", 21}, Case{"HolderNestajuKadSkocis", 0}}) {
        SCOPED_TRACE(c.pool);
        JumpStage s;
        const float y = JumpStage::kVisoko - 3;
        GameObject* pl = s.pool(c.pool).child(0);
        pl->SetPosition({0, y, 0});
        pl->SetActive(true);
        // With the remembered height equal to this platform's, the difference is 0, below the 2
        // units a bonus needs. What remains is the platform's own value: 21 for the one kind, 0
        // for the other.
        s.p().PozicijaPrethodnaPlatforma = y;  // no climb bonus in the way
        s.FallOnto(0, y);
        s.game.Frames(6);
        EXPECT_FLOAT_EQ(s.points(), c.points);
        if (std::string(c.pool) == "HolderNestajuKadSkocis") {
            EXPECT_FALSE(pl->activeSelf()) << "gone after one landing";
        }
    }
}

// The remembered height is left at its starting -10 here, so an ordinary landing at 297 would add
// the climb bonus of 20. Exactly 8 points for cat 0 therefore also shows that breaking the
// platform does not count as a landing. Cat 1 bounces with the usual landing sound instead.
TEST(JumpingKitty, FalsePlatformBreaksWithoutABounceUnlessTheCatIsTheLightOne) {
    for (int brojka : {0, 1}) {
        SCOPED_TRACE(brojka);
        JumpStage s;
        s.p().BrojkaPudlica = brojka;
        const float y = JumpStage::kVisoko - 3;
        GameObject* pl = s.Place<jumping::HolderLaznePlatforme>("HolderLaznePlatforme", {0, y, 0});
        size_t mark = s.game.TraceSize();
        s.FallOnto(0, y);
        s.game.Frames(6);
        if (brojka == 1) {
            EXPECT_GT(s.vy(), 10);
            EXPECT_EQ(s.Count("sound kobeGlavni 3 play", mark), 1);
        } else {
            EXPECT_LT(s.vy(), 0) << "no bounce";
            EXPECT_FLOAT_EQ(s.points(), 8);
            EXPECT_EQ(s.Count("sound kobeGlavni 7 play", mark), 1);
            EXPECT_EQ(s.Count("param Pukni true", mark), 1);
            s.game.Frames(2);
            // Place returned the pooled parent, while the part the cat touches is a child of it,
            // so the child is looked up by name and its own active flag is read.
            EXPECT_FALSE(pl->FindChild("PlatformaLazna")->activeSelf()) << "its body is gone at once";
        }
    }
}

TEST(JumpingKitty, ThrowsOfSpringAndTrampoline) {
    struct Case {
        const char* pool;
        float points, speed, lasts;
        int sound;
    };
    for (const Case c : {Case{"FederiSve", 34, 21, 1.1f, 1}, Case{"TrampolineSve", 60, 30, 1.5f, 4}}) {
        SCOPED_TRACE(c.pool);
        JumpStage s;
        const float y = JumpStage::kVisoko - 3;
        GameObject& it = *s.pool(c.pool).child(0);
        it.SetPosition({0, y, 0});
        it.SetActive(true);
        size_t mark = s.game.TraceSize();
        s.FallOnto(0, y, 0.7f);
        // Stops at the first frame that brings points, so the speed is read right after the
        // contact. Running all ten frames would let gravity take more off it than the 0.7
        // tolerance allows.
        for (int i = 0; i < 10 && s.points() == 0; ++i) s.game.Frames(1);
        EXPECT_FLOAT_EQ(s.points(), c.points);
        EXPECT_NEAR(s.vy(), c.speed, 0.7f) << "thrown up (one step of gravity since)";
        EXPECT_TRUE(s.p().Leti());
        EXPECT_EQ(s.Count("sound kobeGlavni " + std::to_string(c.sound) + " play", mark), 1);
        EXPECT_EQ(s.Count("param Skocio true", mark), 1);
        s.game.Wait(c.lasts);
        EXPECT_FALSE(s.p().Leti());
    }
}

// Kontakt is called directly, so neither the pick-up's position nor a physics contact matters. The
// times add up across the test: 2 s in full flight, 5.2 s just past the end of the power-up, 5.8 s
// when Leti() must have ended as well.
TEST(JumpingKitty, PropellerAndRocketCarryTheCatAtAFixedSpeed) {
    struct Case {
        const char* name;
        float speed;
        int loop;
    };
    for (const Case c : {Case{"Elisa", 15, 0}, Case{"Raketa", 25, 2}}) {
        SCOPED_TRACE(c.name);
        JumpStage s;
        // JumpStage holds the cat with gravity scale 0. It has to be 1 before the pick-up, since
        // the later check expects the cat to slow down once the flight ends, which it would not do
        // without gravity.
        s.body().SetGravityScale(1);
        GameObject& it = *s.pool(std::string(c.name) == "Elisa" ? "EliseSve" : "RaketeSve").child(0);
        it.SetActive(true);
        size_t mark = s.game.TraceSize();
        s.p().Kontakt(it);
        EXPECT_FALSE(it.activeSelf()) << "the pick-up is taken";
        s.game.Wait(2);
        EXPECT_NEAR(s.vy(), c.speed, 1e-3);
        EXPECT_TRUE(s.p().Leti());
        // A second flyer or a trampoline is ignored while one flies.
        GameObject& tramp = *s.pool("TrampolineSve").child(0);
        tramp.SetActive(true);
        s.p().Kontakt(tramp);
        EXPECT_TRUE(tramp.activeSelf());
        s.game.Wait(3.2f);
        EXPECT_LT(s.vy(), c.speed - 1) << "gravity is back after 5 s";
        // One play and one stop over the whole flight: the loop must neither be started twice nor
        // be left running after the power-up is over.
        EXPECT_EQ(s.Count("sound kobeGlavni " + std::to_string(c.loop) + " play", mark), 1);
        EXPECT_EQ(s.Count("sound kobeGlavni " + std::to_string(c.loop) + " stop", mark), 1);
        s.game.Wait(0.6f);
        EXPECT_FALSE(s.p().Leti());
    }
}

// Traced in seconds: all three are taken at 0 and again at 3. At 5.5 double points have ended,
// because their first period ran out at 5. Shield and magnet last until 8 and are gone at the
// final check at 8.2.
TEST(JumpingKitty, ShieldAndMagnetRestartTheirTimeDoublePointsDoNot) {
    JumpStage s;
    Pudla& p = s.p();
    // Switches the first object of the pool on again each time, so the same object can serve both
    // rounds.
    auto take = [&](const char* pool) {
        GameObject& it = *s.pool(pool).child(0);
        it.SetActive(true);
        p.Kontakt(it);
    };
    take("StitoviSve");
    take("MagnetiSve");
    // Taken last in the first round on purpose: the earlier two pay a plain 15 each and so does
    // this one, 45 in all. In the second round Dupli is already set, so all three pay 30 and the
    // sum becomes 135.
    take("DupliPoeniSve");
    EXPECT_TRUE(p.PokupljenStit && p.Magnet && p.Dupli);
    EXPECT_TRUE(s.Active("MagnetColl"));
    EXPECT_FLOAT_EQ(s.points(), 15 + 15 + 15);
    s.game.Wait(3);
    take("StitoviSve");
    take("MagnetiSve");
    take("DupliPoeniSve");
    EXPECT_FLOAT_EQ(s.points(), 45 + 30 + 30 + 30) << "double points double every pick-up, its own too";
    s.game.Wait(2.5f);
    EXPECT_FALSE(p.Dupli) << "the first period's end stops double points";
    EXPECT_TRUE(p.PokupljenStit && p.Magnet) << "restarted: 5 s from the second pick-up";
    s.game.Wait(2.7f);
    EXPECT_FALSE(p.PokupljenStit || p.Magnet);
    EXPECT_FALSE(s.Active("StitEfekat") || s.Active("MagnetEfekat") || s.Active("MagnetColl"));
}

// The shield lasts 5 seconds at the default level, so its last second begins at 4. At 4.05 the
// effect is in its first dark phase and at 4.15 it is lit again; the short steps are needed to hit
// both phases.
TEST(JumpingKitty, ShieldBlinksInItsLastSecond) {
    JumpStage s;
    GameObject& it = *s.pool("StitoviSve").child(0);
    it.SetActive(true);
    s.p().Kontakt(it);
    s.game.Wait(4.05f);
    EXPECT_FALSE(s.Active("StitEfekat")) << "first blink";
    s.game.Wait(0.1f);
    EXPECT_TRUE(s.Active("StitEfekat"));
}

// Setting Dupli by hand keeps pick-up points out of the sum. Moving the trigger from 400 down to
// 300 lets the climb count again, and the cat at 305.5 is past it. The 16 points are twice the 8 a
// plain climb would give.
TEST(JumpingKitty, DoublePointsDoubleTheClimbSteps) {
    JumpStage s;
    s.p().Dupli = true;
    s.p().PozicijaZaPravljenje = JumpStage::kVisoko;
    s.cat().SetPosition({0, JumpStage::kVisoko + 5.5f, 0});
    s.game.Frames(2);
    EXPECT_FLOAT_EQ(s.points(), 16);
}

// Shield and rocket are set as bare flags, so no timer can end them and no pick-up points are
// added. The table covers what saves the cat from a touch below: a shield or being cat 2 pays 11,
// a rocket pays nothing, and in all three cases the monster stays.
TEST(JumpingKitty, Monsters) {
    struct Case {
        const char* what;
        float above, vy;
        bool shield, rocket;
        float points;
        bool monsterStays, dies;
        int cat = 0;  // BrojkaPudlica: cat 2 is immune to monsters, cat 1 is not
    };
    const Case cases[] = {
        {"stomped from above", 0.9f, -4, false, false, 24, false, false},
        {"touched from below, shielded", -0.5f, 3, true, false, 11, true, false},
        {"touched from below", -0.5f, 3, false, false, 0, true, true},
        {"touched while a rocket flies", -0.5f, 3, false, true, 0, true, false},
        {"cat 2 touched from below", -0.5f, 3, false, false, 11, true, false, 2},
        {"cat 1 touched from below", -0.5f, 3, false, false, 0, true, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        JumpStage s;
        const float y = JumpStage::kVisoko - 3;
        GameObject& m = *s.pool("MonsteriSve").child(0);
        m.SetPosition({0, y, 0});
        m.SetActive(true);
        s.p().PokupljenStit = c.shield;
        s.p().RaketaAktivna = c.rocket;
        s.p().BrojkaPudlica = c.cat;
        // A remembered height of a million is above anything the cat reaches, so the stomp cannot
        // earn a climb bonus and its 24 points are the monster's alone.
        s.p().PozicijaPrethodnaPlatforma = 1e6f;
        s.Hold({0, y + c.above, 0});
        // Hold has just cleared speed and gravity, so the speed must be set after it. The cat then
        // moves evenly: at 3 units a second the three frames carry it 0.15 units up into the
        // monster.
        s.body().SetVelocity({0, c.vy, 0});
        s.game.Frames(3);
        EXPECT_FLOAT_EQ(s.points(), c.points);
        EXPECT_EQ(m.activeSelf(), c.monsterStays);
        EXPECT_EQ(Pudla::Mrtav, c.dies);
        if (c.dies) {
            EXPECT_EQ(s.game.Store().GetInt("JumpedInMonster"), 1);
        }
    }
}

// The full 1/6 unit is covered in the very first step, while the facing flag Levo follows a
// smoothed value that takes up a fifth of the input per step. That value is about 0.033 after one
// step, so the slight opposite tilt cannot bring it below 0 in the next.
TEST(JumpingKitty, SteeringIsSmoothedAndWrapsAtTheEdges) {
    JumpStage s;
    Pudla& p = s.p();
    s.game.Run("tilt 1");
    const float x0 = s.cat().position().x;
    // One frame of fixedDeltaTime length is used instead of Frames(1), because the limit is stated
    // per physics step and a display frame need not contain exactly one.
    s.game.engine().Frame(p.time().fixedDeltaTime);  // exactly one physics step
    EXPECT_NEAR(s.cat().position().x - x0, 1.f / 6, 1e-4) << "at most 1/6 unit a step";
    EXPECT_FALSE(p.Levo) << "0.2 of 1/6 is past 0.005: it turns right";
    s.game.Run("tilt -0.01");
    s.game.engine().Frame(p.time().fixedDeltaTime);
    EXPECT_FALSE(p.Levo) << "the smoothed value is still above 0";
    // Off the left edge: at the right edge in the same step.
    s.game.Run("tilt -1");
    // Granica is the x of the left edge. The cat starts 0.05 inside it and a step moves up to 1/6,
    // about 0.167, so this single step must cross the edge and put the cat at -Granica.
    s.cat().SetPosition({p.Granica + 0.05f, JumpStage::kVisoko, 0});
    s.game.engine().Frame(p.time().fixedDeltaTime);
    EXPECT_FLOAT_EQ(s.cat().position().x, -p.Granica);
}

// The first finger is lifted before x1 is read, so the left half is measured from where the cat
// really stopped. At no more than 1/6 unit a step, the expected shift of one unit needs at least
// six steps of holding.
TEST(JumpingKitty, AFingerHeldOnAScreenHalfSteersLikeATilt) {
    JumpStage s;
    const float x0 = s.cat().position().x;
    s.game.Run("press 620 900\nwait 0.2");
    EXPECT_GT(s.cat().position().x, x0 + 1) << "right half";
    s.game.Run("release 620 900\nframes 1");
    const float x1 = s.cat().position().x;
    s.game.Run("press 80 900\nwait 0.2\nrelease 80 900");
    EXPECT_LT(s.cat().position().x, x1 - 1) << "left half";
}

// A finger that picks up a moving platform moves that platform; the cat keeps its
// course (steering by tilt goes on), and once the finger lets go it steers again.
TEST(JumpingKitty, AFingerDraggingAPlatformDoesNotSteer) {
    // The platform lies 3 units below the cat, so the two never touch. Gravity is off on the
    // stage, which leaves steering as the thing that could change the cat's x.
    JumpStage s;
    GameObject& platforma = *s.pool("HolderPomeranjePlatforme").child(0);
    platforma.SetActive(true);
    platforma.SetPosition({1.5f, JumpStage::kVisoko - 3, 0});
    s.game.Frames(1);
    const float x0 = s.cat().position().x;
    s.game.Run("press @PlatformaDetePomeranje\nmove 650 1000\nwait 0.3");
    EXPECT_NEAR(s.cat().position().x, x0, 1e-4f) << "held on the right half, but on a platform";
    EXPECT_GT(platforma.position().x, 2) << "the platform followed the finger";
    // The finger has not been released yet, so this tilt acts during the drag. It is set back to 0
    // before x1 is read so that the later press is measured without it.
    s.game.Run("tilt 1\nwait 0.2\ntilt 0");
    const float x1 = s.cat().position().x;
    EXPECT_GT(x1, x0 + 1) << "the tilt still steers during a drag";
    s.game.Run("release 650 1000\npress 80 1000\nwait 0.2\nrelease 80 1000");
    EXPECT_LT(s.cat().position().x, x1 - 1) << "a finger on the screen steers again";
}

TEST(JumpingKitty, FallingOutEndsTheGameWithTheStatistics) {
    JumpGame j;
    j.game.Store().SetInt("PoeniBroj", 5);
    j.game.Store().SetInt("TotalGamesPlayed", 3);
    j.game.Store().SetFloat("AverageScore", 10);
    j.Open();
    // Two values share this name. The store's PoeniBroj is the best score, 5 here; the static
    // member is the running score of the current climb.
    Pudla::PoeniBroj = 0;
    j.game.Wait(0.5f);
    // Every platform away: the cat falls out of the screen.
    for (const char* pool : {"HolderObicnePlatforme", "FederiSve", "EliseSve", "RaketeSve", "TrampolineSve"})
        for (auto& ch : j.pool(pool).children()) ch->SetActive(false);
    size_t mark = j.game.TraceSize();
    // Read before the fall because the cat is not expected to earn anything on the way down. The
    // best score is then the larger of the stored 5 and these points cut to a whole number.
    const float points = Pudla::PoeniBroj;
    j.game.Wait(3);
    ASSERT_TRUE(Pudla::Mrtav);
    Store& st = j.game.Store();
    EXPECT_EQ(st.GetInt("MissedPlatform"), 1);
    EXPECT_EQ(st.GetInt("TotalGamesPlayed"), 4);
    // The old mean is weighted by the three stored games. With 20 points, for example, the result
    // would be (30 + 20) / 4 = 12.5.
    EXPECT_NEAR(st.GetFloat("AverageScore"), (10 * 3 + Pudla::PoeniBroj) / 4, 1e-3);
    // The game ended at some moment within the 3-second wait, but the clock is read after it, so
    // the two may differ by up to that wait and a little more.
    EXPECT_NEAR(st.GetFloat("LastPlayTime"), j.p().time().timeSinceLevelLoad() - j.p().PocetnoVreme, 3.1f);
    // No total was stored beforehand, so after this one game the total must equal the last play
    // time exactly.
    EXPECT_EQ(st.GetFloat("LastPlayTime"), st.GetFloat("TotalPlayTime"));
    const int best = std::max(5, static_cast<int>(points));
    EXPECT_EQ(st.GetInt("PoeniBroj"), best);
    EXPECT_TRUE(j.game.TraceContains("msg Komunikacija ScorezaJump " + std::to_string(best)));
    EXPECT_EQ(j.Count("sound kobeGlavni 6 play", mark), 1);
    EXPECT_TRUE(j.Active("KrajEkran"));
    EXPECT_EQ(j.Text("HighScoreText"), std::to_string(best));
    EXPECT_TRUE(CatFlags::PoceoDaIgraMiniIgricu);
    // The dead cat stays where it died; the pause button is gone and a tap where it
    // was does nothing.
    const float y = j.cat().position().y;
    EXPECT_FALSE(j.Active("PauzaDugme"));
    // The button is inactive by now, so its screen point is worked out from the object and tapped
    // as plain coordinates instead of by name.
    const auto at = j.game.runner().ScreenPointOf(*j.Obj("PauzaDugme"));
    ASSERT_TRUE(at.has_value());
    const std::string tacka = std::to_string(std::lround(at->x)) + " " + std::to_string(std::lround(at->y));
    j.game.Run("press " + tacka + "\nrelease " + tacka);
    j.game.Wait(0.5f);
    EXPECT_FLOAT_EQ(j.cat().position().y, y);
    EXPECT_FALSE(j.Active("PauzaMeni"));
}

// The stored best is set after the stage has opened, so the end of the game must read it from the
// store at that time. Points are cut, not rounded: 57.9 becomes 57, which does not beat a stored
// 57, so no new-best burst is shown.
TEST(JumpingKitty, TheBestScoreIncludesThisGame) {
    struct Case {
        int stored;
        float points;
        int best;
    };
    for (const Case c : {Case{40, 57.5f, 57}, Case{90, 30, 90}, Case{57, 57.9f, 57}}) {
        SCOPED_TRACE(c.stored);
        JumpStage s;
        s.game.Store().SetInt("PoeniBroj", c.stored);
        Pudla::PoeniBroj = c.points;
        s.p().PoginuoSiSkroz();
        EXPECT_EQ(s.game.Store().GetInt("PoeniBroj"), c.best);
        EXPECT_TRUE(s.game.TraceContains("msg Komunikacija ScorezaJump " + std::to_string(c.best)));
        EXPECT_EQ(s.Text("ScoreText"), std::to_string(static_cast<int>(c.points)));
        EXPECT_EQ(s.Text("HighScoreText"), std::to_string(c.best));
        EXPECT_EQ(s.Active("NoviRekord"), c.best > c.stored) << "the burst only for a new best";
    }
}

// The first end is called directly, high above the death line, so this covers the state of a
// revive without a fall. Two frames and 2.1 seconds outlast the revive's shield; the second end
// then raises the game count to 2 and must not offer another revive.
TEST(JumpingKitty, ReviveFliesUpShieldedAndASecondDeathCountsAgain) {
    JumpStage s;
    Pudla& p = s.p();
    p.PoginuoSiSkroz();
    EXPECT_TRUE(s.body().isKinematic());
    s.game.Frames(1);
    EXPECT_FALSE(s.Active("PauzaDugme")) << "nothing to pause behind the game-over overlay";
    s.game.Run("tap @OziviDugme");
    EXPECT_FALSE(Pudla::Mrtav);
    EXPECT_FALSE(s.Active("KrajEkran"));
    EXPECT_TRUE(s.Active("PauzaDugme")) << "the revived run can be paused again";
    EXPECT_TRUE(p.PokupljenStit && p.Ozivljavanje);
    EXPECT_TRUE(s.Active("HoverManja"));
    s.game.Frames(2);
    EXPECT_GT(s.vy(), 35);
    s.game.Wait(2.1f);
    EXPECT_FALSE(p.PokupljenStit || p.Ozivljavanje);
    p.PoginuoSiSkroz();
    EXPECT_EQ(s.game.Store().GetInt("TotalGamesPlayed"), 2);
    EXPECT_FALSE(s.Active("OziviDugme")) << "one second chance a round";
}

// A real fall: the cat lies by the death line. The revive brings it back over a
// platform in view, rising as a revive does, and the game it left is not counted again.
TEST(JumpingKitty, ReviveAfterAFallPutsTheCatBackIntoPlay) {
    // The platforms in use are remembered and switched off so that the cat falls, then switched on
    // again after its death, since the revive needs a platform in view to place the cat over. The
    // raw pointers stay valid because the objects remain children of their pool.
    JumpGame j;
    j.Open();
    j.game.Wait(0.5f);
    std::vector<GameObject*> platforms;
    for (auto& ch : j.pool("HolderObicnePlatforme").children())
        if (ch->activeSelf()) {
            platforms.push_back(ch.get());
            ch->SetActive(false);
        }
    // Ends as soon as the cat has died; 300 frames are about 5 seconds, and the assertion after
    // the loop reports a cat that never fell out.
    for (int i = 0; i < 300 && !Pudla::Mrtav; ++i) j.game.Frames(1);
    ASSERT_TRUE(Pudla::Mrtav);
    ASSERT_EQ(j.game.Store().GetInt("TotalGamesPlayed"), 1);
    for (GameObject* p : platforms) p->SetActive(true);
    j.game.Frames(2);
    j.game.Run("tap @OziviDugme");
    ASSERT_FALSE(Pudla::Mrtav);
    const Vec3 c = j.cat().position();
    const float kamera = j.game.engine().mainCamera()->gameObject().position().y;
    EXPECT_GT(c.y, kamera - 4.5f) << "well above the death line";
    bool overPlatform = false;
    for (GameObject* p : platforms) {
        const Vec3 q = p->position();
        // Any remembered platform will do: the cat must be centred over it to within 0.01 and
        // stand less than 2 units above it.
        overPlatform |= std::fabs(q.x - c.x) < 0.01f && c.y > q.y && c.y - q.y < 2;
    }
    EXPECT_TRUE(overPlatform) << c.x << " " << c.y;
    j.game.Frames(2);
    EXPECT_GT(j.body().velocity().y, 35) << "the revive's rise";
    j.game.Wait(2.2f);  // the whole revive
    EXPECT_FALSE(Pudla::Mrtav) << "back in play";
    EXPECT_FALSE(j.p().Ozivljavanje);
    EXPECT_FALSE(j.Active("KrajEkran"));
    // At more than 35 units a second for roughly two seconds the rise is far beyond 20 units, so
    // the bound leaves room for some falling at the end of the wait.
    EXPECT_GT(j.cat().position().y, c.y + 20) << "it rose";
    EXPECT_EQ(j.game.Store().GetInt("TotalGamesPlayed"), 1) << "the revive counts no game";
    EXPECT_EQ(j.game.Store().GetInt("MissedPlatform"), 1);
}

// The end screen's Back leaves for a pet home that runs (no pause left behind).
TEST(JumpingKitty, BackOnTheEndScreenLeavesAtFullSpeed) {
    // Checking the time scale alone would not show that the new scene runs, so its level clock is
    // read twice as well; a paused clock would not move during the half second.
    JumpStage s;
    s.p().PoginuoSiSkroz();
    s.game.Frames(2);
    ASSERT_TRUE(s.Active("KrajEkran"));
    s.game.Run("key back");
    s.game.Frames(3);
    EXPECT_EQ(s.game.engine().currentScene(), 1);
    EXPECT_EQ(s.game.engine().time().timeScale(), 1);
    const float t = s.game.engine().time().timeSinceLevelLoad();
    s.game.Wait(0.5f);
    EXPECT_GT(s.game.engine().time().timeSinceLevelLoad(), t + 0.4f);
}

// The start hint goes at the player's first input, or once the cat bounces on from
// the platform the climb starts on; the first landing alone keeps it.
TEST(JumpingKitty, TheStartHintGoesAtTheFirstInputOrTheFirstBounce) {
    struct Case {
        const char* what;
        const char* input;  // after the first landing; empty: none
    };
    const Case cases[] = {{"a press", "press 200 900\nrelease 200 900"}, {"a tilt", "tilt 0.6\nframes 2"},
                          {"no input", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        JumpGame j;
        j.Open();
        ASSERT_TRUE(j.Active("Uputstvo"));
        // Waits for the first landing with a limit of 120 frames, about 2 seconds. The extra frame
        // after it gives the hint a chance to react, so its staying visible means something.
        for (int i = 0; i < 120 && j.p().odskoci == 0; ++i) j.game.Frames(1);
        ASSERT_EQ(j.p().odskoci, 1);
        j.game.Frames(1);
        EXPECT_TRUE(j.Active("Uputstvo")) << "the landing that begins the climb";
        if (*c.input) {
            j.game.Run(c.input);
            EXPECT_FALSE(j.Active("Uputstvo"));
        } else {
            for (int i = 0; i < 240 && j.p().odskoci < 2; ++i) j.game.Frames(1);
            ASSERT_EQ(j.p().odskoci, 2);
            // The hint also has a time limit, traje. This makes sure the limit has not been
            // reached, so its disappearance in the next frame comes from the second bounce.
            EXPECT_LT(j.p().time().timeSinceLevelLoad(), j.Obj("Uputstvo")->Get<jumping::Uputstvo>()->traje);
            j.game.Frames(1);
            EXPECT_FALSE(j.Active("Uputstvo")) << "the second bounce";
        }
    }
}

// Statistics at the int limits and damaged floats: counts stop at the largest int,
// times and the mean stay finite.
TEST(JumpingKitty, GameOverStatisticsSaturateAndStayFinite) {
    struct Case {
        const char* what;
        int games;
        float average, total, longest;
    };
    const float inf = std::numeric_limits<float>::infinity();
    const Case cases[] = {
        {"largest counts", INT_MAX, 50, 100, 10},
        {"damaged floats", 3, std::nanf(""), inf, -inf},
        {"largest floats", INT_MAX - 1, FLT_MAX, FLT_MAX, FLT_MAX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The damaged values are stored after the stage has opened and before the game ends, so
        // the end-of-game code meets them directly. The rows cover a count already at its limit,
        // one that reaches it with this game, and floats whose sums would overflow or stay NaN.
        JumpStage s;
        Store& st = s.game.Store();
        st.SetInt("TotalGamesPlayed", c.games);
        st.SetInt("MissedPlatform", INT_MAX);
        st.SetInt("JumpedInMonster", INT_MAX);
        st.SetFloat("AverageScore", c.average);
        st.SetFloat("TotalPlayTime", c.total);
        st.SetFloat("LongestPlayTime", c.longest);
        Pudla::PoeniBroj = 1e12f;  // far beyond any int
        s.p().PoginuoSiSkroz();
        // The largest int is handled apart because adding 1 to it in the test would itself
        // overflow. In the third row INT_MAX - 1 does become INT_MAX.
        EXPECT_EQ(st.GetInt("TotalGamesPlayed"), c.games == INT_MAX ? INT_MAX : c.games + 1);
        EXPECT_EQ(st.GetInt("JumpedInMonster"), INT_MAX);
        for (const char* k : {"AverageScore", "TotalPlayTime", "LongestPlayTime", "LastPlayTime"})
            EXPECT_TRUE(std::isfinite(st.GetFloat(k))) << k << " " << st.GetFloat(k);
        // Comparisons with NaN are false, so this rejects a NaN mean too, besides a negative one.
        EXPECT_GE(st.GetFloat("AverageScore"), 0);
        EXPECT_EQ(st.GetInt("PoeniBroj"), INT_MAX) << "the best score stops at the largest int";
        EXPECT_EQ(s.Text("ScoreText"), std::to_string(INT_MAX));
    }
}

// The propeller gives a steady speed of 15 and a looping sound, which makes both easy to compare
// before and after. BrzinaVel holds the speed put aside at the pause, and resuming must hand it
// back to the body.
TEST(JumpingKitty, PauseHoldsTheCatAndResumeGivesItsSpeedBack) {
    JumpStage s;
    s.body().SetGravityScale(1);
    GameObject& it = *s.pool("EliseSve").child(0);
    it.SetActive(true);
    s.p().Kontakt(it);
    s.game.Frames(3);
    // Taken after the pick-up, so the play event that started the loop is not counted and the
    // single play found later is the one from resuming.
    size_t mark = s.game.TraceSize();
    s.game.Run("tap @PauzaDugme");
    const Vec3 v = s.p().BrzinaVel;
    const float y = s.cat().position().y;
    EXPECT_TRUE(s.Active("PauzaMeni"));
    EXPECT_FALSE(s.Active("HUD"));
    EXPECT_EQ(s.game.engine().time().timeScale(), 0);
    EXPECT_EQ(s.Count("sound kobeGlavni 0 stop", mark), 1);
    s.game.Wait(1);
    EXPECT_FLOAT_EQ(s.cat().position().y, y);
    s.game.Run("tap @Resume");
    EXPECT_FALSE(s.Active("PauzaMeni"));
    EXPECT_TRUE(s.Active("HUD"));
    EXPECT_EQ(s.game.engine().time().timeScale(), 1);
    EXPECT_EQ(s.Count("sound kobeGlavni 0 play", mark), 1) << "the propeller's loop again";
    EXPECT_NEAR(s.body().velocity().y, v.y, 1e-3);
    EXPECT_NEAR(v.y, 15, 1e-3);
}

// The frame between the two presses separates them, so the second counts as a new press and
// resumes. Pausing the app afterwards must open the same menu from a running game.
TEST(JumpingKitty, BackKeyPausesAndResumesAndAppPausePauses) {
    JumpStage s;
    s.game.Run("key back");
    EXPECT_TRUE(s.Active("PauzaMeni")) << "the same press does not also resume";
    s.game.Run("frames 1\nkey back");
    EXPECT_FALSE(s.Active("PauzaMeni"));
    EXPECT_FALSE(Pudla::Mrtav);
    s.game.Run("app pause");
    EXPECT_TRUE(s.Active("PauzaMeni"));
}

// Both buttons are pressed while the time scale is 0, so each way out has to set it back to 1. The
// two frames let the new scene load before it is examined.
TEST(JumpingKitty, PauseScreenRestartAndQuit) {
    struct Case {
        const char* button;
        int scene;
        bool izIgrica;
    };
    for (const Case c : {Case{"Restart", 6, false}, Case{"Quit", 1, true}}) {
        SCOPED_TRACE(c.button);
        JumpStage s;
        s.game.Run("tap @PauzaDugme");
        s.game.Run(std::string("tap @") + c.button + "\nframes 2");
        EXPECT_EQ(s.game.engine().currentScene(), c.scene);
        EXPECT_EQ(s.game.engine().time().timeScale(), 1);
        if (c.izIgrica) {
            EXPECT_TRUE(s.Active("MiniGamesEkran")) << "the pet home opens into the hub";
        } else {
            EXPECT_FALSE(Pudla::Mrtav);
        }
    }
}

// The magnet's flag and its wide trigger are switched on by hand, which leaves out the pick-up's
// points and its time limit. The bone lies 1.8 across and 1.5 up, about 2.3 units away, too far
// for the cat itself to touch.
TEST(JumpingKitty, BonesComeToTheCatThroughTheMagnet) {
    JumpStage s;
    s.p().Magnet = true;
    GameObject* sve = s.Obj("Pocetak")->FindChild("SveKoske");
    GameObject& koska = *sve->child(0);
    koska.SetPosition({1.8f, JumpStage::kVisoko + 1.5f, 0});
    koska.SetActive(true);
    s.Obj("MagnetColl")->SetActive(true);
    s.game.Frames(6);
    auto* k = koska.Get<jumping::Koska>();
    ASSERT_TRUE(k->leti()) << "taken through the wide trigger, not by touch";
    EXPECT_FLOAT_EQ(s.points(), 2);
    // A bone caught by the magnet first flies to the cat and is switched off on arrival, so it
    // needs this time; the one touched directly below is gone within six frames.
    s.game.Wait(1.5f);
    EXPECT_FALSE(koska.activeSelf());
    // A bone touched by the cat itself is taken at once.
    GameObject& druga = *sve->child(1);
    druga.SetPosition(s.cat().position());
    druga.SetActive(true);
    s.body().SetVelocity({0, 0.01f, 0});  // a cat held still would sleep through the touch
    s.game.Frames(6);
    EXPECT_FALSE(druga.activeSelf());
}

// The lengths fit five seconds plus the level, with the level held between 0 and 4: 9 gives 9
// seconds, -3 gives 5, and 2 gives 7. The values must be stored before Open, as the jumper has its
// lengths once the scene has started.
TEST(JumpingKitty, StoredLevelsAreClampedAndABadGameCountReadsAsNone) {
    JumpGame j;
    Store& st = j.game.Store();
    st.SetInt("NivoStit", 9);
    st.SetInt("NivoMagnet", -3);
    st.SetInt("NivoRaketa", 2);
    st.SetInt("TotalGamesPlayed", -4);
    st.SetFloat("AverageScore", 99);
    j.Open();
    EXPECT_FLOAT_EQ(j.p().DuzinaStit, 9);
    EXPECT_FLOAT_EQ(j.p().DuzinaMagnet, 5);
    EXPECT_FLOAT_EQ(j.p().DuzinaRaketa, 7);
    Pudla::PoeniBroj = 30;
    j.p().PoginuoSiSkroz();
    EXPECT_EQ(st.GetInt("TotalGamesPlayed"), 1);
    // A game count of -4 is read as 0, so the stored mean of 99 carries no weight and this game's
    // 30 points are the whole mean.
    EXPECT_FLOAT_EQ(st.GetFloat("AverageScore"), 30);
}

// Passing false skips scene 0, so the receiver of the score message does not exist. The end of the
// game must still store the best score and show its screen.
TEST(JumpingKitty, WithoutTheHubTheScoreIsKeptAndNothingIsSent) {
    JumpGame j(JumpOptions(), false);
    j.Open();
    Pudla::PoeniBroj = 12;
    j.p().PoginuoSiSkroz();
    EXPECT_EQ(j.game.Store().GetInt("PoeniBroj"), 12);
    EXPECT_FALSE(j.game.TraceContains("ScorezaJump"));
    EXPECT_TRUE(j.Active("KrajEkran"));
}

}  // namespace
}  // namespace purrlo::testing

namespace purrlo::testing {
namespace {

// A whole visit: the mini-games hub, a climb steered by a scripted tilt, a pause,
// the fall, the end screen, and back into the hub. Played twice, it gives the same trace.
std::vector<std::string> ReplayJumpVisit() {
    // Static values outlive a game object, so this one and ImaNet are set at the start of each
    // visit. Otherwise the second visit would begin from what the first left behind and the traces
    // could differ.
    KrajIgrice::BrojSmrti = 1;
    PetHome h;
    Komunikacija::ImaNet = false;
    h.game.Load(0);
    h.game.Frames(1);
    h.Open();
    h.game.Store().SetString("Tutorijal", "aaa");
    h.game.engine().Send("KontrolaEkrana", "UpaliEkran", 4);
    h.game.Frames(1);
    EXPECT_TRUE(h.active("MiniGamesEkran"));
    h.game.Run("tap @1Igra\nframes 1");
    EXPECT_EQ(h.game.engine().currentScene(), 6);
    EXPECT_TRUE(h.game.TraceContains("msg brojacAchivement PovecajJump"));
    EXPECT_EQ(h.storeInt("brojJump"), 1);
    // The tilt changes sign halfway so the climb is steered both ways, and the pause falls while
    // the second tilt is still set, which puts pausing and resuming into the compared trace as
    // well.
    h.game.Run("tilt 0.6\nwait 1\ntilt -0.4\nwait 1\ntap @PauzaDugme\nwait 0.5\ntap @Resume\ntilt 0\nwait 1");
    // Every platform away: the cat falls out.
    for (auto& ch : h.game.engine().world().FindIncludingInactive("HolderObicnePlatforme")->children())
        ch->SetActive(false);
    h.game.Run("wait 4");
    EXPECT_TRUE(jumping::Pudla::Mrtav);
    EXPECT_TRUE(h.active("KrajEkran"));
    EXPECT_TRUE(h.game.TraceContains("msg Komunikacija ScorezaJump"));
    h.game.Run("tap @Quit\nframes 3");
    EXPECT_EQ(h.game.engine().currentScene(), 1);
    EXPECT_TRUE(h.active("MiniGamesEkran")) << "back from the game: the hub";
    return h.game.Events();
}

TEST(JumpingKitty, ReplayOfAClimbFromTheHubBackIntoTheHub) {
    // Events are compared one by one over the shorter length before the sizes are, so a failure
    // names the first event that differs instead of just two unequal counts.
    const auto first = ReplayJumpVisit();
    const auto second = ReplayJumpVisit();
    for (size_t i = 0; i < std::min(first.size(), second.size()); ++i)
        ASSERT_EQ(first[i], second[i]) << "first difference at event " << i;
    EXPECT_EQ(first.size(), second.size());
}

}  // namespace
}  // namespace purrlo::testing

namespace purrlo::testing {
namespace {

// The index in Zvuci is the number seen in the sound events of the other tests: 0 and 2 are the
// propeller and rocket loops, 1 the spring, 3 a landing, 4 the trampoline, 6 the end of the game
// and 7 a breaking platform. Number 5 stays an empty slot so that 6 and 7 keep their places.
TEST(JumpingKitty, EverySoundNumberHasItsSoundAndTheLoopsLoop) {
    JumpGame j;
    j.Open();
    const auto& zvuci = j.p().Zvuci;
    ASSERT_EQ(zvuci.size(), 8u);
    for (int n = 0; n < 8; ++n) {
        SCOPED_TRACE(n);
        AudioSource* s = zvuci[static_cast<size_t>(n)].get();
        if (n == 5) {
            EXPECT_EQ(s, nullptr) << "number 5 is not used";
            continue;
        }
        ASSERT_NE(s, nullptr);
        ASSERT_TRUE(s->clip) << "the description synthesises";
        EXPECT_GT(s->clip->length(), 0.15f);
        EXPECT_EQ(s->loop, n == 0 || n == 2);
        if (s->loop) {
            const std::vector<float> samples = s->clip->Floats();
            // A loop jumps from its last sample to its first, and a large step between them is
            // heard as a click, so the two may differ by 0.02 at most.
            EXPECT_NEAR(samples.back(), samples.front(), 0.02f) << "no click where it wraps";
        }
    }
}

// The language is stored before Open so that the scene's texts are set in it from the start. A
// null poeni skips the comparison of the word itself; the font and the change away from the
// English hint are checked in all three languages.
TEST(JumpingKitty, TheScreenTextsComeInThePlayersLanguage) {
    struct Case {
        const char* jezik;
        const char* poeni;
        const char* font;
    };
    for (const Case c : {Case{"Nemacki", "Punkte", "latin"}, Case{"Tajlandski", "แต้ม", "thai"}, Case{"Arapski", nullptr, "arabic"}}) {
        SCOPED_TRACE(c.jezik);
        JumpGame j;
        j.game.Store().SetString("jezik", c.jezik);
        j.Open();
        auto* t = j.Obj("PoeniNatpis")->Get<TextRenderer>();
        if (c.poeni) {
            EXPECT_EQ(t->text, c.poeni);
        }
        EXPECT_EQ(t->font, c.font);
        EXPECT_NE(j.Text("Tekst1"), "Tilt your device to steer the kitty.");
        EXPECT_EQ(j.Obj("KrajEkran")->FindChild("Naslov")->Get<TextRenderer>()->font, c.font);
    }
}

}  // namespace
}  // namespace purrlo::testing

namespace purrlo::testing {
namespace {

// The camera climbs with the cat a frame late (it follows in Update); drawn between the
// physics steps the climb still scrolls the same way every frame, none standing still.
TEST(JumpingKitty, TheClimbScrollsEvenlyOnScreen) {
    // At 4 units a second and 60 frames a second the camera must move about 0.067 units a frame.
    // The tolerance of 0.01 fails both a frame that stands still, with a change of 0, and one that
    // moves twice as far.
    JumpGame j;
    j.Open();
    j.game.Wait(0.5f);
    j.body().SetGravityScale(0);
    j.body().SetVelocity({0, 4, 0});  // a steady climb, as on a rocket
    // Gives the camera time to settle behind the cat at the new speed before the first position is
    // taken.
    j.game.Wait(0.5f);
    Camera& cam = *j.game.engine().mainCamera();
    // The drawn positions hold while the DrawnPositions object lives. The camera's height is read
    // in the return before that object is destroyed, so the lambda yields the drawn value and the
    // physics goes on from its own positions.
    auto drawnY = [&] {
        Engine::DrawnPositions drawn(j.game.engine());
        return cam.gameObject().position().y;
    };
    float last = drawnY();
    for (int i = 0; i < 30; ++i) {
        j.game.Frames(1);
        const float now = drawnY();
        EXPECT_NEAR(now - last, 4.f / 60, 0.01f) << "frame " << i;
        last = now;
    }
}

}  // namespace
}  // namespace purrlo::testing
