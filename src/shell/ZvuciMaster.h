#pragma once
// MasterMind's sound player (object "ZvuciMaster"): every PustiZvuk starts the
// sound again from its beginning, even while it plays.
#include "shell/sound_list.h"

namespace purrlo {

class ZvuciMaster : public ScriptOf<ZvuciMaster> {
public:
    SoundList Zvuci;

    static void Messages(MessageTable& t);
    void PustiZvuk(int zvuk);
};

}  // namespace purrlo
