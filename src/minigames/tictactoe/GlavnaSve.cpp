/*
 * Shows one of several screens at a time: Start opens number 1, and UkljuciEkran messages bring
 * the number as text.
 */
#include "minigames/tictactoe/GlavnaSve.h"

#include <charconv>

#include "game/shared_flags.h"
#include "platform/engine.h"

namespace purrlo::tictactoe {

void GlavnaSve::Messages(MessageTable& t) { t.On("UkljuciEkran", &GlavnaSve::UkljuciEkran); }

void GlavnaSve::Start() {
    CatFlags::UsaoUMiniIgricu = true;
    UkljuciEkran("1");
    Send("brojacAchivement", "PovecajTicTac");
}

void GlavnaSve::UkljuciEkran(const std::string& pom) {
    int n = -1;
    const auto [kraj, greska] = std::from_chars(pom.data(), pom.data() + pom.size(), n);
    // The whole text has to be used up, so "2x" is refused, as are an empty text and "-1".
    if (greska != std::errc() || kraj != pom.data() + pom.size() || n < 0 ||
        n >= static_cast<int>(Ekrani.size())) {
        engine().log().Once("ttt-ekran:" + pom, "Tic Tac Toe: no screen \"" + pom + "\"");
        return;
    }
    // The others go off first, so the old and the new screen do not overlap.
    for (int i = 0; i < static_cast<int>(Ekrani.size()); ++i)
        if (GameObject* e = Ekrani[i].get(); e && i != n) e->SetActive(false);
    if (GameObject* e = Ekrani[n].get()) e->SetActive(true);
}

}  // namespace purrlo::tictactoe
