#pragma once
// The main screen's manual recording (the record and stop buttons): the cat listens
// while the player speaks, up to 15 s, then talks the recording back. Its buttons are
// dispatched by the main screen's button table through glavniEkran::dodaci; the state
// lives here, on the object "MikrofonSnimanje".
#include <vector>

#include "platform/animation.h"
#include "platform/audio.h"
#include "platform/object.h"
#include "platform/script.h"

namespace purrlo {

class MikrofonSnimanje : public ScriptOf<MikrofonSnimanje> {
public:
    ObjectRef obj;   // the record button, shown while not recording
    ObjectRef obj2;  // the stop button, shown while recording
    ObjectRef kolona;  // the right-column button (the piano's) the two stand under and show with
    ObjectRef slusalac;  // the listening object, kept hidden while recording and talking
    Ref<AudioSource> audioSource;
    Ref<Animator> MackaAnim;
    bool isRecording = false;
    float _elapsed = 0;
    float _waitTime = 15;  // the longest recording
    float ispod = 1.3f;    // how far under that button the two stand (one step of the column)

    static constexpr float kDeoGovora = 0.75f;  // the cat talks for this share of the recording

    void LateUpdate() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;

    void Record();
    void RecordOver();
    void ProveriVreme();
    float snimljeno() const { return snimljeno_; }  // seconds captured by the last recording

    // Plugs the two buttons and their calls into the main screen.
    static void Ugradi(const char* dugmeSnimaj, const char* dugmeStop);

private:
    void Anim(int a);
    ClipRef klip_;
    bool hvata_ = false;
    float snimljeno_ = 0;
};

}  // namespace purrlo
