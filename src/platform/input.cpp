/*
 * Turns pointer, key and axis events into a state that callers can query during a frame.
 * BeginFrame has to run before a frame's events are fed in, since it clears the one-frame edges
 * and drops finished touches. Pointer events update the touch list, and one primary finger also
 * drives the mouse-style state, which acceleration() can read as tilt.
 */
#include "platform/input.h"

#include <algorithm>

namespace purrlo {

namespace {
bool Contains(const std::vector<std::string>& v, const std::string& k) {
    return std::find(v.begin(), v.end(), k) != v.end();
}
}  // namespace

bool Input::GetKeyDown(const std::string& key) const { return Contains(keysDown_, key); }
bool Input::GetKey(const std::string& key) const { return Contains(keysHeld_, key); }

Vec3 Input::acceleration() const {
    // Pointer tilt needs a held pointer and a positive width; otherwise the stored tilt is
    // returned unchanged. With a width of 800, x = 399 gives -1 and x = 400 gives 1.
    if (!pointerTilt_ || !held_ || pointerTiltWidth_ <= 0) return accel_;
    return {mouse_.x < pointerTiltWidth_ * 0.5f ? -1.f : 1.f, accel_.y, accel_.z};
}

void Input::SetPointerTilt(bool on, float screenWidth) {
    pointerTilt_ = on;
    pointerTiltWidth_ = screenWidth;
}

float Input::GetAxis(const std::string& axis) const {
    if (axis == "Horizontal") return horizontal_;
    if (axis == "Vertical") return vertical_;
    return 0;
}

void Input::SetAxis(const std::string& axis, float v) {
    v = Clamp(v, -1, 1);
    if (axis == "Horizontal") horizontal_ = v;
    else if (axis == "Vertical") vertical_ = v;
}

void Input::BeginFrame() {
    down_ = up_ = back_ = false;
    keysDown_.clear();
    // Ended touches stay listed until here, so the frame in which a finger lifts can still see
    // them.
    touches_.erase(std::remove_if(touches_.begin(), touches_.end(),
                                  [](const Touch& t) {
                                      return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
                                  }),
                   touches_.end());
    for (auto& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {0, 0};
    }
}

void Input::PointerDown(int finger, Vec2 p) {
    auto it = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.fingerId == finger; });
    // A finger that lifts and lands again within one frame reuses its entry, so its id is not
    // listed twice.
    if (it != touches_.end()) *it = Touch{finger, p, {0, 0}, TouchPhase::Began};
    else touches_.push_back(Touch{finger, p, {0, 0}, TouchPhase::Began});
    // While one finger is primary, another that lands only joins the touch list.
    if (primaryFinger_ < 0 || primaryFinger_ == finger) {
        primaryFinger_ = finger;
        down_ = true;
        held_ = true;
        mouse_ = p;
    }
}

void Input::PointerMove(int finger, Vec2 p) {
    auto it = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.fingerId == finger; });
    if (it != touches_.end() && it->phase != TouchPhase::Ended && it->phase != TouchPhase::Canceled) {
        // Deltas add up over several moves in a frame: x going 10, 13, 18 gives 8.
        it->deltaPosition = it->deltaPosition + (p - it->position);
        it->position = p;
        if (it->phase != TouchPhase::Began) it->phase = TouchPhase::Moved;
    }
    // A hovering mouse still moves the pointer position.
    if (primaryFinger_ == finger || (primaryFinger_ < 0 && finger == 0)) mouse_ = p;
}

void Input::PointerUp(int finger, Vec2 p) {
    auto it = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.fingerId == finger; });
    if (it != touches_.end()) {
        it->deltaPosition = it->deltaPosition + (p - it->position);
        it->position = p;
        it->phase = TouchPhase::Ended;
    }
    if (primaryFinger_ == finger) {
        up_ = true;
        held_ = false;
        mouse_ = p;
        // Fingers still down do not take over; the next PointerDown picks the new primary.
        primaryFinger_ = -1;
    }
}

void Input::KeyDown(const std::string& key) {
    if (!Contains(keysHeld_, key)) {
        keysHeld_.push_back(key);
        keysDown_.push_back(key);
    }
}

void Input::KeyUp(const std::string& key) {
    // keysDown_ is left alone, so a key pressed and released within one frame still answers
    // GetKeyDown.
    keysHeld_.erase(std::remove(keysHeld_.begin(), keysHeld_.end(), key), keysHeld_.end());
}

}  // namespace purrlo
