#pragma once
// Pieces of the pet-home scene builder that the stand-ins, tests and benchmarks share.
#include "game/numbers.h"
#include "platform/math.h"

namespace purrlo {

class Engine;
class GameObject;

// The main camera looks along +z at the cat (origin between its feet); food dragged
// at depth 8.823821 from it lands at z = -0.5, in front of the cat.
inline constexpr Vec3 kGlavnaKamera{0, 1.25f, -9.323821f};
inline constexpr float kGlavnaKameraFov = 42;

// The pet-home sound list (assets/sounds/home/NN.xml); these loop.
inline constexpr bool ZvukJeLoop(int n) {
    return n == zvuk::Tus || n == zvuk::Predenje || n == zvuk::Spavanje || n == zvuk::Muve || n == zvuk::Slavina;
}

void BuildGlavna(Engine& e);

// The three objects the main screen shows for a room.
struct DeloviSobe {
    GameObject* pozadina = nullptr;  // background, behind the cat
    GameObject* kontrole = nullptr;  // the room's own buttons (HUD)
    GameObject* stanje = nullptr;    // status object with the room-open flag
};
// The stand-in for a room no part builds (home/stand_in_scene.cpp).
DeloviSobe NapraviZamenuSobe(Engine& e, int soba, GameObject& hud);
// The stand-in for overlay `n` (an empty object for the screens that show nothing).
GameObject* NapraviZamenuEkrana(Engine& e, int n, GameObject& roditelj);

}  // namespace purrlo
