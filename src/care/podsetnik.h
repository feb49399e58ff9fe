#pragma once
// The reminder left behind when the player leaves the pet home: the most pressing
// need picks a delay and a text of "Notifikacije/", the come-back line is added, and
// the desktop shows it later (also when the game has closed).
#include <optional>

namespace purrlo {

class Engine;
class Random;

struct NivoiZaPodsetnik {
    float spavanje = 0, igra = 0, hrana = 0, cistoca = 0;
    bool spava = false;  // the cat was left asleep
};

struct Podsetnik {
    int sekunde = 0;  // delay from now
    int unos = 0;     // entry of "Notifikacije/" + language
};

// A wake-up reminder for a sleeping cat; otherwise the first of food < 10,
// cleanliness < 10, sleep < 10, else play; none when a level met on the way is
// exactly 10. A reminder that would ring outside 8:00-20:00 (the hour now plus the
// delay's whole hours) rings 12 hours later.
std::optional<Podsetnik> IzaberiPodsetnik(const NivoiZaPodsetnik& n, int satSada, Random& r);

// Picks the reminder and schedules it through the platform hooks, unless the player
// switched reminders off. Call it after the earlier reminder was cancelled.
void ZakaziPodsetnik(Engine& e, const NivoiZaPodsetnik& n);

}  // namespace purrlo
