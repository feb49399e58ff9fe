// Builds the bathroom for the pet home (a ScenePartRegistry part, see src/home/README.md).
#include "care/Kupatilo.h"

#include "care/care_delovi.h"
#include "game/scene_kit.h"
#include "game/scene_layers.h"
#include "game/touch.h"
#include "home/KontrolaMacke.h"
#include "platform/audio.h"
#include "platform/engine.h"
#include "platform/particles.h"
#include "platform/resources.h"
#include "platform/scene_parts.h"
#include "platform/world.h"
#include <cmath>

namespace purrlo {

namespace {
using namespace care;

constexpr float kTusX = 0.8f;  // the shower's place across the room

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
    kit::AddTouchBox(o, dodir);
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

GameObject* BuildKupatilo(Engine& e) {
    World& w = e.world();
    GameObject& koren = NapraviSobu(
        w, {.name = "KupatiloSoba", .background = "art/home/bg_room4", .fallback = {0.72f, 0.9f, 0.98f, 1}}).koren;
    GameObject& st = kit::Child(koren, {"Stanje", {}, kLayerUI});
    kit::AddTitle(st, {.name = "NaslovSobe4", .text = "Bathroom"});

    GameObject& soba = kit::Child(st, {"KupatiloStvari", {}, kLayerDefault});
    auto& k = st.Add<Kupatilo>();
    GameObject& sundjer = Rekvizit(soba, "Sundjer", {-1.15f, 0.1f, -1.5f}, {352, 289, 80}, "art/care/sponge",
                                   {0.62f, 0.44f}, {0, 0}, {0.7f, 0.55f}, "sundjer", false);
    // The shower hangs low enough to stay clear of the right column's piano button, and
    // far enough in from the column that the microphone button leaves its head free.
    GameObject& tus = Rekvizit(soba, "Tus", {kTusX, 0.1f, -1.5f}, {0, 22, 22}, "art/care/shower", {0.5f, 0.92f},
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
    kit::AddSprite(slavina,
                   {.art = "art/care/tap", .size = {0.8f, 0.6f}, .fallback = {0.8f, 0.85f, 0.9f, 1}, .order = -80});
    kit::AddTouchBox(slavina, {0.8f, 0.6f});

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
    kit::AddSprite(spl,
                   {.art = "art/care/splash", .size = {0.34f, 0.22f}, .fallback = {0.6f, 0.85f, 1, 1}, .order = 989});
    spl.Add<ugasiMehurice>().vreme = 0.25f;  // splashes last a blink
    spl.SetActive(false);

    GameObject& pod = kit::Child(soba, {"PodKupatila", {0, -0.42f, 0.6f}, kLayerDefault});
    pod.tag = kPodTag;
    auto& pc = pod.Add<proveraKolzije>();
    pc.splash = &spl;
    // A thin catch line just under the cat's feet, behind it (the cat's touches reach the cat first).
    kit::AddTouchBox(pod, {7, 0.12f});

    // Tour hints: a glow on the sponge, a hand pointing down at it (above it, clear of the
    // tour's skip button), a glow on the shower.
    k.deloviTutorijala = {&Oznaka(soba, "HintSundjer", {-1.15f, 0.1f, -1.4f}, "art/care/tile_hint", {0.9f, 0.9f}, 0),
                          &Oznaka(soba, "HintRuka", {-1.15f, 0.74f, -1.6f}, "art/home/hand", {0.6f, 0.6f}, 180),
                          &Oznaka(soba, "HintTus", {kTusX, 0.1f, -1.4f}, "art/care/tile_hint", {1.0f, 1.2f}, 0)};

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
    PoravnajSliku(sundjer, 0.3f * 80);  // the props start turned by 80 and 22 degrees
    PoravnajSliku(tus, 22);
    return &koren;
}

const bool kRegistrovano = ScenePartRegistry::Register("home/room/4", &BuildKupatilo);

}  // namespace
}  // namespace purrlo
