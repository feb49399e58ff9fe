/*
 * Counts are read from the store once in Awake and then kept in memory. Each message adds one to
 * its own counter and writes it back at once, so nothing waits for shutdown to be saved. Reaching
 * 50 sends the achievement's index on to the "GooglePlay" object.
 */
#include "shell/AchCounter.h"

#include <limits>

#include "platform/engine.h"

namespace purrlo {

void AchCounter::Messages(MessageTable& t) {
    t.On("PovecajTicTac", &AchCounter::PovecajTicTac);
    t.On("PovecajJump", &AchCounter::PovecajJump);
    t.On("PovecajSpikes", &AchCounter::PovecajSpikes);
    t.On("PovecajFlappy", &AchCounter::PovecajFlappy);
    t.On("PovecajFood", &AchCounter::PovecajFood);
}

void AchCounter::Awake() {
    brojTicTac = store().GetInt("brojTicTac");
    brojJump = store().GetInt("brojJump");
    brojSpikes = store().GetInt("brojSpikes");
    brojFlappy = store().GetInt("brojFlappy");
    brojFood = store().GetInt("brojFood");
}

void AchCounter::Povecaj(int& brojac, const char* kljuc, int achievement) {
    // At the int maximum the counter stays put, because one more step would be signed overflow.
    if (brojac < std::numeric_limits<int>::max()) brojac += 1;
    store().SetInt(kljuc, brojac);
    // Equality makes the unlock a single event: 49 -> 50 goes on to send it, 50 -> 51 returns
    // here.
    if (brojac != kZaAchievement) return;
    // Only a service that is there can be told; without it the unlock is not reported.
    if (!Send("GooglePlay", "OtkljucajAch", achievement))
        Log("AchCounter: no \"GooglePlay\" object; achievement " + std::to_string(achievement) +
            " not reported");
}

}  // namespace purrlo
