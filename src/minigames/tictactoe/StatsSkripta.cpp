/*
 * Turns taps and the Back key into messages and holds no results itself; "Start" and "GLAVNI" do
 * the work.
 */
#include "minigames/tictactoe/StatsSkripta.h"

#include "platform/input.h"

namespace purrlo::tictactoe {

void StatsSkripta::OnEnable() {
    dodir_.Otvoren(*this);
    Send("Start", "PrikaziStatistiku");
}

void StatsSkripta::Update() {
    // Back is ignored while dodir_ reports the screen as freshly opened; once accepted, no tap is
    // read in that frame.
    if (input().backPressed() && !dodir_.SvezOtvoren(*this)) {
        Send("GLAVNI", "UkljuciEkran", std::string("1"));
        return;
    }
    const std::string klik = dodir_.Korak(*this, mini::KameraZa(*this, kamera));
    if (klik == "CloseStats") Send("GLAVNI", "UkljuciEkran", std::string("1"));
    else if (klik == "DugmeReset1Play") Send("Start", "ResetujStatistiku1");
    else if (klik == "DugmeReset2Play") Send("Start", "ResetujStatistiku2");
}

}  // namespace purrlo::tictactoe
