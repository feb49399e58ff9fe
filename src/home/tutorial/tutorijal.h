#pragma once
// The first-run tour's steps, plugged into the main screen (glavniEkran::dodaci).
#include "platform/script.h"

namespace purrlo {

class glavniEkran;

// The tour's progress, kept on the main screen's object for the life of the scene.
class tutorijalStanje : public ScriptOf<tutorijalStanje> {
public:
    bool nijeTutorijal = false;     // the first step has been shown
    bool kupatiloTutorijal = false; // the bathroom step has been shown once
    static tutorijalStanje& Od(glavniEkran& ge);
};

// One step for the room just shown (also sent by the cat and the bathroom).
void ProveriTutorijal(glavniEkran& ge, int soba);
// Plugs the steps into the main screen. Done at start-up and again by the kitchen
// part each time the pet home is built, so the order of static start-up never matters.
void UgradiTutorijal();
// Shows the first cloud 2 s later (for an animation event; nothing calls it yet).
void UpaliOblacicPrviTut(glavniEkran& ge);

}  // namespace purrlo
