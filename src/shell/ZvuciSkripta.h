#pragma once
// The sound player that outlives scene loads: it keeps its object across loads when
// it starts. PustiZvuk plays one sound alone (every other sound of the list stops).
#include "shell/sound_list.h"

namespace purrlo {

class ZvuciSkripta : public ScriptOf<ZvuciSkripta> {
public:
    SoundList Zvuci;

    static void Messages(MessageTable& t);
    void Awake() override;

    void PustiZvuk(int zvuk);
    void PustiLoop(int zvuk);
    void ZaustaviLoop(int zvuk);
    void ZaustaviSveLoopove();
};

}  // namespace purrlo
