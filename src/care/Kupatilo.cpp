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

constexpr const char* kPenaTag = "penatag";
constexpr const char* kPodTag = "vodaPod";
constexpr int kZvukTus = 6, kZvukSlavina = 19, kZvukMehurici = 11, kZvukMuve = 14;

float UgaoKa(float a, float b, float t) {
    float d = std::fmod(b - a + 540.f, 360.f) - 180.f;  // shortest way round
    float r = a + d * t;
    return std::fmod(r + 360.f, 360.f);
}
Vec3 RotacijaKa(Vec3 a, Vec3 b, float t) { return {UgaoKa(a.x, b.x, t), UgaoKa(a.y, b.y, t), UgaoKa(a.z, b.z, t)}; }
float Nagib(float z) { return z > 180 ? z - 360 : z; }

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
    if (!s) return;
    Vec3 e = rekvizit.localEulerAngles;
    a->localEulerAngles = {0, 0, -e.z};
    b->localEulerAngles = {-e.x, 0, 0};
    c->localEulerAngles = {0, -e.y, 0};
    s->localEulerAngles = {0, 0, nagib};
}

// ---------------------------------------------------------------- room

void Kupatilo::Start() {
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
    koristioSundjer = false;
    // Whatever the finger held is dropped, and no water keeps running.
    if (poceoTus) Loop(*this, kZvukTus, false);
    if (pustioSlavinu) Loop(*this, kZvukSlavina, false);
    poceoTus = poceoSundjer = pustioSlavinu = false;
    if (auto* v = vodaTus.get()) v->SetActive(false);
    if (started_) {
        if (auto* t = Tus.get()) { t->localPosition = pocPozTus; t->localEulerAngles = pocRotTus; PoravnajSliku(*t, Nagib(pocRotTus.z)); }
        if (auto* s = Sundjer.get()) { s->localPosition = pocPozSundjer; s->localEulerAngles = pocRotSundjer; PoravnajSliku(*s, 0.3f * Nagib(pocRotSundjer.z)); }
    }
}

int Kupatilo::brojPene() const {
    World* w = gameObject().world();
    return w ? static_cast<int>(w->FindWithTag(kPenaTag).size()) : 0;
}

void Kupatilo::Update() {
    M::ImaPenu = brojPene() > 0;
    auto& in = input();
    if (in.GetMouseButtonDown()) Pritisak(in.mousePosition());
    if (in.GetMouseButtonUp()) Pustanje();

    Vec2 prst = in.mousePosition();
    if (auto* t = Tus.get()) {
        if (poceoTus) {
            Prati(*t, prst);
            Vec3 cilj = t->position().x > 0 ? Vec3{0, 22, 337} : Vec3{0, 22, 22};
            t->localEulerAngles = RotacijaKa(t->localEulerAngles, cilj, 0.05f);
            if (std::fabs(t->position().x) < 0.3f) AnimacijaKupanja();
        } else {
            t->localPosition = Vec3::MoveTowards(t->localPosition, pocPozTus, 0.05f);
            t->localEulerAngles = RotacijaKa(t->localEulerAngles, pocRotTus, 0.05f);
        }
        PoravnajSliku(*t, Nagib(t->localEulerAngles.z));
    }
    if (auto* s = Sundjer.get()) {
        if (poceoSundjer) {
            ++brojacPena;
            Prati(*s, prst);
            Vec3 p = s->position();
            bool uSredini = std::fabs(p.x) < 0.3f;
            if (p.x > 0) {
                s->localEulerAngles = RotacijaKa(s->localEulerAngles, {349, 254, 68}, 0.05f);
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
        PoravnajSliku(*s, 0.3f * Nagib(s->localEulerAngles.z));
    }
}

void Kupatilo::Pritisak(Vec2 p) {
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

void Kupatilo::Prati(GameObject& o, Vec2 ekran) {
    Camera* cam = engine().mainCamera();
    if (!cam) return;
    Vec3 w = cam->ScreenToWorldPoint({ekran.x, ekran.y, kDubina});
    o.SetPosition({w.x, w.y, o.position().z});
}

void Kupatilo::NapraviPenu(GameObject& sundjer, int deljivo1, int deljivo2) {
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
    float s = brojacPena % deljivo1 == 0 ? 0.2f : brojacPena % deljivo2 == 0 ? 0.3f : 0.4f;
    f.localScale = {s, s, s};
    f.localEulerAngles = {0, 0, Nagib(sundjer.localEulerAngles.z)};
    f.SetParent(macka, true);
    f.SetActive(true);
}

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
    if (imaPene || !koristioSundjer) {
        Mackina(161);
        if (imaPene) {
            Hint(false, true);
            M::TraziDaSeKupa = true;
        }
        return;
    }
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
        if (GameObject* s = o->FindChild("Ispravka/X/Y/Slika")) s->localScale = {1, 1, 1};
    }
}

void Kupatilo::Hintovi(bool h0, bool h1, bool h2) {
    const bool on[3] = {h0, h1, h2};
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
    pozDole = {hit->position.x, o.position().y, 0.6f};
    GameObject& s = o.world()->Instantiate(*tpl, pozDole);
    s.localEulerAngles = o.eulerAngles();
    s.SetActive(true);
}

void ugasiMehurice::OnEnable() { gameObject().world()->Destroy(&gameObject(), vreme); }

// ---------------------------------------------------------------- scene part

namespace {

std::shared_ptr<AnimationClip> Puls(const char* ime, const std::string& put) {
    auto c = std::make_shared<AnimationClip>();
    c->name = ime;
    c->length = 0.8f;
    c->loop = true;
    Track t;
    t.path = put;
    t.property = "scale";
    t.components = 3;
    for (auto [tt, s] : {std::pair{0.f, 1.f}, {0.4f, 1.18f}, {0.8f, 1.f}}) {
        Keyframe k;
        k.t = tt;
        k.v[0] = k.v[1] = k.v[2] = s;
        t.keys.push_back(k);
    }
    c->tracks.push_back(t);
    return c;
}

// A prop held by the finger: the pose object, its undo chain and its drawing.
GameObject& Rekvizit(GameObject& roditelj, const std::string& ime, Vec3 pos, Vec3 rot, const std::string& slika,
                     Vec2 vel, Vec2 pomak, Vec2 dodir, const char* hint, bool okreni) {
    GameObject& o = kit::Child(roditelj, {ime, pos, kLayerDefault});
    o.localEulerAngles = rot;
    auto& tc = o.Add<TouchCollider>();
    tc.size = dodir;
    GameObject& a = kit::Child(o, {"Ispravka", {}, kLayerDefault});
    GameObject& x = kit::Child(a, {"X", {}, kLayerDefault});
    GameObject& y = kit::Child(x, {"Y", {}, kLayerDefault});
    GameObject& s = kit::Child(y, {"Slika", {}, kLayerDefault});
    GameObject& d = kit::Child(s, {"Crtez", {pomak.x, pomak.y, 0}, kLayerDefault});
    Renderer& r = kit::AddSprite(d, {.art = slika, .size = vel, .fallback = {0.9f, 0.9f, 0.3f, 1}, .order = 985});
    if (auto* sr = dynamic_cast<SpriteRenderer*>(&r)) sr->flipY = okreni;
    o.Add<Animation>().AddClip(Puls(hint, "Ispravka/X/Y/Slika"));
    return o;
}

GameObject& Oznaka(GameObject& roditelj, const std::string& ime, Vec3 pos, const char* slika, Vec2 vel, float ugao) {
    GameObject& h = kit::Child(roditelj, {ime, pos, kLayerDefault});
    h.localEulerAngles = {0, 0, ugao};
    kit::AddSprite(h, {.art = slika, .size = vel, .fallback = {1, 0.9f, 0.4f, 0.6f}, .order = 984});
    h.SetActive(false);
    return h;
}

GameObject* NapraviKupatilo(Engine& e) {
    World& w = e.world();
    GameObject& koren = w.Create("KupatiloSoba");
    GameObject& poz = kit::Child(koren, {"Pozadina", {0, 1.25f, 4}, kLayerDefault});
    kit::AddSprite(poz, {.art = "art/home/bg_room4", .size = {19.2f, 10.8f}, .fallback = {0.72f, 0.9f, 0.98f, 1}, .order = -100});
    kit::Child(koren, {"Kontrole", {}, kLayerUI});
    GameObject& st = kit::Child(koren, {"Stanje", {}, kLayerUI});
    GameObject& naslov = kit::Child(st, {"NaslovSobe4", {0, 4.75f, 0}, kLayerUI});
    auto& tr = naslov.Add<TextRenderer>();
    tr.text = "Bathroom";
    tr.characterSize = 0.36f;
    tr.color = {0.2f, 0.3f, 0.45f, 1};
    tr.sortingOrder = 15;

    GameObject& soba = kit::Child(st, {"KupatiloStvari", {}, kLayerDefault});
    auto& k = st.Add<Kupatilo>();
    GameObject& sundjer = Rekvizit(soba, "Sundjer", {-1.15f, 0.1f, -1.5f}, {352, 289, 80}, "art/care/sponge",
                                   {0.62f, 0.44f}, {0, 0}, {0.7f, 0.55f}, "sundjer", false);
    GameObject& tus = Rekvizit(soba, "Tus", {1.15f, 0.6f, -1.5f}, {0, 22, 22}, "art/care/shower", {0.5f, 0.92f},
                               {0, 0.1f}, {0.6f, 1.0f}, "Tus", true);
    // The head is at the bottom of the drawing: the water falls from there.
    GameObject& voda = kit::Child(tus, {"vodaTus", {0, -0.3f, -0.05f}, kLayerDefault});
    auto& ps = kit::AddParticles(voda, {.sprite = "art/care/drop", .rate = 90, .lifetime = 0.7f, .speed = 2.2f,
                                         .size = 0.09f, .startColor = {0.75f, 0.9f, 1, 0.95f},
                                         .endColor = {0.6f, 0.85f, 1, 0.4f}, .maxParticles = 120,
                                         .gravity = {0, -7, 0}, .direction = {0, -1, 0}, .spread = 14,
                                         .box = {0.12f, 0}, .order = 990});
    ps.collidesWithTags = {kPenaTag, kPodTag};
    ps.collisionRadius = 0.14f;
    voda.SetActive(false);

    GameObject& slavina = kit::Child(soba, {"Slavina", {-1.7f, 2.7f, 1.5f}, kLayerDefault});
    kit::AddSprite(slavina, {.art = "art/care/tap", .size = {0.8f, 0.6f}, .fallback = {0.8f, 0.85f, 0.9f, 1}, .order = -80});
    slavina.Add<TouchCollider>().size = {0.8f, 0.6f};

    // Templates (hidden): foam, bubbles, splash.
    GameObject& pena = kit::Child(st, {"Pena", {}, kLayerDefault});
    pena.tag = kPenaTag;
    kit::AddSprite(pena, {.art = "art/care/foam", .size = {1, 1}, .fallback = {1, 1, 1, 1}, .order = 975});
    pena.Add<proveraKolizijePena>();
    pena.SetActive(false);

    GameObject& meh = kit::Child(st, {"Mehurici", {}, kLayerDefault});
    kit::AddParticles(meh, kit::Bubbles());
    meh.Add<ugasiMehurice>().vreme = 1.6f;
    meh.Add<menjanjeBojeMehurica>();
    meh.SetActive(false);

    GameObject& spl = kit::Child(st, {"Prskanje", {}, kLayerDefault});
    kit::AddSprite(spl, {.art = "art/care/splash", .size = {0.34f, 0.22f}, .fallback = {0.6f, 0.85f, 1, 1}, .order = 989});
    spl.Add<ugasiMehurice>().vreme = 0.25f;  // splashes last a blink
    spl.SetActive(false);

    GameObject& pod = kit::Child(soba, {"PodKupatila", {0, -0.42f, 0.6f}, kLayerDefault});
    pod.tag = kPodTag;
    auto& pc = pod.Add<proveraKolzije>();
    pc.splash = &spl;
    // A thin catch line just under the cat's feet, behind it (the cat's touches reach the cat first).
    pod.Add<TouchCollider>().size = {7, 0.12f};

    // Tour hints: a glow on the sponge, a hand pointing at it, a glow on the shower.
    k.deloviTutorijala = {&Oznaka(soba, "HintSundjer", {-1.15f, 0.1f, -1.4f}, "art/care/tile_hint", {0.9f, 0.9f}, 0),
                          &Oznaka(soba, "HintRuka", {-0.75f, -0.3f, -1.6f}, "art/home/hand", {0.6f, 0.6f}, 30),
                          &Oznaka(soba, "HintTus", {1.15f, 0.6f, -1.4f}, "art/care/tile_hint", {1.0f, 1.2f}, 0)};

    k.Tus = &tus;
    k.vodaTus = &voda;
    k.Sundjer = &sundjer;
    k.pena = &pena;
    k.mehurici = &meh;
    k.Slavina = &slavina;
    if (GameObject* m = w.FindIncludingInactive("KontrolaMacke")) {
        k.SkriptaMacka = m->Get<KontrolaMacke>();
        k.celaMacka = m->FindChild("MackaCela") ? m->FindChild("MackaCela") : w.FindIncludingInactive("MackaCela");
    }
    // The tap's water is a loop that runs while the tap is held.
    if (GameObject* z = w.FindIncludingInactive("Zvuk19"))
        if (auto* a = z->Get<AudioSource>()) a->loop = true;
    PoravnajSliku(sundjer, 0.3f * Nagib(80));
    PoravnajSliku(tus, Nagib(22));
    return &koren;
}

const bool kRegistrovano = ScenePartRegistry::Register("home/room/4", &NapraviKupatilo);

}  // namespace
}  // namespace purrlo
