#include "shell/prvaScena.h"

#include "platform/engine.h"
#include "platform/timestamp.h"
#include "game/shared_flags.h"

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

    s.SetString("jezik", "Engleski");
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
