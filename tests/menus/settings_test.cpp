// The settings overlay: the language button through the nineteen languages, damaged
// stored languages, the click rule, the sign-in row, the sound sliders, the
// switches and the buttons that open outside pages.
#include "game/mic_consent.h"
#include "menus/MeniTekstovi.h"
#include "menus/settingsCeoEkran.h"
#include "menus/settingsEkran.h"
#include "menus/menus_home.h"
#include "platform/audio.h"
#include "platform/capture.h"
#include "platform/text_shaping.h"
#include "shell/GooglePlay.h"
#include "shell/podesavanja.h"

namespace purrlo::testing {
namespace {

using M = KontrolaMacke;

// Every press must move the two stored keys, the flag and the visible texts together, with no
// reload of the scene in between.
TEST(Settings, TheLanguageButtonStepsThroughAllNineteenAndEveryTextFollowsAtOnce) {
    MenusHome h;
    h.Open();
    h.OpenSettings();
    ASSERT_TRUE(h.screenShown(7));
    EXPECT_TRUE(M::AktivanSettingsEkran);
    EXPECT_EQ(h.FlagsShown(), std::vector<int>{0});
    // The walk starts at index 0 and uses 19 presses to come full circle: press 18 gives index 18,
    // and press 19 gives 19 % 19 = 0, English again.
    for (int press = 1; press <= 19; ++press) {
        h.Tap("DuggmmeJezik");
        const int i = press % 19;
        const std::string file = kJezici[i].fajl;
        SCOPED_TRACE(file);
        EXPECT_EQ(h.game.Store().GetString("jezik"), file);
        EXPECT_EQ(h.storeInt("brojJezika"), i);
        EXPECT_EQ(h.FlagsShown(), std::vector<int>{i});
        // The overlay's own texts, the pet home's loader and the button's name.
        const std::string title = Entry(kGrupaLokalizacija, file, 24);
        // The title and the slider label come from two different language groups, so both are
        // checked; a group left in the previous language would show.
        const std::string music = Entry(kGrupaMeniji, file, menus::kMuzika);
        // Entry returns text before shaping, while the renderers hold it shaped. The expected
        // Arabic strings therefore go through ShapeArabic here, and the other languages are
        // compared as they are.
        const bool arabic = file == kArapski;
        EXPECT_EQ(h.Text("SettingsEkran", "Karta/Naslov"), arabic ? ShapeArabic(title) : title);
        EXPECT_EQ(h.Text("SettingsEkran", "Karta/NatpisKlizacMuzika"), arabic ? ShapeArabic(music) : music);
        EXPECT_EQ(h.Text("Tekst6"), arabic ? ShapeArabic(title) : title);  // slot 6 of the pet home's loader
        TextRenderer* name = h.Renderer("ImeJezika");
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->text, arabic ? ShapeArabic(kJezici[i].prikaz) : kJezici[i].prikaz);
        // Thai and Arabic have fonts of their own and the remaining languages share "latin". The
        // button's name and the title must both switch, in both directions, as the walk goes on.
        EXPECT_EQ(name->font, file == kTajlandski ? "thai" : arabic ? "arabic" : "latin");
        EXPECT_EQ(h.Renderer("SettingsEkran", "Karta/Naslov")->font,
                  file == kTajlandski ? "thai" : arabic ? "arabic" : "latin");
    }
    EXPECT_EQ(h.game.Store().GetString("jezik"), "Engleski");
}

TEST(Settings, ArabicRowsReadFromTheRightAndTheNextLanguageFromTheLeft) {
    MenusHome h;
    // Portuguese is the language just before Arabic in the list, so one press enters the mirrored
    // layout and the next one leaves it.
    h.Open({}, "ne", 0, {{"jezik", "Portugalski"}});
    h.OpenSettings();
    // The lambda reads the layout afresh on each call, because a press moves the switch and
    // changes the anchor of the label in the open overlay.
    auto side = [&] {
        return std::pair{h.Object("DugmmePodsetnici")->localPosition.x,
                         h.Renderer("SettingsEkran", "Karta/NatpisKlizacMuzika")->anchor};
    };
    // Reading from the left, the label is anchored left and the switch sits right of the centre,
    // at x above 0. Arabic swaps both.
    EXPECT_GT(side().first, 0);
    EXPECT_EQ(side().second, TextAnchor::Left);
    h.Tap("DuggmmeJezik");  // Arabic
    EXPECT_LT(side().first, 0);
    EXPECT_EQ(side().second, TextAnchor::Right);
    h.Tap("DuggmmeJezik");  // Dutch
    EXPECT_GT(side().first, 0);
    EXPECT_EQ(side().second, TextAnchor::Left);
}

// The language is stored twice, as a name and as an index, and either can be damaged. One press
// must bring the two back into agreement.
TEST(Settings, DamagedStoredLanguagesShowEnglishAndStepOnSafely) {
    // A known name wins over the index: "Ruski" with 12 shows index 3 and steps to 4. With an
    // unknown name English is shown, yet the step goes on from the stored index: 3 leads to 4,
    // "Nemacki".
    struct Case {
        const char* what;
        const char* jezik;
        int broj;
        int shown;      // index shown on opening
        std::string next;  // "jezik" after one press
    };
    const Case cases[] = {
        {"both agree", "Nemacki", 4, 4, "Portugalski"},
        {"index out of range", "Engleski", 99, 0, "Francuski"},
        {"negative index", "Engleski", -5, 0, "Francuski"},
        {"unknown name", "Klingonski", 3, 0, "Nemacki"},
        {"path in the name", "../Engleski", 0, 0, "Francuski"},
        {"name and index disagree", "Ruski", 12, 3, "Nemacki"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MenusHome h;
        // Seed comes first so that the damaged values are written last, and Load follows them so
        // that the scene starts from the damaged store.
        h.Seed({});
        h.game.Store().SetString("jezik", c.jezik);
        h.game.Store().SetInt("brojJezika", c.broj);
        h.game.Load(1);
        h.game.Frames(2);
        h.OpenSettings();
        EXPECT_EQ(h.FlagsShown(), std::vector<int>{c.shown});
        EXPECT_EQ(h.Text("ImeJezika"), c.shown == 0 ? "English" : kJezici[c.shown].prikaz);
        h.Tap("DuggmmeJezik");
        EXPECT_EQ(h.game.Store().GetString("jezik"), c.next);
        // The stored index is looked up again in the table, which proves that it is back in range
        // and names the same language as "jezik".
        EXPECT_EQ(kJezici[h.storeInt("brojJezika")].fajl, c.next);
    }
}

TEST(Settings, APressOnOneButtonAndAReleaseOnAnotherDoesNothing) {
    MenusHome h;
    h.Open();
    h.OpenSettings();
    h.PressRelease("DuggmmeJezik", "DuggmmeHowToPlay");
    h.PressRelease("DuggmmeHowToPlay", "DugmmeCredits");
    h.PressRelease("DugmmePodsetnici", "Karta");
    // The key is still absent, which shows both that the mismatched press stepped nothing and that
    // merely opening the settings does not write the index.
    EXPECT_FALSE(h.game.Store().HasKey("brojJezika"));
    EXPECT_TRUE(h.screenShown(7));
    EXPECT_TRUE(PodsetniciUkljuceni(h.game.Store()));
    // A matched press and release on one of the same buttons does work, so the quiet above comes
    // from the mismatch and not from dead buttons.
    h.Tap("DuggmmeHowToPlay");
    EXPECT_TRUE(h.screenShown(2));
    // The two overlays are tracked by separate flags: leaving the settings clears one while
    // how-to-play raises the other.
    EXPECT_FALSE(M::AktivanSettingsEkran);
    EXPECT_TRUE(M::aktivnidodatniekrani);
}

TEST(Settings, ClosingFromAnotherRoomBringsThatRoomBackWithoutTheOverlay) {
    for (const char* close : {"tap @DuugmmeClose", "key back"}) {
        SCOPED_TRACE(close);
        MenusHome h;
        h.Open();
        // The kitchen is room 3. Starting from there shows that closing returns to the room the
        // player came from and not to the first one.
        h.Tap("DugmeKuhinja");
        h.OpenSettings();
        ASSERT_TRUE(h.screenShown(7));
        h.Run(close);
        h.game.Frames(1);
        EXPECT_FALSE(h.screenShown(7));
        EXPECT_FALSE(M::AktivanSettingsEkran);
        EXPECT_EQ(h.main().trenutnaSoba, 3);
        EXPECT_FALSE(h.game.engine().quitRequested);
    }
}

// A stand-in for the Google Play games object that answers with a fixed state.
class FakeGooglePlay : public ScriptOf<FakeGooglePlay> {
public:
    // The answer is static because Add creates the object without arguments. It keeps its value
    // between homes, so each case that adds the object sets it first.
    static inline std::string state;
    static void Messages(MessageTable& t) { t.On("ProveriSignIn", &FakeGooglePlay::ProveriSignIn); }
    // The asker passes its own object name, and the reply goes back to that name as a message, so
    // neither side holds a pointer to the other.
    void ProveriSignIn(const std::string& who) { Send(who, "ProverioGoogle", state); }
};

TEST(Settings, SignInAndSignOutShowOnlyWithAnAccountSystem) {
    // Without an object nobody answers the question, and both buttons must stay hidden. With one,
    // the answer decides, and at most one of the two is shown.
    struct Case { const char* what; const char* state; bool object, in, out; } cases[] = {
        {"no Google Play object", "", false, false, false},
        {"no account system", GooglePlay::kNemaNaloga, true, false, false},
        {"signed out", GooglePlay::kOdjavljen, true, true, false},
        {"signed in", GooglePlay::kPrijavljen, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MenusHome h;
        h.Open();
        // The object is added before the settings open, so that there is somebody to answer when
        // the overlay asks for the sign-in state.
        if (c.object) {
            FakeGooglePlay::state = c.state;
            h.game.engine().world().Create("GooglePlay").Add<FakeGooglePlay>();
        }
        h.OpenSettings();
        EXPECT_EQ(h.active("SignInGoogle"), c.in);
        EXPECT_EQ(h.active("SignOutGoogle"), c.out);
    }
    // The desktop's own object has no account system.
    MenusHome h;
    h.Open();
    h.game.engine().world().Create("GooglePlay").Add<GooglePlay>();
    h.OpenSettings();
    EXPECT_FALSE(h.active("SignInGoogle"));
    EXPECT_FALSE(h.active("SignOutGoogle"));
}

TEST(Settings, VolumeSlidersAreStoredAndChangeTheMixersOutputAtOnce) {
    MenusHome h;
    h.Open();
    h.OpenSettings();
    AudioSource effect, song;
    auto clip = std::make_shared<AudioClip>();
    // A constant signal makes the output level readable from a single sample, whatever the
    // position in the clip.
    clip->samples.assign(44100, 0.5f);
    effect.clip = clip;
    song.clip = clip;
    // The effect keeps its default group, so this one setting decides which of the two sliders
    // acts on which source.
    song.mixerGroup = Mixer::kMusicGroup;
    // The lambda measures one source at a time: it plays it, renders 64 samples directly from the
    // mixer and stops it again, so that the next measurement is not mixed with this one.
    auto level = [](AudioSource& s) {
        s.Play();
        std::vector<float> out(64);
        Mixer::Instance().Render(out.data(), 64);
        s.Stop();
        return out[32];
    };
    // The house's quiet bed is music too: it goes, so that only our emitters sound.
    if (GameObject* bed = h.game.engine().world().Find("Ambijent")) bed->SetActive(false);
    h.game.Wait(1);  // the button's click has ended: only our emitters sound
    const float full = level(effect);
    // The later checks compare against this level. If it were near 0, silence would pass for half
    // volume and they would prove nothing.
    ASSERT_GT(full, 0.1f);

    // Drag the effects knob to the left end: silence, stored as 0.
    Vec2 track = h.ScreenOf("KlizacEfekti");
    h.Run("press @KlizacEfekti");
    h.Move({track.x - 400, track.y});
    h.Release({track.x - 400, track.y});
    EXPECT_FLOAT_EQ(h.game.Store().GetFloat(kKljucJacinaEfekata), 0);
    EXPECT_FLOAT_EQ(level(effect), 0);
    EXPECT_NEAR(level(song), full, 1e-4f);  // music untouched

    // A press in the middle of the music track: half volume.
    h.Run("tap @KlizacMuzika");
    // The value follows from where the press lands, so it may be off by up to 0.02. The output
    // level gets the same allowance.
    EXPECT_NEAR(h.game.Store().GetFloat(kKljucJacinaMuzike), 0.5f, 0.02f);
    EXPECT_NEAR(level(song), full * 0.5f, 0.02f);

    // The stored volumes are applied when the game starts again.
    Mixer::Instance().musicVolume = 1;
    Mixer::Instance().effectsVolume = 1;
    PrimeniJacine(h.game.Store());
    EXPECT_FLOAT_EQ(level(effect), 0);
    // The mixer is shared by the whole process, and a volume left at 0 would silence sounds in
    // later tests.
    Mixer::Instance().musicVolume = 1;
    Mixer::Instance().effectsVolume = 1;
}

TEST(Settings, TheRemindersSwitchIsStoredAndSwitchingOffCancelsTheLastOne) {
    MenusHome h;
    h.Open();
    h.OpenSettings();
    EXPECT_TRUE(h.active("DugmmePodsetnici"));
    // Nothing has been stored yet, so this also fixes the default: reminders are on until the
    // player switches them off.
    EXPECT_TRUE(h.Object("DugmmePodsetnici")->FindChild("Kvacica")->activeSelf());
    // The trace is cleared so that the cancelling seen below must come from switching off and not
    // from opening the overlay.
    h.game.ClearTrace();
    h.Tap("DugmmePodsetnici");
    EXPECT_FALSE(PodsetniciUkljuceni(h.game.Store()));
    EXPECT_FALSE(h.Object("DugmmePodsetnici")->FindChild("Kvacica")->activeSelf());
    EXPECT_TRUE(h.game.TraceContains("service hooks CancelNotification"));
    h.Tap("DugmmePodsetnici");
    EXPECT_TRUE(PodsetniciUkljuceni(h.game.Store()));
}

// The platform's hooks, saying that reminders cannot come once the game has closed.
class HooksWithoutLateReminders final : public PlatformHooks {
public:
    // The wrapper takes ownership of the hooks it is given and passes the calls below on to them,
    // changing just the answer about reminders. The pointer must not be null, since it is used
    // without a check.
    explicit HooksWithoutLateReminders(std::unique_ptr<PlatformHooks> inner) : inner_(std::move(inner)) {}
    bool RemindersOutliveTheGame() const override { return false; }
    void OpenLink(const std::string& what, const std::string& url) override { inner_->OpenLink(what, url); }
    void CheckInternet() override { inner_->CheckInternet(); }
    void SetFloatingHead(bool on) override { inner_->SetFloatingHead(on); }
    void ScheduleNotification(int s, const std::string& text) override { inner_->ScheduleNotification(s, text); }
    void CancelNotification() override { inner_->CancelNotification(); }
    bool CopyToClipboard(const std::string& text) override { return inner_->CopyToClipboard(text); }
    void SubmitScore(const std::string& board, int score) override { inner_->SubmitScore(board, score); }
    void AnalyticsEvent(const std::string& name) override { inner_->AnalyticsEvent(name); }

private:
    std::unique_ptr<PlatformHooks> inner_;
};

TEST(Settings, TheRemindersSwitchIsOfferedOnlyWhereRemindersReachAClosedGame) {
    // The height from the first round is needed in the second, so the case with the switch on
    // offer has to run first.
    float shownRowY = 0;
    for (bool outlive : {true, false}) {
        SCOPED_TRACE(outlive ? "reminders outlive the game" : "a browser tab");
        MenusHome h;
        auto& hooks = h.game.engine().services().hooks;
        // The reference names the service's own pointer, so the game gets the wrapper. The old
        // hooks are moved into it before the assignment, so they live on inside. This happens
        // before Open, so that the overlay is built with the changed answer.
        if (!outlive) hooks = std::make_unique<HooksWithoutLateReminders>(std::move(hooks));
        h.Open();
        h.OpenSettings();
        EXPECT_EQ(h.active("DugmmePodsetnici"), outlive);
        // The rows below close up into the place of a switch not offered.
        const float listenY = h.Object("RedSlusa")->localPosition.y;
        if (outlive) shownRowY = h.Object("RedPodsetnici")->localPosition.y;
        else EXPECT_FLOAT_EQ(listenY, shownRowY);
    }
}

TEST(Settings, SwitchingListeningOnAsksAPlatformThatAsksThePlayerItself) {
    Microphone& mic = Microphone::Instance();
    int asked = 0;
    // The callback holds a reference to a local variable and the microphone outlives this test, so
    // it must be removed before the function returns.
    mic.askPlatform = [&asked] { ++asked; };
    MenusHome h;
    h.Open();
    h.OpenSettings();
    // The starting state is read instead of assumed. Of two taps exactly one switches listening
    // on, whichever way it began, so one question is expected and the second tap restores the
    // state.
    const bool wasOn = mikrofon::SlusanjeUkljuceno(h.game.Store());
    h.Tap("DugmmeSlusa");
    h.Tap("DugmmeSlusa");
    EXPECT_EQ(asked, 1) << "once, when it went on";
    EXPECT_EQ(mikrofon::SlusanjeUkljuceno(h.game.Store()), wasOn);
    mic.askPlatform = nullptr;
    mic.SetPermission(Microphone::Permission::Unknown);
}

TEST(Settings, TheKeepOnScreenMarkShowsTheStoredStateAndChangesNothing) {
    // Of the three stored values 1 alone shows the mark as on; 2 and 0 both show it as off.
    for (auto [stored, on] : {std::pair{1, true}, std::pair{2, false}, std::pair{0, false}}) {
        MenusHome h;
        h.game.Store().SetInt("KeepOnScreen", stored);
        h.Open();
        h.OpenSettings();
        EXPECT_EQ(h.active("CheckOn"), on) << stored;
        EXPECT_EQ(h.active("CheckOff"), !on) << stored;
        // With no touch collider the mark cannot receive a tap, and the stored value must come
        // through the opening unchanged.
        EXPECT_EQ(h.Object("CheckOn")->Get<TouchCollider>(), nullptr);  // not a button
        EXPECT_EQ(h.storeInt("KeepOnScreen"), stored);
    }
}

TEST(Settings, TheCatListensSwitchIsTheMicrophonesStoredSay) {
    // A stored value of -1 means that the key is left unset. Agreement alone then turns listening
    // on, while a stored 0 keeps it off in spite of the agreement.
    struct Case { const char* what; bool agreed; int stored; bool shown; } cases[] = {
        {"never agreed", false, -1, false}, {"agreed", true, -1, true}, {"agreed, switched off", true, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MenusHome h;
        if (c.agreed) mikrofon::Dozvoli(h.game.Store());
        if (c.stored >= 0) h.game.Store().SetInt(mikrofon::kMackaSlusha, c.stored);
        h.Open();
        h.OpenSettings();
        ASSERT_TRUE(h.active("DugmmeSlusa"));
        EXPECT_EQ(h.Object("DugmmeSlusa")->FindChild("Kvacica")->activeSelf(), c.shown);
        h.Tap("DugmmeSlusa");
        EXPECT_EQ(mikrofon::SlusanjeUkljuceno(h.game.Store()), !c.shown);
        EXPECT_EQ(h.Object("DugmmeSlusa")->FindChild("Kvacica")->activeSelf(), !c.shown);
        // The two cases that begin switched off end with consent recorded. For "never agreed" that
        // consent can come only from this tap.
        if (!c.shown) {
            EXPECT_TRUE(mikrofon::Dozvoljen(h.game.Store()));  // switching on is agreeing
        }
    }
}

TEST(Settings, OutsidePagesShowTheirButtonsOnlyWhenConfigured) {
    {
        MenusHome h;
        h.Open();
        h.OpenSettings();
        // A home starts without links, so both outside pages are hidden. The credits need no
        // address and stay on offer.
        EXPECT_FALSE(h.active("DugmmeMoreGames"));
        EXPECT_FALSE(h.active("DugmmePrivacy"));
        EXPECT_TRUE(h.active("DugmmeCredits"));
    }
    MenusHome h;
    Linkovi::Postavi(Linkovi::Procitaj(
        "MoreGamesLink = https://games.test/more\nPrivacy = https://purrlo.test/privacy\n", nullptr));
    h.Open();
    h.OpenSettings();
    ASSERT_TRUE(h.active("DugmmeMoreGames"));
    h.game.ClearTrace();
    // One tap makes two calls, to the adverts service and to the link hook. No "Komunikacija"
    // object is added here, so this button reaches the hook without the hub that the rating and
    // contact pages need.
    h.Tap("DugmmePrivacy");
    EXPECT_TRUE(h.game.TraceContains("service ads ShowPrivacyDialog"));
    EXPECT_TRUE(h.game.TraceContains("service hooks OpenLink \"privacy policy\" \"https://purrlo.test/privacy\""));
}

}  // namespace
}  // namespace purrlo::testing
