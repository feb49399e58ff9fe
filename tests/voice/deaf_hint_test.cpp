// A cat that may not listen says so: once a run, when a listening window opens
// without the player's agreement, a small hint over the ear opens the settings, where
// the "cat listens" switch shows off and turning it on lets the cat hear.
#include <gtest/gtest.h>

#include "voice/NapomenaSluha.h"
#include "voice_home.h"

namespace purrlo::testing {
namespace {

// One pet home to open: what was agreed and stored before its first window, and whether that
// window should bring the hint.
struct Case {
    const char* name;
    bool consent;
    int catListens;  // -1 = never set
    bool tourOver;
    bool shows;
};
// The hint needs both a finished tour and a missing agreement. A stored 0 after agreeing is the
// player's own choice, so that row expects none.
constexpr Case kCases[] = {
    {"never agreed (or Not now)", false, -1, true, true},
    {"agreed", true, -1, true, false},
    {"agreed, then switched listening off", true, 0, true, false},
    {"during the tour", false, -1, false, false},
};

TEST(DeafHint, ShowsOnceARunWithoutTheAgreementOnly) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        VoiceHome h(Needs{}, c.consent);
        // Skipping the call for -1 leaves the switch never set, which is a different state from
        // stored on or off.
        if (c.catListens >= 0) mikrofon::PodesiSlusanje(h.game.Store(), c.catListens != 0);
        // Removing the key puts the home back in the tour, and it has to happen before the window
        // opens.
        if (!c.tourOver) h.game.Store().DeleteKey("tutorijal");
        ASSERT_TRUE(h.QuietWindow());
        EXPECT_EQ(h.active(NapomenaSluha::kIme), c.shows);
        if (!c.shows) continue;
        h.Run("wait 5.2");
        EXPECT_FALSE(h.active(NapomenaSluha::kIme)) << "it goes away by itself";
        for (int window = 0; window < 2; ++window) {
            h.Run("wait 0.2");
            ASSERT_TRUE(h.WaitForWindow());
            EXPECT_FALSE(h.active(NapomenaSluha::kIme)) << "said once this run";
            // Outlasts the 3.5 s quiet window, so the next WaitForWindow meets a new window and
            // not the one just checked.
            h.Run("wait 3.6");
        }
    }
}

TEST(DeafHint, ATapOpensTheSwitchAndTurningItOnLetsTheCatHear) {
    VoiceHome h(Needs{}, false);
    ASSERT_TRUE(h.QuietWindow());
    ASSERT_TRUE(h.active(NapomenaSluha::kIme));
    EXPECT_FALSE(Microphone::Instance().IsRecording()) << "deaf";
    h.Tap(NapomenaSluha::kIme);
    EXPECT_TRUE(h.screenShown(NapomenaSluha::kEkranPodesavanja)) << "the settings with the switch";
    EXPECT_FALSE(h.active(NapomenaSluha::kIme));
    GameObject* sw = h.game.Find("DugmmeSlusa");
    ASSERT_NE(sw, nullptr);
    EXPECT_FALSE(sw->FindChild("Kvacica")->activeSelf()) << "the cat listens: off";
    // The home began without agreement, so this one tap must both show the check mark and make the
    // stored permission true.
    h.Tap("DugmmeSlusa");
    EXPECT_TRUE(sw->FindChild("Kvacica")->activeSelf());
    EXPECT_TRUE(mikrofon::SmeDaSlusa(h.game.Store()));
    h.Run("key back");
    EXPECT_FALSE(h.screenShown(NapomenaSluha::kEkranPodesavanja));
    ASSERT_TRUE(h.WaitForWindow());
    EXPECT_TRUE(Microphone::Instance().IsRecording()) << "the next window listens";
}

TEST(DeafHint, ATapElsewhereOrAnotherRoomPutsItAway) {
    for (const char* button : {"PlayMusicDugme", "DugmeKuhinja"}) {
        SCOPED_TRACE(button);
        // A fresh home for each button, because the hint comes once a run and the first tap would
        // use it up.
        VoiceHome h(Needs{}, false);
        ASSERT_TRUE(h.QuietWindow());
        ASSERT_TRUE(h.active(NapomenaSluha::kIme));
        h.Tap(button);
        EXPECT_FALSE(h.active(NapomenaSluha::kIme)) << "no cloud left over the next room";
        EXPECT_FALSE(h.screenShown(NapomenaSluha::kEkranPodesavanja));
    }
}

}  // namespace
}  // namespace purrlo::testing
