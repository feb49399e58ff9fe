// Builds the small dialogs of the pet home: the two rating steps and the two
// video-advert dialogs, each a card over a dimmed screen.
#include "game/numbers.h"
#include "menus/WatchVideoDijalog.h"
#include "menus/meni_kit.h"
#include "menus/rateEkran.h"
#include "platform/engine.h"
#include "platform/scene_parts.h"

namespace purrlo::menus {

namespace {

// Positions below are relative to the card's centre, so its edges lie 3 to each side and 2.3 above
// and below.
const Vec2 kKarta{6.0f, 4.6f};
constexpr float kPitanjeY = 0.75f;
constexpr float kIkonaY = 1.85f;  // in the card's header strip

// The dim sits at the overlay's base order and the card one above it, so the card is drawn over
// its own backdrop.
GameObject& Karta(Gradnja& g) {
    g.Zatamni();
    return g.Karta("art/menus/dialog", kKarta, 0.3f);
}

// Builds both rating steps as separate roots but returns only the first; the second is reached
// through EkranRate2 alone.
GameObject* BuildRate(Engine& e) {
    // The second step first, so the first can reach it.
    Gradnja g2(e, "EkranRate2", kRedDijaloga);
    auto& r2 = g2.root().Add<rate2Ekran>();
    r2.HudCamera = g2.hud();
    GameObject& k2 = Karta(g2);
    g2.Slika(k2, "Ikona", {0, kIkonaY, -0.1f}, "art/menus/icon_rate", {0.9f, 0.9f});
    g2.Natpis(k2, "Pitanje", {0, kPitanjeY, -0.1f}, Lok(17), 0.38f, 5.2f, kSmedja, true);
    g2.Dugme(k2, "No", {-1.35f, -0.7f, -0.2f}, {2.3f, 0.9f}, Lok(18));
    // Kept by the script because rate2Ekran::Otvoren shows or hides this button each time the step
    // opens, depending on whether RateLink is set up.
    r2.dugmeDa = &g2.Dugme(k2, "Yes", {1.35f, -0.7f, -0.2f}, {2.3f, 0.9f}, Lok(16), "art/menus/pill_green");
    // Stays hidden until a click on Happy activates it; both steps use the same sorting order and
    // must not be up together.
    g2.root().SetActive(false);

    Gradnja g(e, "RateEkran", kRedDijaloga);
    auto& r = g.root().Add<rateEkran>();
    r.HudCamera = g.hud();
    r.EkranRate2 = &g2.root();
    GameObject& k = Karta(g);
    g.Slika(k, "Ikona", {0, kIkonaY, -0.1f}, "art/menus/icon_like", {0.9f, 0.9f});
    r.Pitanje = &g.Natpis(k, "Pitanje", {0, kPitanjeY, -0.1f}, Lok(14), 0.38f, 5.2f, kSmedja, true).gameObject();
    // These names are the strings rateEkran::Klik compares, and lica and art are matched by index,
    // so change them together.
    const char* lica[] = {"Sad", "Normal", "Happy"};
    const char* art[] = {"art/menus/face_sad", "art/menus/face_normal", "art/menus/face_happy"};
    for (int i = 0; i < 3; ++i) {
        // Centres fall at x = -1.8, 0 and 1.8; with buttons of size 1.35 that leaves 0.45 between
        // neighbours.
        const Vec3 pos{-1.8f + 1.8f * static_cast<float>(i), -0.55f, -0.2f};
        r.lica.push_back(&kit::Button(k, {.name = lica[i], .position = pos, .size = 1.35f, .art = art[i],
                                          .order = g.red() + 4}));
    }
    // Shares the middle of the card with the faces, so it starts hidden; Zahvali hides the
    // question and faces before showing it.
    TextRenderer& hvala = g.Natpis(k, "Hvala", {0, -0.1f, -0.1f}, Lok(tekst::Hvala), 0.48f, 5.2f, kSmedja, true);
    hvala.gameObject().SetActive(false);
    r.Hvala = &hvala.gameObject();
    return &g.root();
}

// A video dialog: an icon in the header, the close button, a line and one button.
struct VideoKarta {
    const char* ime;
    const char* ikona;
    int tekst;
    const char* dugme;
    int natpis;
    const char* ikonaDugmeta;  // "" for none
    float sirinaDugmeta;
};

// Skripta has to offer HudCamera, as scripts derived from MeniEkran do. The dialogs differ only in
// that script and in the values of VideoKarta.
template <class Skripta>
GameObject* Video(Engine& e, const VideoKarta& v) {
    Gradnja g(e, v.ime, kRedDijaloga);
    g.root().Add<Skripta>().HudCamera = g.hud();
    GameObject& k = Karta(g);
    g.Slika(k, "Ikona", {0, kIkonaY, -0.1f}, v.ikona, {0.95f, 0.95f});
    g.Zatvori(k, "WatchVideoCloseDuggme", {2.45f, 1.95f, -0.2f}, 0.75f);
    g.Natpis(k, "Pitanje", {0, kPitanjeY, -0.1f}, Lok(v.tekst), 0.36f, 5.2f, kSmedja, true);
    g.Dugme(k, v.dugme, {0, -0.7f, -0.2f}, {v.sirinaDugmeta, 0.95f}, Lok(v.natpis), "art/menus/pill_green",
            v.ikonaDugmeta);
    return &g.root();
}

GameObject* BuildWatchVideo(Engine& e) {
    return Video<WatchVideoDijalog>(
        e, {"WatchVideoDijalog", "art/menus/icon_video", 39, "WatchDuggme", 40, "art/home/potion", 3.0f});
}

GameObject* BuildWatchedVideo(Engine& e) {
    return Video<WatchedVideoDijalog>(e, {"WatchedVideoDijalog", "art/home/potion", 41, "OKDuggme", 42, "", 2.4f});
}

// Registration happens as a side effect of initialising this constant. The && stops at the first
// Register that returns false, leaving the names after it unregistered.
const bool kRegistered = ScenePartRegistry::Register("home/dialog/rate", &BuildRate) &&
                         ScenePartRegistry::Register("home/dialog/odgledaoVideo", &BuildWatchedVideo) &&
                         ScenePartRegistry::Register("home/dialog/gledajVideo", &BuildWatchVideo);

}  // namespace

}  // namespace purrlo::menus
