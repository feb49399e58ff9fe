/*
 * Turns pointer state into hit names and clicks, and plays the button clip on an object.
 * TapTracker::Step casts a ray only in frames with a press or release and leaves the click
 * decision to ButtonPress.
 */
#include "game/touch.h"

#include "platform/animation.h"
#include "platform/camera.h"
#include "platform/input.h"
#include "platform/resources.h"
#include "platform/script.h"

namespace purrlo {

std::string HitAt(const Camera* cam, Vec2 screen, float length) {
    return cam ? HitName(*cam, screen, length) : std::string();
}

std::string PointerHit(const Script& s, const Camera* cam, float length) {
    return HitAt(cam, s.input().mousePosition(), length);
}

Tap TapTracker::Step(const Script& s, const Camera* cam, float length) {
    Tap t;
    const Input& in = s.input();
    t.down = in.GetMouseButtonDown();
    t.up = in.GetMouseButtonUp();
    // The press is stored before the release is judged, so both falling in one frame can still
    // make a click.
    if (t.down) t.hit = press_.Press(PointerHit(s, cam, length));
    if (t.up) {
        t.hit = PointerHit(s, cam, length);
        t.clicked = press_.Release(t.hit);
    }
    return t;
}

namespace {
// The clip a button of this name plays, and at what speed.
const char* ClipFor(const GameObject& button, float* speed) {
    if (button.name.find("Dugmme") != std::string::npos) {
        *speed = 2.5f;
        return "click_Button1";
    }
    return "click_Button";
}

void Play(GameObject* button, float speed, float sign) {
    if (!button) return;
    auto* anim = button->Get<Animation>();
    if (!anim) return;
    // ClipFor may overwrite the caller's speed: a name with "Dugmme" runs at 2.5, and a release
    // plays it at -2.5.
    const std::string clip = ClipFor(*button, &speed);
    if (!anim->Has(clip)) anim->AddClip(Resources::LoadClip("anim/home/" + clip));
    if (anim->Has(clip)) anim->Play(clip, sign * speed);
}
}  // namespace

void PlayPressAnimation(GameObject* button, float speed) { Play(button, speed, 1); }
void PlayReleaseAnimation(GameObject* button, float speed) { Play(button, speed, -1); }

}  // namespace purrlo
