#pragma once
// The statistics display (object "Start"): shows the stored results and resets them.
#include <array>
#include <vector>

#include "platform/render.h"
#include "platform/script.h"

namespace purrlo::tictactoe {

class StartScript : public ScriptOf<StartScript> {
public:
    using Trojka = std::array<Ref<TextRenderer>, 3>;  // X wins, O wins, draws
    Trojka Total, Easy, Medium, Hard, Expert, TwoPlayers;
    ObjectRef Statistika, Themes, SvePocetak;
    // The running controllers: a reset reloads their counters, so that the next game
    // does not store the old values back.
    ObjectRef Singleplayer, Multiplayer;

    static void Messages(MessageTable& t);

    void PrikaziStatistiku();
    void ResetujStatistiku1();
    void ResetujStatistiku2();
    void ZatvoriThemeMenu();
    void Ocenio(int p);

private:
    static void Osvezi(const ObjectRef& kontroler);
};

}  // namespace purrlo::tictactoe
