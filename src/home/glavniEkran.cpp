/*
 * Runs the pet-home main screen: it lays out the buttons, switches rooms, turns taps into actions
 * and drives the lamp, the cat's reactions and the recording icon. Update feeds touches to touch_,
 * and a completed tap goes through Dugme to the Dugmad table, whose entries act at once or through
 * the delayed Odlozeno sequence. UkljuciSobu does the switching and sets trenutnaSoba, while
 * prethodnaSoba holds the room that overlays and side rooms return to. Svetlo, the static flags of
 * KontrolaMacke and the store carry state between the methods. The tour, the songs and the voice
 * recorder come in through optional hooks in dodaci, each tested before it is called.
 */
#include "home/glavniEkran.h"

#include <algorithm>

#include "game/layout.h"
#include "home/KontrolaMacke.h"
#include "home/kontrolaEkrana.h"
#include "game/numbers.h"
#include "game/touch.h"
#include "l10n/jezici.h"
#include "platform/engine.h"
#include "platform/flags.h"
#include "platform/resources.h"
#include "platform/services.h"
#include "platform/store.h"
#include "shell/Komunikacija.h"
#include "game/stored_outfit.h"

namespace purrlo {

namespace {
using M = KontrolaMacke;
// Tints of the recording icon: it alternates between the two while a recording runs and rests on
// black.
constexpr Color kCrvena{1, 0, 0, 1};
constexpr Color kCrna{0, 0, 0, 1};


bool Sadrzi(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }
// Gives null for an index outside the list, so callers can use fixed positions such as 10 or 13 on
// lists that may be shorter or empty.
GameObject* Na(const std::vector<ObjectRef>& lista, int i) {
    return (i >= 0 && i < static_cast<int>(lista.size())) ? lista[i].get() : nullptr;
}
}  // namespace

// Ties each message name to its handler; the strings have to match what senders pass, as nothing
// checks them when the code is built.
void glavniEkran::Messages(MessageTable& t) {
    t.On("EnergijaSpavacaSobaNaPocetku", &glavniEkran::EnergijaSpavacaSobaNaPocetku);
    t.On("ProveriTutorijal", &glavniEkran::ProveriTutorijal);
    t.On("UpaliSvetlo", &glavniEkran::UpaliSvetlo);
    t.On("HoceDaIgraMiniIgrice", &glavniEkran::HoceDaIgraMiniIgrice);
    t.On("OblaciczaKlavir", &glavniEkran::OblaciczaKlavir);
    t.On("UpaliCarolsizHowToPlay", &glavniEkran::UpaliCarolsizHowToPlay);
    t.On("UpaliPianoizHowToPlay", &glavniEkran::UpaliPianoizHowToPlay);
    t.On("OsveziStanjeSnimalo", &glavniEkran::OsveziStanjeSnimalo);
    t.On("UkljuciPrethodnu", &glavniEkran::UkljuciPrethodnu);
    t.On("PoslePaljenjaSvetla", &glavniEkran::PoslePaljenjaSvetla);
    t.On("UkljuciSobu", &glavniEkran::UkljuciSobu);
    t.On("KrajTutorijala", &glavniEkran::KrajTutorijala);
}

// ---------------------------------------------------------------- small pieces

bool glavniEkran::Tutorijal() const { return !store().HasKey("tutorijal"); }
bool glavniEkran::Voljna() const { return M::DaliHoceDaSeIgra; }

// Does nothing when the cat's script is not there, so callers need no check of their own.
void glavniEkran::Reakcija(int n) {
    if (auto* m = SkriptaMacka.get()) m->PremiumAnimacije(n);
}
void glavniEkran::Zvuk(int s) { Send("ZvuciSve", "PustiZvuk", s); }
void glavniEkran::ZaustaviZvuk() { Send("ZvuciSve", "ZaustaviZvuk"); }
void glavniEkran::Loop(int s, bool pusti) { Send("ZvuciSve", pusti ? "PustiLoop" : "ZaustaviLoop", s); }

// White means full light: the dimming object is hidden for exactly that colour and shown for every
// other one.
void glavniEkran::Ambijent(Color c) {
    ambijent = c;
    if (auto* z = Zatamnjenje.get()) z->SetActive(!(c == Color::White()));
}

// Entry 0 and entry 1 are the two looks of the lamp and exclude each other. The code passes 0 for
// a lit room and 1 for a darkened one.
void glavniEkran::Lampica(int koja) {
    Prikazi(SijalicaOnOFF, 0, koja == 0);
    Prikazi(SijalicaOnOFF, 1, koja == 1);
}

// An index with no object behind it is skipped silently. The room code relies on this when it runs
// one counter over several lists of different lengths.
void glavniEkran::Prikazi(const std::vector<ObjectRef>& lista, int i, bool on) {
    if (auto* o = Na(lista, i)) o->SetActive(on);
}

void glavniEkran::SakrijSve(const std::vector<ObjectRef>& lista) {
    for (auto& r : lista)
        if (auto* o = r.get()) o->SetActive(false);
}

void glavniEkran::SakrijOblake() { SakrijSve(SobeTutorijali); }

void glavniEkran::Reklama() {
    if (auto& ads = engine().services().ads) ads->ShowNative();
}

// ---------------------------------------------------------------- start

void glavniEkran::Awake() {
    // Update compares against these three values to notice a resized screen or changed insets, so
    // they are taken before the first layout.
    sirina_ = engine().screen().width;
    visina_ = engine().screen().height;
    safe_ = engine().screen().safe;
    if (!Tutorijal()) {
        PodesiDugmice();
    } else {
        // During the tour the bottom buttons start hidden; KrajTutorijala brings them back and
        // runs the layout that is skipped here.
        SakrijSve(DugmiciDole);
        SakrijSve(DugmiciDoleIznad);
    }
}

void glavniEkran::Start() {
    if (!Tutorijal()) PodesiDugmice();  // also when the tour ended between creation and start
    if (!store().HasKey("upaliorejt") && store().GetInt("rate") == 4)
        if (auto* r = RateEkran.get()) r->SetActive(true);
    if (!Tutorijal())
        if (auto* m = SkriptaMacka.get()) m->PodesiDaLiJePrljava();
    if (DaLiSnimaKamkorde) {
        // A recording that outlived the scene load: the new icon blinks from red, as
        // when the recording started.
        if (auto* o = ikonicaKamera.get())
            if (auto* sr = o->Get<SpriteRenderer>()) sr->color = kCrvena;
        // TreptanjeKamere assumes the icon is already red when it starts, hence the colour set
        // just before.
        StartSequence("Treptanje", TreptanjeKamere());
    }
    // Coming back from the mini games lands in the play room. UkljuciSobu leaves prethodnaSoba as
    // it is.
    if (kontrolaEkrana::izIgrica) UkljuciSobu(soba::Igra);
    int n = store().GetInt("naocare", -1);
    if (!store().HasKey("naocare")) n = -1;
    // Every pair is hidden first, so at most one stays on. A stored -1 or a missing key leaves the
    // cat without glasses, and an index past the list is only logged.
    for (auto& r : naocare)
        if (auto* o = r.get()) o->SetActive(false);
    if (n >= 0) {
        if (auto* o = Na(naocare, n)) o->SetActive(true);
        else Log("naocare " + std::to_string(n) + " van liste, bez naocara");
    }
    if (Odelo) {
        std::string ime = "Odela/Textura" + std::to_string(SacuvanoOdelo(store()));
        Odelo->mainTexture = Resources::LoadTexture(ime);
    }
}

// Sets the opening room from the bedroom energy e. A cat left asleep is put back in the dark
// bedroom: at 100 or more it has finished sleeping and waits for the lamp, while at 99 or less it
// sleeps on. Otherwise the play room opens.
void glavniEkran::EnergijaSpavacaSobaNaPocetku(int e) {
    if (store().GetString("OstavljenDaSpava") == "da") {
        if (auto* s = splash.get()) s->SetActive(true);
        // The switch has to come before the branches below. With Svetlo still false it lights the
        // room and calms the cat through ProbudiMacku, and it ends by turning taps on the cat off;
        // the branches then set the dark room and the tap state they need.
        UkljuciSobu(soba::Spavaca);
        prethodnaSoba = 1;
        auto* macka = SkriptaMacka.get();
        if (e >= 100) {
            // Svetlo is true while the room is dark: it goes together with Ambijent(Tamna) and
            // lamp entry 1, and ProbudiMacku pairs false with white.
            Svetlo = true;
            Ambijent(Tamna);
            Lampica(1);
            M::DaliSpava = false;
            if (macka) macka->OmoguciKlik();
            if (auto* s = SpavanjeGame.get()) s->SetActive(false);
            Loop(zvuk::Spavanje, false);
            if (auto* s = splash.get()) s->SetActive(false);
            // Remembered for Lampa, which then plays the waking reaction instead of the plain calm
            // one when the light comes on.
            vracaSeSaSpavanja = true;
            Reakcija(reakcija::Mirna);
        } else {
            if (macka) macka->OnemoguciKlik();
            Reakcija(reakcija::Spava);
            Svetlo = true;
            Ambijent(Tamna);
            M::DaliSpava = true;
            StopSequence("SpavanjeEfekat");
            StartSequence("SpavanjeEfekat", SpavanjeEfekat());
            Loop(zvuk::Spavanje, true);
            Lampica(1);
            vracaSeSaSpavanja = false;
        }
    } else {
        UkljuciSobu(soba::Igra);
    }
    // Both outcomes end here, so the splash leaves the screen half a second later whichever room
    // was opened.
    StartSequence("Splash", SakrijSplash());
}

Sequence glavniEkran::SakrijSplash() {
    co_await Wait(0.5f);
    if (auto* s = splash.get()) s->SetActive(false);
}

// ---------------------------------------------------------------- layout

void glavniEkran::PodesiDugmice() {
    auto* cam = HudCamera.get();
    // Without the HUD camera no column can be computed; kolone_ stays as it was and
    // PostaviDugmiceSobe keeps waiting for a first layout.
    if (!cam) return;
    // The views first (a tall phone's grow taller): the columns are placed through them.
    FitCamera(cam);
    FitCamera(engine().mainCamera());
    int W = engine().screen().width, H = engine().screen().height;
    int levo = 0, desno = W;
    // On a wide screen the columns use a centred square as high as the screen. For 1920x1080, levo
    // = 960 - 540 = 420 and desno = 540 + 960 = 1500. A tall screen uses its full width.
    if (H < W) {
        levo = W / 2 - H / 2;
        desno = H / 2 + W / 2;
    }
    // The columns keep inside the screen's safe insets (a notch, rounded corners).
    const SafeInsets& safe = engine().screen().safe;
    const float sl = std::max(static_cast<float>(levo), safe.left);
    const float sd = std::min(static_cast<float>(desno), static_cast<float>(W) - safe.right);
    float L = cam->ScreenToWorldPoint({sl, 0, 10}).x;
    // The right edge is held at least one pixel beyond the left one, so large insets cannot give
    // columns of zero or negative width.
    float R = cam->ScreenToWorldPoint({std::max(sd, sl + 1), 0, 10}).x;
    // Five equal columns, with c the centre of the first. If L = -2.5 and R = 2.5, then s = 1 and
    // the centres are -2, -1, 0, 1 and 2.
    float s = (R - L) / 5;
    float c = L + 0.5f * s;
    // Changes only the world x, so each object keeps the height and depth it was built with.
    auto postaviX = [](GameObject* o, float x) {
        if (!o) return;
        Vec3 p = o->position();
        o->SetPosition({x, p.y, p.z});
    };
    for (size_t i = 0; i < DugmiciDole.size(); ++i) postaviX(DugmiciDole[i].get(), c + i * s);
    for (size_t i = 0; i < DugmiciDoleIznad.size(); ++i) postaviX(DugmiciDoleIznad[i].get(), c + i * s);
    // A needs display reaches about 0.7 either side of its place; on a screen taller
    // than 9:16 its column is narrower, and the displays shrink to stay apart and on
    // the screen.
    const float potrebe = std::min(1.f, s / 1.42f);
    // With s = 1 the scale is 1 / 1.42, about 0.70, so a display reaches about 0.49 to each side
    // and fits its column of half-width 0.5. From s = 1.42 upwards the scale stays 1.
    for (size_t i = 0; i < TrakePotreba.size(); ++i) {
        postaviX(TrakePotreba[i].get(), c + i * s);
        if (auto* t = TrakePotreba[i].get()) t->localScale = {potrebe, potrebe, 1};
    }
    for (auto& r : DugmiciLevo) postaviX(r.get(), c);
    for (auto& r : DugmiciDesno) postaviX(r.get(), c + 4 * s);
    // Has to follow the loop over DugmiciLevo, which has just put entry 10 in the first column.
    // This moves it to the middle of the second: with L = -2.5 and s = 1 it goes from -2 to -1.
    postaviX(Na(DugmiciLevo, 10), L + s + 0.5f);
    kolonaLevo_ = c;
    kolonaDesno_ = c + 4 * s;
    // The hungry cat's cloud stands by its head, left of the right column's buttons.
    if (GameObject* o = OblacicGladnaMacka.get()) postaviX(o, std::min(kOblakX, kolonaDesno_ - kOblakOdKolone));
    // The ear stands by its other side, right of the left column's buttons.
    if (GameObject* o = SlushanjeObjekat.get()) postaviX(o, std::max(kUhoX, kolonaLevo_ + kUhoOdKolone));
    // Set before the call below, which returns at once while the column positions are unknown.
    kolone_ = true;
    PostaviDugmiceSobe();
    OsveziStanjeSnimalo();
}

// The right-column buttons some rooms move. The recorded-videos button ends the column;
// the piano's keyboard covers the floor, so there it moves up into the left column. In the music room the piano button (and the voice
// recording's buttons under it) go down to the floor, out of the dance's reach.
void glavniEkran::PostaviDugmiceSobe() {
    if (!kolone_) return;
    if (GameObject* o = Na(DugmiciDesno, 4)) {
        const bool klavir = trenutnaSoba == soba::Klavir;
        o->localPosition.y = klavir ? kDugmeVideaKlavirY : kDugmeVideaY;
        // The position is read after the local height has changed, so that SetPosition moves x and
        // keeps the new y.
        const Vec3 p = o->position();
        o->SetPosition({klavir ? kolonaLevo_ : kolonaDesno_, p.y, p.z});
    }
    if (GameObject* o = Na(DugmiciDesno, 5))
        o->localPosition.y = trenutnaSoba == soba::Muzika ? kDugmeKlavirMuzikaY : kDugmeKlavirY;
}

// ---------------------------------------------------------------- rooms

void glavniEkran::ProbudiMacku() {
    if (auto* s = SpavanjeGame.get()) s->SetActive(false);
    Svetlo = false;
    Reakcija(reakcija::Mirna);
    Ambijent(Color::White());
    if (auto* c = MackaCela.get()) c->localPosition = {0, 0, 0};
}

// Makes room n the one on screen and sets buttons, highlights, lamp, sounds and taps on the cat to
// match. It does not write prethodnaSoba, which lets a side room or an overlay come back to where
// the player was; PromeniSobu records that for lasting switches.
void glavniEkran::UkljuciSobu(int n) {
    // The gift box belongs to room 0 and must not stay in front of another room.
    if (n != 0)
        if (auto* k = poklonKutija.get(); k && k->activeSelf()) k->SetActive(false);
    // Starts from the lit look; the bedroom branch further down puts entry 1 back if the room is
    // still dark.
    Lampica(0);
    trenutnaSoba = n;
    PostaviDugmiceSobe();
    // The end of the tour highlights all five room buttons until the player switches
    // rooms; the needs model's first catch-up, in the same frame, shows room 0 again.
    const bool sviIstaknuti = sviIstaknuti_ && n == soba::Igra;
    // Any room but the play room drops the flag for good, so a later return to the play room
    // highlights only its own button.
    sviIstaknuti_ = sviIstaknuti;
    if (!Tutorijal()) {
        SakrijOblake();
        for (size_t i = 0; i < DugmiciDole.size(); ++i) {
            Prikazi(DugmiciDole, static_cast<int>(i), true);
            Prikazi(DugmiciDoleIznad, static_cast<int>(i), sviIstaknuti);
            Prikazi(DugmiciDesno, static_cast<int>(i), true);
        }
    } else {
        // Without a tour hook this call ends the tour, so Tutorijal() in the switch below can
        // answer differently than it did above.
        ProveriTutorijal(n);
    }
    // The bottom buttons are not in room order: room 1 is the last button, entry 4, and rooms 2, 3
    // and 4 are entries 1, 2 and 3. A value of -1 matches no button, and -2 skips the update.
    int istaknut = -1;
    switch (n) {
    case 0: istaknut = Tutorijal() ? -1 : 0; break;
    case 1: istaknut = 4; break;
    case 2: istaknut = 1; break;
    case 3: istaknut = 2; break;
    case 4: istaknut = 3; break;
    default: istaknut = -2; break;  // rooms 5-7 leave the highlights alone
    }
    // Room 0 with -1 occurs only during the tour, and then the highlights are left untouched
    // instead of being cleared.
    if (istaknut != -2 && !sviIstaknuti)
        for (size_t i = 0; i < DugmiciDoleIznad.size(); ++i)
            if (!(n == 0 && istaknut < 0)) Prikazi(DugmiciDoleIznad, static_cast<int>(i), static_cast<int>(i) == istaknut);
    // The loop above may just have shown these two along with the rest of the column, so they are
    // hidden again when gameplay recording is not available.
    if (!kamcorde) {
        Prikazi(DugmiciDesno, 2, false);
        Prikazi(DugmiciDesno, 4, false);
    }
    if (n == 0) Send("KontrolaEkrana", "UpaliEkran", ekran::Soba);
    if (n == 1) {
        // A bedroom left dark stays dark. Closing the settings over a sleeping cat comes through
        // here, and calling ProbudiMacku in that case would wake it.
        if (!Svetlo) {
            ProbudiMacku();
            Lampica(0);
        } else {
            Lampica(1);
        }
        if (auto* o = OblacicGladnaMacka.get()) o->SetActive(false);
    } else if (n == 6) {
        // Takes away the buttons that the loop near the top has just shown, leaving the room
        // without the bottom row.
        for (size_t i = 0; i < DugmiciDole.size(); ++i) {
            Prikazi(DugmiciDole, static_cast<int>(i), false);
            Prikazi(DugmiciDesno, static_cast<int>(i), false);
        }
        Loop(zvuk::Spavanje, false);
    } else {
        ProbudiMacku();
        if (auto* o = OblacicGladnaMacka.get()) o->SetActive(false);
        Loop(zvuk::Spavanje, false);
    }
    // The three lists run in parallel, indexed by room number. The longest sets the count and
    // Prikazi skips the gaps in the others, so exactly the entries for room n stay on.
    size_t broj = std::max({SobePozadine.size(), SobeDugmiciEkrani.size(), AktivnaStanja.size()});
    for (size_t k = 0; k < broj; ++k) {
        bool on = static_cast<int>(k) == n;
        Prikazi(SobePozadine, static_cast<int>(k), on);
        Prikazi(SobeDugmiciEkrani, static_cast<int>(k), on);
        Prikazi(AktivnaStanja, static_cast<int>(k), on);
    }
    // Runs after the branches above, so it has the last word on taps. Code that wants them on in
    // the bedroom, such as the start with a rested cat, has to ask for it after this method
    // returns.
    if (auto* m = SkriptaMacka.get()) {
        if (n == 1) m->OnemoguciKlik();
        else m->OmoguciKlik();
    }
}

void glavniEkran::PromeniSobu(int n) {
    // Cleared before the switch so that a tap on the play room itself also ends the highlight of
    // all buttons; UkljuciSobu alone would keep it for that room.
    sviIstaknuti_ = false;
    // The stop goes first so that it cannot cut off the click that follows.
    ZaustaviZvuk();
    Zvuk(zvuk::Klik);
    UkljuciSobu(n);
    prethodnaSoba = n;
}

// ---------------------------------------------------------------- tour hooks

void glavniEkran::ProveriTutorijal(int soba) {
    // Also reachable as a message, so it may be called after the tour is over and must then do
    // nothing.
    if (!Tutorijal()) return;
    if (dodaci.proveriTutorijal) {
        dodaci.proveriTutorijal(*this, soba);
        return;
    }
    // Without the guided tour the first launch goes straight to the state the end
    // of the tour leaves, so the player is never left without buttons.
    engine().log().Once("bez-tutorijala", "Tutorijal nije ugradjen: kraj tutorijala odmah");
    // Only the presence of the key counts, not its text. It is written before KrajTutorijala
    // because the layout there reaches OsveziStanjeSnimalo, which allows recording only when
    // Tutorijal() is false.
    store().SetString("tutorijal", "sadsadasdsad");
    KrajTutorijala();
}

// Leaves the screen as a finished tour should: all buttons shown, everything belonging to a room
// hidden, then room 0 put back. The order matters, since the broad hiding would otherwise take
// room 0 away as well.
void glavniEkran::KrajTutorijala() {
    aktivantutorijal = false;
    sviIstaknuti_ = true;
    for (auto* lista : {&DugmiciDoleIznad, &DugmiciLevo, &DugmiciDole, &DugmiciDesno})
        for (auto& r : *lista)
            if (auto* o = r.get()) o->SetActive(true);
    SakrijOblake();
    SakrijSve(AktivnaStanja);
    SakrijSve(SobePozadine);
    SakrijSve(SobeDugmiciEkrani);
    SakrijSve(rukaPokazivac);
    if (!kamcorde) {
        Prikazi(DugmiciDesno, 2, false);
        Prikazi(DugmiciDesno, 4, false);
    }
    if (auto* s = dugmeSkipTutorijal.get()) s->SetActive(false);
    Prikazi(AktivnaStanja, 0, true);
    Prikazi(SobePozadine, 0, true);
    Prikazi(SobeDugmiciEkrani, 0, true);
    prethodnaSoba = 0;
    PodesiDugmice();
    // Starting values for the needs, stored before the message below so that its receiver can
    // already read them.
    store().SetInt("EnergijaSpavacaSoba", 85);
    store().SetInt("EnergijaSobaIgra", 45);
    store().SetInt("EnergijaSobaDress", 100);
    store().SetInt("EnergijaKuhinja", 55);
    store().SetInt("EnergijaKupatilo", 65);
    Send("Dugmici", "PodesiEnergijePrviPut");
    Reakcija(reakcija::Mirna);
    store().SetString("tutorijal", "sadsadasdsad");
    if (auto* m = SkriptaMacka.get()) {
        m->TrakaSahranom();
        m->PodesiDaLiJePrljava();
    }
    M::DaLiJeOkupana = false;
    M::PojeoHranu = false;
    if (auto* t = tryTheseEkran.get()) t->SetActive(true);
}

// ---------------------------------------------------------------- every frame

void glavniEkran::Update() {
    auto& in = input();
    if (dodaci.snima && dodaci.snima(*this) && dodaci.proveriVreme) dodaci.proveriVreme(*this);

    // Watched every frame because a rotation, a resized window or changed insets move the columns.
    if (engine().screen().width != sirina_ || engine().screen().height != visina_ || engine().screen().safe != safe_) {
        sirina_ = engine().screen().width;
        visina_ = engine().screen().height;
        safe_ = engine().screen().safe;
        PodesiDugmice();
    }

    if (in.backPressed()) {
        // Stamps the frame before the branches below clear any flag, so that other code can tell
        // this back press has been used.
        if (M::AktivanSettingsEkran || M::MuzickaSoba || M::klavirSoba) nazadObradjen = time().frameCount();
        // One press closes one thing, with the settings ahead of the music room and the piano. In
        // each case the player returns to prethodnaSoba.
        if (M::AktivanSettingsEkran) {
            // The settings overlay goes away whatever room it was opened from.
            Send("KontrolaEkrana", "UpaliEkran", ekran::Soba);
            UkljuciSobu(prethodnaSoba);
        } else if (M::MuzickaSoba) {
            UgasiCarols();
            UkljuciSobu(prethodnaSoba);
        } else if (M::klavirSoba) {
            M::klavirSoba = false;
            UkljuciSobu(prethodnaSoba);
        }
    }

    auto* cam = HudCamera.get();
    // Touches need the HUD camera; the recording check, the layout and the back button above work
    // without it.
    if (!cam) return;
    bool dressUp = DressUpEkran.get() && DressUpEkran->activeInHierarchy();
    const Tap t = touch_.Step(*this, cam);
    if (t.down) {
        // Kept until the release, where an empty name means that the press began on nothing.
        rez = t.hit;
        // The song list's buttons have no press animation.
        const bool animira = (Sadrzi(rez, "Dugme") && !Sadrzi(rez, "DugmePesma")) || Sadrzi(rez, "Dugmme");
        // Names spelled with "Dugmme" need their own test because they do not contain "Dugme".
        // While the dress-up screen is open no press is animated here.
        if (animira && !dressUp) PlayPressAnimation(Find(rez));
    }
    if (t.up) {
        // A press that began on empty space, or one made with the dress-up screen open, never
        // reaches the button table. If the background of room 6 is showing, it rolls the song list
        // up instead.
        if (rez.empty() || dressUp) {
            if (auto* bg = Na(SobePozadine, 6); bg && bg->activeInHierarchy() && dodaci.podigniListu)
                dodaci.podigniListu(*this);
        } else if (!t.clicked.empty()) {
            Dugme(t.clicked);
        }
    }
}

// ---------------------------------------------------------------- the button table

const std::unordered_map<std::string, glavniEkran::Akcija>& glavniEkran::Dugmad() {
    using G = glavniEkran;
    using S = const std::string&;
    // Built once and shared by every instance. The entries capture nothing and get the screen as
    // an argument, so the table holds no pointer to a scene that has been replaced.
    static const std::unordered_map<std::string, Akcija> t = {
        {"DugmeSobaIgra", [](G& g, S) { g.PromeniSobu(soba::Igra); }},
        {"DugmeSpavacaSoba", [](G& g, S) { g.Reklama(); g.PromeniSobu(soba::Spavaca); }},
        {"DugmeDressUp", [](G& g, S) { g.Reklama(); g.PromeniSobu(soba::DressUp); }},
        {"DugmeKuhinja", [](G& g, S) { g.UdjiUSobuSaHintom(soba::Kuhinja, "KuhinjaDugme"); }},
        {"DugmeKupatilo", [](G& g, S) { g.UdjiUSobuSaHintom(soba::Kupatilo, "KupatiloDugme"); }},
        {"DugmeSpavanje", [](G& g, S) { g.Lampa(); }},
        {"Krevet", [](G& g, S) { g.Zvuk(zvuk::Krevet); }},
        {"DugmePotion", [](G& g, S) { g.PopijNapitak(); }},
        {"PoljubacDugme", [](G& g, S) {
             g.ZaustaviZvuk();
             g.Reakcija(reakcija::Mirna);
             g.PrekiniPaPustiAnim(reakcija::Poljubac);
             // The reaction is requested in either case, but the kiss object appears only for a
             // willing cat.
             if (g.Voljna()) g.StartSequence("Poljubac", g.PoljubacSeq());
         }},
        {"PoklonDugme", [](G& g, S) { g.PokaziKutiju(); }},
        {"PoklonceCol", [](G& g, S) { g.OtvoriKutiju(); }},
        {"IgraDugme", [](G& g, S) {
             g.Send("ZvuciSve", "playGUGA");
             g.Reakcija(reakcija::Mirna);
             g.PrekiniPaPustiAnim(reakcija::Igracka);
         }},
        {"KlupkoDugme", [](G& g, S) {
             g.Reakcija(reakcija::Mirna);
             g.ZaustaviZvuk();
             g.PrekiniPaPustiAnim(reakcija::Klupko);
         }},
        {"DugmeSettings", [](G& g, S) {
             // From the bedroom the sound and the reaction are left alone, so opening the settings
             // does not disturb a sleeping cat.
             if (g.prethodnaSoba != soba::Spavaca) {
                 g.ZaustaviZvuk();
                 g.Reakcija(reakcija::Mirna);
             }
             g.Zvuk(zvuk::Klik);
             g.Send("KontrolaEkrana", "UpaliEkran", ekran::Podesavanja);
         }},
        {"DuugmmeClose", [](G& g, S) {
             g.Zvuk(zvuk::Klik);
             // Closing hides the overlay whatever room it was opened from (a switch back
             // to a room other than the play room would otherwise leave it on screen).
             g.Send("KontrolaEkrana", "UpaliEkran", ekran::Soba);
             g.UkljuciSobu(g.prethodnaSoba);
         }},
        {"MoreGamesDugme", [](G& g, S ime) {
             g.Reklama();
             g.ZaustaviZvuk();
             g.Reakcija(reakcija::Mirna);
             g.OdloziAkoVoljna(ime);
         }},
        {"PlayMusicDugme", [](G& g, S ime) {
             g.Reakcija(reakcija::Mirna);
             g.ZaustaviZvuk();
             g.OdloziAkoVoljna(ime);
         }},
        {"DugmeKlavirSoba", [](G& g, S ime) {
             g.Reklama();
             g.ZaustaviZvuk();
             g.OdloziAkoVoljna(ime);
         }},
        {"DugmeBackSviranje", [](G& g, S ime) {
             g.Reklama();
             g.Zvuk(zvuk::Klik);
             // Leaving a side room needs the same pause as entering but no willing cat, so the way
             // out cannot be refused.
             g.StartSequence("Odlozeno", g.Odlozeno(ime));
         }},
        {"DugmeBackCarols", [](G& g, S ime) {
             g.Zvuk(zvuk::Klik);
             g.StartSequence("Odlozeno", g.Odlozeno(ime));
         }},
        {"ColCarrols", [](G& g, S) { if (dodaci.padajuciMeni) dodaci.padajuciMeni(g); }},
        {"DugggmePesmaAktivna", [](G& g, S) {
             g.Zvuk(zvuk::Klik);
             if (dodaci.padajuciMeni) dodaci.padajuciMeni(g);
         }},
        {"DugmmeSnimanje", [](G& g, S) { g.Zvuk(zvuk::Klik); g.SnimanjeKamerom(); }},
        {"DugmmePlay", [](G& g, S) {
             g.Zvuk(zvuk::Klik);
             if (auto& v = g.engine().services().video) v->ShowRecordedVideos();
             else g.Log("Snimanje igre nije dostupno");
         }},
        {"DugmmeSkip", [](G& g, S) {
             g.Reklama();
             g.Zvuk(zvuk::Klik);
             g.store().SetString("tutorijal", "sadsadasdsad");
             g.KrajTutorijala();
         }},
        {"TryThesePosleTutorijala", [](G& g, S) {
             g.Zvuk(zvuk::Klik);
             if (auto* t = g.tryTheseEkran.get()) t->SetActive(false);
         }},
    };
    return t;
}

void glavniEkran::Dugme(const std::string& ime) {
    // Recorded before any lookup, so it also holds names that no branch below handles.
    poslednjiKlik_ = ime;
    if (auto it = Dugmad().find(ime); it != Dugmad().end()) {
        it->second(*this, ime);
    } else if (ime.size() == 11 && ime.rfind("DugmePesma", 0) == 0 && ime[10] >= '1' && ime[10] <= '6') {
        // "DugmePesma" is ten characters long, so the digit sits at index 10 and the hook gets a
        // number from 0 to 5: "DugmePesma4" gives 3.
        Zvuk(zvuk::Klik);
        if (dodaci.pustiPesmu) dodaci.pustiPesmu(*this, ime[10] - '1');
        else engine().log().Once("bez-pesama", "Muzicka soba nije ugradjena");
    } else if (!dodaci.dugmeSnimaj.empty() && ime == dodaci.dugmeSnimaj) {
        Zvuk(zvuk::Klik);
        // The same button starts and ends a recording, depending on what the hook says is running.
        // An empty configured name means there is no such button and matches nothing.
        if (dodaci.snima && dodaci.snima(*this)) {
            if (dodaci.recordOver) dodaci.recordOver(*this);
        } else if (dodaci.record) {
            dodaci.record(*this);
        }
    } else if (!dodaci.dugmeStop.empty() && ime == dodaci.dugmeStop) {
        if (dodaci.recordOver) dodaci.recordOver(*this);
    }
}

// The hub, the music room and the piano open after a pause, and only for a willing cat
// (asked again when the pause is over).
void glavniEkran::OdloziAkoVoljna(const std::string& ime) {
    if (Voljna()) {
        Zvuk(zvuk::Klik);
        StartSequence("Odlozeno", Odlozeno(ime));
    } else {
        Reakcija(reakcija::Odbija);
    }
}

void glavniEkran::UdjiUSobuSaHintom(int n, const char* kljuc) {
    Reklama();
    // Read before the switch, because PromeniSobu can end the tour through ProveriTutorijal.
    // Asking afterwards could count a visit made during the tour as one made after it.
    const bool uTutorijalu = Tutorijal();
    PromeniSobu(n);
    // Once visited outside the tour, the button's pulse hint is not shown again.
    if (!uTutorijalu) store().SetString(kljuc, "sadsa");
}

void glavniEkran::PopijNapitak() {
    Zvuk(zvuk::Klik);
    const int k = store().GetInt("kolicinaPotoins");
    if (k < 1) {
        // No potion left: a rewarded video can bring one, where there are adverts.
        auto* ads = engine().services().ads.get();
        if (auto* ponuda = PonudaVidea.get(); ponuda && ads && ads->RewardedVideoAvailable()) ponuda->SetActive(true);
        return;
    }
    // The lower count is stored before the messages go out, so a receiver that reads it again sees
    // 0 once the last potion is drunk.
    store().SetInt("kolicinaPotoins", k - 1);
    Send("Dugmici", "PopioPotionSpavacaSoba");
    Send("Komunikacija", "FlurryDogadjaj", std::string("Popoio Potion"));
    Send("SpavanjeRoom", "PodesiBrojPotiona");
    if (auto* z = zvezdicePotion.get()) z->SetActive(true);
    Zvuk(zvuk::Napitak);
}

void glavniEkran::PokaziKutiju() {
    ZaustaviZvuk();
    Reakcija(reakcija::Mirna);
    PrekiniPaPustiAnim(reakcija::Poklon);
    if (!Voljna()) return;
    // Comes after PrekiniPaPustiAnim, which hides the box and any gift still shown from last time.
    if (auto* k = poklonKutija.get()) k->SetActive(true);
    Zvuk(zvuk::Poklon);
    if (!store().HasKey("poklontut")) {
        // The pointing hand is offered once per stored game; the key is written as soon as the
        // hint is scheduled.
        store().SetString("poklontut", "sad");
        StartSequence("PoklonHint", PoklonHint());
    }
}

void glavniEkran::OtvoriKutiju() {
    Zvuk(zvuk::Klik);
    StopSequence("PoklonHint");  // an opened box needs no hand pointing at it
    Prikazi(SobeTutorijali, 12, false);
    if (auto* k = poklonKutija.get()) k->SetActive(false);
    // Picks the gift: 1 shows entry 0, 2 shows entry 1 and 0 shows entry 2.
    const int r = random().Range(0, 3);
    Prikazi(Pokloni, r == 2 ? 1 : r == 1 ? 0 : 2, true);
}

// Takes the name by value because the sequence runs on after the caller has returned, when a
// reference to the caller's string could be dangling.
Sequence glavniEkran::Odlozeno(std::string ime) {
    co_await Wait(0.4f);
    // Willingness is asked again: the needs model may have changed it meanwhile.
    if (ime == "MoreGamesDugme") {
        if (Voljna()) {
            // Both flags are set before the message, so they are in place when the screen opens.
            M::zoviLeaderBoard = true;
            M::paliMiniGamesizLevoMenija = true;
            Send("KontrolaEkrana", "UpaliEkran", ekran::MiniIgre);
        } else {
            Reakcija(reakcija::Odbija);
        }
    } else if (ime == "PlayMusicDugme") {
        if (Voljna()) { UkljuciSobu(soba::Muzika); PustiCarols(); }
        else Reakcija(reakcija::Odbija);
    } else if (ime == "DugmeBackCarols") {
        UkljuciSobu(prethodnaSoba);
        UgasiCarols();
    } else if (ime == "DugmeKlavirSoba") {
        UkljuciSobu(soba::Klavir);
    } else if (ime == "DugmeBackSviranje") {
        UkljuciSobu(prethodnaSoba);
    }
}

// The object appears half a second after the tap and is hidden again two seconds later.
Sequence glavniEkran::PoljubacSeq() {
    co_await Wait(0.5f);
    if (auto* p = Poljubac.get()) p->SetActive(true);
    co_await Wait(2.f);
    if (auto* p = Poljubac.get()) p->SetActive(false);
}

Sequence glavniEkran::PoklonHint() {
    co_await Wait(1.f);
    Prikazi(SobeTutorijali, 12, true);
}

void glavniEkran::PustiCarols() {
    if (dodaci.pokreniCarols) dodaci.pokreniCarols(*this);
    else engine().log().Once("bez-pesama", "Muzicka soba nije ugradjena");
}

void glavniEkran::UgasiCarols() {
    if (dodaci.ugasiCarols) dodaci.ugasiCarols(*this);
}

// ---------------------------------------------------------------- the lamp

void glavniEkran::Lampa() {
    bool prljava = Find("Muve") != nullptr;
    auto* macka = SkriptaMacka.get();
    if (Svetlo) {
        Svetlo = false;
        M::DaliSpava = false;
        Loop(zvuk::Spavanje, false);
        StopSequence("SpavanjeEfekat");
        if (macka) macka->OmoguciKlik();
        if (auto* s = SpavanjeGame.get()) s->SetActive(false);
        Ambijent(Color::White());
        // Energy decides how the cat wakes. At 85 a clean cat was woken too early and complains;
        // at 100 it plays the waking reaction if vracaSeSaSpavanja was set, and otherwise just
        // turns calm. A dirty cat never takes the early branch.
        int e = store().GetInt("EnergijaSpavacaSoba");
        if (e <= 99 && !prljava) {
            Reakcija(reakcija::PreraneBudna);
            Zvuk(zvuk::PreraneBudjenje);
        } else if (vracaSeSaSpavanja) {
            vracaSeSaSpavanja = false;
            Reakcija(reakcija::Budjenje);
        } else {
            Reakcija(reakcija::Mirna);
        }
        Prikazi(SobeTutorijali, 13, false);
        Zvuk(zvuk::LampaUpaljena);
        Lampica(0);
    } else if (!M::DaLiHoceDaSpava || prljava) {
        Prikazi(SobeTutorijali, 13, false);
        // Holds the fallback reaction and becomes 0 once a more specific one has been requested,
        // with hunger tested before the bath. Sharing its name with reakcija:: works because a
        // name before "::" is looked up only among namespaces and types.
        int reakcija = 13;
        if (M::GladnaMacka) {
            Reakcija(reakcija::Gladna);
            reakcija = 0;
            if (!Tutorijal()) StartSequence("Gladna", GladnaOblak(0));
        } else if (M::TraziDaSeKupa) {
            Reakcija(reakcija::HoceKupanje);
            reakcija = 0;
        }
        Svetlo = true;
        Ambijent(Tamna);
        Lampica(1);
        Zvuk(zvuk::LampaUgasena);
        if (reakcija) Reakcija(reakcija);
    } else {
        if (macka) macka->OnemoguciKlik();
        Svetlo = true;
        M::DaliSpava = true;
        Loop(zvuk::Spavanje, true);
        // Stopping first restarts the two-second delay and prevents an earlier run from showing
        // the effect too soon.
        StopSequence("SpavanjeEfekat");
        StartSequence("SpavanjeEfekat", SpavanjeEfekat());
        Ambijent(Tamna);
        if (Find("SpavanjeRoom")) Reakcija(reakcija::Lezanje);
        Send("Komunikacija", "Reklame", std::string("Spavanje"));
        Zvuk(zvuk::LampaUgasena);
        Lampica(1);
    }
}

Sequence glavniEkran::SpavanjeEfekat() {
    co_await Wait(2.f);
    // Two seconds are enough to leave the bedroom, so the room is looked up again before the
    // effect is shown.
    if (Find("SpavanjeRoom"))
        if (auto* s = SpavanjeGame.get()) s->SetActive(true);
}

// With posle at 0 the caller has already requested the hungry reaction and the cloud shows at
// once. With a delay the hunger is checked again after the wait, since the cat may have been fed,
// and the reaction is requested here.
Sequence glavniEkran::GladnaOblak(float posle) {
    if (posle > 0) co_await Wait(posle);
    if (posle > 0) {
        if (!M::GladnaMacka) co_return;
        Reakcija(reakcija::Gladna);
    }
    if (auto* o = OblacicGladnaMacka.get()) o->SetActive(true);
    co_await Wait(2.f);
    if (auto* o = OblacicGladnaMacka.get()) o->SetActive(false);
}

// ---------------------------------------------------------------- reactions and hints

void glavniEkran::PrekiniPaPustiAnim(int n) {
    if (auto* p = Poljubac.get()) p->SetActive(false);
    if (auto* k = poklonKutija.get()) k->SetActive(false);
    Prikazi(SobeTutorijali, 12, false);
    SakrijSve(Pokloni);
    // The short delay lets the calm reaction that callers request just before take hold first;
    // asking for both at once would leave no break between two animations.
    Invoke("prekini", 0.01f, [this, n] { Reakcija(n); });
}

// Tells the player to turn the light on. The room stays dark with Svetlo unchanged, so the next
// tap on the lamp takes the lighting branch of Lampa.
void glavniEkran::UpaliSvetlo() {
    SakrijOblake();
    Prikazi(SobeTutorijali, 13, true);
    if (auto* s = SpavanjeGame.get()) s->SetActive(false);
    StopSequence("SpavanjeEfekat");
    if (auto* m = SkriptaMacka.get()) m->OmoguciKlik();
    Loop(zvuk::Spavanje, false);
    vracaSeSaSpavanja = true;
    Reakcija(reakcija::Mirna);
}

Sequence glavniEkran::OblaciSeq() {
    co_await Wait(4.f);
    // Hides every entry of the list, not just those its starter showed.
    SakrijOblake();
}

void glavniEkran::HoceDaIgraMiniIgrice() {
    SakrijOblake();
    Prikazi(SobeTutorijali, 10, true);
    Prikazi(SobeTutorijali, 11, true);
    StartSequence("Oblaci", OblaciSeq());
}

void glavniEkran::OblaciczaKlavir() {
    SakrijOblake();
    Prikazi(SobeTutorijali, 14, true);
    StartSequence("Oblaci", OblaciSeq());
}

// Opens the music room straight from the how-to-play screen, without the pause that the button on
// the main screen has.
void glavniEkran::UpaliCarolsizHowToPlay() {
    if (Voljna()) { UkljuciSobu(soba::Muzika); PustiCarols(); }
    else Reakcija(reakcija::Odbija);
}

// The piano's own close button leaves the room as its back button does.
void glavniEkran::UkljuciPrethodnu() { Dugme("DugmeBackSviranje"); }

void glavniEkran::UpaliPianoizHowToPlay() {
    if (Voljna()) UkljuciSobu(soba::Klavir);
    else Reakcija(reakcija::Odbija);
}

// The cloud waits a second after the light comes on and is dropped if the cat is no longer hungry
// by then.
void glavniEkran::PoslePaljenjaSvetla() { StartSequence("Gladna", GladnaOblak(1.f)); }

// ---------------------------------------------------------------- gameplay videos

void glavniEkran::OsveziStanjeSnimalo() {
    auto& v = engine().services().video;
    // All conditions must hold, and v is tested before it is used. The result is kept because
    // UkljuciSobu and KrajTutorijala show whole columns and then need to know whether to hide
    // these two again.
    kamcorde = Komunikacija::snimaloSpreman && !Tutorijal() && v && v->IsRecordingSupported();
    Prikazi(DugmiciDesno, 2, kamcorde);
    Prikazi(DugmiciDesno, 4, kamcorde);
}

void glavniEkran::SnimanjeKamerom() {
    auto& v = engine().services().video;
    if (!v || !v->IsRecordingSupported()) {
        Log("Snimanje igre nije dostupno na ovom uredjaju");
        return;
    }
    auto boja = [this](Color c) {
        if (auto* o = ikonicaKamera.get())
            if (auto* sr = o->Get<SpriteRenderer>()) sr->color = c;
    };
    if (!DaLiSnimaKamkorde) {
        // The icon blinks only once the service says the recording really started.
        if (!v->StartRecording()) {
            Log("Snimanje igre nije pocelo");
            return;
        }
        DaLiSnimaKamkorde = true;
        boja(kCrvena);
        StartSequence("Treptanje", TreptanjeKamere());
    } else {
        DaLiSnimaKamkorde = false;
        // The blinking ends before the icon is painted black; a later tick could otherwise turn it
        // red again.
        StopSequence("Treptanje");
        boja(kCrna);
        // The clip is closed first, then titled, then offered for sharing.
        v->StopRecording();
        v->SetMetadata("Kitty", NazivKlipa());
        v->ShowShareDialog();
    }
}

std::string glavniEkran::NazivKlipa() {
    std::string jezik = store().GetString("jezik");
    if (!jezik.empty() && jezik != kEngleski) {
        // Entry 59 of the language, else of the English file: never an empty title.
        for (const std::string& j : {jezik, std::string(kEngleski)}) {
            // A missing, empty or "-" text moves on to the English file. If that fails too, or the
            // language is English or not set, a random built-in title is used.
            auto t = TekstUnosa(kGrupaLokalizacija, j, 59, /*oblikuj=*/false, &engine().log());
            if (t && !t->empty() && *t != "-") return *t;
        }
    }
    return NaziviKlipova[random().Range(0, 5)];
}

Sequence glavniEkran::TreptanjeKamere() {
    // Starts as true because callers have already painted the icon red: it turns black after 0.5 s
    // and red again after 1 s.
    bool crveno = true;
    while (true) {
        co_await Wait(0.5f);
        // A recording the service had to end (a full disk): the icon goes back to rest.
        if (auto& v = engine().services().video; !v || !v->IsRecording()) {
            // Clearing the flag here makes the next tap on the button start a new recording
            // instead of trying to stop one that has ended.
            DaLiSnimaKamkorde = false;
            if (auto* o = ikonicaKamera.get())
                if (auto* sr = o->Get<SpriteRenderer>()) sr->color = kCrna;
            co_return;
        }
        crveno = !crveno;
        if (auto* o = ikonicaKamera.get())
            if (auto* sr = o->Get<SpriteRenderer>()) sr->color = crveno ? kCrvena : kCrna;
    }
}

}  // namespace purrlo
