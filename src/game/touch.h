#pragma once
// The game's one hit test and button-press rule, used by every touch-driven screen.
//
// Hit test: on press and on release a ray is cast from the screen's camera through the
// pointer, kHitRay units long (kCatHitRay for the cat); the name of the first object
// hit is the hit name, empty when nothing is hit. A button acts on release, and only
// when the release hit name equals the remembered press hit name and is not empty.
//
//   TapTracker touch_;                                   // a field of the screen's script
//   void Update() override {
//       Tap t = touch_.Step(*this, HudCamera.get());
//       if (t.down) PlayPressAnimation(Find(t.hit));
//       if (t.clicked == "Restart") Restart();
//   }
#include <string>

#include "platform/math.h"

namespace purrlo {

class Camera;
class GameObject;
class Script;

inline constexpr float kHitRay = 30;     // the shared ray length
inline constexpr float kCatHitRay = 50;  // the cat is picked with a longer ray

// Hit name at a screen point through `cam`; empty without a camera or a hit.
std::string HitAt(const Camera* cam, Vec2 screen, float length = kHitRay);
// Hit name under the pointer.
std::string PointerHit(const Script& s, const Camera* cam, float length = kHitRay);

// Press/release tracking with the shared rule.
class ButtonPress {
public:
    const std::string& Press(std::string hitName) {
        pressed_ = std::move(hitName);
        return pressed_;
    }
    // The clicked name, or empty when the release does not complete a click.
    std::string Release(const std::string& hitName) const {
        return (!hitName.empty() && hitName == pressed_) ? hitName : std::string();
    }
    const std::string& pressed() const { return pressed_; }
    void Clear() { pressed_.clear(); }

private:
    std::string pressed_;
};

// One frame of the pointer on a button screen.
struct Tap {
    bool down = false;    // pressed this frame
    bool up = false;      // released this frame
    std::string hit;      // hit name of this frame's press or release
    std::string clicked;  // on release: the button clicked (press and release on it)
};

// Feeds the pointer frame by frame; remembers the press until the next press.
class TapTracker {
public:
    Tap Step(const Script& s, const Camera* cam, float length = kHitRay);
    const std::string& pressed() const { return press_.pressed(); }
    void Clear() { press_.Clear(); }

private:
    ButtonPress press_;
};

// The button press animation: an object with an Animation plays "click_Button" at
// `speed`; names containing "Dugmme" play "click_Button1" at 2.5. A missing clip is
// taken from the shared ones in anim/home/. Nothing happens without an Animation.
void PlayPressAnimation(GameObject* button, float speed = 2);
// Plays the press animation backwards (the loader's buttons spring back on release).
void PlayReleaseAnimation(GameObject* button, float speed = 2);

}  // namespace purrlo
