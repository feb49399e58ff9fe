// Builds the mini-games hub overlay for the pet home: a full-screen sheet with a
// header, the scrolling column of seven game cards, the rewarded-video button that
// lifts the lock, and a row of our other apps.
#include <string>

#include "home/minigames_hub/miniGamesEkran.h"
#include "platform/engine.h"
#include "platform/resources.h"
#include "platform/scene_parts.h"
#include "game/scene_layers.h"

namespace purrlo {

namespace {

constexpr int kRed = 1200;             // drawn above the pet home's own HUD
constexpr float kRazmakKarata = 2.2f;  // card pitch: at the column's two bounds the first
                                       // and the last card are whole in view
constexpr float kPrvaKarta = 3.2f;     // local y of the first card in the column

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

struct Aplikacija {
    const char* dugme;
    const char* slika;
};
constexpr Aplikacija kAplikacije[] = {
    {"AppPianoPaws", "art/hub/app_piano"},
    {"AppColorKitty", "art/hub/app_color"},
    {"AppPuzzleTails", "art/hub/app_puzzle"},
};

GameObject& Deo(GameObject& parent, const std::string& ime, Vec3 pos) {
    GameObject& o = parent.AddChild(ime);
    o.localPosition = pos;
    o.layer = kLayerUI;
    return o;
}

SpriteRenderer& Slika(GameObject& o, const std::string& art, Vec2 size, int order) {
    auto& r = o.Add<SpriteRenderer>();
    r.sprite = Resources::LoadSprite(art);
    r.size = size;
    r.sortingOrder = kRed + order;
    return r;
}

TextRenderer& Tekst(GameObject& o, const std::string& text, float size, Color c, int order, bool bold = true) {
    auto& t = o.Add<TextRenderer>();
    t.text = text;
    t.characterSize = size;
    t.color = c;
    t.bold = bold;
    t.sortingOrder = kRed + order;
    return t;
}

GameObject* BuildMiniGamesHub(Engine& e) {
    World& w = e.world();
    GameObject& root = w.Create("MiniGamesEkran");
    root.layer = kLayerUI;
    root.localPosition = {0, 0, -4};
    auto& hub = root.Add<miniGamesEkran>();
    if (GameObject* cam = w.FindIncludingInactive("HudCamera")) hub.HudCamera = cam->Get<Camera>();
    hub.ctrlZvuka = w.FindIncludingInactive("ZvuciSve");

    // The sheet: it also keeps touches from reaching the pet home behind it.
    GameObject& pozadina = Deo(root, "HubPozadina", {0, 0, 0.5f});
    Slika(pozadina, "art/hub/background", {7.8f, 13.4f}, 0);
    pozadina.Add<TouchCollider>().size = {30, 30};

    // The column; cards scroll under the header and the bottom bar, which cover them.
    GameObject& kolona = Deo(root, "HolderSlider", {0, hub.granicaDole, 0});
    hub.HolderSlider = &kolona;
    for (int i = 0; i < static_cast<int>(std::size(kKarte)); ++i) {
        const Karta& k = kKarte[i];
        GameObject& karta = Deo(kolona, k.dugme, {0, kPrvaKarta - kRazmakKarata * static_cast<float>(i), 0});
        auto& slika = Slika(karta, k.slika, {6.1f, 2.0f}, 10);
        auto& dodir = karta.Add<TouchCollider>();
        dodir.size = {6.1f, 2.0f};
        GameObject& naslov = Deo(karta, "Naslov", {0.9f, 0.26f, -0.05f});
        Tekst(naslov, k.naslov, 0.5f, {0.29f, 0.17f, 0.10f, 1}, 12).maxWidth = 3.6f;
        GameObject& opis = Deo(karta, "Opis", {0.9f, -0.36f, -0.05f});
        Tekst(opis, k.opis, 0.3f, {0.45f, 0.32f, 0.22f, 1}, 12, false).maxWidth = 3.6f;
        if (k.zakljucana) {
            GameObject& katanac = Deo(karta, "Katanac", {2.55f, 0.6f, -0.1f});
            Slika(katanac, "art/hub/lock", {0.5f, 0.57f}, 13);
            katanac.SetActive(false);
            hub.UIbox.push_back(&dodir);
            hub.UIsprites.push_back(&slika);
            hub.katanci.push_back(&katanac);
        }
    }

    // Header with the close button.
    GameObject& zaglavlje = Deo(root, "HubZaglavlje", {0, 5.5f, -0.3f});
    Slika(zaglavlje, "art/hub/header", {7.8f, 2.2f}, 20);
    zaglavlje.Add<TouchCollider>().size = {7.8f, 2.2f};
    GameObject& naslov = Deo(zaglavlje, "Naslov", {0.05f, -0.05f, -0.05f});
    Tekst(naslov, "Mini Games", 0.75f, Color::White(), 22);
    GameObject& zatvori = Deo(root, "MiniDuugmmeClose", {2.95f, 5.5f, -0.5f});
    Slika(zatvori, "art/hub/close", {0.95f, 0.95f}, 24);
    zatvori.Add<TouchCollider>().size = {1.0f, 1.0f};

    // Bottom bar: the video that lifts the lock, and our other apps.
    GameObject& dno = Deo(root, "HubDno", {0, -5.55f, -0.3f});
    Slika(dno, "art/hub/footer", {7.8f, 2.2f}, 20);
    dno.Add<TouchCollider>().size = {7.8f, 2.2f};
    GameObject& video = Deo(root, "watchvedio", {0, -4.95f, -0.5f});
    Slika(video, "art/hub/watch_video", {4.8f, 0.9f}, 24);
    video.Add<TouchCollider>().size = {4.8f, 0.9f};
    GameObject& videoTekst = Deo(video, "Natpis", {0.3f, 0.02f, -0.05f});
    Tekst(videoTekst, "Watch a video to unlock all", 0.3f, Color::White(), 25).maxWidth = 3.6f;
    video.SetActive(false);
    hub.watchvedio = &video;
    GameObject& jos = Deo(root, "JosNatpis", {-2.2f, -5.95f, -0.5f});
    Tekst(jos, "More apps", 0.3f, {0.45f, 0.32f, 0.22f, 1}, 25);
    for (int i = 0; i < static_cast<int>(std::size(kAplikacije)); ++i) {
        GameObject& a = Deo(root, kAplikacije[i].dugme, {-0.55f + 1.15f * static_cast<float>(i), -5.95f, -0.5f});
        Slika(a, kAplikacije[i].slika, {0.85f, 0.85f}, 24);
        a.Add<TouchCollider>().size = {0.85f, 0.85f};
    }
    return &root;
}

const bool kRegistered = ScenePartRegistry::Register("home/overlay/4", &BuildMiniGamesHub);

}  // namespace

}  // namespace purrlo
