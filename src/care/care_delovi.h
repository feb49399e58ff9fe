#pragma once
// Small helpers shared by the care rooms: the sound player's by-name calls.
#include <string>

#include "platform/script.h"

namespace purrlo::care {

inline bool Sadrzi(const std::string& s, const char* deo) { return s.find(deo) != std::string::npos; }

// Sound player calls; a scene without "ZvuciSve" simply stays quiet.
inline void Zvuk(const Script& s, int n) { s.Send("ZvuciSve", "PustiZvuk", n); }
inline void Loop(const Script& s, int n, bool pusti) { s.Send("ZvuciSve", pusti ? "PustiLoop" : "ZaustaviLoop", n); }

}  // namespace purrlo::care
