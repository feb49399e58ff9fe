// Builds the bedroom and play room for the pet home (a ScenePartRegistry part, see src/home/README.md).
#include "care/sobe.h"

#include "care/UgasiSe.h"
#include "care/care_delovi.h"
#include "game/scene_kit.h"
#include "game/scene_layers.h"
#include "platform/animation.h"
#include "platform/engine.h"
#include "platform/scene_parts.h"
#include "platform/store.h"
#include "platform/world.h"

namespace purrlo {

namespace {
using namespace care;

// The cat's bed, on the cat's own placement (beside the rig, like its shadow) so it is
// under the cat whatever the screen. The back draws behind every cat part; the front
// rim between the body (102, outfit 103) and the head and arms (107 and up), so the
// legs and the lower body sink into the bed while the head and the paws rest over it.
GameObject& KrevetMacke(GameObject& macka) {
    GameObject& bed = macka.AddChild("KrevetMacke");
    bed.layer = macka.layer;
    bed.localPosition = {0, 0.22f, 0.06f};
    GameObject& pozadi = bed.AddChild("Pozadi");
    pozadi.layer = macka.layer;
    kit::AddSprite(pozadi, {.art = "art/home/cat_bed_back", .size = {3, 1.5f}, .fallback = {0.56f, 0.49f, 0.76f, 1}, .order = 95});
    GameObject& napred = bed.AddChild("Napred");
    napred.layer = macka.layer;
    napred.localPosition = {0, 0, -0.12f};
    kit::AddSprite(napred, {.art = "art/home/cat_bed_front", .size = {3, 1.5f}, .fallback = {0.56f, 0.49f, 0.76f, 1}, .order = 104});
    bed.SetActive(false);
    return bed;
}

GameObject* BuildSpavacaSoba(Engine& e) {
    World& w = e.world();
    auto [koren, kon] = NapraviSobu(
        w, {.name = "SpavacaSoba", .background = "art/home/bg_room1", .fallback = {0.62f, 0.68f, 0.9f, 1}});
    kit::Button(kon, {.name = "DugmeSpavanje", .position = {0, 4.3f, 0}});
    GameObject& potion = kit::Button(kon, {.name = "DugmePotion", .position = {0, 3.0f, 0}});
    // The bed's touch area; spavacaSoba lays it over the bed the cat stands in.
    GameObject& krevet = kit::Child(kon, {"Krevet", {-1.6f, -3.7f, 0.5f}, kLayerUI});
    kit::AddTouchBox(krevet, {2.2f, 1.3f});

    // The main screen shows the part's "Stanje"; the status object keeps its own name under it.
    GameObject& st = kit::Child(kit::Child(koren, {"Stanje", {}, kLayerUI}), {"SpavanjeRoom", {}, kLayerUI});
    auto& ss = st.Add<spavacaSoba>();
    ss.krevet = ObjectRef(&krevet);
    if (GameObject* macka = w.FindIncludingInactive("MackaCela")) ss.krevetMacke = ObjectRef(&KrevetMacke(*macka));
    kit::AddTitle(st, {.name = "NaslovSobe1", .text = "Bedroom"});
    GameObject& oznaka = kit::Child(potion, {"PotionTekst", {0.4f, -0.4f, -0.2f}, kLayerUI});
    kit::AddSprite(
        oznaka,
        {.art = "art/care/potion_badge", .size = {0.42f, 0.42f}, .fallback = {1, 0.96f, 0.88f, 1}, .order = 15});
    GameObject& broj = kit::Child(oznaka, {"Broj", {0, 0, -0.05f}, kLayerUI});
    auto& tr = kit::AddText(broj, {.text = "1", .size = 0.28f, .color = {0.3f, 0.15f, 0.4f, 1}, .order = 16});
    ss.kolicinaPotionsTXT = &tr;

    if (GameObject* zzz = w.FindIncludingInactive("SpavanjeGame"))
        if (!zzz->Get<SpavaZZZ>()) zzz->Add<SpavaZZZ>();
    return &koren;
}

// Presents: three groups in front of the cat, each with a few things to find inside.
const char* kPokloni[3][3] = {{"art/home/toy_mouse", "art/home/yarn_ball", "art/care/star_bulb"},
                              {"art/care/food_fish", "art/care/food_cupcake", "art/care/food_cookie"},
                              {"art/care/food_icecream", "art/care/food_donut", "art/home/toy_mouse"}};

GameObject* BuildSobaZaIgru(Engine& e) {
    World& w = e.world();
    auto [koren, kon] = NapraviSobu(
        w, {.name = "SobaZaIgru", .background = "art/home/bg_room0", .fallback = {0.99f, 0.86f, 0.62f, 1}});
    kit::Button(kon, {.name = "PoljubacDugme", .position = {0, 4.3f, 0}});
    kit::Button(kon, {.name = "PoklonDugme", .position = {0, 3.0f, 0}});
    kit::Button(kon, {.name = "IgraDugme", .position = {0, 1.7f, 0}});
    kit::Button(kon, {.name = "KlupkoDugme", .position = {0, 0.4f, 0}});
    GameObject& st = kit::Child(kit::Child(koren, {"Stanje", {}, kLayerUI}), {"GameRoom", {}, kLayerUI});
    st.Add<sobaZaIgru>();
    kit::AddTitle(st, {.name = "NaslovSobe0", .text = "Playroom"});

    for (int g = 0; g < 3; ++g) {
        GameObject* grupa = w.FindIncludingInactive("Poklon" + std::to_string(g));
        if (!grupa || grupa->Get<Pokloni>()) continue;
        // The group's own picture gives way to the present found inside.
        for (auto& c : grupa->components())
            if (auto* r = dynamic_cast<Renderer*>(c.get())) r->visible = false;
        for (int k = 0; k < 3; ++k) {
            GameObject& p =
                kit::Child(*grupa, {"Poklon" + std::to_string(g) + "_" + std::to_string(k), {}, kLayerDefault});
            kit::AddSprite(
                p, {.art = kPokloni[g][k], .size = {0.7f, 0.6f}, .fallback = {0.9f, 0.5f, 0.6f, 1}, .order = 950});
            p.SetActive(false);
        }
        grupa->Add<Pokloni>();
        // A present found stays a few seconds, then goes (it would follow the player
        // into every other room).
        grupa->Add<UgasiPoklone>().vreme = 4.f;
    }
    return &koren;
}

const bool kSpavaca = ScenePartRegistry::Register("home/room/1", &BuildSpavacaSoba);
const bool kIgra = ScenePartRegistry::Register("home/room/0", &BuildSobaZaIgru);

}  // namespace
}  // namespace purrlo
