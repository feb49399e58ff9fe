#pragma once
// The player's own settings beyond the game's stored values: the music and effects
// volumes and the reminders switch. Stored in the settings store, applied at once.
#include "platform/store.h"

namespace purrlo {

// Volumes 0..1 as floats (missing: 1); 0 mutes.
inline constexpr const char* kKljucJacinaMuzike = "JacinaMuzike";
inline constexpr const char* kKljucJacinaEfekata = "JacinaEfekata";
// Presence means the player switched the reminders off (they are on by default).
inline constexpr const char* kKljucBezPodsetnika = "BezPodsetnika";

float JacinaMuzike(const Store& s);
float JacinaEfekata(const Store& s);
// Stores a volume (held within 0..1) and hands it to the mixer at once.
void PostaviJacinuMuzike(Store& s, float v);
void PostaviJacinuEfekata(Store& s, float v);
// Hands both stored volumes to the mixer (at start).
void PrimeniJacine(const Store& s);

bool PodsetniciUkljuceni(const Store& s);
void PostaviPodsetnike(Store& s, bool ukljuceni);

}  // namespace purrlo
