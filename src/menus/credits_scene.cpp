// Builds the credits (screen 9): who made the game, the libraries and fonts it uses
// with their licences (names as their authors write them, in every language).
#include "menus/creditsEkran.h"
#include "menus/meni_kit.h"
#include "platform/scene_parts.h"

namespace purrlo::menus {

namespace {

constexpr float kRazmak = 0.36f;

// A heading, then one row per credit: the name right of the middle's left, the
// licence left of its right, so both columns meet at the middle.
float Zasluge(Gradnja& g, GameObject& karta, const std::string& ime, float y, Unos naslov,
              const Zasluga* z, size_t n) {
    g.Natpis(karta, "Naslov" + ime, {0, y, -0.1f}, naslov, 0.32f, 5.6f, kSmedja, true);
    y -= 0.45f;
    for (size_t i = 0; i < n; ++i, y -= kRazmak) {
        GameObject& red = kit::Child(karta, {ime + std::to_string(i), {0, y, -0.1f}});
        kit::AddText(kit::Child(red, {"Ime", {-0.1f, 0, 0}}),
                     {.text = z[i].ime, .size = 0.23f, .color = kSmedja, .order = g.red() + 6, .maxWidth = 2.9f,
                      .anchor = TextAnchor::Right});
        const Vec3 desno{0.1f, 0, 0};
        if (z[i].licenca)
            kit::AddText(kit::Child(red, {"Licenca", desno}),
                         {.text = z[i].licenca, .size = 0.23f, .color = kSvetloSmedja, .order = g.red() + 6,
                          .maxWidth = 2.9f, .anchor = TextAnchor::Left});
        else
            g.Natpis(red, "Licenca", desno, Men(kJavnoDobro), 0.23f, 2.9f, kSvetloSmedja, false, TextAnchor::Left,
                     true);
    }
    return y;
}

GameObject* BuildCredits(Engine& e) {
    Gradnja g(e, "CreditsEkran", kRedEkrana);
    g.Zatamni();
    g.root().Add<creditsEkran>().HudCamera = g.hud();
    GameObject& karta = g.Karta("art/menus/panel", {6.8f, 11.8f});
    g.Natpis(karta, "Naslov", {0, 5.3f, -0.1f}, Lok(31), 0.52f, 5.6f, kBela, true);
    g.Natpis(karta, "Autori", {0, 4.3f, -0.1f}, Lok(68), 0.32f, 6.0f, kSmedja, true);
    float y = Zasluge(g, karta, "Biblioteka", 3.5f, Men(kNaslovBiblioteke), kBiblioteke, std::size(kBiblioteke));
    Zasluge(g, karta, "Font", y - 0.2f, Men(kNaslovFontovi), kFontovi, std::size(kFontovi));
    g.Natpis(karta, "Hvala", {0, -3.85f, -0.1f}, Lok(70), 0.34f, 5.8f, kSmedja, true);
    g.Dugme(karta, "CreditsDuugmmeClose", {0, -5.05f, -0.2f}, {3.0f, 0.9f}, Lok(71));
    return &g.root();
}

const bool kRegistered = ScenePartRegistry::Register("home/overlay/9", &BuildCredits);

}  // namespace

}  // namespace purrlo::menus
