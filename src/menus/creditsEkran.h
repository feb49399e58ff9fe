#pragma once
// Credits (screen 9): who made the game, and the libraries and fonts it uses with
// their licences. Closes back to the settings.
#include "menus/MeniEkran.h"

namespace purrlo::menus {

// A library or font the game ships with, and its licence as an SPDX identifier
// (nullptr: public domain, a text of the language files).
struct Zasluga {
    const char* ime;
    const char* licenca;
};
inline constexpr Zasluga kBiblioteke[] = {
    {"SDL2", "Zlib"},
    {"SDL2_ttf", "Zlib"},
    {"SDL2_image", "Zlib"},
    {"Box2D", "MIT"},
    {"SQLite", nullptr},
    {"pugixml", "MIT"},
    {"HarfBuzz", "MIT-Modern-Variant"},
    {"FreeType", "FTL OR GPL-2.0-or-later"},
    {"GNU FriBidi", "LGPL-2.1-or-later"},
    {"librsvg", "LGPL-2.1-or-later"},
    {"cairo", "LGPL-2.1-only OR MPL-1.1"},
    {"KISS FFT", "BSD-3-Clause"},
};
inline constexpr Zasluga kFontovi[] = {
    {"Noto Sans", "OFL-1.1"},
    {"Noto Sans Arabic", "OFL-1.1"},
    {"Noto Sans Thai", "OFL-1.1"},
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
