// The mini-games hub of the pet home, and a whole Flappy Kitty visit from the pet
// home's mini-games button back into the hub.
#include <gtest/gtest.h>

#include "home/minigames_hub/miniGamesEkran.h"
#include "home/pet_home.h"
#include "minigames/common/KrajIgrice.h"
#include "minigames/flappy/Kontrola.h"
#include "shell/Komunikacija.h"
#include "shell/links.h"
#include "support/screen_box.h"

namespace purrlo::testing {
using flappy::Kontrola;
namespace {

using M = KontrolaMacke;

// The pet home after the loader ran (so the hub "Komunikacija" exists), hub opened.
class Hub : public PetHome {
public:
    explicit Hub(bool ads = false, int w = 720, int h = 1280) : PetHome(Options(ads, w, h)) {
        Komunikacija::ImaNet = false;
        game.Load(0);
        game.Frames(1);
        Open();
    }
    static GameOptions Options(bool ads, int w, int h) {
        GameOptions o = MemoryOptions();
        o.simulatedAds = ads;
        o.width = w;
        o.height = h;
        return o;
    }
    void Show(bool fromMainScreen = true) {
        M::paliMiniGamesizLevoMenija = fromMainScreen;
        game.engine().Send("KontrolaEkrana", "UpaliEkran", 4);
        game.Frames(1);
    }
    miniGamesEkran& hub() { return Script<miniGamesEkran>("MiniGamesEkran"); }
    float column() { return game.engine().world().FindIncludingInactive("HolderSlider")->localPosition.y; }
    bool open(const char* button) {
        GameObject* o = game.engine().world().FindIncludingInactive(button);
        return o && o->Get<TouchCollider>()->enabled;
    }
    Color tint(const char* button) {
        return game.engine().world().FindIncludingInactive(button)->Get<SpriteRenderer>()->color;
    }
    int scene() { return game.engine().currentScene(); }
    // Scrolls the column so that a card sits in the middle of the screen.
    void ScrollTo(const char* card) {
        GameObject* c = game.engine().world().FindIncludingInactive(card);
        GameObject* col = hub().HolderSlider.get();
        col->localPosition.y = Clamp(-c->localPosition.y, hub().granicaDole, miniGamesEkran::GranicaGore);
        game.Frames(1);
    }
};

TEST(MiniGamesHub, EachGameButtonLoadsItsSceneWithItsEvent) {
    struct Case { const char* button; const char* event; int scene; };
    const Case cases[] = {
        {"1Igra", "Ulaz Jumping Kitty", 6}, {"2Igra", "Ulaz Flappy Kitty", 2}, {"3Igra", "Ulaz FoodDrop", 3},
        {"4Igra", "Ulaz Cat vs. Dog", 4},   {"5Igra", "Ulaz Cat vs. Spikes", 5}, {"MasterMind", "Ulaz MasterMind", 7},
        {"IksOks", "Ulaz IksOks", 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        Hub h;
        h.Show();
        h.ScrollTo(c.button);
        size_t mark = h.game.TraceSize();
        ASSERT_TRUE(h.Run(std::string("tap @") + c.button + "\nframes 1"));
        EXPECT_EQ(h.scene(), c.scene);
        auto ev = h.game.Events(mark);
        EXPECT_NE(std::find(ev.begin(), ev.end(), std::string("msg Komunikacija FlurryDogadjaj \"") + c.event + "\""),
                  ev.end());
        EXPECT_NE(std::find(ev.begin(), ev.end(), "sound ZvuciSve 0 play"), ev.end());
    }
}

// Every card's title and description, at the longest they may grow, keep between the
// card's picture and its play arrow (drawn on the card, x 222-618 of 640).
TEST(MiniGamesHub, CardTextsKeepClearOfThePictureAndThePlayArrow) {
    Hub h;
    h.Show();
    const Camera& cam = *h.hub().HudCamera.get();
    for (const char* karta : {"1Igra", "2Igra", "3Igra", "4Igra", "5Igra", "MasterMind", "IksOks"}) {
        SCOPED_TRACE(karta);
        GameObject* k = h.game.engine().world().FindIncludingInactive(karta);
        const ScreenBox c = BoxOf(cam, *k);
        const ScreenBox izmedju{c.x0 + c.w() * 222 / 640, c.y0, c.x0 + c.w() * 574 / 640, c.y1};
        for (const char* ime : {"Naslov", "Opis"}) {
            const ScreenBox b = TextBoxOf(cam, *k->FindChild(ime));
            EXPECT_TRUE(b.x0 > izmedju.x0 && b.x1 < izmedju.x1) << ime << " " << b << " between " << izmedju;
        }
    }
}

// The hub scrolls. On every screen, tall phones and both orientations included, the
// cards, the close button and the bottom row stand whole across the screen; with the
// column at its lower bound the first card lies whole under the header, and a drag of
// the finger brings the last card whole into view above the bottom bar. The card texts
// stay inside their cards in the longer languages.
TEST(MiniGamesHub, EveryCardScrollsWholeIntoViewOnEveryScreen) {
    struct Size { int w, h; };
    const char* kKarte[] = {"1Igra", "2Igra", "3Igra", "4Igra", "5Igra", "MasterMind", "IksOks"};
    for (const Size sz : {Size{720, 1280}, Size{1280, 720}, Size{1080, 2400}, Size{2400, 1080}}) {
        for (const char* jezik : {"Nemacki", "Francuski", "Arapski", "Tajlandski"}) {
            SCOPED_TRACE(std::to_string(sz.w) + "x" + std::to_string(sz.h) + " " + jezik);
            Hub h(true, sz.w, sz.h);
            h.game.Store().SetString("jezik", jezik);
            h.game.engine().Send("xml", "PromeniJezik");
            h.Show();
            const Camera& cam = *h.hub().HudCamera.get();
            const ScreenBox ekran = Screen(sz.w, sz.h);
            auto box = [&](const char* ime) { return BoxOf(cam, *h.game.engine().world().FindIncludingInactive(ime)); };
            auto across = [&](const ScreenBox& b) { return b.x0 >= ekran.x0 && b.x1 <= ekran.x1; };
            for (const char* ime : {"MiniDuugmmeClose", "watchvedio", "AppPianoPaws", "AppPuzzleTails"})
                EXPECT_TRUE(box(ime).Inside(ekran)) << ime << " " << box(ime);
            // Screen y runs down: the header's lower edge is its box's y1, the bar's upper edge its y0.
            const float podZaglavljem = box("HubZaglavlje").y1, nadDnom = box("HubDno").y0;
            EXPECT_GE(box("1Igra").y0, podZaglavljem) << "the first card starts under the header";
            for (const char* k : kKarte) {
                GameObject* karta = h.game.engine().world().FindIncludingInactive(k);
                const ScreenBox c = BoxOf(cam, *karta);
                EXPECT_TRUE(across(c)) << k << " " << c;
                for (const char* t : {"Naslov", "Opis"}) {
                    const ScreenBox b = TextBoxOf(cam, *karta->FindChild(t));
                    EXPECT_TRUE(b.Inside(c)) << k << " " << t << " " << b << " in " << c;
                }
            }
            // Three long drags up, each a finger's travel, take the column to its upper bound.
            const std::string x = std::to_string(sz.w / 2) + " ";
            const std::string lo = x + std::to_string(sz.h * 3 / 4), hi = x + std::to_string(sz.h / 4);
            for (int i = 0; i < 3; ++i) h.Run("press " + lo + "\nmove " + hi + "\nwait 0.5\nrelease " + hi);
            EXPECT_FLOAT_EQ(h.column(), miniGamesEkran::GranicaGore);
            const ScreenBox zadnja = box("IksOks");
            EXPECT_GE(zadnja.y0, podZaglavljem);
            EXPECT_LE(zadnja.y1, nadDnom) << "the last card ends above the bottom bar";
            EXPECT_EQ(h.scene(), 1) << "drags start nothing";
        }
    }
}

TEST(MiniGamesHub, ATouchOf150MillisecondsOrMoreIsADrag) {
    struct Case { float hold; bool starts; };
    for (const Case c : {Case{0.1f, true}, Case{0.15f, false}, Case{0.5f, false}}) {
        SCOPED_TRACE(c.hold);
        Hub h;
        h.Show();
        h.Run("press @2Igra");
        h.game.Wait(c.hold - 1.f / 60);  // the release frame itself adds one frame
        h.Run("release @2Igra\nframes 1");
        EXPECT_EQ(h.scene(), c.starts ? 2 : 1);
    }
}

TEST(MiniGamesHub, TheColumnFollowsTheFingerWithinItsBoundsAndSpeedLimit) {
    Hub h;
    h.Show();
    ASSERT_FLOAT_EQ(h.column(), 0.1f);
    // Screen: 1280 px for 12.8 units, so 100 px a unit; up on the screen is up in the world.
    h.Run("press 360 900");
    h.Run("move 360 100");  // eight units up at once
    EXPECT_NEAR(h.column(), 0.1f + 0.4f, 1e-4) << "at most 0.4 a frame";
    h.game.Frames(30);
    EXPECT_FLOAT_EQ(h.column(), 6.6f) << "stops at the top bound";
    h.Run("move 360 1250");
    h.game.Frames(40);
    EXPECT_FLOAT_EQ(h.column(), 0.1f) << "stops at the bottom bound";
    h.Run("move 360 1100\nrelease 360 1100");
    EXPECT_FLOAT_EQ(h.column(), 0.1f);
    EXPECT_EQ(h.scene(), 1) << "a drag starts nothing";
}

TEST(MiniGamesHub, BackAndCloseReturnToWhereTheHubWasOpenedFrom) {
    struct Case { bool fromMainScreen; const char* how; int screen; };
    const Case cases[] = {
        {true, "key back", 5}, {false, "key back", 2}, {true, "tap @MiniDuugmmeClose", 5}, {false, "tap @MiniDuugmmeClose", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.how) + (c.fromMainScreen ? " from the main screen" : " from how-to-play"));
        Hub h;
        h.Show(c.fromMainScreen);
        ASSERT_TRUE(h.Run(c.how));
        EXPECT_EQ(h.screens().trenutni(), c.screen);
        EXPECT_FALSE(h.active("MiniGamesEkran"));
        EXPECT_FALSE(M::paliMiniGamesizLevoMenija);
        if (c.screen == 5) {
            EXPECT_FALSE(M::aktivnidodatniekrani);
        }
    }
}

TEST(MiniGamesHub, WithoutAnAdvertNetworkNothingIsLocked) {
    Hub h;
    h.Show();
    EXPECT_TRUE(M::aktivnidodatniekrani);
    EXPECT_FALSE(h.hub().islock);
    EXPECT_TRUE(h.open("4Igra"));
    EXPECT_TRUE(h.open("5Igra"));
    EXPECT_EQ(h.tint("5Igra"), Color::White());
    EXPECT_FALSE(h.active("watchvedio"));
    h.ScrollTo("5Igra");
    h.Run("tap @5Igra\nframes 1");
    EXPECT_EQ(h.scene(), 5);
}

TEST(MiniGamesHub, RewardedVideoLiftsTheLockUntilThePetHomeLoadsAgain) {
    Hub h(true);
    h.Show();
    EXPECT_TRUE(h.hub().islock);
    EXPECT_FALSE(h.open("4Igra"));
    EXPECT_EQ(h.tint("4Igra"), (Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_TRUE(h.open("2Igra"));
    h.ScrollTo("4Igra");
    h.Run("tap @4Igra\nframes 1");
    EXPECT_EQ(h.scene(), 1) << "a locked card cannot be touched";
    const int potions = h.game.Store().GetInt("kolicinaPotoins");
    h.Run("tap @watchvedio");
    h.game.Wait(3.5f);
    EXPECT_FALSE(h.hub().islock);
    EXPECT_TRUE(h.open("4Igra"));
    EXPECT_EQ(h.tint("4Igra"), Color::White());
    EXPECT_FALSE(h.active("watchvedio"));
    // The unlock video does nothing else: no potion, no video-watched notice.
    EXPECT_EQ(h.game.Store().GetInt("kolicinaPotoins"), potions);
    EXPECT_FALSE(h.screens().odgledaoVideo->activeSelf());
    EXPECT_TRUE(h.active("MiniGamesEkran"));
    // Closing and opening again in the same visit keeps it open.
    h.Run("tap @MiniDuugmmeClose");
    h.Show();
    EXPECT_TRUE(h.open("4Igra"));
    // A game and back: the pet home is loaded anew and the hub is locked again.
    h.ScrollTo("2Igra");
    h.Run("tap @2Igra\nframes 1");
    ASSERT_EQ(h.scene(), 2);
    h.game.engine().world().Find("Kontrola")->SendMessage("KrajIgre");
    h.Run("frames 1\ntap @Quit\nframes 3");
    ASSERT_EQ(h.scene(), 1);
    EXPECT_TRUE(h.active("MiniGamesEkran")) << "back from a game: the hub";
    EXPECT_TRUE(h.hub().islock);
    EXPECT_FALSE(h.open("4Igra"));
}

TEST(MiniGamesHub, ACardUnlockedByTheVideoStartsItsGame) {
    Hub h(true);
    h.Show();
    h.Run("tap @watchvedio");
    h.game.Wait(3.5f);
    ASSERT_FALSE(h.hub().islock);
    h.ScrollTo("5Igra");
    h.Run("tap @5Igra\nframes 1");
    EXPECT_EQ(h.scene(), 5);
}

TEST(MiniGamesHub, TheLeaderboardSignInIsOfferedOnceWhenOnline) {
    Hub h;
    M::zoviLeaderBoard = true;
    h.Show();
    EXPECT_FALSE(h.game.TraceContains("LogujSenaLeaderBord")) << "offline: waits";
    EXPECT_TRUE(M::zoviLeaderBoard);
    h.Run("key back");
    Komunikacija::ImaNet = true;
    h.Show();
    EXPECT_TRUE(h.game.TraceContains("msg GooglePlay LogujSenaLeaderBord"));
    EXPECT_TRUE(h.game.Store().HasKey("leaderborad"));
    EXPECT_FALSE(M::zoviLeaderBoard);
    h.Run("key back");
    h.game.ClearTrace();
    M::zoviLeaderBoard = true;
    h.Show();
    EXPECT_FALSE(h.game.TraceContains("LogujSenaLeaderBord")) << "once per installation";
    EXPECT_TRUE(h.game.TraceContains("msg Komunikacija ProveraInterneta"));
    EXPECT_TRUE(h.game.TraceContains("msg Komunikacija ProveriStrelice"));
    Komunikacija::ImaNet = false;
}

// Our other apps lead to the other games page: without one configured their icons
// and label are hidden; with one each icon opens it and reports its event.
TEST(MiniGamesHub, OtherAppButtonsShowOnlyWhereThereIsAPageToOpen) {
    for (bool page : {false, true}) {
        SCOPED_TRACE(page ? "page configured" : "no page");
        Linkovi::Postavi(Linkovi::Procitaj(page ? "MoreGamesLink = https://apps.test/more\n" : "", nullptr));
        Hub h;
        h.Show();
        for (const char* o : {"AppPianoPaws", "AppColorKitty", "AppPuzzleTails", "JosNatpis"})
            EXPECT_EQ(h.active(o), page) << o;
        if (!page) continue;
        size_t mark = h.game.TraceSize();
        h.Run("tap @AppPianoPaws\nframes 1");
        EXPECT_EQ(h.scene(), 1);
        EXPECT_TRUE(h.active("MiniGamesEkran"));
        auto ev = h.game.Events(mark);
        EXPECT_NE(std::find(ev.begin(), ev.end(), "msg Komunikacija FlurryDogadjaj \"Reklama Piano Paws\""), ev.end());
        EXPECT_TRUE(h.game.TraceContains("service hooks OpenLink \"other games page\" \"https://apps.test/more\""));
    }
    Linkovi::Postavi(Linkovi::Procitaj("", nullptr));
}

// A whole visit: the pet home's mini-games button, the hub, a game of Flappy Kitty
// with a pause and a crash, the end screen, and back into the hub. Played twice, it
// gives the same trace.
std::vector<std::string> ReplayFlappyVisit() {
    KrajIgrice::BrojSmrti = 1;  // as at the start of the app
    Hub h;
    h.Run("tap @MoreGamesDugme\nwait 0.45");
    EXPECT_TRUE(h.active("MiniGamesEkran"));
    h.Run("tap @2Igra\nframes 1");
    EXPECT_EQ(h.scene(), 2);
    EXPECT_TRUE(M::UsaoUMiniIgricu);
    h.Run("press 360 760\nrelease 360 760\nwait 0.3\npress 360 760\nrelease 360 760\n"
          "tap @PauzaDugme\nwait 0.5\ntap @Resume\nwait 4");
    Kontrola* k = h.game.Find("Kontrola") ? h.game.Find("Kontrola")->Get<Kontrola>() : nullptr;
    EXPECT_TRUE(k && k->Kraj) << "no more taps: the cat comes down";
    EXPECT_TRUE(M::PoceoDaIgraMiniIgricu);
    EXPECT_TRUE(h.game.TraceContains("msg Komunikacija SkorZaFlappy 0"));
    EXPECT_TRUE(h.game.TraceContains("msg brojacAchivement PovecajFlappy"));
    h.Run("tap @Quit\nframes 3");
    EXPECT_EQ(h.scene(), 1);
    EXPECT_TRUE(h.active("MiniGamesEkran")) << "back from the game: the hub";
    EXPECT_EQ(h.game.engine().time().timeScale(), 1);
    return h.game.Events();
}

TEST(MiniGamesHub, ReplayOfAFlappyGameFromThePetHomeBackIntoTheHub) {
    const auto first = ReplayFlappyVisit();
    const auto second = ReplayFlappyVisit();
    for (size_t i = 0; i < std::min(first.size(), second.size()); ++i)
        ASSERT_EQ(first[i], second[i]) << "first difference at event " << i;
    EXPECT_EQ(first.size(), second.size());
}

}  // namespace
}  // namespace purrlo::testing
