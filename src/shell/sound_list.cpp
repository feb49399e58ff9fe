/*
 * Plays and stops numbered emitters for the sound players, which pass in their own list and name.
 * SoundAt turns a number into an emitter or null, and the two helpers that start and stop one pair
 * the action with its trace line. The functions keep no state of their own; whether a sound runs
 * is asked of the emitter each time.
 */
#include "shell/sound_list.h"

#include "platform/engine.h"

namespace purrlo {

AudioSource* SoundAt(const Script& player, const char* playerName, const SoundList& list, int n) {
    AudioSource* s = (n >= 0 && n < static_cast<int>(list.size())) ? list[n].get() : nullptr;
    if (!s) {
        const std::string who = std::string(playerName) + " " + std::to_string(n);
        player.engine().log().Once("sound-missing " + who,
                                   who + ": no such sound (list of " + std::to_string(list.size()) +
                                       "), ignored");
    }
    return s;
}

void TraceSound(const Script& player, const char* playerName, int n, const char* what) {
    player.engine().trace().Emit("sound", std::string(playerName) + " " + std::to_string(n) + " " + what);
}

void PlaySoundFromStart(const Script& player, const char* playerName, AudioSource& s, int n) {
    s.Play();
    TraceSound(player, playerName, n, "play");
}

void StopSound(const Script& player, const char* playerName, AudioSource& s, int n) {
    s.Stop();
    TraceSound(player, playerName, n, "stop");
}

void PlaySoundIfIdle(const Script& player, const char* playerName, const SoundList& list, int n) {
    if (auto* s = SoundAt(player, playerName, list, n); s && !s->isPlaying())
        PlaySoundFromStart(player, playerName, *s, n);
}

void StopPlayingSounds(const Script& player, const char* playerName, const SoundList& list, int keep) {
    for (int i = 0; i < static_cast<int>(list.size()); ++i) {
        // The default keep of -1 matches no index, so then no sound is spared.
        if (i == keep) continue;
        // Reads the list directly, not through SoundAt, so an emitter that is gone is passed over
        // without a log entry.
        if (auto* s = list[i].get(); s && s->isPlaying()) StopSound(player, playerName, *s, i);
    }
}

}  // namespace purrlo
