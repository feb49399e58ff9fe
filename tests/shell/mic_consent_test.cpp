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
        EXPECT_TRUE(g.store().HasKey("prikazanMic"));
    }
}

TEST(MicConsent, ARequestAfterTheLoaderKeepsTheDialogsChance) {
    ShellGame first;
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
    g.Wait(4.9f);
    g.engine().Send(scene0::kHub, "MikrofonEkran", std::string("nema"));
    g.Wait(2);
    EXPECT_EQ(g.engine().currentScene(), 0) << "not pulled from under the player";
    g.Run("tap @OKDugme");
    g.Frames(2);
    EXPECT_EQ(g.engine().currentScene(), 1);
}

// The browser asks the player itself: the dialog's OK is when it asks, and its
// refusal keeps every capture closed (opening one would only prompt again).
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
