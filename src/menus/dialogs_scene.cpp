// Builds the small dialogs of the pet home: the two rating steps and the two
// video-advert dialogs, each a card over a dimmed screen.
#include "menus/WatchVideoDijalog.h"
#include "menus/meni_kit.h"
#include "menus/rateEkran.h"
#include "platform/engine.h"
#include "platform/scene_parts.h"

namespace purrlo::menus {

namespace {

const Vec2 kKarta{6.0f, 4.6f};
constexpr float kPitanjeY = 0.75f;
constexpr float kIkonaY = 1.85f;  // in the card's header strip

GameObject& Karta(Gradnja& g) {
    g.Zatamni();
    return g.Karta("art/menus/dialog", kKarta, 0.3f);
}

GameObject* BuildRate(Engine& e) {
    // The second step first, so the first can reach it.
    Gradnja g2(e, "EkranRate2", kRedDijaloga);
    auto& r2 = g2.root().Add<rate2Ekran>();
    r2.HudCamera = g2.hud();
    GameObject& k2 = Karta(g2);
    g2.Slika(k2, "Ikona", {0, kIkonaY, -0.1f}, "art/menus/icon_rate", {0.9f, 0.9f});
    g2.Natpis(k2, "Pitanje", {0, kPitanjeY, -0.1f}, Lok(17), 0.38f, 5.2f, kSmedja, true);
    g2.Dugme(k2, "No", {-1.35f, -0.7f, -0.2f}, {2.3f, 0.9f}, Lok(18));
    r2.dugmeDa = &g2.Dugme(k2, "Yes", {1.35f, -0.7f, -0.2f}, {2.3f, 0.9f}, Lok(16), "art/menus/pill_green");
    g2.root().SetActive(false);

    Gradnja g(e, "RateEkran", kRedDijaloga);
    auto& r = g.root().Add<rateEkran>();
    r.HudCamera = g.hud();
    r.EkranRate2 = &g2.root();
    GameObject& k = Karta(g);
    g.Slika(k, "Ikona", {0, kIkonaY, -0.1f}, "art/menus/icon_like", {0.9f, 0.9f});
    g.Natpis(k, "Pitanje", {0, kPitanjeY, -0.1f}, Lok(14), 0.38f, 5.2f, kSmedja, true);
    const char* lica[] = {"Sad", "Normal", "Happy"};
    const char* art[] = {"art/menus/face_sad", "art/menus/face_normal", "art/menus/face_happy"};
    for (int i = 0; i < 3; ++i)
        kit::Button(k, {.name = lica[i], .position = {-1.8f + 1.8f * static_cast<float>(i), -0.55f, -0.2f},
                        .size = 1.35f, .art = art[i], .order = g.red() + 4});
    return &g.root();
}

GameObject* BuildWatchVideo(Engine& e) {
    Gradnja g(e, "WatchVideoDijalog", kRedDijaloga);
    g.root().Add<WatchVideoDijalog>().HudCamera = g.hud();
    GameObject& k = Karta(g);
    g.Slika(k, "Ikona", {0, kIkonaY, -0.1f}, "art/menus/icon_video", {0.95f, 0.95f});
    g.Zatvori(k, "WatchVideoCloseDuggme", {2.45f, 1.95f, -0.2f}, 0.75f);
    g.Natpis(k, "Pitanje", {0, kPitanjeY, -0.1f}, Lok(39), 0.36f, 5.2f, kSmedja, true);
    g.Dugme(k, "WatchDuggme", {0, -0.7f, -0.2f}, {3.0f, 0.95f}, Lok(40), "art/menus/pill_green",
            "art/home/potion");
    return &g.root();
}

GameObject* BuildWatchedVideo(Engine& e) {
    Gradnja g(e, "WatchedVideoDijalog", kRedDijaloga);
    g.root().Add<WatchedVideoDijalog>().HudCamera = g.hud();
    GameObject& k = Karta(g);
    g.Slika(k, "Ikona", {0, kIkonaY, -0.1f}, "art/home/potion", {0.95f, 0.95f});
    g.Zatvori(k, "WatchVideoCloseDuggme", {2.45f, 1.95f, -0.2f}, 0.75f);
    g.Natpis(k, "Poruka", {0, kPitanjeY, -0.1f}, Lok(41), 0.36f, 5.2f, kSmedja, true);
    g.Dugme(k, "OKDuggme", {0, -0.7f, -0.2f}, {2.4f, 0.95f}, Lok(42), "art/menus/pill_green");
    return &g.root();
}

const bool kRegistered = ScenePartRegistry::Register("home/dialog/rate", &BuildRate) &&
                         ScenePartRegistry::Register("home/dialog/odgledaoVideo", &BuildWatchedVideo) &&
                         ScenePartRegistry::Register("home/dialog/gledajVideo", &BuildWatchVideo);

}  // namespace

}  // namespace purrlo::menus
