// Scene 6: the camera and the sky around the climb (clouds, background pieces, the
// garden at the bottom, side walls on a wide screen), the first-run section and the
// special platforms every climb starts with.
#include <cmath>

#include "minigames/common/ekrani.h"
#include "minigames/jumping/Bazeni.h"
#include "minigames/jumping/Platforme.h"
#include "minigames/jumping/Pozadina.h"
#include "minigames/jumping/Pudla.h"
#include "minigames/jumping/jumping_scene.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "game/scene_layers.h"

namespace purrlo::jumping {

namespace {

constexpr float kKameraY = 0.6f;
constexpr Color kNebo{0.60f, 0.83f, 0.97f, 1};
constexpr int kOblaka = 14;
constexpr float kRazmakOblaka = Oblak::kSkok / kOblaka;
constexpr int kDelova = 8;
constexpr Color kZid{0.98f, 0.86f, 0.70f, 1};

struct Tacka2 {
    float x, y;
};

GameObject& ObicnaRucno(GameObject& parent, Vec3 pos) {
    GameObject& root = Dete(parent, "Obicna", pos);
    GameObject& t = Dete(root, "PlatformaDete");
    Okidac(t, kTeloPlatforme).center = kTeloPlatformeCentar;
    Slika(t, "Slika", Art("platform"), {0, -0.04f, 0}, kPlatforma, 5).Add<ObicnaSprite>();
    return root;
}

GameObject& PredmetRucno(GameObject& parent, const std::string& ime, const std::string& art, Vec3 pos, Vec2 size,
                         const char* anim) {
    GameObject& o = Dete(parent, ime, pos);
    Okidac(o, {size.x * 0.9f, size.y * 0.85f});
    Slika(o, "Slika", Art(art), {0, 0, 0}, size, 7).Add<UgasiCaleta>();
    Animacija(o, anim);
    return o;
}

void Koske(GameObject& parent, std::initializer_list<Tacka2> tacke) {
    GameObject& sve = Dete(parent, "SveKoske");
    sve.Add<SveKoske>();
    for (Tacka2 t : tacke) {
        GameObject& k = PredmetRucno(sve, "Koska", "bone", {t.x, t.y, 0}, {0.42f, 0.24f}, "bob");
        k.Add<Koska>();
    }
}

}  // namespace

void NapraviNebo(Engine& e, GameObject& macka) {
    World& w = e.world();
    Camera& cam = mini::GlavnaKamera(w, {.position = {0, kKameraY, -10}, .size = kKameraVelicina, .background = kNebo});
    GameObject& kam = cam.gameObject();
    kam.Add<BojaNeba>();
    auto& prati = kam.Add<Prati>();
    prati.Kuche = &macka;

    // Clouds drift by at half the climb's speed, on a layer that rides with the camera.
    GameObject& paralax = Dete(kam, "Paralax", {0, 0, 20});
    prati.Paralax = &paralax;
    for (int i = 0; i < kOblaka; ++i) {
        const float x = std::sin(static_cast<float>(i) * 2.4f) * 2.2f;
        GameObject& o = Dete(paralax, "Oblak", {x, -3.5f + kRazmakOblaka * static_cast<float>(i), 0});
        o.Add<Oblak>();
        const float s = 1.6f + 0.5f * static_cast<float>(i % 3);
        Slika(o, "Slika", Art(i % 2 ? "cloud_small" : "cloud"), {0, 0, 0}, {s, s * 0.6f}, -30 + i % 3)
            .Add<OblakSprite>();
    }
    // Background pieces in the world behind the platforms: kites, balloons, birds, stars.
    static const char* const kDelovi[] = {"bg_balloon", "bg_bird", "bg_kite", "bg_star"};
    for (int i = 0; i < kDelova; ++i) {
        const float x = (i % 2 ? 1.f : -1.f) * (2.1f + 0.3f * static_cast<float>(i % 3));
        GameObject& o = w.Create("PozadinskiDeo");
        o.localPosition = {x, 4 + 12.5f * static_cast<float>(i), 8};
        o.Add<Oblak>();
        Slika(o, "Slika", Art(kDelovi[i % 4]), {0, 0, 0}, {0.9f, 0.9f}, -12).Add<PozadinskiDelovi>();
    }
    // The garden the climb starts from.
    GameObject& basta = w.Create("Basta");
    basta.localPosition = {0, -5.0f, 6};
    Slika(basta, "Trava", Art("garden"), {0, 0, 0}, {12, 2.4f}, -8);

    // On a wide screen the climb keeps its width: wallpaper fills the sides.
    const float pola = kKameraVelicina * cam.aspect();
    if (pola > kPolaPolja + 0.05f) {
        const float sirina = pola - kPolaPolja;
        for (int strana : {-1, 1}) {
            GameObject& zid = Dete(kam, strana < 0 ? "ZidLevo" : "ZidDesno",
                                   {static_cast<float>(strana) * (kPolaPolja + sirina * 0.5f), 0, 2});
            kit::AddSprite(zid, {.art = Art("side_wall"), .size = {sirina + 0.02f, 2 * kKameraVelicina + 0.1f}, .fallback = kZid, .order = 50, .flipX = strana > 0});
        }
    }
}

GameObject& NapraviTutorijal(Engine& e) {
    GameObject& t = e.world().Create("Tutorijal");
    static constexpr Tacka2 kPlatforme[] = {
        {0, -4.2f},   {-1.9f, -4.2f}, {1.9f, -4.2f}, {-0.9f, -2.6f}, {1.4f, -2.6f}, {0.4f, -1.0f},  {-1.4f, 0.6f},
        {1.8f, 0.6f}, {0, 2.2f},      {1.2f, 3.8f},  {-1.2f, 3.8f},  {-0.4f, 5.4f}, {2.0f, 5.4f},   {1.0f, 7.0f},
        {-2.0f, 7.0f}, {-0.6f, 8.6f}, {1.8f, 8.6f},  {0.6f, 10.2f},  {-1.8f, 10.2f}, {-1.0f, 11.8f}, {2.0f, 11.8f},
        {0.2f, 13.4f}, {-2.2f, 13.4f}, {1.4f, 14.6f}};
    for (Tacka2 p : kPlatforme) ObicnaRucno(t, {p.x, p.y, 0});
    // What the first climb shows on the way: a spring, a false platform, a shield, a
    // magnet among bones, and a trail of bones to follow.
    PredmetRucno(t, "Feder", "spring", {1.8f, 0.6f + 0.35f, 0}, {0.5f, 0.42f}, "spring");
    GameObject& lazna = Dete(t, "Lazna", {-2.1f, 2.2f, 0});
    Okidac(Dete(lazna, "PlatformaLazna"), kTeloPlatforme).center = kTeloPlatformeCentar;
    Slika(lazna, "Slika", Art("platform_false"), {0, -0.04f, 0}, kPlatforma, 5).Add<UgasiCaleta>();
    Animacija(lazna, "false");
    PredmetRucno(t, "Stit", "shield_item", {-0.4f, 5.7f, 0}, {0.5f, 0.5f}, "bob");
    PredmetRucno(t, "Magnet", "magnet_item", {0.6f, 10.5f, 0}, {0.5f, 0.5f}, "bob");
    Koske(t, {{0.4f, -0.3f}, {-0.3f, 1.4f}, {0.6f, 3.0f}, {-2.3f, 11.2f}, {2.4f, 12.6f}, {-2.4f, 14.0f}, {2.3f, 15.2f}});
    t.SetActive(false);
    return t;
}

void NapraviPocetak(Engine& e, HolderPomeranjePlatforme* pomeranje, HolderPojavljivanjePlatforme* pojavljivanje,
                    HolderNestajajuceplatforme* nestajajuce, HolderNestajuKadSkocis* kadSkocis) {
    World& w = e.world();
    GameObject& pocetak = w.Create("Pocetak");
    Koske(pocetak, {{-1.0f, 2.6f}, {-0.5f, 3.1f}, {0, 3.3f}, {0.5f, 3.1f}, {1.0f, 2.6f}});
    PredmetRucno(pocetak, "MegaSize", "mega_item", {2.25f, 6.6f, 0}, {0.55f, 0.55f}, "bob");

    // The draggable chain starts at the left edge; its next links appear near the top.
    if (GameObject* prvi = pomeranje->gameObject().child(0)) {
        prvi->localPosition = {-2.2f, 9.0f, 0};
        prvi->SetActive(true);
        pomeranje->visina = 9.0f + 15;
    }
    // The appearing chain: each landing swaps the platform for the next one, up the right side.
    GameObject& poj = pojavljivanje->gameObject();
    for (int i = 0; i < poj.childCount(); ++i) {
        poj.child(i)->localPosition = {i % 2 ? 1.1f : 2.3f, 11.0f + 1.3f * static_cast<float>(i), 0};
        poj.child(i)->SetActive(i == 0);
    }
    pojavljivanje->PomDeca = 1;
    // One platform that fades away by itself, one that only fades when landed on, one that
    // is gone after one landing.
    GameObject& n = nestajajuce->gameObject();
    if (n.childCount() >= 2) {
        n.child(0)->localPosition = {-2.1f, 4.6f, 0};
        n.child(0)->SetActive(true);
        if (auto* s = n.child(0)->child(0)->child(0)->Get<NestajanjeSprite>()) s->UgasiSe = true;
        n.child(1)->localPosition = {2.1f, 10.2f, 0};
        n.child(1)->SetActive(true);
    }
    if (GameObject* k = kadSkocis->gameObject().child(0)) {
        k->localPosition = {0, 12.2f, 0};
        k->SetActive(true);
    }
}

}  // namespace purrlo::jumping
