/*
 * Turns the cat's levels into at most one delayed notification. ZakaziPodsetnik gives up early
 * without platform hooks or with reminders switched off, then lets IzaberiPodsetnik choose delay
 * and text entry, and reads the texts only once there is something to schedule.
 */
#include "care/podsetnik.h"

#include "l10n/jezici.h"
#include "platform/engine.h"
#include "platform/random.h"
#include "platform/services.h"
#include "shell/podesavanja.h"

namespace purrlo {

namespace {
constexpr int kPovratak = 7;  // the come-back line, added to every reminder
constexpr int kSat = 3600;
}  // namespace

std::optional<Podsetnik> IzaberiPodsetnik(const NivoiZaPodsetnik& n, int satSada, Random& r) {
    const int spavanje = static_cast<int>(n.spavanje), igra = static_cast<int>(n.igra);
    const int hrana = static_cast<int>(n.hrana), cistoca = static_cast<int>(n.cistoca);
    Podsetnik p;
    if (n.spava) {
        // Levels are cut to whole numbers first: asleep at 41.7 gives (101 - 41) * 30 = 1800
        // seconds, and a full 100 still leaves 30.
        p = {(101 - spavanje) * 30, 5};
    } else if (n.hrana < 10) {
        p = {hrana * 120 + 1, r.Range(0, 2) == 0 ? 4 : 8};
    } else if (n.hrana == 10) {
        return std::nullopt;
    } else if (n.cistoca < 10) {
        p = {cistoca * 300 + 1, 9};
    } else if (n.cistoca == 10) {
        return std::nullopt;
    } else if (n.spavanje < 10) {
        p = {spavanje * 300, 6};
    } else if (n.spavanje == 10) {
        return std::nullopt;
    } else {
        p = {igra * 240 + 1, r.Range(0, 3)};
    }
    // Example: at 19 h with play at 80 the delay is 19201 s, five whole hours; 24 is past 20, so
    // 43200 s are added.
    const int sat = satSada + p.sekunde / kSat;
    if (sat < 8 || sat > 20) p.sekunde += 12 * kSat;
    return p;
}

void ZakaziPodsetnik(Engine& e, const NivoiZaPodsetnik& n) {
    PlatformHooks* hooks = e.services().hooks.get();
    if (!hooks || !PodsetniciUkljuceni(e.store())) return;
    auto p = IzaberiPodsetnik(n, e.clock().Hour(), e.random());
    if (!p) return;
    auto tekst = [&](int unos) {
        std::string t = TekstPodsetnika(e.store(), unos, &e.log());
        // A language without reminder texts still gets a readable reminder.
        if (t.empty()) t = TekstUnosa(kGrupaNotifikacije, kEngleski, unos, false, &e.log()).value_or("");
        return t;
    };
    std::string potreba = tekst(p->unos), povratak = tekst(kPovratak);
    if (potreba.empty()) {
        e.log().Once("podsetnik-tekst", "no reminder text could be read; nothing scheduled");
        return;
    }
    // A missing come-back line only shortens the message; a missing need text has already stopped
    // it above.
    hooks->ScheduleNotification(p->sekunde, povratak.empty() ? potreba : potreba + "\n" + povratak);
}

}  // namespace purrlo
