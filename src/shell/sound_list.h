#pragma once
// What the three sound players share: a numbered list of emitters set by the scene,
// and the rule that a number outside the list is a caller's mistake that must not
// crash the game: it is skipped and reported once per player and number.
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/script.h"

namespace purrlo {

using SoundList = std::vector<Ref<AudioSource>>;

// The emitter for sound `n` of `list`, or nullptr (logged once) when the number is
// outside the list or its emitter is gone.
AudioSource* SoundAt(const Script& player, const char* playerName, const SoundList& list, int n);

// Trace line "sound PLAYER N play|stop".
void TraceSound(const Script& player, const char* playerName, int n, const char* what);

// Starts `n` from its beginning / stops it, with the trace line.
void PlaySoundFromStart(const Script& player, const char* playerName, AudioSource& s, int n);
void StopSound(const Script& player, const char* playerName, AudioSource& s, int n);

// Starts `n` from its beginning unless it is already playing, so a loop asked for
// every frame keeps running smoothly.
void PlaySoundIfIdle(const Script& player, const char* playerName, const SoundList& list, int n);

// Stops every playing sound of `list` (with its trace line) except number `keep`.
void StopPlayingSounds(const Script& player, const char* playerName, const SoundList& list,
                       int keep = -1);

}  // namespace purrlo
