#pragma once
// Building blocks the mini-game scene builders share, bound to one game's art and
// clip folders:
//   const mini::Gradnja kG{"art/tictactoe/", "anim/tictactoe/"};
//   GameObject& d = kG.Dugme(bar, "Stats", "button_round", {1.95f, 5.7f, 0}, {0.95f, 0.95f}, 30);
#include <initializer_list>
#include <string>

#include "game/scene_kit.h"

namespace purrlo::mini {

struct Gradnja {
    std::string art;   // folder of the game's drawings
    std::string anim;  // folder of its clips

    // A child `ime` at `pos` showing drawing `crtez` at a world size.
    GameObject& Slika(GameObject& parent, const std::string& ime, const std::string& crtez, Vec3 pos, Vec2 size,
                      int order, Color fallback = kit::kGrey) const;
    // Adds the game's clips to the object's Animation (made when missing).
    void Klipovi(GameObject& o, std::initializer_list<const char*> imena) const;
    // A button: the drawing carries the hit name, the touch box and the press clips.
    GameObject& Dugme(GameObject& parent, const std::string& ime, const std::string& crtez, Vec3 pos, Vec2 size,
                      int order) const;
};

}  // namespace purrlo::mini
