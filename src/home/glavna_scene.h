#pragma once
// Pieces of the pet-home scene builder that tests, benchmarks and the stand-ins share.
#include "platform/math.h"

namespace purrlo {

class Engine;
class GameObject;
class World;
class glavniEkran;
class xmlParser;

// The main camera looks along +z at the cat (origin between its feet); food dragged
// at depth 8.823821 from it lands at z = -0.5, in front of the cat.
inline constexpr Vec3 kGlavnaKamera{0, 1.25f, -9.323821f};
inline constexpr float kGlavnaKameraFov = 42;

// The pet-home sound list: sounds 0..33 (assets/sounds/home/NN.xml); these loop
// (19, the tap water, runs while the tap is held).
inline constexpr int kBrojZvukova = 34;
inline constexpr bool ZvukJeLoop(int n) { return n == 6 || n == 10 || n == 12 || n == 14 || n == 19; }

// Screen numbers for the two dialogs that are not in the switcher's list.
inline constexpr int kEkranOdgledaoVideo = 10;
inline constexpr int kEkranRate = 11;

void BuildGlavna(Engine& e);

struct ProstaSobaDelovi {
    GameObject* pozadina = nullptr;
    GameObject* kontrole = nullptr;
    GameObject* stanje = nullptr;
};
// The plain room `soba`: a background, its own buttons on the HUD, and a status
// object carrying the room-open flag.
ProstaSobaDelovi NapraviProstuSobu(Engine& e, int soba, GameObject& hud, glavniEkran& ge);
// The stand-in for overlay `n` (an empty object for the screens that show nothing).
GameObject* NapraviPrivremeniEkran(Engine& e, int n, GameObject& roditelj);
// Puts the language loader's slots on the scene's text objects; slots with no text
// object in this scene get a hidden one named "Tekst<k>" under `ostali`.
void PoveziTekstove(World& w, xmlParser& xp, GameObject& ostali);

}  // namespace purrlo
