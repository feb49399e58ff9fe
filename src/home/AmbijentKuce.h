#pragma once
// The quiet bed of sound under the pet home (object "Ambijent"): a soft looping pad in
// the music group ("MuzikaVolume"), faded out while the music room or the piano plays
// and faded back in when they close, so the house is never quite silent between touches.
#include "platform/audio.h"
#include "platform/script.h"

namespace purrlo {

class AmbijentKuce : public ScriptOf<AmbijentKuce> {
public:
    Ref<AudioSource> izvor;
    float jacina = 0.22f;        // level of the bed under everything else
    float brzinaUtisavanja = 1.5f;  // level change per second while fading

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    static constexpr const char* kGrupa = "Muzika";

private:
    float sada_ = 0;
};

}  // namespace purrlo
