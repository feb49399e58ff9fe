#include "minigames/common/KrajIgrice.h"

#include "platform/flags.h"
#include "platform/input.h"
#include "platform/store.h"

namespace purrlo {

namespace {
const bool kFlags = [] {
    Flags::Register("BrojSmrti", &KrajIgrice::BrojSmrti);
    return true;
}();
}  // namespace

void KrajIgrice::OnEnable() {
    dodir_.Otvoren(*this);
    if (GameObject* p = PauzaDugme.get()) p->SetActive(false);
}

// A revived run plays on with its pause button back.
void KrajIgrice::OnDisable() {
    if (GameObject* p = PauzaDugme.get()) p->SetActive(true);
}

void KrajIgrice::Start() {
    BrojSmrti = SaturatingAdd(BrojSmrti, 1);
    // Starting from 1, the request goes out at the 1st, 3rd, 5th ... game over.
    if (BrojSmrti % 2 == 0) Send("Komunikacija", "Reklame", std::string("KrajMiniIgrice"));
    Send("Komunikacija", "FlurryDogadjaj", imeIgre);
}

void KrajIgrice::Update() {
    if (input().backPressed() && !dodir_.SvezOtvoren(*this)) {
        if (!mini::ReklamaPrikazana()) mini::IzadjiUKucu(*this);
        else mini::SkloniReklamu(*this);
        return;
    }
    const std::string klik = dodir_.Korak(*this, mini::KameraZa(*this, HudCamera));
    if (klik == "LeaderBoardSve") {
        Log("Otvori leaderboard za ovu igicu");
    } else if (klik == "Restart") {
        mini::PonoviScenu(*this);
    } else if (klik == "Quit") {
        mini::IzadjiUKucu(*this);
    }
}

}  // namespace purrlo
