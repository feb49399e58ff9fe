#pragma once
// The texts of the menus, filled from the language files in the stored language:
// entries of the pet home's file ("Lokalizacija/", with their scale) and of the
// menus' own file ("Meniji/"). Every text object gets the font of the language shown
// (Thai, Arabic after shaping, or the ordinary one). Reloaded on "PromeniJezik".
#include <string>
#include <vector>

#include "l10n/jezici.h"
#include "platform/render.h"
#include "platform/script.h"

namespace purrlo::menus {

inline constexpr const char* kObjekatTekstova = "MeniTekstovi";

// Entries of "Meniji/".
enum MeniUnos : int {
    kMuzika = 0,
    kEfekti = 1,
    kPodsetnici = 2,
    kMackaSlusa = 3,
    kSamoNaTelefonu = 4,
    kKopirano = 5,
    kTekstDeljenja = 6,
    kNaslovBiblioteke = 7,
    kNaslovFontovi = 8,
    kNijeKopirano = 9,
    kJavnoDobro = 10,
};

class MeniTekstovi : public ScriptOf<MeniTekstovi> {
public:
    struct Mesto {
        bool meni;  // true: "Meniji/", false: "Lokalizacija/"
        int broj;
        Ref<TextRenderer> tekst;
    };
    std::vector<Mesto> mesta;
    Fontovi fontovi;
    // Objects laid out left to right that swap sides for a right-to-left language
    // (Arabic): x is their left-to-right position; a text's Left/Right anchor swaps too.
    struct Ogledalo {
        ObjectRef objekat;
        float x = 0;
        TextAnchor sidro = TextAnchor::Center;
    };
    std::vector<Ogledalo> ogledala;
    void Ogledaj(GameObject& o);

    static void Messages(MessageTable& t);
    void OnEnable() override { PromeniJezik(); }

    void Lokalizacija(TextRenderer& t, int broj) { mesta.push_back({false, broj, &t}); }
    void Meni(TextRenderer& t, int broj) { mesta.push_back({true, broj, &t}); }
    void PromeniJezik();

    // An entry of "Meniji/" in the stored language, in logical order (for the
    // clipboard; English when the language has none).
    std::string Tekst(int broj) const;
    // The language whose files are shown: the stored one, or English.
    std::string PrikazanJezik() const;
};

}  // namespace purrlo::menus
