// The common mini-game screens: the pause menu, the game-over overlay with its advert
// rhythm, and Jumping Kitty's pause button, in Flappy Kitty and in a bare test scene.
#include <gtest/gtest.h>

#include "home/kontrolaEkrana.h"
#include "minigames/common/HudSkripta.h"
#include "minigames/common/PauseScript.h"
#include "minigames/common/VelicinaPanela.h"
#include "minigames/common/ekrani.h"
#include "minigames/flappy_game.h"
#include "minigames/mastermind/Tutorial.h"
#include "platform/engine.h"
#include "shell/Komunikacija.h"
#include "support/screen_box.h"

namespace purrlo::testing {
namespace {

// Another mini-game with the common end screen, to switch games between game overs.
constexpr int kDrugaIgra = 97;
// The initialiser runs with the program's static initialisation, before a test starts, so scene 97
// can be loaded like a real game. The constant's own value carries nothing; the registration is
// the side effect that counts.
const bool kDrugaIgraRegistered = [] {
    SceneRegistry::Register(kDrugaIgra, "test game", [](Engine& e) {
        GameObject& hudKam = e.world().Create("HudKamera");
        hudKam.localPosition = {0, 0, -10};
        auto& cam = hudKam.Add<Camera>();
        MiniEkraniOpis o;
        o.hudCamera = &cam;
        o.layer = 0;
        o.imeIgre = "Kraj test game";
        GameObject& crno = e.world().Create("Crno");
        // The cover starts hidden, so its first activation in a test is the moment it is shown,
        // which Svedok's OnEnable can note.
        crno.SetActive(false);
        o.crno = &crno;
        o.landscape = true;
        NapraviMiniEkrane(e, o);
    });
    return true;
}();

// Notes that its object was shown.
struct Svedok : ScriptOf<Svedok> {
    // Static, because the flag is read after Quit has left the scene that held the object. It also
    // outlives a test, so whoever uses it must reset it first.
    static inline bool shown = false;
    void OnEnable() override { shown = true; }
};

// Counts from a trace mark taken once, so the results add up over restarts and scene changes: the
// advert test reads 1, 1 and 2, not a fresh count for each game over.
struct Counter {
    FlappyGame& f;
    size_t from;
    int Adverts() { return f.Count("msg Komunikacija Reklame \"KrajMiniIgrice\"", from); }
};

// The end comes as a message to the controller instead of a crash, so it does not depend on where
// the obstacles stand. The two frames let the overlay appear and report before a test reads the
// trace.
void FlappyGameOver(FlappyGame& f) {
    f.Tap();
    f.Obj("Kontrola")->SendMessage("KrajIgre");
    f.game.Frames(2);
}

// The rhythm hangs on the static BrojSmrti, which no scene load may reset. From 1, three game
// overs bring it to 4, with an advert on the first and the third and none on the second.
TEST(CommonScreens, AdvertRhythmRunsOnAcrossRestartsAndGames) {
    FlappyGame f;
    KrajIgrice::BrojSmrti = 1;  // as after the app starts
    f.Open();
    Counter c{f, f.game.TraceSize()};
    FlappyGameOver(f);
    EXPECT_EQ(c.Adverts(), 1) << "1st game over";
    EXPECT_EQ(f.Count("msg Komunikacija FlurryDogadjaj \"Kraj Flappy Kitty\"", c.from), 1);
    f.game.Run("tap @Restart\nframes 1");
    EXPECT_EQ(f.game.engine().currentScene(), 2);
    FlappyGameOver(f);
    EXPECT_EQ(c.Adverts(), 1) << "2nd: none";
    f.game.Load(kDrugaIgra);
    f.game.Frames(1);
    // This scene has the screens but no game controller, so the overlay is switched on by hand.
    // Showing it must by itself count as a game over.
    f.Obj("KrajEkran")->SetActive(true);
    f.game.Frames(2);
    EXPECT_EQ(c.Adverts(), 2) << "3rd, in another game";
    EXPECT_EQ(KrajIgrice::BrojSmrti, 4);
}

// The time scale belongs to the engine and not to the scene, so a pause not undone on the way out
// would leave the pet home standing still. The ASSERT on 0 makes sure that there was a pause to
// undo.
TEST(CommonScreens, QuitWhilePausedLeavesTimeScaleOneInThePetHome) {
    FlappyGame f;
    f.Open();
    f.Tap();
    f.game.Run("tap @PauzaDugme");
    ASSERT_EQ(f.timeScale(), 0);
    f.game.Run("tap @Quit\nframes 1");
    EXPECT_EQ(f.game.engine().currentScene(), 1);
    EXPECT_EQ(f.timeScale(), 1);
}

// The first three rows press one button and let go elsewhere, so the game must stay paused in
// scene 2 with its menu open. In the first row neither Restart, which was pressed, nor Quit, which
// was under the release, may act. The last row is the counterpart: a proper tap does restart.
TEST(CommonScreens, ButtonsActOnlyOnReleaseOverThePressedOne) {
    struct Case { const char* what; const char* gesture; int scene; float scale; bool menu; };
    const Case cases[] = {
        {"press Restart, release Quit", "press @Restart\nrelease @Quit\nframes 1", 2, 0, true},
        {"press Quit, release Resume", "press @Quit\nrelease @Resume\nframes 1", 2, 0, true},
        {"press Resume, release outside", "press @Resume\nrelease 20 20\nframes 1", 2, 0, true},
        {"Restart", "tap @Restart\nframes 1", 2, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FlappyGame f;
        f.Open();
        f.Tap();
        f.game.Run("tap @PauzaDugme");
        size_t mark = f.game.TraceSize();
        ASSERT_TRUE(f.game.Run(c.gesture));
        EXPECT_EQ(f.game.engine().currentScene(), c.scene);
        // A restart of scene 2 ends in scene 2 again, so the scene number alone cannot tell it
        // from nothing happening. The load event in the trace can: none for a stray release, one
        // for Restart.
        EXPECT_EQ(f.Count("scene 2", mark), c.menu ? 0 : 1);
        EXPECT_EQ(f.timeScale(), c.scale);
        EXPECT_EQ(f.Active("PauzaMeni"), c.menu);
        EXPECT_FALSE(kontrolaEkrana::izIgrica);
    }
}

// Back is pressed in three states: in play, over the pause menu and over the end screen. In each
// the advert takes the key and the screen below stays as it was, which gives the three
// SkloniChartboost messages counted at the end.
TEST(CommonScreens, BackKeyWhileAFullScreenAdvertShowsOnlyAsksToCloseIt) {
    FlappyGame f;
    f.Open();
    f.Tap();
    Komunikacija::Chartboost = true;
    size_t mark = f.game.TraceSize();
    f.game.Run("key back");
    EXPECT_EQ(f.timeScale(), 1) << "the game is not paused under the advert";
    f.game.Run("tap @PauzaDugme");
    f.game.Run("key back");
    EXPECT_TRUE(f.Active("PauzaMeni"));
    // The menu is hidden directly, not through Resume, to clear the way for the game-over overlay,
    // the third state.
    f.Obj("PauzaMeni")->SetActive(false);
    f.Obj("Kontrola")->SendMessage("KrajIgre");
    f.game.Frames(1);
    f.game.Run("key back\nframes 1");
    // Without the advert, Back on an end screen leaves for the pet home, scene 1; still being in
    // scene 2 shows that the overlay did not get the key.
    EXPECT_EQ(f.game.engine().currentScene(), 2);
    EXPECT_EQ(f.Count("msg Komunikacija SkloniChartboost", mark), 3);
    // The flag is static, so left on it would swallow the Back key in tests that run later in the
    // same process.
    Komunikacija::Chartboost = false;
}

// FlappyGame serves just as the harness here; its own scene is not opened. With no controller in
// scene 97, the pause is put together by hand from the menu and a time scale of 0, which Quit must
// set back to 1.
TEST(CommonScreens, QuitFromALandscapeGameCoversTheScreenAndLeaves) {
    FlappyGame f;
    f.game.Load(kDrugaIgra);
    f.game.Frames(1);
    GameObject* crno = f.Obj("Crno");
    crno->Add<Svedok>();
    f.Obj("PauzaMeni")->SetActive(true);
    f.game.engine().time().SetTimeScale(0);
    // Cleared after the witness is attached and right before the tap, so that only a cover shown
    // by Quit can set it.
    Svedok::shown = false;
    f.game.Run("tap @Quit\nframes 1");
    EXPECT_TRUE(Svedok::shown) << "the black cover hides the turn to portrait";
    EXPECT_EQ(f.game.engine().currentScene(), 1);
    EXPECT_EQ(f.timeScale(), 1);
}

// No scene is loaded: a camera, a touchable button and an empty receiver are enough. The receiver
// has no script, so the watched message in the trace is the whole result, and nothing really
// pauses.
TEST(CommonScreens, JumpingKittyPauseButtonOnlyWhileAlive) {
    HeadlessGame game(FlappyOptions());
    game.engine().WatchMessagesTo("kobeGlavni");
    GameObject& camObj = game.engine().world().Create("Kamera");
    camObj.localPosition = {0, 0, -10};
    camObj.Add<Camera>();
    GameObject& kobe = game.engine().world().Create("kobeGlavni");
    (void)kobe;
    GameObject& dugme = game.engine().world().Create("PauzaDugme");
    dugme.Add<TouchCollider>();
    bool dead = false;
    // The callback captures dead by reference, so the button asks for the state at each tap, and
    // changing the variable below is enough to kill the kitty.
    dugme.Add<HudSkripta>().mrtav = [&] { return dead; };
    game.Run("tap @PauzaDugme");
    EXPECT_TRUE(game.TraceContains("msg kobeGlavni Pauziraj"));
    // Without this the message of the first tap would still be in the trace and the check after
    // the second would fail.
    game.ClearTrace();
    dead = true;
    game.Run("tap @PauzaDugme");
    EXPECT_FALSE(game.TraceContains("msg kobeGlavni Pauziraj"));
}

// The expected scale is the view's height over the panel's: 12.8 / 8.5, about 1.51, at 1280x720.
// In the upright rows the width is the limit and the scale stays 1, even at 720x1600, where there
// is height to spare. Pause menu and end screen must come to the same factor.
TEST(CommonScreens, PanelsFillWideScreensAndReadRightToLeftInArabic) {
    struct Case { int w, h; const char* jezik; float scale; bool scoreOnRight; };
    const Case cases[] = {
        {720, 1280, "Engleski", 1.0f, false},
        {1280, 720, "Engleski", 12.8f / 8.5f, false},   // as tall as the view allows
        {720, 1600, "Engleski", 1.0f, false},           // a slim phone: its view keeps the 7.2 width
        {1280, 720, "Arapski", 12.8f / 8.5f, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " " + c.jezik);
        GameOptions o = FlappyOptions();
        o.width = c.w;
        o.height = c.h;
        FlappyGame f(o);
        // Stored before Open, so that scene 2 is built with this language already set.
        f.game.Run(std::string("set store jezik string ") + c.jezik);
        f.Open();
        f.Tap();
        f.game.Run("tap @PauzaDugme");
        EXPECT_NEAR(f.Obj("PauzaMeni")->localScale.x, c.scale, 1e-3f);
        f.game.Run("tap @Resume");
        EXPECT_EQ(f.timeScale(), 1) << "the scaled buttons are hit where they are drawn";
        f.Obj("Kontrola")->SendMessage("KrajIgre");
        f.game.Frames(2);
        EXPECT_NEAR(f.Obj("KrajEkran")->localScale.x, c.scale, 1e-3f);
        const float score = f.Obj("ScoreText")->localPosition.x, best = f.Obj("HighScoreText")->localPosition.x;
        // Comparing the two positions tests the mirroring without fixing coordinates: the score
        // stands left of the best, and right of it in Arabic.
        EXPECT_EQ(score > best, c.scoreOnRight);
        EXPECT_EQ(f.Obj("ScoreNatpis")->localPosition.x, score) << "each label over its number";
    }
}

// The game-over card of every game that uses it, upright and wide, in the languages
// with long texts and in Arabic (mirrored): the trophy stands clear of the dashed
// border and of the best label's box, however long the label.
TEST(CommonScreens, TheTrophyStaysInsideTheCardsBorderInEveryGame) {
    constexpr float kMargina = 0.03f;  // at least this share of the card's width inside its border
    struct Screen2 { int w, h; };
    // Five games, two screen shapes and four languages make 40 runs, each with a new engine and
    // store, so no language or size carries over. The trace names the combination that failed.
    for (int igra : {2, 3, 4, 5, 6})
        for (const Screen2 sc : {Screen2{720, 1280}, Screen2{1280, 720}})
            for (const char* jezik : {"Nemacki", "Francuski", "Arapski", "Tajlandski"}) {
                SCOPED_TRACE(std::to_string(igra) + " " + std::to_string(sc.w) + "x" + std::to_string(sc.h) + " " + jezik);
                GameOptions o;
                o.memoryStore = true;
                o.width = sc.w;
                o.height = sc.h;
                HeadlessGame game(o);
                game.Store().SetString("jezik", jezik);
                game.Load(igra);
                game.Frames(1);
                GameObject* kraj = game.engine().world().FindIncludingInactive("KrajEkran");
                ASSERT_NE(kraj, nullptr);
                // The overlay is shown without playing, so the card is measured with the texts it
                // has at load. Two frames follow, since the panel takes its size from the camera
                // while running.
                kraj->SetActive(true);
                game.Frames(2);
                // The boxes are screen boxes, so they must be projected with the camera the panel
                // is sized for; another camera's view would put them elsewhere.
                const Camera* cam = kraj->Get<VelicinaPanela>()->kamera.get();
                ASSERT_NE(cam, nullptr);
                const ScreenBox karta = BoxOf(*cam, *kraj->FindChild("Panel"));
                const ScreenBox unutra = InsideCard(karta);
                const ScreenBox pehar = BoxOf(*cam, *kraj->FindChild("Pehar"));
                // The margin is a share of the full card's width but is kept from the dashed
                // border, which lies further in. A card 600 wide asks for 18 clear on the trophy's
                // sides.
                EXPECT_TRUE(pehar.Inside(unutra, karta.w() * kMargina)) << pehar << " in " << unutra;
                EXPECT_FALSE(pehar.Overlaps(TextBoxOf(*cam, *kraj->FindChild("HighScoreNatpis"))));
            }
}

// The instruction cards drawn with the same card art (Cat vs. Dog's pages, MasterMind's
// how-to-play) keep their texts, at the widest they may grow, and their buttons inside
// the dashed border, upright and wide.
TEST(CommonScreens, InstructionCardsKeepTheirContentInsideTheDashedBorder) {
    // koren is the object that knows the camera, strana the page below it that holds the Panel,
    // and sadrzaj the names of what must lie inside that panel's border.
    struct Karta { int igra; const char* koren; const char* strana; std::vector<const char*> sadrzaj; };
    const Karta karte[] = {
        {4, "ObjasnjenjeWatch", "Sredina", {"Uputstvo1", "Uputstvo2"}},
        {4, "ObjasnjenjeWatch", "LevoStrana", {"Uputstvo3"}},
        {7, "Tutorijal", "Tutorijal", {"Red0", "Red1", "Red2", "DugmeBack", "DugmeForw"}},
    };
    struct Screen2 { int w, h; };
    for (const Karta& k : karte)
        for (const Screen2 sc : {Screen2{720, 1280}, Screen2{1280, 720}}) {
            SCOPED_TRACE(std::string(k.strana) + " " + std::to_string(sc.w) + "x" + std::to_string(sc.h));
            GameOptions o;
            o.memoryStore = true;
            o.width = sc.w;
            o.height = sc.h;
            HeadlessGame game(o);
            game.Load(k.igra);
            game.Frames(2);
            World& w = game.engine().world();
            GameObject* koren = w.FindIncludingInactive(k.koren);
            ASSERT_NE(koren, nullptr);
            // MasterMind keeps the camera in its Tutorial script, while the Cat vs. Dog pages are
            // sized by a VelicinaPanela on their common root.
            const Camera* cam = k.igra == 7 ? koren->Get<mastermind::Tutorial>()->kamera.get()
                                            : koren->Get<VelicinaPanela>()->kamera.get();
            ASSERT_NE(cam, nullptr);
            // In MasterMind the root is itself the page, so its strana entry serves only the
            // trace. A Cat vs. Dog page may be hidden, as LevoStrana is while the first page
            // shows, and is measured all the same.
            GameObject* strana = k.igra == 7 ? koren : koren->FindChild(k.strana);
            const ScreenBox unutra = InsideCard(BoxOf(*cam, *strana->FindChild("Panel")));
            for (const char* ime : k.sadrzaj) {
                GameObject* d = w.FindIncludingInactive(ime);
                ASSERT_NE(d, nullptr) << ime;
                // A text is measured by the box it may fill, not by its present words, so a longer
                // translation is covered too. Buttons have no TextRenderer and are measured as
                // drawn.
                const ScreenBox b = d->Get<TextRenderer>() ? TextBoxOf(*cam, *d) : BoxOf(*cam, *d);
                EXPECT_TRUE(b.Inside(unutra)) << ime << " " << b << " in " << unutra;
            }
        }
}

// Every game with a pause button, played to its own game over: a tap where the pause
// button was neither pauses nor changes the result, and the overlay stays.
TEST(CommonScreens, ATapWhereThePauseButtonWasDuringGameOverChangesNothing) {
    struct Igra { int scena; const char* start; };  // the tap that starts the run
    const Igra igre[] = {{2, "360 760"}, {3, "360 760"}, {4, "360 500"}, {5, "360 760"}, {6, "360 760"}};
    for (const Igra& g : igre) {
        SCOPED_TRACE(g.scena);
        HeadlessGame game(FlappyOptions());
        ResetHouseFlags();
        game.Load(0);
        game.Frames(1);
        // With the instructions marked as read, Cat vs. Dog opens on its last page and one tap
        // starts it. On a first play that tap would just turn a page and the run would never
        // begin.
        game.Store().SetString("tutWatch", "aa");
        game.Load(g.scena);
        game.Frames(2);
        GameObject* dugme = game.Find("PauzaDugme");
        ASSERT_NE(dugme, nullptr);
        // The button's place is noted while it is visible, because Find no longer returns it once
        // the overlay hides it. The later tap must therefore go by coordinates, rounded to whole
        // pixels for the input script.
        const std::optional<Vec2> gde = game.runner().ScreenPointOf(*dugme);
        ASSERT_TRUE(gde.has_value());
        const std::string tacka = std::to_string(std::lround(gde->x)) + " " + std::to_string(std::lround(gde->y));
        game.Run(std::string("press ") + g.start + "\nrelease " + g.start);
        // One tap starts the run and no more follow, so the game has to be lost by itself. The
        // overlay is looked for once a second, for at most 60 seconds of game time.
        for (int s = 0; s < 60 && !game.Find("KrajEkran"); ++s) game.Wait(1);
        ASSERT_NE(game.Find("KrajEkran"), nullptr) << "the run ends on its own";
        game.Wait(0.5f);
        EXPECT_EQ(game.Find("PauzaDugme"), nullptr) << "hidden behind the game-over overlay";
        auto tekst = [&](const char* ime) { return game.Find(ime)->Get<TextRenderer>()->text; };
        const std::string score = tekst("ScoreText"), best = tekst("HighScoreText");
        game.Run("press " + tacka + "\nrelease " + tacka);
        game.Wait(0.5f);
        // Three ways for the tap to do harm are ruled out: opening the menu, stopping time without
        // a menu, and closing the overlay. The two texts then show that neither the score nor the
        // best has moved.
        EXPECT_EQ(game.Find("PauzaMeni"), nullptr);
        EXPECT_EQ(game.engine().time().timeScale(), 1);
        EXPECT_NE(game.Find("KrajEkran"), nullptr);
        EXPECT_EQ(tekst("ScoreText"), score);
        EXPECT_EQ(tekst("HighScoreText"), best);
    }
}

// The anchor, 4 above the panel's origin, starts at 0.5 + 4 = 4.5. At scale 12.8 / 10 = 1.28 it
// would lie 5.12 above the origin, so the panel must sink to 4.5 - 5.12 = -0.62 to hold it there.
// The anchor's x is 0, so growing moves nothing sideways and x stays 1.
TEST(CommonScreens, AGrowingScreenKeepsItsAnchorInPlace) {
    GameOptions o = FlappyOptions();
    o.width = 1280;
    o.height = 720;
    HeadlessGame game(o);
    GameObject& camObj = game.engine().world().Create("Kamera");
    camObj.localPosition = {0, 0, -10};
    Camera& cam = camObj.Add<Camera>();
    GameObject& panel = game.engine().world().Create("Panel");
    panel.localPosition = {1, 0.5f, 0};
    auto& v = panel.Add<VelicinaPanela>();
    v.kamera = &cam;
    v.visina = 10;
    v.sidro = {0, 4, 0};
    game.Frames(2);
    const float s = 12.8f / 10;
    EXPECT_NEAR(panel.localScale.x, s, 1e-4f);
    EXPECT_NEAR(panel.localPosition.y + 4 * s, 0.5f + 4, 1e-4f) << "the top edge stays where it was drawn";
    EXPECT_NEAR(panel.localPosition.x, 1, 1e-4f);
}

}  // namespace
}  // namespace purrlo::testing
