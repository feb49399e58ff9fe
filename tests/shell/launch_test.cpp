// First-launch and per-launch set-up, driven through the loader scene.
#include <gtest/gtest.h>

#include "platform/timestamp.h"
#include "game/shared_flags.h"
#include "l10n/jezici.h"
#include "platform/render.h"
#include "shell/prvaScena.h"
#include "shell/shell_game.h"

namespace purrlo::shelltest {
namespace {

TEST(Launch, FirstLaunchWritesEveryKey) {
    ShellGame g;
    Store& s = g.store();
    EXPECT_EQ(s.GetString("PrviPut"), "sad");
    EXPECT_EQ(s.GetString("jezik"), "Engleski");
    EXPECT_EQ(s.GetInt("kolicinaPotoins"), 1);
    EXPECT_EQ(s.GetInt("naocare"), -1);
    EXPECT_EQ(s.GetString("OstavljenDaSpava"), "ne");
    EXPECT_EQ(s.GetInt("rate"), 1);
    EXPECT_TRUE(NeedsFlags::tutorijalUklj);
    const std::string expected = TimeStamp::Now(g.engine().clock());
    for (const auto& p : prvaScena::kPotrebe) {
        EXPECT_EQ(s.GetInt(p.energija), 35) << p.energija;
        EXPECT_EQ(s.GetString(p.vreme), expected) << p.vreme;
        EXPECT_EQ(s.GetString(p.vreme).front(), '-') << "a local time stamp is written negative";
    }
}

// A first launch on a store that already names a language keeps it, so the loader
// and the pet home's tour that follows speak it; anything else becomes English.
TEST(Launch, FirstLaunchKeepsAStoredLanguageForTheTour) {
    struct Case { const char* stored; const char* kept; };
    for (const Case c : {Case{"Nemacki", "Nemacki"}, Case{"Tajlandski", "Tajlandski"}, Case{"Klingonski", "Engleski"},
                         Case{"../Lokalizacija/Nemacki", "Engleski"}}) {
        SCOPED_TRACE(c.stored);
        auto saved = std::make_shared<MemoryStore>();
        saved->SetString("jezik", c.stored);
        saved->SetInt("brojJezika", 4);
        ShellGame g(saved);
        EXPECT_TRUE(NeedsFlags::tutorijalUklj) << "still a first launch";
        EXPECT_EQ(g.store().GetString("jezik"), c.kept);
        g.Wait(6);
        ASSERT_EQ(g.engine().currentScene(), 1);
        ASSERT_FALSE(g.store().HasKey("tutorijal"));
        g.Wait(2);
        GameObject* oblak = g.Find("Oblak0");
        ASSERT_TRUE(oblak) << "the tour's first cloud shows";
        const auto expected = TekstUnosa(kGrupaLokalizacija, c.kept, 0, false);
        ASSERT_TRUE(expected);
        EXPECT_EQ(oblak->FindChild("Tekst")->Get<TextRenderer>()->text, *expected);
    }
}

TEST(Launch, LaterLaunchesOnlyCountAndRepairThePotions) {
    ShellGame first;
    auto saved = first.saved();
    saved->SetInt("EnergijaKuhinja", 80);  // played since: the set-up must not reset it
    saved->SetString("jezik", "Srpski");
    saved->DeleteKey("kolicinaPotoins");

    ShellGame second(saved);
    EXPECT_FALSE(NeedsFlags::tutorijalUklj);
    EXPECT_EQ(second.store().GetInt("rate"), 2);
    EXPECT_EQ(second.store().GetInt("kolicinaPotoins"), 1) << "a lost potion count is repaired";
    EXPECT_EQ(second.store().GetInt("EnergijaKuhinja"), 80);
    EXPECT_EQ(second.store().GetString("jezik"), "Srpski");
    // The set-up's only writes on a later launch.
    for (const char* key : {"PrviPut", "naocare", "OstavljenDaSpava", "EnergijaSpavacaSoba", "StaroVremeKupatilo"})
        EXPECT_FALSE(second.TraceHas(std::string(" store ") + key + " ")) << key;
    EXPECT_TRUE(second.TraceHas(" store rate 2"));
}

TEST(Launch, RatingConditionHoldsOnTheFourthLaunchOnly) {
    std::shared_ptr<MemoryStore> saved;
    for (int launch = 1; launch <= 6; ++launch) {
        ShellGame g(saved);
        saved = g.saved();
        EXPECT_EQ(g.store().GetInt("rate") == 4, launch == 4) << "launch " << launch;
    }
}

TEST(Launch, EveryEntryIntoTheLoaderCountsALaunch) {
    // MasterMind's result overlay can send the player back to the loader.
    ShellGame g;
    g.Frames(2);
    g.engine().LoadSceneNow(0);
    g.Frames(2);
    EXPECT_EQ(g.store().GetInt("rate"), 2);
}

}  // namespace
}  // namespace purrlo::shelltest
