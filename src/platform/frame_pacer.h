#pragma once
// The window build's frame pacing: one game frame for each frame the display shows.
// With vsync a presented frame has already waited for the display; a frame that was
// not presented (unchanged, or the window hidden) or a renderer without vsync sleeps
// to the next slot of the display's rate instead, so the game never runs faster than
// the display, whatever is drawn.
namespace purrlo {

// Seconds of one display frame at `hz` (0: not known). Rates near 60 count as 60, so a
// 59.94 Hz display runs the game at the rate every test and replay uses.
inline double DisplayFrameSeconds(int hz) {
    if (hz >= 59 && hz <= 61) return 1.0 / 60.0;
    if (hz >= 24 && hz <= 360) return 1.0 / hz;
    return 1.0 / 60.0;
}

class FramePacer {
public:
    FramePacer(double frameSeconds, bool vsync, double now) : frame_(frameSeconds), vsync_(vsync), next_(now) {}
    double frameSeconds() const { return frame_; }
    bool vsync() const { return vsync_; }

    // After a frame: how long to sleep from `now` (0: go on at once).
    double SleepAfter(bool presented, double now) {
        if (vsync_ && presented) {
            next_ = now;  // in step with the display: the next frame is one display frame on
            return 0;
        }
        next_ += frame_;
        if (now > next_ + kStall) next_ = now;  // after a long stall, a fresh schedule
        return next_ > now ? next_ - now : 0;
    }

    static constexpr double kStall = 0.1;

private:
    double frame_;
    bool vsync_;
    double next_;
};

}  // namespace purrlo
