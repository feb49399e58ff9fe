#pragma once
// The player's say over the microphone, kept in the settings store. Every part of the
// game (the loader's dialog, the settings switch, the listening cat, the manual
// recording, a platform side that asks the system or the browser) reads and writes
// it through these functions only:
//   "MikrofonDozvola"  presence: the player agreed to the microphone (the OK of the
//                      loader's microphone dialog, or switching "cat listens" on);
//   "MackaSlusha"      int, 0 = the cat does not listen; missing or 1 = it listens;
//   "prikazanMic"      presence: the loader's dialog has had its one chance (it was
//                      answered, or the platform reported the permission given).
// The cat listens only with the agreement and the switch on. Without them no capture
// starts: every listening window ends as nothing heard, the record button records
// silence, and a platform that asks for the permission on the first capture is not
// asked again. Without the agreement (never given, "Not now", or refused by the
// platform) the listening object says once a run that the cat cannot hear.
#include "platform/store.h"

namespace purrlo::mikrofon {

inline constexpr const char* kDozvola = "MikrofonDozvola";
inline constexpr const char* kMackaSlusha = "MackaSlusha";
inline constexpr const char* kPrikazan = "prikazanMic";

inline bool Dozvoljen(const Store& s) { return s.HasKey(kDozvola); }
inline void Dozvoli(Store& s) {
    if (!s.HasKey(kDozvola)) s.SetString(kDozvola, "sadsa");
}
// "Not now", or the platform refused the permission: the cat is deaf (the switch shows
// off) until the player switches listening on, which is agreeing again.
inline void Odbij(Store& s) { s.DeleteKey(kDozvola); }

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

// Deaf for want of the player's agreement (not because a player who agreed switched
// listening off): the case the listening object's hint is for.
inline bool BezDozvole(const Store& s) { return !Dozvoljen(s); }

// The loader's dialog: shown at most once per installation, its chance spent only
// when one of its buttons is pressed (a game closed while it shows asks again).
inline bool DijalogPrikazan(const Store& s) { return s.HasKey(kPrikazan); }
inline void ZapamtiDijalog(Store& s) {
    if (!s.HasKey(kPrikazan)) s.SetString(kPrikazan, "sdas");
}
// The dialog's answer: OK (agreed) or "Not now".
inline void OdgovorDijaloga(Store& s, bool ok) {
    ZapamtiDijalog(s);
    if (ok) Dozvoli(s);
    else Odbij(s);
}

}  // namespace purrlo::mikrofon
