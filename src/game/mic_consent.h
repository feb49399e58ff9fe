#pragma once
// The player's say over the microphone, stored in the settings store:
//   "MikrofonDozvola"  presence: the player agreed to the microphone (the OK of the
//                      loader's microphone dialog, or switching "cat listens" on);
//   "MackaSlusha"      int, 0 = the cat does not listen; missing or 1 = it listens.
// The cat listens only with both. Without them no capture starts: every listening
// window ends as nothing heard and the record button records silence.
#include "platform/store.h"

namespace purrlo::mikrofon {

inline constexpr const char* kDozvola = "MikrofonDozvola";
inline constexpr const char* kMackaSlusha = "MackaSlusha";

inline bool Dozvoljen(const Store& s) { return s.HasKey(kDozvola); }
inline void Dozvoli(Store& s) {
    if (!s.HasKey(kDozvola)) s.SetString(kDozvola, "sadsa");
}

// The "cat listens" switch as the settings overlay shows it: on only when the
// player agreed and has not switched it off.
inline bool SlusanjeUkljuceno(const Store& s) { return Dozvoljen(s) && s.GetInt(kMackaSlusha, 1) != 0; }
// Switching on is the player's agreement too.
inline void PodesiSlusanje(Store& s, bool ukljuceno) {
    if (ukljuceno) Dozvoli(s);
    s.SetInt(kMackaSlusha, ukljuceno ? 1 : 0);
}

// Whether a capture may start now.
inline bool SmeDaSlusa(const Store& s) { return SlusanjeUkljuceno(s); }

}  // namespace purrlo::mikrofon
