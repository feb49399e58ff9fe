#pragma once
#include <csignal>
// The headless runner: drives an Engine from a script of text commands (taps,
// waits, clock jumps, prints) at a fixed frame time. The `purrlo --headless`
// program and the in-process test fixture both use it. The command language and
// the trace it produces are documented in docs/headless.md and docs/trace-format.md.
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/clock.h"
#include "platform/math.h"

namespace purrlo {

class Engine;
class GameObject;
class Camera;

class HeadlessRunner {
public:
    // Set by the headless program's SIGTERM handler: the run ends after the frame, as
    // at a quit, so the game ends in order (a video being recorded is finished).
    static inline volatile std::sig_atomic_t stopAsked = 0;

    enum class Status {
        Ok,
        Malformed,  // the line does not parse (exit status 2)
        Failed,     // it parses but cannot be done, e.g. no such object (exit status 3)
    };
    struct Result {
        Status status = Status::Ok;
        std::string message;  // what went wrong, without the line number
        bool ok() const { return status == Status::Ok; }
    };

    // `clock` may be null (then "clock" lines fail); it advances by the frame time.
    HeadlessRunner(Engine& engine, ManualClock* clock, float frameSeconds = 1.f / 60);
    ~HeadlessRunner();

    // One command line. Blank lines and lines starting with '#' do nothing.
    Result RunLine(const std::string& line);
    // Every line of `in`, stopping at the first that is not Ok; `failedLine` gets
    // its 1-based number (0 when all ran). When the game quits the run ends after that
    // line (a "quit" event in the trace), and a command's frames stop at the quit.
    Result RunScript(std::istream& in, int& failedLine);

    // Frames at the fixed frame time, with no new input.
    void Frames(int n);
    void Wait(float seconds);
    float frameSeconds() const { return dt_; }

    // The object a "@Name" / "@Name*" target means (active objects only), or null.
    GameObject* FindTarget(const std::string& target) const;
    // Where an object shows on the screen, seen by the highest-depth camera whose
    // culling mask has its layer (the centre of its touch collider, if it has one).
    std::optional<Vec2> ScreenPointOf(const GameObject& obj) const;

    // Makes the drawer for the first screenshot (defaults to MakeOffscreenDrawer).
    std::function<std::unique_ptr<Drawer>(int width, int height)> makeDrawer;

private:
    template <class Fn>
    void FrameWith(Fn&& events);
    Result Pointer(const std::vector<std::string>& t, int kind);
    Result Print(const std::vector<std::string>& t);
    Result SetStore(const std::string& line, const std::vector<std::string>& t);
    Result Mic(const std::string& line, const std::vector<std::string>& t);
    float RecentAudioRms() const;
    bool ResolvePoint(const std::string& target, Vec2& out, Result& err) const;

    Engine& engine_;
    ManualClock* clock_;
    float dt_;
    std::unique_ptr<Drawer> drawer_;
    std::vector<std::string> pendingKeyUps_;
};

}  // namespace purrlo
