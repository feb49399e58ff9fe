// Builds the needs model for the pet home: the object "Dugmici" with `KontrolaEnergija`
// and its five displays "Potreba_<need>" (an icon for a met and an unmet need, a fill
// bar, the percentage). The main screen lays the displays out along the top.
#include <memory>
#include <string>

#include "care/KontrolaEnergija.h"
#include "game/scene_kit.h"
#include "platform/engine.h"
#include "platform/render.h"
#include "platform/resources.h"
#include "platform/scene_parts.h"

namespace purrlo {

namespace {

// The fill bar: a "_Cutoff" material the needs model moves.
std::shared_ptr<Material> Traka(GameObject& p, const char* ikona) {
    GameObject& traka = kit::Child(p, {"Traka", {0.22f, 0.12f, -0.05f}});
    auto mat = std::make_shared<Material>();
    mat->name = std::string("Traka_") + ikona;
    mat->SetFloat("_Cutoff", 1);
    if (auto s = Resources::LoadSprite("art/home/needs/bar_fill")) {
        auto& r = traka.Add<SpriteRenderer>();
        r.sprite = s;
        r.size = {0.72f, 0.18f};
        r.material = mat;
        r.sortingOrder = 21;
    }
    return mat;
}

GameObject* BuildPotrebe(Engine& e) {
    GameObject& dugmici = kit::Root(e.world(), {"Dugmici", {}, kLayerUI});
    auto& ken = dugmici.Add<KontrolaEnergija>();
    static const char* kIkone[KontrolaEnergija::kBroj] = {"sleep", "play", "dress", "food", "clean"};
    for (int i = 0; i < KontrolaEnergija::kBroj; ++i) {
        const std::string ikona = kIkone[i];
        GameObject& p = kit::Child(dugmici, {"Potreba_" + ikona});
        for (int k = 0; k < 2; ++k) {
            GameObject& ik = kit::Child(p, {k == 0 ? "Zadovoljna" : "Potrebna", {-0.42f, 0.05f, 0}});
            kit::AddSprite(ik, {.art = "art/home/needs/" + ikona + (k == 0 ? "_ok" : "_low"), .size = {0.55f, 0.55f},
                                .fallback = k == 0 ? Color{0.45f, 0.8f, 0.45f, 1} : Color{0.95f, 0.45f, 0.35f, 1},
                                .order = 20});
            ken.prikazi[i].ikonice[k] = &ik;
        }
        kit::AddSprite(kit::Child(p, {"Okvir", {0.22f, 0.12f, 0}}),
                       {.art = "art/home/needs/bar_frame", .size = {0.78f, 0.24f}, .fallback = {0.3f, 0.25f, 0.25f, 1},
                        .order = 20});
        ken.prikazi[i].traka = Traka(p, kIkone[i]);
        ken.prikazi[i].tekst = &kit::AddText(kit::Child(p, {"Procenat", {0.22f, -0.2f, 0}}),
                                             {.text = "0%", .size = 0.26f, .color = {0.25f, 0.18f, 0.15f, 1}, .order = 22});
    }
    return &dugmici;
}

const bool kRegistrovano = ScenePartRegistry::Register("home/needs", &BuildPotrebe);

}  // namespace

}  // namespace purrlo
