#pragma once
// First-launch and per-launch set-up of the stored values, run by the hub each time
// the loader scene starts.
#include "platform/script.h"

namespace purrlo {

class prvaScena : public ScriptOf<prvaScena> {
public:
    static void Messages(MessageTable& t);
    void PodesiNaPocetku();

    // The five needs in their set-up order, with their level and time-stamp keys.
    struct Potreba { const char* energija; const char* vreme; };
    static constexpr Potreba kPotrebe[] = {
        {"EnergijaSpavacaSoba", "StaroVremeSpavacaSoba"},
        {"EnergijaSobaIgra", "StaroVremeSobaIgra"},
        {"EnergijaSobaDress", "StaroVremeSobaDress"},
        {"EnergijaKuhinja", "StaroVremeKuhinja"},
        {"EnergijaKupatilo", "StaroVremeKupatilo"},
    };
    static constexpr int kPocetnaEnergija = 35;
};

}  // namespace purrlo
