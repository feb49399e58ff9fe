#pragma once
// Credits (screen 9): who made the game, and the libraries and fonts it uses with
// their licences. Closes back to the settings.
#include "menus/MeniEkran.h"

namespace purrlo::menus {

// A library or font the game ships with, and its licence.
struct Zasluga {
    const char* ime;
    const char* licenca;
};
inline constexpr Zasluga kBiblioteke[] = {
    {"SDL2, SDL2_ttf, SDL2_image", "zlib License"},
    {"Box2D", "MIT License"},
    {"SQLite", "Public Domain"},
    {"pugixml", "MIT License"},
    {"HarfBuzz", "MIT License (Old MIT)"},
    {"FreeType", "FreeType License"},
    {"GNU FriBidi", "LGPL 2.1 or later"},
    {"librsvg", "LGPL 2.1 or later"},
    {"cairo", "LGPL 2.1 or MPL 1.1"},
    {"KISS FFT", "BSD 3-Clause License"},
};
inline constexpr Zasluga kFontovi[] = {
    {"Noto Sans, Noto Sans Arabic, Noto Sans Thai", "SIL Open Font License 1.1"},
};

class creditsEkran : public MeniEkran<creditsEkran> {
protected:
    void Nazad() override { UpaliEkran(7); }
    void Pritisnut(const std::string& ime) override {
        if (!ime.empty()) ZvukKlika();  // a press on anything of the overlay clicks
    }
    void Klik(const std::string& ime) override {
        if (ime == "CreditsDuugmmeClose") UpaliEkran(7);
    }
};

}  // namespace purrlo::menus
