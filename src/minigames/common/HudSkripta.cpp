/*
 * Turns a finished tap on the pause button into a "Pauziraj" message for the jumper, unless the
 * jumper has died.
 */
#include "minigames/common/HudSkripta.h"

#include "game/shared_flags.h"

namespace purrlo {

void HudSkripta::Update() {
    const std::string klik = dodir_.Korak(*this, mini::KameraZa(*this, HudCamera));
    if (klik != "PauzaDugme") return;
    bool dead = mrtav ? mrtav() : MiniGameFlags::Mrtav;
    if (!dead) Send("kobeGlavni", "Pauziraj");
}

}  // namespace purrlo
