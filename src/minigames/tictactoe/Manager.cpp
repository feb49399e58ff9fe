/*
 * Runs a game of X against the bot, driven by taps on named scene objects. A tap on a free cell
 * marks X; if that does not end the game, a sequence waits, lets the bot place O and hands the
 * turn back. A win or draw starts a second sequence that stores the result, shows a message and
 * then clears the board. mozeDaIgra keeps taps out meanwhile, while cekaBota_ and cekaKraj_ tell
 * OnEnable which sequence to finish after the screen was hidden.
 */
#include "minigames/tictactoe/Manager.h"

#include "game/shared_flags.h"
#include "minigames/common/konvencije.h"
#include "platform/input.h"
#include "platform/random.h"
#include "platform/store.h"
#include "shell/sound_list.h"

namespace purrlo::tictactoe {

namespace {
constexpr const char* kIme = "Manager";
// Numbers of the controller's sounds in the trace.
constexpr int kZvukPotez = 0, kZvukPobeda = 1, kZvukPoraz = 2, kZvukDugme = 3;
constexpr int kZvukEasy = 4, kZvukMedium = 5, kZvukHard = 6;
// Indexed by difficulty minus one. Klik compares these with the name of the tapped object, so they
// must match the button names in the scene.
constexpr const char* kTezineImena[] = {"Easy", "Medium", "Hard", "Expert"};
}  // namespace

void Manager::Messages(MessageTable& t) {
    t.On("Resetuj", &Manager::Resetuj);
    t.On("UcitajStatistiku", &Manager::UcitajStatistiku);
}

void Manager::Zvuk(const Ref<AudioSource>& s, int broj) {
    if (AudioSource* a = s.get()) PlaySoundFromStart(*this, kIme, *a, broj);
}

void Manager::OnEnable() {
    dodir_.Otvoren(*this);
    // Back from statistics or themes: a turn or result that was cut short when the
    // game screen was hidden is finished now, so the board never stays locked.
    if (cekaKraj_) {
        // The result was counted and stored before the wait, so only the clean-up is left and
        // nothing is counted twice.
        ZavrsiRezultat();
    } else if (cekaBota_) {
        cekaBota_ = false;
        StartSequence("BotovPotez", BotovPotez());
    }
}

void Manager::Start() {
    UcitajStatistiku();
    stanje = PraznaTabla();
    tabla.Ocisti();
    // Draws 0 to 29 out of 0 to 99, 30 in 100, let the bot open. It plays at once here, without
    // BotovPotez, so mozeDaIgra stays true.
    if (random().Range(0, 100) <= 29) BotIgra();
    PostaviOznaku(kEasy);
}

void Manager::UcitajStatistiku() {
    statistika.Ucitaj(store());
    tabla.PrikaziRezultate(statistika.ukupno);
}

void Manager::Update() {
    const std::string klik = dodir_.Korak(*this, mini::KameraZa(*this, kamera));
    if (!klik.empty()) Klik(klik);
}

void Manager::Klik(const std::string& ime) {
    // Accepts just "Polje0" to "Polje8"; the last character becomes the cell index, so stanje is
    // not read out of range.
    if (ime.size() == 6 && ime.starts_with("Polje") && ime[5] >= '0' && ime[5] <= '8') {
        const int polje = ime[5] - '0';
        if (mozeDaIgra && Igrac1 && stanje[polje] == kPrazno) {
            CatFlags::PoceoDaIgraMiniIgricu = true;
            Unesi(polje, kX);
        }
        return;
    }
    for (int t = kEasy; t <= kExpert; ++t)
        if (ime == kTezineImena[t - 1]) {
            IzaberiTezinu(t);
            return;
        }
    if (ime == "2PL") {
        DvaIgraca();
    } else if (ime == "ExitDugme") {
        Zvuk(DugmeZvuk, kZvukDugme);
        // The hub's analytics hook is "FlurryDogadjaj".
        Send("Komunikacija", "FlurryDogadjaj", std::string("Kraj IksOks"));
        mini::IzadjiUKucu(*this);
    }
}

void Manager::IzaberiTezinu(int tez) {
    // A new board now would race the bot's pending move or the result's reset.
    if (tez == Tezina || Ceka()) return;
    if (tez == kEasy) Zvuk(ZvukEasy, kZvukEasy);
    if (tez == kMedium) Zvuk(ZvukMedium, kZvukMedium);
    if (tez == kExpert) Zvuk(ZvukHard, kZvukHard);  // Hard has no sound of its own
    Resetuj(tez);
    brojPobedaNaTezini = 0;
}

void Manager::DvaIgraca() {
    Zvuk(DugmeZvuk, kZvukDugme);
    mozeDaIgra = true;
    // The mode switch starts afresh: nothing pending is finished later.
    cekaBota_ = cekaKraj_ = false;
    tabla.SakrijPoruku();
    if (GameObject* m = Multiplayer.get()) m->SetActive(true);
    if (GameObject* g = GornjiMulti.get()) g->SetActive(true);
    if (GameObject* g = GornjiSingle.get()) g->SetActive(false);
    if (GameObject* m = Multiplayer.get()) {
        m->SendMessage("Resetuj", 1);
        m->SendMessage("UcitajStatistiku");
    }
    gameObject().SetActive(false);
}

void Manager::PromeniPolja() {
    tabla.PromeniPolja(stanje);
    Zvuk(zvukPotez, kZvukPotez);
}

void Manager::Unesi(int polje, int igrac) {
    if (igrac == kX) stanje[polje] = kX;
    PromeniPolja();
    ++brojPoteza;
    // The win is tested before the count, so a ninth mark that completes a line is a win and not a
    // draw.
    if (ProveriKrajIgre(kX)) ZapocniRezultat(kPobedioX);
    else if (brojPoteza == 9) ZapocniRezultat(kNereseno);
    else StartSequence("BotovPotez", BotovPotez());
}

Sequence Manager::BotovPotez() {
    mozeDaIgra = false;
    cekaBota_ = true;
    co_await Wait(kCekanjeBota);
    cekaBota_ = false;
    BotIgra();
    // A draw by the bot leaves BotPobedio false; cekaKraj_ is what keeps the board locked then.
    if (!BotPobedio && !cekaKraj_) mozeDaIgra = true;
}

void Manager::BotIgra() {
    Bot bot(stanje, Tezina, [this](int a, int b) { return random().Range(a, b); });
    bot.Igraj();
    PromeniPolja();
    ++brojPoteza;
    if (ProveriKrajIgre(kO)) {
        BotPobedio = true;
        ZapocniRezultat(kPobedioO);
    } else if (brojPoteza == 9) {
        // The bot makes the ninth mark when it opened the game: five O and four X.
        ZapocniRezultat(kNereseno);
    }
}

void Manager::ZapocniRezultat(int rez) {
    StartSequence("SacekajIResetuj", SacekajIResetuj(kCekanjeRezultata, rez));
}

Sequence Manager::SacekajIResetuj(float t, int rez) {
    cekaKraj_ = true;
    mozeDaIgra = false;
    // Bound before the promotion below, so the fifth win on Easy is counted for Easy although
    // Tezina then becomes Medium.
    Skor& naTezini = statistika.poTezini[static_cast<size_t>(Tezina - 1)];
    Dodaj(statistika.ukupno, rez);
    Dodaj(naTezini, rez);
    if (rez == kPobedioX) {
        Zvuk(zvukPobedioSi, kZvukPobeda);
        // Losses and draws leave the count alone, so the five wins need not be in a row.
        if (++brojPobedaNaTezini >= kPobedaZaSledecu && Tezina != kExpert) {
            ++Tezina;
            brojPobedaNaTezini = 0;
        }
    } else if (rez == kPobedioO) {
        Zvuk(zvukIzgubioSi, kZvukPoraz);
    }
    tabla.PrikaziRezultate(statistika.ukupno);
    // Stored before the wait, so hiding the screen during the message loses no result.
    statistika.SacuvajSve(store());
    tabla.PrikaziPoruku(rez);
    co_await Wait(t);
    ZavrsiRezultat();
}

void Manager::ZavrsiRezultat() {
    cekaKraj_ = false;
    tabla.SakrijPoruku();
    brojIgara = SaturatingAdd(brojIgara, 1);
    if (brojIgara % 2 == 0) Send("Komunikacija", "Reklame", std::string("KrajMiniIgrice"));
    Resetuj(Tezina);
    mozeDaIgra = true;
}

void Manager::PostaviOznaku(int tez) {
    GameObject* m = Obelezi.get();
    GameObject* b = tez >= kEasy && tez <= kExpert ? Tezine[static_cast<size_t>(tez - 1)].get() : nullptr;
    if (!m || !b) return;
    const Vec3 p = b->position();
    m->SetPosition({p.x, p.y, m->position().z});
    float sirina = 0;
    if (auto* r = b->Get<SpriteRenderer>()) sirina = r->worldSize().x * b->lossyScale().x;
    m->localScale = {sirina + 0.6f, m->localScale.y, m->localScale.z};
}

void Manager::Resetuj(int tez) {
    stanje = PraznaTabla();
    tabla.Ocisti();
    brojPoteza = 0;
    PostaviOznaku(tez);
    Tezina = tez < kEasy ? kEasy : tez > kExpert ? kExpert : tez;
    // BotPobedio still tells how the last game ended: after its own win the bot opens, otherwise
    // only on 30 draws in 100. That is why the flag is cleared afterwards.
    if (random().Range(0, 100) < 30 || BotPobedio) BotIgra();
    BotPobedio = false;
    tabla.PrikaziRezultate(statistika.ukupno);
}

}  // namespace purrlo::tictactoe
