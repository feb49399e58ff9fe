#include "minigames/mastermind/PocetniMastermind.h"

#include "home/KontrolaMacke.h"
#include "minigames/common/konvencije.h"
#include "platform/flags.h"
#include "platform/input.h"
#include "platform/store.h"

namespace purrlo::mastermind {

namespace {
const bool kRegistrovan = [] {
    Flags::Register("IzMastermind", &PocetniMastermind::IzMastermind);
    return true;
}();
constexpr int kZvukDugme = 1;
}  // namespace

void PocetniMastermind::Otvori(const ObjectRef& o) {
    if (GameObject* g = o.get()) g->SetActive(true);
    gameObject().SetActive(false);
}

void PocetniMastermind::Start() {
    KontrolaMacke::UsaoUMiniIgricu = true;
    const bool izMastermind = IzMastermind;
    IzMastermind = true;
    if (!store().HasKey("MasterPrvi")) {
        store().SetString("MasterPrvi", "aa");
        Otvori(Tutorijal);
    } else if (izMastermind) {
        Otvori(Master);
    }
}

void PocetniMastermind::Update() {
    const Input& in = input();
    if (in.backPressed()) {
        if (mini::ReklamaPrikazana()) mini::SkloniReklamu(*this);
        else mini::IzadjiUKucu(*this);
        return;
    }
    Camera* cam = mini::KameraZa(*this, kamera);
    if (!cam) return;
    if (in.GetMouseButtonDown()) dugme_.Press(HitName(*cam, in.mousePosition(), 30));
    if (!in.GetMouseButtonUp()) return;
    const std::string pogodak = HitName(*cam, in.mousePosition(), 30);
    const std::string klik = rez().find("Dugme") != std::string::npos ? dugme_.Release(pogodak) : std::string();
    dugme_.Clear();
    if (klik.empty()) return;
    if (klik == "PlayDugme") {
        KontrolaMacke::PoceoDaIgraMiniIgricu = true;
        Send("ZvuciMaster", "PustiZvuk", kZvukDugme);
        Otvori(Master);
    } else if (klik == "HowToDugme") {
        Send("ZvuciMaster", "PustiZvuk", kZvukDugme);
        Otvori(Tutorijal);
    } else if (klik == "LeaderboardDugme") {
        Send("ZvuciMaster", "PustiZvuk", kZvukDugme);
    } else if (klik == "ExitDugme") {
        Send("ZvuciMaster", "PustiZvuk", kZvukDugme);
        mini::IzadjiUKucu(*this);
    }
}

}  // namespace purrlo::mastermind
