#pragma once
// The quiet bed of sound under the pet home (object "Ambijent"): a soft looping pad in
// the music group (the settings' music slider), faded out while the music room or the piano plays
// and faded back in when they close, so the house is never quite silent between touches.
// It also hushes while the microphone listens and for a while after (the cat talking
// back), so the cat never hears, records or repeats the game's own sound. A bed still
// being made in the background starts once it is ready (it fades in anyway) rather
// than holding the pet home's first frame.
#include "platform/audio.h"
#include "platform/script.h"

namespace purrlo {

class AmbijentKuce : public ScriptOf<AmbijentKuce> {
public:
    Ref<AudioSource> izvor;
    float jacina = 0.22f;        // level of the bed under everything else
    float brzinaUtisavanja = 1.5f;  // level change per second while fading
    float tisinaPosleSlusanja = 6;  // seconds the bed stays hushed after the microphone closes

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;  // after every script, so a microphone opened this frame already hushes it

    static constexpr const char* kGrupa = Mixer::kMusicGroup;

private:
    float sada_ = 0;
    bool cekaZvuk_ = false;  // the bed is still being made on the baker's thread
    float odSlusanja_ = 1e9f;  // seconds since the microphone last listened
};

}  // namespace purrlo
