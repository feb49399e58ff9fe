// Scene 6, Jumping Kitty: the jumper under a camera that only rises, the pools of
// platforms, pick-ups and monsters the generator takes from, clouds and background
// pieces that recycle themselves, the first-run section, the HUD and the screens.
#include "minigames/common/ekrani.h"
#include "minigames/jumping/Bazeni.h"
#include "minigames/jumping/GenerishiPomociIMonstere.h"
#include "minigames/jumping/KontrolaPlatformi.h"
#include "minigames/jumping/Platforme.h"
#include "minigames/jumping/Pozadina.h"
#include "minigames/jumping/Pudla.h"
#include "minigames/jumping/jumping_scene.h"
#include "platform/animation.h"
#include "platform/engine.h"
#include "platform/resources.h"
#include "game/scene_layers.h"

namespace purrlo::jumping {

namespace {

// Builds one pooled platform as three nested objects: root, body, sprite. The body's name is what
// the jumper's contact table looks up, so telo decides how the cat reacts, while ime only labels
// the root. Recikler is the script put on the sprite, which a kind with its own leaving rule can
// swap. The returned root is where callers hang animators and platform scripts, so that these move
// body and sprite together.
template <class Recikler = ObicnaSprite>
GameObject& Platforma(GameObject& pool, const std::string& ime, const std::string& telo, const std::string& art) {
    GameObject& root = Dete(pool, ime);
    GameObject& t = Dete(root, telo);
    Okidac(t, kTeloPlatforme).center = kTeloPlatformeCentar;
    GameObject& s = Dete(t, "Slika", {0, -0.04f, 0});
    Crtez(s, Art(art), kPlatforma, 5);
    s.Add<Recikler>();
    // Pooled objects are built switched off, so nothing is drawn or touched until one is taken
    // into use.
    root.SetActive(false);
    return root;
}

// A false platform: the body and the sprite side by side, so the break can switch the
// body off while the pieces are still seen falling.
GameObject& LaznaPlatforma(GameObject& pool, const std::string& ime, const std::string& controller, float speed) {
    GameObject& root = Dete(pool, ime);
    // Both false-platform pools use this same body name, so the cat's contact handling cannot tell
    // a still one from a moving one.
    Okidac(Dete(root, "PlatformaLazna"), kTeloPlatforme).center = kTeloPlatformeCentar;
    GameObject& s = Dete(root, "Slika", {0, -0.04f, 0});
    Crtez(s, Art("platform_false"), kPlatforma, 5);
    s.Add<UgasiCaleta>();
    // The animator sits on the root because one controller has to reach both siblings, the body
    // and the sprite.
    Animacija(root, controller, speed);
    root.SetActive(false);
    return root;
}

// A pick-up: the named trigger with its sprite child (which recycles it).
GameObject& Predmet(GameObject& pool, const std::string& ime, const std::string& art, Vec2 size, Vec2 telo) {
    // Unlike a platform, the trigger is on the root itself, so here ime is the name the jumper's
    // contact table sees and must match it exactly.
    GameObject& o = Dete(pool, ime);
    Okidac(o, telo);
    GameObject& s = Dete(o, "Slika");
    Crtez(s, Art(art), size, 7);
    s.Add<UgasiCaleta>();
    o.SetActive(false);
    return o;
}

// Hangs a pool object under svi and returns its component. The items are then added as children of
// that component's object.
template <class Pool>
Pool& Bazen(World&, GameObject& svi, const std::string& ime) {
    return Dete(svi, ime).Add<Pool>();
}

// Carries the pools from Platforme to BuildJumping, which wires them up. The pointers own nothing:
// the components belong to their scene objects.
struct Bazeni {
    HolderObicnePlatforme* obicne;
    HolderLaznePlatforme* lazne;
    HolderLazne2* lazne2;
    HolderLevoDesnoPlatforme* levoDesno;
    HolderLevoDesno2Platforme* levoDesno2;
    HolderGoreDolePlatforme* goreDole;
    HolderPrekidaciPlatforme* prekidaci;
    HolderPomeranjePlatforme* pomeranje;
    HolderPojavljivanjePlatforme* pojavljivanje;
    HolderNestajajuceplatforme* nestajajuce;
    HolderNestajuKadSkocis* kadSkocis;
    GenerishiPomociIMonstere* pomoci;
};

// Fills the pick-up and monster pools and hands g the pools it draws from. The component g must
// already exist.
void Predmeti(World& w, GameObject& svi, GenerishiPomociIMonstere& g) {
    // The auto* parameter lets one body serve every pool type, and returning the same typed
    // pointer lets the result go straight into the matching field of g.
    auto napravi = [&](auto* pool, const char* ime, const char* art, Vec2 size, Vec2 telo, const char* anim) {
        for (int i = 0; i < kVelicinaBazena.predmeti; ++i) {
            GameObject& o = Predmet(pool->gameObject(), ime, art, size, telo);
            if (anim) Animacija(o, anim);
        }
        return pool;
    };
    g.FederiHolder1 = napravi(&Bazen<FederiSve>(w, svi, "FederiSve"), "Feder", "spring", {0.5f, 0.42f}, {0.45f, 0.3f}, "spring");
    g.TrampolineHolder1 = napravi(&Bazen<TrampolineSve>(w, svi, "TrampolineSve"), "Odskocna", "trampoline", {0.8f, 0.36f},
                                  {0.7f, 0.25f}, "trampoline");
    g.EliseHolder1 = napravi(&Bazen<EliseSve>(w, svi, "EliseSve"), "Elisa", "propeller_item", {0.55f, 0.5f}, {0.5f, 0.45f},
                             "bob");
    g.RaketeHolder1 =
        napravi(&Bazen<RaketeSve>(w, svi, "RaketeSve"), "Raketa", "rocket_item", {0.45f, 0.7f}, {0.4f, 0.6f}, "bob");
    g.StitoviHolder1 =
        napravi(&Bazen<StitoviSve>(w, svi, "StitoviSve"), "Stit", "shield_item", {0.5f, 0.5f}, {0.45f, 0.45f}, "bob");
    g.DupliHolder1 = napravi(&Bazen<DupliPoeniSve>(w, svi, "DupliPoeniSve"), "DupliPoeni", "double_item", {0.5f, 0.5f},
                             {0.45f, 0.45f}, "bob");
    napravi(&Bazen<MagnetiSve>(w, svi, "MagnetiSve"), "Magnet", "magnet_item", {0.5f, 0.5f}, {0.45f, 0.45f}, "bob");
    napravi(&Bazen<MegaSizeSve>(w, svi, "MegaSizeSve"), "MegaSize", "mega_item", {0.55f, 0.55f}, {0.5f, 0.5f}, "bob");

    auto& monsteri = Bazen<MonsteriSve>(w, svi, "MonsteriSve");
    for (int i = 0; i < kVelicinaBazena.monsteri; ++i) {
        GameObject& root = Dete(monsteri.gameObject(), "Cudoviste");
        // The trigger is a child, so the controller on the root carries the trigger and the
        // picture along together.
        GameObject& m = Dete(root, "Monster");
        Okidac(m, {0.6f, 0.5f});
        GameObject& s = Dete(m, "Slika");
        Crtez(s, Art("monster"), {0.8f, 0.7f}, 7);
        s.Add<ObicnaSprite>();
        // Neighbours in the pool get opposite speeds: monster 0 gets -1, monster 1 gets 1.
        Animacija(root, "monster", i % 2 ? 1.f : -1.f);
        root.SetActive(false);
    }
    g.MonsteriHolder1 = &monsteri;
}

// Builds every pool under svi and returns their pointers. The item generator comes first, because
// Predmeti fills its fields and the ordinary platforms' pool keeps a pointer to it.
Bazeni Platforme(World& w, GameObject& svi) {
    Bazeni b{};
    GameObject& gen = Dete(svi, "PomociIMonsteri");
    b.pomoci = &gen.Add<GenerishiPomociIMonstere>();
    Predmeti(w, svi, *b.pomoci);

    b.obicne = &Bazen<HolderObicnePlatforme>(w, svi, "HolderObicnePlatforme");
    b.obicne->PomociIMonsteriHolder = b.pomoci;
    for (int i = 0; i < kVelicinaBazena.obicne; ++i)
        Platforma(b.obicne->gameObject(), "Obicna", "PlatformaDete", "platform");

    b.lazne = &Bazen<HolderLaznePlatforme>(w, svi, "HolderLaznePlatforme");
    for (int i = 0; i < kVelicinaBazena.lazne; ++i) LaznaPlatforma(b.lazne->gameObject(), "Lazna", "false", 1);
    b.lazne2 = &Bazen<HolderLazne2>(w, svi, "HolderLazne2");
    for (int i = 0; i < kVelicinaBazena.lazne2; ++i)
        LaznaPlatforma(b.lazne2->gameObject(), "Lazna2", "false_moving", i % 2 ? -1.f : 1.f);

    b.levoDesno = &Bazen<HolderLevoDesnoPlatforme>(w, svi, "HolderLevoDesnoPlatforme");
    // The sign of the speed alternates through the pool, 1 for even and -1 for odd, so consecutive
    // platforms do not all move alike.
    for (int i = 0; i < kVelicinaBazena.levoDesno; ++i)
        Animacija(Platforma(b.levoDesno->gameObject(), "LevoDesno", "PlatformaDeteLevo", "platform_sideways"), "sideways",
                  i % 2 ? -1.f : 1.f);
    b.levoDesno2 = &Bazen<HolderLevoDesno2Platforme>(w, svi, "HolderLevoDesno2Platforme");
    for (int i = 0; i < kVelicinaBazena.levoDesno2; ++i)
        Animacija(Platforma(b.levoDesno2->gameObject(), "LevoDesno2", "PlatformaDeteLevo", "platform_sideways2"),
                  "sideways_wide", i % 2 ? -1.f : 1.f);
    b.goreDole = &Bazen<HolderGoreDolePlatforme>(w, svi, "HolderGoreDolePlatforme");
    for (int i = 0; i < kVelicinaBazena.goreDole; ++i)
        Animacija(Platforma(b.goreDole->gameObject(), "GoreDole", "PlatformaDeteGore", "platform_updown"), "updown",
                  i % 2 ? -1.f : 1.f);

    b.prekidaci = &Bazen<HolderPrekidaciPlatforme>(w, svi, "HolderPrekidaciPlatforme");
    static constexpr std::array<float, 3> kPozicije[] = {{-2.3f, 0, 2.3f}, {-1.4f, 0.5f, 2.3f}, {-2.3f, -0.5f, 1.4f}};
    for (int i = 0; i < kVelicinaBazena.prekidaci; ++i) {
        GameObject& p = Platforma(b.prekidaci->gameObject(), "Prekidac", "PlatformaPrekidac", "platform_switch");
        auto& pp = p.Add<PrekidacPlatforma>();
        // Row i % 3 combined with the parity of i gives six variants: i = 0 and i = 3 share the
        // first row but differ in Kontra, and i = 6 repeats i = 0.
        pp.Pozicije = kPozicije[i % 3];
        pp.Kontra = i % 2 == 1;
    }

    b.nestajajuce = &Bazen<HolderNestajajuceplatforme>(w, svi, "HolderNestajajuceplatforme");
    for (int i = 0; i < kVelicinaBazena.posebne; ++i) {
        // The sprite gets NestajanjeSprite in place of the default ObicnaSprite; the rest of the
        // build is the same as for other platforms.
        GameObject& p =
            Platforma<NestajanjeSprite>(b.nestajajuce->gameObject(), "Nestajuca", "PlatformaDeteNestaje", "platform_fading");
        p.Add<PlatformaKojaNestaje>();
        Animacija(p, "fading");
    }
    b.kadSkocis = &Bazen<HolderNestajuKadSkocis>(w, svi, "HolderNestajuKadSkocis");
    for (int i = 0; i < kVelicinaBazena.posebne; ++i)
        Platforma(b.kadSkocis->gameObject(), "KadSkocis", "PlatformaKadSkocis", "platform_once");

    b.pomeranje = &Bazen<HolderPomeranjePlatforme>(w, svi, "HolderPomeranjePlatforme");
    for (int i = 0; i < kVelicinaBazena.lanac; ++i) {
        GameObject& p = Platforma(b.pomeranje->gameObject(), "Pomeranje", "PlatformaDetePomeranje", "platform_drag");
        // Child 0 is the body, since Platforma adds it first. The arrows added below become child
        // 1, so anything new must go after the body to keep this index valid.
        p.child(0)->Add<TouchCollider>().size = {1.2f, 0.7f};
        GameObject& s = Dete(p, "Strelice", {0, 0.02f, 0});
        // Order 6 puts the arrows over the platform picture (5) and under pick-ups and monsters
        // (7).
        Crtez(s, Art("drag_arrows"), {1.6f, 0.4f}, 6);
        p.Add<PomeranjePlatforma>().Strelice = &s;
    }
    // One hint serves the whole pool. It is created in the world and not under the pool, whose
    // children are the platforms.
    GameObject& hint = w.Create("TapMove");
    Crtez(hint, Art("drag_hint"), {1.2f, 1.2f}, 30);
    Animacija(hint, "pulse");
    hint.Add<Platt>();
    hint.SetActive(false);
    b.pomeranje->TapMove = &hint;

    b.pojavljivanje = &Bazen<HolderPojavljivanjePlatforme>(w, svi, "HolderPojavljivanjePlatforme");
    for (int i = 0; i < kVelicinaBazena.lanac; ++i)
        Platforma(b.pojavljivanje->gameObject(), "Pojavljivanje", "PlatformaPojavljivanje", "platform_appear")
            .Add<PojavljivanjePlatforma>();
    return b;
}

}  // namespace

// The position is relative to the parent, so a whole platform can be moved by its root alone.
GameObject& Dete(GameObject& parent, const std::string& ime, Vec3 pos) {
    GameObject& o = parent.AddChild(ime);
    o.localPosition = pos;
    return o;
}

Animator& Animacija(GameObject& o, const std::string& controller, float speed) {
    auto& a = o.Add<Animator>();
    // The short name becomes a path: "fading" loads "anim/jumping/fading.controller".
    a.controller = Resources::LoadController("anim/jumping/" + controller + ".controller");
    a.speed = speed;
    return a;
}

// Makes a trigger, which reports contacts without pushing back; the cat's bounce therefore has to
// come from its own contact handlers. The centre is left to the caller.
BoxCollider& Okidac(GameObject& o, Vec2 size) {
    auto& c = o.Add<BoxCollider>();
    c.size = size;
    c.isTrigger = true;
    return c;
}

Renderer& Crtez(GameObject& o, const std::string& art, Vec2 size, int order, Color fallback) {
    return kit::AddSprite(o, {.art = art, .size = size, .fallback = fallback, .order = order});
}


// Builds the scene in dependency order: pools, then the controller that points at them, then the
// cat, then the start section, sky and screens that take the pools or the cat as arguments.
void BuildJumping(Engine& e) {
    World& w = e.world();
    // Jump heights follow from this value and the throws in Pudla. Under gravity alone a speed v
    // rises v * v / 40: the normal 13.7 gives about 4.7 units, the spring's 21 about 11. Changing
    // it alters which platform gaps can be reached.
    Physics::SetGravity(e, {0, -20, 0});
    Pudla::RegistrujZastavice();

    GameObject& svi = w.Create("Bazeni");
    Bazeni b = Platforme(w, svi);

    GameObject& kontrolaObj = w.Create("KontrolaPlatformi");
    auto& k = kontrolaObj.Add<KontrolaPlatformi>();
    k.Obicne = b.obicne;
    k.Lazne = b.lazne;
    k.Lazne2 = b.lazne2;
    k.LevoDesno = b.levoDesno;
    k.LevoDesno2 = b.levoDesno2;
    k.GoreDole = b.goreDole;
    k.Prekidaci = b.prekidaci;
    k.Pomeranje = b.pomeranje;
    k.Pojavljivanje = b.pojavljivanje;
    k.Nestajajuce = b.nestajajuce;
    k.KadSkocis = b.kadSkocis;

    Pudla& p = NapraviMacku(e);
    // Controller and jumper point at each other, so the links can be set only once both exist.
    k.PudlicaSkripta = &p;
    p.Kontrola = &k;
    k.Tutorijal = &NapraviTutorijal(e);
    NapraviPocetak(e, b.pomeranje, b.pojavljivanje, b.nestajajuce, b.kadSkocis);
    NapraviNebo(e, p.gameObject());
    // Fills the jumper's HUD, pause and end screen fields, so it needs the finished cat.
    NapraviEkrane(e, p);

    GameObject& kliktanje = w.Create("KliktanjeNaPlatforme");
    kliktanje.Add<KliktanjeNaPlatforme>();
    p.Vucenje = &kliktanje;
    GameObject& kraj = w.Create("KrajIgre");
    kraj.localPosition = {0, kStart.y - PratiKameruEnd::kIspod, 0};
    // The strip spans x from -20 to 20, far wider than the play field, so a falling cat cannot
    // pass beside it.
    Okidac(kraj, {40, 1});
    kraj.Add<PratiKameruEnd>();
}

namespace {
// Runs during static initialisation, before main, and registers the builder under number 6. The
// bool exists only to give the lambda a variable to initialise.
const bool kRegistered = [] {
    SceneRegistry::Register(6, "Jumping Kitty", &BuildJumping);
    return true;
}();
}  // namespace

}  // namespace purrlo::jumping
