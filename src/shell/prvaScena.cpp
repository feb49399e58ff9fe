#include "shell/prvaScena.h"

#include "platform/engine.h"
#include "platform/timestamp.h"
#include "game/shared_flags.h"
#include "l10n/jezici.h"

namespace purrlo {

void prvaScena::Messages(MessageTable& t) { t.On("PodesiNaPocetku", &prvaScena::PodesiNaPocetku); }

void prvaScena::PodesiNaPocetku() {
    Store& s = store();
    // A lost potion count is repaired at every launch.
    if (!s.HasKey("kolicinaPotoins")) s.SetInt("kolicinaPotoins", 1);

    if (s.HasKey("PrviPut")) {
        s.IncrementInt("rate");
        return;
    }

    // English is the first language, unless the store already names one of ours (a saved
    // state that lost only its first-launch mark keeps the player's language).
    if (!PoznatJezik(s.GetString("jezik"))) s.SetString("jezik", kEngleski);
    NeedsFlags::tutorijalUklj = true;
    s.SetString("PrviPut", "sad");
    const std::string sada = TimeStamp::Now(engine().clock());
    for (const auto& p : kPotrebe) {
        s.SetInt(p.energija, kPocetnaEnergija);
        s.SetString(p.vreme, sada);
    }
    s.SetInt("naocare", -1);
    s.SetString("OstavljenDaSpava", "ne");
    s.IncrementInt("rate");
}

}  // namespace purrlo
