// The player's agreement to the microphone: the loader's dialog stores it, the
// window build's platform side asks at start, a late request keeps the dialog's one
// chance, and the loader does not leave while the dialog waits for its answer.
#include <gtest/gtest.h>

#include "game/mic_consent.h"
#include "platform/capture.h"
#include "shell/loader_scene.h"
#include "shell_game.h"

namespace purrlo::shelltest {
namespace {

TEST(MicConsent, TheDialogsOkIsThePlayersAgreement) {
    ShellGame g;
    g.Frames(1);
    EXPECT_FALSE(mikrofon::SlusanjeUkljuceno(g.store()));
    g.engine().Send(scene0::kHub, "MikrofonEkran", std::string("nema"));
    EXPECT_FALSE(mikrofon::Dozvoljen(g.store())) << "showing the dialog is not agreeing";
    g.Run("tap @OKDugme");
    EXPECT_TRUE(mikrofon::Dozvoljen(g.store()));
    EXPECT_TRUE(mikrofon::SlusanjeUkljuceno(g.store())) << "the cat listens once agreed";
}

// Agreement and listening are kept apart: switching on grants both, while switching off ends only
// the listening and leaves an earlier agreement in place.
TEST(MicConsent, TheCatListensSwitch) {
    MemoryStore s;
    mikrofon::PodesiSlusanje(s, false);
    EXPECT_FALSE(mikrofon::SmeDaSlusa(s));
    EXPECT_FALSE(mikrofon::Dozvoljen(s)) << "switching off is no agreement";
    mikrofon::PodesiSlusanje(s, true);
    EXPECT_TRUE(mikrofon::Dozvoljen(s)) << "switching on is";
    EXPECT_TRUE(mikrofon::SmeDaSlusa(s));
    mikrofon::PodesiSlusanje(s, false);
    EXPECT_FALSE(mikrofon::SmeDaSlusa(s));
    EXPECT_TRUE(mikrofon::Dozvoljen(s));
    // The default of 7 tells a stored 0 from a missing key, so this proves that switching off
    // writes the value.
    EXPECT_EQ(s.GetInt(mikrofon::kMackaSlusha, 7), 0);
}

TEST(MicConsent, TheWindowBuildAsksOnceTheLoaderRuns) {
    for (bool agreed : {false, true}) {
        SCOPED_TRACE(agreed ? "agreed before" : "first launch");
        ShellGame g;
        if (agreed) mikrofon::Dozvoli(g.store());
        Microphone::Instance().asksPermissionAtStart = true;
        g.Frames(2);
        Microphone::Instance().asksPermissionAtStart = false;
        EXPECT_EQ(g.FindAny(scene0::kMikrofon)->activeSelf(), !agreed);
        EXPECT_EQ(g.store().HasKey("prikazanMic"), agreed) << "a shown dialog waits for its answer";
    }
}

// Either answer spends the dialog's one chance and lets the loader go on; "Not now"
// leaves the cat deaf (the settings' switch off) and gives no agreement.
TEST(MicConsent, BothAnswersSpendTheDialogsChance) {
    struct Answer {
        const char* button;
        bool agreed;
    };
    for (Answer a : {Answer{scene0::kOK, true}, Answer{scene0::kNijeSada, false}}) {
        SCOPED_TRACE(a.button);
        ShellGame first;
        first.Frames(1);
        first.engine().Send(scene0::kHub, "MikrofonEkran", std::string("nema"));
        ASSERT_TRUE(first.FindAny(scene0::kMikrofon)->activeSelf());
        first.Run(std::string("tap @") + a.button);
        EXPECT_FALSE(first.FindAny(scene0::kMikrofon)->activeSelf());
        EXPECT_TRUE(first.Find(scene0::kLoader)) << "the loader shows";
        EXPECT_TRUE(first.store().HasKey("prikazanMic"));
        EXPECT_EQ(mikrofon::Dozvoljen(first.store()), a.agreed);
        EXPECT_EQ(mikrofon::SlusanjeUkljuceno(first.store()), a.agreed) << "the settings' switch";
        EXPECT_EQ(mikrofon::BezDozvole(first.store()), !a.agreed) << "the cat says it cannot hear";

        ShellGame later(first.saved());
        later.Frames(1);
        later.engine().Send(scene0::kHub, "MikrofonEkran", std::string("nema"));
        EXPECT_FALSE(later.FindAny(scene0::kMikrofon)->activeSelf()) << "at most once per installation";
    }
}

TEST(MicConsent, AGameClosedWhileTheDialogShowsAsksAgain) {
    ShellGame first;
    first.Frames(1);
    first.engine().Send(scene0::kHub, "MikrofonEkran", std::string("nema"));
    first.Frames(30);
    EXPECT_FALSE(first.store().HasKey("prikazanMic")) << "unanswered";

    ShellGame later(first.saved());
    later.Frames(1);
    later.engine().Send(scene0::kHub, "MikrofonEkran", std::string("nema"));
    EXPECT_TRUE(later.FindAny(scene0::kMikrofon)->activeSelf());
}

// A refusal by the platform (the browser's permission prompt) after an OK is the
// same deaf state as "Not now": switching listening on agrees again.
TEST(MicConsent, ARefusalLeavesTheCatDeafUntilTheSwitchIsTurnedOn) {
    MemoryStore s;
    mikrofon::OdgovorDijaloga(s, true);
    mikrofon::Odbij(s);
    EXPECT_FALSE(mikrofon::SmeDaSlusa(s));
    EXPECT_TRUE(mikrofon::BezDozvole(s));
    EXPECT_TRUE(mikrofon::DijalogPrikazan(s)) << "no second dialog";
    mikrofon::PodesiSlusanje(s, true);
    EXPECT_TRUE(mikrofon::SmeDaSlusa(s));
    EXPECT_FALSE(mikrofon::BezDozvole(s));
}

TEST(MicConsent, ARequestAfterTheLoaderKeepsTheDialogsChance) {
    ShellGame first;
    // Jumping to scene 1 leaves the loader before the request arrives, so there is no dialog on
    // screen to show.
    first.engine().LoadSceneNow(1);
    first.Frames(1);
    first.engine().Send(scene0::kHub, "MikrofonEkran", std::string("nema"));
    EXPECT_FALSE(first.store().HasKey("prikazanMic")) << "nobody saw the dialog";

    ShellGame later(first.saved());
    later.Frames(1);
    later.engine().Send(scene0::kHub, "MikrofonEkran", std::string("nema"));
    EXPECT_TRUE(later.FindAny(scene0::kMikrofon)->activeSelf()) << "shown at the next launch";
}

TEST(MicConsent, TheLoaderWaitsForTheDialogsAnswer) {
    ShellGame g;
    g.Frames(1);
    // The loader leaves after about 5.45 s: 5 s of filling and a pause of 0.45 s. Waiting 4.9 s
    // stops just short of that, and the 2 s after the request go well past it, so only the open
    // dialog can be holding the scene.
    g.Wait(4.9f);
    g.engine().Send(scene0::kHub, "MikrofonEkran", std::string("nema"));
    g.Wait(2);
    EXPECT_EQ(g.engine().currentScene(), 0) << "not pulled from under the player";
    g.Run("tap @OKDugme");
    // The loading time has already run out, so two frames after the answer are enough to move on.
    g.Frames(2);
    EXPECT_EQ(g.engine().currentScene(), 1);
}

// The browser asks the player itself: the dialog's OK is when it asks, its refusal
// withdraws the agreement, and every capture stays closed (one would prompt again).
TEST(MicConsent, WhereThePlatformAsksTooTheOkAsksItAndARefusalOpensNoCapture) {
    Microphone& mic = Microphone::Instance();
    int asked = 0;
    mic.askPlatform = [&asked] { ++asked; };
    ShellGame g;
    mic.SetDevice(std::make_unique<ScriptedCaptureDevice>());
    g.Frames(1);
    g.engine().Send(scene0::kHub, "MikrofonEkran", std::string("nema"));
    EXPECT_EQ(asked, 0) << "showing the dialog asks nothing yet";
    g.Run("tap @OKDugme");
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(mic.permission(), Microphone::Permission::Asking);
    mic.AskPermission();
    EXPECT_EQ(asked, 1) << "one question at a time";

    auto clip = std::make_shared<AudioClip>();
    clip->samples.assign(441, 0.f);
    mic.SetPermission(Microphone::Permission::Refused);
    g.Frames(1);
    EXPECT_TRUE(mikrofon::BezDozvole(g.store())) << "a refusal is the dialog's \"Not now\": the cat is deaf and says why";
    EXPECT_FALSE(mic.Start(clip, false));
    mic.SetPermission(Microphone::Permission::Granted);
    EXPECT_TRUE(mic.Start(clip, false));
    mic.End();

    mic.askPlatform = nullptr;
    mic.SetPermission(Microphone::Permission::Unknown);
    mic.SetDevice(nullptr);
}

}  // namespace
}  // namespace purrlo::shelltest
