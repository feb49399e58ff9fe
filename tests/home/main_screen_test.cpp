// The main screen driven headlessly: layout, rooms, the lamp, toys, potion, Back key.
#include <cmath>

#include "home/pet_home.h"
#include "platform/camera.h"

namespace purrlo::testing {
namespace {

using M = KontrolaMacke;

// A missing object gives NAN rather than a null access, and since NAN compares false with
// everything, the EXPECT_NEAR checks below then fail. Inactive objects are found too, so hidden
// buttons can be measured.
float X(PetHome& h, const char* name) {
    GameObject* o = h.game.engine().world().FindIncludingInactive(name);
    return o ? o->position().x : NAN;
}

struct Screen { int w, h; };
class LayoutTest : public ::testing::TestWithParam<Screen> {};

TEST_P(LayoutTest, BottomBarHasFiveEqualSlotsOverTheRightSpan) {
    // The options are built by a static helper because the screen size has to be in them before
    // the home is constructed; Open then lays the bars out for that size.
    GameOptions o = PetHome::MemoryOptions();
    o.width = GetParam().w;
    o.height = GetParam().h;
    PetHome h(o);
    h.Open();
    Camera* hud = h.main().HudCamera.get();
    ASSERT_NE(hud, nullptr);
    int W = o.width, H = o.height;
    // Landscape: a centred square of side H; portrait: the whole width.
    int left = H < W ? W / 2 - H / 2 : 0, right = H < W ? H / 2 + W / 2 : W;
    // At 1280x720 the span runs from 640 - 360 = 280 to 360 + 640 = 1000 pixels. Both ends are
    // turned into world units here, because object positions are compared in the world and not in
    // pixels.
    float L = hud->ScreenToWorldPoint({float(left), 0, 10}).x, R = hud->ScreenToWorldPoint({float(right), 0, 10}).x;
    float s = (R - L) / 5;
    const char* bottom[] = {"DugmeSobaIgra", "DugmeDressUp", "DugmeKuhinja", "DugmeKupatilo", "DugmeSpavacaSoba"};
    for (int i = 0; i < 5; ++i) {
        // The centre of slot i lies i + 0.5 slot widths from the left end. On a 720 pixel span a
        // slot is 144 pixels wide, so the first centre is 72 pixels in.
        EXPECT_NEAR(X(h, bottom[i]), L + (i + 0.5f) * s, 1e-3) << bottom[i];
        // The highlight object, named after its button plus "Iznad", must share the button's
        // centre.
        EXPECT_NEAR(X(h, (std::string(bottom[i]) + "Iznad").c_str()), L + (i + 0.5f) * s, 1e-3);
    }
    EXPECT_NEAR(X(h, "DugmeSettings"), L + 4.5f * s, 1e-3);
    EXPECT_NEAR(X(h, "DugmmePlay"), L + 4.5f * s, 1e-3);   // right column entry 4
    EXPECT_NEAR(X(h, "PoljubacDugme"), L + 0.5f * s, 1e-3);
    // The 0.5 is in world units here, not half a slot: the button sits a fixed distance past the
    // first slot's right edge, whatever the slot width.
    EXPECT_NEAR(X(h, "DugmmeSkip"), L + s + 0.5f, 1e-3);      // left column entry 10
    // Every bottom button is on screen and they do not overlap.
    for (int i = 0; i < 5; ++i) {
        Vec2 p = h.ScreenOf(bottom[i]);
        EXPECT_GE(p.x, 0);
        EXPECT_LE(p.x, W);
        // Screen y grows downwards, so the bottom bar must lie in the last 15% of the height:
        // below 1088 on a 1280 pixel tall screen.
        EXPECT_GT(p.y, H * 0.85f);
    }
    // The needs displays along the top: each from its icon's left edge to its bar's right
    // edge, on the screen and apart from its neighbours (a tall phone shrinks them).
    float previousRight = -1;
    // The names must stay in left-to-right order, because each display is compared with the right
    // edge of the one before it.
    for (const char* need : {"sleep", "play", "dress", "food", "clean"}) {
        GameObject* d = h.game.Find(std::string("Potreba_") + need);
        ASSERT_NE(d, nullptr) << need;
        // Takes a part's edge in the display's own space, scales it by the display and projects it
        // to pixels. A part centred at x 1 and 0.6 wide has its right edge at 1.3; a display scale
        // of 0.5 puts that 0.65 from the display's centre. A missing part gives NAN, which fails
        // the comparisons below. Both returns must be float, since the lambda's return type is
        // deduced.
        auto edge = [&](const char* part, float side) {
            GameObject* o = d->FindChild(part);
            auto* r = o ? o->Get<SpriteRenderer>() : nullptr;
            if (!r) return NAN;
            float x = o->localPosition.x + side * r->size.x / 2;
            return hud->WorldToScreenPoint(d->position() + Vec3{x * d->localScale.x, 0, 0}).x;
        };
        float left = edge("Zadovoljna", -1), right = edge("Okvir", 1);
        EXPECT_GE(left, 0) << need;
        EXPECT_LE(right, W) << need;
        EXPECT_GT(left, previousRight) << need << " overlaps the display before it";
        previousRight = right;
    }
}

// The square 800x800 screen is the boundary case: H < W is false, so it uses the whole width like
// a portrait one.
INSTANTIATE_TEST_SUITE_P(Shapes, LayoutTest,
                         ::testing::Values(Screen{720, 1280}, Screen{1280, 720}, Screen{1080, 2400}, Screen{2000, 900},
                                           Screen{800, 800}));

TEST(MainScreen, LaysTheBarsOutAgainWhenTheScreenChanges) {
    PetHome h;
    h.Open();
    float portrait = X(h, "DugmeSobaIgra");
    // The size changes under a home that is already loaded; the single frame after it is all the
    // time the bars get to move.
    h.game.engine().screen() = {1280, 720};
    h.game.Frames(1);
    float landscape = X(h, "DugmeSobaIgra");
    EXPECT_NE(portrait, landscape);
    Vec2 p = h.ScreenOf("DugmeSobaIgra");
    // The first slot's centre in pixels: the square starts at 640 - 360 = 280, and half a slot is
    // 720 / 10 = 72, which makes 352.
    EXPECT_NEAR(p.x, 1280 / 2 - 720 / 2 + 720 / 10.f, 2);
}

TEST(MainScreen, RoomButtonsShowTheirRoomAndHighlight) {
    PetHome h;
    h.Open();
    struct Case { const char* button; int room; const char* highlight; };
    for (Case c : {Case{"DugmeKuhinja", 3, "DugmeKuhinjaIznad"}, Case{"DugmeKupatilo", 4, "DugmeKupatiloIznad"},
                   Case{"DugmeDressUp", 2, "DugmeDressUpIznad"}, Case{"DugmeSpavacaSoba", 1, "DugmeSpavacaSobaIznad"},
                   Case{"DugmeSobaIgra", 0, "DugmeSobaIgraIznad"}}) {
        h.Tap(c.button);
        EXPECT_EQ(h.main().trenutnaSoba, c.room);
        // For these five rooms the previous room is set along with the current one. The Back key
        // tests rely on that when they expect to return to room 3 after an overlay closes.
        EXPECT_EQ(h.main().prethodnaSoba, c.room);
        EXPECT_TRUE(h.active(c.highlight)) << c.button;
        auto& bg = h.main().SobePozadine;
        // The index into the backgrounds is the room number. Empty entries are skipped, and of the
        // rest just the current room's may be showing.
        for (int k = 0; k < int(bg.size()); ++k)
            if (bg[k]) {
                EXPECT_EQ(bg[k]->activeInHierarchy(), k == c.room) << c.button << " room " << k;
            }
    }
    EXPECT_EQ(h.game.Store().GetString("KuhinjaDugme"), "sadsa");
    EXPECT_EQ(h.game.Store().GetString("KupatiloDugme"), "sadsa");
    EXPECT_TRUE(h.game.TraceContains("sound ZvuciSve 0 play"));
}

TEST(Lamp, HungryCatDarkensTheRoomButStaysAwakeThenIsWokenTooEarly) {
    PetHome h;
    // Needs left out of the braces keep their default of 80, so food is the one that makes this
    // cat refuse sleep.
    h.Open({.sleep = 60, .food = 5});
    h.Tap("DugmeSpavacaSoba");
    h.game.Frames(2);
    ASSERT_FALSE(M::DaLiHoceDaSpava);  // a starving cat does not want to sleep
    h.Tap("DugmeSpavanje");
    h.game.Frames(2);
    // Svetlo is true while the room is dark: it goes up and down together with the Zatamnjenje
    // overlay. Sleep is tracked apart from it in DaliSpava, which stays false here.
    EXPECT_TRUE(h.main().Svetlo);
    EXPECT_TRUE(h.active("Zatamnjenje"));
    EXPECT_FALSE(M::DaliSpava);
    EXPECT_EQ(h.anim(), 14);
    EXPECT_TRUE(h.active("OblacicGladnaMacka"));
    h.game.Wait(2.1f);
    EXPECT_FALSE(h.active("OblacicGladnaMacka"));
    // Marks the end of the trace so that only events caused by the second lamp press are searched
    // for the waking sound.
    size_t from = h.game.TraceSize();
    h.Tap("DugmeSpavanje");
    EXPECT_FALSE(h.main().Svetlo);
    EXPECT_FALSE(h.active("Zatamnjenje"));
    EXPECT_EQ(h.anim(), 8);
    bool woken = false;
    for (auto& e : h.game.Events(from)) woken = woken || e == "sound ZvuciSve 32 play";
    EXPECT_TRUE(woken);
}

TEST(Lamp, SleepyCleanCatLiesDownAndSleepsUntilTheLampIsPressedAgain) {
    PetHome h;
    h.game.Load(0);  // the loader makes the hub that hears the advert occasion
    h.game.Frames(1);
    // This must follow the loading of scene 0, as Open seeds the needs and then loads scene 1
    // itself.
    h.Open({.sleep = 60, .food = 80, .clean = 80});
    h.Tap("DugmeSpavacaSoba");
    // The watch is set before the lamp is pressed so that the message sent by the press gets into
    // the trace.
    h.game.engine().WatchMessagesTo("Komunikacija");
    h.Tap("DugmeSpavanje");
    EXPECT_TRUE(M::DaliSpava);
    EXPECT_TRUE(h.game.TraceContains("msg Komunikacija Reklame \"Spavanje\"")) << "the advert occasion";
    EXPECT_TRUE(h.main().Svetlo);
    EXPECT_EQ(h.anim(), 7);
    EXPECT_FALSE(h.cat().mozeanimacija);
    EXPECT_TRUE(h.game.TraceContains("sound ZvuciSve 12 play"));
    h.game.Wait(0.8f);
    EXPECT_EQ(h.anim(), 42);
    // This brings the time since the press to about 1.8 s, just short of the 2 s; the next half
    // second takes it to about 2.3 s.
    h.game.Wait(1.0f);
    EXPECT_FALSE(h.active("SpavanjeGame")) << "the sleeping effect waits 2 s";
    h.game.Wait(0.5f);
    EXPECT_TRUE(h.active("SpavanjeGame"));
    // Leaving the bedroom wakes the cat and switches the light on.
    h.Tap("DugmeSobaIgra");
    EXPECT_FALSE(M::DaliSpava);
    EXPECT_FALSE(h.main().Svetlo);
    EXPECT_FALSE(h.active("SpavanjeGame"));
    EXPECT_EQ(h.anim(), 1);
}

TEST(Start, CatLeftAsleepWithFullSleepWakesInTheDarkAndStretchesAtTheLamp) {
    PetHome h;
    // The second argument is stored under OstavljenDaSpava, and with no minutes away the time
    // stamps equal the current time, so sleep is still full at loading.
    h.Open({.sleep = 100}, "da");
    EXPECT_EQ(h.main().trenutnaSoba, 1);
    EXPECT_EQ(h.main().prethodnaSoba, 1);
    EXPECT_TRUE(h.main().Svetlo);
    EXPECT_FALSE(M::DaliSpava);
    // The cat is awake in a dark room and still has its stretch to come: the lamp press below
    // gives animation 6, where the hungry cat above gave 8.
    EXPECT_TRUE(h.main().vracaSeSaSpavanja);
    h.Tap("DugmeSpavanje");
    EXPECT_EQ(h.anim(), 6);
    EXPECT_FALSE(h.main().Svetlo);
}

TEST(Start, CatLeftAsleepWithoutFullSleepGoesOnSleeping) {
    PetHome h;
    h.Open({.sleep = 40}, "da");
    EXPECT_EQ(h.main().trenutnaSoba, 1);
    EXPECT_TRUE(M::DaliSpava);
    // The sleeping pose is there straight from loading, without the lying-down animation 7 that a
    // lamp press plays first.
    EXPECT_EQ(h.anim(), 42);
    EXPECT_FALSE(h.cat().mozeanimacija);
    EXPECT_FALSE(h.main().vracaSeSaSpavanja);
    h.game.Wait(0.6f);
    EXPECT_FALSE(h.active("splash"));
}

TEST(MainScreen, PotionTakesOneAndFillsSleepToExactly100) {
    PetHome h;
    h.Open({.sleep = 30});
    // The count is written after the scene has loaded, so the potion button has to work from the
    // store and not from a value taken at start.
    h.game.Store().SetInt("kolicinaPotoins", 2);
    h.Tap("DugmeSpavacaSoba");
    h.Tap("DugmePotion");
    EXPECT_EQ(h.storeInt("kolicinaPotoins"), 1);
    EXPECT_TRUE(h.active("zvezdicePotion"));
    EXPECT_TRUE(h.needs().popioPotion);
    // The potion works over time: popioPotion stays true while sleep climbs from 30, and six
    // seconds are enough for it to finish.
    h.game.Wait(6);
    EXPECT_FALSE(h.needs().popioPotion);
    // The rise must stop at 100 and not overshoot. The live value, the stored integer and the text
    // on screen are each checked, since they are kept separately.
    EXPECT_FLOAT_EQ(h.needs().energijaSpavacaSoba, 100);
    EXPECT_EQ(h.storeInt("EnergijaSpavacaSoba"), 100);
    h.Run("print text Procenat");
    EXPECT_TRUE(h.game.TraceContains("print text Procenat \"100%\""));
    // With no potion left the button only clicks.
    h.game.Store().SetInt("kolicinaPotoins", 0);
    h.Tap("DugmePotion");
    // The count must stay at 0 and not drop to -1.
    EXPECT_EQ(h.storeInt("kolicinaPotoins"), 0);
    EXPECT_FALSE(h.needs().popioPotion);
}

TEST(MainScreen, GiftBoxKissAndToysPlayTheirReactions) {
    PetHome h;
    h.Open();
    h.Tap("PoklonDugme");
    h.game.Frames(2);
    EXPECT_EQ(h.anim(), 31);
    EXPECT_TRUE(h.active("PoklonceCol"));
    h.game.Wait(1.1f);
    EXPECT_TRUE(h.active("Ruka12"));  // the first time a hand points at the box
    EXPECT_EQ(h.game.Store().GetString("poklontut"), "sad");
    h.Tap("PoklonceCol");
    EXPECT_FALSE(h.active("PoklonceCol"));
    // Each call gives 0 or 1, so the sum is the number of gifts showing. Which of the three
    // appears is left open.
    int shown = h.active("Poklon0") + h.active("Poklon1") + h.active("Poklon2");
    EXPECT_EQ(shown, 1);

    h.Tap("PoljubacDugme");
    h.game.Frames(2);
    EXPECT_EQ(h.anim(), 32);
    // Starting another reaction must also put away the gift that was left showing.
    EXPECT_EQ(h.active("Poklon0") + h.active("Poklon1") + h.active("Poklon2"), 0);
    h.game.Wait(0.6f);
    EXPECT_TRUE(h.active("Poljubac"));
    h.game.Wait(2.1f);
    EXPECT_FALSE(h.active("Poljubac"));

    h.Tap("KlupkoDugme");
    h.game.Frames(2);
    EXPECT_EQ(h.anim(), 34);
    h.Tap("IgraDugme");
    h.game.Frames(2);
    EXPECT_EQ(h.anim(), 17);
}

TEST(MainScreen, UnwillingCatDeclinesTheMiniGamesAfterTheDelay) {
    PetHome h;
    h.Open({.food = 5});
    h.Tap("MoreGamesDugme");
    h.game.Frames(1);
    EXPECT_FALSE(M::DaliHoceDaSeIgra);
    EXPECT_EQ(h.anim(), 13);
    // Screen numbers start at 1, so this looks at ekrani[3].
    EXPECT_FALSE(h.screenShown(4));
}

TEST(MainScreen, MiniGamesOpenTheHubAfterFourTenths) {
    PetHome h;
    h.Open();
    h.Tap("MoreGamesDugme");
    EXPECT_FALSE(h.screenShown(4));
    // The first check finds the hub still closed right after the tap; 0.45 s is just past the 0.4
    // s delay.
    h.game.Wait(0.45f);
    EXPECT_TRUE(h.screenShown(4));
    EXPECT_TRUE(M::paliMiniGamesizLevoMenija);
    EXPECT_TRUE(M::zoviLeaderBoard);
}

TEST(MainScreen, SettingsClosedFromTheBedroomIsHidden) {
    PetHome h;
    h.Open();
    h.Tap("DugmeSpavacaSoba");
    size_t from = h.game.TraceSize();
    h.Tap("DugmeSettings");
    EXPECT_TRUE(h.screenShown(7));
    // From the bedroom the sound goes on and the cat keeps its reaction.
    for (auto& e : h.game.Events(from)) EXPECT_EQ(e.find(" stop"), std::string::npos) << e;
    h.Tap("DuugmmeClose");
    EXPECT_FALSE(h.screenShown(7));
    EXPECT_EQ(h.main().trenutnaSoba, 1);
}

TEST(BackKey, WithAnOverlayOpenClosesItAndDoesNotQuit) {
    PetHome h;
    h.Open();
    h.Tap("DugmeSettings");
    ASSERT_TRUE(h.screenShown(7));
    // If the overlay or its flag were missing, Back would be tested in the wrong state, so the
    // test stops here.
    ASSERT_TRUE(M::AktivanSettingsEkran);
    h.Run("key back");
    h.game.Frames(2);
    EXPECT_FALSE(h.game.engine().quitRequested);
    EXPECT_FALSE(h.screenShown(7));
    // The next Back, with nothing open, quits and saves the stamps.
    h.game.clock().AddMinutes(7);
    // The clock has moved on seven minutes since the stamps were seeded, so the comparison below
    // can only hold if quitting wrote new ones.
    h.Run("key back");
    EXPECT_TRUE(h.game.engine().quitRequested);
    EXPECT_EQ(h.game.Store().GetString("StaroVremeKuhinja"), h.StampNow());
    EXPECT_EQ(h.game.Store().GetString("OstavljenDaSpava"), "ne");
}

TEST(BackKey, MusicAndPianoRoomsCloseToThePreviousRoomWithoutQuitting) {
    for (const char* opener : {"PlayMusicDugme", "DugmeKlavirSoba"}) {
        PetHome h;
        h.Open();
        // The kitchen is visited first so that the room to return to is 3 and can be told apart
        // from room 0.
        h.Tap("DugmeKuhinja");
        h.Tap(opener);
        h.game.Wait(0.5f);
        // The two openers raise different flags, so either one will do here, while after Back both
        // must be down.
        ASSERT_TRUE(M::MuzickaSoba || M::klavirSoba) << opener;
        h.Run("key back");
        h.game.Frames(1);
        EXPECT_FALSE(h.game.engine().quitRequested) << opener;
        EXPECT_EQ(h.main().trenutnaSoba, 3) << opener;
        EXPECT_FALSE(M::MuzickaSoba || M::klavirSoba);
    }
}

TEST(BackKey, SettingsFlagReturnsToThePreviousRoom) {
    PetHome h;
    h.Open();
    h.Tap("DugmeKuhinja");
    h.Tap("DugmeSettings");
    ASSERT_TRUE(M::AktivanSettingsEkran) << "the settings overlay says it is open";
    h.Run("key back");
    EXPECT_FALSE(h.game.engine().quitRequested);
    EXPECT_EQ(h.main().trenutnaSoba, 3);
    EXPECT_FALSE(h.screenShown(7));
}

TEST(MainScreen, RatingDialogOnTheFourthLaunchOnly) {
    for (int rate : {3, 4, 5}) {
        PetHome h;
        // Written before Open because the launch itself decides on the dialog; Seed leaves this
        // key alone.
        h.game.Store().SetInt("rate", rate);
        h.Open();
        EXPECT_EQ(h.active("RateEkran"), rate == 4) << rate;
    }
    PetHome h;
    h.game.Store().SetInt("rate", 4);
    h.game.Store().SetString("upaliorejt", "aa");
    h.Open();
    EXPECT_FALSE(h.active("Ekran11"));
}

TEST(MainScreen, StoredGlassesOutsideTheListShowNone) {
    for (int n : {-1, 0, 99}) {
        PetHome h;
        h.game.Store().SetInt("naocare", n);
        h.Open();
        int shown = 0;
        // Counts the glasses that are themselves switched on, skipping empty entries. Index 0 is a
        // real pair, so it shows one, while -1 and 99 fall outside the list and must show none.
        for (auto& g : h.main().naocare) shown += g && g->activeSelf();
        EXPECT_EQ(shown, n == 0 ? 1 : 0) << n;
    }
}

TEST(MainScreen, WithoutATourInstalledAFirstLaunchEndsTheTourAtOnce) {
    PetHome h;
    h.Open();
    // Open seeds this key as for a returning player, so it has to be removed afterwards to imitate
    // a first launch.
    h.game.Store().DeleteKey("tutorijal");
    // The hook is static and outlives this home, so it is saved here and put back right after the
    // call; otherwise later tests in the same run would find no tour.
    auto tour = glavniEkran::dodaci.proveriTutorijal;
    glavniEkran::dodaci.proveriTutorijal = nullptr;
    h.main().ProveriTutorijal(0);
    glavniEkran::dodaci.proveriTutorijal = tour;
    EXPECT_TRUE(h.game.Store().HasKey("tutorijal"));
    EXPECT_TRUE(h.active("DugmeKuhinja"));
    EXPECT_TRUE(h.active("TryThesePosleTutorijala"));
    // Seeded at 80, this need is raised to 100 by the end of the tour.
    EXPECT_EQ(h.storeInt("EnergijaSobaDress"), 100);
    EXPECT_EQ(h.main().prethodnaSoba, 0);
    h.Tap("TryThesePosleTutorijala");
    EXPECT_FALSE(h.active("TryThesePosleTutorijala"));
}

TEST(MainScreen, TheTryTheseCardShowsAnOkThatClosesIt) {
    PetHome h;
    h.Open();
    GameObject* card = h.game.engine().world().FindIncludingInactive("TryThesePosleTutorijala");
    ASSERT_NE(card, nullptr);
    card->SetActive(true);
    GameObject* ok = card->FindChild("OK");
    ASSERT_NE(ok, nullptr);
    EXPECT_TRUE(ok->activeInHierarchy());
    EXPECT_EQ(ok->FindChild("Tekst")->Get<TextRenderer>()->text, "OK");
    // Drawn over the card, inside it, below its words.
    EXPECT_GT(ok->Get<SpriteRenderer>()->sortingOrder, card->Get<SpriteRenderer>()->sortingOrder);
    // With 0.4 allowed for the button's half height, its centre may be at most 1.7 from the middle
    // of the card.
    EXPECT_LT(std::fabs(ok->localPosition.y) + 0.4f, 2.1f);
    EXPECT_LT(ok->localPosition.y, card->FindChild("Opis")->localPosition.y - 0.6f);
    const Vec2 p = h.ScreenOf("OK");
    h.Press(p);
    h.Release(p);
    EXPECT_FALSE(card->activeSelf());
}

}  // namespace
}  // namespace purrlo::testing

namespace purrlo::testing {
namespace {

// The listening cycle's hints stay up for 4 s, then every cloud goes.
TEST(MainScreen, HintCloudsHideFourSecondsAfterTheHint) {
    struct Case { const char* message; std::vector<int> clouds; };
    for (const Case& c : {Case{"HoceDaIgraMiniIgrice", {10, 11}}, Case{"OblaciczaKlavir", {14}}}) {
        SCOPED_TRACE(c.message);
        PetHome h;
        h.Open();
        h.game.engine().Send("Glavni", c.message);
        // An index past the end or an empty entry counts as hidden, so a missing cloud fails the
        // checks instead of crashing the test.
        auto shown = [&](int i) {
            auto& v = h.main().SobeTutorijali;
            return i < int(v.size()) && v[i] && v[i]->activeInHierarchy();
        };
        for (int i : c.clouds) EXPECT_TRUE(shown(i)) << i;
        // The two waits bracket the limit: at 3.9 s the clouds must still be up, and at 4.1 s they
        // must be gone.
        h.game.Wait(3.9f);
        for (int i : c.clouds) EXPECT_TRUE(shown(i)) << i;
        h.game.Wait(0.2f);
        for (int i : c.clouds) EXPECT_FALSE(shown(i)) << i;
    }
}

}  // namespace
}  // namespace purrlo::testing
