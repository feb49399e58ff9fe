// Builds the piano room (room 7 of the pet home, a ScenePartRegistry part, see
// src/home/README.md): a keyboard of thirteen keys from C4 to C5 along the bottom of
// the screen, its notes, two particle emitters, and the cat at the piano behind it.
#include <string>

#include "care/piano/SviranjeSoba.h"
#include "game/layout.h"
#include "game/scene_kit.h"
#include "game/scene_layers.h"
#include "home/cat_rig.h"
#include "home/glavniEkran.h"
#include "platform/engine.h"
#include "platform/resources.h"
#include "platform/scene_parts.h"
#include "platform/world.h"

namespace purrlo {

namespace {

constexpr int kBelih = 8;
constexpr float kSirinaBele = 0.9f, kVisinaBele = 2.5f;
constexpr float kSirinaCrne = 0.52f, kVisinaCrne = 1.55f;
// Key n (1..13) by semitone from C4: white keys take a slot each, black keys sit on
// the line between two white ones.
constexpr bool kCrna[13] = {false, true, false, true, false, false, true, false, true, false, true, false, false};

struct Dirka {
    GameObject* pritisnuta;
    GameObject* otpustena;
};

Dirka Napravi(GameObject& klavijatura, int n, float x) {
    const bool crna = kCrna[n - 1];
    const Vec2 vel = crna ? Vec2{kSirinaCrne, kVisinaCrne} : Vec2{kSirinaBele, kVisinaBele};
    const float y = crna ? kVisinaBele - kVisinaCrne / 2 : kVisinaBele / 2;
    GameObject& o = kit::Child(klavijatura, {"Nota" + std::to_string(n), {x, y, crna ? -0.2f : -0.1f}});
    kit::AddTouchBox(o, vel);
    const std::string slika = crna ? "art/piano/key_black" : "art/piano/key_white";
    const int red = crna ? 84 : 81;
    GameObject& gore = kit::Child(o, {"Neaktivna"});
    kit::AddSprite(gore, {.art = slika, .size = vel, .fallback = crna ? Color{0.2f, 0.16f, 0.22f, 1} : Color::White(), .order = red});
    GameObject& dole = kit::Child(o, {"Aktivna"});
    kit::AddSprite(dole, {.art = slika + "_down", .size = vel, .fallback = {1, 0.62f, 0.78f, 1}, .order = red + 1});
    dole.SetActive(false);
    return {&dole, &gore};
}

void Cestice(GameObject& roditelj, const char* ime, float x, float nagib, Ref<ParticleSystem>& u) {
    GameObject& o = kit::Child(roditelj, {ime, {x, kVisinaBele + 0.9f, -0.4f}});
    kit::ParticleDef d;
    d.sprite = "art/piano/note";
    d.rate = 0;
    d.lifetime = 1.3f;
    d.speed = 1.8f;
    d.size = 0.42f;
    d.direction = {nagib, 1, 0};
    d.spread = 25;
    d.gravity = {0, -0.6f, 0};
    d.order = 90;
    u = &kit::AddParticles(o, d);
}

// Every sprite of `o`'s tree drawn with `staro` is drawn with `novo` instead.
void DeliMaterijal(GameObject& o, const std::shared_ptr<Material>& staro, const std::shared_ptr<Material>& novo) {
    if (auto* r = o.Get<SpriteRenderer>(); r && r->material == staro) r->material = novo;
    for (int i = 0; i < o.childCount(); ++i) DeliMaterijal(*o.child(i), staro, novo);
}

GameObject* BuildKlavirSoba(Engine& e) {
    World& w = e.world();
    GameObject& koren = kit::Root(w, {"KlavirSoba"});

    GameObject& poz = kit::Child(koren, {"Pozadina", {0, 1.25f, 4}, kLayerDefault});
    kit::AddSprite(poz, {.art = "art/home/bg_room7", .size = kit::kRoomBackgroundSize, .fallback = {0.92f, 0.85f, 0.72f, 1}, .order = -100});
    // The cat at the piano, behind the keyboard (world (0, 0, 2)), in its own pose.
    GameObject& sediste = kit::Child(poz, {"MackaZaKlavirom", {0, -1.25f, -2}});
    CatRig macka = BuildCat(e, sediste);

    GameObject& kon = kit::Child(koren, {"Kontrole", {}, kLayerUI});
    kit::Button(kon, {.name = "DugmeBackSviranje", .position = {0, 4.3f, 0}});
    GameObject& holder = kit::Child(kon, {"HolderPiano", {0, -6.4f, 0}});
    holder.Add<FollowScreenEdge>().top = false;  // the keyboard stands on the screen's safe bottom edge
    GameObject& kuciste = kit::Child(holder, {"Kuciste", {0, kVisinaBele + 0.35f, 0.1f}});
    kit::AddSprite(kuciste, {.art = "art/piano/case", .size = {7.6f, 3.6f}, .fallback = {0.6f, 0.25f, 0.2f, 1}, .order = 80});
    kuciste.localPosition.y = 1.8f;
    GameObject& zatvori = kit::Child(holder, {"CloseSviranjeDuggme", {3.25f, 3.2f, -0.3f}});
    kit::AddTouchBox(zatvori, {0.55f, 0.55f});
    kit::AddSprite(zatvori, {.art = "art/piano/close", .size = {0.5f, 0.5f}, .fallback = {0.95f, 0.76f, 0.36f, 1}, .order = 86});

    GameObject& st = kit::Child(kit::Child(koren, {"Stanje", {}, kLayerUI}), {"SviranjeSoba"});
    auto& ss = st.Add<SviranjeSoba>();
    ss.HolderPiano = &holder;
    int bela = 0;
    for (int n = 1; n <= 13; ++n) {
        float x = kCrna[n - 1] ? -kSirinaBele * kBelih / 2 + kSirinaBele * bela
                               : -kSirinaBele * kBelih / 2 + kSirinaBele * (bela + 0.5f);
        if (!kCrna[n - 1]) ++bela;
        Dirka d = Napravi(holder, n, x);
        ss.NoteAktivne.push_back(d.pritisnuta);
        ss.NoteNeaktivne.push_back(d.otpustena);
        GameObject& zvuk = kit::Child(st, {"Nota" + std::to_string(n) + "Zvuk"});
        auto& src = zvuk.Add<AudioSource>();
        char put[32];
        std::snprintf(put, sizeof put, "sounds/piano/%02d", n);
        src.clip = Resources::LoadSound(put);
        ss.Note.push_back(&src);
    }
    Cestice(holder, "ParLevo", -2.4f, -0.35f, ss.parLevo);
    Cestice(holder, "ParDesno", 2.4f, 0.35f, ss.parDesno);
    ss.gradientPar.keys = {{0, {1, 0.45f, 0.6f, 1}}, {0.35f, {1, 0.8f, 0.3f, 1}}, {0.7f, {0.45f, 0.8f, 1, 1}}, {1, {0.7f, 0.5f, 1, 1}}};
    ss.KucheAnim = macka.animator;
    // The pet home's own objects: found by name once the whole scene stands.
    ss.celaMacka = w.FindIncludingInactive("MackaCela");
    ss.kontrolaMacke = w.FindIncludingInactive("KontrolaMacke");
    if (GameObject* hud = w.FindIncludingInactive("HudCamera")) ss.HudCamera = hud->Get<Camera>();
    if (GameObject* glavni = w.FindIncludingInactive("Glavni"))
        if (auto* ge = glavni->Get<glavniEkran>()) {
            // The cat at the piano wears what the cat wears: the same outfit material,
            // and its glasses follow the cat's when the room opens.
            if (ge->Odelo) DeliMaterijal(sediste, macka.outfitMaterial, ge->Odelo);
            ss.naocareMacke = ge->naocare;
            for (GameObject* g : macka.glasses) ss.naocareZaKlavirom.push_back(g);
        }
    kit::AddTitle(st, {.name = "NaslovSobe7", .text = "Piano"});
    return &koren;
}

const bool kKlavir = ScenePartRegistry::Register("home/room/7", &BuildKlavirSoba);

}  // namespace
}  // namespace purrlo
