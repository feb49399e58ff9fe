#include "platform/step_interpolation.h"

#include <algorithm>
#include <cmath>

namespace purrlo {

namespace {
// The shorter way round from a to b, in degrees.
float AngleDelta(float a, float b) {
    float d = std::fmod(b - a, 360.f);
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return d;
}
}  // namespace

void StepInterpolation::BeginRecord(int steps) {
    ++frame_;
    next_ = 0;
    lastSteps_ = steps_;
    steps_ = steps;
    stepsDone_ += steps;
}

void StepInterpolation::NoteLatePlace(Entry& e, Vec3 pos, float angle) {
    // The place follows the last step before this frame's steps.
    const long step = stepsDone_ - steps_;
    Entry::Place* last = e.lateCount > 0 ? &e.late[e.lateCount - 1] : nullptr;
    if (last && Vec3::Distance(pos, last->pos) > kJumpPerStep * static_cast<float>(std::max(1L, step - last->step)))
        e.lateCount = 0, last = nullptr;  // a jump: start again from here
    if (last && last->step == step) {
        last->pos = pos;
        last->angle = angle;
        return;
    }
    if (e.lateCount == 3) {
        e.late[0] = e.late[1];
        e.late[1] = e.late[2];
        e.lateCount = 2;
    }
    e.late[e.lateCount++] = {step, pos, angle};
}

void StepInterpolation::DrawLate(Entry& e, GameObject& o, long baseStep, float alpha) {
    // At step baseStep + alpha; step numbers are taken relative to it (floats would lose
    // the fraction on a long run).
    auto rel = [&](const Entry::Place& p) { return static_cast<float>(p.step - baseStep); };
    const Entry::Place* a = &e.late[0];
    const Entry::Place* b = a;
    for (int i = 0; i < e.lateCount; ++i) {
        b = &e.late[i];
        if (rel(*b) >= alpha) break;
        a = b;
    }
    const float span = rel(*b) - rel(*a);
    const float u = span > 0 ? Clamp((alpha - rel(*a)) / span, 0.f, 1.f) : 1.f;
    o.localPosition = Vec3::Lerp(a->pos, b->pos, u);
    o.localEulerAngles.z = b->angle - AngleDelta(a->angle, b->angle) * (1 - u);
}

StepInterpolation::Entry& StepInterpolation::Find(GameObject& obj) {
    if (next_ < entries_.size() && entries_[next_].obj == &obj) return entries_[next_++];
    for (size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].obj == &obj && entries_[i].ref.get() == &obj) {
            next_ = i + 1;
            return entries_[i];
        }
    Entry e;
    e.ref = ObjectRef(&obj);
    e.obj = &obj;
    e.prev = e.cur = obj.localPosition;
    e.prevAngle = e.curAngle = obj.localEulerAngles.z;
    e.seen = frame_ - 2;  // not seen last frame: taken as it stands
    entries_.push_back(e);
    next_ = entries_.size();
    return entries_.back();
}

void StepInterpolation::Record(GameObject& obj, bool teleported, bool body) {
    Entry& e = Find(obj);
    const bool fresh = e.seen + 1 != frame_;
    e.seen = frame_;
    const Vec3 now = obj.localPosition;
    const float angle = obj.localEulerAngles.z;
    const bool moved = !(now == e.cur) || angle != e.curAngle;
    // Moved in a frame without a step: something else moves it (a camera following a
    // body a frame late, say), and smoothing it by the steps would only make it jump, so
    // it is drawn where it is, until a frame without a step finds it still while it is
    // moving with the steps. Bodies are moved by the steps alone: a script's move is a
    // teleport, reported by the physics.
    if (!body && steps_ == 0 && !fresh) {
        if (moved) e.ownMotion = true;
        else if (e.movingWithSteps) e.ownMotion = false;
    }
    if (steps_ > 0) e.movingWithSteps = moved;
    if (!body) {
        if (moved && !fresh && lastSteps_ == 0) e.notLate = true;
        if (moved || fresh || e.lateCount == 0) NoteLatePlace(e, now, angle);
    }
    if (steps_ > 0 && !fresh && !teleported && !e.ownMotion && Vec3::Distance(now, e.cur) <= kJumpPerStep * steps_) {
        e.prev = e.cur;
        e.prevAngle = e.curAngle;
        e.steps = steps_;
    } else if (steps_ > 0 || moved || fresh) {
        // New, put there by a script, or moved between steps: drawn where it is.
        e.prev = now;
        e.prevAngle = angle;
        e.steps = 1;
    }
    e.cur = now;
    e.curAngle = angle;
}

void StepInterpolation::EndRecord() {
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [this](const Entry& e) { return e.seen != frame_; }),
                   entries_.end());
}

void StepInterpolation::Apply(float alpha) {
    alpha = Clamp(alpha, 0.f, 1.f);
    for (Entry& e : entries_) {
        e.applied = false;
        GameObject* o = e.ref.get();
        // Touched since the record (a script between frames): left as it is.
        if (!o || !(o->localPosition == e.cur) || o->localEulerAngles.z != e.curAngle) continue;
        if (e.ownMotion) {
            // A step behind its body: the body shows the step before the last, plus alpha.
            if (e.notLate || e.lateCount < 2) continue;
            DrawLate(e, *o, stepsDone_ - 2, alpha);
            e.applied = true;
            continue;
        }
        if (e.prev == e.cur && e.prevAngle == e.curAngle) continue;
        const float u = (static_cast<float>(e.steps) - 1 + alpha) / static_cast<float>(e.steps);
        o->localPosition = Vec3::Lerp(e.prev, e.cur, u);
        o->localEulerAngles.z = e.curAngle - AngleDelta(e.prevAngle, e.curAngle) * (1 - u);
        e.applied = true;
    }
}

void StepInterpolation::Restore() {
    for (Entry& e : entries_) {
        if (!e.applied) continue;
        e.applied = false;
        if (GameObject* o = e.ref.get()) {
            o->localPosition = e.cur;
            o->localEulerAngles.z = e.curAngle;
        }
    }
}

}  // namespace purrlo
