// The idle cat's listening cycle driven with real speech through the headless
// microphone: hearing, recording until a silent second, the 7-second cap, the
// talking mouth, the need acts after silence and every way a window is cut short.
#include <gtest/gtest.h>

#include <cmath>

#include "game/numbers.h"
#include "platform/wav.h"
#include "voice/NapomenaSluha.h"
#include "voice_home.h"

namespace purrlo::testing {
namespace {

constexpr float kFrame = 1.f / 60;

const std::string& Phrase() {
    // About 2.7 s, the voice itself about 2.3 s of it.
    static const std::string wav = Speech("phrase", "Hello kitty, how are you today", 130);
    return wav;
}

TEST(Listening, APhraseIsRecordedUntilASilentSecondAndTalkedBackHigher) {
    MusicOff quietHouse;
    VoiceHome h;
    ASSERT_FALSE(Phrase().empty());
    ASSERT_NEAR(SecondsOf(Phrase()), 2.7f, 0.3f);
    ASSERT_TRUE(h.QuietWindow());
    const size_t from = h.game.TraceSize();
    h.Run("wait 0.5\nmic " + Phrase());  // the player speaks as the window starts to listen
    h.Run("wait 1.5");
    EXPECT_EQ(h.anim(), 2) << "heard: the cat listens to the phrase";
    EXPECT_TRUE(h.mic().snima);
    EXPECT_TRUE(slusanjeIsmaranje::snima);

    h.Run("wait 3");
    const auto heard = h.TimesOf("param MackaAnimacija 2", from);
    const auto talks = h.TimesOf("param MackaAnimacija 35", from);
    ASSERT_EQ(heard.size(), 1u);
    ASSERT_EQ(talks.size(), 1u);
    // Checks ending at 1, 2 and 3 s heard the phrase, the one ending at 4 s did not.
    EXPECT_NEAR(talks[0] - heard[0], 4.f, 2 * kFrame);
    auto* src = h.mic().izvor.get();
    ASSERT_NE(src, nullptr);
    EXPECT_FLOAT_EQ(src->pitch, 1.4f);
    EXPECT_TRUE(src->isPlaying());
    ASSERT_NE(src->clip, nullptr);
    {
        // The phrase from where it was heard: it opens with the voice, not with what the
        // ring held before.
        const auto& c = src->clip->samples;
        const size_t rate = static_cast<size_t>(src->clip->frequency);
        double early = 0;
        for (size_t i = rate / 10; i < rate / 2 && i < c.size(); ++i) early += std::fabs(c[i]);
        EXPECT_GT(early / (rate * 0.4), 0.02);
        EXPECT_NEAR(c.size() / static_cast<float>(rate), 4.f + MicControlC::kPreSnimanja, 0.05f);
    }
    EXPECT_FALSE(Microphone::Instance().IsRecording()) << "the capture ends with the phrase";
    EXPECT_EQ(Mixer::Instance().GetGroupDb(MicControlC::kParametar), 0.f) << "the playback is heard";
    EXPECT_GT(h.PrintAudio(), 0.02f);

    // The mouth moves while the cat talks, and closes when it is done.
    float widest = 0;
    for (int i = 0; i < 90; ++i) {
        h.game.Frames(1);
        widest = std::max(widest, h.cat().MackaAnim->GetFloat("PricanjeFloat"));
        EXPECT_LE(h.cat().MackaAnim->GetFloat("PricanjeFloat"), 0.8f);
    }
    EXPECT_GT(widest, 0.2f);
    h.Run("wait 3");
    const auto idle = h.TimesOf("param MackaAnimacija 1", from);
    ASSERT_FALSE(idle.empty());
    EXPECT_NEAR(idle.back() - talks[0], 4.f, 2 * kFrame) << "the cat talks for the recorded time";
    EXPECT_EQ(h.cat().MackaAnim->GetFloat("PricanjeFloat"), 0.f);
    EXPECT_FALSE(src->isPlaying());
    EXPECT_EQ(h.PrintAudio(), 0.f) << "the phrase (shortened by the pitch) is over";
}

TEST(Listening, TheProgramTalksBackAndSaysSoThroughPrintAudio) {
    ASSERT_FALSE(Phrase().empty());
    TempDir dir;
    // A first run leaves a content cat (no need sounds) that agreed to listen.
    // Music (the house's quiet bed) is off, so what is heard is the cat alone.
    std::string seed =
        "set store tutorijal string sad\nset store MikrofonDozvola string sadsa\nset store JacinaMuzike float 0\n";
    for (const char* k : {"EnergijaSpavacaSoba", "EnergijaSobaIgra", "EnergijaSobaDress", "EnergijaKuhinja",
                          "EnergijaKupatilo"})
        seed += std::string("set store ") + k + " int 90\n";
    ASSERT_EQ(RunPurrlo({"--headless", "--scene", "0", "--data-dir", dir.path(), "--script", "-"}, seed).exitCode, 0);
    // From the loader, which applies the stored volumes; the pet home opens at 5.45 s.
    const std::string script =
        "wait 5.5\n"
        "mic silence\n"
        "wait 3.3\n"
        "mic " + Phrase() + "\n"
        "print audio\n"
        "wait 4.6\n"
        "print param MackaAnimacija\n"
        "print audio\n"
        "wait 4\n"
        "print audio\n";
    auto r = RunPurrlo({"--headless", "--scene", "0", "--data-dir", dir.path(), "--script", "-"}, script);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    auto answer = [&](size_t n) {
        size_t at = 0;
        for (size_t i = 0; i <= n; ++i) at = r.out.find("print audio ", at) + 12;
        return std::stof(r.out.substr(at));
    };
    EXPECT_EQ(answer(0), 0.f) << "listening is not heard";
    EXPECT_NE(r.out.find("print param MackaAnimacija 35"), std::string::npos);
    EXPECT_GT(answer(1), 0.02f) << "the talking back is";
    EXPECT_EQ(answer(2), 0.f);
}

TEST(Listening, SpeechLongerThanTheCapIsPlayedOnceAtTheHigherPitch) {
    MusicOff quietHouse;
    VoiceHome h;
    const std::string wav = Speech("long",
                                   "Once upon a time there was a little cat who lived in a small house, "
                                   "and every morning she sang to the birds and the bees in the garden",
                                   130);
    ASSERT_GT(SecondsOf(wav), 8.5f);
    ASSERT_TRUE(h.QuietWindow());
    const size_t from = h.game.TraceSize();
    h.Run("wait 0.5\nmic " + wav + "\nwait 7.5");
    const auto heard = h.TimesOf("param MackaAnimacija 2", from);
    auto talks = h.TimesOf("param MackaAnimacija 35", from);
    ASSERT_EQ(heard.size(), 1u);
    ASSERT_EQ(talks.size(), 1u);
    EXPECT_NEAR(talks[0] - heard[0], 7.f, 2 * kFrame) << "the cap ends the phrase";
    auto* src = h.mic().izvor.get();
    EXPECT_FLOAT_EQ(src->pitch, 1.4f) << "the capped phrase is raised like any other";
    ASSERT_NE(src->clip, nullptr);
    const float played = static_cast<float>(src->clip->samples.size()) / src->clip->frequency;
    EXPECT_NEAR(played, 7.f + MicControlC::kPreSnimanja, 0.1f) << "the phrase from where the recording started";

    // The silence check that was open does not replay it.
    h.Run("wait 1.2");
    EXPECT_EQ(h.TimesOf("param MackaAnimacija 35", from).size(), 1u);
    EXPECT_TRUE(src->isPlaying());
    EXPECT_GT(src->time(), 1.f) << "still the first playback, not a restart";
    h.Run("wait 4");  // 7.15 s raised by 1.4 lasts about 5.1 s
    EXPECT_FALSE(src->isPlaying());
    EXPECT_EQ(h.PrintAudio(), 0.f);
    h.Run("wait 2");
    EXPECT_EQ(h.TimesOf("param MackaAnimacija 35", from).size(), 1u);
    EXPECT_FALSE(h.listening()) << "done talking after the 7 s";
}

TEST(Listening, ATouchDuringAWindowHidesTheListenerAndStopsTheCapture) {
    VoiceHome h;
    ASSERT_TRUE(h.QuietWindow());
    h.Run("wait 0.6");
    EXPECT_TRUE(Microphone::Instance().IsRecording());
    EXPECT_TRUE(h.mic().slusha);
    h.Run("mic " + Phrase() + "\nwait 1");
    ASSERT_TRUE(h.mic().snima) << "recording the phrase";
    h.Run("press 360 300");
    EXPECT_FALSE(h.listening());
    EXPECT_FALSE(Microphone::Instance().IsRecording());
    EXPECT_FALSE(h.mic().snima);
    EXPECT_FALSE(h.mic().slusha);
    EXPECT_FALSE(h.mic().izvor->isPlaying());
    EXPECT_FALSE(slusanjeIsmaranje::snima);
    EXPECT_EQ(Mixer::Instance().GetGroupDb(MicControlC::kParametar), MicControlC::kTiho);
    const size_t from = h.game.TraceSize();
    h.Run("release 360 300\nwait 3");
    EXPECT_TRUE(h.TimesOf("param MackaAnimacija 35", from).empty()) << "nothing is talked back";
}

// A touch hides the listening object the way its own end does: the cat idles and its
// idle wait brings the listener back, so the next quiet window still acts out a need.
struct Cut {
    const char* name;
    Needs needs;
    bool speaking;  // the touch lands while a heard phrase is being recorded
};
constexpr Cut kCuts[] = {
    {"a tap on empty floor, content cat", {80, 80, 80, 80, 80}, false},
    {"a tap on empty floor, hungry cat", {80, 80, 80, 20, 80}, false},
    {"a tap while a phrase is recorded", {80, 80, 80, 80, 80}, true},
};

TEST(Listening, ATouchThatHidesTheListenerLetsTheCycleComeBack) {
    for (const Cut& c : kCuts) {
        SCOPED_TRACE(c.name);
        VoiceHome h(c.needs);
        ASSERT_TRUE(h.QuietWindow());
        if (c.speaking) {
            h.Run("wait 0.5\nmic " + Phrase() + "\nwait 1");
            ASSERT_TRUE(h.mic().snima);
            ASSERT_EQ(h.anim(), 2);
        } else {
            h.Run("wait 1");
        }
        const size_t from = h.game.TraceSize();
        h.Run("press 360 300\nrelease 360 300\nmic silence");
        EXPECT_FALSE(h.mic().snima);
        EXPECT_EQ(h.anim(), 1) << "no longer held in the listening pose";
        ASSERT_TRUE(h.WaitForWindow(2.5f)) << "the listener comes back after the idle wait";
        if (c.needs.food < 50) {
            h.Run("wait 4.2");
            EXPECT_EQ(h.TimesOf("param MackaAnimacija 14", from).size(), 1u) << "the next quiet window acts";
        }
    }
}

// A press anywhere on the pet home ends the window the same way, whether the cat
// feels it or an interface button takes it; the button still does its own work.
struct PressAt {
    const char* name;
    const char* where;                // a headless press target: "X Y" or "@Name"
    bool (*buttonDid)(VoiceHome&);    // what the button itself does, or null
    bool comesBack;                   // the idle cycle shows the listener again here
};
const PressAt kPresses[] = {
    {"empty floor", "360 300", nullptr, true},
    {"a bottom-bar room button", "@DugmeKuhinja", [](VoiceHome& h) { return h.main().trenutnaSoba == soba::Kuhinja; },
     true},
    {"a right-column button", "@DugmeSettings",
     [](VoiceHome& h) { return h.screenShown(NapomenaSluha::kEkranPodesavanja); }, false},
};

TEST(Listening, APressAnywhereEndsTheWindowThroughItsOwnEnd) {
    for (const PressAt& c : kPresses) {
        SCOPED_TRACE(c.name);
        VoiceHome h({80, 80, 80, 20, 80});  // hungry: a window that ran out would act it
        ASSERT_TRUE(h.QuietWindow());
        h.Run("wait 1");
        ASSERT_TRUE(h.mic().slusha);
        const size_t from = h.game.TraceSize();
        h.Run(std::string("press ") + c.where);
        EXPECT_FALSE(h.listening()) << "hidden on the press";
        EXPECT_FALSE(h.mic().slusha);
        EXPECT_FALSE(Microphone::Instance().IsRecording());
        EXPECT_EQ(h.anim(), 1);
        h.Run(std::string("release ") + c.where);
        if (c.buttonDid) EXPECT_TRUE(c.buttonDid(h)) << "the button still works";
        h.Run("wait 3.1");
        EXPECT_TRUE(h.TimesOf("param MackaAnimacija 14", from).empty()) << "no need act from the cut window";
        if (c.comesBack) EXPECT_TRUE(h.WaitForWindow(2.5f)) << "the idle wait brings the listener back";
    }
}

// The loudness is read from what the microphone captured, before the monitoring
// source's own volume: mean absolute sample x 800 against the threshold of 50.
TEST(Listening, TheThresholdIsMeasuredOnTheCapturedSamples) {
    struct Tone {
        float level;  // mean absolute sample of a square wave
        bool heard;
    };
    for (Tone t : {Tone{0.07f, true}, Tone{0.055f, false}}) {
        SCOPED_TRACE(t.level);
        TempDir dir;
        std::vector<float> square(static_cast<size_t>(kSampleRate * 4));
        for (size_t i = 0; i < square.size(); ++i) square[i] = (i / 110) % 2 ? t.level : -t.level;
        const std::string wav = dir.path() + "/tone.wav";
        ASSERT_TRUE(WriteWav(wav, square));
        VoiceHome h;
        ASSERT_TRUE(h.QuietWindow());
        h.Run("mic " + wav + "\nwait 2");
        EXPECT_EQ(h.mic().snima, t.heard) << "loudness " << h.mic().loudness;
        EXPECT_NEAR(h.mic().loudness, t.level * 800, 2);
    }
}

TEST(Listening, PauseAndResumeEndTheWindow) {
    VoiceHome h;
    ASSERT_TRUE(h.QuietWindow());
    h.Run("wait 1");
    ASSERT_TRUE(Microphone::Instance().IsRecording());
    h.Run("app pause");
    EXPECT_FALSE(h.listening());
    EXPECT_FALSE(Microphone::Instance().IsRecording());
    h.Run("app resume");
    ASSERT_TRUE(h.WaitForWindow()) << "the cat listens again after its idle wait";
}

// Without a device, agreement or with the switch off no capture starts: every window
// ends as nothing heard (the need act), and the monitoring source stays silent.
struct Deaf {
    const char* name;
    bool consent;
    int catListens;  // -1 = never set
    const char* device;
};
constexpr Deaf kDeaf[] = {
    {"no device", true, -1, "none"},
    {"consent refused", false, -1, "phrase"},
    {"switched off", true, 0, "phrase"},
};

TEST(Listening, WithoutDeviceOrConsentEveryWindowEndsAsNothingHeard) {
    for (const Deaf& c : kDeaf) {
        SCOPED_TRACE(c.name);
        VoiceHome h(Needs{80, 80, 80, 20, 80}, c.consent);  // hungry
        if (c.catListens >= 0) mikrofon::PodesiSlusanje(h.game.Store(), c.catListens != 0);
        ASSERT_TRUE(h.WaitForWindow());
        const size_t from = h.game.TraceSize();
        h.Run(std::string("mic ") + (std::string(c.device) == "phrase" ? Phrase() : c.device));
        h.Run("wait 4.2");
        EXPECT_FALSE(Microphone::Instance().IsRecording());
        EXPECT_TRUE(h.TimesOf("param MackaAnimacija 2", from).empty());
        EXPECT_EQ(h.TimesOf("param MackaAnimacija 14", from).size(), 1u) << "the hungry act";
        EXPECT_FALSE(h.mic().izvor->isPlaying()) << "the monitoring source plays nothing";
    }
}

}  // namespace
}  // namespace purrlo::testing
