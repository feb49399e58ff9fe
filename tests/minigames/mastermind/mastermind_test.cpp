// MasterMind (scene 7) played headlessly: the start menu and tutorial, building and
// scoring guesses, the points, the end of a game, pausing and the end overlays.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "game/shared_flags.h"
#include "home/pet_home.h"
#include "minigames/mastermind/Galavana.h"
#include "minigames/mastermind/Tutorial.h"
#include "platform/time.h"
#include "support/headless_game.h"
#include "support/screen_box.h"

namespace purrlo::mastermind {
namespace {

// Drives one headless game for a test. The constructor brings up scene 0 with a memory store, then
// Open or Tabla loads scene 7. Values a test wants the scene to start from, such as "skor", "high"
// or "jezik", go into the store between those two steps.
class MasterIgra {
public:
    // With prviPut false, "MasterPrvi" is stored ahead of the visit, so the scene skips its
    // tutorial. The house flags are reset before the first load because they live outside the game
    // object and would carry over from an earlier test in the same process.
    explicit MasterIgra(bool prviPut = false, int w = 720, int h = 1280) : game(Opcije(w, h)) {
        testing::ResetHouseFlags();
        game.Load(0);
        game.Frames(1);
        if (!prviPut) game.Store().SetString("MasterPrvi", "aa");
    }
    // Static because it runs in the constructor's initializer list, before the game member exists.
    static testing::GameOptions Opcije(int w, int h) {
        testing::GameOptions o;
        o.memoryStore = true;
        o.width = w;
        o.height = h;
        return o;
    }
    void Open() {
        // Loads scene 7 and runs two frames before a test looks at its objects. The store and the
        // flags must be set by now, as they decide between tutorial, menu and board.
        game.Load(7);
        game.Frames(2);
    }
    // Straight to the board, past the explanation, with a known code.
    void Tabla(Kod kod = {0, 0, 1, 2}) {
        // This flag sends the scene straight to the board; without it Open would end at the menu.
        MiniGameFlags::IzMastermind = true;
        Open();
        // The first tap on the board only closes the explanation. Spending it here lets the first
        // colour tap of a test place a peg.
        game.Run("tap @Objashnjenje");
        // Has to follow Open, because a load brings a fresh Galavana with its own code. It must
        // also come before the first guess, which is scored against it.
        g().kombinacija = kod;
    }
    // Looks through inactive objects too, so a test can ask about overlays that are still hidden.
    GameObject* Obj(const std::string& name) { return game.engine().world().FindIncludingInactive(name); }
    // False for an object that does not exist, for one switched off itself and for one under an
    // inactive parent.
    bool Active(const std::string& name) {
        GameObject* o = Obj(name);
        return o && o->activeInHierarchy();
    }
    // Needs scene 7 loaded, since neither pointer is checked. It looks the object up on each call,
    // so it still gives the current board after a reload; a reference kept across a load would
    // dangle.
    Galavana& g() { return *Obj("Master")->Get<Galavana>(); }
    // Plays a whole line through touches: {0, 1, 0, 0} taps Boja0, Boja1, Boja0, Boja0 and then
    // OK. The current line must be empty, because the OK button shows only once four slots are
    // full and further colour taps are ignored.
    void Pokusaj(Kod boje) {
        for (int f : boje) game.Run("tap @Boja" + std::to_string(f));
        game.Run("tap @DugmeOK");
    }
    int Deca(const std::string& roditelj, const std::string& ime) {
        int n = 0;
        // Counts direct children that are switched on and carry the name of an instantiated copy,
        // so "peg_drop" matches "peg_drop(Clone)". The parent must exist.
        for (auto& c : Obj(roditelj)->children()) n += c->name == ime + "(Clone)" && c->activeSelf();
        return n;
    }
    // Counts trace events equal to the whole string. Passing a TraceSize() taken earlier as the
    // start leaves out what happened before that mark.
    int Count(const std::string& event, size_t from = 0) {
        auto ev = game.Events(from);
        return static_cast<int>(std::count(ev.begin(), ev.end(), event));
    }
    int Int(const std::string& k) { return game.Store().GetInt(k); }
    // "Root/child/..." or a name.
    std::string Text(const std::string& path) {
        // Without a slash, find returns npos and substr(0, npos) is the whole name, so both forms
        // share this line. "KrajHolder/YouWon/Score/ScoreText" splits into the root KrajHolder and
        // the child path YouWon/Score/ScoreText.
        const size_t slash = path.find('/');
        GameObject* o = Obj(path.substr(0, slash));
        if (o && slash != std::string::npos) o = o->FindChild(path.substr(slash + 1));
        auto* t = o ? o->Get<TextRenderer>() : nullptr;
        // A missing object or text gives a marker instead of a crash, and the failed comparison
        // then prints it.
        return t ? t->text : "<missing>";
    }
    // Game seconds since the scene loaded: a reload restarts them and the pause overlay holds them
    // still. The time bonus is worked out from their whole part.
    float Vreme() { return game.engine().time().timeSinceLevelLoad(); }

    testing::HeadlessGame game;
};

TEST(MasterMind, FirstVisitOpensTheTutorialLaterOnesTheMenuOrTheBoard) {
    MasterIgra m(true);
    m.Open();
    EXPECT_TRUE(m.Active("Tutorijal"));
    EXPECT_FALSE(m.Active("PocetniMeni"));
    // The game itself stores the mark that the fixture writes for returning players.
    EXPECT_EQ(m.game.Store().GetString("MasterPrvi"), "aa");
    EXPECT_TRUE(CatFlags::UsaoUMiniIgricu);

    // Pages: forward 1 -> 2 -> 3 -> menu; back from page 1 -> menu; Back key = back.
    auto& t = *m.Obj("Tutorijal")->Get<Tutorial>();
    size_t mark = m.game.TraceSize();
    m.game.Run("tap @DugmeForw");
    EXPECT_EQ(t.strana(), 2);
    m.game.Run("key back");
    EXPECT_EQ(t.strana(), 1);
    // The one sound comes from the forward tap; a second would mean that the Back key had played
    // it too.
    EXPECT_EQ(m.Count("sound ZvuciMaster 1 play", mark), 1) << "the Back key turns the page silently";
    // From page 1, two taps reach page 3 and the third leaves for the menu.
    m.game.Run("tap @DugmeForw\ntap @DugmeForw\ntap @DugmeForw");
    EXPECT_TRUE(m.Active("PocetniMeni"));
    EXPECT_FALSE(m.Active("Tutorijal"));
    m.game.Run("tap @HowToDugme");
    // The tutorial was left from page 3, so this shows that it reopens at its first page.
    EXPECT_EQ(t.strana(), 1);
    m.game.Run("tap @DugmeBack");
    EXPECT_TRUE(m.Active("PocetniMeni"));

    // Entering the scene, reading the tutorial and standing in the menu do not count as playing;
    // the flag turns true only after the Play button.
    EXPECT_FALSE(CatFlags::PoceoDaIgraMiniIgricu);
    m.game.Run("tap @PlayDugme");
    m.game.Frames(1);
    EXPECT_TRUE(m.Active("Master"));
    EXPECT_TRUE(CatFlags::PoceoDaIgraMiniIgricu);
    EXPECT_EQ(m.Int("izdruge"), 1);
    EXPECT_EQ(m.Int("skor"), 0);

    m.Open();  // later in the same run: the board at once
    EXPECT_TRUE(m.Active("Master"));
    EXPECT_FALSE(m.Active("PocetniMeni"));
    MiniGameFlags::IzMastermind = false;  // as the hub does
    m.Open();
    EXPECT_TRUE(m.Active("PocetniMeni"));
}

TEST(MasterMind, MenuButtonsActOnlyOnAClickOfTheSameButton) {
    MasterIgra m;
    m.game.Store().SetInt("high", 1234);
    m.Open();
    EXPECT_TRUE(m.Active("PocetniMeni"));
    EXPECT_EQ(m.Text("PocetniMeni/Rekord/Broj"), "1234") << "the best score to beat";
    // The press lands on one button and the release on another, so neither may act: the menu stays
    // and the scene does not change.
    m.game.Run("press @PlayDugme\nrelease @ExitDugme");
    EXPECT_TRUE(m.Active("PocetniMeni"));
    EXPECT_EQ(m.game.engine().currentScene(), 7);
    m.game.Run("tap @ExitDugme");
    m.game.Frames(2);
    EXPECT_EQ(m.game.engine().currentScene(), 1);
    EXPECT_NE(m.game.Find("MasterMind"), nullptr) << "the pet home opens into the mini-games hub";
}

TEST(MasterMind, TheCodeIsDrawnAndShownUnderItsCover) {
    MasterIgra m;
    m.Tabla();
    int lopte = 0;
    for (auto& c : m.Obj("Kombinacija")->children()) {
        // Counts children whether active or not, so a ball left over from an earlier draw would
        // push the total past four.
        ++lopte;
        EXPECT_NEAR(c->localPosition.y, 9.808f, 1e-4);
    }
    EXPECT_EQ(lopte, 4);
    EXPECT_TRUE(m.Active("Poklopac"));
}

TEST(MasterMind, BuildingAGuessOneSlotPerTap) {
    MasterIgra m;
    // Sets the flag by hand instead of calling Tabla, which would use up the tap that closes the
    // explanation, and that tap is tested here.
    MiniGameFlags::IzMastermind = true;
    m.Open();
    m.game.Run("tap @Boja2");  // the tap that closes the explanation places nothing
    EXPECT_FALSE(m.Active("Objashnjenje"));
    EXPECT_FALSE(m.g().postavljeno[0]);
    size_t mark = m.game.TraceSize();
    m.g().kombinacija = {0, 0, 1, 2};
    m.game.Run("tap @Boja3\ntap @Boja3\ntap @Boja5");
    EXPECT_EQ(m.Deca("Linija0", "peg_drop"), 2);
    EXPECT_EQ(m.Deca("Linija0", "peg_paw"), 1);
    // Three pegs are not a guess yet; OK appears with the fourth.
    EXPECT_FALSE(m.Active("DugmeOK"));
    m.game.Run("tap @Boja1");
    EXPECT_TRUE(m.Active("DugmeOK"));
    m.game.Run("tap @Boja2");  // four slots full: nothing
    EXPECT_EQ(m.Deca("Linija0", "peg_leaf"), 0);
    // One sound for each peg placed. The refused fifth tap adds none, and the tap on the
    // explanation came before the mark.
    EXPECT_EQ(m.Count("sound ZvuciMaster 2 play", mark), 4);
    // A tapped peg leaves its slot, and the next colour fills that slot.
    GameObject* drugi = m.g().Zabrisanje[1].get();
    ASSERT_NE(drugi, nullptr);
    // Two pegs share this name, in slots 0 and 1. The checks below show that the tap takes the one
    // in slot 0, and the gap is then filled before any later slot.
    m.game.Run("tap @peg_drop(Clone)");
    EXPECT_FALSE(m.Active("DugmeOK"));
    EXPECT_FALSE(m.g().postavljeno[0]);
    m.game.Run("tap @Boja4");
    EXPECT_TRUE(m.g().postavljeno[0]);
    EXPECT_EQ(m.g().boje[0], 4);
    EXPECT_NEAR(m.g().Zabrisanje[0]->localPosition.x, -1.72f, 1e-4);
    // The four from before, one for taking the peg back and one for placing the new one.
    EXPECT_EQ(m.Count("sound ZvuciMaster 2 play", mark), 6);
}

TEST(MasterMind, AnswerPegsOfALine) {
    struct Slucaj {
        Kod kod, pokusaj;
        int crni, beli;
    };
    // In the first case slot 0 matches in place, leaving 0, 1, 2 of the code against 1, 0, 0 of
    // the guess. The 1 and one 0 pair up for two white pegs, and the last 0 finds no partner,
    // since a code peg is used only once. In the second case the single 1 is already spent on the
    // black peg, so the three spare 1s of the code earn no white.
    const Slucaj slucajevi[] = {{{0, 0, 1, 2}, {0, 1, 0, 0}, 1, 2}, {{1, 1, 1, 1}, {1, 2, 2, 2}, 1, 0}};
    for (const auto& c : slucajevi) {
        MasterIgra m;
        m.Tabla(c.kod);
        size_t mark = m.game.TraceSize();
        m.Pokusaj(c.pokusaj);
        // The index counts from zero, so after one guess it names the second line, and the OK
        // button's height below is computed from that same 1.
        EXPECT_EQ(m.g().indekslinija, 1);
        EXPECT_EQ(m.Deca("Tackice", "CrnaTackica"), c.crni);
        EXPECT_EQ(m.Deca("Tackice", "BelaTackica"), c.beli);
        EXPECT_EQ(m.Count("sound ZvuciMaster 3 play", mark), 1);
        EXPECT_TRUE(m.g().Kliknuto);
        EXPECT_FALSE(m.Active("DugmeOK"));
        EXPECT_NEAR(m.Obj("DugmeOK")->localPosition.y, 1 * 1.98f - 1.3f, 1e-4) << "moved to the next line";
        // Black pegs fill the first answer slots of line 1.
        for (auto& p : m.Obj("Tackice")->children())
            if (p->name == "CrnaTackica(Clone)") { EXPECT_NEAR(p->localPosition.y, -6.6f + 0.75f, 1e-4); }
        EXPECT_TRUE(m.game.TraceContains("pogodjenih i mesta i znaka : " + std::to_string(c.crni) +
                                         "    a pogodjenih samo znaka : " + std::to_string(c.beli)));
    }
}

TEST(MasterMind, SolvingScoresTheLineAndTimeBonusesAndKeepsTheRun) {
    MasterIgra m;
    m.game.Store().SetInt("skor", 40);
    m.Tabla({2, 3, 4, 5});
    EXPECT_EQ(m.Text("skor"), "40");
    // Takes off the time already spent loading and closing the explanation. Stopping at 10.2 s
    // keeps the whole second at 10 while leaving 0.8 s for the taps of the guess.
    m.game.Wait(10.2f - m.Vreme());
    const int t = static_cast<int>(std::floor(m.Vreme()));
    ASSERT_EQ(t, 10);
    size_t mark = m.game.TraceSize();
    m.Pokusaj({2, 3, 4, 5});
    // 40 carried over, 200 for solving on the first line and 10000 / (10 * 10) = 100 for time. The
    // score is stored at once, before the end panel shows.
    EXPECT_EQ(m.Int("skor"), 40 + 200 + 100);
    m.game.Run("tap @Boja0\ntap @Boja0\ntap @Boja0\ntap @Boja0");
    EXPECT_EQ(m.Deca("Linija1", "peg_heart"), 0) << "no more guesses once the end has begun";
    EXPECT_FALSE(m.Active("KrajHolder"));
    // Just past the 2 s between the solving guess and its panel.
    m.game.Wait(2.05f);
    EXPECT_TRUE(m.Active("KrajHolder"));
    EXPECT_TRUE(m.Active("YouWon"));
    EXPECT_FALSE(m.Active("Poklopac")) << "the code is revealed";
    EXPECT_EQ(m.Count("sound ZvuciMaster 4 play", mark), 1);
    EXPECT_EQ(m.Int("pobede"), 1);
    EXPECT_EQ(m.Int("skor"), 340);
    EXPECT_EQ(m.Int("high"), 340) << "a run that beats the best keeps it";
    EXPECT_TRUE(m.game.TraceContains("msg Komunikacija SkorZaMastermind 340"));
    EXPECT_NEAR(m.Obj("YouWon")->FindChild("Score")->localPosition.y, 8.37f, 1e-4);
    EXPECT_EQ(m.Text("KrajHolder/YouWon/Score/ScoreText"), "340");

    // Continue: to the pet home with the score kept for the next game.
    m.game.Run("tap @DugmeContinue");
    m.game.Frames(1);
    EXPECT_EQ(m.game.engine().currentScene(), 1);
    EXPECT_EQ(m.Int("skor"), 340);
}

TEST(MasterMind, TimeAndLineBonusEdges) {
    struct Slucaj {
        float cekanje;  // seconds of play before solving
        int linija;     // the solving line
        int poeni;
    };
    // A first-line solve is worth 200. At second 0 there is no time bonus, where second 1 would
    // already add 10000. At second 150 the integer division 10000 / 22500 gives 0. A -1 means the
    // total depends on how long the earlier guesses took, and it is computed below.
    const Slucaj slucajevi[] = {{0, 1, 200}, {150.5f, 1, 200}, {0, 8, -1}};
    for (const auto& c : slucajevi) {
        MasterIgra m;
        m.Tabla({1, 1, 1, 1});
        m.game.Wait(c.cekanje);
        for (int l = 1; l < c.linija; ++l) m.Pokusaj({2, 2, 2, 2});
        // Read just before the solving guess, so the expected bonus rests on the same whole second
        // as long as the taps do not cross into the next one.
        const int t = static_cast<int>(std::floor(m.Vreme()));
        m.Pokusaj({1, 1, 1, 1});
        // Solving on the eighth line is worth 10. The time part squares whole seconds and drops
        // the fraction: t = 3 would give 10000 / 9 = 1111, so 1121 in all. The test for t > 0 also
        // keeps the division away from zero.
        const int ocekivano = c.poeni >= 0 ? c.poeni : 10 + (t > 0 ? 10000 / (t * t) : 0);
        EXPECT_EQ(m.Int("skor"), ocekivano) << "line " << c.linija << " after " << t << " s";
        m.game.Wait(2.1f);
        EXPECT_TRUE(m.Active("KrajHolder")) << "solving the 8th line is a win";
        EXPECT_FALSE(m.Active("KrajHolder2"));
    }
}

// The lost panel, upright and wide, in languages with long words and other scripts:
// the "code was" tag leaves the revealed code and the last guess in full view, its
// text keeps on the tag, and the close button keeps inside the card's dashed border.
TEST(MasterMind, TheLostPanelLeavesTheCodeAndTheLastGuessInView) {
    struct Ekran { int w, h; };
    for (const Ekran e : {Ekran{720, 1280}, Ekran{1280, 720}})
        for (const char* jezik : {"Engleski", "Nemacki", "Arapski", "Tajlandski"}) {
            SCOPED_TRACE(std::to_string(e.w) + "x" + std::to_string(e.h) + " " + jezik);
            MasterIgra m(false, e.w, e.h);
            // Stored before the scene loads, so that its texts come up in this language.
            m.game.Store().SetString("jezik", jezik);
            m.Tabla({1, 1, 1, 1});
            // No 2 occurs in the code, so all eight lines miss and the game is lost.
            for (int l = 0; l < 8; ++l) m.Pokusaj({2, 2, 2, 2});
            m.game.Wait(2.5f);
            ASSERT_TRUE(m.Active("YouLost"));
            const Camera& cam = *m.g().kamera.get();
            using testing::BoxOf;
            const testing::ScreenBox tag = BoxOf(cam, *m.Obj("KodPodloga"));
            EXPECT_TRUE(tag.Inside(testing::Screen(e.w, e.h)));
            EXPECT_TRUE(testing::TextBoxOf(cam, *m.Obj("KodJe")).Inside(tag)) << tag;
            int pegovi = 0;
            // Linija7 is the eighth line, counted from zero, and holds the last guess; Kombinacija
            // holds the code.
            for (const char* red : {"Linija7", "Kombinacija"})
                for (auto& peg : m.Obj(red)->children()) {
                    if (!peg->activeSelf()) continue;
                    ++pegovi;
                    EXPECT_FALSE(tag.Overlaps(BoxOf(cam, *peg))) << red << " " << BoxOf(cam, *peg);
                }
            // Four pegs from each row. Without this count the overlap check would pass on empty
            // rows.
            EXPECT_EQ(pegovi, 8) << "the last guess and the code";
            const testing::ScreenBox unutra = testing::InsideCard(BoxOf(cam, *m.Obj("KrajHolder2")->FindChild("Panel")));
            EXPECT_TRUE(BoxOf(cam, *m.Obj("KrajHolder2")->FindChild("YouLost/iksic")).Inside(unutra));
        }
}

// The pause card keeps its title, buttons and captions inside the dashed border.
TEST(MasterMind, ThePauseCardKeepsItsContentInsideTheBorder) {
    struct Ekran { int w, h; };
    for (const Ekran e : {Ekran{720, 1280}, Ekran{1280, 720}})
        for (const char* jezik : {"Engleski", "Nemacki", "Tajlandski"}) {
            SCOPED_TRACE(std::to_string(e.w) + "x" + std::to_string(e.h) + " " + jezik);
            MasterIgra m(false, e.w, e.h);
            m.game.Store().SetString("jezik", jezik);
            m.Tabla();
            m.game.Run("tap @DugmePauza");
            ASSERT_TRUE(m.Active("HolderPauza"));
            const Camera& cam = *m.g().kamera.get();
            GameObject& p = *m.Obj("HolderPauza");
            const testing::ScreenBox unutra = testing::InsideCard(testing::BoxOf(cam, *p.FindChild("Panel")));
            for (const char* ime : {"Naslov", "Resume", "Restart", "Quit", "ResumeNatpis", "RestartNatpis", "QuitNatpis"}) {
                GameObject& o = *p.FindChild(ime);
                // Captions are measured by their drawn text, which changes with the language, and
                // the buttons by their object's box.
                const testing::ScreenBox b = o.Get<TextRenderer>() ? testing::TextBoxOf(cam, o) : testing::BoxOf(cam, o);
                EXPECT_TRUE(b.Inside(unutra)) << ime << " " << b << " in " << unutra;
            }
        }
}

TEST(MasterMind, AnUnsolvedEighthLineLosesOnce) {
    MasterIgra m;
    m.game.Store().SetInt("skor", 500);
    m.game.Store().SetInt("high", 300);
    m.Tabla({1, 1, 1, 1});
    size_t mark = m.game.TraceSize();
    for (int l = 0; l < 8; ++l) m.Pokusaj({2, 2, 2, 2});
    m.game.Run("tap @Boja2\ntap @Boja2");  // a ninth line has no row: ignored
    // Eight finished lines leave the index one past the last row, and the extra taps must not move
    // it.
    EXPECT_EQ(m.g().indekslinija, 8);
    m.game.Wait(2.1f);
    EXPECT_TRUE(m.Active("KrajHolder2"));
    EXPECT_TRUE(m.Active("YouLost"));
    EXPECT_EQ(m.Count("sound ZvuciMaster 5 play", mark), 1);
    // A loss ends the run: the stored score returns to zero after the 500 has been compared with
    // the old best of 300.
    EXPECT_EQ(m.Int("skor"), 0);
    EXPECT_EQ(m.Int("high"), 500) << "beaten: stored";
    EXPECT_EQ(m.Text("KrajHolder2/YouLost/Score/HighScoreText"), "500");
    EXPECT_TRUE(m.game.TraceContains("msg Komunikacija SkorZaMastermind 500"));
    m.game.Wait(3);
    // Another 3 s on, the losing sound has still played only once, so the end is not run again
    // while its panel is up.
    EXPECT_EQ(m.Count("sound ZvuciMaster 5 play", mark), 1);

    // Not beaten: the best stays and nothing is reported.
    MasterIgra n;
    n.game.Store().SetInt("skor", 100);
    n.game.Store().SetInt("high", 300);
    n.Tabla({1, 1, 1, 1});
    for (int l = 0; l < 8; ++l) n.Pokusaj({2, 2, 2, 2});
    n.game.Wait(2.1f);
    EXPECT_EQ(n.Int("high"), 300);
    EXPECT_EQ(n.Int("skor"), 0);
    EXPECT_EQ(n.Text("KrajHolder2/YouLost/Score/HighScoreText"), "300");
    // The panel still shows the 100 points of the lost run, although the stored score is already
    // zero.
    EXPECT_EQ(n.Text("KrajHolder2/YouLost/Score/ScoreText"), "100");
    EXPECT_FALSE(n.game.TraceContains("SkorZaMastermind"));
    n.game.Run("tap @DugmeContinue");
    n.game.Frames(1);
    // After a loss the button leads to scene 0, while after a win the button of the same name
    // leads to the pet home, scene 1.
    EXPECT_EQ(n.game.engine().currentScene(), 0);
}

// Between the last line and its panel the board plays its 2 s farewell; no way into
// the pause menu (and out through Quit or Restart) may keep a lost run or drop a won one.
TEST(MasterMind, AnEndUnderWayCannotBeEscapedThroughAPause) {
    // Each case is a pair of input scripts: pauza tries to open the pause menu while the end is
    // under way, and izlaz is the way out a player would take if it opened.
    struct Slucaj {
        const char* pauza;
        const char* izlaz;
        bool pobeda;
    };
    const Slucaj slucajevi[] = {
        {"tap @DugmePauza", "tap @Quit", false},
        {"key back", "tap @Restart", false},
        {"app pause\napp resume", "tap @Quit", false},
        {"tap @DugmePauza", "tap @Quit", true},
        {"app pause\napp resume", "tap @Restart", true},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(std::string(c.pauza) + " then " + c.izlaz + (c.pobeda ? ", won" : ", lost"));
        MasterIgra m;
        m.game.Store().SetInt("skor", 700);
        m.game.Store().SetInt("high", 300);
        m.game.Store().SetInt("pobede", 4);
        m.Tabla({1, 1, 1, 1});
        if (c.pobeda) {
            m.Pokusaj({1, 1, 1, 1});
        } else {
            for (int l = 0; l < 8; ++l) m.Pokusaj({2, 2, 2, 2});
        }
        m.game.Frames(1);
        m.game.Run(c.pauza);
        m.game.Frames(1);
        EXPECT_FALSE(m.Active("HolderPauza")) << "the end waits for its panel";
        // Runs only if the check above has failed. The test goes on regardless, so the checks
        // below also show what the escape did to the stored run.
        if (m.Active("HolderPauza")) m.game.Run(c.izlaz);
        m.game.Frames(2);
        // The win adds 200 for the first line and no time bonus, as the clock is still in second
        // 0. The loss clears the run.
        const int skor = c.pobeda ? 700 + 200 : 0;  // solved within the first second
        EXPECT_EQ(m.Int("skor"), skor);
        // The carried 700 already beats the best of 300, so a loss stores 700 and a win stores
        // 900.
        EXPECT_EQ(m.Int("high"), c.pobeda ? skor : 700);
        EXPECT_EQ(m.Int("pobede"), c.pobeda ? 5 : 4);
        // The end panel exists only in scene 7, so its check is skipped if an exit has already
        // loaded another scene.
        if (m.game.engine().currentScene() == 7) {
            m.game.Wait(2.1f);
            EXPECT_TRUE(m.Active(c.pobeda ? "YouWon" : "YouLost"));
        }
    }
}

TEST(MasterMind, TheShownScoreNeverExceedsTheCap) {
    MasterIgra m;
    m.game.Store().SetInt("skor", 999950);
    m.Tabla({0, 1, 2, 3});
    m.Pokusaj({0, 1, 2, 3});
    m.game.Wait(2.1f);
    // The line bonus alone would bring 999950 to 1000150, so both the stored and the shown score
    // stop at 999999.
    EXPECT_EQ(m.Int("skor"), 999999);
    EXPECT_EQ(m.Text("KrajHolder/YouWon/Score/ScoreText"), "999999");
}

TEST(MasterMind, PauseStopsTheClockAndResumesIt) {
    MasterIgra m;
    m.Tabla();
    m.game.Run("tap @Boja0");
    m.game.Run("tap @DugmePauza");
    EXPECT_TRUE(m.Active("HolderPauza"));
    EXPECT_FALSE(m.Active("HUD"));
    EXPECT_EQ(m.game.engine().time().timeScale(), 0);
    EXPECT_EQ(m.Int("klik"), 0);
    const float t = m.Vreme();
    // The wait goes on while the time scale is 0, so a game clock that still ran would be 5 s
    // further on.
    m.game.Wait(5);
    EXPECT_NEAR(m.Vreme(), t, 1e-4) << "the game clock stops";
    m.game.Run("tap @Boja1");
    // Boja0 filled slot 0 before the pause, so slot 1 is where a tap getting through the overlay
    // would show.
    EXPECT_FALSE(m.g().postavljeno[1]) << "the board takes no taps under the pause overlay";
    m.game.Run("tap @Resume");
    EXPECT_FALSE(m.Active("HolderPauza"));
    EXPECT_TRUE(m.Active("HUD"));
    EXPECT_EQ(m.game.engine().time().timeScale(), 1);

    // The Back key pauses; the next Back resumes and does not pause again.
    m.game.Run("key back");
    EXPECT_TRUE(m.Active("HolderPauza"));
    m.game.Frames(1);
    m.game.Run("key back");
    // Two frames give the same key press a chance to reach the board as well, which would pause it
    // again.
    m.game.Frames(2);
    EXPECT_FALSE(m.Active("HolderPauza"));
    EXPECT_EQ(m.game.engine().time().timeScale(), 1);
    m.game.Run("key back\ntap @Quit");
    m.game.Frames(1);
    EXPECT_EQ(m.game.engine().currentScene(), 1);
    // Leaving through Quit has to restore the time scale, or the pet home would start with its
    // clock stopped.
    EXPECT_EQ(m.game.engine().time().timeScale(), 1);
}

TEST(MasterMind, OverlayCloseAndTheBackKeyNeedingTwoPresses) {
    MasterIgra m;
    m.game.Store().SetInt("skor", 70);
    m.Tabla({0, 1, 2, 3});
    m.Pokusaj({0, 1, 2, 3});
    m.game.Wait(2.1f);
    ASSERT_TRUE(m.Active("YouWon"));
    m.game.Run("key back");
    m.game.Frames(1);
    EXPECT_EQ(m.game.engine().currentScene(), 7) << "the first Back only arms the key";
    m.game.Run("key back");
    m.game.Frames(1);
    EXPECT_EQ(m.game.engine().currentScene(), 0);
    // Leaving to scene 0 gives up the run even after a win; Continue and play again keep its
    // score.
    EXPECT_EQ(m.Int("skor"), 0);

    MasterIgra n;
    n.Tabla({0, 1, 2, 3});
    n.Pokusaj({0, 1, 2, 3});
    n.game.Wait(2.1f);
    // Read rather than computed, so the comparison after the reload does not depend on the time
    // bonus.
    const int skor = n.Int("skor");
    n.game.Run("tap @DugmePonovo");  // play again: the board at once, the run goes on
    n.game.Frames(2);
    EXPECT_EQ(n.game.engine().currentScene(), 7);
    EXPECT_TRUE(n.Active("Master"));
    EXPECT_EQ(n.Text("skor"), std::to_string(skor));
    n.game.Run("tap @Objashnjenje");
    // The reload brought a new board, so its explanation has to be closed and the known code set
    // once more.
    n.g().kombinacija = {0, 1, 2, 3};
    n.Pokusaj({0, 1, 2, 3});
    n.game.Wait(2.1f);
    // The close button ends the run in one tap, with the same result as two Back presses.
    n.game.Run("tap @iksic");
    n.game.Frames(1);
    EXPECT_EQ(n.game.engine().currentScene(), 0);
    EXPECT_EQ(n.Int("skor"), 0);
}

TEST(MasterMind, TheScreensSpeakThePlayersLanguage) {
    MasterIgra m;
    m.game.Store().SetString("jezik", "Nemacki");
    m.Open();
    EXPECT_EQ(m.Text("PocetniMeni/PlayDugme/Tekst"), "Spielen");
    EXPECT_EQ(m.Text("Master/Objashnjenje/Tekst"), "Tippe die Farben an, um die Reihe zu füllen. Tippe einen Stein an, um ihn zurückzunehmen.");
    EXPECT_EQ(m.Text("KrajHolder/YouWon/Score/ScoreNatpis"), "Punkte");
    EXPECT_EQ(m.Text("KrajHolder2/YouLost/Score/HighScoreNatpis"), "Rekord");
    EXPECT_EQ(m.Text("HolderPauza/Naslov"), "Pause");

    MasterIgra t;
    t.game.Store().SetString("jezik", "Tajlandski");
    t.Open();
    // Thai needs a font of its own, so changing the language has to change the renderer's font as
    // well as the words.
    EXPECT_EQ(t.Obj("PocetniMeni")->FindChild("Naslov")->Get<TextRenderer>()->font, "thai");
}

TEST(MasterMind, LeavingTheAppPausesTheBoard) {
    MasterIgra m;
    m.Tabla();
    // No 5 is in the default code, so this line is used up and the game goes on.
    m.Pokusaj({5, 5, 5, 5});
    m.game.Run("app pause\napp resume");
    m.game.Frames(1);
    EXPECT_TRUE(m.Active("HolderPauza"));
    // One guess has been sent by now; in the pause test, with a peg placed but no guess sent, the
    // same key reads 0.
    EXPECT_EQ(m.Int("klik"), 1);
    m.game.Run("tap @Resume");
    EXPECT_EQ(m.game.engine().time().timeScale(), 1);
    EXPECT_FALSE(m.Active("HolderPauza"));
}

}  // namespace
}  // namespace purrlo::mastermind
