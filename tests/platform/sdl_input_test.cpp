// The window's and the canvas's mouse, touches and keys as the engine's input.
#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/sdl/sdl_input.h"
#include "support/headless_game.h"

using namespace purrlo;

namespace {

// Builds a mouse event that a test hands straight to EventInput, without SDL's event queue.
// SDL_Event is a union, so motion and button events must fill different members. A which of
// SDL_TOUCH_MOUSEID marks a mouse event that SDL derived from a touch.
SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.which = which;
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.which = which;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
    }
    return e;
}

// Touch positions are fractions of the window, from 0 to 1, unlike the mouse's coordinates.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event Key(Uint32 type, SDL_Keycode key) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    return e;
}

// Returns the number of the touch at exactly this position, or -1 if there is none. There is no
// tolerance, so tests must use positions that scale to exact values.
int FingerAt(const Input& in, Vec2 p) {
    for (const Touch& t : in.touches())
        if (t.position == p) return t.fingerId;
    return -1;
}

}  // namespace

TEST(EventInput, TheMouseIsFingerZeroAndTouchesTakeTheLowestFreeNumber) {
    purrlo::testing::HeadlessGame game;  // 720 x 1280
    Engine& engine = game.engine();
    sdl::EventInput input(engine);
    input.SetPixelScale(2);
    Input& in = engine.input();
    in.BeginFrame();
    EXPECT_TRUE(input.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 10, 20)));
    EXPECT_EQ(FingerAt(in, {20, 40}), 0) << "mouse coordinates times the pixel density";
    // 0.5 * 720 = 360 and 0.25 * 1280 = 320: fractions scale by the game's size, and the pixel
    // scale of 2 plays no part.
    input.Handle(Finger(SDL_FINGERDOWN, 77, 0.5f, 0.25f));
    EXPECT_EQ(FingerAt(in, {360, 320}), 1) << "finger 0 is held by the mouse";
    input.Handle(Finger(SDL_FINGERDOWN, 78, 0.1f, 0.5f));
    EXPECT_EQ(FingerAt(in, {72, 640}), 2);
    // Finger 77 held number 1. With the mouse on 0 and finger 78 on 2, the next press must fill
    // that gap.
    input.Handle(Finger(SDL_FINGERUP, 77, 0.5f, 0.25f));
    in.BeginFrame();
    input.Handle(Finger(SDL_FINGERDOWN, 79, 0.5f, 0.5f));
    EXPECT_EQ(FingerAt(in, {360, 640}), 1) << "a lifted finger's number is taken again";
    // Mouse events SDL makes up from touches would count every touch twice.
    in.BeginFrame();
    // Releasing the real mouse first means that a made-up press let through would appear as a
    // touch at 300 * 2 = 600.
    input.Handle(Mouse(SDL_MOUSEBUTTONUP, 10, 20));
    // Counted after the release, so only the made-up press could change it.
    size_t before = in.touches().size();
    input.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 300, 300, SDL_TOUCH_MOUSEID));
    EXPECT_EQ(FingerAt(in, {600, 600}), -1);
    EXPECT_EQ(in.touches().size(), before);
    SDL_Event other{};
    other.type = SDL_WINDOWEVENT;
    EXPECT_FALSE(input.Handle(other));
}

TEST(EventInput, EscapeIsBackAndArrowsOrADSteer) {
    purrlo::testing::HeadlessGame game;
    Engine& engine = game.engine();
    sdl::EventInput input(engine);
    Input& in = engine.input();
    in.BeginFrame();
    input.Handle(Key(SDL_KEYDOWN, SDLK_ESCAPE));
    EXPECT_TRUE(in.backPressed());
    input.Handle(Key(SDL_KEYDOWN, SDLK_LEFT));
    // Two readings are checked side by side: the axis follows the arrows alone, while the tilt
    // follows the arrows and A or D.
    EXPECT_FLOAT_EQ(in.GetAxis("Horizontal"), -1);
    EXPECT_FLOAT_EQ(in.acceleration().x, -1);
    input.Handle(Key(SDL_KEYDOWN, SDLK_d));
    EXPECT_FLOAT_EQ(in.acceleration().x, 0) << "left arrow and D cancel out";
    input.Handle(Key(SDL_KEYUP, SDLK_LEFT));
    EXPECT_FLOAT_EQ(in.GetAxis("Horizontal"), 0) << "D is not an arrow";
    EXPECT_FLOAT_EQ(in.acceleration().x, 1);
    EXPECT_TRUE(in.GetKey("d"));
    // With a real accelerometer the keys leave the tilt alone.
    input.Handle(Key(SDL_KEYUP, SDLK_d));
    // D was released first, so no key is held when the keys stop steering the tilt.
    input.SetKeysTilt(false);
    in.SetTilt(0.25f);
    input.Handle(Key(SDL_KEYDOWN, SDLK_RIGHT));
    EXPECT_FLOAT_EQ(in.GetAxis("Horizontal"), 1);
    // Still the value from SetTilt; the right arrow would have made it 1.
    EXPECT_FLOAT_EQ(in.acceleration().x, 0.25f);
}
