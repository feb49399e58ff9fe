#pragma once
// The screen switcher: exactly one full-screen overlay of the pet home is shown at a
// time. Every script that opens or closes an overlay sends "UpaliEkran" n here.
#include <vector>

#include "game/shared_flags.h"
#include "platform/object.h"
#include "platform/script.h"

namespace purrlo {

// SwitcherFlags::izIgrica: set by a mini-game just before it loads the pet home, so
// the first switch there opens the mini-games hub; consumed (cleared) by that switch.
class kontrolaEkrana : public ScriptOf<kontrolaEkrana>, public SwitcherFlags {
public:
    // Entry n-1 is screen n (entries may be empty: that screen has no overlay).
    std::vector<ObjectRef> ekrani;
    // Tells the player that a rewarded video was watched.
    ObjectRef odgledaoVideo;

    static void Messages(MessageTable& t);

    void UpaliEkran(int n);
    void UpaliOdgledaoVideo();
    // The screen number last asked for (after the izIgrica redirect), 0 before any.
    int trenutni() const { return trenutni_; }

private:
    int trenutni_ = 0;
};

}  // namespace purrlo
