// Builds the settings overlay (screen 7): a card with the language button and its
// flags, the sound sliders, the switches and the buttons to the other menus.
#include "menus/meni_kit.h"
#include "menus/settingsCeoEkran.h"
#include "menus/settingsEkran.h"
#include "platform/engine.h"
#include "platform/scene_parts.h"

namespace purrlo::menus {

namespace {

constexpr float kLevo = -2.95f;     // left edge of the row labels
constexpr float kKvacicaX = 2.5f;   // x of the check boxes
constexpr float kKlizacX = 1.2f, kKlizacSirina = 3.0f;

// Builds the language button with a flag per language and the name text. The flags lie on the same
// spot; PrikaziJezik leaves one of them active.
void JezikRed(Gradnja& g, GameObject& karta, settingsCeoEkran& s) {
    g.Natpis(karta, "NatpisJezik", {0, 4.3f, -0.1f}, Lok(25), 0.32f, 5.6f, kSvetloSmedja, true);
    GameObject& d = kit::Child(karta, {"DuggmmeJezik", {0, 3.55f, -0.2f}});
    kit::AddSprite(d, {.art = "art/menus/pill_wide", .size = {5.4f, 1.08f}, .order = g.red() + 4});
    kit::AddTouchBox(d, {5.4f, 1.08f});
    kit::AddClickClips(d);
    for (const purrlo::Jezik& j : kJezici) {
        GameObject& f = g.Slika(d, std::string("Zastava") + j.fajl, {-1.85f, 0.02f, -0.05f},
                                std::string("art/menus/flags/") + j.fajl, {1.0f, 0.72f}, 5);
        // Pushed in kJezici order, so a flag's index is also the index of its names in Imena and
        // ImenaLok.
        s.IkoniceJezici.push_back(&f);
    }
    GameObject& ime = kit::Child(d, {"ImeJezika", {0.6f, 0.04f, -0.06f}});
    s.ImeJezika = &kit::AddText(ime, {.size = 0.46f, .color = kSmedja, .order = g.red() + 6, .maxWidth = 3.0f,
                                      .bold = true});
}

// Builds a labelled track with a fill bar and a knob, and returns handles to the three. The name
// given here is the one Pritisnut and Drzi compare with, so it must be "KlizacMuzika" or
// "KlizacEfekti".
settingsCeoEkran::Klizac Klizac(Gradnja& g, GameObject& karta, const std::string& ime, float y, Unos naslov) {
    g.Natpis(karta, "Natpis" + ime, {kLevo, y, -0.1f}, naslov, 0.3f, 2.5f, kSmedja, true, TextAnchor::Left);
    settingsCeoEkran::Klizac k;
    // Must equal the width drawn below, because both the knob's position and the volume read from
    // the pointer are worked out from it.
    k.sirina = kKlizacSirina;
    GameObject& t = kit::Child(karta, {ime, {kKlizacX, y, -0.2f}});
    kit::AddRect(t, {.size = {kKlizacSirina, 0.18f}, .color = {0.85f, 0.74f, 0.6f, 1}, .order = g.red() + 3,
                     .cornerRadius = 0.09f});
    // The touch box is larger than the thin bar, to be easier to hit. It reaches 0.25 past either
    // end, where Drzi holds the value at 0 or 1.
    kit::AddTouchBox(t, {kKlizacSirina + 0.5f, 0.8f});
    // The fill and the knob are children of the track, so PrikaziKlizac can place them by their
    // distance from its middle.
    GameObject& p = kit::Child(t, {"Popuna", {0, 0, -0.03f}});
    kit::AddRect(p, {.size = {kKlizacSirina, 0.18f}, .color = {1, 0.62f, 0.34f, 1}, .order = g.red() + 4,
                     .cornerRadius = 0.09f});
    g.tekstovi().Ogledaj(t);
    GameObject& d = g.Slika(t, "Dugmence", {0, 0, -0.06f}, "art/menus/knob", {0.56f, 0.56f}, 5);
    k.traka = &t;
    k.popuna = &p;
    k.dugmence = &d;
    return k;
}

// A row with a label and a check box; returns the check mark.
GameObject& Prekidac(Gradnja& g, GameObject& red, const std::string& dugme, Unos naslov) {
    // The label and the box sit at height 0 of the row object, so RasporediDugmice moves them
    // together by moving the row.
    g.Natpis(red, "Natpis", {kLevo, 0, -0.1f}, naslov, 0.3f, 4.7f, kSmedja, true, TextAnchor::Left);
    // The button itself carries the empty box and the tick is a child in front of it, so a switch
    // is redrawn by showing or hiding the tick alone.
    GameObject& d = kit::Button(red, {.name = dugme, .position = {kKvacicaX, 0, -0.2f}, .size = 0.66f,
                                      .art = "art/menus/check_off", .fallback = kBela, .order = g.red() + 4});
    g.tekstovi().Ogledaj(d);
    return g.Slika(d, "Kvacica", {0, 0, -0.05f}, "art/menus/check_on", {0.66f, 0.66f}, 5);
}

// Creates the grid buttons in reading order. Their names must match the entries in
// settingsCeoEkran::Klik, otherwise a click finds no action.
void Dugmici(Gradnja& g, GameObject& karta, settingsCeoEkran& s, settingsEkran& se) {
    struct D { const char* ime; int unos; const char* art; };
    static const D kMreza[] = {
        {"DuggmmeHowToPlay", 36, "art/menus/pill"}, {"DugmmeShareContact", 29, "art/menus/pill"},
        {"DugmmeCredits", 31, "art/menus/pill"},    {"DugmmeMoreGames", 26, "art/menus/pill"},
        {"DugmmePrivacy", 30, "art/menus/pill_blue"}, {"SignInGoogle", 58, "art/menus/pill_green"},
        {"SignOutGoogle", 61, "art/menus/pill_blue"},
    };
    for (const D& d : kMreza) {
        // The position is a placeholder; RasporediDugmice sets x and y for the buttons that are
        // shown.
        GameObject& o = g.Dugme(karta, d.ime, {0, 0, -0.2f}, {2.95f, 0.88f}, Lok(d.unos), d.art);
        s.mreza.push_back(&o);
        // A std::string makes the comparisons below compare text; two char pointers would be
        // compared by address.
        const std::string ime = d.ime;
        // These four may be hidden, so a handle is kept: the link buttons for settingsCeoEkran,
        // the sign-in pair for settingsEkran.
        if (ime == "DugmmeMoreGames") s.dugmeMoreGames = &o;
        if (ime == "DugmmePrivacy") s.dugmePrivacy = &o;
        if (ime == "SignInGoogle") se.SignInDugme = &o;
        if (ime == "SignOutGoogle") se.SignOutDugme = &o;
    }
}

// Builds the overlay and wires its handles into the two scripts on the root. Rows are created
// without a position of their own, since the layout stacks them when the overlay opens.
GameObject* BuildSettings(Engine& e) {
    Gradnja g(e, "SettingsEkran", kRedEkrana);
    g.Zatamni();
    // settingsEkran first: its sign-in answer is in before the buttons are laid out.
    auto& se = g.root().Add<settingsEkran>();
    auto& s = g.root().Add<settingsCeoEkran>();
    s.HudCamera = g.hud();
    // PromeniJezik reloads the menu texts through this handle after a language change.
    s.MeniJezik = &g.tekstovi();

    GameObject& karta = g.Karta("art/menus/panel", {6.8f, 11.8f});
    g.Natpis(karta, "Naslov", {-0.3f, 5.3f, -0.1f}, Lok(24), 0.52f, 4.6f, kBela, true);
    g.Zatvori(karta, "DuugmmeClose", {2.8f, 5.3f, -0.2f});
    JezikRed(g, karta, s);
    s.klizacMuzika = Klizac(g, karta, "KlizacMuzika", 2.45f, Men(kMuzika));
    s.klizacEfekti = Klizac(g, karta, "KlizacEfekti", 1.6f, Men(kEfekti));
    // The switches, one row each; the rows close up when one is not offered.
    GameObject& podsetnici = kit::Child(karta, {"RedPodsetnici", {}});
    s.podsetniciKvacica = &Prekidac(g, podsetnici, "DugmmePodsetnici", Men(kPodsetnici));
    s.redPodsetnici = &podsetnici;
    // The voice feature's switch: whether the idle cat listens through the microphone.
    GameObject& slusa = kit::Child(karta, {"RedSlusa", {}});
    s.slusaKvacica = &Prekidac(g, slusa, "DugmmeSlusa", Men(kMackaSlusa));
    // Keep on screen: shown as stored, not a button; the floating head needs a phone.
    GameObject& keep = kit::Child(karta, {"RedKeepOnScreen", {}});
    g.Natpis(keep, "Natpis", {kLevo, 0, -0.1f}, Lok(27), 0.3f, 4.7f, kSmedja, true, TextAnchor::Left);
    g.Natpis(keep, "Napomena", {kLevo, -0.4f, -0.1f}, Men(kSamoNaTelefonu), 0.24f, 4.7f, kSvetloSmedja, false,
             TextAnchor::Left);
    // The two pictures share one place, with the mark slightly in front. Start shows one and hides
    // the other from the stored value.
    s.CheckOff = &g.Slika(keep, "CheckOff", {kKvacicaX, -0.1f, -0.2f}, "art/menus/check_off", {0.66f, 0.66f}, 4);
    s.CheckOn = &g.Slika(keep, "CheckOn", {kKvacicaX, -0.1f, -0.25f}, "art/menus/check_on", {0.66f, 0.66f}, 5);
    s.CheckOn->SetActive(false);
    g.tekstovi().Ogledaj(*s.CheckOff.get());
    g.tekstovi().Ogledaj(*s.CheckOn.get());
    // The order here is the order on the card, top to bottom. If the reminders row is hidden, the
    // listening row takes its place at the top.
    s.redovi = {&podsetnici, &slusa, &keep};

    Dugmici(g, karta, s, se);
    return &g.root();
}

// The constant is there for its initialiser, which registers the builder under this screen's key
// while the program's globals are set up.
const bool kRegistered = ScenePartRegistry::Register("home/overlay/7", &BuildSettings);

}  // namespace

}  // namespace purrlo::menus
