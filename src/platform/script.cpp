/*
 * Runs a script's timed sequences and named delayed calls. Starting a sequence runs its body at
 * once to the first wait; StepTimers then moves sequences and calls forward by the time it is
 * given. Stopping or cancelling just marks an entry, since the request may come from the very code
 * being run, and Sweep erases marked and finished entries once no body or step is under way. The
 * shortcuts at the end dereference the current engine, so one must exist before they are called.
 */
#include "platform/script.h"

#include <algorithm>

#include "platform/engine.h"

namespace purrlo {

namespace {
// Frames are counted as they begin, so between frames this is the last frame run.
long CurrentFrame() {
    Engine* e = Engine::current();
    return e ? e->time().frameCount() : -1;
}
}  // namespace

const MessageTable& Script::messages() const {
    static const MessageTable empty;
    return empty;
}

void Script::StartSequence(const std::string& name, Sequence seq) {
    if (seq.done()) return;
    GameObject* owner = &gameObject();
    if (!owner->activeInHierarchy()) {
        // Like the engines this game was made for: no sequences on hidden objects.
        if (Engine* e = Engine::current())
            e->log().Once("seq-inactive:" + owner->name + ":" + name,
                          "Sequence " + name + " not started: object " + owner->name + " is inactive");
        return;
    }
    sequences_.push_back({name, std::make_unique<Sequence>(std::move(seq)), false, CurrentFrame()});
    // The Sequence lives on the heap, so this pointer stays good if the body starts others and
    // sequences_ reallocates. The raised resuming_ keeps Sweep from destroying the body while it
    // runs.
    Sequence* s = sequences_.back().seq.get();
    ++resuming_;
    s->Resume();
    --resuming_;
    if (resuming_ == 0 && !stepping_) Sweep();
}

void Script::StopSequence(const std::string& name) {
    for (auto& r : sequences_)
        if (r.name == name) r.stopped = true;
    if (resuming_ == 0 && !stepping_) Sweep();
}

void Script::StopAllSequences() {
    for (auto& r : sequences_) r.stopped = true;
    if (resuming_ == 0 && !stepping_) Sweep();
}

bool Script::IsRunning(const std::string& name) const {
    for (auto& r : sequences_)
        if (r.name == name && !r.stopped && !r.seq->done()) return true;
    return false;
}

void Script::Invoke(const std::string& name, float delay, std::function<void()> fn) {
    invokes_.push_back({name, delay, std::move(fn), false, CurrentFrame()});
}

void Script::CancelInvoke(const std::string& name) {
    for (auto& d : invokes_)
        if (d.name == name) d.cancelled = true;
    if (!stepping_) Sweep();
}

void Script::CancelAllInvokes() {
    for (auto& d : invokes_) d.cancelled = true;
    if (!stepping_) Sweep();
}

bool Script::IsInvoking(const std::string& name) const {
    for (auto& d : invokes_)
        if (d.name == name && !d.cancelled) return true;
    return false;
}

void Script::Sweep() {
    // CancelInvoke can get here from inside a sequence body, which erasing could destroy.
    if (resuming_ > 0) return;
    sequences_.erase(std::remove_if(sequences_.begin(), sequences_.end(),
                                    [](const Running& r) { return r.stopped || r.seq->done(); }),
                     sequences_.end());
    invokes_.erase(std::remove_if(invokes_.begin(), invokes_.end(), [](const Delayed& d) { return d.cancelled; }),
                   invokes_.end());
}

void Script::StepTimers(float scaledDt, float unscaledDt) {
    if (sequences_.empty() && invokes_.empty()) return;
    // Only the outermost call clears the flag and sweeps, so a nested one can't shift entries
    // under the loops.
    bool outer = !stepping_;
    stepping_ = true;
    const long frame = CurrentFrame();
    // Index loops: bodies and calls may start or stop more of them.
    for (size_t i = 0; i < sequences_.size(); ++i) {
        // A sequence started in frame 10 is first stepped in frame 11.
        if (sequences_[i].stopped || sequences_[i].startFrame == frame) continue;
        Sequence* s = sequences_[i].seq.get();
        ++resuming_;
        s->Step(scaledDt, unscaledDt);
        --resuming_;
    }
    // At time scale 0 delayed calls hold still, even those with no delay, while the sequences
    // above still receive unscaledDt.
    if (scaledDt > 0) {
        for (size_t i = 0; i < invokes_.size(); ++i) {
            if (invokes_[i].cancelled || invokes_[i].startFrame == frame) continue;
            invokes_[i].left -= scaledDt;
            // Repeated subtraction can leave a tiny positive remainder; up to 0.00001 counts as
            // due, so rounding doesn't push the call to the next frame.
            if (invokes_[i].left <= 1e-5f) {
                // Marked first, so IsInvoking is already false inside the call; moved out because
                // fn may call Invoke and reallocate invokes_.
                invokes_[i].cancelled = true;
                auto fn = std::move(invokes_[i].fn);
                if (fn) fn();
            }
        }
    }
    if (outer) {
        stepping_ = false;
        Sweep();
    }
}

Engine& Script::engine() const { return *Engine::current(); }
Store& Script::store() const { return engine().store(); }
Input& Script::input() const { return engine().input(); }
Random& Script::random() const { return engine().random(); }
Time& Script::time() const { return engine().time(); }
void Script::Log(const std::string& line) const { engine().log().Write(line); }
GameObject* Script::Find(std::string_view name) const { return engine().world().Find(name); }
bool Script::Send(std::string_view object, std::string_view message, const MessageArg& arg) const {
    return engine().Send(object, message, arg);
}
void Script::LoadScene(int number) const { engine().LoadScene(number); }
void Script::LoadScene(const std::string& name) const { engine().LoadScene(name); }

}  // namespace purrlo
