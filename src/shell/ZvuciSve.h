#pragma once
// The pet home's sound player (object "ZvuciSve"): sound n is entry n of Zvuci.
// A sound that is already playing is left alone by PustiZvuk/PustiLoop, so a loop
// asked for every frame keeps running smoothly.
#include "shell/sound_list.h"

namespace purrlo {

class ZvuciSve : public ScriptOf<ZvuciSve> {
public:
    SoundList Zvuci;
    Ref<AudioSource> gugugaga;

    static void Messages(MessageTable& t);

    void PustiZvuk(int zvuk);
    void PustiLoop(int zvuk);
    void ZaustaviLoop(int zvuk);
    // Stops every sound except 14, which runs under whole scenes.
    void ZaustaviZvuk();
    void playGUGA();

    static constexpr int kNezaustavljiv = 14;
};

}  // namespace purrlo
