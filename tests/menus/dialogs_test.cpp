// The rating dialog's two steps and the video-advert dialogs: the clock stands still
// while they show, and the potion comes only when the video was watched to the end.
#include "game/numbers.h"
#include "menus/menus_home.h"
#include "menus/rateEkran.h"
#include "shell/Komunikacija.h"

namespace purrlo::testing {
namespace {

using M = KontrolaMacke;

// Call this after Open, as the tests here do. Taps that open a page send their message to the
// object named "Komunikacija", and without it nothing reaches the platform hooks.
void AddHub(MenusHome& h) {
    h.game.engine().world().Create("Komunikacija").Add<Komunikacija>();
    h.game.Frames(1);
}

// "rate" is seeded before Open because the dialog is already up when Open returns. The test then
// covers a mismatched press, a plain answer and a later launch.
TEST(Rating, OpensOnTheFourthLaunchAndRemembersItWasShown) {
    MenusHome h;
    h.game.Store().SetInt("rate", 4);
    h.Open();
    ASSERT_TRUE(h.active("RateEkran"));
    // The mark is stored while the dialog is still showing, before any answer, so leaving the game
    // at this point counts as having been asked.
    EXPECT_EQ(h.game.Store().GetString("upaliorejt"), "sads");
    EXPECT_TRUE(M::aktivnidodatniekrani);
    h.PressRelease("Happy", "Sad");  // no click
    EXPECT_TRUE(h.active("RateEkran"));
    h.Tap("Normal");
    EXPECT_FALSE(h.active("RateEkran"));
    EXPECT_FALSE(M::aktivnidodatniekrani);

    MenusHome again;  // shown once: the next launch with "rate" 4 stays quiet
    again.game.Store().SetInt("rate", 4);
    // The mark is written by hand, so this half depends on the stored value alone and not on what
    // the first home left behind.
    again.game.Store().SetString("upaliorejt", "sads");
    again.Open();
    EXPECT_FALSE(again.active("RateEkran"));
}

TEST(Rating, TheHappyFaceLeadsToTheStorePageInTwoSteps) {
    MenusHome h;
    Linkovi::Postavi(Linkovi::Procitaj("RateLink = https://store.test/purrlo\n", nullptr));
    h.game.Store().SetInt("rate", 4);
    h.Open();
    AddHub(h);
    // Rate is static and outlives a home. It starts false so that the true below can come only
    // from the tap on "Yes", and it is put back at the end for later tests.
    menus::rate2Ekran::Rate = false;
    h.Tap("Happy");
    EXPECT_FALSE(h.active("RateEkran"));
    ASSERT_TRUE(h.active("EkranRate2"));
    EXPECT_TRUE(h.active("Yes"));
    // Clearing the trace here ties the OpenLink line to "Yes": a link opened by "Happy" would be
    // wiped and the check below would fail.
    h.game.ClearTrace();
    h.Tap("Yes");
    EXPECT_TRUE(menus::rate2Ekran::Rate);
    EXPECT_FALSE(h.active("EkranRate2"));
    EXPECT_TRUE(h.game.TraceContains("service hooks OpenLink \"store page (rating)\" \"https://store.test/purrlo\""));
    menus::rate2Ekran::Rate = false;
}

TEST(Rating, WithoutAStorePageTheHappyFaceIsThankedAndTheDialogCloses) {
    MenusHome h;
    Linkovi::Postavi(Linkovi::Procitaj("", nullptr));
    h.game.Store().SetInt("rate", 4);
    // German is stored so that the thanks must come from the stored language; a text left in the
    // default English would not match.
    h.Open({}, "ne", 0, {{"jezik", "Nemacki"}});
    h.Tap("Happy");
    EXPECT_FALSE(h.active("EkranRate2"));
    // With no link there is no second step. The same dialog stays up and swaps its question and
    // three faces for the thanks, then closes by itself within 1.7 seconds.
    ASSERT_TRUE(h.active("RateEkran"));
    auto& rate = h.Script<menus::rateEkran>("RateEkran");
    ASSERT_TRUE(rate.Hvala.get()->activeInHierarchy());
    EXPECT_EQ(rate.Hvala.get()->Get<TextRenderer>()->text, Entry(kGrupaLokalizacija, "Nemacki", tekst::Hvala));
    EXPECT_FALSE(rate.Pitanje.get()->activeInHierarchy());
    for (const char* o : {"Sad", "Normal", "Happy"}) EXPECT_FALSE(h.active(o)) << o;
    h.game.Wait(1.7f);
    EXPECT_FALSE(h.active("RateEkran"));
    EXPECT_FALSE(M::aktivnidodatniekrani);
}

// "Happy" with a store page: the second step takes over, the cat keeps ignoring the
// touches meant for it, and Back there closes it without quitting the game.
TEST(Rating, TheSecondStepKeepsTheOverlayFlagAndItsBackKey) {
    MenusHome h;
    Linkovi::Postavi(Linkovi::Procitaj("RateLink = https://store.test/purrlo\n", nullptr));
    h.game.Store().SetInt("rate", 4);
    h.Open();
    h.Tap("Happy");
    ASSERT_TRUE(h.active("EkranRate2"));
    // The flag has to survive the handover. If closing the first step cleared it after the second
    // had opened, the cat would react to touches behind the dialog.
    EXPECT_TRUE(M::aktivnidodatniekrani);
    h.Run("key back");
    h.game.Frames(2);
    EXPECT_FALSE(h.active("EkranRate2"));
    EXPECT_FALSE(h.game.engine().quitRequested);
    EXPECT_FALSE(M::aktivnidodatniekrani);
}

TEST(Rating, TheBackKeyClosesEitherStepWithoutQuitting) {
    MenusHome h;
    Linkovi::Postavi(Linkovi::Procitaj("RateLink = https://store.test/purrlo\n", nullptr));
    h.game.Store().SetInt("rate", 4);
    h.Open();
    h.Run("key back");
    h.game.Frames(2);
    EXPECT_FALSE(h.active("RateEkran"));
    EXPECT_FALSE(h.game.engine().quitRequested);
    // The second step is switched on directly, because Back has just closed the first and "Happy"
    // can no longer be tapped.
    h.Object("EkranRate2")->SetActive(true);
    h.Run("key back");
    h.game.Frames(2);
    EXPECT_FALSE(h.active("EkranRate2"));
    EXPECT_FALSE(h.game.engine().quitRequested);
    EXPECT_FALSE(M::aktivnidodatniekrani);
}

GameOptions SimulatedAds() {
    GameOptions o = PetHome::MemoryOptions();
    o.simulatedAds = true;
    return o;
}

// The bedroom with no potion left, the hub there to take the advert's messages.
void BedroomWithoutPotions(MenusHome& h) {
    // The empty count must be stored before the home opens. With 0 potions a tap on the potion
    // button leads to the video offer.
    h.game.Store().SetInt("kolicinaPotoins", 0);
    h.Open();
    AddHub(h);
    h.Tap("DugmeSpavacaSoba");
}

TEST(VideoAdvert, ThePotionComesOnlyOnceTheVideoWasWatched) {
    MenusHome h(SimulatedAds());
    BedroomWithoutPotions(h);
    h.Tap("DugmePotion");
    ASSERT_TRUE(h.active("WatchVideoDijalog"));
    EXPECT_FLOAT_EQ(h.game.engine().time().timeScale(), 0);

    h.Tap("WatchDuggme");
    EXPECT_FALSE(h.active("WatchVideoDijalog"));
    // Time runs again as soon as the offer closes, before the advert has ended; it stops a second
    // time for the reward dialog.
    EXPECT_FLOAT_EQ(h.game.engine().time().timeScale(), 1);
    // The two waits bracket the reward: nothing after 2.5 seconds, one potion after 2.5 + 1 = 3.5
    // seconds.
    h.game.Wait(2.5f);  // the advert is still showing
    EXPECT_EQ(h.storeInt("kolicinaPotoins"), 0);
    EXPECT_EQ(h.Text("PotionTekst", "Broj"), "0");
    EXPECT_FALSE(h.active("WatchedVideoDijalog"));
    h.game.Wait(1);
    EXPECT_EQ(h.storeInt("kolicinaPotoins"), 1);
    ASSERT_TRUE(h.active("WatchedVideoDijalog"));
    EXPECT_FLOAT_EQ(h.game.engine().time().timeScale(), 0);
    EXPECT_EQ(h.Text("PotionTekst", "Broj"), "1");  // the bedroom's count follows at once
    h.Tap("OKDuggme");
    EXPECT_FALSE(h.active("WatchedVideoDijalog"));
    EXPECT_FLOAT_EQ(h.game.engine().time().timeScale(), 1);
}

TEST(VideoAdvert, DeclinedOrWithoutAdvertsNothingIsGranted) {
    {
        MenusHome h(SimulatedAds());
        BedroomWithoutPotions(h);
        // Both ways of declining run in the same home, so the second round also proves that a
        // declined offer can be opened again and that time was restored.
        for (const char* close : {"tap @WatchVideoCloseDuggme", "key back"}) {
            h.Tap("DugmePotion");
            ASSERT_TRUE(h.active("WatchVideoDijalog")) << close;
            h.Run(close);
            h.game.Frames(1);
            EXPECT_FALSE(h.active("WatchVideoDijalog")) << close;
            EXPECT_FLOAT_EQ(h.game.engine().time().timeScale(), 1) << close;
        }
        // Four seconds is longer than the 3.5 within which a watched video pays out, so a reward
        // that was merely late would be caught here.
        h.game.Wait(4);
        EXPECT_EQ(h.storeInt("kolicinaPotoins"), 0);
        EXPECT_FALSE(h.game.engine().quitRequested);
    }
    MenusHome h;  // the desktop has no adverts: the offer never shows
    BedroomWithoutPotions(h);
    h.Tap("DugmePotion");
    EXPECT_FALSE(h.active("WatchVideoDijalog"));
}

}  // namespace
}  // namespace purrlo::testing
