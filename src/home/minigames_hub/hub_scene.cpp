// Builds the mini-games hub overlay for the pet home: a full-screen sheet with a
// header, the scrolling column of seven game cards, the rewarded-video button that
// lifts the lock, and a row of our other apps.
#include <string>

#include "home/minigames_hub/RasporedHuba.h"
#include "home/minigames_hub/miniGamesEkran.h"
#include "game/layout.h"
#include "game/numbers.h"
#include "game/scene_kit.h"
#include "platform/engine.h"
#include "platform/resources.h"
#include "platform/scene_parts.h"
#include "game/scene_layers.h"

namespace purrlo {

namespace {

constexpr int kRed = 1200;  // drawn above the pet home's own HUD

struct Karta {
    const char* dugme;
    const char* slika;
    const char* naslov;
    const char* opis;
    bool zakljucana;
};
// Which games wait for the rewarded video is our choice: the two newest.
constexpr Karta kKarte[] = {
    {"1Igra", "art/hub/card_jumping", "Jumping Kitty", "Jump up the endless tower", false},
    {"2Igra", "art/hub/card_flappy", "Flappy Kitty", "Fly between the poles", false},
    {"3Igra", "art/hub/card_food", "Food Drop", "Catch the tasty food", false},
    {"4Igra", "art/hub/card_catdog", "Cat vs. Dog", "Jump over the big one", true},
    {"5Igra", "art/hub/card_spikes", "Cat vs. Spikes", "Bounce between the walls", true},
    {"MasterMind", "art/hub/card_mastermind", "MasterMind", "Guess the colour code", false},
    {"IksOks", "art/hub/card_tictactoe", "Tic Tac Toe", "Beat the bot or a friend", false},
};

// A card's texts: from just right of its picture (x -0.93) to just left of its play
// arrow (x 2.42), on a card 6.1 wide.
constexpr float kTekstX = 0.75f, kTekstSirina = 3.1f;

struct Aplikacija {
    const char* dugme;
    const char* slika;
};
constexpr Aplikacija kAplikacije[] = {
    {"AppPianoPaws", "art/hub/app_piano"},
    {"AppColorKitty", "art/hub/app_color"},
    {"AppPuzzleTails", "art/hub/app_puzzle"},
};

GameObject* BuildHub(Engine& e) {
    World& w = e.world();
    GameObject& root = w.Create("MiniGamesEkran");
    root.layer = kLayerUI;
    root.localPosition = {0, 0, -4};
    auto& hub = root.Add<miniGamesEkran>();
    if (GameObject* cam = w.FindIncludingInactive("HudCamera")) hub.HudCamera = cam->Get<Camera>();
    hub.ctrlZvuka = w.FindIncludingInactive("ZvuciSve");

    // Beside the sheet (a landscape or square screen) the pet home is dimmed, and the
    // dim takes the touches meant for its buttons.
    layout::AddBlocker(root, {.name = "HubZatamnjenje", .position = {0, 0, 0.6f}, .order = kRed - 1});
    // The sheet: it also keeps touches from reaching the pet home behind it.
    GameObject& pozadina = kit::Child(root, {"HubPozadina", {0, 0, 0.5f}});
    kit::AddSprite(pozadina, {.art = "art/hub/background", .size = {7.8f, 13.4f}, .order = kRed + 0});
    kit::AddTouchBox(pozadina, {30, 30});

    // The column; cards scroll under the header and the bottom bar, which cover them.
    // Where the cards, the header and the bottom bar stand is the layout's (RasporedHuba).
    auto& raspored = root.Add<RasporedHuba>();
    raspored.HudCamera = hub.HudCamera;
    raspored.hub = &hub;
    GameObject& kolona = kit::Child(root, {"HolderSlider", {0, hub.granicaDole, 0}});
    hub.HolderSlider = &kolona;
    const Vec2 velicinaKarte{6.1f, RasporedHuba::kVisinaKarte};
    for (int i = 0; i < static_cast<int>(std::size(kKarte)); ++i) {
        const Karta& k = kKarte[i];
        GameObject& karta = kit::Child(kolona, {k.dugme});
        raspored.karte.push_back(&karta);
        auto& slika = kit::AddSprite(karta, {.art = k.slika, .size = velicinaKarte, .order = kRed + 10});
        auto& dodir = kit::AddTouchBox(karta, velicinaKarte);
        // The texts keep between the card's picture and its play arrow.
        GameObject& naslov = kit::Child(karta, {"Naslov", {kTekstX, 0.26f, -0.05f}});
        kit::AddText(naslov, {.text = k.naslov, .size = 0.5f, .color = {0.29f, 0.17f, 0.10f, 1}, .order = kRed + 12,
                              .maxWidth = kTekstSirina, .bold = true, .entry = tekst::PrvaIgra + i});
        GameObject& opis = kit::Child(karta, {"Opis", {kTekstX, -0.36f, -0.05f}});
        kit::AddText(opis, {.text = k.opis, .size = 0.3f, .color = {0.45f, 0.32f, 0.22f, 1}, .order = kRed + 12,
                            .maxWidth = kTekstSirina, .maxLines = 2, .entry = tekst::PrviOpis + i});
        if (k.zakljucana) {
            GameObject& katanac = kit::Child(karta, {"Katanac", {2.55f, 0.6f, -0.1f}});
            kit::AddSprite(katanac, {.art = "art/hub/lock", .size = {0.5f, 0.57f}, .order = kRed + 13});
            katanac.SetActive(false);
            hub.UIbox.push_back(&dodir);
            if (auto* sr = dynamic_cast<SpriteRenderer*>(&slika)) hub.UIsprites.push_back(sr);
            hub.katanci.push_back(&katanac);
        }
    }

    // Header with the close button.
    GameObject& gore = kit::Child(root, {"HubGore", {0, 0, -0.3f}});
    raspored.gore = &gore;
    GameObject& zaglavlje = kit::Child(gore, {"HubZaglavlje"});
    kit::AddSprite(zaglavlje, {.art = "art/hub/header", .size = {7.8f, 2.2f}, .order = kRed + 20});
    kit::AddTouchBox(zaglavlje, {7.8f, 2.2f});
    GameObject& naslov = kit::Child(zaglavlje, {"Naslov", {0.05f, -0.05f, -0.05f}});
    kit::AddText(naslov, {.text = "Mini-Games", .size = 0.75f, .color = Color::White(), .order = kRed + 22,
                          .maxWidth = 4.0f, .bold = true, .entry = tekst::MiniIgre});
    GameObject& zatvori = kit::Child(gore, {"MiniDuugmmeClose", {2.95f, 0, -0.2f}});
    kit::AddSprite(zatvori, {.art = "art/hub/close", .size = {0.95f, 0.95f}, .order = kRed + 24});
    kit::AddTouchBox(zatvori, {1.0f, 1.0f});

    // Bottom bar: the video that lifts the lock, and our other apps.
    GameObject& dole = kit::Child(root, {"HubDole", {0, 0, -0.3f}});
    raspored.dole = &dole;
    GameObject& dno = kit::Child(dole, {"HubDno"});
    kit::AddSprite(dno, {.art = "art/hub/footer", .size = {7.8f, 2.2f}, .order = kRed + 20});
    kit::AddTouchBox(dno, {7.8f, 2.2f});
    GameObject& video = kit::Child(dole, {"watchvedio", {0, 0.6f, -0.2f}});
    kit::AddSprite(video, {.art = "art/hub/watch_video", .size = {4.8f, 0.9f}, .order = kRed + 24});
    kit::AddTouchBox(video, {4.8f, 0.9f});
    GameObject& videoTekst = kit::Child(video, {"Natpis", {0.3f, 0.02f, -0.05f}});
    kit::AddText(videoTekst, {.text = "Watch a video to unlock all", .size = 0.3f, .color = Color::White(),
                              .order = kRed + 25, .maxWidth = 3.6f, .maxLines = 2, .bold = true,
                              .entry = tekst::OtkljucajSve});
    video.SetActive(false);
    hub.watchvedio = &video;
    GameObject& jos = kit::Child(dole, {"JosNatpis", {-2.2f, -0.4f, -0.2f}});
    kit::AddText(jos, {.text = "More apps", .size = 0.3f, .color = {0.45f, 0.32f, 0.22f, 1}, .order = kRed + 25,
                       .maxWidth = 1.9f, .maxLines = 2, .bold = true, .entry = tekst::JosAplikacija});
    hub.drugeAplikacije.push_back(&jos);
    for (int i = 0; i < static_cast<int>(std::size(kAplikacije)); ++i) {
        GameObject& a =
            kit::Child(dole, {kAplikacije[i].dugme, {-0.55f + 1.15f * static_cast<float>(i), -0.4f, -0.2f}});
        kit::AddSprite(a, {.art = kAplikacije[i].slika, .size = {0.85f, 0.85f}, .order = kRed + 24});
        kit::AddTouchBox(a, {0.85f, 0.85f});
        hub.drugeAplikacije.push_back(&a);
    }
    raspored.Rasporedi();
    return &root;
}

const bool kRegistered = ScenePartRegistry::Register("home/overlay/4", &BuildHub);

}  // namespace

}  // namespace purrlo
