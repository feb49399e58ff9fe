// How to play, share and contact, and the credits: their shortcuts and the cat's
// mood, the outside pages and the clipboard, the Back key of each overlay.
#include "menus/MeniTekstovi.h"
#include "menus/creditsEkran.h"
#include "menus/menus_home.h"
#include "platform/services.h"
#include "shell/Komunikacija.h"

namespace purrlo::testing {
namespace {

using M = KontrolaMacke;

// Three moods times three buttons give nine runs, each in a fresh home, since a shortcut that
// opens changes the room or the screen for whatever follows.
TEST(HowToPlay, ShortcutsOpenOnlyForAnAwakeCatThatWantsToPlay) {
    // Food is the one need that varies: 80 leaves the cat willing, 5 makes it refuse. Sleep is
    // tested apart from the needs, with a well-fed cat.
    struct Case { const char* what; int food; bool asleep; bool opens; } moods[] = {
        {"willing and awake", 80, false, true},
        {"hungry, will not play", 5, false, false},
        {"asleep", 80, true, false},
    };
    for (const Case& c : moods) {
        for (const char* button : {"CetrvtiDeoPlayGames", "PetiDeoPlayGames", "PlayPiano"}) {
            SCOPED_TRACE(std::string(c.what) + " / " + button);
            MenusHome h;
            h.Open({.sleep = 80, .play = 80, .dress = 80, .food = c.food, .clean = 80});
            h.screens().UpaliEkran(2);
            h.game.Frames(1);
            ASSERT_TRUE(M::aktivnidodatniekrani);
            // The sleeping state is forced through the static flag after the overlay has opened.
            // The sleep need stays at 80, so a refusal here comes from the flag and not from
            // tiredness.
            M::DaliSpava = c.asleep;
            h.game.ClearTrace();
            h.Tap(button);
            // The advert call is expected for refused taps too, so it is checked before the cases
            // part ways.
            EXPECT_TRUE(h.game.TraceContains("service ads ShowNative"));
            const std::string b = button;
            const int room = h.main().trenutnaSoba;
            // A refused shortcut leaves the player where they were: the overlay stays open and the
            // room is still 0.
            if (!c.opens) {
                EXPECT_TRUE(h.screenShown(2));
                EXPECT_EQ(room, 0);
                continue;
            }
            // One shortcut leads to another screen, number 4, while the other two change the room:
            // "PlayPiano" to 7 and "PetiDeoPlayGames" to 6.
            if (b == "CetrvtiDeoPlayGames") EXPECT_TRUE(h.screenShown(4));
            else EXPECT_EQ(room, b == "PlayPiano" ? 7 : 6);
            EXPECT_FALSE(h.screenShown(2));
        }
    }
}

TEST(Overlays, CloseAndBackGoWhereEachOverlaySaysWithoutQuitting) {
    // The third number is the screen expected after closing. The credits go back to 7, the
    // settings they were opened from, and the other two go to screen 1.
    struct Case { int screen; const char* close; int to; } cases[] = {
        {2, "HowToPlayDuugmmeClose", 1}, {3, "ContactDuugmmeClose", 1}, {9, "CreditsDuugmmeClose", 7},
    };
    for (const Case& c : cases) {
        for (const std::string& how : {std::string("tap @") + c.close, std::string("key back")}) {
            SCOPED_TRACE(how);
            MenusHome h;
            h.Open();
            h.screens().UpaliEkran(c.screen);
            h.game.Frames(1);
            h.Run(how);
            h.game.Frames(2);
            EXPECT_FALSE(h.screenShown(c.screen));
            EXPECT_EQ(h.screens().trenutni(), c.to);
            // This holds for the credits as well, although they return to the settings: that
            // overlay is tracked by its own flag, AktivanSettingsEkran.
            EXPECT_EQ(M::aktivnidodatniekrani, false);
            EXPECT_FALSE(h.game.engine().quitRequested);
        }
    }
}

TEST(ShareContact, UnconfiguredPagesHideTheirButtonsAndTheRestCloseUp) {
    MenusHome h;
    // Two of the pages are given. The links must be in place before the overlay opens, and the
    // destructor of MenusHome empties them again for the next test.
    Linkovi::Postavi(Linkovi::Procitaj("FaceLike = https://social.test/like\nRateUS = https://store.test/purrlo\n",
                                       nullptr));
    h.Open();
    h.screens().UpaliEkran(3);
    h.game.Frames(1);
    EXPECT_TRUE(h.active("1FaceLike"));
    EXPECT_FALSE(h.active("2FollowUs"));
    EXPECT_TRUE(h.active("3Share"));  // copies to the clipboard without a page
    EXPECT_FALSE(h.active("4MailUS"));
    EXPECT_TRUE(h.active("5RateUS"));
    // Rows are 1.2 apart and hidden ones take no space. Share is third by name but second on show,
    // so it sits at top - 1.2; "5RateUS" is third on show, at top - 2.4.
    const float top = h.Object("1FaceLike")->localPosition.y;
    EXPECT_FLOAT_EQ(h.Object("3Share")->localPosition.y, top - 1.2f);
    EXPECT_FLOAT_EQ(h.Object("5RateUS")->localPosition.y, top - 2.4f);

    h.game.ClearTrace();
    h.Tap("5RateUS");
    EXPECT_FALSE(h.game.TraceContains("OpenLink"));  // no hub in this scene: nothing is sent
    // The same button is tapped again with the hub present, so the hub is the one thing that
    // differs between silence and an opened page.
    h.game.engine().world().Create("Komunikacija").Add<Komunikacija>();
    h.game.Frames(1);
    h.Tap("5RateUS");
    EXPECT_TRUE(h.game.TraceContains("service hooks OpenLink \"store page (rate us)\" \"https://store.test/purrlo\""));
}

// The card is the smallest that holds what is offered, and "Follow us" heads it only
// where there is a page to follow or like.
TEST(ShareContact, TheTitleAndTheCardFitWhatIsOffered) {
    // The title is an entry number in the language file. Share needs no page, so the three link
    // lists leave one, two and four buttons on the card.
    struct Case {
        const char* links;
        int title;
        float cardHeight;
    };
    const Case cases[] = {
        {"", 29, 4.6f},  // only Share (the clipboard): the overlay's own name, the smallest card
        {"FollowUS = https://social.test/follow\n", 64, 6.4f},
        {"FaceLike = https://social.test/like\nMailUS = mailto:us@test\nRateUS = https://store.test/p\n", 64, 11.8f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.links);
        // The links are set anew in each round because the home of the round before cleared them
        // when it was destroyed.
        Linkovi::Postavi(Linkovi::Procitaj(c.links, nullptr));
        MenusHome h;
        h.Open();
        h.screens().UpaliEkran(3);
        h.game.Frames(1);
        // Share is on offer in all three cases, which makes it a steady way to reach the card, its
        // parent, and the title beside it.
        GameObject* share = h.Object("3Share");
        ASSERT_NE(share, nullptr);
        EXPECT_EQ(share->parent()->FindChild("Naslov")->Get<TextRenderer>()->text,
                  Entry(kGrupaLokalizacija, "Engleski", c.title));
        const float card = share->parent()->Get<SpriteRenderer>()->size.y;
        EXPECT_FLOAT_EQ(card, c.cardHeight);
        // The lower edge of a card lies at minus half its height, so for the 4.6 card the close
        // button has to be above -2.3.
        EXPECT_GT(h.Object("ContactDuugmmeClose")->localPosition.y, -card / 2) << "on the card";
    }
    Linkovi::Postavi(Linkovi::Procitaj("", nullptr));
}

// No link is set, which sends Share down the clipboard path. The expected texts are read from the
// German entries, so an untranslated message would fail.
TEST(ShareContact, ShareWithoutAPageCopiesTheShareTextAndSaysSo) {
    MenusHome h;
    h.Open({}, "ne", 0, {{"jezik", "Nemacki"}});
    h.screens().UpaliEkran(3);
    h.game.Frames(1);
    EXPECT_FALSE(h.active("PorukaKopirano"));
    h.Tap("3Share");
    const std::string text = Entry(kGrupaMeniji, "Nemacki", menus::kTekstDeljenja);
    EXPECT_EQ(h.game.engine().services().hooks->copiedText, text);
    EXPECT_TRUE(h.active("PorukaKopirano"));
    EXPECT_EQ(h.Text("PorukaKopirano"), Entry(kGrupaMeniji, "Nemacki", menus::kKopirano));
    // The note goes away by itself within 3.2 seconds. It is gone before the failing copy below is
    // tried, so the two messages do not overlap.
    h.game.Wait(3.2f);
    EXPECT_FALSE(h.active("PorukaKopirano"));

    // A clipboard that refuses: the note says it did not work.
    h.game.engine().services().hooks->systemClipboard = [](const std::string&) { return false; };
    // The same note object reports failure; what changes is its text, chosen by the answer of the
    // clipboard function.
    h.Tap("3Share");
    EXPECT_EQ(h.Text("PorukaKopirano"), Entry(kGrupaMeniji, "Nemacki", menus::kNijeKopirano));
}

TEST(Credits, ListTheLibrariesAndFontsWithTheirLicences) {
    MenusHome h;
    h.Open();
    h.screens().UpaliEkran(9);
    h.game.Frames(1);
    // The rows are compared with the table the overlay is meant to list, by index: entry 0 must
    // appear in "Karta/Biblioteka0". A library added to the table is therefore covered without
    // touching this test.
    for (size_t i = 0; i < std::size(menus::kBiblioteke); ++i) {
        const auto& z = menus::kBiblioteke[i];
        const std::string red = "Karta/Biblioteka" + std::to_string(i);
        EXPECT_EQ(h.Text("CreditsEkran", red + "/Ime"), z.ime);
        // A null licenca is a valid entry. Its row shows the kJavnoDobro text in the current
        // language, which is English here.
        EXPECT_EQ(h.Text("CreditsEkran", red + "/Licenca"),
                  z.licenca ? z.licenca : Entry(kGrupaMeniji, kEngleski, menus::kJavnoDobro));
    }
    EXPECT_EQ(h.Text("CreditsEkran", "Karta/Font0/Licenca"), "OFL-1.1");
    h.game.ClearTrace();
    // Press and release are split so that the sound is seen to come from the press. The release on
    // the overlay itself must then leave the credits open.
    h.Run("press @CreditsEkran");
    EXPECT_TRUE(h.game.TraceContains("sound ZvuciSve 0 play"));  // any press clicks
    h.Run("release @CreditsEkran");
    EXPECT_TRUE(h.screenShown(9));
}

}  // namespace
}  // namespace purrlo::testing
