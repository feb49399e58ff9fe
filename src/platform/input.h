#pragma once
// Input state of the current frame. Screen points are in pixels, origin at the
// top-left, y down (as on a screenshot). The mouse acts as finger 0.
#include <string>
#include <vector>

#include "platform/math.h"

namespace purrlo {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position;
    Vec2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

class Input {
public:
    // Primary pointer (mouse or the first finger), like a mouse button 0.
    bool GetMouseButtonDown() const { return down_; }
    bool GetMouseButton() const { return held_; }
    bool GetMouseButtonUp() const { return up_; }
    Vec2 mousePosition() const { return mouse_; }

    const std::vector<Touch>& touches() const { return touches_; }
    int touchCount() const { return static_cast<int>(touches_.size()); }

    // Back key: Escape or an Android-style back.
    bool backPressed() const { return back_; }
    // Any other key by lower-case SDL-style name ("a", "space", "z", "left"...).
    bool GetKeyDown(const std::string& key) const;
    bool GetKey(const std::string& key) const;

    // Device tilt, x in -1..1: a sensor, else the arrow keys or A/D. While a scene asks
    // for it (SetPointerTilt), a pointer held on the left or right half of the screen
    // reads as full tilt to that side, so a game steered by tilt plays without a sensor.
    Vec3 acceleration() const;
    void SetPointerTilt(bool on, float screenWidth);
    bool pointerTilt() const { return pointerTilt_; }
    // "Horizontal" and "Vertical", -1..1.
    float GetAxis(const std::string& axis) const;

    // Back-end side: events of the next frame.
    void BeginFrame();  // clears the per-frame edges, turns Began/Moved into Stationary, drops Ended
    void PointerDown(int finger, Vec2 p);
    void PointerMove(int finger, Vec2 p);
    void PointerUp(int finger, Vec2 p);
    void KeyDown(const std::string& key);
    void KeyUp(const std::string& key);
    void Back() { back_ = true; }
    void SetTilt(float x) { accel_.x = x; }
    void SetAxis(const std::string& axis, float v);

private:
    bool down_ = false, held_ = false, up_ = false, back_ = false;
    Vec2 mouse_;
    int primaryFinger_ = -1;
    std::vector<Touch> touches_;
    std::vector<std::string> keysDown_, keysHeld_;
    Vec3 accel_;
    bool pointerTilt_ = false;
    float pointerTiltWidth_ = 0;
    float horizontal_ = 0, vertical_ = 0;
};

}  // namespace purrlo
