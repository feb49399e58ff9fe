// Builds the kitchen for the pet home (a ScenePartRegistry part, see src/home/README.md).
#include "care/kuhinja.h"

#include "care/UgasiSe.h"
#include "care/care_delovi.h"
#include "game/scene_kit.h"
#include "game/scene_layers.h"
#include "home/tutorial/tutorijal.h"
#include "platform/engine.h"
#include "platform/particles.h"
#include "platform/resources.h"
#include "platform/scene_parts.h"
#include "platform/world.h"
#include <string>

namespace purrlo {

namespace {
using namespace care;

constexpr const char* kReci[] = {"PrviSlot", "DrugiSlot", "TreciSlot"};
// Child k of every plate (child 1 is the unused place). The chili is child 7.
constexpr const char* kSlike[hrana::kBrojDece] = {
    "fish", nullptr, "milk", "cheese", "drumstick", "sausage", "shrimp", "chili", "tuna",
    "cupcake", "donut", "egg", "cookie", "steak", "icecream", "sushi", "croissant"};

GameObject* BuildKuhinja(Engine& e) {
    World& w = e.world();
    UgradiTutorijal();
    GameObject& koren = NapraviSobu(
        w, {.name = "KuhinjaSoba", .background = "art/home/bg_room3", .fallback = {0.8f, 0.93f, 0.82f, 1}}).koren;
    GameObject& st = kit::Child(koren, {"Stanje", {}, kLayerUI});
    auto& ku = st.Add<kuhinja>();
    kit::AddTitle(st, {.name = "NaslovSobe3", .text = "Kitchen"});

    // A serving tray under the plates, so the food reads as a meal set out before the cat.
    GameObject& tacna = kit::Child(st, {"Posluzavnik", {0, 0.34f, -0.44f}, kLayerDefault});
    kit::AddSprite(tacna, {.art = "art/care/tray", .size = {1.6f, 0.18f}, .fallback = {0.79f, 0.55f, 0.35f, 1},
                           .order = 950});

    GameObject& holder = kit::Child(st, {"HolderHranaSve", {}, kLayerDefault});
    for (int p = 0; p < 3; ++p) {
        // The food spot of each plate lands where the cat sends a refused food home.
        GameObject& t =
            kit::Child(holder, {kReci[p], {-0.45f + 0.45f * p, 0.57f - hrana::kNaTanjiru.y, 0}, kLayerDefault});
        for (int k = 0; k < hrana::kBrojDece; ++k) {
            if (k == hrana::kPreskocena) {
                // The place no picker touches holds the plate itself, under the food.
                GameObject& tanjir = kit::Child(t, {"Tanjir", {0, hrana::kNaTanjiru.y - 0.13f, -0.45f}, kLayerDefault});
                kit::AddSprite(
                    tanjir, {.art = "art/care/plate", .size = {0.5f, 0.22f}, .fallback = {1, 1, 1, 1}, .order = 955});
                // The picker sits on the plate drawing, which is always shown with the
                // plate: it fills the plate each time the plate shows, even when the
                // tour has switched the plate's own scripts off.
                if (p == 0) tanjir.Add<slotHranaRandom>();
                else if (p == 1) tanjir.Add<slotHranaRandom1>();
                else tanjir.Add<slotHranaRandom2>();
                continue;
            }
            std::string ime = k == hrana::kPreskocena ? std::string("Tanjir")
                              : k == hrana::kPapricica ? "Hrana" + std::string(kReci[p]) + "777"
                                                       : "Hrana" + std::string(kReci[p]) + std::to_string(k);
            GameObject& h = kit::Child(t, {ime, hrana::kNaTanjiru, kLayerDefault});
            h.SetActive(false);
            if (!kSlike[k]) continue;
            kit::AddSprite(h, {.art = std::string("art/care/food_") + kSlike[k],
                               .size = {0.46f, 0.4f},
                               .fallback = {0.9f, 0.6f, 0.3f, 1},
                               .order = 970});
            auto& c = h.Add<TouchCollider>();
            c.shape = TouchCollider::Shape::Circle;
            c.radius = 0.2f;
        }
        GameObject& ef = kit::Child(t, {"efekat", {0, 0.5f, -0.6f}, kLayerDefault});
        kit::ParticleDef iskre = kit::Sparkles();
        iskre.rate = 30;
        iskre.lifetime = 0.6f;
        iskre.speed = 0.6f;
        iskre.size = 0.1f;
        iskre.box = {0.3f, 0.2f};
        iskre.maxParticles = 30;
        kit::AddParticles(ef, iskre);
        ef.Add<UgasiPoklone>().vreme = 0.8f;
        ef.SetActive(false);

        auto& d = t.Add<kuhinjaHrana>();
        d.enabled = false;
        d.efekat = &ef;
        t.SetActive(false);
        ku.slotovi.push_back(&t);
    }
    if (GameObject* oblak = w.FindIncludingInactive("OblacicGladnaMacka"))
        if (!oblak->Get<ugasiOblakGladnaMacka>()) oblak->Add<ugasiOblakGladnaMacka>();
    return &koren;
}

const bool kRegistrovano = ScenePartRegistry::Register("home/room/3", &BuildKuhinja);

}  // namespace
}  // namespace purrlo
