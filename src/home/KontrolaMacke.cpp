/*
 * Turns presses, drags and releases on the cat into numbered animations with sounds, carries food
 * to the mouth, and runs the idle wait that opens the listening object. Update drives it: a press
 * goes to Pritisak, which keeps the hit name in rez and raises a Poceo flag or starts a sequence,
 * and the release goes to Pustanje, which acts on that state. PustiAnimaciju restarts the wait
 * "Cekaj" with the clip's length. A path that stops the wait without it leaves the cat in its pose
 * until something calls Cekaj again.
 */
#include "home/KontrolaMacke.h"

#include <cmath>

#include "game/numbers.h"
#include "game/scene_layers.h"
#include "game/touch.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/random.h"
#include "platform/store.h"

namespace purrlo {

// The hot peppers are the plate children named "...Slot777".
static bool JeLiPapricica(const std::string& ime) {
    // Whole names are compared, so another food whose name merely contains "HranaPrviSlot" is not
    // a pepper.
    return ime == "HranaPrviSlot777" || ime == "HranaDrugiSlot777" || ime == "HranaTreciSlot777";
}


namespace {
constexpr float kDubinaHrane = 8.823821f;   // drag depth of food in front of the main camera
constexpr float kDuzinaZraka = kCatHitRay;  // the cat is picked with a longer ray
constexpr float kKorakVracanja = 0.05f;     // food flying home, units per frame
constexpr Color kCrvena{1, 0, 0, 1};

bool Sadrzi(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }
}  // namespace


void KontrolaMacke::Messages(MessageTable& t) {
    t.On("PremiumAnimacije", &KontrolaMacke::PremiumAnimacije);
    t.On("OmoguciKlik", &KontrolaMacke::OmoguciKlik);
    t.On("OnemoguciKlik", &KontrolaMacke::OnemoguciKlik);
    t.On("PodesiDaLiJePrljava", &KontrolaMacke::PodesiDaLiJePrljava);
    t.On("TrakaSahranom", &KontrolaMacke::TrakaSahranom);
    t.On("PodesiKuhinjuZaTutorijal", &KontrolaMacke::PodesiKuhinjuZaTutorijal);
    t.On("UgashenoSnimanje", &KontrolaMacke::UgashenoSnimanje);
    t.On("PrekiniCekanje", &KontrolaMacke::PrekiniCekanje);
}

// ---------------------------------------------------------------- helpers

bool KontrolaMacke::Tutorijal() const { return !store().HasKey("tutorijal"); }

Camera* KontrolaMacke::MainCamera() const { return engine().mainCamera(); }

// Animation numbers reach the animator only through here, so the dance rule below covers every
// caller. With MuzickaSoba up and PlesMacke at 5, a request for 1 writes 5; other requests pass
// unchanged.
void KontrolaMacke::SetAnim(int a) {
    // While the songs play, standing still means dancing on: the cat never shows its
    // idle pose between two dance moves.
    if (a == 1 && MuzickaSoba && PlesMacke != 0) a = PlesMacke;
    if (auto* an = MackaAnim.get()) an->SetInteger("MackaAnimacija", a);
}

// Reads the parameter back, so after a dance replaced the idle pose this gives the dance number,
// not 1. Without an animator it gives 0.
int KontrolaMacke::animacija() const {
    auto* an = MackaAnim.get();
    return an ? an->GetInteger("MackaAnimacija") : 0;
}

void KontrolaMacke::ZaustaviZvuk() { Send("ZvuciSve", "ZaustaviZvuk"); }
void KontrolaMacke::PustiZvuk(int s) { ZaustaviZvuk(); Send("ZvuciSve", "PustiZvuk", s); }
void KontrolaMacke::PustiLoop(int s) { Send("ZvuciSve", "PustiLoop", s); }
void KontrolaMacke::ZaustaviLoop(int s) { Send("ZvuciSve", "ZaustaviLoop", s); }
// The delayed call sends "PustiZvuk" directly and not through the helper, so it does not first
// stop a sound that began during the delay.
void KontrolaMacke::ZvukPosle(int s, float posle) {
    ZaustaviZvuk();
    // Each delayed sound is its own call: several may wait side by side.
    Invoke("zvuk", posle, [this, s] { Send("ZvuciSve", "PustiZvuk", s); });
}

void KontrolaMacke::Slusalac(bool on) {
    if (auto* o = SlushanjeObjekat.get()) o->SetActive(on);
}

void KontrolaMacke::SkloniSlusaoca() {
    GameObject* o = SlushanjeObjekat.get();
    // This early return makes repeated calls harmless: Update and Pritisak both call this for the
    // same press.
    if (!o || !o->activeSelf()) return;
    // Hidden by its own controller, as at the end of a window: the cat idles and its
    // idle wait starts again, or a touch on empty floor (or one during a phrase) would
    // end the listening cycle for good.
    o->SendMessage("PrekiniSlushanje");
    if (o->activeSelf()) o->SetActive(false);  // a listening object without its controller
}

float KontrolaMacke::DuzinaAnimacije(int a) const {
    // The animation number is itself the index. With 20 entries, animation 42 lies past the end
    // and gets 1.5 seconds, as does an entry of 0.
    if (a >= 0 && a < static_cast<int>(DuzineAnimacije.size()) && DuzineAnimacije[a] > 0) return DuzineAnimacije[a];
    // A list shorter than the animation number (or a hole in it) must not stall the
    // idle cycle: fall back to a typical clip length.
    Engine::current()->log().Once("DuzineAnimacije:" + std::to_string(a),
                                  "DuzineAnimacije nema duzinu za animaciju " + std::to_string(a));
    return kPodrazumevanaDuzina;
}

// ---------------------------------------------------------------- lifecycle

void KontrolaMacke::Start() {
    Sirina = static_cast<float>(engine().screen().width);
    // With nothing else happening, the listener can open 2.8 seconds after the start: these 2
    // seconds plus the 0.8 second pause in CekajSeq.
    Cekaj(2.f);
    // While this flag is up, PojediHranu leaves the slot scripts alone. In the tutorial it falls
    // after the first chewing or on the "TrakaSahranom" message.
    if (!Tutorijal()) trakaSaHranom = false;
}

void KontrolaMacke::Update() {
    // Chili tint: a fixed fraction of the way to the target every frame.
    if (MackaMat && (KaCrveno || KaBelo)) {
        // The step is per frame, so the pace follows the frame rate. The 2.5 seconds of reddening
        // at 60 frames a second make 150 steps, which cover 1 - 0.995^150, about 53 percent of the
        // way to red.
        if (KaCrveno) MackaMat->color = Color::Lerp(MackaMat->color, kCrvena, 0.005f);
        else MackaMat->color = Color::Lerp(MackaMat->color, Color::White(), 0.021f);
    }
    // Dragging and flying home do not compete for the food: PocniHrana clears VratiHranu, and
    // PustiHranu clears PoceoHrana before it raises VratiHranu.
    if (PoceoHrana) HranaPrati();
    if (VratiHranu) {
        if (auto* h = Hrana1.get()) {
            // MoveTowards does not overshoot; a food dropped 1 unit from its plate is home in
            // about 20 frames.
            Vec3 p = Vec3::MoveTowards(h->position(), PocetnaPozHrana, kKorakVracanja);
            h->SetPosition(p);
            if (Vec3::Distance(p, PocetnaPozHrana) < 0.001f) {
                VratiHranu = false;
                PodigoHranu = false;
                MozeSlushanje = true;
            }
        } else {
            // The food object is gone, so the flight is called off; otherwise both flags would
            // stay up with nothing to move.
            VratiHranu = false;
            PodigoHranu = false;
        }
    }
    // A touch that lands on the interface (an overlay, the hub's column, a button) is
    // the interface's, from press to release: the cat behind it feels nothing. Any
    // press, wherever it lands, still ends a listening window.
    auto& in = input();
    if (in.GetMouseButtonDown()) {
        SkloniSlusaoca();
        naEkranu_ = NaEkranu(in.mousePosition());
        if (!naEkranu_) Pritisak(in.mousePosition());
    }
    // The press is handled before the release, so a tap that begins and ends within one frame
    // still finds rez and the start position set.
    if (in.GetMouseButtonUp()) {
        if (!naEkranu_) Pustanje(in.mousePosition());
        naEkranu_ = false;
    }
}

bool KontrolaMacke::NaEkranu(Vec2 p) const {
    Camera* glavna = MainCamera();
    // The main camera is left out even if its mask holds the interface layer, because what it hits
    // is the cat and the room, which Pritisak looks up itself.
    for (Camera* c : engine().cameras())
        if (c != glavna && (c->cullingMask & LayerBit(kLayerUI)) && !HitAt(c, p).empty()) return true;
    return false;
}

// ---------------------------------------------------------------- animation and idle wait

void KontrolaMacke::PustiAnimaciju(int a) {
    // Counts started reactions; Pustanje uses the count to decide when the cat wants a mini-game.
    ++brojac;
    StopSequence("Cekaj");
    SetAnim(a);
    // Without a CatRoot, the script's own object stands in for the body.
    GameObject* telo = CatRoot.get() ? CatRoot.get() : &gameObject();
    // With the body hidden, the old wait has been stopped and no new one begins, so the listener
    // cannot open over a cat that is not shown.
    if (telo->activeInHierarchy()) Cekaj(DuzinaAnimacije(a));
}

void KontrolaMacke::Cekaj(float d) {
    // Only one wait may run. An older one left alive would put the cat into idle in the middle of
    // the new clip.
    StopSequence("Cekaj");
    StartSequence("Cekaj", CekajSeq(d));
}

Sequence KontrolaMacke::CekajSeq(float d) {
    Slusalac(false);
    co_await Wait(d);
    // Raised before the 0.8 second pause and tested after it: a press during the pause lowers it
    // again, and the listener stays shut.
    MozeSlushanje = true;
    // A sleeping cat keeps its lying pose when the wait runs out.
    if (!Spavanje) SetAnim(1);
    co_await Wait(0.8f);
    auto* sl = SlushanjeObjekat.get();
    // All conditions are read after the pause, so a drag, an overlay or the music room that began
    // meanwhile still keeps the listener closed.
    if (sl && !sl->activeSelf() && !PoceoStomak && !PoceoHrana && !PoceoSwipe && MozeSlushanje && !Spavanje &&
        !AktivanSettingsEkran && !aktivnidodatniekrani && !MuzickaSoba && !ImaPenu)
        sl->SetActive(true);
    // A wait that runs to its end lifts an earlier OnemoguciKlik, but only if the stored value is
    // exactly "ne".
    if (store().GetString("OstavljenDaSpava") == "ne") mozeanimacija = true;
}

// ---------------------------------------------------------------- reactions

void KontrolaMacke::PremiumAnimacije(int n) {
    // The number is also the animation played, except 161, which only ends petting. Waking
    // reactions lower Spavanje before the clip, or the wait at its end would not return the cat to
    // idle.
    switch (n) {
    case 1: Spavanje = false; PustiAnimaciju(1); break;
    case 6: Spavanje = false; ZvukPosle(zvuk::Zevanje, 0.3f); PustiAnimaciju(6); break;
    case 7:
        // Sleep has no idle wait: the cat plays 7 and, 0.75 seconds later, settles into 42, where
        // it stays until another reaction. Falling asleep also clears the meal count and the
        // refusal of food.
        Spavanje = true;
        StopSequence("Cekaj");
        Slusalac(false);
        SetAnim(7);
        Invoke("legni", 0.75f, [this] { SetAnim(42); });
        pojedenaHrana = 0;
        necevisedaJede = false;
        break;
    case 8: Spavanje = false; PustiAnimaciju(8); break;
    case 13:
        if (!DaliHoceDaSeIgra) { PustiAnimacijuKadNeceDaSeIgra(); break; }
        Spavanje = false; ZvukPosle(zvuk::Odbija, 0.4f); PustiAnimaciju(13);
        break;
    case 14: Spavanje = false; PustiAnimaciju(14); ZvukPosle(zvuk::Gladna, 0.8f); break;
    case 15:
        Spavanje = false;
        // ZvukPosle stops only one-shot sounds, so the loop started here keeps playing under the
        // delayed one.
        PustiLoop(zvuk::Muve);
        ZvukPosle(zvuk::HoceKupanje, 0.3f);
        if (auto* m = Muve.get()) m->SetActive(true);
        PustiAnimaciju(15);
        break;
    // Holds pose 16 with no wait running; a later reaction or a call to Cekaj, such as
    // UgashenoSnimanje, has to release it.
    case 16: Slusalac(false); StopSequence("Cekaj"); SetAnim(16); break;
    case 17: Slusalac(false); Spavanje = false; PustiAnimaciju(17); PustiZvuk(zvuk::Igracka); break;
    case 18: Spavanje = false; PustiAnimaciju(18); break;
    case 31:
        if (!DaliHoceDaSeIgra) { PustiAnimacijuKadNeceDaSeIgra(); break; }
        Spavanje = false; PustiAnimaciju(31);
        break;
    case 32:
        if (!DaliHoceDaSeIgra) { PustiAnimacijuKadNeceDaSeIgra(); break; }
        Spavanje = false; PustiZvuk(zvuk::Poljubac); PustiAnimaciju(32);
        break;
    case 34:
        if (!DaliHoceDaSeIgra) { PustiAnimacijuKadNeceDaSeIgra(); break; }
        Spavanje = false; PustiZvuk(zvuk::Klupko); PustiAnimaciju(34);
        break;
    case 42:
        Spavanje = true;
        StopSequence("Cekaj");
        Slusalac(false);
        // Leads to the same sleeping state as 7 but skips the lying-down animation.
        Invoke("legni", 0.f, [this] { SetAnim(42); });
        pojedenaHrana = 0;
        necevisedaJede = false;
        break;
    case 161: KrajMazenja(); break;
    default: Log("PremiumAnimacije: nepoznata reakcija " + std::to_string(n)); break;
    }
}

void KontrolaMacke::PustiAnimacijuKadNeceDaSeIgra() {
    // The guard is raised again at the end of ObjasnjenjeSeq: after 4.5 seconds for a hungry cat,
    // after 2.5 otherwise. Further touches until then start no new refusal.
    if (!jednomPustiDaNecedaSeIgra) return;  // one refusal at a time
    jednomPustiDaNecedaSeIgra = false;
    ZvukPosle(zvuk::Odbija, 0.4f);
    PustiAnimaciju(13);
    StartSequence("Objasnjenje", ObjasnjenjeSeq());
}

Sequence KontrolaMacke::ObjasnjenjeSeq() {
    co_await Wait(2.f);
    // Only the first reason that holds is explained: a cat both hungry and dirty shows hunger
    // alone.
    if (GladnaMacka) {
        PustiAnimaciju(14);
        ZvukPosle(zvuk::Gladna, 0.8f);
        auto* oblak = OblacicGladnaMacka.get();
        if (oblak && !Tutorijal()) oblak->SetActive(true);
        co_await Wait(2.f);
        // The reference is resolved again because the bubble may have gone during the two seconds
        // of waiting.
        if (auto* o = OblacicGladnaMacka.get()) o->SetActive(false);
    } else if (TraziDaSeKupa) {
        PustiAnimaciju(15);
        ZvukPosle(zvuk::HoceKupanje, 0.3f);
        PustiLoop(zvuk::Muve);
        if (auto* m = Muve.get()) m->SetActive(true);
    } else if (SpavaJojSe) {
        PustiAnimaciju(6);
        PustiZvuk(zvuk::Zevanje);
    }
    co_await Wait(0.5f);
    jednomPustiDaNecedaSeIgra = true;
}

void KontrolaMacke::PodesiDaLiJePrljava() {
    // The limit is inclusive: 50 brings the flies, 51 does not. This method never switches them
    // off.
    if (store().GetInt("EnergijaKupatilo") <= 50)
        if (auto* m = Muve.get()) m->SetActive(true);
}

void KontrolaMacke::PodesiKuhinjuZaTutorijal() {
    auto* holder = HolderHranaSve.get();
    if (!holder) return;
    for (auto& c : holder->children()) c->SetActive(false);
    // Children count from 0, so this is the second slot, the same index PojediHranu derives from
    // "DrugiSlot". Its scripts stay disabled here until a meal eaten with trakaSaHranom down
    // enables them.
    if (auto* slot = holder->child(1)) {
        slot->SetActive(true);
        for (auto& comp : slot->components())
            if (auto* s = dynamic_cast<Script*>(comp.get())) s->enabled = false;
    }
    hranaZatutorijal = true;
}

// ---------------------------------------------------------------- touches

bool KontrolaMacke::JeSwipe(Vec3 start, Vec3 end, bool* horizontalno) const {
    // One threshold serves both axes: on a screen 720 wide it is 144 pixels. Horizontal is tested
    // first, so a move of 200 across and 300 up counts as horizontal. When neither passes,
    // *horizontalno is left untouched.
    float prag = Sirina / 5.f;
    float dx = start.x - end.x, dy = start.y - end.y;
    if (std::fabs(dx) > prag) { *horizontalno = true; return true; }
    if (std::fabs(dy) > prag) { *horizontalno = false; return true; }
    return false;
}

void KontrolaMacke::Pritisak(Vec2 p) {
    // Read again on each press so the swipe threshold fits the current screen width.
    Sirina = static_cast<float>(engine().screen().width);
    PozicijaMisPocetna = {p.x, p.y, 0};
    MozeSlushanje = false;
    SkloniSlusaoca();
    auto* cam = MainCamera();
    // The name outlives the press: Pustanje compares it with what lies under the release, and
    // PojediHranu derives the slot from it.
    rez = HitAt(cam, p, kDuzinaZraka);
    if (DaliHoceDaSeIgra) {
        if (rez == "StomakKol") {
            if (mozeanimacija) {
                // A touch on the belly is not yet known to be a tap, a swipe or petting;
                // StomakProvera decides after 0.3 seconds.
                StartSequence("Stomak", StomakProvera());
                drziPristisnuto = true;
            }
        } else if (Sadrzi(rez, "GlavaKol")) {
            // Any name containing "GlavaKol" starts a head gesture, but Glava accepts a plain tap
            // only on the exact name.
            if (mozeanimacija) PoceoGlavu = true;
        } else if (rez.empty()) {
            if (mozeanimacija) PoceoSwipe = true;
        }
    }
    // Stands outside the DaliHoceDaSeIgra test, so a cat that refuses to play can still be fed.
    if (Sadrzi(rez, "Hrana")) {
        if (auto* h = Find(rez)) {
            necevisedaJede = (kolikoDaJede == 0) && !JeLiPapricica(h->name);
            PocniHrana(h);
        }
    }
}

void KontrolaMacke::Pustanje(Vec2 p) {
    SobaZaIgruiKadJeMazis = false;
    // Lowered before anything else is decided, so a StomakProvera still waiting sees that the
    // finger has left and does not start the purring.
    drziPristisnuto = false;
    PozicijaMisKrajnja = {p.x, p.y, 0};
    if (PoceoGlavu) {
        Glava();
    } else if (PoceoSwipe) {
        ZavrshiSwipe();
    } else if (PoceoHrana) {
        PustiHranu();
    } else if (PoceoStomak) {
        PoceoStomak = false;
        KrajMazenja();
    } else {
        auto* cam = MainCamera();
        std::string ime = HitAt(cam, p, kDuzinaZraka);
        // A tap counts only if the finger leaves the same object it pressed; sliding from a hand
        // to a foot does nothing.
        if (ime == rez) {
            if (DaliHoceDaSeIgra) {
                if (ime == "NogaKol") {
                    PustiAnimaciju(30);
                    ZvukPosle(zvuk::Noga, 0.2f);
                } else if (ime == "LevaRukaKol") {
                    PustiAnimaciju(28);
                    PustiZvuk(zvuk::Ruka);
                } else if (ime == "DesnaRukaKol") {
                    PustiAnimaciju(29);
                    PustiZvuk(zvuk::Ruka);
                } else if (ime == "StomakKol") {
                    // The number passes through 1 for a moment, so repeating the same jump still
                    // changes the animator's parameter.
                    PustiAnimaciju(1);
                    bool prva = random().Range(0, 2) == 0;
                    Invoke("skakljanje", 0.01f, [this, prva] {
                        if (prva) { PustiAnimaciju(21); ZvukPosle(zvuk::StomakA, 0.2f); }
                        else { PustiAnimaciju(22); PustiZvuk(zvuk::StomakB); }
                    });
                    PoceoStomak = false;
                }
            } else if (!ime.empty() && !AktivanSettingsEkran && !aktivnidodatniekrani) {
                // Touching a name that contains one of these brings no refusal. The match is
                // case-sensitive: "Col" does not cover body parts such as "NogaKol", so those
                // still do.
                static const char* kNeOdbija[] = {"Dugme", "pod", "Tus", "Sundjer", "GameObject",
                                                 "blokada", "Col", "Slavina", "Krevet"};
                bool izuzetak = false;
                for (auto* d : kNeOdbija) izuzetak = izuzetak || Sadrzi(ime, d);
                if (!izuzetak) PustiAnimacijuKadNeceDaSeIgra();
            }
        }
    }
    if (!Tutorijal() && brojac % 5 == 0) hocedaIgraMiniIgrice = true;
}

Sequence KontrolaMacke::StomakProvera() {
    // After the delay, a long enough move is a swipe and a finger still down is petting. A finger
    // already lifted is left to Pustanje, which treats it as a tap.
    co_await Wait(0.3f);
    Vec2 m = input().mousePosition();
    PozicijaMisKrajnja = {m.x, m.y, 0};
    bool horiz = false;
    if (JeSwipe(PozicijaMisPocetna, PozicijaMisKrajnja, &horiz)) {
        MozeSlushanje = false;
        Slusalac(false);
        if (horiz) {
            PustiAnimaciju(20);
            PustiZvuk(zvuk::SwipeVodoravno);
        } else {
            StartSequence("Vertikalno", VertikalniSwipeSeq());
        }
    } else if (drziPristisnuto) {
        MozeSlushanje = false;
        Slusalac(false);
        SobaZaIgruiKadJeMazis = true;
        PoceoStomak = true;
        // Petting lasts as long as the finger stays, so no wait may bring back idle;
        // KrajMazenjaSeq starts a new one after the release.
        StopSequence("Cekaj");
        SetAnim(19);
        PustiLoop(zvuk::Predenje);
    }
}

Sequence KontrolaMacke::VertikalniSwipeSeq() {
    ZaustaviZvuk();
    SetAnim(1);
    co_await Wait(0.3f);
    PustiAnimaciju(23);
    ZvukPosle(zvuk::SwipeUspravno, 0.1f);
}

void KontrolaMacke::KrajMazenja() { StartSequence("KrajMazenja", KrajMazenjaSeq()); }

Sequence KontrolaMacke::KrajMazenjaSeq() {
    // The purring runs on for half a second, so a new stroke begun in that time can keep it going
    // without a break.
    co_await Wait(0.5f);
    if (PoceoStomak || PoceoSwipe) co_return;  // a new purring or swipe took over
    SetAnim(1);
    Cekaj(0.5f);
    ZaustaviLoop(zvuk::Predenje);
    MozeSlushanje = true;
}

void KontrolaMacke::Glava() {
    // After three counted strokes or taps, the next head gesture brings anger whatever its kind.
    // Clicks stay off until LjutnjaSeq raises the flag 1.3 seconds later.
    if (udaranjeBrojac == 3) {
        mozeanimacija = false;
        StartSequence("Ljutnja", LjutnjaSeq());
    } else {
        bool horiz = false;
        if (JeSwipe(PozicijaMisPocetna, PozicijaMisKrajnja, &horiz)) {
            if (horiz) {
                // A positive difference means the finger moved left: from 500 to 300 on a width of
                // 720 is 200, above 144, so 25 plays. A vertical swipe on the head neither plays
                // nor counts.
                bool levo = PozicijaMisPocetna.x - PozicijaMisKrajnja.x > Sirina / 5.f;
                PustiAnimaciju(levo ? 25 : 26);
                PustiZvuk(zvuk::GlavaSwipe);
                ++udaranjeBrojac;
            }
        } else if (rez == "GlavaKol") {
            ZaustaviZvuk();
            SetAnim(1);
            ++udaranjeBrojac;
            Invoke("glava", 0.01f, [this] { PustiAnimaciju(27); PustiZvuk(zvuk::GlavaTap); });
        }
    }
    PoceoGlavu = false;
}

Sequence KontrolaMacke::LjutnjaSeq() {
    co_await Wait(0.3f);
    udaranjeBrojac = 0;
    PustiAnimaciju(24);
    PustiZvuk(zvuk::Ljutnja);
    co_await Wait(1.f);
    mozeanimacija = true;
}

void KontrolaMacke::ZavrshiSwipe() {
    PoceoSwipe = false;
    bool horiz = false;
    if (JeSwipe(PozicijaMisPocetna, PozicijaMisKrajnja, &horiz)) {
        if (horiz) {
            PustiAnimaciju(20);
            PustiZvuk(zvuk::SwipeVodoravno);
        } else {
            StartSequence("Vertikalno", VertikalniSwipeSeq());
        }
    } else if (MozeSlushanje) {
        Cekaj(1.f);
    }
}

// ---------------------------------------------------------------- feeding

void KontrolaMacke::PocniHrana(GameObject* hrana) {
    // A food still flying home from the last drag goes straight back to its plate,
    // or it would be left hanging in the air when the new drag takes over.
    if (VratiHranu) {
        if (auto* stara = Hrana1.get()) stara->SetPosition(PocetnaPozHrana);
        VratiHranu = false;
    }
    Hrana1 = hrana;
    PoceoHrana = true;
    PodigoHranu = true;
    const std::string& ime = hrana->name;
    // Known slots have fixed home points; any other food returns to where it was picked up.
    if (Sadrzi(ime, "HranaPrviSlot")) PocetnaPozHrana = {-0.45f, 0.57f, -0.5f};
    else if (Sadrzi(ime, "HranaDrugiSlot")) PocetnaPozHrana = {0.f, 0.57f, -0.5f};
    else if (Sadrzi(ime, "HranaTreciSlot")) PocetnaPozHrana = {0.45f, 0.57f, -0.5f};
    else PocetnaPozHrana = hrana->position();
    // A pending wait would replace the open-mouth pose 36 with idle in the middle of the drag.
    StopSequence("Cekaj");
    if (!necevisedaJede) SetAnim(36);
}

void KontrolaMacke::HranaPrati() {
    auto* h = Hrana1.get();
    auto* cam = MainCamera();
    if (!h || !cam) return;
    Vec2 m = input().mousePosition();
    Vec3 p = cam->ScreenToWorldPoint({m.x, m.y, kDubinaHrane});
    // Only x and y follow the finger; the food keeps its own z.
    h->SetPosition({p.x, p.y, h->position().z});
    // A chili is eaten even by a full cat: the refusal lets it through.
    if (kolikoDaJede == 0 && !JeLiPapricica(h->name)) necevisedaJede = true;
    if (!necevisedaJede) {
        // Without a mouth point the distance stays 1, so the mouth stays closed and the food flies
        // back.
        float d = 1.f;
        if (auto* usta = UstaTacka.get()) {
            Vec3 a = h->position(), b = usta->position();
            d = Vec2(a.x - b.x, a.y - b.y).Length();
        }
        // Runs from 0 at half a unit or more to 1 at the mouth: a distance of 0.1 gives 0.8.
        // PustiHranu feeds from 0.5, which means within 0.25 units.
        OtvaranjeHrana = 1.f - std::min(2.f * d, 1.f);
        if (auto* an = MackaAnim.get()) an->SetFloat("JedeFloat", OtvaranjeHrana);
    } else if (animacijaDaNeceDaJede) {
        // HranaPrati runs every frame, so this flag limits the refusal to one per drag; PustiHranu
        // raises it again.
        animacijaDaNeceDaJede = false;
        ZvukPosle(zvuk::NeceHranu, 0.3f);
        SetAnim(1);
        Invoke("okreniSe", 0.01f, [this] { PustiAnimaciju(12); });
    }
}

void KontrolaMacke::PustiHranu() {
    PoceoHrana = false;
    if (necevisedaJede) {
        VratiHranu = true;
        animacijaDaNeceDaJede = true;
    } else if (OtvaranjeHrana < 0.5f) {
        VratiHranu = true;
        SetAnim(1);
        Cekaj(1.f);  // the drag stopped the idle wait; nothing else would start it again
    } else {
        PojediHranu();
    }
    // Reset only after the choice above has read it, so the next drag starts with a closed mouth.
    OtvaranjeHrana = 0;
    if (auto* an = MackaAnim.get()) an->SetFloat("JedeFloat", 0.f);
}

void KontrolaMacke::PojediHranu() {
    auto* h = Hrana1.get();
    std::string ime = h ? h->name : std::string();
    // The food is hidden, not destroyed; its name was copied first because the pepper test needs
    // it.
    if (h) h->SetActive(false);
    bool papricica = JeLiPapricica(ime);
    if (papricica) PapricicaEfekat();
    PodigoHranu = false;
    ++pojedenaHrana;
    if (kolikoDaJede != 0 || papricica) {
        PojeoHranu = true;
        StartSequence("Zvakanje", ZvakanjeSeq());
    } else {
        necevisedaJede = true;
    }
    MozeSlushanje = true;
    if (!trakaSaHranom && !necevisedaJede) {
        // The slot comes from the name pressed at the start of the drag; a name without a known
        // slot gives -1 and enables nothing.
        int i = Sadrzi(rez, "PrviSlot") ? 0 : Sadrzi(rez, "DrugiSlot") ? 1 : Sadrzi(rez, "TreciSlot") ? 2 : -1;
        auto* holder = HolderHranaSve.get();
        if (auto* slot = (holder && i >= 0) ? holder->child(i) : nullptr)
            for (auto& comp : slot->components())
                if (auto* s = dynamic_cast<Script*>(comp.get())) s->enabled = true;
    }
}

Sequence KontrolaMacke::ZvakanjeSeq() {
    PustiAnimaciju(40);
    PustiZvuk(zvuk::Zvakanje);
    // With kolikoDaJede at 1 the tutorial check comes after 3.3 seconds, otherwise after 1.1.
    co_await Wait(kolikoDaJede == 1 ? 2.2f + 1.1f : 1.1f);
    Send("Glavni", "ProveriTutorijal", 4);
    // Lowered only after chewing, so the first tutorial meal passes PojediHranu with the flag
    // still up and leaves the slot scripts off.
    trakaSaHranom = false;
}

void KontrolaMacke::PapricicaEfekat() { StartSequence("Papricica", PapricicaSeq()); }

Sequence KontrolaMacke::PapricicaSeq() {
    if (auto* e = efekatPapricica.get()) e->SetActive(true);
    KaBelo = false;
    KaCrveno = true;
    // The cat reddens for 2.5 seconds, with the sound after the first, then fades towards white
    // for 2; the effect object shows for the whole 4.5.
    co_await Wait(1.f);
    PustiZvuk(zvuk::Krevet);
    co_await Wait(1.5f);
    KaCrveno = false;
    KaBelo = true;
    co_await Wait(2.f);
    if (auto* e = efekatPapricica.get()) e->SetActive(false);
    KaBelo = false;
}

}  // namespace purrlo
