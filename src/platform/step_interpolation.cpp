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
    steps_ = steps;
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

void StepInterpolation::Record(GameObject& obj, bool teleported) {
    Entry& e = Find(obj);
    const bool fresh = e.seen + 1 != frame_;
    e.seen = frame_;
    const Vec3 now = obj.localPosition;
    const float angle = obj.localEulerAngles.z;
    const bool moved = !(now == e.cur) || angle != e.curAngle;
    // Moved in a frame without a step: something else moves it (a camera following a
    // body a frame late, say). Drawn where it is from now on: smoothing it by the steps
    // would only make it jump.
    if (steps_ == 0 && moved && !fresh) e.ownMotion = true;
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
