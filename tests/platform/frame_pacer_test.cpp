// The window build's pacing: one game frame per display frame, in step with vsync when
// a frame is presented, slept to the display's rate when it is not.
#include "platform/frame_pacer.h"

#include <gtest/gtest.h>

namespace purrlo {
namespace {

TEST(FramePacer, OneGameFramePerDisplayFrame) {
    struct Case { int hz; double seconds; };
    for (Case c : {Case{60, 1.0 / 60}, Case{59, 1.0 / 60}, Case{61, 1.0 / 60}, Case{75, 1.0 / 75}, Case{120, 1.0 / 120},
                   Case{144, 1.0 / 144}, Case{0, 1.0 / 60}, Case{-3, 1.0 / 60}, Case{10000, 1.0 / 60}})
        EXPECT_DOUBLE_EQ(DisplayFrameSeconds(c.hz), c.seconds) << c.hz;
}

// A frame left unchanged is not presented, so vsync does not hold it back: without a
// sleep the game would run as fast as the computer can, many game frames a display frame.
TEST(FramePacer, AFrameNotPresentedSleepsToTheNextDisplayFrame) {
    const double f = 1.0 / 60;
    FramePacer pacer(f, /*vsync=*/true, 0.0);
    EXPECT_DOUBLE_EQ(pacer.SleepAfter(true, 0.016), 0) << "vsync already waited";
    EXPECT_NEAR(pacer.SleepAfter(false, 0.017), f - 0.001, 1e-9) << "one display frame after the last present";
    // Ten unchanged frames in a row keep the display's rate.
    double now = 0.017 + (f - 0.001);
    for (int i = 0; i < 10; ++i) {
        const double sleep = pacer.SleepAfter(false, now + 0.002);
        EXPECT_NEAR(sleep, f - 0.002, 1e-9) << i;
        now += 0.002 + sleep;
    }
}

TEST(FramePacer, WithoutVsyncItSleepsAndAStallStartsAFreshSchedule) {
    const double f = 1.0 / 60;
    FramePacer pacer(f, /*vsync=*/false, 0.0);
    EXPECT_NEAR(pacer.SleepAfter(true, 0.005), f - 0.005, 1e-9);
    EXPECT_DOUBLE_EQ(pacer.SleepAfter(true, 2 * f + 0.002), 0) << "late: no sleep";
    EXPECT_NEAR(pacer.SleepAfter(true, 2 * f + 0.003), f - 0.003, 1e-9) << "a small lag is made up: the slots stay";
    // A stall of a second: the schedule starts again from now.
    EXPECT_DOUBLE_EQ(pacer.SleepAfter(true, 1.0), 0);
    EXPECT_NEAR(pacer.SleepAfter(true, 1.001), f - 0.001, 1e-9);
}

}  // namespace
}  // namespace purrlo
