#pragma once
// The settings overlay (screen 7): the language button that steps through the
// nineteen languages with their flags and reloads every text at once, the
// keep-on-screen check mark (shown only: the floating head needs a phone), the music
// and effects volume sliders, the reminders and "cat listens" switches, and the
// buttons to the other menus and outside pages. The Back key is the main screen's (it closes settings).
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "l10n/jezici.h"
#include "menus/MeniEkran.h"
#include "platform/render.h"

namespace purrlo {
class xmlParser;
}

namespace purrlo::menus {

class MeniTekstovi;

class settingsCeoEkran : public MeniEkran<settingsCeoEkran> {
public:
    ObjectRef CheckOn, CheckOff;
    bool CheckBool = false;
    std::array<std::string, 19> Imena;    // display names, in the settings order
    std::array<std::string, 19> ImenaLok; // file names, same order
    std::vector<ObjectRef> IkoniceJezici; // one flag per language
    Ref<TextRenderer> ImeJezika;
    int BrojJezik = 0;
    Ref<xmlParser> JezikSkripta;
    Ref<MeniTekstovi> MeniJezik;
    std::string ObicanFont = "latin";
    std::shared_ptr<Material> ObicanFontMaterijal;
    std::string taiFont = "thai";
    std::shared_ptr<Material> taiMaterijal;
    std::string arapskiFont = "arabic";

    // The sliders: a track object whose touch box is the whole track, with a knob
    // and a fill bar as children; width in world units.
    struct Klizac {
        ObjectRef traka, dugmence, popuna;
        float sirina = 3;
    };
    Klizac klizacMuzika, klizacEfekti;
    // Check boxes: the mark shown when on ("cat listens": the voice feature's switch).
    ObjectRef podsetniciKvacica, slusaKvacica;
    ObjectRef redPodsetnici;  // hidden where no reminder can come after the game closes
    // Buttons that open an outside page, hidden when it is not configured.
    ObjectRef dugmeMoreGames, dugmePrivacy;
    // The buttons at the foot of the card, in reading order: the shown ones fill a
    // two-column grid from the top, so a hidden one leaves no gap.
    std::vector<ObjectRef> mreza;
    Vec2 mrezaPocetak{-1.55f, -2.45f}, mrezaKorak{3.1f, -1.05f};
    // The rows of switches, top to bottom; the shown ones stack from `redoviVrh`, and
    // the grid of buttons starts `mrezaIspod` below the last.
    std::vector<ObjectRef> redovi;
    float redoviVrh = 0.75f, redoviKorak = 0.85f, mrezaIspod = 1.4f;

    settingsCeoEkran();
    static void Messages(MessageTable& t);
    void Start() override;

    void PromeniJezik();
    void RasporediDugmice();
    // The index shown for the stored "jezik" (0 when it names no language).
    int PrikazaniJezik() const;

protected:
    bool* Zastavica() const override { return nullptr; }  // settingsEkran holds it
    void Otvoren() override;
    void Pritisnut(const std::string& ime) override;
    void Drzi(const std::string& ime, Vec2 ekran) override;
    void Klik(const std::string& ime) override;

private:
    void Privatnost();
    void PromeniPodsetnike();
    void PromeniSlusa();
    void PrikaziJezik(int indeks);
    void PrikaziKlizac(const Klizac& k, float v);
    void PrikaziPrekidace();
};

}  // namespace purrlo::menus
