// The main screen's record and stop buttons: the cat listens, then talks the
// recording back for three quarters of its length, higher and without clicks.
#include <gtest/gtest.h>

#include <cmath>

#include "voice_home.h"

namespace purrlo::testing {
namespace {

// Sum of squared samples over [from, to), not an average, so it grows with the length of the
// range: two samples of 0.5 give 0.5. A range past the end is cut to the clip, and an empty one
// gives 0.
float Energy(const std::vector<float>& s, size_t from, size_t to) {
    double e = 0;
    for (size_t i = from; i < to && i < s.size(); ++i) e += static_cast<double>(s[i]) * s[i];
    return static_cast<float>(e);
}

TEST(Recording, StoppedAfterThreeSecondsTheCatTalksForTwoAndAQuarter) {
    VoiceHome h;
    const std::string wav = Speech("record", "Hello kitty, how are you today", 130);
    h.Run("mic silence\nframes 1");
    ASSERT_TRUE(h.active("DugmeSnimaj"));
    EXPECT_FALSE(h.active("DugmeStopSnimanje"));
    h.Tap("DugmeSnimaj");
    // The speech is fed in after the tap, so it falls inside the recording from its start.
    h.Run("mic " + wav);
    EXPECT_EQ(h.anim(), 3) << "the cat listens";
    EXPECT_TRUE(h.recorder().isRecording);
    EXPECT_TRUE(Microphone::Instance().IsRecording());
    EXPECT_FALSE(h.active("DugmeSnimaj"));
    EXPECT_TRUE(h.active("DugmeStopSnimanje"));
    // Together with the frames the taps take this makes about 3 s, which the 0.05 s tolerance
    // below allows for.
    h.Run("wait 2.98");
    // Marked before the tap, so the click, the talking and the return to idle are all counted from
    // here and nothing earlier is.
    const size_t from = h.game.TraceSize();
    h.Tap("DugmeStopSnimanje");
    EXPECT_FALSE(h.recorder().isRecording);
    EXPECT_FALSE(Microphone::Instance().IsRecording());
    EXPECT_EQ(h.anim(), 13) << "the cat talks";
    EXPECT_NEAR(h.recorder().snimljeno(), 3.f, 0.05f);
    EXPECT_EQ(h.TimesOf("sound ZvuciSve 0 play", from).size(), 1u) << "the stop button's click";
    EXPECT_TRUE(h.active("DugmeSnimaj"));
    EXPECT_FALSE(h.active("DugmeStopSnimanje"));

    auto* src = h.recorder().audioSource.get();
    ASSERT_NE(src, nullptr);
    EXPECT_TRUE(src->isPlaying());
    // At this pitch 3 s of sound last 3 / 1.4, about 2.14 s, which fits in the 0.75 x 3 = 2.25 s
    // of talking.
    EXPECT_FLOAT_EQ(src->pitch, 1.4f);
    h.Run("wait 0.5");
    EXPECT_GT(h.PrintAudio(), 0.02f) << "the player hears the recording";
    // Faded in and out: the clip starts and ends at silence however it was cut.
    const auto& s = src->clip->samples;
    EXPECT_EQ(s.front(), 0.f);
    EXPECT_LT(std::fabs(s.back()), 1e-3f);
    // With the 0.5 s above this passes the 2.25 s mark, so the change to idle is already in the
    // trace.
    h.Run("wait 2");
    const auto idle = h.TimesOf("param MackaAnimacija 1", from);
    ASSERT_EQ(idle.size(), 1u);
    const auto talk = h.TimesOf("param MackaAnimacija 13", from);
    ASSERT_EQ(talk.size(), 1u);
    EXPECT_NEAR(idle[0] - talk[0], 2.25f, 0.05f);
}

TEST(Recording, TheCatKeepsItsListeningPoseWhileTheIdleWaitWasPending) {
    VoiceHome h;
    h.Run("mic silence");
    // Left alone, this wait would end after 1 s and put the cat back to idle in the middle of the
    // recording.
    h.cat().Cekaj(1.f);  // an idle wait pending, as after any reaction
    h.Tap("DugmeSnimaj");
    ASSERT_EQ(h.anim(), 3);
    // 180 frames are 3 s, three times the pending wait. The pose is checked on each frame because
    // a change that lasted only briefly would not show at the end.
    for (int i = 0; i < 60 * 3; ++i) {
        h.game.Frames(1);
        ASSERT_EQ(h.anim(), 3) << "after " << i << " frames of recording";
    }
    EXPECT_FALSE(h.listening());
}

TEST(Recording, LeftRunningItStopsAfterFifteenSecondsAndKeepsEverySecond) {
    VoiceHome h;
    const std::string wav = Speech("late", "Now I am speaking late, after the first five seconds, and still heard", 130);
    h.Run("mic silence\nframes 1");
    h.Tap("DugmeSnimaj");
    h.Run("wait 8");
    h.Run("mic " + wav);  // the player speaks only from the eighth second on
    // 8 + 6.9 = 14.9 s, just short of the time-out; the 0.2 s further down crosses it.
    h.Run("wait 6.9");
    EXPECT_TRUE(h.recorder().isRecording);
    const size_t from = h.game.TraceSize();
    h.Run("wait 0.2");
    EXPECT_FALSE(h.recorder().isRecording) << "the time-out";
    EXPECT_EQ(h.anim(), 13);
    EXPECT_EQ(h.TimesOf("sound ZvuciSve 0 play", from).size(), 1u);
    EXPECT_NEAR(h.recorder().snimljeno(), 15.f, 0.05f);
    auto* src = h.recorder().audioSource.get();
    const auto& s = src->clip->samples;
    const float rate = static_cast<float>(src->clip->frequency);
    EXPECT_NEAR(s.size() / rate, 15.f, 0.05f);
    // Stops half a second before the speech begins at 8 s, so small timing differences do not let
    // the voice into the silent part.
    EXPECT_LT(Energy(s, 0, static_cast<size_t>(7.5f * rate)), 1e-6f) << "silence before the speech";
    EXPECT_GT(Energy(s, static_cast<size_t>(8 * rate), static_cast<size_t>(11 * rate)), 10.f)
        << "what was said after 5 s is in the clip";
    // The talking lasts 0.75 x 15 = 11.25 s from the time-out, so this wait ends shortly after it.
    h.Run("wait 11.4");
    EXPECT_EQ(h.anim(), 1) << "talked for 0.75 x 15 s";
}

TEST(Recording, WithoutAMicrophoneTheButtonsStillWork) {
    for (bool consent : {true, false}) {
        SCOPED_TRACE(consent ? "no device" : "no agreement");
        VoiceHome h(Needs{80, 80, 80, 80, 80}, consent);
        // Each pass lacks one thing only: the first has the agreement but no device, the second a
        // silent device but no agreement.
        h.Run(consent ? "mic none\nframes 1" : "mic silence\nframes 1");
        h.Tap("DugmeSnimaj");
        // The recorder's flag follows the button and not the capture, so it is true here although
        // the microphone never starts.
        EXPECT_TRUE(h.recorder().isRecording);
        EXPECT_FALSE(Microphone::Instance().IsRecording());
        h.Run("wait 2");
        h.Tap("DugmeStopSnimanje");
        EXPECT_FALSE(h.recorder().isRecording);
        // Nothing captured means a length of 0, so there is no talking time and two frames are
        // enough to reach idle.
        EXPECT_EQ(h.recorder().snimljeno(), 0.f);
        h.Run("frames 2");
        EXPECT_EQ(h.anim(), 1) << "nothing to talk back";
    }
}

TEST(Recording, APauseEndsTheRecordingAndPlaysItBack) {
    VoiceHome h;
    h.Run("mic silence\nframes 1");
    h.Tap("DugmeSnimaj");
    h.Run("wait 1\napp pause");
    // Checked before the resume, so the pause itself has to end the recording and release the
    // microphone.
    EXPECT_FALSE(h.recorder().isRecording);
    EXPECT_FALSE(Microphone::Instance().IsRecording());
    h.Run("app resume\nframes 1");
    EXPECT_TRUE(h.active("DugmeSnimaj"));
}

TEST(Recording, LeavingThePetHomeLetsTheMicrophoneGo) {
    // The recorder and the idle listener each start a capture of their own, so leaving is tried
    // with either one holding the microphone.
    for (bool manual : {true, false}) {
        SCOPED_TRACE(manual ? "recording" : "listening");
        VoiceHome h;
        h.Run("mic silence");
        if (manual) {
            h.Run("frames 1");
            h.Tap("DugmeSnimaj");
        } else {
            ASSERT_TRUE(h.WaitForWindow());
            h.Run("wait 0.6");
        }
        // Without a running capture at this point the last check would pass with nothing to
        // release.
        ASSERT_TRUE(Microphone::Instance().IsRecording());
        // The scene changes with no tap on stop and no end of the window, so leaving alone must
        // end the capture.
        h.game.Load(2);
        h.Run("frames 2");
        EXPECT_FALSE(Microphone::Instance().IsRecording());
    }
}

}  // namespace
}  // namespace purrlo::testing
