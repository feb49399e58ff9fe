/*
 * Turns SDL events into calls on the engine's input. Handle sorts them by type: mouse and touch
 * events become pointer calls with a finger number and a point in screen pixels, while key events
 * go through Key, which reports the key by name and then lets Steer update the axes and tilt. The
 * held state lives here between events, in mouseDown_, fingers_ and steering_.
 */
#include "platform/sdl/sdl_input.h"

#include <cctype>

#include "platform/engine.h"

namespace purrlo::sdl {

std::string Lower(std::string s) {
    // tolower is undefined for negative values, which a plain char can hold for non-ASCII bytes.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// SDL gives touches as fractions of the window, so 0.5 on an 800-pixel-wide screen is 400;
// pixelScale_ plays no part.
Vec2 EventInput::TouchPoint(float x, float y) const {
    return {x * static_cast<float>(engine_.screen().width), y * static_cast<float>(engine_.screen().height)};
}

int EventInput::FingerFor(SDL_FingerID id, bool create) {
    if (auto it = fingers_.find(id); it != fingers_.end()) return it->second;
    if (!create) return -1;
    // With the mouse held and one touch on 1, a new touch gets 2; once 1 lifts, the next gets 1.
    for (int n = 0;; ++n) {
        bool used = n == 0 && mouseDown_;
        for (auto& [k, v] : fingers_) used = used || v == n;
        if (!used) return fingers_[id] = n;
    }
}

void EventInput::Steer(const std::string& key, bool down) {
    if (key != "left" && key != "right" && key != "up" && key != "down" && key != "a" && key != "d") return;
    // Held keys are remembered so opposites cancel: left and right give 0, and releasing right
    // gives -1.
    steering_[key] = down;
    float x = (steering_["right"] ? 1.f : 0.f) - (steering_["left"] ? 1.f : 0.f);
    float y = (steering_["up"] ? 1.f : 0.f) - (steering_["down"] ? 1.f : 0.f);
    engine_.input().SetAxis("Horizontal", x);
    engine_.input().SetAxis("Vertical", y);
    // A and D steer like the left and right arrows.
    float tilt = Clamp(x + (steering_["d"] ? 1.f : 0.f) - (steering_["a"] ? 1.f : 0.f), -1, 1);
    if (keysTilt_) engine_.input().SetTilt(tilt);
}

void EventInput::Key(SDL_Keycode key, bool down) {
    if (down && (key == SDLK_ESCAPE || key == SDLK_AC_BACK)) engine_.input().Back();
    std::string name = Lower(SDL_GetKeyName(key));
    if (name.empty()) return;
    if (down) engine_.input().KeyDown(name);
    else engine_.input().KeyUp(name);
    Steer(name, down);
}

bool EventInput::Handle(const SDL_Event& e) {
    Input& in = engine_.input();
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            // SDL also reports touches as mouse events under this id; taking them would count a
            // touch twice.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            mouseDown_ = true;
            in.PointerDown(0, MousePoint(e.button.x, e.button.y));
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
            in.PointerMove(0, MousePoint(e.motion.x, e.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown_) break;
            mouseDown_ = false;
            in.PointerUp(0, MousePoint(e.button.x, e.button.y));
            break;
        case SDL_FINGERDOWN: in.PointerDown(FingerFor(e.tfinger.fingerId, true), TouchPoint(e.tfinger.x, e.tfinger.y)); break;
        case SDL_FINGERMOTION:
            if (int f = FingerFor(e.tfinger.fingerId, false); f >= 0) in.PointerMove(f, TouchPoint(e.tfinger.x, e.tfinger.y));
            break;
        case SDL_FINGERUP:
            if (int f = FingerFor(e.tfinger.fingerId, false); f >= 0) in.PointerUp(f, TouchPoint(e.tfinger.x, e.tfinger.y));
            // Erased only after PointerUp has used the number, which is then free again.
            fingers_.erase(e.tfinger.fingerId);
            break;
        case SDL_KEYDOWN:
            if (!e.key.repeat) Key(e.key.keysym.sym, true);
            break;
        case SDL_KEYUP: Key(e.key.keysym.sym, false); break;
        default: return false;
    }
    // Also true for events ignored above, such as key repeats.
    return true;
}

}  // namespace purrlo::sdl
