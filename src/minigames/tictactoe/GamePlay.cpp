#include "minigames/tictactoe/GamePlay.h"

#include "platform/input.h"

namespace purrlo::tictactoe {

void GamePlay::OnEnable() { dodir_.Otvoren(*this); }

void GamePlay::Start() {
    if (GameObject* s = Singleplayer.get()) s->SetActive(true);
}

void GamePlay::Update() {
    // The Back key that closed the statistics or themes screen is not a second one.
    if (input().backPressed() && !dodir_.SvezOtvoren(*this)) {
        if (mini::ReklamaPrikazana()) mini::SkloniReklamu(*this);
        else mini::IzadjiUKucu(*this);
        return;
    }
    const std::string klik = dodir_.Korak(*this, mini::KameraZa(*this, kamera));
    if (klik == "Stats") Send("GLAVNI", "UkljuciEkran", std::string("0"));
    else if (klik == "Themes") Send("GLAVNI", "UkljuciEkran", std::string("2"));
}

}  // namespace purrlo::tictactoe
