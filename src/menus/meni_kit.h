#pragma once
// The pieces every menu overlay is built from, on top of the scene kit: a dimmed
// backdrop that takes every touch behind the overlay, the card, labelled pill
// buttons, and texts that the menus' loader fills from the language files.
#include <string>
#include <utility>
#include <vector>

#include "game/scene_kit.h"
#include "menus/MeniTekstovi.h"

namespace purrlo {
class Engine;
class Camera;
}

namespace purrlo::menus {

inline constexpr Color kSmedja{0.35f, 0.2f, 0.1f, 1};      // text on the cream card
inline constexpr Color kSvetloSmedja{0.5f, 0.36f, 0.26f, 1};
inline constexpr Color kBela = Color::White();

// Sorting orders: overlays above the pet home's HUD (and the mini-games hub at 1200),
// the small dialogs above them.
inline constexpr int kRedEkrana = 1400;
inline constexpr int kRedDijaloga = 1600;
// Screen kept free round a card, world units (at the 9:16 screen's scale).
inline constexpr float kRubKarte = 0.15f;

// Which text a label shows.
struct Unos {
    bool meni = false;  // true: "Meniji/", false: "Lokalizacija/"
    int broj = 0;
};
inline Unos Lok(int broj) { return {false, broj}; }
inline Unos Men(int broj) { return {true, broj}; }

class Gradnja {
public:
    Gradnja(Engine& e, const std::string& ime, int red);
    GameObject& root() { return *root_; }
    MeniTekstovi& tekstovi() { return *tekstovi_; }
    Camera* hud() const { return hud_; }
    int red() const { return red_; }

    // A full-screen dim that takes the touches meant for the rooms behind.
    void Zatamni();
    // The cream card of the overlay (art/menus/panel or dialog), centred at y, scaled
    // down with all it holds wherever the screen is too small for it (FitToScreen).
    GameObject& Karta(const std::string& art, Vec2 velicina, float y = 0);
    // A text from the language files; `sirina` is the box it must fit. A text anchored
    // at a side swaps sides for Arabic unless `stalno` (a column of a fixed table).
    TextRenderer& Natpis(GameObject& roditelj, const std::string& ime, Vec3 pos, Unos u, float visina, float sirina,
                         Color boja = kSmedja, bool debelo = false, TextAnchor sidro = TextAnchor::Center,
                         bool stalno = false);
    // A pill button with its label (and an icon at its left when given).
    GameObject& Dugme(GameObject& roditelj, const std::string& ime, Vec3 pos, Vec2 velicina, Unos u,
                      const std::string& art = "art/menus/pill", const std::string& ikona = "");
    // A round close button.
    GameObject& Zatvori(GameObject& roditelj, const std::string& ime, Vec3 pos, float velicina = 0.85f);
    // A picture without a touch box.
    GameObject& Slika(GameObject& roditelj, const std::string& ime, Vec3 pos, const std::string& art, Vec2 velicina,
                      int red = 3);

private:
    GameObject* root_ = nullptr;
    MeniTekstovi* tekstovi_ = nullptr;
    Camera* hud_ = nullptr;
    int red_;
    // The labels of a menu's buttons of one height read at one size (a size group each).
    int RedNatpisa(float visinaDugmeta);
    std::vector<std::pair<float, int>> natpisiDugmadi_;
};

}  // namespace purrlo::menus
