/*
 * Awake makes the player's whole branch persistent, and the messages then work on the Zvuci list
 * by index. One-shot sounds silence the rest of the list first, while loops are started and
 * stopped one at a time or stopped together.
 */
#include "shell/ZvuciSkripta.h"

#include "platform/engine.h"

namespace purrlo {

namespace {
constexpr const char* kIme = "ZvuciSkripta";
}

void ZvuciSkripta::Messages(MessageTable& t) {
    t.On("PustiZvuk", &ZvuciSkripta::PustiZvuk);
    t.On("PustiLoop", &ZvuciSkripta::PustiLoop);
    t.On("ZaustaviLoop", &ZvuciSkripta::ZaustaviLoop);
    t.On("ZaustaviSveLoopove", &ZvuciSkripta::ZaustaviSveLoopove);
}

void ZvuciSkripta::Awake() {
    // Only a root can be kept across loads, so keep the whole branch we sit in.
    GameObject* root = &gameObject();
    while (root->parent()) root = root->parent();
    engine().world().DontDestroyOnLoad(root);
}

void ZvuciSkripta::PustiZvuk(int zvuk) {
    // Looked up before anything is stopped, so an index without a sound leaves the others playing.
    auto* s = SoundAt(*this, kIme, Zvuci, zvuk);
    if (!s) return;
    // The index passed here is the sound to spare; it is restarted below instead.
    StopPlayingSounds(*this, kIme, Zvuci, zvuk);
    PlaySoundFromStart(*this, kIme, *s, zvuk);
}

// Nothing else is stopped here, so a loop can run beside other sounds.
void ZvuciSkripta::PustiLoop(int zvuk) {
    PlaySoundIfIdle(*this, kIme, Zvuci, zvuk);
}

void ZvuciSkripta::ZaustaviLoop(int zvuk) {
    if (auto* s = SoundAt(*this, kIme, Zvuci, zvuk)) StopSound(*this, kIme, *s, zvuk);
}

void ZvuciSkripta::ZaustaviSveLoopove() {
    StopPlayingSounds(*this, kIme, Zvuci);
}

}  // namespace purrlo
