#pragma once
// The quiet bed of sound under the pet home (object "Ambijent"): a soft looping pad in
// the music group (the settings' music slider), faded out while the music room or the piano plays
// and faded back in when they close, so the house is never quite silent between touches.
// It falls silent at once whenever the microphone captures, so the cat never hears,
// records or repeats the game's own sound, and comes back in the gap between two
// listening windows (a moment after the capture closes). It also gives way while the
// cat talks a phrase back (the emitters of the objects in `glasovi`). A bed still
// being made in the background starts once it is ready (it fades in anyway) rather
// than holding the pet home's first frame.
#include <vector>

#include "platform/audio.h"
#include "platform/script.h"

namespace purrlo {

class AmbijentKuce : public ScriptOf<AmbijentKuce> {
public:
    Ref<AudioSource> izvor;
    float jacina = 0.22f;        // level of the bed under everything else
    float brzinaUtisavanja = 1.5f;  // level change per second while fading
    // Seconds the bed stays silent after the microphone closes (the room's echo of the
    // last window dies away); far shorter than the 1.8 s before the next window opens.
    float tisinaPosleSlusanja = 0.3f;

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;  // after every script, so a microphone opened this frame already hushes it

    static constexpr const char* kGrupa = Mixer::kMusicGroup;
    // Objects whose emitter plays the cat's voice: the listener's and the manual recording's.
    std::vector<const char*> glasovi = {"SlushanjeObjekat", "MikrofonSnimanje"};

private:
    bool MackaPrica();
    float sada_ = 0;
    bool cekaZvuk_ = false;  // the bed is still being made on the baker's thread
    float odSlusanja_ = 1e9f;  // seconds since the microphone last listened
    std::vector<Ref<AudioSource>> izvoriGlasa_;
};

}  // namespace purrlo
