/*
 * Runs the pause menu while it is shown: Back takes away an advert if one shows and otherwise
 * resumes, and taps pick a button.
 */
#include "minigames/common/PauseScript.h"

#include "platform/input.h"
#include "platform/time.h"

namespace purrlo {

void PauseScript::OnEnable() { dodir_.Otvoren(*this); }

void PauseScript::Update() {
    if (input().backPressed() && !dodir_.SvezOtvoren(*this)) {
        if (mini::ReklamaPrikazana()) mini::SkloniReklamu(*this);
        else mini::Nastavi(*this, HUD.get(), &gameObject());
        return;
    }
    const std::string klik = dodir_.Korak(*this, mini::KameraZa(*this, HudCamera));
    if (klik == "Restart") {
        // The menu was opened at time scale 0, so the scale returns to 1 before the scene is
        // loaded again.
        time().SetTimeScale(1);
        mini::PonoviScenu(*this);
    } else if (klik == "Quit") {
        if (landscape)
            if (GameObject* c = Crno.get()) c->SetActive(true);
        time().SetTimeScale(1);
        mini::IzadjiUKucu(*this);
    } else if (klik == "Resume") {
        mini::Nastavi(*this, HUD.get(), &gameObject());
    }
}

}  // namespace purrlo
