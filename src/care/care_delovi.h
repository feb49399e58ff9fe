#pragma once
// Small helpers shared by the care rooms: the sound player's by-name calls and the
// skeleton every room builder starts from.
#include <string>

#include "game/scene_kit.h"
#include "platform/script.h"

namespace purrlo::care {

inline bool Sadrzi(const std::string& s, const char* deo) { return s.find(deo) != std::string::npos; }

// Sound player calls; a scene without "ZvuciSve" simply stays quiet.
inline void Zvuk(const Script& s, int n) { s.Send("ZvuciSve", "PustiZvuk", n); }
inline void Loop(const Script& s, int n, bool pusti) { s.Send("ZvuciSve", pusti ? "PustiLoop" : "ZaustaviLoop", n); }

// A room's skeleton: the root, its "Pozadina" background behind everything and the
// "Kontrole" holder for its buttons on the UI layer, made in that order.
struct SobaDef {
    std::string name;        // the root's name
    std::string background;  // the room drawing ("art/home/bg_roomN")
    Color fallback = kit::kGrey;
};
struct Soba {
    GameObject& koren;
    GameObject& kontrole;
};
Soba NapraviSobu(World& w, const SobaDef& d);

}  // namespace purrlo::care
