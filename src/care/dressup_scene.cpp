// Builds the dress-up room for the pet home (a ScenePartRegistry part, see src/home/README.md).
#include "care/dressUp.h"

#include "care/UgasiSe.h"
#include "care/care_delovi.h"
#include "game/scene_kit.h"
#include "game/scene_layers.h"
#include "game/touch.h"
#include "home/KontrolaMacke.h"
#include "home/glavniEkran.h"
#include "platform/animation.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/particles.h"
#include "platform/resources.h"
#include "platform/scene_parts.h"
#include "platform/store.h"
#include "platform/world.h"
#include <cmath>

namespace purrlo {

namespace {
using namespace care;

// Builds a sparkle that starts hidden. dressUp::Iskra switches it off and on to play it, and
// UgasiPoklone hides it again one second after each showing.
GameObject& Iskre(GameObject& roditelj, const char* ime, Vec3 pos, Vec2 kutija, Color boja) {
    GameObject& ef = kit::Child(roditelj, {ime, pos, kLayerDefault});
    kit::ParticleDef iskre = kit::Sparkles();
    iskre.rate = 45;
    iskre.box = kutija;
    iskre.startColor = boja;
    iskre.order = 980;
    kit::AddParticles(ef, iskre);
    ef.Add<UgasiPoklone>().vreme = 1.0f;
    ef.SetActive(false);
    return ef;
}

GameObject* BuildDressUp(Engine& e) {
    World& w = e.world();
    // Soba holds references, so koren and kon name the real objects in the world, not copies.
    auto [koren, kon] = NapraviSobu(
        w, {.name = "DressUpSoba", .background = "art/home/bg_room2", .fallback = {0.96f, 0.75f, 0.84f, 1}});
    // Both button names, double g included, must match dressUp: Update compares the tapped name
    // with them and PoravnajDugmice looks them up to move them into the left column.
    kit::Button(
        kon,
        {.name = "NaocareDuggme", .position = {-2.88f, 4.3f, 0}, .art = "art/care/" + std::string("NaocareDuggme")});
    kit::Button(kon,
                {.name = "SkinDuggme", .position = {-2.88f, 3.0f, 0}, .art = "art/care/" + std::string("SkinDuggme")});

    GameObject& st = kit::Child(koren, {"Stanje", {}, kLayerUI});
    auto& du = st.Add<dressUp>();
    kit::AddTitle(st, {.name = "NaslovSobe2", .text = "Dress Up"});

    // A spotlight halo behind the cat takes the random tint of each new outfit.
    du.xiaolv = std::make_shared<Material>();
    // The halo and the controller share this one material, so a colour set in PromeniOdelo shows
    // on the halo directly. Without the sprite the material still exists but nothing displays it.
    du.xiaolv->name = "xiaolv";
    GameObject& halo = kit::Child(st, {"Reflektor", {0, 1.3f, 1.5f}, kLayerDefault});
    if (auto s = Resources::LoadSprite("art/care/halo")) {
        auto& r = halo.Add<SpriteRenderer>();
        r.sprite = s;
        r.size = {3.6f, 3.6f};
        r.material = du.xiaolv;
        r.sortingOrder = -50;
    }
    // Two star lamps hang from the ceiling on strings and swing a little.
    GameObject& lampe = kit::Child(st, {"Lampice", {}, kLayerDefault});
    for (int i = 0; i < 2; ++i) {
        float x = i == 0 ? -1.35f : 1.35f;
        // The lamps hang at different heights, 3.1 on the left and 2.7 on the right, and their
        // phases of 0 and 1.7 keep them from swinging in step.
        GameObject& tacka = kit::Child(lampe, {"Tacka" + std::to_string(i), {x, 3.1f - 0.4f * i, 1}, kLayerDefault});
        kit::AddSprite(
            tacka, {.art = "art/care/star_bulb", .size = {0.4f, 0.4f}, .fallback = {1, 0.95f, 0.6f, 1}, .order = -40});
        auto& nj = tacka.Add<Njihanje>();
        nj.faza = 1.7f * i;
        GameObject& linija = kit::Child(lampe, {"Linija" + std::to_string(i), {}, kLayerDefault});
        auto& lr = linija.Add<LineRenderer>();
        // The first point is the lamp end, which dressUp::LateUpdate moves with the swinging lamp;
        // the second stays fixed at height 6.5.
        lr.points = {tacka.position(), {x, 6.5f, 1}};
        lr.width = 0.025f;
        lr.color = {0.29f, 0.16f, 0.1f, 1};
        lr.sortingOrder = -41;
        // A line and its anchor are paired by index, so both lists must grow together.
        du.Linije.push_back(&lr);
        du.Tacke.push_back(&tacka);
    }
    // The order matters: PromeniNaocare plays entry 0 and PromeniOdelo entry 1.
    du.Efekti = {&Iskre(st, "IskreNaocare", {0, 2.05f, -0.8f}, {1.0f, 0.35f}, {0.75f, 0.95f, 1, 1}),
                 &Iskre(st, "IskreOdelo", {0, 0.7f, -0.8f}, {1.2f, 1.0f}, {1, 0.9f, 0.5f, 1})};

    // These lookups run once, so the cat and Glavni must already exist when the room is built.
    // Without HudCamera, dressUp::Update returns early and the buttons do nothing.
    if (GameObject* m = w.FindIncludingInactive("KontrolaMacke")) du.SkriptaMacka = m->Get<KontrolaMacke>();
    if (GameObject* g = w.FindIncludingInactive("Glavni"))
        if (auto* ge = g->Get<glavniEkran>()) {
            du.Odelo = ge->Odelo;
            du.Naocare = ge->naocare;
            du.HudCamera = ge->HudCamera;
        }
    return &koren;
}

// Initialising this constant is what registers the builder; the value itself is not used here.
const bool kRegistrovano = ScenePartRegistry::Register("home/room/2", &BuildDressUp);

}  // namespace
}  // namespace purrlo
