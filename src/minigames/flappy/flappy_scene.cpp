// Scene 2, Flappy Kitty: the flying cat, ten poles with a candy in each gap, two
// scrolling background layers that follow the camera, water, the HUD and the common
// pause and end screens.
#include "game/helpers/DesnoNew.h"
#include "game/helpers/KriviSe.h"
#include "game/numbers.h"
#include "l10n/XMLMini.h"
#include "l10n/xmlUnosi.h"
#include "minigames/common/ekrani.h"
#include "minigames/flappy/CollTrigger.h"
#include "minigames/flappy/Kontrola.h"
#include "game/scene_kit.h"
#include "platform/engine.h"
#include "platform/resources.h"
#include "game/scene_layers.h"

namespace purrlo::flappy {

namespace {

constexpr float kPrvaBandera = 6;      // x of pole 0; the cat starts at x 0
constexpr float kRazmak = 3.5f;        // pole spacing (ten poles: the 35-unit jump keeps it even)
constexpr float kProlaz = 2.7f;        // gap height
constexpr float kVisinaStuba = 10;     // each half of a pole
constexpr float kKameraY = 1.2f;
constexpr float kKameraVelicina = 5.6f;
constexpr float kSirinaPloce = 8;      // width of one background tile
// Tiles from this many widths left of the camera to as many right of it (plus the one
// the scroll brings in): enough for a 22:9 screen, whose view is 24.9 wide here.
constexpr int kPlocaLevo = 2, kPlocaDesno = 3;

// Plays the looping clip "anim/flappy/<klip>" on `o` from the start whenever it is shown.
void Petlja(GameObject& o, const std::string& klip) { mini::KlipPriPrikazu(o, "anim/flappy/", klip); }

// A background layer of two tiles side by side, scrolled left by its controller.
Animator& Sloj(GameObject& camera, const std::string& ime, const std::string& art, Vec3 pos, Vec2 size,
               const std::string& controller, int order) {
    GameObject& root = camera.AddChild(ime);
    root.localPosition = pos;
    for (int i = -kPlocaLevo; i <= kPlocaDesno; ++i) {
        const std::string broj = i < 0 ? "L" + std::to_string(-i) : std::to_string(i);
        GameObject& t = kit::Child(root, {ime + "Ploca" + broj, {static_cast<float>(i) * kSirinaPloce, 0, 0}});
        kit::AddSprite(t, {.art = art, .size = size, .order = order});
    }
    auto& a = root.Add<Animator>();
    a.controller = Resources::LoadController(controller);
    return a;
}

void BuildFlappy(Engine& e) {
    World& w = e.world();
    Physics::SetGravity(e, {0, -20, 0});

    GameObject& kontrolaObj = w.Create("Kontrola");
    auto& k = kontrolaObj.Add<Kontrola>();

    // The flying cat: a body that hangs still (kinematic) until the first tap.
    GameObject& ptica = kit::Root(w, {"Ptica", {0, 1.5f, 0}});
    auto& rb = ptica.Add<Rigidbody>();
    rb.mass = 1;
    rb.linearDrag = 0;
    rb.freezeRotation = true;
    rb.type = BodyType::Kinematic;
    auto& col = ptica.Add<CircleCollider>();
    col.radius = 0.33f;
    GameObject& slika = ptica.AddChild("MajmunSlika");
    kit::AddSprite(slika, {.art = "art/flappy/cat_fly", .size = {1.2f, 1.0f}, .order = 20});
    Petlja(slika, "cat_flap");
    slika.Add<KriviSe>();  // noses up when rising, down when falling
    k.Ptica = &ptica;
    k.MajmunCol = &col;
    k.MajmunSlika = &slika;

    // Main camera, following the cat; the scenery layers ride on it.
    Camera& cam = mini::GlavnaKamera(
        w, {.position = {1.5f, kKameraY, -10}, .size = kKameraVelicina, .background = {0.55f, 0.80f, 0.96f, 1}});
    GameObject& kam = cam.gameObject();
    auto& prati = kam.Add<kameraPomeraj>();
    prati.igrac = &ptica;
    k.Pozadina2 = &Sloj(kam, "PozadinaDaleko", "art/flappy/bg_far", {0, 1.0f, 20}, {kSirinaPloce + 0.02f, 9.6f},
                        "anim/flappy/pozadina_daleko.controller", -20);
    // One sun, far away: it rides with the camera while the hills scroll past.
    // Near the right edge of the view, whatever its width.
    GameObject& desno = kit::Child(kam, {"NeboDesno", {0, 0, 19.5f}});
    desno.Add<DesnoNew>().kamera = &cam;
    GameObject& sunce = kit::Child(desno, {"Sunce", {-1.1f, 3.5f, 0}});
    kit::AddSprite(sunce, {.art = "art/flappy/sun", .size = {1.6f, 1.6f}, .order = -19});
    k.Pozadina = &Sloj(kam, "PozadinaBlizu", "art/flappy/bg_near", {0, -3.9f, 19}, {kSirinaPloce + 0.02f, 3.6f},
                       "anim/flappy/pozadina_blizu.controller", -10);
    // The ground: deadly, under the near layer's grass, always in view.
    GameObject& zemlja = kit::Child(kam, {"Zemlja", {0, -5.2f, 10}});
    auto& zc = zemlja.Add<BoxCollider>();
    zc.size = {30, 1.2f};
    zc.isTrigger = true;
    zemlja.Add<Impact>();
    GameObject& voda = kit::Child(kam, {"Voda", {0, -5.05f, 9}});
    for (int i = -kPlocaLevo; i <= kPlocaLevo; ++i) {
        GameObject& t = kit::Child(voda, {"VodaPloca" + std::to_string(i + kPlocaLevo), {static_cast<float>(i) * kSirinaPloce, 0, 0}});
        kit::AddSprite(t, {.art = "art/flappy/water", .size = {kSirinaPloce, 1.3f}, .order = 30});
    }
    Petlja(voda, "water_waves");
    voda.SetActive(false);
    k.voda = &voda;

    // Ten poles, each with a deadly upper and lower half, a scoring gap and a candy.
    for (int i = 0; i < Kontrola::kBrojBandera; ++i) {
        GameObject& b =
            kit::Root(w, {"Bandera" + std::to_string(i), {kPrvaBandera + kRazmak * static_cast<float>(i), 1, 0}});
        for (int gore = 0; gore < 2; ++gore) {
            GameObject& deo = b.AddChild(gore ? "Gore" : "Dole");
            float y = (kProlaz + kVisinaStuba) * 0.5f;
            deo.localPosition = {0, gore ? y : -y, 0};
            kit::AddSprite(deo,
                           {.art = "art/flappy/pole", .size = {1.15f, kVisinaStuba}, .order = 10, .flipY = gore == 1});
            auto& bc = deo.Add<BoxCollider>();
            bc.size = {0.95f, kVisinaStuba};
            bc.isTrigger = true;
            deo.Add<Impact>();
        }
        GameObject& bombona = b.AddChild("Bombona");
        kit::AddSprite(bombona, {.art = "art/flappy/candy", .size = {0.75f, 0.5f}, .order = 12});
        Petlja(bombona, "candy_bob");
        GameObject& prolaz = kit::Child(b, {"Prolaz", {0.2f, 0, 0}});
        auto& pc = prolaz.Add<BoxCollider>();
        pc.size = {0.25f, kProlaz};
        pc.isTrigger = true;
        prolaz.Add<CollTrigger>().Dete = &bombona;
        k.Bandere.push_back(&b);
        k.Bombone.push_back(&bombona);
    }

    // HUD camera: the score, the pause button, the instructions and the screens.
    Camera& hc = mini::NapraviHudKameru(w);
    k.HudCamera = &hc;

    GameObject& hud = mini::NapraviHud(w, hc);
    auto& brojT =
        mini::Tekst(hud, "Broj", {.text = "0", .size = 1.3f, .color = Color::White(), .order = 41, .bold = true}, {0, 4.7f, 0});
    GameObject& brojSenka = kit::Child(hud, {"BrojPodloga", {0, 4.72f, 0.5f}});
    kit::AddSprite(brojSenka, {.art = "art/flappy/score_badge", .size = {2.2f, 1.5f}, .order = 40});
    PostaviSloj(hud, kLayerUI);
    k.HUD = &hud;
    k.Broj = &brojT;

    GameObject& obj = w.Create("Objashnjenje");
    GameObject& ruka = kit::Child(obj, {"Ruka", {0.9f, -0.2f, 0}});
    kit::AddSprite(ruka, {.art = "art/flappy/tap_hint", .size = {1.6f, 1.6f}, .order = 45});
    Petlja(ruka, "tap_hint");
    auto& ut = mini::Natpis(obj, "Uputstvo", "Tap to play", {0, 2.2f, 0}, 0.7f, {0.18f, 0.25f, 0.45f, 1}, 45, 6);
    mini::Tekst(obj, "Naslov", {.text = "Flappy Kitty", .size = 0.95f, .color = {0.93f, 0.45f, 0.16f, 1}, .order = 45,
                                .maxWidth = 6, .bold = true, .entry = tekst::PrvaIgra + 1},
                {0, 3.3f, 0});
    PostaviSloj(obj, kLayerUI);
    k.Objashnjenje = &obj;

    MiniEkrani ekrani = NapraviMiniEkrane(e, {.hudCamera = &hc, .hud = &hud, .imeIgre = "Kraj Flappy Kitty"});
    k.PauzaMeni = ekrani.pauza;
    k.KrajEkran = ekrani.kraj;
    k.ScoreText = ekrani.score;
    k.HighScoreText = ekrani.best;

    // The screens' texts in the player's language.
    GameObject& jezik = w.Create("JezikFlappy");
    auto& xml = jezik.Add<XMLMini>();
    xml.Tekstovi = {ekrani.krajNaslov, ekrani.scoreNatpis, ekrani.bestNatpis, ekrani.pauzaNaslov, &ut};

    // The game's name as the hub's card shows it.
    w.Create("JezikNaslova").Add<xmlUnosi>();

    GameObject& zvuci = w.Create("Zvuci");
    k.KlikZvuk = &mini::Zvuk(zvuci, "KlikZvuk", "sounds/flappy/tap");
    k.BonusZvuk = &mini::Zvuk(zvuci, "BonusZvuk", "sounds/flappy/point");
    k.GameOverZvuk = &mini::Zvuk(zvuci, "GameOverZvuk", "sounds/flappy/game_over");
}

const bool kRegistered = [] {
    SceneRegistry::Register(2, "Flappy Kitty", &BuildFlappy);
    return true;
}();

}  // namespace

}  // namespace purrlo::flappy
