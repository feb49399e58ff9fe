// What the cat does when a listening window hears nothing: its most pressing need
// first, the one-time button pulses, and the mini-games and wants-to-play
// suggestions on every third and fourth quiet window.
#include <gtest/gtest.h>

#include "game/shared_flags.h"
#include "platform/animation.h"
#include "voice_home.h"

namespace purrlo::testing {
namespace {

struct Act {
    const char* name;
    Needs needs;
    bool play, dress;                 // the flags of those two needs (set on the needs' own steps)
    int anim;
    std::vector<std::string> sounds;  // trace fields after "sound ZvuciSve "
    float length;                     // seconds from the window's end to idle
};

// Sleep, play, dress, food, clean; the first matching need wins.
const Act kActs[] = {
    {"hungry before everything", {30, 20, 20, 20, 20}, true, true, 14, {"15 play"}, 2.85f},
    {"dirty", {30, 20, 20, 80, 20}, true, true, 15, {"16 play"}, 2.f},
    {"sleepy", {30, 20, 20, 80, 80}, true, true, 6, {"13 play"}, 4.f},
    {"wants to play", {80, 20, 20, 80, 80}, true, true, 5, {"29 play"}, 2.f},
    {"wants new clothes", {80, 80, 20, 80, 80}, false, true, 18, {}, 2.5f},
};

TEST(NeedActs, ASilentWindowActsOutTheMostPressingNeed) {
    for (const Act& a : kActs) {
        SCOPED_TRACE(a.name);
        VoiceHome h(a.needs);
        CatFlags::hoceDaseIgra = a.play;
        CatFlags::HoceDaSePreslvlaci = a.dress;
        ASSERT_TRUE(h.QuietWindow());
        const float shown = h.now();
        const size_t from = h.game.TraceSize();
        h.Run("wait 8");
        const auto acted = h.TimesOf("param MackaAnimacija " + std::to_string(a.anim), from);
        ASSERT_EQ(acted.size(), 1u);
        EXPECT_NEAR(acted[0] - shown, a.anim == 14 ? 3.55f : 3.5f, 0.05f) << "after the 3.5 s window";
        for (const auto& s : a.sounds) EXPECT_EQ(h.TimesOf("sound ZvuciSve " + s, from).size(), 1u) << s;
        const auto idle = h.TimesOf("param MackaAnimacija 1", from);
        ASSERT_FALSE(idle.empty());
        EXPECT_NEAR(idle.back() - shown, 3.5f + a.length, 0.05f);
        EXPECT_EQ(h.listener().pomSmaranje, 1);
    }
}

TEST(NeedActs, TheHungryActShowsItsCloudAndPulsesTheKitchenOnlyOnceAfterTheTour) {
    VoiceHome h(Needs{80, 80, 80, 20, 80});
    ASSERT_TRUE(h.QuietWindow());
    h.Run("wait 3.6");
    EXPECT_TRUE(h.active("OblacicGladnaMacka"));
    EXPECT_EQ(h.game.Store().GetString("KuhinjaDugme"), "sadsa");
    auto* pulse = h.game.engine().world().FindIncludingInactive("DugmeKuhinja")->Get<Animation>();
    ASSERT_NE(pulse, nullptr);
    EXPECT_TRUE(pulse->IsPlaying("pulseDugme"));
    h.Run("wait 3");
    EXPECT_FALSE(h.active("OblacicGladnaMacka")) << "hidden 2 s after the sound";
    const size_t from = h.game.TraceSize();
    ASSERT_TRUE(h.WaitForWindow());
    h.Run("wait 3.6");
    EXPECT_EQ(h.listener().pomSmaranje, 2);
    EXPECT_EQ(h.TimesOf("store KuhinjaDugme", from).size(), 0u) << "the pulse is once per installation";
    EXPECT_FALSE(pulse->IsPlaying("pulseDugme"));
}

TEST(NeedActs, DuringTheTourNoPulseAndNoCloud) {
    VoiceHome h(Needs{80, 80, 80, 20, 20});
    h.game.Store().DeleteKey("tutorijal");
    ASSERT_TRUE(h.QuietWindow());
    const size_t from = h.game.TraceSize();
    h.Run("wait 3.7");
    EXPECT_EQ(h.TimesOf("param MackaAnimacija 14", from).size(), 1u);
    EXPECT_FALSE(h.active("OblacicGladnaMacka"));
    EXPECT_FALSE(h.game.Store().HasKey("KuhinjaDugme"));
}

TEST(NeedActs, TheDirtyActPulsesTheBathroomOnceAndBringsTheFlies) {
    VoiceHome h(Needs{80, 80, 80, 80, 20});
    ASSERT_TRUE(h.QuietWindow());
    h.Run("wait 3.6");
    EXPECT_TRUE(h.active("Muve"));
    EXPECT_EQ(h.game.Store().GetString("KupatiloDugme"), "sadsa");
}

// With no need pending: every third quiet window suggests the mini-games when the
// cat's flag allows it (the piano hint the first time), every fourth plays the
// wants-to-play act, the others end at once.
struct Count {
    const char* name;
    int before;           // quiet windows already counted
    bool miniGames;       // the cat's flag
    bool playRoom;        // "GameRoom" shown
    bool pianoHintSeen;   // "klavirUputstvo" stored
    const char* message;  // to "Glavni", or nullptr
    int anim;             // 5 or 0 (none)
};
const Count kCounts[] = {
    {"third, first time: piano hint", 2, true, true, false, "OblaciczaKlavir", 0},
    {"sixth: mini-games hint", 5, true, true, true, "HoceDaIgraMiniIgrice", 0},
    {"third, play room closed: nothing", 2, true, false, false, nullptr, 0},
    {"third without the flag", 2, false, true, false, nullptr, 0},
    {"twelfth without the flag: wants to play", 11, false, true, false, nullptr, 5},
    {"fourth", 3, true, true, false, nullptr, 5},
    {"fifth: nothing", 4, true, true, false, nullptr, 0},
};

TEST(NeedActs, QuietWindowsCountTowardsTheSuggestions) {
    for (const Count& c : kCounts) {
        SCOPED_TRACE(c.name);
        VoiceHome h;
        h.game.engine().WatchMessagesTo("Glavni");
        if (c.pianoHintSeen) h.game.Store().SetString("klavirUputstvo", "sadsa");
        if (!c.playRoom) h.Tap("DugmeKuhinja");
        ASSERT_EQ(h.active("GameRoom"), c.playRoom);
        ASSERT_TRUE(h.WaitForWindow());
        h.listener().pomSmaranje = c.before;
        CatFlags::hocedaIgraMiniIgrice = c.miniGames;
        const size_t from = h.game.TraceSize();
        h.Run("wait 3.6");
        EXPECT_EQ(h.listener().pomSmaranje, c.before + 1);
        for (const char* m : {"OblaciczaKlavir", "HoceDaIgraMiniIgrice"}) {
            const bool expected = c.message && std::string(c.message) == m;
            EXPECT_EQ(h.TimesOf(std::string("msg Glavni ") + m, from).size(), expected ? 1u : 0u) << m;
        }
        EXPECT_EQ(h.TimesOf("param MackaAnimacija 5", from).size(), c.anim == 5 ? 1u : 0u);
        EXPECT_EQ(h.TimesOf("sound ZvuciSve 29 play", from).size(), c.anim == 5 ? 1u : 0u);
        if (c.message && std::string(c.message) == "OblaciczaKlavir") {
            EXPECT_TRUE(h.game.Store().HasKey("klavirUputstvo"));
        }
        // The suggestions wait 2 s; the rest end with the window.
        const bool waits = c.message || c.anim == 5;
        EXPECT_EQ(h.listening(), waits);
        if (waits) {
            h.Run("wait 2");
            EXPECT_FALSE(h.listening());
        }
    }
}

}  // namespace
}  // namespace purrlo::testing
