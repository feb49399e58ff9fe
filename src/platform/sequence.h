#pragma once
// Timed sequences as C++20 coroutines. A sequence reads like a recipe:
//
//   Sequence Loader::Progress() {
//       for (int i = 0; i <= 100; ++i) { bar->localScale = {i * 13 / 100.f, 1, 1}; co_await Wait(0.05f); }
//       co_await Wait(0.4f);
//       LoadScene(1);
//   }
//
// Sequences are started and stopped by name on their owning script
// (Script::StartSequence / StopSequence) and die with it. Waits count scaled game
// time, so time scale 0 holds them; WaitRealtime counts unscaled time.
#include "platform/coroutine.h"
#include <exception>
#include <functional>
#include <utility>

namespace purrlo {

class Sequence {
public:
    struct promise_type {
        float waitLeft = 0;        // seconds still to wait
        bool realtime = false;     // wait counts unscaled time
        bool nextFrame = false;    // resume at the next step whatever the time
        std::function<bool()> until;  // resume once this returns true
        Sequence get_return_object() { return Sequence(coro::coroutine_handle<promise_type>::from_promise(*this)); }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = coro::coroutine_handle<promise_type>;

    Sequence() = default;
    explicit Sequence(Handle h) : h_(h) {}
    Sequence(Sequence&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Sequence& operator=(Sequence&& o) noexcept {
        if (this != &o) { Reset(); h_ = std::exchange(o.h_, {}); }
        return *this;
    }
    ~Sequence() { Reset(); }

    bool done() const { return !h_ || h_.done(); }
    // Runs the body up to its next wait (or end). Called by the sequence runner.
    void Resume() { if (!done()) h_.resume(); }
    // Advances by dt scaled / unscaled seconds; resumes when its wait is over.
    void Step(float scaledDt, float unscaledDt);

private:
    void Reset() { if (h_) { h_.destroy(); h_ = {}; } }
    Handle h_;
};

// co_await Wait(s): wait s seconds of scaled game time (0 or less: next frame).
struct Wait {
    float seconds;
    explicit Wait(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const noexcept {
        h.promise().waitLeft = seconds; h.promise().realtime = false; h.promise().nextFrame = seconds <= 0;
    }
    void await_resume() const noexcept {}
};

// co_await WaitRealtime(s): wait s seconds of real time (ignores time scale).
struct WaitRealtime {
    float seconds;
    explicit WaitRealtime(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const noexcept {
        h.promise().waitLeft = seconds; h.promise().realtime = true; h.promise().nextFrame = seconds <= 0;
    }
    void await_resume() const noexcept {}
};

// co_await NextFrame(): resume at the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const noexcept { h.promise().nextFrame = true; h.promise().waitLeft = 0; }
    void await_resume() const noexcept {}
};

// co_await WaitUntil(pred): check pred every frame, resume when true.
struct WaitUntil {
    std::function<bool()> pred;
    explicit WaitUntil(std::function<bool()> p) : pred(std::move(p)) {}
    bool await_ready() const { return pred(); }
    void await_suspend(Sequence::Handle h) { h.promise().until = std::move(pred); h.promise().waitLeft = 0; }
    void await_resume() const noexcept {}
};

}  // namespace purrlo
