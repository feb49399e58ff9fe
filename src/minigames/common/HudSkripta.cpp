#include "minigames/common/HudSkripta.h"

#include "platform/flags.h"

namespace purrlo {

namespace {
bool JumperDead() {
    if (auto p = Flags::Find("Mrtav"))
        if (auto* b = std::get_if<bool*>(&*p)) return **b;
    return false;
}
}  // namespace

void HudSkripta::Update() {
    const std::string klik = dodir_.Korak(*this, mini::KameraZa(*this, HudCamera));
    if (klik != "PauzaDugme") return;
    bool dead = mrtav ? mrtav() : JumperDead();
    if (!dead) Send("kobeGlavni", "Pauziraj");
}

}  // namespace purrlo
