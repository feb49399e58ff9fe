// The loader scene: the progress bar, the Continue button and the microphone dialog.
#include <gtest/gtest.h>

#include "platform/animation.h"
#include "shell/FakeLoader.h"
#include "shell/loader_scene.h"
#include "shell/shell_game.h"

namespace purrlo::shelltest {
namespace {

// FindAny also finds inactive objects, so the scale can be read while the bar is hidden. The
// result is used unchecked: call this only while the loader scene is loaded.
float BarScale(ShellGame& g) { return g.FindAny(scene0::kLoaderBar)->localScale.x; }

TEST(Loader, BarReachesThirteenThenPausesBeforeThePetHome) {
    ShellGame g;
    float last = -1;
    int frames = 0;
    while (BarScale(g) < 13 && frames < 2000) {
        g.Frames(1);
        ++frames;
        ASSERT_GE(BarScale(g), last) << "the bar never shrinks";
        last = BarScale(g);
        ASSERT_EQ(g.engine().currentScene(), 0) << "left the loader before the bar was full";
    }
    // The loop would also stop on an overshoot, so this exact comparison is what proves that the
    // last value lands on 13.
    EXPECT_EQ(BarScale(g), 13.f) << "exactly 13 units when full";
    // Game time counted in frames, not wall time: 100 steps of 0.05 s make 5 s, with 0.1 s allowed
    // for rounding to whole frames.
    const float filled = frames * g.frameSeconds();
    EXPECT_NEAR(filled, 5.0f, 0.1f) << "a step of 0.05 s for each of the 100 values";

    int pause = 0;
    // The scene is tested before the bar is read, because the bar goes away with its scene.
    while (g.engine().currentScene() == 0 && pause < 200) {
        EXPECT_EQ(BarScale(g), 13.f);
        g.Frames(1);
        ++pause;
    }
    EXPECT_EQ(g.engine().currentScene(), 1);
    EXPECT_NEAR(pause * g.frameSeconds(), 0.05f + 0.4f, 0.04f) << "the last step, then 0.4 s more";
}

TEST(Loader, ThePawRidesTheFrontOfTheFill) {
    ShellGame g;
    GameObject* paw = g.FindAny("Sapica");
    GameObject* bar = g.FindAny(scene0::kLoaderBar);
    ASSERT_NE(paw, nullptr);
    float last = -100;
    // Times since the start, so each pass waits only for the difference, such as 1 s from 0.5 to
    // 1.5. The last, 5.2, falls in the pause between the full bar near 5 s and the scene change
    // near 5.45 s.
    for (float at : {0.5f, 1.5f, 2.5f, 3.5f, 4.5f, 5.2f}) {
        g.Run("wait " + std::to_string(at - g.engine().time().realtimeSinceStartup()));
        // One unit of scale is one unit of length, growing to the right from the bar's position,
        // so the sum is the front of the fill.
        const float front = bar->localPosition.x + BarScale(g);
        EXPECT_NEAR(paw->localPosition.x, front - FakeLoader::kSapicaIza, 0.01f) << at << " s";
        EXPECT_GT(paw->localPosition.x, last) << at << " s: moving on with the fill";
        last = paw->localPosition.x;
    }
}

TEST(Loader, AdMobShowsContinueWhichOpensThePetHome) {
    ShellGame g;
    g.Frames(2);
    GameObject* cont = g.FindAny(scene0::kContinue);
    EXPECT_FALSE(cont->activeSelf()) << "hidden until the advert service asks";
    g.engine().Send(scene0::kLoader, "AdsChecked", std::string("AdMob"));
    EXPECT_TRUE(cont->activeSelf());
    EXPECT_FALSE(g.FindAny(scene0::kLoaderGrupa)->activeSelf());

    // Press on the button, release elsewhere: no click, and the button springs back.
    g.Run("press @ContinueButton");
    g.Frames(1);
    EXPECT_TRUE(cont->Get<Animation>()->IsPlaying("click_Button"));
    g.Run("release 10 10");
    g.Frames(2);
    EXPECT_EQ(g.engine().currentScene(), 0);

    g.Run("tap @ContinueButton");
    g.Frames(2);
    EXPECT_EQ(g.engine().currentScene(), 1);
}

TEST(Loader, AnyOtherAdvertNetworkGoesStraightOn) {
    ShellGame g;
    g.Frames(1);
    g.engine().Send(scene0::kLoader, "AdsChecked", std::string("Chartboost"));
    // A single frame is enough, so the scene changes without waiting for the 5 s fill.
    g.Frames(1);
    EXPECT_EQ(g.engine().currentScene(), 1);
}

TEST(Loader, MicrophoneDialogIsShownOnceAndOnlyWhenPermissionIsMissing) {
    ShellGame first;
    first.Frames(1);
    GameObject* dialog = first.FindAny(scene0::kMikrofon);
    EXPECT_FALSE(dialog->activeSelf()) << "hidden when the loader starts";
    first.engine().Send(scene0::kHub, "MikrofonEkran", std::string("nema"));
    EXPECT_TRUE(dialog->activeSelf());
    EXPECT_FALSE(first.store().HasKey("prikazanMic")) << "spent by the answer, not by showing";
    first.Run("tap @OKDugme");
    EXPECT_EQ(first.store().GetString("prikazanMic"), "sdas");
    first.Frames(1);
    EXPECT_FALSE(dialog->activeSelf());
    EXPECT_TRUE(first.FindAny(scene0::kLoader)->activeSelf());
    // The platform's later start request is ignored.
    first.engine().Send(scene0::kHub, "UcitajGlavnuScenuIzUnity");
    EXPECT_FALSE(dialog->activeSelf());

    // The second launch shares the first one's store, so the key written by the OK is what keeps
    // the same request from showing the dialog again.
    ShellGame later(first.saved());
    later.Frames(1);
    later.engine().Send(scene0::kHub, "MikrofonEkran", std::string("nema"));
    EXPECT_FALSE(later.FindAny(scene0::kMikrofon)->activeSelf()) << "the dialog had its one chance";
    EXPECT_TRUE(later.FindAny(scene0::kLoader)->activeSelf());
}

TEST(Loader, PermissionGrantedOnTheFirstRequestSpendsTheDialogsChance) {
    ShellGame g;
    g.Frames(1);
    g.engine().Send(scene0::kHub, "UcitajGlavnuScenuIzUnity");  // behaves as "nema"
    EXPECT_TRUE(g.FindAny(scene0::kMikrofon)->activeSelf());

    // With no saved state passed in, this game gets a fresh store, so the key found at the end
    // comes from the "ima" answer and not from the game above.
    ShellGame h;
    h.Frames(1);
    h.engine().Send(scene0::kHub, "MikrofonEkran", std::string("ima"));
    EXPECT_FALSE(h.FindAny(scene0::kMikrofon)->activeSelf());
    EXPECT_TRUE(h.store().HasKey("prikazanMic"));
}

}  // namespace
}  // namespace purrlo::shelltest
