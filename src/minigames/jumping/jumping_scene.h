#pragma once
// What the builders of scene 6 share: pool sizes, the layout constants and the small
// making helpers.
#include <string>

#include "game/scene_kit.h"
#include "minigames/common/ekrani.h"
#include "platform/animation.h"
#include "platform/bodies.h"
#include "platform/object.h"

namespace purrlo {
class Engine;
}

namespace purrlo::jumping {

using mini::DugmePauze;
using mini::Slika;

class Pudla;
class HolderPomeranjePlatforme;
class HolderPojavljivanjePlatforme;
class HolderNestajajuceplatforme;
class HolderNestajuKadSkocis;

// Children of each pool: enough for everything between the death line and the band
// the generator fills ahead (about 21 units, four or five sections).
struct VelicinaBazena {
    int obicne = 96, lazne = 24, lazne2 = 10, levoDesno = 30, levoDesno2 = 12, goreDole = 30, prekidaci = 16;
    int posebne = 6, lanac = 6, predmeti = 8, monsteri = 12;
};
inline constexpr VelicinaBazena kVelicinaBazena{};

inline constexpr float kKameraVelicina = 5.6f;   // half the height the main camera shows
inline constexpr float kHudVelicina = 6.4f;
inline constexpr float kHudVelicinaSiroko = 4.6f;
inline constexpr float kPolaPolja = 3.15f;       // half the play field's width
inline constexpr Vec3 kStart{0, -3.4f, 0};        // where the cat starts
inline constexpr Vec2 kPlatforma{0.95f, 0.34f};   // a platform's picture
// A platform's trigger reaches above its picture, so that a fast fall is caught while
// the cat is still above it (contacts are reported a physics step late).
inline constexpr Vec2 kTeloPlatforme{0.85f, 0.5f};
inline constexpr Vec2 kTeloPlatformeCentar{0, 0.15f};

inline std::string Art(const std::string& ime) { return "art/jumping/" + ime; }
GameObject& Dete(GameObject& parent, const std::string& ime, Vec3 pos = {0, 0, 0});
Animator& Animacija(GameObject& o, const std::string& controller, float speed = 1);
BoxCollider& Okidac(GameObject& o, Vec2 size);
// Our drawing `art` at a world size (a rounded shape of `fallback` when it is missing).
Renderer& Crtez(GameObject& o, const std::string& art, Vec2 size, int order, Color fallback = kit::kGrey);

// The builders, one per part of the scene.
void BuildJumping(Engine& e);
Pudla& NapraviMacku(Engine& e);
GameObject& NapraviTutorijal(Engine& e);
void NapraviPocetak(Engine& e, HolderPomeranjePlatforme* pomeranje, HolderPojavljivanjePlatforme* pojavljivanje,
                    HolderNestajajuceplatforme* nestajajuce, HolderNestajuKadSkocis* kadSkocis);
void NapraviNebo(Engine& e, GameObject& macka);
void NapraviEkrane(Engine& e, Pudla& p);

}  // namespace purrlo::jumping
