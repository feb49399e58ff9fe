// The bathroom room part and its scripts: sponge, hand shower and its water, foam
// on the cat, bubbles, splashes on the floor, the tap, and the wash credits.
#include "care/Kupatilo.h"

#include <cmath>

#include "game/shared_flags.h"
#include "care/care_delovi.h"
#include "home/KontrolaMacke.h"
#include "game/touch.h"
#include "game/scene_kit.h"
#include "platform/audio.h"
#include "platform/engine.h"
#include "platform/particles.h"
#include "platform/resources.h"
#include "platform/scene_parts.h"
#include "platform/world.h"
#include "game/scene_layers.h"

namespace purrlo {

namespace {
using M = CatFlags;
using namespace care;

constexpr int kZvukTus = 6, kZvukSlavina = 19, kZvukMehurici = 11, kZvukMuve = 14;

// Blends an angle by the fraction t along the shorter arc and returns it in 0..360. From 350 to 10
// with t 0.05: fmod(200, 360) - 180 gives d = 20, so the result is 351, not a long turn back
// through 180. The added 540 keeps the fmod argument positive for angles in 0..360.
float UgaoKa(float a, float b, float t) {
    float d = std::fmod(b - a + 540.f, 360.f) - 180.f;  // shortest way round
    float r = a + d * t;
    return std::fmod(r + 360.f, 360.f);
}
Vec3 RotacijaKa(Vec3 a, Vec3 b, float t) { return {UgaoKa(a.x, b.x, t), UgaoKa(a.y, b.y, t), UgaoKa(a.z, b.z, t)}; }
// Turns a 0..360 angle into a signed lean, so 337 becomes -23 and 22 stays 22. Scaling a lean, as
// the sponge does with 0.3, only makes sense on the signed form.
float Nagib(float z) { return z > 180 ? z - 360 : z; }

// Only the presence of the key counts; its stored value is not read.
bool TutorijalGotov(const Script& s) { return s.store().HasKey("tutorijal"); }
}  // namespace

// ---------------------------------------------------------------- held props' drawing

void PoravnajSliku(GameObject& rekvizit, float nagib) {
    // The undo chain turns back the prop's Y, X and Z turns (applied in that order by
    // the parent), so the drawing under it only gets `nagib` around the view axis.
    GameObject* a = rekvizit.FindChild("Ispravka");
    GameObject* b = a ? a->FindChild("X") : nullptr;
    GameObject* c = b ? b->FindChild("Y") : nullptr;
    GameObject* s = c ? c->FindChild("Slika") : nullptr;
    // A prop without the full Ispravka/X/Y/Slika chain is left as it is, so the nodes above can be
    // used below without further checks.
    if (!s) return;
    Vec3 e = rekvizit.localEulerAngles;
    a->localEulerAngles = {0, 0, -e.z};
    b->localEulerAngles = {-e.x, 0, 0};
    c->localEulerAngles = {0, -e.y, 0};
    s->localEulerAngles = {0, 0, nagib};
}

// ---------------------------------------------------------------- room

void Kupatilo::Start() {
    // The rest poses are read once, before any drag moves the props. Update glides released props
    // back to them and OnDisable snaps to them.
    if (auto* t = Tus.get()) { pocPozTus = t->localPosition; pocRotTus = t->localEulerAngles; }
    if (auto* s = Sundjer.get()) { pocPozSundjer = s->localPosition; pocRotSundjer = s->localEulerAngles; }
    if (M::TraziDaSeKupa) Hint(true, true);
    if (!TutorijalGotov(*this)) {
        Hintovi(true, true, false);
        Hint(true, true);
    }
}

void Kupatilo::OnEnable() {
    M::DaLiJeUKupatilo = true;
    Send("Dugmici", "IzracnajEnergijuKupatila");
}

void Kupatilo::OnDisable() {
    M::DaLiJeUKupatilo = false;
    M::ImaPenu = false;
    // Leaving with foam on the cat washes it off without a rinse credit.
    if (World* w = gameObject().world())
        for (GameObject* f : w->FindWithTag(kPenaTag)) w->Destroy(f);
    // Without this reset, a rinse on the next visit would find no foam and a used sponge, and
    // PustiTus would credit it.
    koristioSundjer = false;
    // Whatever the finger held is dropped, and no water keeps running.
    if (poceoTus) Loop(*this, kZvukTus, false);
    if (pustioSlavinu) Loop(*this, kZvukSlavina, false);
    // Pustanje is reached only from Update, so a release that happens while the room is off would
    // be missed. Clearing the hold flags here keeps a prop from sticking to the finger on return.
    poceoTus = poceoSundjer = pustioSlavinu = false;
    if (auto* v = vodaTus.get()) v->SetActive(false);
    // Before Start has run the rest poses are still unset, and restoring them would throw the
    // props to the wrong place.
    if (started_) {
        if (auto* t = Tus.get()) { t->localPosition = pocPozTus; t->localEulerAngles = pocRotTus; PoravnajSliku(*t, Nagib(pocRotTus.z)); }
        if (auto* s = Sundjer.get()) { s->localPosition = pocPozSundjer; s->localEulerAngles = pocRotSundjer; PoravnajSliku(*s, 0.3f * Nagib(pocRotSundjer.z)); }
    }
}

// Counts by tag, not from a kept list. A washed piece changes its tag in proveraKolizijePena, so
// it leaves the count at once even if the object itself goes later.
int Kupatilo::brojPene() const {
    World* w = gameObject().world();
    return w ? static_cast<int>(w->FindWithTag(kPenaTag).size()) : 0;
}

// Runs the wash frame by frame: press and release are handled first, so the hold flags are current
// when each prop either follows the finger or returns to rest. The steps are per frame, not scaled
// by time.
void Kupatilo::Update() {
    M::ImaPenu = brojPene() > 0;
    auto& in = input();
    if (in.GetMouseButtonDown()) Pritisak(in.mousePosition());
    if (in.GetMouseButtonUp()) Pustanje();

    Vec2 prst = in.mousePosition();
    if (auto* t = Tus.get()) {
        if (poceoTus) {
            Prati(*t, prst);
            // The shower leans towards the cat from either side: z 337 is a lean of -23 right of
            // the centre, and 22 is used on the left. Each frame covers 5% of the remaining turn,
            // so crossing the centre swings it over smoothly.
            Vec3 cilj = t->position().x > 0 ? Vec3{0, 22, 337} : Vec3{0, 22, 22};
            t->localEulerAngles = RotacijaKa(t->localEulerAngles, cilj, 0.05f);
            if (std::fabs(t->position().x) < 0.3f) AnimacijaKupanja();
        } else {
            t->localPosition = Vec3::MoveTowards(t->localPosition, pocPozTus, 0.05f);
            t->localEulerAngles = RotacijaKa(t->localEulerAngles, pocRotTus, 0.05f);
        }
        // Must come after the pose is final for this frame, since PoravnajSliku undoes exactly the
        // angles it finds on the prop.
        PoravnajSliku(*t, Nagib(t->localEulerAngles.z));
    }
    if (auto* s = Sundjer.get()) {
        if (poceoSundjer) {
            // Counts the frames the sponge is held and carries on across holds. NapraviPenu uses
            // it to time the bubbles and vary the foam size.
            ++brojacPena;
            Prati(*s, prst);
            Vec3 p = s->position();
            bool uSredini = std::fabs(p.x) < 0.3f;
            if (p.x > 0) {
                s->localEulerAngles = RotacijaKa(s->localEulerAngles, {349, 254, 68}, 0.05f);
                // Foam is made only where the sponge is over the cat: within 0.3 of the centre
                // line and below height 1.4. The left half uses a slightly higher lower bound and
                // other divisors.
                if (uSredini && p.y > 0 && p.y < 1.4f) {
                    NapraviPenu(*s, 5, 7);
                    praviPenu = true;
                    Muve("SmanjiStroku");
                } else {
                    praviPenu = false;
                }
            } else {
                praviPenu = false;
                s->localEulerAngles = RotacijaKa(s->localEulerAngles, {352, 289, 80}, 0.05f);
                if (uSredini && p.y >= 0.1f && p.y < 1.4f) NapraviPenu(*s, 4, 6);
            }
        } else {
            s->localPosition = Vec3::MoveTowards(s->localPosition, pocPozSundjer, 0.05f);
            s->localEulerAngles = RotacijaKa(s->localEulerAngles, pocRotSundjer, 0.05f);
        }
        // The sponge's drawing takes only 0.3 of the lean, so the target of 68 degrees shows as
        // about 20.
        PoravnajSliku(*s, 0.3f * Nagib(s->localEulerAngles.z));
    }
}

void Kupatilo::Pritisak(Vec2 p) {
    // The names are matched as substrings and the first match wins, so one press starts at most
    // one of sponge, shower and tap.
    rez = HitAt(engine().mainCamera(), p, kDuzinaZraka);
    if (Sadrzi(rez, "Sundjer")) {
        PodigniSundjer();
    } else if (Sadrzi(rez, "Tus")) {
        PodigniTus();
        Loop(*this, kZvukTus, true);
    } else if (Sadrzi(rez, "Slavina")) {
        Loop(*this, kZvukSlavina, true);
        pustioSlavinu = true;
    }
}

void Kupatilo::Pustanje() {
    if (poceoTus) {
        PustiTus();
        Loop(*this, kZvukTus, false);
    } else if (poceoSundjer) {
        PustiSundjer();
    }
    // The tap runs only while it is held: a loop left on would never end.
    if (pustioSlavinu) {
        Loop(*this, kZvukSlavina, false);
        pustioSlavinu = false;
    }
}

// Projects the finger at the fixed depth kDubina and keeps the prop's own z, so dragging never
// changes its distance from the camera. Without a main camera the prop stays put.
void Kupatilo::Prati(GameObject& o, Vec2 ekran) {
    Camera* cam = engine().mainCamera();
    if (!cam) return;
    Vec3 w = cam->ScreenToWorldPoint({ekran.x, ekran.y, kDubina});
    o.SetPosition({w.x, w.y, o.position().z});
}

void Kupatilo::NapraviPenu(GameObject& sundjer, int deljivo1, int deljivo2) {
    // Bubbles and their sound come on every 40th held frame. This block stands before the foam
    // limit, so they go on when the coat is full.
    if (brojacPena % 40 == 0) {
        Zvuk(*this, kZvukMehurici);
        if (auto* m = mehurici.get()) {
            Vec3 p = sundjer.position();
            GameObject& b = gameObject().world()->Instantiate(*m, Vec3{p.x, p.y, -2});
            b.SetActive(true);
        }
    }
    AnimacijaKupanja();
    GameObject* tpl = pena.get();
    GameObject* macka = celaMacka.get();
    // The foam is bounded: a long scrub thickens the coat, it does not grow without end.
    if (!tpl || !macka || brojPene() >= kNajvisePene) return;
    GameObject& f = gameObject().world()->Instantiate(*tpl, sundjer.position());
    // The first divisor wins. With 5 and 7, frame 35 gives 0.2, frame 14 gives 0.3 and frame 16
    // gives 0.4.
    float s = brojacPena % deljivo1 == 0 ? 0.2f : brojacPena % deljivo2 == 0 ? 0.3f : 0.4f;
    f.localScale = {s, s, s};
    f.localEulerAngles = {0, 0, Nagib(sundjer.localEulerAngles.z)};
    f.SetParent(macka, true);
    // Switched on last, once size, lean and parent are set.
    f.SetActive(true);
}

// Called on every frame a prop is over the cat, but starts the sequence once per hold.
// PustiSundjer and PustiTus arm it again.
void Kupatilo::AnimacijaKupanja() {
    if (!animacijaJednom) return;
    animacijaJednom = false;
    StartSequence("Kupanje", KupanjeSeq());
}

Sequence Kupatilo::KupanjeSeq() {
    Mackina(1);
    co_await Wait(0.05f);
    Mackina(16);
}

// Picking the sponge up is enough to set koristioSundjer, which PustiTus needs before it credits a
// rinse.
void Kupatilo::PodigniSundjer() {
    Hint(true, false);
    koristioSundjer = true;
    poceoSundjer = true;
    M::DaLiJeOkupana = false;  // a credit still running stops here
    Hintovi(false, false, false);
}

void Kupatilo::PustiSundjer() {
    poceoSundjer = false;
    praviPenu = false;
    Mackina(161);
    animacijaJednom = true;
    // The scrub is credited once per wash: further sponge releases earn nothing until a complete
    // rinse in PustiTus clears vecKoristioSundjer.
    if (!vecKoristioSundjer) {
        vecKoristioSundjer = true;
        M::DaLiJeOkupana = true;
    }
    Hintovi(false, false, true);
    Hint(false, true);
    Muve("StaniSmanjiStroku");
}

void Kupatilo::PodigniTus() {
    Hint(false, false);
    poceoTus = true;
    if (auto* v = vodaTus.get()) v->SetActive(true);
    Hintovi(false, false, false);
    // The flies are told to thin out only when the sponge was used first; water alone does not
    // affect them.
    if (koristioSundjer) {
        Muve("SmanjiMuve");
        Muve("SmanjiStroku");
    }
}

void Kupatilo::PustiTus() {
    poceoTus = false;
    if (auto* v = vodaTus.get()) v->SetActive(false);
    animacijaJednom = true;
    bool imaPene = brojPene() > 0;
    // Three outcomes: foam left means no credit and a hint to go on rinsing; no foam and no sponge
    // used ends with the pose alone; no foam after the sponge falls through to the credit below.
    if (imaPene || !koristioSundjer) {
        Mackina(161);
        if (imaPene) {
            Hint(false, true);
            M::TraziDaSeKupa = true;
        }
        return;
    }
    // Ends this wash, so showering again without the sponge is not credited a second time.
    koristioSundjer = false;
    Mackina(17);
    M::TraziDaSeKupa = false;
    M::DaLiJeOkupana = true;
    Hintovi(false, false, false);
    StartSequence("KrajTutorijala", KrajTutorijalaSeq());
    Loop(*this, kZvukMuve, false);
    Muve("UgasiMuve");
    vecKoristioSundjer = false;
}

Sequence Kupatilo::KrajTutorijalaSeq() {
    co_await Wait(3.f);
    Send("Glavni", "ProveriTutorijal", 2);
}

void Kupatilo::Hint(bool sundjer, bool pusti) {
    GameObject* o = (sundjer ? Sundjer : Tus).get();
    auto* a = o ? o->Get<Animation>() : nullptr;
    if (!a) return;
    const char* ime = sundjer ? "sundjer" : "Tus";
    if (pusti) {
        a->Play(ime);
    } else if (a->IsPlaying(ime)) {
        a->Stop();
        // Stopping midway could leave the drawing at an in-between size, so its scale is put back
        // to 1.
        if (GameObject* s = o->FindChild("Ispravka/X/Y/Slika")) s->localScale = {1, 1, 1};
    }
}

void Kupatilo::Hintovi(bool h0, bool h1, bool h2) {
    const bool on[3] = {h0, h1, h2};
    // Tolerates a list with fewer or more than three entries, and empty references in it.
    for (size_t i = 0; i < deloviTutorijala.size() && i < 3; ++i)
        if (auto* o = deloviTutorijala[i].get()) o->SetActive(on[i]);
}

void Kupatilo::Muve(const char* poruka) {
    // The flies may be missing (another scene, or not built): then nothing to tell.
    if (GameObject* m = gameObject().world()->FindIncludingInactive("Muve")) m->SendMessage(poruka);
}

void Kupatilo::Mackina(int n) {
    if (auto* m = SkriptaMacka.get()) m->PremiumAnimacije(n);
}

// ---------------------------------------------------------------- small parts

void proveraKolizijePena::OnParticleCollision(GameObject&) {
    GameObject& o = gameObject();
    o.tag = "Untagged";  // washed off: no longer counts as foam this frame
    o.world()->Destroy(&o);
}

void proveraKolzije::OnParticleCollision(GameObject& other) {
    auto* ps = other.Get<ParticleSystem>();
    const ParticleCollisionEvent* hit = ps ? ps->currentCollision() : nullptr;
    GameObject* tpl = splash.get();
    if (!hit || !tpl) return;
    GameObject& o = gameObject();
    // The splash takes its x from the drop but its height from the floor object, so splashes line
    // up on the floor wherever the hit was reported.
    pozDole = {hit->position.x, o.position().y, 0.6f};
    GameObject& s = o.world()->Instantiate(*tpl, pozDole);
    s.localEulerAngles = o.eulerAngles();
    s.SetActive(true);
}

// The countdown starts when the object is enabled, not when it is made, so a template kept
// inactive is not removed.
void ugasiMehurice::OnEnable() { gameObject().world()->Destroy(&gameObject(), vreme); }

}  // namespace purrlo
