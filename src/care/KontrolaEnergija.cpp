/*
 * Moves five needs of the cat on a scale of 0 to 100, both during play and across absences. Awake
 * loads the stored levels, Start charges the time away through the catch-ups, and Update then
 * steps the levels against one shared timer, timerSpavacaSoba, with gates that let a decrease
 * count once per due moment. A changed level goes out to its text, bar and icon, and as a rule to
 * CatFlags and the store. Leaving writes the time stamps and the sleep state that the next
 * catch-up reads.
 */
#include "care/KontrolaEnergija.h"

#include <charconv>
#include <cmath>

#include "care/podsetnik.h"
#include "game/shared_flags.h"
#include "platform/engine.h"
#include "platform/float_text.h"
#include "platform/flags.h"
#include "platform/input.h"
#include "platform/services.h"
#include "platform/store.h"
#include "platform/timestamp.h"


namespace purrlo {

namespace {
using M = CatFlags;

float Ogranici(float v) { return Clamp(v, 0.f, 100.f); }
// Per-frame fraction with the frame time kept to 0..1 of the way.
float Deo(float brzina, float dt) { return std::min(std::max(brzina * dt, 0.f), 1.f); }
}  // namespace

// Indexed by the same constants as prikazi, so the order must follow Spavanje, Igra, Dress,
// Kuhinja, Kupatilo. The strings are keys of saved data: a changed one would lose the player's
// level.
const char* const KontrolaEnergija::kKljuceviEnergije[kBroj] = {
    "EnergijaSpavacaSoba", "EnergijaSobaIgra", "EnergijaSobaDress", "EnergijaKuhinja", "EnergijaKupatilo"};
const char* const KontrolaEnergija::kKljuceviVremena[kBroj] = {
    "StaroVremeSpavacaSoba", "StaroVremeSobaIgra", "StaroVremeSobaDress", "StaroVremeKuhinja", "StaroVremeKupatilo"};

// Senders reach these handlers by string, so a renamed method keeps working only while its string
// stays the same.
void KontrolaEnergija::Messages(MessageTable& t) {
    t.On("PodesiEnergijePrviPut", &KontrolaEnergija::PodesiEnergijePrviPut);
    t.On("PopioPotionSpavacaSoba", &KontrolaEnergija::PopioPotionSpavacaSoba);
    t.On("IzracnajEnergijuKupatila", &KontrolaEnergija::IzracnajEnergijuKupatila);
    t.On("PodesiKadPalisIgricuSpavacaSoba", &KontrolaEnergija::PodesiKadPalisIgricuSpavacaSoba);
    t.On("PodesiKadPalisIgriSobaIgra", &KontrolaEnergija::PodesiKadPalisIgriSobaIgra);
    t.On("PodesiKadPalisIgricuDressSoba", &KontrolaEnergija::PodesiKadPalisIgricuDressSoba);
    t.On("PodesiKadPalisIgricuKuhinja", &KontrolaEnergija::PodesiKadPalisIgricuKuhinja);
    t.On("PodesiKadPalisIgricuKupatilo", &KontrolaEnergija::PodesiKadPalisIgricuKupatilo);
    t.On("PodesiIkonicuSpavacaSoba", &KontrolaEnergija::PodesiIkonicuSpavacaSoba);
    t.On("PodesiIkonicuSobaZaIgru", &KontrolaEnergija::PodesiIkonicuSobaZaIgru);
    t.On("PodesiIkonicuDressUpSoba", &KontrolaEnergija::PodesiIkonicuDressUpSoba);
    t.On("PodesiIkonicuKuhinja", &KontrolaEnergija::PodesiIkonicuKuhinja);
    t.On("PodesiIkonicuKupatilo", &KontrolaEnergija::PodesiIkonicuKupatilo);
}

// ---------------------------------------------------------------- small pieces

bool KontrolaEnergija::TrenutakKoraka(float timer, float period) {
    if (!(period > 0)) return false;  // a period of 0 (or less) never steps
    // Rounding turns a due moment into a window about one second wide: with a period of 5, timer
    // values between 4.5 and 5.5 all round to 5 and match. A timer near 0 rounds to 0 and matches
    // too.
    float zaokruzeno = std::nearbyint(timer);  // default rounding: halves to even
    return std::fmod(zaokruzeno, period) == 0.f;
}

// Turns a level into the cutoff of the bar's material, which falls as the level rises: 75 gives
// 0.25 and 0 gives 1. A full level would give 0, so results up to 0.01 are replaced by 0.02.
float KontrolaEnergija::Odsecak(float level) {
    float v = 1.f - level / 100.f;
    return v <= 0.01f ? 0.02f : v;
}

// Lets one frame through per window of TrenutakKoraka. The first matching frame shuts the gate,
// and it opens again only once the timer has left the window. With a period of 5 the step fires
// just after 4.5 and the gate reopens around 5.5. A period of 1 matches every rounded second and
// would never reopen it, so periods have to be longer.
bool KontrolaEnergija::IvicniKorak(float period, bool& kapija) {
    if (TrenutakKoraka(timerSpavacaSoba, period)) {
        if (!kapija) return false;
        kapija = false;
        return true;
    }
    kapija = true;
    return false;
}

// The cast cuts the fraction off, so 49.9 shows as 49%.
void KontrolaEnergija::PrikaziTekst(int p, float level) {
    if (auto* t = prikazi[p].tekst.get()) t->text = std::to_string(static_cast<int>(level)) + "%";
}

void KontrolaEnergija::PrikaziTekstDecimalno(int p, float level) {
    if (auto* t = prikazi[p].tekst.get()) t->text = ShortestFloatText(level) + "%";
}

void KontrolaEnergija::PrikaziTraku(int p, float level) {
    if (auto& m = prikazi[p].traka) m->SetFloat("_Cutoff", Odsecak(level));
}

// Of the two icons the first shows a satisfied need and the second an unsatisfied one; either may
// be absent.
void KontrolaEnergija::Ikonice(int p, bool zadovoljna) {
    if (auto* o = prikazi[p].ikonice[0].get()) o->SetActive(zadovoljna);
    if (auto* o = prikazi[p].ikonice[1].get()) o->SetActive(!zadovoljna);
}

// Float levels are compared with > 49, so 49.5 already counts as satisfied, matching the <= 49
// tests that set the flags. Dress and Kupatilo are whole numbers, for which >= 50 is the same
// limit.
void KontrolaEnergija::PodesiIkonicuSpavacaSoba() { Ikonice(Spavanje, energijaSpavacaSoba > 49); }
void KontrolaEnergija::PodesiIkonicuSobaZaIgru() { Ikonice(Igra, energijaSobaIgra > 49); }
void KontrolaEnergija::PodesiIkonicuDressUpSoba() { Ikonice(Dress, energijaSobaDress >= 50); }
void KontrolaEnergija::PodesiIkonicuKuhinja() { Ikonice(Kuhinja, energijaKuhinja > 49); }
void KontrolaEnergija::PodesiIkonicuKupatilo() { Ikonice(Kupatilo, energijaKupatilo >= 50); }

// The fraction is dropped on saving: a level of 62.7 comes back as 62 after the next load.
void KontrolaEnergija::Sacuvaj(int p, float level) { store().SetInt(kKljuceviEnergije[p], static_cast<int>(level)); }

int KontrolaEnergija::UcitajNivo(int p) {
    int v = store().GetInt(kKljuceviEnergije[p]);
    if (v < 0 || v > 100) {
        // A damaged or hand-edited value must not push a need out of its range.
        Engine::current()->log().Once(std::string("nivo:") + kKljuceviEnergije[p],
                                      std::string(kKljuceviEnergije[p]) + " van opsega: " + std::to_string(v));
        v = std::clamp(v, 0, 100);
    }
    return v;
}

// Fills only the levels and their texts. Bars, icons and flags stay as they were until the
// catch-ups or steps run.
void KontrolaEnergija::UcitajNivoe() {
    energijaSpavacaSoba = static_cast<float>(UcitajNivo(Spavanje));
    energijaSobaIgra = static_cast<float>(UcitajNivo(Igra));
    energijaSobaDress = UcitajNivo(Dress);
    energijaKuhinja = static_cast<float>(UcitajNivo(Kuhinja));
    energijaKupatilo = UcitajNivo(Kupatilo);
    PrikaziTekst(Spavanje, energijaSpavacaSoba);
    PrikaziTekst(Igra, energijaSobaIgra);
    PrikaziTekst(Dress, static_cast<float>(energijaSobaDress));
    PrikaziTekst(Kuhinja, energijaKuhinja);
    PrikaziTekst(Kupatilo, static_cast<float>(energijaKupatilo));
}

// One string is written under all five keys, so the catch-ups that measure from the Spavanje stamp
// see the same moment of leaving as the one that uses its own.
void KontrolaEnergija::UpisiVreme() {
    std::string sad = TimeStamp::Now(engine().clock());
    for (auto* k : kKljuceviVremena) store().SetString(k, sad);
}

void KontrolaEnergija::SacuvajOdlazak() {
    store().SetString("OstavljenDaSpava", M::DaliSpava ? "da" : "ne");
    UpisiVreme();
}

// Gives the whole minutes since the stamp under this key. A missing or unreadable stamp is
// replaced by the present time and counts as no absence, so the next one is measured from now. A
// readable stamp is left alone; UpisiVreme renews it on leaving.
int KontrolaEnergija::MinutiOdsustva(const char* kljuc) {
    auto& clock = engine().clock();
    std::optional<int64_t> staro;
    if (store().HasKey(kljuc)) {
        staro = TimeStamp::Decode(store().GetString(kljuc), clock.UtcOffsetSeconds());
        if (!staro) Engine::current()->log().Once(std::string("vreme:") + kljuc, std::string(kljuc) + " nije citljivo");
    }
    if (!staro) {
        store().SetString(kljuc, TimeStamp::Now(clock));
        return 0;
    }
    int64_t m = TimeStamp::MinutesBetween(*staro, clock.LocalSeconds());
    // A clock moved back gives no time away (it must not refill the needs).
    if (m < 0) m = 0;
    // The cap keeps the cast to int in range, and also the doubling in the sleep catch-up, which
    // reaches 200000000 at most.
    if (m > 100000000) m = 100000000;
    return static_cast<int>(m);
}

// ---------------------------------------------------------------- catch-ups

void KontrolaEnergija::PodesiKadPalisIgricuSpavacaSoba() {
    int m = MinutiOdsustva(kKljuceviVremena[Spavanje]);
    std::string ostavljen = store().GetString("OstavljenDaSpava");
    if (ostavljen != "da" && ostavljen != "ne") {
        Engine::current()->log().Once("OstavljenDaSpava", "OstavljenDaSpava nepoznato: \"" + ostavljen + "\", uzimam ne");
        ostavljen = "ne";
    }
    if (ostavljen == "da") energijaSpavacaSoba += static_cast<float>(m * 2);
    else energijaSpavacaSoba -= static_cast<float>(m / 5);
    M::SpavaJojSe = energijaSpavacaSoba <= 49;
    energijaSpavacaSoba = Ogranici(energijaSpavacaSoba);
    PrikaziTekst(Spavanje, energijaSpavacaSoba);
    Sacuvaj(Spavanje, energijaSpavacaSoba);
    PrikaziTraku(Spavanje, energijaSpavacaSoba);
    if (energijaSpavacaSoba == 0) M::SpavaJojSe = true;
    M::DaLiHoceDaSpava = energijaSpavacaSoba <= 99;
    PodesiIkonicuSpavacaSoba();
    // The level is announced only on a fresh entry, not on a return from a mini-game or once a
    // resume has set onResume.
    if (!izMiniIgre_ && !onResume)
        Send("Glavni", "EnergijaSpavacaSobaNaPocetku", static_cast<int>(energijaSpavacaSoba));
}

// A mini-game visit replaces the loss for the time away: entering alone adds 30, starting to play
// adds 100 and so fills the level. Without a visit, 1 is lost per full 4 minutes. From 40 that
// gives 70, 100, or 25 after an hour.
void KontrolaEnergija::PodesiKadPalisIgriSobaIgra() {
    int m = MinutiOdsustva(kKljuceviVremena[Igra]);
    if (M::UsaoUMiniIgricu && !M::PoceoDaIgraMiniIgricu) {
        M::UsaoUMiniIgricu = false;
        energijaSobaIgra += 30;
    } else if (M::PoceoDaIgraMiniIgricu) {
        M::PoceoDaIgraMiniIgricu = false;
        // Both flags are spent here, or the next resume would pay +30 again for a
        // mini-game that was not entered again.
        M::UsaoUMiniIgricu = false;
        energijaSobaIgra += 100;
    } else {
        energijaSobaIgra -= static_cast<float>(m / 4);
    }
    energijaSobaIgra = Ogranici(energijaSobaIgra);
    PrikaziTekst(Igra, energijaSobaIgra);
    PrikaziTraku(Igra, energijaSobaIgra);
    PodesiIkonicuSobaZaIgru();
    Sacuvaj(Igra, energijaSobaIgra);
}

// Loses 1 per full 10 minutes. The division is on whole numbers, so 95 minutes cost 9.
void KontrolaEnergija::PodesiKadPalisIgricuDressSoba() {
    int m = MinutiOdsustva(kKljuceviVremena[Spavanje]);
    energijaSobaDress = std::clamp(energijaSobaDress - m / 10, 0, 100);
    PrikaziTekst(Dress, static_cast<float>(energijaSobaDress));
    PrikaziTraku(Dress, static_cast<float>(energijaSobaDress));
    PodesiIkonicuDressUpSoba();
    Sacuvaj(Dress, static_cast<float>(energijaSobaDress));
}

// Loses 1 per full 2 minutes, so an hour takes a level of 80 down to 50, which still leaves
// GladnaMacka false.
void KontrolaEnergija::PodesiKadPalisIgricuKuhinja() {
    int m = MinutiOdsustva(kKljuceviVremena[Spavanje]);
    energijaKuhinja -= static_cast<float>(m / 2);
    if (energijaKuhinja < 0) energijaKuhinja = 0;
    if (energijaKuhinja > 100) {
        energijaKuhinja = 100;
        M::GladnaMacka = false;
    } else {
        M::GladnaMacka = energijaKuhinja <= 49;
    }
    // The cast truncates: at a level of 40 the sum is 74 / 15 + 1, about 5.93, and the result is
    // 5.
    M::kolikoDaJede = static_cast<int>((114 - energijaKuhinja) / 15 + 1);
    PrikaziTekstDecimalno(Kuhinja, energijaKuhinja);
    PrikaziTraku(Kuhinja, energijaKuhinja);
    PodesiIkonicuKuhinja();
    Sacuvaj(Kuhinja, energijaKuhinja);
}

// Loses 1 per full 5 minutes: from 50, an absence of 4 minutes changes nothing, while 5 minutes
// give 49 and set TraziDaSeKupa.
void KontrolaEnergija::PodesiKadPalisIgricuKupatilo() {
    int m = MinutiOdsustva(kKljuceviVremena[Spavanje]);
    energijaKupatilo = std::clamp(energijaKupatilo - m / 5, 0, 100);
    M::TraziDaSeKupa = energijaKupatilo < 50;
    PrikaziTekst(Kupatilo, static_cast<float>(energijaKupatilo));
    PrikaziTraku(Kupatilo, static_cast<float>(energijaKupatilo));
    PodesiIkonicuKupatilo();
    Sacuvaj(Kupatilo, static_cast<float>(energijaKupatilo));
}

// Each catch-up adjusts the level in memory and saves it, so the stored levels must have been
// loaded first.
void KontrolaEnergija::SveCatchUp() {
    PodesiKadPalisIgricuSpavacaSoba();
    PodesiKadPalisIgriSobaIgra();
    PodesiKadPalisIgricuDressSoba();
    PodesiKadPalisIgricuKuhinja();
    PodesiKadPalisIgricuKupatilo();
}

// ---------------------------------------------------------------- lifecycle and messages

void KontrolaEnergija::Awake() {
    // Coming back from a mini-game is known only until the first overlay switch.
    izMiniIgre_ = SwitcherFlags::izIgrica;
    UcitajNivoe();
}

void KontrolaEnergija::Start() {
    // The reminder the player's last leaving left is taken back: the player is here,
    // a "your cat is hungry" must not pop up during play.
    PovuciPodsetnik();
    // OnDisable, quit and pause save nothing until this is set, so leaving before Start keeps the
    // old stamps for the next catch-up.
    onapppause = true;
    SveCatchUp();
    // One of these three levels below 10 is enough to refuse play; exactly 10 still allows it.
    // LancPrioriteta goes on deciding this from the first Update.
    M::DaliHoceDaSeIgra = !(energijaSpavacaSoba < 10 || energijaKuhinja < 10 || energijaKupatilo <= 9);
    // From here on a resume may run the catch-ups; before this point Start does that work itself.
    blokadaPriUlasku = true;
    StartSequence("Kapije", OtvoriKapije());
}

// Opens the gates of the five decrease steps after the wait. The gates of the two gated gains,
// jednom1 and jednom2, are not touched.
Sequence KontrolaEnergija::OtvoriKapije() {
    co_await Wait(3.f);
    jednom = jednom3 = jednom4 = jednom5 = jednom6 = true;
}

void KontrolaEnergija::OnEnable() { IzracnajEnergijuKupatila(); }

void KontrolaEnergija::OnDisable() {
    // Leaving for a mini-game: the sleep state goes with the stamps, or a stale
    // "OstavljenDaSpava" would skew the sleep catch-up on return.
    if (onapppause) SacuvajOdlazak();
}

void KontrolaEnergija::OnApplicationQuit() {
    if (!onapppause) return;
    SacuvajOdlazak();
    // Closing the window is the desktop's way to leave: the reminder is left as on a
    // pause, unless a pause or the Back key already left it.
    if (!podsetnikOstavljen_) OstaviPodsetnik();
}

void KontrolaEnergija::OnApplicationPause(bool paused) {
    if (paused) {
        if (!onapppause) return;
        SacuvajOdlazak();
        OstaviPodsetnik();
        return;
    }
    onResume = true;
    if (podsetnikOstavljen_) PovuciPodsetnik();
    podsetnikOstavljen_ = false;
    // During the tutorial a resume charges nothing for the time away; PodesiEnergijePrviPut loads
    // the levels and catches up later.
    if (blokadaPriUlasku && !tutorijalUklj) {
        UcitajNivoe();
        SveCatchUp();
    }
}

void KontrolaEnergija::PovuciPodsetnik() {
    if (auto* h = engine().services().hooks.get()) h->CancelNotification();
}

// Setting podsetnikOstavljen_ tells OnApplicationQuit that a reminder exists and tells the next
// resume to withdraw it. The dress level is not handed over, so it has no part in the reminder.
void KontrolaEnergija::OstaviPodsetnik() {
    podsetnikOstavljen_ = true;
    // The hub clears the reminder left last time; without a hub it is cleared here,
    // so there is never more than one.
    if (engine().world().Find("Komunikacija")) Send("Komunikacija", "ObrisiStareNotif");
    else if (auto* h = engine().services().hooks.get()) h->CancelNotification();
    ZakaziPodsetnik(engine(), {energijaSpavacaSoba, energijaSobaIgra, energijaKuhinja,
                               static_cast<float>(energijaKupatilo), M::DaliSpava});
}

// Remembers the level and the distance to 100 as the base from which KorakKupatilo works out where
// a wash stops.
void KontrolaEnergija::IzracnajEnergijuKupatila() {
    staraEnergija = energijaKupatilo;
    pomKupatilo = 100 - energijaKupatilo;
}

// The bathroom base is taken last because the load and the catch-up before it may both change
// energijaKupatilo.
void KontrolaEnergija::PodesiEnergijePrviPut() {
    UcitajNivoe();
    SveCatchUp();
    M::DaliHoceDaSeIgra = !(energijaSpavacaSoba < 10 || energijaKuhinja < 10 || energijaKupatilo < 10);
    tutorijalUklj = false;
    IzracnajEnergijuKupatila();
}

// ---------------------------------------------------------------- every frame

void KontrolaEnergija::Update() {
    // The chain runs before the steps and so judges the levels the last frame left; a step that
    // fires may set DaLiHoceDaSpava again after it. The timer advances once, ahead of all five
    // steps, so they test the same moment.
    LancPrioriteta();
    DugmeNazad();
    timerSpavacaSoba += time().deltaTime();
    KorakIgra();
    KorakSpavanje();
    KorakDress();
    KorakKuhinja();
    KorakKupatilo();
}

// The needs are ranked kitchen, bathroom, sleep, and the first one below 10 ends the chain: with
// kitchen and bathroom both at 5 only GladnaMacka is raised. The chain raises these need flags but
// does not clear them; the steps do that.
void KontrolaEnergija::LancPrioriteta() {
    // A level of exactly 10 at any stage leaves every flag as it is.
    if (energijaKuhinja < 10) {
        M::DaliHoceDaSeIgra = false;
        M::DaLiHoceDaSpava = false;
        M::GladnaMacka = true;
    } else if (energijaKuhinja > 10) {
        if (energijaKupatilo < 10) {
            M::DaliHoceDaSeIgra = false;
            M::DaLiHoceDaSpava = false;
            M::TraziDaSeKupa = true;
        } else if (energijaKupatilo > 10) {
            if (energijaSpavacaSoba < 10) {
                M::DaliHoceDaSeIgra = false;
                M::DaLiHoceDaSpava = true;
                M::SpavaJojSe = true;
            } else if (energijaSpavacaSoba > 10) {
                M::DaliHoceDaSeIgra = true;
            }
        }
    }
}

void KontrolaEnergija::DugmeNazad() {
    if (!input().backPressed()) return;
    if (MainScreenFlags::nazadObradjen == time().frameCount()) return;  // it closed a screen
    if (HubFlags::Chartboost) {  // an advert covers the screen: Back closes it
        Send("Komunikacija", "SkloniChartboost");
        return;
    }
    // With one of these flags set, Back does not leave the game.
    if (M::AktivanSettingsEkran || M::aktivnidodatniekrani || M::MuzickaSoba || M::klavirSoba) return;
    OstaviPodsetnik();
    SacuvajOdlazak();
    Log("Izlaz iz igre");
    engine().quitRequested = true;
}

// Gain and loss have separate periods and gates, so switching between them does not use up the
// other's step.
void KontrolaEnergija::KorakIgra() {
    bool korak = false;
    if (M::SobaZaIgruiKadJeMazis) {
        if (IvicniKorak(periodi.StepenPovecanjaEnergijeSobaIgra, jednom2)) {
            energijaSobaIgra = std::min(energijaSobaIgra + 1, 100.f);
            korak = true;
        }
    } else if (IvicniKorak(periodi.StepenSmanjivanjaEnergijeSobaIgra, jednom3)) {
        energijaSobaIgra = std::max(energijaSobaIgra - 1, 0.f);
        korak = true;
    }
    // Without a step nothing changed, which spares the store and the display a write in every
    // frame.
    if (!korak) return;
    M::hoceDaseIgra = energijaSobaIgra <= 49;
    M::DaLiHoceDaSpava = energijaSpavacaSoba <= 99;
    PrikaziTraku(Igra, energijaSobaIgra);
    PodesiIkonicuSobaZaIgru();
    PrikaziTekst(Igra, energijaSobaIgra);
    Sacuvaj(Igra, energijaSobaIgra);
}

void KontrolaEnergija::KorakSpavanjeOpadanje() {
    if (energijaSpavacaSoba < 0) energijaSpavacaSoba = 0;
    M::SpavaJojSe = energijaSpavacaSoba <= 49;
    M::DaLiHoceDaSpava = energijaSpavacaSoba <= 99;
    // Only the potion gets here with DaliSpava still set, since an ordinary decrease requires it
    // to be false.
    if (energijaSpavacaSoba >= 100 && M::DaliSpava) Send("Glavni", "UpaliSvetlo");
    PrikaziTraku(Spavanje, energijaSpavacaSoba);
    PodesiIkonicuSpavacaSoba();
    PrikaziTekst(Spavanje, energijaSpavacaSoba);
    Sacuvaj(Spavanje, energijaSpavacaSoba);
}

void KontrolaEnergija::KorakSpavanje() {
    float dt = time().deltaTime();
    float& e = energijaSpavacaSoba;
    if (!M::DaliSpava || popioPotion) {
        if (popioPotion) {
            // Each frame covers a share of the way to 101: at 60 frames a second that is 1/30, so
            // a level of 50 gains 1.7. Aiming past 100 matters because such an approach slows down
            // near its target and would hardly get to 100 itself.
            e += (101 - e) * Deo(2.f, dt);
            if (e - 100 > 0.01f) {
                e = 101;
                popioPotion = false;
                jednom = true;
                // The ordinary decrease step of this frame: the potion ends at 100.
                e -= 1;
                // The gate is left shut, so an ordinary decrease cannot follow in the same window.
                jednom = false;
                KorakSpavanjeOpadanje();
            } else if (jednom) {
                KorakSpavanjeOpadanje();
            }
        } else if (IvicniKorak(periodi.StepenSmanjivanjaEnergije, jednom)) {
            e -= 1;
            KorakSpavanjeOpadanje();
        }
    } else if (tutorijalUklj) {
        // This branch does not save the level, so the load in PodesiEnergijePrviPut brings back
        // the stored one.
        e += (101 - e) * Deo(0.8f, dt);
        if (e >= 100) {
            // The message goes out once per filling; the flag is set again only while the level is
            // below 100.
            if (jednomPosaljiporuku) {
                jednomPosaljiporuku = false;
                Send("Glavni", "UpaliSvetlo");
            }
        } else {
            jednomPosaljiporuku = true;
        }
        M::SpavaJojSe = e <= 49;
        // The level heads for 101 and can pass 100, so the bar gets a capped value.
        PrikaziTraku(Spavanje, std::min(e, 100.f));
        PodesiIkonicuSpavacaSoba();
        PrikaziTekst(Spavanje, e);
    } else if (IvicniKorak(periodi.StepenPovecanjaEnergije, jednom1)) {
        // Sleep gains 10 per step; from 95 it reaches 105 and is cut back to 100.
        e += 10;
        if (e >= 100) {
            if (jednomPosaljiporuku) {
                jednomPosaljiporuku = false;
                Send("Glavni", "UpaliSvetlo");
            }
            e = 100;
        } else {
            jednomPosaljiporuku = true;
        }
        M::SpavaJojSe = e <= 49;
        M::DaLiHoceDaSpava = e <= 99;
        PrikaziTraku(Spavanje, e);
        PodesiIkonicuSpavacaSoba();
        PrikaziTekst(Spavanje, e);
        Sacuvaj(Spavanje, e);
    }
}

void KontrolaEnergija::KorakDress() {
    bool korak = false;
    if (!M::DaLiJeUDressUPSoba) {
        if (IvicniKorak(periodi.StepenSmanjivanjaEnergijeSobaDress, jednom4)) {
            energijaSobaDress = std::max(energijaSobaDress - 1, 0);
            korak = true;
        }
    } else if (M::DaLiJePromenioJednuKombinaciju &&
               TrenutakKoraka(timerSpavacaSoba, periodi.StepenPovecanjaEnergijeSobaDress)) {
        // This gain has no gate: it adds 1 in each frame of the window for as long as
        // DaLiJePromenioJednuKombinaciju stays set.
        energijaSobaDress = std::min(energijaSobaDress + 1, 100);
        korak = true;
    }
    if (!korak) return;
    float e = static_cast<float>(energijaSobaDress);
    M::HoceDaSePreslvlaci = energijaSobaDress < 50;
    M::DaLiHoceDaSpava = energijaSpavacaSoba <= 99;
    PrikaziTraku(Dress, e);
    PodesiIkonicuDressUpSoba();
    PrikaziTekst(Dress, e);
    Sacuvaj(Dress, e);
}

void KontrolaEnergija::KorakKuhinja() {
    float& e = energijaKuhinja;
    if (!M::Kuhinja) {
        // Refreshed in every frame outside the kitchen, even without a step. The cast truncates:
        // 100 gives 0, 99 gives 15.5 / 15 and so 1, and 84 gives 2.
        M::kolikoDaJede = static_cast<int>((114.5f - e) / 15);
        if (!IvicniKorak(periodi.StepenSmanjivanjaEnergijeKuhinja, jednom5)) return;
        e = std::max(e - 1, 0.f);
        M::GladnaMacka = e <= 49;
        M::DaLiHoceDaSpava = energijaSpavacaSoba <= 99;
        PrikaziTraku(Kuhinja, e);
        PodesiIkonicuKuhinja();
        PrikaziTekstDecimalno(Kuhinja, e);
        Sacuvaj(Kuhinja, e);
        return;
    }
    if (!M::PojeoHranu || !TrenutakKoraka(timerSpavacaSoba, periodi.StepenPovecanjaEnergijeKuhinja)) return;
    bool gotovo = false;
    if (tutorijalUklj) {
        // The tutorial has no portion stops: PojeoHranu stays set here and the level climbs to the
        // cap of 100.
        e += 1;
    } else {
        // At 60 frames a second this adds 0.2 a frame. Frames shorter than 1/12 second add less
        // than 1, so no whole number tested below is skipped.
        e += 15 * Deo(0.8f, time().deltaTime());
        int w = static_cast<int>(e);
        // A meal ends at the next stop value, and the level is put just past it so that the next
        // meal does not stop there at once. From 16 the level climbs to 29 and is set to 31; from
        // 46 it climbs to 60 and is set to 61.
        if (w == 14 || w == 29 || w == 44) {
            M::PojeoHranu = false;
            e = static_cast<float>(w + 2);
            M::GladnaMacka = true;
            gotovo = true;
        } else if (w == 60 || w == 75 || w == 90) {
            M::PojeoHranu = false;
            e = static_cast<float>(w + 1);
            M::GladnaMacka = false;
            gotovo = true;
        } else if (w >= 100 && w <= 130) {
            // Here gotovo stays false, so the cap below still applies and brings the level back to
            // 100.
            M::PojeoHranu = false;
        }
    }
    if (!gotovo) {
        if (e > 100) {
            e = 100;
            M::GladnaMacka = false;
        } else {
            M::GladnaMacka = e <= 49;
        }
    }
    M::kolikoDaJede = static_cast<int>((114.5f - e) / 15);
    M::DaLiHoceDaSpava = energijaSpavacaSoba <= 99;
    PrikaziTraku(Kuhinja, std::min(e, 100.f));
    PodesiIkonicuKuhinja();
    PrikaziTekst(Kuhinja, e);
    Sacuvaj(Kuhinja, e);
}

void KontrolaEnergija::KorakKupatilo() {
    int& e = energijaKupatilo;
    if (M::DaLiJeUKupatilo) {
        if (!M::DaLiJeOkupana || !TrenutakKoraka(timerSpavacaSoba, periodi.StepenPovecanjaEnergijeKupatilo)) return;
        e += 1;
        // A wash stops halfway to 100: from 40 the base is 40 and 60, so it ends at 70. The base
        // then becomes 140 and 30, a target of 155 that cannot be reached, and a further wash runs
        // on to 100 unless the base is taken anew. The exact comparison works because the level
        // rises by 1 at a time.
        if (e == staraEnergija + pomKupatilo / 2) {
            M::DaLiJeOkupana = false;
            pomKupatilo = 100 - e;
            staraEnergija = 2 * e;
        }
        if (e > 99) {
            e = 100;
            M::DaLiJeOkupana = false;
        }
        M::TraziDaSeKupa = e <= 49;
        if (e > 49) porukaTraziDaKupa = true;
    } else {
        if (!IvicniKorak(periodi.StepenSmanjivanjaEnergijeKupatilo, jednom6)) return;
        e = std::max(e - 1, 0);
        if (e > 49) {
            M::TraziDaSeKupa = false;
            porukaTraziDaKupa = true;
        } else {
            M::TraziDaSeKupa = true;
            // Sent once per fall: 50 to 49 sends it, 48 and 47 stay silent, and a level above 49
            // arms it again.
            if (porukaTraziDaKupa) {
                porukaTraziDaKupa = false;
                Send("KontrolaMacke", "PodesiDaLiJePrljava");
            }
        }
    }
    float f = static_cast<float>(e);
    M::DaLiHoceDaSpava = energijaSpavacaSoba <= 99;
    PrikaziTraku(Kupatilo, f);
    PodesiIkonicuKupatilo();
    PrikaziTekst(Kupatilo, f);
    Sacuvaj(Kupatilo, f);
}

}  // namespace purrlo
