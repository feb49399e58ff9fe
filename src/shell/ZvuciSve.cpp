/*
 * Plays sounds from the Zvuci list by index, starting one only if it is idle and leaving the
 * others alone. One further sound, gugugaga, has its own reference and message.
 */
#include "shell/ZvuciSve.h"

#include "platform/engine.h"

namespace purrlo {

namespace {
constexpr const char* kIme = "ZvuciSve";
}

void ZvuciSve::Messages(MessageTable& t) {
    t.On("PustiZvuk", &ZvuciSve::PustiZvuk);
    t.On("PustiLoop", &ZvuciSve::PustiLoop);
    t.On("ZaustaviLoop", &ZvuciSve::ZaustaviLoop);
    t.On("ZaustaviZvuk", &ZvuciSve::ZaustaviZvuk);
    t.On("playGUGA", &ZvuciSve::playGUGA);
}

void ZvuciSve::PustiZvuk(int zvuk) {
    PlaySoundIfIdle(*this, kIme, Zvuci, zvuk);
}

// Same path as PustiZvuk: no loop setting is changed here.
void ZvuciSve::PustiLoop(int zvuk) { PustiZvuk(zvuk); }

void ZvuciSve::ZaustaviLoop(int zvuk) {
    if (auto* s = SoundAt(*this, kIme, Zvuci, zvuk)) StopSound(*this, kIme, *s, zvuk);
}

void ZvuciSve::ZaustaviZvuk() {
    // Stops the list's playing sounds except the one at index kNezaustavljiv, which only
    // ZaustaviLoop can stop here.
    StopPlayingSounds(*this, kIme, Zvuci, kNezaustavljiv);
}

void ZvuciSve::playGUGA() {
    // Played without the idle check; a missing sound is logged once and otherwise ignored.
    if (auto* s = gugugaga.get()) {
        s->Play();
        engine().trace().Emit("sound", "ZvuciSve gugugaga play");
    } else {
        engine().log().Once("sound-missing ZvuciSve gugugaga", "ZvuciSve: no gugugaga sound, ignored");
    }
}

}  // namespace purrlo
