#pragma once
// The mouse, touches and keys of an SDL window as the engine's input (the desktop window
// and the browser canvas alike): the left button is finger 0, each touch takes the lowest
// free finger number, Escape and the Back key are Back, the arrow keys (and A/D) steer.
#include <SDL2/SDL.h>

#include <map>
#include <string>

#include "platform/math.h"

namespace purrlo {
class Engine;
}

namespace purrlo::sdl {

std::string Lower(std::string s);

class EventInput {
public:
    explicit EventInput(Engine& engine) : engine_(engine) {}
    // Screen pixels per window coordinate of the mouse (the display's pixel density).
    void SetPixelScale(float scale) { pixelScale_ = scale; }
    // The steering keys set the tilt too, unless a real accelerometer does.
    void SetKeysTilt(bool tilt) { keysTilt_ = tilt; }
    // Feeds one event to the input; false when it is not a mouse, touch or key event.
    bool Handle(const SDL_Event& e);

private:
    Vec2 MousePoint(int x, int y) const { return {x * pixelScale_, y * pixelScale_}; }
    Vec2 TouchPoint(float x, float y) const;
    int FingerFor(SDL_FingerID id, bool create);
    void Key(SDL_Keycode key, bool down);
    void Steer(const std::string& key, bool down);

    Engine& engine_;
    std::map<SDL_FingerID, int> fingers_;
    std::map<std::string, bool> steering_;
    float pixelScale_ = 1;
    bool keysTilt_ = true, mouseDown_ = false;
};

}  // namespace purrlo::sdl
