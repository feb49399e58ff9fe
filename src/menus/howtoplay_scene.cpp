// Builds how to play (screen 2): one row per need with its icon, heading and hint,
// the three shortcuts and the close button.
#include "menus/howtoplayEkran.h"
#include "menus/meni_kit.h"
#include "platform/scene_parts.h"

namespace purrlo::menus {

namespace {

struct Red {
    const char* ime;
    const char* ikona;
    // Both numbers go through Lok, so they pick texts from "Lokalizacija/" and not from "Meniji/".
    int naslov, opis;  // entries of the pet home's file
};
// Food, sleep, play, bath, dress-up.
constexpr Red kRedovi[] = {
    {"Hrana", "art/home/needs/food_ok", 13, 4},  {"Spavanje", "art/home/needs/sleep_ok", 5, 6},
    {"Igra", "art/home/needs/play_ok", 37, 32},  {"Kupanje", "art/home/needs/clean_ok", 20, 3},
    {"Oblacenje", "art/home/needs/dress_ok", 34, 38},
};

struct Precica {
    const char* ime;
    const char* ikona;
    int natpis;
};
// howtoplayEkran::Klik and Pritisnut compare these names letter by letter, so the odd spelling
// must stay the same in both places.
constexpr Precica kPrecice[] = {
    {"CetrvtiDeoPlayGames", "art/menus/icon_games", 11},
    {"PetiDeoPlayGames", "art/menus/icon_music", 62},
    {"PlayPiano", "art/menus/icon_piano", 35},
};

GameObject* BuildHowToPlay(Engine& e) {
    Gradnja g(e, "HowToPlayEkran", kRedEkrana);
    g.Zatamni();
    g.root().Add<howtoplayEkran>().HudCamera = g.hud();
    GameObject& karta = g.Karta("art/menus/panel", {6.8f, 11.8f});
    g.Natpis(karta, "Naslov", {0, 5.3f, -0.1f}, Lok(36), 0.52f, 5.6f, kBela, true);
    // Rows step down from 4.05 to -0.43 and leave y at -1.55. The extra 0.15 puts the shortcuts at
    // -1.70, -2.75 and -3.80, the last ending at -4.26, just above the close button's top edge at
    // -4.60. Another row or shortcut would run into that button.
    float y = 4.05f;
    for (const Red& r : kRedovi) {
        GameObject& red = kit::Child(karta, {r.ime, {0, y, -0.1f}});
        // Slika does not register for mirroring, so the icon is handed over here; the two
        // left-anchored labels are registered inside Natpis.
        g.tekstovi().Ogledaj(g.Slika(red, "Ikona", {-2.55f, 0, 0}, r.ikona, {0.85f, 0.85f}));
        g.Natpis(red, "Naslov", {-1.9f, 0.22f, 0}, Lok(r.naslov), 0.32f, 4.8f, kSmedja, true, TextAnchor::Left);
        g.Natpis(red, "Opis", {-1.9f, -0.2f, 0}, Lok(r.opis), 0.25f, 4.8f, kSvetloSmedja, false, TextAnchor::Left);
        y -= 1.12f;
    }
    y -= 0.15f;
    for (const Precica& p : kPrecice) {
        g.Dugme(karta, p.ime, {0, y, -0.2f}, {4.6f, 0.92f}, Lok(p.natpis), "art/menus/pill_green", p.ikona);
        y -= 1.05f;
    }
    g.Dugme(karta, "HowToPlayDuugmmeClose", {0, -5.05f, -0.2f}, {3.0f, 0.9f}, Lok(71));
    return &g.root();
}

const bool kRegistered = ScenePartRegistry::Register("home/overlay/2", &BuildHowToPlay);

}  // namespace

}  // namespace purrlo::menus
