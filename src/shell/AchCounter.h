#pragma once
// Launch counters of five mini-games (object "brojacAchivement", kept across loads
// beside the hub). Each game sends its own message when its scene starts; the
// counter that reaches exactly 50 unlocks that game's achievement.
#include "platform/script.h"

namespace purrlo {

class AchCounter : public ScriptOf<AchCounter> {
public:
    int brojTicTac = 0;
    int brojJump = 0;
    int brojSpikes = 0;
    int brojFlappy = 0;
    int brojFood = 0;

    static constexpr int kZaAchievement = 50;

    static void Messages(MessageTable& t);
    void Awake() override;

    void PovecajTicTac() { Povecaj(brojTicTac, "brojTicTac", 0); }
    void PovecajJump() { Povecaj(brojJump, "brojJump", 1); }
    void PovecajSpikes() { Povecaj(brojSpikes, "brojSpikes", 2); }
    void PovecajFlappy() { Povecaj(brojFlappy, "brojFlappy", 3); }
    void PovecajFood() { Povecaj(brojFood, "brojFood", 4); }

private:
    void Povecaj(int& brojac, const char* kljuc, int achievement);
};

}  // namespace purrlo
