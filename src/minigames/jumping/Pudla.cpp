/*
 * Runs the cat from its first bounce to its death and revive. Each physics step steers it, wraps
 * it round the screen edges, records its position for the contact tests and asks for new platforms
 * as it climbs. Trigger contacts are sorted by object name into landings, throws, pick-ups,
 * monsters and the death line. Timed effects run as named invokes and sequences, so a new pick-up
 * can cancel an old one. Pausing and dying both set the static Mrtav, which the camera line,
 * clouds and screens read too; dying also stores the record and the statistics.
 */
#include "minigames/jumping/Pudla.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>

#include "game/shared_flags.h"
#include "minigames/common/konvencije.h"
#include "minigames/jumping/KontrolaPlatformi.h"
#include "minigames/jumping/Platforme.h"
#include "minigames/jumping/Pozadina.h"
#include "platform/animation.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/flags.h"
#include "platform/input.h"
#include "platform/store.h"
#include "platform/time.h"

namespace purrlo::jumping {

namespace {

constexpr const char* kIme = "kobeGlavni";
constexpr const char* kRekord = "PoeniBroj";
constexpr float kOsvezavanje = 0.3f;
constexpr float kSmer = 0.005f;
constexpr float kGazenjeIspod = 0.05f, kGazenjeBocno = 0.7f;
constexpr float kKoskaBlizu = 1;
constexpr float kPomerajKrajaIgre = 5;
constexpr float kOzivljavanjeTraje = 2;
// Where a revive puts the cat: over a platform no lower than this below the camera's
// centre (the death line waits 6 below it), and this high above that platform.
constexpr float kOzivljavanjeIspodKamere = 4, kOzivljavanjeIznad = 0.6f;
constexpr float kNagibPun = 6, kNagibNajvise = 0.8f;
// A landing earns the 20 points if it is more than 2 units above the last landing that earned
// them.
constexpr float kPrviPlaceni = 20, kRazmakPlacenih = 2;

void Prikazi(const ObjectRef& o, bool on) {
    if (GameObject* g = o.get()) g->SetActive(on);
}

// The animator may sit on the touched object, its parent or a child; the first one found in that
// order gets the trigger, and with none nothing happens.
void Okidac(GameObject& o, const char* trigger) {
    Animator* a = o.Get<Animator>();
    if (!a && o.parent()) a = o.parent()->Get<Animator>();
    if (!a) a = o.GetInChildren<Animator>();
    if (a) a->SetTrigger(trigger);
}

// Stored upgrade levels outside 0..4 read as the nearest level.
int Nivo(const Store& s, const char* key) { return std::clamp(s.GetInt(key), 0, Pudla::kNivoa - 1); }

std::string DveDecimale(float v) {
    char b[32];
    std::snprintf(b, sizeof b, "%.2f", v);
    return b;
}

}  // namespace

void Pudla::Messages(MessageTable& t) {
    t.On("Pauziraj", &Pudla::Pauziraj);
    t.On("Odpauziraj", &Pudla::Odpauziraj);
    t.On("Ozivi", &Pudla::Ozivi);
}

void Pudla::RegistrujZastavice() {
    // Start runs again on every load of the scene, while the static guard lets the registration
    // happen once per process.
    static const bool once = [] {
        Flags::Register("PoeniBroj", &PoeniBroj);
        return true;
    }();
    (void)once;
}

Rigidbody* Pudla::Telo() const { return gameObject().Get<Rigidbody>(); }
BoxCollider* Pudla::Kutija() const { return gameObject().Get<BoxCollider>(); }

void Pudla::Zvuk(int n) {
    if (AudioSource* s = SoundAt(*this, kIme, Zvuci, n)) PlaySoundFromStart(*this, kIme, *s, n);
}

void Pudla::ZaustaviZvuk(int n) {
    AudioSource* s = SoundAt(*this, kIme, Zvuci, n);
    if (s && s->isPlaying()) StopSound(*this, kIme, *s, n);
}

void Pudla::Brzina(float vy) {
    if (Rigidbody* rb = Telo()) rb->SetVelocity({rb->velocity().x, vy, 0});
}

// The count stops at the largest int instead of overflowing. Uputstvo reads it and hides the hint
// at the second bounce; springs and trampolines set the speed directly and are not counted.
void Pudla::Odskok() {
    Brzina(kOdskok);
    odskoci = SaturatingAdd(odskoci, 1);
}

void Pudla::OnEnable() {
    if (GameObject* c = gameObject().child(0)) c->SetActive(true);
}

void Pudla::Start() {
    RegistrujZastavice();
    Physics::SetGravity(engine(), {0, -20, 0});
    const Store& s = store();
    DuzinaMega = DuzineMEGE[Nivo(s, "NivoMega")];
    DuzinaStit = DuzineSTITOVI[Nivo(s, "NivoStit")];
    DuzinaMagnet = DuzineMAGNETI[Nivo(s, "NivoMagnet")];
    DuzinaDupli = DuzineDUPLI[Nivo(s, "NivoDupli")];
    DuzinaElisa = DuzineELISE[Nivo(s, "NivoElisa")];
    DuzinaRaketa = DuzineRAKETE[Nivo(s, "NivoRaketa")];
    // Mrtav and PoeniBroj are static, so values from the previous round would otherwise carry into
    // this one.
    Mrtav = false;
    BrzinaVel = {0, 0, 0};
    PoeniBroj = 0;
    if (Camera* cam = engine().mainCamera()) {
        // Granica is the left edge and therefore negative; the right edge is -Granica. The larger
        // value wins, so a wide screen is cut to NajvecaPolaSirine: with an edge at -8 and a limit
        // of 3 it becomes -3.
        const float x = cam->ScreenToWorldPoint({0, static_cast<float>(engine().screen().height), 10}).x;
        Granica = std::max(x, -NajvecaPolaSirine);
    }
    PocetnoVreme = time().timeSinceLevelLoad();
    pozicijaKontakta_ = gameObject().position();
    CatFlags::UsaoUMiniIgricu = true;
    Send("brojacAchivement", "PovecajJump");
}

// The pointer steering is a setting of the shared input, so it would stay switched on after this
// scene.
void Pudla::OnDestroy() { input().SetPointerTilt(false, 0); }

void Pudla::Update() {
    // Back closes a showing ad first and pauses on the next press. While the game is paused Mrtav
    // is true, and the key is left to PauzaJump.
    if (input().backPressed() && !Mrtav) {
        if (mini::ReklamaPrikazana()) mini::SkloniReklamu(*this);
        else Pauziraj();
    }
}

bool Pudla::VuceSePlatforma() const {
    const GameObject* o = Vucenje.get();
    const auto* k = o ? o->Get<KliktanjeNaPlatforme>() : nullptr;
    return k && k->Pomeraj;
}

void Pudla::OsveziTekstove() {
    const float sada = time().timeSinceLevelLoad();
    // Limits the text work to about three times a second; the greatest height is sampled at the
    // same moments.
    if (sada - vreme <= kOsvezavanje) return;
    vreme = sada;
    const float y = gameObject().position().y;
    if (y > maxVisina) {
        maxVisina = y;
        if (TextRenderer* t = VisinaText.get()) t->text = DveDecimale(maxVisina);
    }
    if (TextRenderer* t = PoeniText.get()) t->text = std::to_string(Poeni());
}

void Pudla::Okreni() {
    Levo = !Levo;
    for (int i = 0; i < 2; ++i)
        if (GameObject* c = gameObject().child(i)) c->localEulerAngles.y += 180;
}

void Pudla::FixedUpdate() {
    GameObject& g = gameObject();
    if (!Mrtav) {
        OsveziTekstove();
        // A held finger or mouse on one half of the screen steers like a tilt, unless it
        // holds a moving platform: then it moves the platform only. Asked here, after every
        // Update, so that the press which picks a platform up does not steer either.
        input().SetPointerTilt(!VuceSePlatforma(), static_cast<float>(engine().screen().width));
        float a = input().acceleration().x;
        if (std::fabs(a) > 1) a = a > 0 ? 1.f : -1.f;
        // The tilt is first cut to -1..1, so a tilt of 0.6 moves the cat 0.1 units per physics
        // step and a full tilt about 0.167.
        pommm = std::clamp(a / kNagibPun, -kNagibNajvise, kNagibNajvise);
        // Direction closes a fifth of the gap each step, so the cat does not turn round at a brief
        // wobble. When pommm goes from 0.1 to -0.1, Direction runs 0.06, 0.028, 0.0024, -0.018,
        // and the cat turns on the fourth step.
        Direction += (pommm - Direction) * 0.2f;
        Vec3 p = g.position();
        p.x += pommm;
        if ((Direction < -kSmer && !Levo) || (Direction > kSmer && Levo)) Okreni();
        // Leaving at one side brings the cat in at the other. With Granica = -3, x = -3.1 becomes
        // 3; that is not beyond the right edge, so the cat is not sent back on the next step.
        if (p.x < Granica) p.x = -Granica;
        else if (p.x > -Granica) p.x = Granica;
        g.SetPosition(p);
        if (GameObject* m = ManjaPudla.get())
            if (auto* an = m->Get<Animator>())
                if (Rigidbody* rb = Telo()) an->SetFloat("Brzina", rb->velocity().y);
    }
    // PadaNa and NaMonstera compare against this recorded position, not against where the cat is
    // when the contact is reported. It must be taken after steering and wrapping, or the sideways
    // distance would be a step old.
    pozicijaKontakta_ = g.position();
    const float y = g.position().y;
    // The generator gets the old mark, from which it works out the section's height, while the new
    // mark is the height really reached. With a step of 5 and a mark at 0, passing at 5.3 sends 0
    // and puts the next trigger above 10.3. One physics step asks for one section at most.
    if (y > PozicijaZaPravljenje + kKorakVisine) {
        const float staro = PozicijaZaPravljenje;
        PozicijaZaPravljenje = y;
        if (KontrolaPlatformi* k = Kontrola.get()) k->Presao5Metra(staro);
        PovecajPoene(8);
    }
}

// A landing needs a falling cat, a platform far enough below the recorded position and a small
// sideways distance, so a cat rising through a platform is not bounced. Without a body nothing
// counts as a landing.
bool Pudla::PadaNa(const GameObject& x) const {
    Rigidbody* rb = Telo();
    const Vec3 c = pozicijaKontakta_, p = x.position();
    return rb && rb->velocity().y < 0 && p.y < c.y - kPadIspod && std::fabs(p.x - c.x) < kPadBocno;
}

void Pudla::OnTriggerEnter(GameObject& other) { Kontakt(other); }

namespace {

// What landing on each platform body adds: points and the message to the platform.
struct PlatformaOpis {
    const char* telo;
    float poeni;
    const char* poruka;  // to the platform object; nullptr: none
};
// Names must match the body objects exactly. These points come on top of the 20 for a new height:
// a first landing on a switch higher up adds 20 and then 21.
constexpr PlatformaOpis kPlatforme[] = {
    {"PlatformaDete", 0, nullptr},          {"PlatformaDetePomeranje", 100, "SkocioNaMene"},
    {"PlatformaDetePomeranje2", 0, nullptr}, {"PlatformaPrekidac", 21, "PromeniStanje"},
    {"PlatformaPojavljivanje", 52, "SkocioNaMene"}, {"PlatformaDeteLevo", 0, nullptr},
    {"PlatformaDeteGore", 0, nullptr},      {"PlatformaDeteNestaje", 0, "UgasiSeSkocio"},
    {"PlatformaKadSkocis", 0, nullptr},
};

const PlatformaOpis* TeloPlatforme(const std::string& ime) {
    for (const PlatformaOpis& p : kPlatforme)
        if (ime == p.telo) return &p;
    return nullptr;
}

}  // namespace

// Maps an object's name to its handler. A new kind of pick-up needs an entry here, because Kontakt
// ignores names it does not find.
const Pudla::Kontakti& Pudla::TabelaKontakata() {
    static const Kontakti t = {
        {"PlatformaLazna", &Pudla::NaLaznu}, {"Feder", &Pudla::NaFeder},       {"Odskocna", &Pudla::NaOdskocnu},
        {"Raketa", &Pudla::NaRaketu},        {"Elisa", &Pudla::NaElisu},       {"KrajIgre", &Pudla::NaKrajIgre},
        {"Koska", &Pudla::NaKosku},          {"Monster", &Pudla::NaMonstera},  {"MegaSize", &Pudla::NaMegu},
        {"Stit", &Pudla::NaStit},            {"Magnet", &Pudla::NaMagnet},     {"DupliPoeni", &Pudla::NaDupli},
    };
    return t;
}

void Pudla::Kontakt(GameObject& x) {
    if (const PlatformaOpis* opis = TeloPlatforme(x.name)) {
        // A platform touched from below or from the side ends here without effect.
        if (PadaNa(x)) NaPlatformu(x, opis->poeni, opis->poruka);
        return;
    }
    const Kontakti& t = TabelaKontakata();
    if (auto it = t.find(x.name); it != t.end()) (this->*(it->second))(x);
}

void Pudla::NaPlatformu(GameObject& telo, float poeni, const char* poruka) {
    const float y = telo.position().y;
    Odskok();
    // Bouncing again on the same platform, or on one slightly higher, earns nothing here. After a
    // paid landing at 10, one at 11.5 does not pay; one at 12.5 does and becomes the new
    // reference.
    if (PozicijaPrethodnaPlatforma < y - kRazmakPlacenih) {
        PozicijaPrethodnaPlatforma = y;
        PovecajPoene(kPrviPlaceni);
    }
    Zvuk(zvuk::Doskok);
    GameObject* platforma = telo.parent();
    if (!platforma) return;
    if (poeni > 0) PovecajPoene(poeni);
    if (poruka) platforma->SendMessage(poruka);
    // A vanish-when-jumped platform gets no message: it is simply gone.
    if (telo.name == "PlatformaKadSkocis") platforma->SetActive(false);
}

void Pudla::NaLaznu(GameObject& x) {
    if (!PadaNa(x)) return;
    // With BrojkaPudlica at 1 the fake platform holds like a plain one. Otherwise it breaks and
    // the cat gets no bounce, so it goes on falling.
    if (BrojkaPudlica == 1) {
        Odskok();
        Zvuk(zvuk::Doskok);
        return;
    }
    PovecajPoene(8);
    Okidac(x, "Pukni");
    Zvuk(zvuk::Lazna);
}

void Pudla::Baci(GameObject& x, const Bacanje& b) {
    if (Leti() || !PadaNa(x)) return;
    PovecajPoene(b.poeni);
    this->*b.aktivno = true;
    Okidac(x, "Skocio");
    Brzina(b.brzina);
    // The flag stays true for b.traje seconds. The lambda copies the member pointer, because b is
    // a temporary of the caller and is gone when the timer fires.
    Invoke(b.ime, b.traje, [this, a = b.aktivno] { this->*a = false; });
    Zvuk(b.zvuk);
}

void Pudla::NaFeder(GameObject& x) { Baci(x, {"Feder", 34, kFeder, kFederTraje, &Pudla::FederAktivan, zvuk::Feder}); }

void Pudla::NaOdskocnu(GameObject& x) {
    Baci(x, {"Odskocna", 60, kTrampolina, kTrampolinaTraje, &Pudla::OdskocnaAktivna, zvuk::Trampolina});
}

void Pudla::NaRaketu(GameObject& x) {
    // Rocket and propeller both set the gravity scale and the speed, so one is refused while the
    // other runs; otherwise the first to end would bring gravity back under the second.
    if (RaketaAktivna || ElisaUkljucena) return;
    RaketaAktivna = true;
    Prikazi(Zmaj1, true);
    x.SetActive(false);
    StartSequence("Raketa", RaketaTok());
    Zvuk(zvuk::Raketa);
    RaketaZvukTraje = true;
}

void Pudla::NaElisu(GameObject& x) {
    if (RaketaAktivna || ElisaUkljucena) return;
    ElisaUkljucena = true;
    x.SetActive(false);
    StartSequence("Elisa", ElisaTok());
    Zvuk(zvuk::Elisa);
    ElisaZvukTraje = true;
}

void Pudla::NaKrajIgre(GameObject& x) {
    Zvuk(zvuk::Smrt);
    // Must come before PoginuoSiSkroz, whose statistics use this flag to choose between a monster
    // death and a missed platform.
    UbioGaMonster = false;
    PoginuoSiSkroz();
    x.Translate({0, -kPomerajKrajaIgre, 0});  // not touched again at once
}

void Pudla::NaKosku(GameObject& x) {
    PovecajPoene(2);
    const Vec3 k = x.position(), c = gameObject().position();
    // Being within 1 unit on either axis is enough to take the bone at once. The points are added
    // at the contact, before a drawn bone has reached the cat.
    if (std::fabs(k.y - c.y) < kKoskaBlizu || std::fabs(k.x - c.x) < kKoskaBlizu) x.SendMessage("PokupioTeBezMagnet");
    else if (auto* koska = x.Get<Koska>()) koska->PokupioTe(&gameObject());  // through the magnet's wide trigger
}

void Pudla::NaMonstera(GameObject& x) {
    if (Leti()) return;
    Rigidbody* rb = Telo();
    const bool pada = rb && rb->velocity().y < 0;
    const Vec3 m = x.position(), k = pozicijaKontakta_;
    // The stomp is tested before the shield, so a shielded cat that lands on a monster still
    // bounces and removes it. The shield decides the other contacts, which cost an unprotected cat
    // its life.
    if (pada && m.y < k.y - kGazenjeIspod && std::fabs(m.x - k.x) < kGazenjeBocno) {
        Odskok();
        PovecajPoene(24);
        if (GameObject* p = x.parent()) p->SetActive(false);
    } else if (PokupljenStit || BrojkaPudlica == 2) {
        PovecajPoene(11);
        if (pada) Log("UbijMonstera");
    } else {
        Log("KrajIgre");
        PoginuoSiSkroz();
        Zvuk(zvuk::Smrt);
    }
}

void Pudla::NaMegu(GameObject& x) {
    if (Leti()) return;
    PovecajPoene(15);
    x.SetActive(false);
}

void Pudla::NaStit(GameObject& x) {
    PovecajPoene(15);
    x.SetActive(false);
    PokreniStit();
}

void Pudla::NaMagnet(GameObject& x) {
    PovecajPoene(15);
    x.SetActive(false);
    PokreniMagnet();
}

void Pudla::NaDupli(GameObject& x) {
    PovecajPoene(15);
    x.SetActive(false);
    PokreniDupli();
}

// ---- timed power-ups ----

Sequence Pudla::Treptanje(ObjectRef o, float cekaj) {
    // Callers pass the effect's length minus 1. The five steps last 0.1 + 0.1 + 0.2 + 0.2 + 0.2 =
    // 0.8 s, so the object is shown again for the last 0.2 s before the effect ends.
    co_await Wait(cekaj);
    struct Korak { bool vidljiv; float traje; };
    for (Korak k : {Korak{false, 0.1f}, {true, 0.1f}, {false, 0.2f}, {true, 0.2f}, {false, 0.2f}}) {
        Prikazi(o, k.vidljiv);
        co_await Wait(k.traje);
    }
    Prikazi(o, true);
}

void Pudla::PokreniStit() {
    // A second shield starts a full new period. If the old timer were left running, it would
    // switch the new shield off early, and the old blinking would go on beside the new one.
    CancelInvoke("KrajStit");
    StopSequence("TreptanjeStit");
    PokupljenStit = true;
    Prikazi(Stit, true);
    StartSequence("TreptanjeStit", Treptanje(Stit, DuzinaStit - 1));
    Invoke("KrajStit", DuzinaStit, [this] {
        PokupljenStit = false;
        Prikazi(Stit, false);
    });
}

void Pudla::PokreniMagnet() {
    CancelInvoke("KrajMagnet");
    StopSequence("TreptanjeMagnet");
    Magnet = true;
    Prikazi(MagnetEff, true);
    Prikazi(MagnetColl, true);
    // Blinks the visible effect but not MagnetColl, so the magnet keeps catching bones during its
    // last second.
    StartSequence("TreptanjeMagnet", Treptanje(MagnetEff, DuzinaMagnet - 1));
    Invoke("KrajMagnet", DuzinaMagnet, [this] {
        Magnet = false;
        Prikazi(MagnetEff, false);
        Prikazi(MagnetColl, false);
    });
}

void Pudla::PokreniDupli() {
    Dupli = true;
    Prikazi(DupliEff, true);
    // A second charm does not extend the first: the first period's end stops both.
    Invoke("KrajDupli", DuzinaDupli, [this] {
        Dupli = false;
        Prikazi(DupliEff, false);
    });
}

Sequence Pudla::ElisaTok() {
    Prikazi(ElisaGame, true);
    // Without gravity the cat climbs at a constant speed for the whole flight. The speed is not
    // reset at the end, so the cat coasts on and slows once gravity returns.
    if (Rigidbody* rb = Telo()) rb->SetGravityScale(0);
    Brzina(kElisa);
    StartSequence("TreptanjeElisa", Treptanje(ElisaGame, DuzinaElisa - 1));
    co_await Wait(DuzinaElisa);
    StopSequence("TreptanjeElisa");
    Prikazi(ElisaGame, false);
    if (Rigidbody* rb = Telo()) rb->SetGravityScale(1);
    ZaustaviZvuk(zvuk::Elisa);
    ElisaZvukTraje = false;
    // ElisaUkljucena outlasts the flight by half a second, and until then a new rocket or
    // propeller is refused.
    co_await Wait(0.5f);
    ElisaUkljucena = false;
}

Sequence Pudla::RaketaTok() {
    if (Rigidbody* rb = Telo()) rb->SetGravityScale(0);
    Brzina(kRaketa);
    co_await Wait(DuzinaRaketa);
    if (Rigidbody* rb = Telo()) rb->SetGravityScale(1);
    ZaustaviZvuk(zvuk::Raketa);
    RaketaZvukTraje = false;
    Prikazi(Zmaj1, false);
    // Hidden at the end of the flight, the rocket shows, hides and shows again at 0.1 s intervals.
    // RaketaAktivna stays true through these 0.4 s, although gravity is already back.
    for (bool on : {true, false, true}) {
        co_await Wait(0.1f);
        Prikazi(Zmaj1, on);
    }
    co_await Wait(0.1f);
    RaketaAktivna = false;
    Prikazi(Zmaj1, false);
}

// ---- pause, death, revive ----

void Pudla::Pauziraj() {
    // Stops the flight sounds but leaves ElisaZvukTraje and RaketaZvukTraje alone, so that
    // Odpauziraj knows which to start again.
    ZaustaviZvuk(zvuk::Elisa);
    ZaustaviZvuk(zvuk::Raketa);
    Prikazi(HUD, false);
    // Saved so that Odpauziraj can let the jump go on with the same speed.
    if (Rigidbody* rb = Telo()) BrzinaVel = rb->velocity();
    if (BoxCollider* b = Kutija()) b->enabled = false;
    Mrtav = true;
    Prikazi(PauzaEkran, true);
    time().SetTimeScale(0);
}

void Pudla::Odpauziraj() {
    if (ElisaZvukTraje) Zvuk(zvuk::Elisa);
    if (RaketaZvukTraje) Zvuk(zvuk::Raketa);
    time().SetTimeScale(1);
    Prikazi(HUD, true);
    Prikazi(PauzaEkran, false);
    Mrtav = false;
    if (BoxCollider* b = Kutija()) b->enabled = true;
    if (Rigidbody* rb = Telo()) rb->SetVelocity(BrzinaVel);
}

void Pudla::OnApplicationPause(bool paused) {
    // Without the Mrtav test a dead cat could be paused, and resuming would then clear Mrtav and
    // bring it back behind the end screen.
    if (paused && !Mrtav) Pauziraj();
}

void Pudla::PoginuoSiSkroz() {
    if (Rigidbody* rb = Telo()) {
        rb->SetKinematic(true);
        rb->SetVelocity({0, 0, 0});  // a dead cat stays where it died
        rb->SetGravityScale(0);
    }
    Log("Poginuo");
    if (BoxCollider* b = Kutija()) b->enabled = false;
    Mrtav = true;
    const int poeni = Poeni();
    const int best = store().GetInt(kRekord);
    int prikaz = best;
    // best keeps the old record, because the badge below compares against it again. With 500
    // stored and 620 scored, 620 is saved and shown with the badge; equalling 500 gives no badge.
    if (best < poeni) {
        store().SetInt(kRekord, poeni);
        prikaz = poeni;
    }
    Prikazi(NoviRekord, best < poeni);
    // The leaderboard hook lives on the hub; a game started without it just skips it.
    if (!Send("Komunikacija", "ScorezaJump", prikaz))
        engine().log().Once("jump-no-hub", "Jumping Kitty: no hub, best score not submitted");
    if (TextRenderer* t = HighScoreText.get()) t->text = std::to_string(prikaz);
    SacuvajVrednosti();
    if (TextRenderer* t = ScoreText.get()) t->text = std::to_string(poeni);
    Prikazi(GameOverEkran, true);
    CatFlags::PoceoDaIgraMiniIgricu = true;
}

namespace {

// A stored time or mean as a finite number (a damaged NaN or infinity reads as 0).
float Konacno(float v) { return std::isfinite(v) ? v : 0.f; }
// Converting a double outside the float range is undefined, so the value is clamped first: 1e39
// becomes FLT_MAX.
float Konacno(double v) {
    if (!std::isfinite(v)) return 0;
    return static_cast<float>(std::clamp(v, -static_cast<double>(FLT_MAX), static_cast<double>(FLT_MAX)));
}

}  // namespace

int Pudla::Poeni() {
    if (!std::isfinite(PoeniBroj)) return 0;
    // Drops the fraction, so 99.9 reads as 99, and a negative total reads as 0. The clamp is done
    // in double because a float cannot hold INT_MAX exactly and would round it up past the int
    // range.
    return static_cast<int>(std::clamp(static_cast<double>(PoeniBroj), 0.0, static_cast<double>(INT_MAX)));
}

// Every statistic stays finite and every count stops at the largest int.
void Pudla::SacuvajVrednosti() {
    Store& s = store();
    const double t = Konacno(time().timeSinceLevelLoad() - PocetnoVreme);
    s.SetFloat("LongestPlayTime", Konacno(std::max<double>(Konacno(s.GetFloat("LongestPlayTime")), t)));
    // A damaged count below zero reads as no games, so the mean never divides by zero.
    const int n = std::max(0, s.GetInt("TotalGamesPlayed"));
    s.SetInt("TotalGamesPlayed", SaturatingAdd(n, 1));
    s.SetFloat("TotalPlayTime", Konacno(static_cast<double>(Konacno(s.GetFloat("TotalPlayTime"))) + t));
    s.SetFloat("LastPlayTime", Konacno(t));
    const double prosek = Konacno(s.GetFloat("AverageScore"));
    // Rebuilds the old sum from the mean and the count before this game: with 4 games at 100 and a
    // new score of 200 it is (100 * 4 + 200) / 5 = 120. Adding 1 in double avoids an overflow at
    // the largest count.
    s.SetFloat("AverageScore", Konacno((prosek * n + Konacno(PoeniBroj)) / (static_cast<double>(n) + 1)));
    s.IncrementInt(UbioGaMonster ? "JumpedInMonster" : "MissedPlatform");
}

// A revived cat comes back over the lowest plain platform well inside the view, not
// where it fell (beside the death line, which returns to its place under the camera).
void Pudla::VratiUIgru() {
    Camera* cam = engine().mainCamera();
    if (!cam) return;
    // With the camera at 100 and a half height of 5, platforms between 96 and 105 qualify, and the
    // lowest active one is taken.
    const float dno = cam->gameObject().position().y - kOzivljavanjeIspodKamere;
    const float vrh = cam->gameObject().position().y + cam->orthographicSize;
    const GameObject* izbor = nullptr;
    engine().world().ForEach([&](GameObject& o) {
        if (o.name != "PlatformaDete" || !o.activeInHierarchy()) return;
        const float y = o.position().y;
        if (y > dno && y < vrh && (!izbor || y < izbor->position().y)) izbor = &o;
    }, false);
    Vec3 p = gameObject().position();
    // Used when no platform qualifies: the cat keeps its x and returns at the camera's height.
    p.y = cam->gameObject().position().y;
    if (izbor) p = {izbor->position().x, izbor->position().y + kOzivljavanjeIznad, p.z};
    gameObject().SetPosition(p);
    // Until the next physics step the contact tests would otherwise still measure from the place
    // of death.
    pozicijaKontakta_ = p;
}

void Pudla::Ozivi() {
    // The cat is moved while its collider is still off, so it does not touch what killed it when
    // the collider comes back.
    VratiUIgru();
    Ozivljavanje = true;
    // Protects the cat from monsters for the first 2 seconds, using the shield's flag without its
    // picture; the timer below takes it away.
    PokupljenStit = true;
    Prikazi(HoverManja, true);
    Prikazi(HUD, true);
    Mrtav = false;
    if (Rigidbody* rb = Telo()) {
        rb->SetGravityScale(1);
        rb->SetKinematic(false);
        rb->SetVelocity({0, kOzivi, 0});
    }
    if (BoxCollider* b = Kutija()) b->enabled = true;
    Invoke("KrajOzivljavanja", kOzivljavanjeTraje, [this] {
        Prikazi(HoverManja, false);
        Ozivljavanje = false;
        PokupljenStit = false;
    });
}

void MagnetKoske::OnTriggerEnter(GameObject& other) {
    // The magnet's trigger is wider than the cat, so it passes on bones alone; other objects, such
    // as monsters, would otherwise act from a distance.
    if (other.name != "Koska") return;
    if (Pudla* p = pudla.get()) p->Kontakt(other);
}

}  // namespace purrlo::jumping
