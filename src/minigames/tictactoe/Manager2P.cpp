/*
 * Lets two people take turns on one board. A tapped square goes through Klik to Unesi, which marks
 * it, passes the turn through Igrac1 and, at a win or a full board, starts SacekajIResetuj; that
 * saves the score, waits and calls ZavrsiRezultat for a new board. cekaKraj_ blocks the squares
 * during the wait and lets OnEnable finish a result that was cut short.
 */
#include "minigames/tictactoe/Manager2P.h"

#include "game/shared_flags.h"
#include "minigames/common/konvencije.h"
#include "platform/animation.h"
#include "platform/input.h"
#include "platform/random.h"
#include "platform/store.h"
#include "shell/sound_list.h"

namespace purrlo::tictactoe {

namespace {
constexpr const char* kIme = "Manager2P";
constexpr int kZvukPotez = 0, kZvukDugme = 1;
}  // namespace

void Manager2P::Messages(MessageTable& t) {
    t.On("Resetuj", &Manager2P::Resetuj);
    t.On("UcitajStatistiku", &Manager2P::UcitajStatistiku);
}

void Manager2P::Zvuk(const Ref<AudioSource>& s, int broj) {
    if (AudioSource* a = s.get()) PlaySoundFromStart(*this, kIme, *a, broj);
}

void Manager2P::OnEnable() {
    dodir_.Otvoren(*this);
    if (cekaKraj_) ZavrsiRezultat();  // the result was cut short by leaving the screen
}

void Manager2P::Start() {
    UcitajStatistiku();
    if (random().Range(0, 100) <= 49) PrviIgrac = Igrac1 = true;
    // Resetuj follows the draw for the first turn because it shows whose turn it is.
    Resetuj(1);
}

void Manager2P::UcitajStatistiku() {
    skor = UcitajMulti(store());
    tabla.PrikaziRezultate(skor);
}

void Manager2P::Update() {
    const std::string klik = dodir_.Korak(*this, mini::KameraZa(*this, kamera));
    if (!klik.empty()) Klik(klik);
}

void Manager2P::Klik(const std::string& ime) {
    if (ime.size() == 6 && ime.starts_with("Polje") && ime[5] >= '0' && ime[5] <= '8') {
        const int polje = ime[5] - '0';
        // During the result a tap would start a second result and count it twice.
        if (stanje[polje] != kPrazno || cekaKraj_) return;
        CatFlags::PoceoDaIgraMiniIgricu = true;
        Unesi(polje, Igrac1 ? kX : kO);
        return;
    }
    if (ime == "1PL") {
        JedanIgrac();
    } else if (ime == "ExitDugme") {
        Zvuk(DugmeZvuk, kZvukDugme);
        Send("Komunikacija", "FlurryDogadjaj", std::string("Kraj IksOks"));
        mini::IzadjiUKucu(*this);
    }
}

void Manager2P::JedanIgrac() {
    Zvuk(DugmeZvuk, kZvukDugme);
    // Left true, this would make OnEnable finish the old result on the next visit.
    cekaKraj_ = false;
    tabla.SakrijPoruku();
    if (GameObject* g = GornjiMulti.get()) g->SetActive(false);
    if (GameObject* s = Singleplayer.get()) s->SetActive(true);
    if (GameObject* g = SingleGornji.get()) g->SetActive(true);
    if (GameObject* s = Singleplayer.get()) {
        s->SendMessage("Resetuj", 1);
        s->SendMessage("UcitajStatistiku");
    }
    gameObject().SetActive(false);
}

void Manager2P::PromeniPolja() {
    tabla.PromeniPolja(stanje);
    PokaziPotez();
    Zvuk(zvukPotez, kZvukPotez);
}

void Manager2P::PokaziPotez() {
    // Each marker is shown only on its player's turn: TurnZnakX while Igrac1 is true, TurnZnakY
    // while it is false.
    for (auto [znak, moj] : {std::pair{TurnZnakX.get(), Igrac1}, std::pair{TurnZnakY.get(), !Igrac1}}) {
        if (!znak) continue;
        znak->SetActive(moj);
        if (Animation* a = znak->Get<Animation>(); moj && a && a->Has("potez_puls")) a->Play("potez_puls");
    }
}

void Manager2P::Unesi(int polje, int igrac) {
    const int v = igrac != kX ? kO : kX;
    stanje[polje] = v;
    // After X the flag turns false, after O true. It has to change before PromeniPolja, which
    // shows the turn marker from it.
    Igrac1 = v == kO;  // the other player's turn
    PromeniPolja();
    ++brojPoteza;
    int rez = 0;
    if (tabla.ProveriKrajIgre(stanje, kX)) rez = kPobedioX;
    else if (tabla.ProveriKrajIgre(stanje, kO)) rez = kPobedioO;
    else if (brojPoteza == 9) rez = kNereseno;
    // Zero means the game goes on, so the three result codes must differ from 0.
    if (rez) StartSequence("SacekajIResetuj", SacekajIResetuj(kCekanjeRezultata, rez));
}

Sequence Manager2P::SacekajIResetuj(float t, int rez) {
    cekaKraj_ = true;
    Dodaj(skor, rez);
    tabla.PrikaziRezultate(skor);
    // The score is stored before the wait, so ZavrsiRezultat has nothing to count when OnEnable
    // calls it.
    Sacuvaj(store(), kMulti, skor);
    tabla.PrikaziPoruku(rez);
    co_await Wait(t);
    ZavrsiRezultat();
}

void Manager2P::ZavrsiRezultat() {
    cekaKraj_ = false;
    tabla.SakrijPoruku();
    Resetuj(1);
}

// The number is ignored, and Igrac1 stays as it is: if X made the last move, O opens the next
// board.
void Manager2P::Resetuj(int) {
    stanje = PraznaTabla();
    tabla.Ocisti();
    brojPoteza = 0;
    tabla.PrikaziRezultate(skor);
    PokaziPotez();
}

}  // namespace purrlo::tictactoe
