// Jumping Kitty's generator and pools: the menu that widens with the height, the
// pending sections, the first run, item codes, the platform kinds and their chains,
// and the long climb that reuses the same objects.
#include <gtest/gtest.h>

#include <set>

#include "minigames/jumping/GenerishiPomociIMonstere.h"
#include "minigames/jumping/Platforme.h"
#include "minigames/jumping/Pozadina.h"
#include "minigames/jumping_game.h"
#include "platform/animation.h"

namespace purrlo::testing {
namespace {

using namespace jumping;

int Objects(Engine& e) {
    int n = 0;
    e.world().ForEach([&](GameObject&) { ++n; });
    return n;
}

// Each height is checked by exact set equality over 3000 random draws, so the case fails if an
// unexpected kind turns up and also if an expected one never does. The menu does not simply grow:
// at 560 it shrinks to kind 13 alone, and at 600 all of 0 to 13 can come.
TEST(JumpingGenerator, TheMenuWidensWithTheHeight) {
    struct Case {
        float P;
        std::set<int> kinds;
    };
    const Case cases[] = {
        {0, {0}},
        {100, {0, 1, 9, 12}},
        {150, {0, 1, 2, 9, 12}},
        {250, {0, 1, 2, 3, 4, 5, 6, 9, 12}},
        {320, {0, 1, 2, 3, 4, 5, 6, 7, 9, 11, 12}},
        {560, {13}},
        {600, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}},
    };
    JumpStage s;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.P);
        std::set<int> seen;
        for (int i = 0; i < 3000; ++i) seen.insert(s.k().IzvuciVrstu(c.P));
        EXPECT_EQ(seen, c.kinds);
    }
}

// Runs one trigger at P now (the 0.1 s guard is passed by hand).
std::string Trigger(JumpStage& s, float P) {
    // The stored time is set back before the start of the game clock, so several triggers can
    // follow each other in one test without running frames between them.
    s.k().vreme = -1;
    s.k().Presao5Metra(P);
    return s.k().poslednja();
}

TEST(JumpingGenerator, LowSectionsAreDenseOrdinaryRows) {
    JumpStage s;
    for (float P : {0.f, 20.f, 70.f}) {
        SCOPED_TRACE(P);
        // The count is taken as a difference because the stage may already use some platforms. The
        // loop's last line frees the pool, so each height builds its 15 from the same supply.
        const int before = s.Used("HolderObicnePlatforme");
        EXPECT_EQ(Trigger(s, P), "GenerishiGusteObicne");
        EXPECT_EQ(s.Used("HolderObicnePlatforme") - before, 15);
        for (auto& ch : s.pool("HolderObicnePlatforme").children()) ch->SetActive(false);
    }
}

TEST(JumpingGenerator, JustBelow570TheWideMovingPlatformsCome) {
    JumpStage s;
    for (int i = 0; i < 6; ++i) {
        // The heights run from 555 to 560. Two sections are accepted because the draw between the
        // plain one and the one with false platforms is random; kind 13 must be remembered after
        // either.
        const std::string built = Trigger(s, 555 + static_cast<float>(i));
        EXPECT_TRUE(built == "GenLevoDesno2" || built == "GenLevoDesno2SaLazne") << built;
        EXPECT_EQ(s.k().prethodnaPrethodna, 13);
        // Both pools are freed because either section may have been built; otherwise six rounds in
        // a row could run a pool out.
        for (auto* pool : {"HolderLevoDesno2Platforme", "HolderLazne2"})
            for (auto& ch : s.pool(pool).children()) ch->SetActive(false);
    }
}

TEST(JumpingGenerator, TheSpringHalfIsFollowedByItsSecondHalfWhateverTheHeight) {
    JumpStage s;
    std::string built;
    // The first half is one of many random sections at 320, so up to 400 triggers are tried until
    // it comes. All pools are emptied before each try: none runs dry, and the spring counted
    // afterwards belongs to the last section alone.
    for (int i = 0; i < 400 && built != "GenerisiLazneSpec21"; ++i) {
        for (auto& pool : s.Obj("Bazeni")->children())
            for (auto& ch : pool->children()) ch->SetActive(false);
        built = Trigger(s, 320);
    }
    ASSERT_EQ(built, "GenerisiLazneSpec21");
    EXPECT_EQ(s.k().FederSkela, 1);
    EXPECT_EQ(s.Used("FederiSve"), 1) << "a spring on its platform";
    // FederSkela at 1 means a second half is owed. At height 20 a trigger would otherwise build
    // GenerishiGusteObicne, so getting the second half here proves that the debt is settled before
    // the height is looked at.
    EXPECT_EQ(Trigger(s, 20), "GenerisiLazneSpec22");
    EXPECT_EQ(s.k().FederSkela, 0);
}

TEST(JumpingGenerator, WhileTheCatFliesOnlyThreePlainPlatformsAreBuilt) {
    JumpStage s;
    // The flag is set by hand, so no rocket timer runs and the state holds for all three heights.
    // These would otherwise draw from quite different menus; at 560, for example, only kind 13 is
    // possible.
    s.p().RaketaAktivna = true;
    for (float P : {10.f, 300.f, 560.f}) {
        const int before = s.Used("HolderObicnePlatforme");
        EXPECT_EQ(Trigger(s, P), "GenerishiObicneDokLeti");
        EXPECT_EQ(s.Used("HolderObicnePlatforme") - before, 3);
    }
}

TEST(JumpingGenerator, ATriggerWithinATenthOfASecondBuildsNothing) {
    JumpStage s;
    Trigger(s, 10);
    const int before = s.Used("HolderObicnePlatforme");
    // Presao5Metra is called directly here, not through Trigger, because Trigger would reset the
    // time and so bypass the guard under test. The later wait of 0.15 s is just past the 0.1 s
    // limit, and the same call then builds.
    s.k().Presao5Metra(15);
    EXPECT_EQ(s.Used("HolderObicnePlatforme"), before);
    s.game.Wait(0.15f);
    s.k().Presao5Metra(15);
    EXPECT_GT(s.Used("HolderObicnePlatforme"), before);
}

TEST(JumpingGenerator, TheFirstRunShowsTheTutorialSectionInsteadOfTheRows) {
    JumpGame j;
    j.Open(false);
    EXPECT_TRUE(j.Active("Tutorijal"));
    EXPECT_EQ(j.Used("HolderObicnePlatforme"), 0);
    EXPECT_EQ(j.game.Store().GetString("Tutorijal"), "aaa");
    // With no platforms under it a cat falls out in well under 4 s: the falling test in
    // jumping_test.cpp gives it 3. Still being alive here therefore shows that something in the
    // tutorial section supports it.
    j.game.Wait(4);
    EXPECT_FALSE(jumping::Pudla::Mrtav) << "the tutorial holds the cat up";
}

TEST(JumpingGenerator, AFirstRunWithoutItsSectionStillStartsOnRows) {
    JumpGame j;
    // The scene is loaded directly so that the reference can be cleared before the first frame
    // runs the start-up code. The fallback must lay the usual 48 platforms and still store the
    // tutorial as shown, or the next run would count as a first one again.
    j.game.Load(6);
    j.k().Tutorijal = ObjectRef();
    j.game.Frames(1);
    EXPECT_EQ(j.Used("HolderObicnePlatforme"), 48);
    EXPECT_EQ(j.game.Store().GetString("Tutorijal"), "aaa");
}

TEST(JumpingGenerator, ItemCodes) {
    struct Case {
        int code;
        float y;
        const char* pool;
        int placed;  // of 6 tries
    };
    const Case cases[] = {
        {-2, 50, "FederiSve", 6},   {-1, 50, "FederiSve", 0},   {29, 50, "StitoviSve", 6},
        {30, 350, "MonsteriSve", 6}, {29, 900, "StitoviSve", -1},  // -1: some, not all
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // A fresh stage for each case keeps the used counts from adding up. Code 29 appears twice
        // to show the effect of height: at 50 all six tries place a shield, at 900 some of them
        // must fail.
        JumpStage s;
        auto& g = *s.Obj("PomociIMonsteri")->Get<GenerishiPomociIMonstere>();
        for (int i = 0; i < 6; ++i) g.PostaviPoKodu(c.code, {0, c.y, 0});
        if (c.placed >= 0) {
            EXPECT_EQ(s.Used(c.pool), c.placed);
        } else {
            EXPECT_LT(s.Used(c.pool), 6);
        }
    }
    JumpStage s;
    auto& g = *s.Obj("PomociIMonsteri")->Get<GenerishiPomociIMonstere>();
    g.PostaviPoKodu(30, {1, 40, 0});
    // The first placement in a fresh pool takes child 0, so the monster can be read from there. A
    // platform at 40 gives a monster at 40.5, with x passed on unchanged.
    GameObject& m = *s.pool("MonsteriSve").child(0);
    EXPECT_FLOAT_EQ(m.position().y, 40.5f) << "a monster stands 0.5 above its platform";
    EXPECT_FLOAT_EQ(m.position().x, 1);
}

TEST(JumpingGenerator, RandomItemsThinOutWithTheHeight) {
    // Both functions are static and give fixed steps for a height, so no stage is needed. The
    // numbers rise with the height, from 200 at 50 to 1300 at 5000, and a larger one stands for a
    // rarer item.
    EXPECT_EQ(GenerishiPomociIMonstere::OpsegNesto(50), 200);
    EXPECT_EQ(GenerishiPomociIMonstere::OpsegNesto(1200), 900);
    EXPECT_EQ(GenerishiPomociIMonstere::OpsegNesto(5000), 1300);
    EXPECT_EQ(GenerishiPomociIMonstere::OpsegProcenat(399), 20);
    EXPECT_EQ(GenerishiPomociIMonstere::OpsegProcenat(5000), 80);
}

TEST(JumpingPools, AnExhaustedPoolPlacesNothingAndSaysSoOnce) {
    JumpStage s;
    auto& pool = *s.pool("HolderPrekidaciPlatforme").Get<HolderPrekidaciPlatforme>();
    // The size is read from the pool, so the test holds for any number of platforms in the scene.
    // Each placement keeps its object in use, and after n of them nothing is free; the trace is
    // marked only then, so two failed calls must yield one log line.
    const int n = s.pool("HolderPrekidaciPlatforme").childCount();
    for (int i = 0; i < n; ++i) EXPECT_NE(pool.NamestiNaPoziciji({0, 10, 0}), nullptr);
    size_t mark = s.game.TraceSize();
    EXPECT_EQ(pool.NamestiNaPoziciji({0, 10, 0}), nullptr);
    EXPECT_EQ(pool.NamestiNaPoziciji({0, 10, 0}), nullptr);
    EXPECT_EQ(s.Count("log Jumping Kitty: pool HolderPrekidaciPlatforme has no free object; nothing placed", mark), 1);
}

TEST(JumpingPools, SwitchPlatformsStepTogetherBackAndForth) {
    // The state is static and shared by all switch platforms, so it outlives a stage. It is set to
    // 0 here and again at the end to keep one test from shifting the positions in another.
    HolderPrekidaciPlatforme::StanjePrekidaci = 0;
    JumpStage s;
    GameObject& pool = s.pool("HolderPrekidaciPlatforme");
    GameObject& a = *pool.child(0);  // with the others
    GameObject& b = *pool.child(1);  // Kontra
    ASSERT_TRUE(b.Get<PrekidacPlatforma>()->Kontra);
    a.SetActive(true);
    b.SetActive(true);
    std::vector<int> states;
    for (int i = 0; i < 5; ++i) {
        a.SendMessage("PromeniStanje");
        states.push_back(HolderPrekidaciPlatforme::StanjePrekidaci);
    }
    // One message to one platform moves the state for all. From 0 it goes up to 2 and turns back,
    // 1, 2, 1, 0, 1; a counter that wrapped would give 0 after 2.
    EXPECT_EQ(states, (std::vector<int>{1, 2, 1, 0, 1}));
    HolderPrekidaciPlatforme::StanjePrekidaci = 0;
    s.game.Wait(1);
    EXPECT_FLOAT_EQ(a.position().x, a.Get<PrekidacPlatforma>()->Pozicije[0]);
    // A Kontra platform uses the positions in reverse order: in state 0 the ordinary one rests at
    // Pozicije[0] and this one at Pozicije[2]. The second of waiting lets both arrive, since they
    // slide there and do not jump.
    EXPECT_FLOAT_EQ(b.position().x, b.Get<PrekidacPlatforma>()->Pozicije[2]);
    HolderPrekidaciPlatforme::StanjePrekidaci = 2;
    const float x0 = a.position().x;
    s.game.Frames(1);
    EXPECT_NEAR(a.position().x - x0, 0.2f, 1e-4) << "0.2 units a frame";
    HolderPrekidaciPlatforme::StanjePrekidaci = 0;
}

TEST(JumpingPools, AnimatedTypesRunFasterAtEveryReuseEitherWay) {
    JumpStage s;
    for (const char* name : {"HolderLevoDesno2Platforme", "HolderLazne2"}) {
        SCOPED_TRACE(name);
        GameObject& pool = s.pool(name);
        std::vector<float> before;
        for (auto& ch : pool.children()) before.push_back(ch->Get<Animator>()->speed);
        // Each round frees the whole pool and then places as many platforms as it holds, so every
        // child is reused exactly once a round, whichever order the holder picks them in.
        for (int round = 0; round < 3; ++round) {
            for (auto& ch : pool.children()) ch->SetActive(false);
            if (std::string(name) == "HolderLazne2")
                for (int i = 0; i < pool.childCount(); ++i) pool.Get<HolderLazne2>()->NamestiNaPoziciji({0, 5, 0});
            else
                for (int i = 0; i < pool.childCount(); ++i)
                    pool.Get<HolderLevoDesno2Platforme>()->NamestiNaPoziciji({0, 5, 0});
        }
        for (int i = 0; i < pool.childCount(); ++i) {
            const float now = pool.child(i)->Get<Animator>()->speed, was = before[static_cast<size_t>(i)];
            // One reuse adds 0.02 to 0.04 to the size of the speed, so three add 0.06 to 0.12. A
            // speed of 1 ends between 1.06 and 1.12, and one of -1 between -1.06 and -1.12; the
            // 1e-4 absorbs float rounding.
            EXPECT_GE(std::fabs(now) - std::fabs(was), 3 * 0.02f - 1e-4);
            EXPECT_LE(std::fabs(now) - std::fabs(was), 3 * 0.04f + 1e-4);
            EXPECT_EQ(now > 0, was > 0) << "in the direction it ran";
        }
    }
}

TEST(JumpingPools, DisappearingPlatformsVanishOnlyWhenArmed) {
    for (int code : {1, 5}) {
        SCOPED_TRACE(code);
        JumpStage s;
        auto& pool = *s.pool("HolderNestajajuceplatforme").Get<HolderNestajajuceplatforme>();
        for (auto& ch : pool.gameObject().children()) ch->SetActive(false);
        GameObject* pl = pool.NamestiNaPoziciji({0, JumpStage::kVisoko + 2, 0}, code);
        // Code 1 arms the platform to vanish by itself after being seen, code 5 does not. 4.6 s
        // covers the longest delay of 4 s and leaves time for the vanishing itself.
        s.game.Wait(4.6f);
        EXPECT_EQ(pl->activeSelf(), code != 1) << "seen, then gone 1 to 4 s later";
    }
    JumpStage s;
    auto& pool = *s.pool("HolderNestajajuceplatforme").Get<HolderNestajajuceplatforme>();
    for (auto& ch : pool.gameObject().children()) ch->SetActive(false);
    GameObject* pl = pool.NamestiNaPoziciji({0, JumpStage::kVisoko - 3, 0}, 0);
    s.FallOnto(0, JumpStage::kVisoko - 3);
    s.game.Frames(6);
    EXPECT_TRUE(s.game.TraceContains("param UgasiSe true")) << "landing fires the vanish";
    s.game.Wait(0.5f);
    EXPECT_FALSE(pl->activeSelf());
}

TEST(JumpingPools, TheMovingChainGrowsAndShowsItsHintOnlyOnce) {
    JumpGame j;
    j.Open();
    j.game.Frames(2);
    auto& pool = *j.pool("HolderPomeranjePlatforme").Get<HolderPomeranjePlatforme>();
    GameObject& prvi = *pool.gameObject().child(0);
    ASSERT_TRUE(prvi.activeSelf()) << "every climb starts with a link of the chain";
    EXPECT_EQ(prvi.child(0)->name, "PlatformaDetePomeranje");
    // Staged high above the starting rows.
    j.p().PozicijaZaPravljenje = 1000;
    // A remembered height of a million rules out the climb bonus, and the build mark at 1000 keeps
    // climb steps away. The 100 points measured below can then come from the chain alone.
    j.p().PozicijaPrethodnaPlatforma = 1e6f;
    prvi.SetPosition({0, 60, 0});
    pool.visina = 75;
    j.Hold({0, 61, 0});
    j.game.Frames(2);
    const float before = jumping::Pudla::PoeniBroj;
    j.body().SetGravityScale(1);
    j.body().SetVelocity({0, -2, 0});
    // Frames run one by one and stop at the first change of the score, so a later landing cannot
    // add to the difference. The limit of 40 ends the loop if the cat misses.
    for (int i = 0; i < 40 && jumping::Pudla::PoeniBroj == before; ++i) j.game.Frames(1);
    EXPECT_FLOAT_EQ(jumping::Pudla::PoeniBroj - before, 100);
    EXPECT_EQ(prvi.child(0)->name, "PlatformaDetePomeranje2") << "no more points, no more dragging";
    GameObject& drugi = *pool.gameObject().child(1);
    EXPECT_TRUE(drugi.activeSelf());
    EXPECT_FLOAT_EQ(drugi.position().x, -2);
    EXPECT_TRUE(j.Active("TapMove"));
    EXPECT_EQ(j.game.Store().GetString("TapMove"), "aaa");
    // The chain wraps after its last link; the hint is not shown again.
    j.Obj("TapMove")->SetActive(false);
    const int last = pool.gameObject().childCount() - 1;
    pool.TrenutnaVisina = 0;
    // The last link is reported as landed on directly, which spares the test the climb through the
    // whole chain. The hint was switched off by hand just before, so it would be seen if it came
    // on again.
    pool.SkocioNa(last);
    EXPECT_TRUE(pool.gameObject().child(0)->activeSelf());
    EXPECT_FALSE(j.Active("TapMove"));
}

TEST(JumpingPools, AMovingPlatformFollowsTheFingerUntilLanded) {
    JumpGame j;
    j.Open();
    j.game.Frames(2);
    GameObject& prvi = *j.pool("HolderPomeranjePlatforme").child(0);
    prvi.SetPosition({-1, 2, 0});
    j.game.Frames(1);
    j.game.Run("press @PlatformaDetePomeranje\nmove 500 500\nmove 520 500");
    const Vec3 p = prvi.position();
    EXPECT_GT(p.x, 0.5f);
    auto* k = j.Obj("KliktanjeNaPlatforme")->Get<KliktanjeNaPlatforme>();
    EXPECT_TRUE(k->Pomeraj);
    // This is called as a landing would call it, while the finger is still down. The next move
    // goes far to the left, so an unchanged x shows that the platform no longer listens to that
    // finger.
    k->PrekiniDrzanje(&prvi);
    j.game.Run("move 100 300");
    EXPECT_FLOAT_EQ(prvi.position().x, p.x) << "the landing ended the drag";
    j.game.Run("release 100 300");
}

TEST(JumpingPools, TheAppearingChainSwapsToItsNextPlatform) {
    JumpGame j;
    j.Open();
    j.game.Frames(2);
    GameObject& pool = j.pool("HolderPojavljivanjePlatforme");
    const int n = pool.childCount();
    for (int i = 0; i < n; ++i) {
        pool.child(i)->SendMessage("SkocioNaMene");
        EXPECT_FALSE(pool.child(i)->activeSelf());
        // The modulo closes the ring: with n = 5, jumping on child 4 must bring back child 0. Each
        // link has to be active when its turn comes, which the previous round has seen to.
        EXPECT_TRUE(pool.child((i + 1) % n)->activeSelf()) << "after the last comes the first";
    }
    EXPECT_TRUE(j.game.TraceContains("log Skocio na: " + std::to_string(n - 1)));
}

TEST(JumpingPools, ThingsOutOfViewBelowGoBackAndNothingIsMadeOnTheWayUp) {
    JumpGame j;
    j.Open();
    j.game.Frames(2);
    Engine& e = j.game.engine();
    const int objects = Objects(e);
    // The cat shot up 600 units by rocket after rocket.
    int most = 0;
    // This is 1500 frames, or 25 s at 60 frames a second. At the rocket's 25 units a second that
    // makes about 625 units, so the climb passes 600 only if a new rocket is taken as soon as the
    // last one ends.
    for (int i = 0; i < 60 * 25; ++i) {
        if (!j.p().RaketaAktivna) {
            GameObject& r = *j.pool("RaketeSve").child(0);
            r.SetActive(true);
            j.p().Kontakt(r);
        }
        j.game.Frames(1);
        // The first 120 frames are left out because the 48 starting platforms are still in use
        // then and would break the limit of 40.
        if (i > 120) most = std::max(most, j.Used("HolderObicnePlatforme"));
    }
    EXPECT_GT(j.cat().position().y, 600);
    EXPECT_EQ(Objects(e), objects);
    EXPECT_LT(most, 40) << "passed platforms return to the pool";
    EXPECT_FALSE(j.game.TraceContains("has no free object"));
    // The clouds came along.
    for (auto& o : j.Obj("Paralax")->children()) EXPECT_GT(o->position().y, 450);
}

TEST(JumpingPools, NothingIsRecycledWhileTheCatIsDead) {
    JumpGame j;
    j.Open();
    j.game.Frames(2);
    j.p().PoginuoSiSkroz();
    const int used = j.Used("HolderObicnePlatforme");
    // With the camera at 200 the starting rows lie far below the view, where a living cat's game
    // would take them back. The used count must stay as it was at the moment of death.
    j.Obj("Main Camera")->SetPosition({0, 200, -10});
    j.game.Frames(3);
    EXPECT_EQ(j.Used("HolderObicnePlatforme"), used);
}

}  // namespace
}  // namespace purrlo::testing
