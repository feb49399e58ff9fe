/*
 * Drives the start menu, which either stays up or hands over to the tutorial or the board. Start
 * makes that choice from a stored key and a flag kept in memory, and Update turns taps into
 * actions by the name of the tapped object. Both hand over through Otvori, which switches the
 * menu's own object off.
 */
#include "minigames/mastermind/PocetniMastermind.h"

#include "game/shared_flags.h"
#include "minigames/common/konvencije.h"
#include "game/touch.h"
#include "platform/input.h"
#include "platform/store.h"

namespace purrlo::mastermind {

namespace {
constexpr int kZvukDugme = 1;
}  // namespace

void PocetniMastermind::Otvori(const ObjectRef& o) {
    if (GameObject* g = o.get()) g->SetActive(true);
    gameObject().SetActive(false);
}

void PocetniMastermind::Start() {
    CatFlags::UsaoUMiniIgricu = true;
    if (TextRenderer* r = Rekord.get()) r->text = std::to_string(store().GetInt("high"));
    // Read before it is set below, otherwise the first visit would already look like a later one.
    const bool izMastermind = MiniGameFlags::IzMastermind;
    MiniGameFlags::IzMastermind = true;
    if (!store().HasKey("MasterPrvi")) {
        // Written before the tutorial opens, so leaving halfway does not bring it up again; only
        // the key's presence is tested here.
        store().SetString("MasterPrvi", "aa");
        Otvori(Tutorijal);
    } else if (izMastermind) {
        Otvori(Master);
    }
}

void PocetniMastermind::Update() {
    const Input& in = input();
    // Back closes a displayed ad first and leaves the game only when there is none.
    if (in.backPressed()) {
        if (mini::ReklamaPrikazana()) mini::SkloniReklamu(*this);
        else mini::IzadjiUKucu(*this);
        return;
    }
    const Tap t = dugme_.Step(*this, mini::KameraZa(*this, kamera));
    if (t.down) PlayPressAnimation(Find(t.hit));
    // Only buttons act here: the remembered name must carry "Dugme".
    if (t.clicked.empty() || rez().find("Dugme") == std::string::npos) return;
    const std::string& klik = t.clicked;
    if (klik == "PlayDugme") {
        CatFlags::PoceoDaIgraMiniIgricu = true;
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
