// Scene 3, Food Drop: the kitchen, the kitty that catches with its mouth, pools of
// good and spoiled food, the instruction screen with its countdown, the HUD and the
// common pause and end screens.
#include "game/helpers/DesnoNew.h"
#include "game/helpers/ZalepiGore.h"
#include "game/numbers.h"
#include "l10n/XMLFood.h"
#include "l10n/xmlUnosi.h"
#include "minigames/common/VelicinaPanela.h"
#include "minigames/common/ekrani.h"
#include "minigames/common/OkvirKamere.h"
#include "minigames/fooddrop/ImpactVocke.h"
#include "minigames/fooddrop/KontrolaVocke.h"
#include "minigames/fooddrop/UputstvoDrop.h"
#include "minigames/fooddrop/VockaAktivirana.h"
#include "platform/bodies.h"
#include "platform/engine.h"
#include "platform/resources.h"
#include "game/scene_layers.h"
#include "game/scene_kit.h"

namespace purrlo::fooddrop {

using mini::Klipovi;
using mini::NapraviHudKameru;
using mini::Slika;
using mini::Tekst;
using mini::Zvuk;

namespace {

// The mouth trigger sits 0.1 above this and covers y -4.5 to -3.9, the floor trigger -6.4 to -5.8:
// a falling piece passes the mouth's height first and becomes a miss only below it.
constexpr float kMackaY = -4.3f;
constexpr float kPodY = -6.1f;
// At those figures 2.7 / 0.35 is about 7.7, so no more than eight pieces are in the air together
// and either pool can supply them all, even in a run of one sort.
constexpr int kDobrih = 14, kPokvarenih = 8;  // enough for 0.35 s throws and 2.7 s falls
constexpr Color kTamno{0.29f, 0.17f, 0.10f, 1};
const char* const kDobra[] = {"art/home/food_fish", "art/home/food_milk", "art/fooddrop/cookie",
                              "art/fooddrop/cheese", "art/fooddrop/drumstick"};
const char* const kPokvarena[] = {"art/fooddrop/rotten_fish", "art/fooddrop/rotten_apple",
                                  "art/fooddrop/mouldy_bread"};



// A pool of inactive food pieces under `bazen`.
void Bazen(GameObject& bazen, const char* const* art, int vrsta, int koliko, const std::string& ime) {
    for (int i = 0; i < koliko; ++i) {
        GameObject& v = bazen.AddChild(ime + std::to_string(i));
        v.localPosition = {0, 9, 0};
        // Pictures repeat in turn: 14 good pieces over 5 pictures give three copies of the first
        // four and two of the last. Drawing orders 10 to 12 keep food behind the cat at 20.
        kit::AddSprite(v, {.art = art[i % vrsta], .size = {0.95f, 0.85f}, .order = 10 + i % 3});
        mini::TeloOkidac<CircleCollider>(v).radius = 0.36f;  // moved by its fall clip
        // The five clips are the five fall paths counted by VockaAktivirana::kPutanja; a change of
        // number must be made in both places.
        Klipovi(v, "anim/fooddrop/", {"VockaNaDole0", "VockaNaDole1", "VockaNaDole2", "VockaNaDole3", "VockaNaDole4"});
        v.Add<VockaAktivirana>();
        v.SetActive(false);
    }
}

struct Hud {
    GameObject* hud;
    TextRenderer* poeni;
    TextRenderer* promasaji;
};

Hud NapraviHud(World& w, Camera& hc) {
    GameObject& hud = mini::NapraviHud(w, hc);
    auto& poeni = mini::BrojGore(hud, hc, {.ime = "Poeni", .y = -0.85f, .podloga = {2.0f, 1.3f}, .velicina = 1.0f});
    GameObject& desno = hud.AddChild("GoreDesno");
    desno.Add<DesnoNew>().kamera = &hc;
    desno.Add<ZalepiGore>().kamera = &hc;
    Slika(desno, "PromasajiPodloga", "art/flappy/score_badge", {-1.15f, -0.8f, 0.5f}, {2.0f, 1.0f}, 40);
    Slika(desno, "PromasajiIkona", "art/fooddrop/miss", {-1.65f, -0.8f, 0}, {0.62f, 0.54f}, 41);
    // ImpactVocke first writes this text on a miss, so the opening "0/8" comes from here and its 8
    // must agree with kPromasaja.
    auto& promasaji = Tekst(desno, "PromashajiText", {.text = "0/8", .size = 0.55f, .color = Color::White(), .order = 41, .bold = true}, {-0.9f, -0.8f, 0});
    PostaviSloj(hud, kLayerUI);
    // Puls looks for an Animation with "puls" on the text's own object and does nothing without
    // one, so the clip goes on the two number objects and not on their parents.
    Klipovi(poeni.gameObject(), "anim/fooddrop/", {"puls"});
    Klipovi(promasaji.gameObject(), "anim/fooddrop/", {"puls"});
    return {&hud, &poeni, &promasaji};
}

// The explanation panel: what to catch, what to leave, and how to start.
GameObject& Objasnjenje(GameObject& parent, TextRenderer*& start) {
    GameObject& o = parent.AddChild("ObjasnjenjeSve");
    Slika(o, "Panel", "art/flappy/panel", {0, 0.3f, 0}, {5.8f, 5.6f}, 44);
    Tekst(o, "Naslov", {.text = "Food Drop", .size = 0.8f, .color = {0.93f, 0.45f, 0.16f, 1}, .order = 45, .maxWidth = 5, .bold = true,
                          .entry = tekst::PrvaIgra + 2}, {0, 2.45f, 0});
    for (int i = 0; i < 3; ++i) {
        const float x = -1.9f + 1.05f * static_cast<float>(i);
        // Index i * 2 % 5 picks pictures 0, 2 and 4 of the five good ones; the spoiled row shows
        // all three of its own. The columns stand at x -1.9, -0.85 and 0.2, which leaves 1.75 to
        // the check and the cross.
        Slika(o, "Dobra" + std::to_string(i), kDobra[i * 2 % 5], {x, 1.15f, 0}, {0.9f, 0.8f}, 45);
        Slika(o, "Pokvarena" + std::to_string(i), kPokvarena[i], {x, -0.15f, 0}, {0.9f, 0.82f}, 45);
    }
    Slika(o, "Da", "art/fooddrop/check", {1.75f, 1.15f, 0}, {0.75f, 0.75f}, 45);
    Slika(o, "Ne", "art/fooddrop/cross", {1.75f, -0.15f, 0}, {0.75f, 0.75f}, 45);
    GameObject& tap = o.AddChild("Start");
    tap.localPosition = {0, -1.45f, 0};
    start = &kit::AddText(tap, {.text = "Tap to start", .size = 0.55f, .color = kTamno, .order = 45, .maxWidth = 4.8f, .bold = true});
    mini::KlipPriPrikazu(tap, "anim/fooddrop/", "hint_bob");
    return o;
}

// Builds the scene in the order its references need: main camera, cat and floor, food, HUD, pause
// and end screens, then the controller, the two ImpactVocke and the instruction screen that point
// at them. Play begins with the controller switched off; the countdown of UputstvoDrop switches it
// on, and ImpactVocke switches it off at the end.
void BuildFoodDrop(Engine& e) {
    World& w = e.world();

    // On a slim phone the extra height lies below: the food still comes in at the top.
    Camera& cam = mini::GlavnaKamera(w, {.background = {1, 0.93f, 0.72f, 1}, .okvir = {7.2f, 12.8f}});
    cam.gameObject().Get<mini::OkvirKamere>()->sidro = 1;
    // On the camera, so that it stays centred on the view it covers.
    GameObject& pozadina = kit::Child(cam.gameObject(), {"Kuhinja", {0, 0, 30}});
    kit::AddSprite(pozadina, {.art = "art/fooddrop/bg_kitchen", .size = {24, 12.8f}, .order = -20});
    mini::Pokrij(pozadina, cam, {24, 12.8f});

    // The catcher.
    GameObject& macka = w.Create("Macka");
    macka.localPosition = {0, kMackaY, 0};
    GameObject& zatvorena = Slika(macka, "Zatvorena", "art/fooddrop/cat_closed", {0, 0, 0}, {2.4f, 2.4f}, 20);
    GameObject& otvorena = Slika(macka, "Otvorena", "art/fooddrop/cat_open", {0, 0, 0}, {2.4f, 2.4f}, 20);
    // Both pictures share one place and size, so one must be hidden: the cat starts closed, and
    // Pojedi and ZatvoriUsta swap them.
    otvorena.SetActive(false);
    GameObject& usta = macka.AddChild("Usta");
    usta.localPosition = {0, 0.1f, 0};
    auto& uc = usta.Add<BoxCollider>();
    // Narrower than the 2.4 wide picture, so food has to come near the middle of the face. As a
    // child of the cat the trigger moves with it.
    uc.size = {1.3f, 0.6f};
    uc.isTrigger = true;
    GameObject& pod = w.Create("Pod");
    pod.localPosition = {0, kPodY, 0};
    auto& pc = pod.Add<BoxCollider>();
    // Wider than the 24 of the kitchen picture, so a piece falling anywhere over it meets the
    // floor.
    pc.size = {40, 0.6f};
    pc.isTrigger = true;

    // All food, in pools and falling.
    GameObject& vocke = w.Create("Vocke");
    GameObject& okBazen = vocke.AddChild("OkVocke");
    GameObject& losBazen = vocke.AddChild("PokvareneVocke");
    // ImpactVocke compares this exact name to know good food; under another name a good piece
    // would count as spoiled.
    GameObject& okPada = vocke.AddChild("OkVocke2");
    GameObject& losPada = vocke.AddChild("PokvareneVocke2");
    Bazen(okBazen, kDobra, 5, kDobrih, "Vocka");
    Bazen(losBazen, kPokvarena, 3, kPokvarenih, "Pokvarena");

    Camera& hc = NapraviHudKameru(w);
    hc.gameObject().Get<mini::OkvirKamere>()->sidro = 1;  // the cards keep their place over the cat
    Hud hud = NapraviHud(w, hc);

    MiniEkrani ekrani = NapraviMiniEkrane(e, {.hudCamera = &hc, .hud = hud.hud, .imeIgre = "Kraj FoodDrop"});
    ekrani.pauza->name = "PauseEkran";  // the instruction screen asks for it by this name

    GameObject& kontrolaObj = w.Create("KontrolaGame");
    auto& k = kontrolaObj.Add<KontrolaVocke>();
    k.Majmun = &macka;
    k.OkVockeHolder = &okBazen;
    k.PokvareneVockeHolder = &losBazen;
    k.OkVockeHolder2 = &okPada;
    k.PokvareneVockeHolder2 = &losPada;
    k.Hud = hud.hud;
    k.PauseMeni = ekrani.pauza;
    k.KrajEkranGame = ekrani.kraj;
    k.HudCamera = &hc;
    k.GlavnaKamera = &cam;

    GameObject& zvuci = w.Create("Zvuci");
    AudioSource& pojeo = Zvuk(zvuci, "PojeoZvuk", "sounds/fooddrop/eat");
    AudioSource& umro = Zvuk(zvuci, "UmroZvuk", "sounds/fooddrop/game_over");
    // Both triggers get the full set of references because either can end the game: the mouth on
    // spoiled food, the floor on the eighth miss. Majmun tells them apart.
    for (GameObject* o : {&usta, &pod}) {
        auto& iv = o->Add<ImpactVocke>();
        iv.Majmun = o == &usta;
        iv.PojeoZvuk = &pojeo;
        iv.UmroZvuk = &umro;
        iv.Otvorena = &otvorena;
        iv.Zatvorena = &zatvorena;
        iv.OkVockeHolder = &okBazen;
        iv.PokvareneVockeHolder = &losBazen;
        iv.PromashajiText = hud.promasaji;
        iv.Kontrola = &kontrolaObj;
        iv.ZadnjiEkran = ekrani.kraj;
        iv.Vocke = &vocke;
        iv.HUD = hud.hud;
        iv.ScoreText = ekrani.score;
        iv.HighScoreText = ekrani.best;
        iv.Poeni = hud.poeni;
    }

    // The instruction screen and its countdown.
    GameObject& uputstvo = w.Create("Uputstvo");
    TextRenderer* start = nullptr;
    GameObject& objasnjenje = Objasnjenje(uputstvo, start);
    GameObject& odbrojavanje = uputstvo.AddChild("Odbrojavanje");
    odbrojavanje.localPosition = {0, 0.8f, 0};
    auto& broj = kit::AddText(odbrojavanje, {.text = "3", .size = 3.2f, .color = {0.93f, 0.45f, 0.16f, 1}, .order = 46, .bold = true});
    Klipovi(odbrojavanje, "anim/fooddrop/", {"ScaleCount"});
    odbrojavanje.SetActive(false);
    // Sized like the common panels, a little less so that it stays clear of the score and the cat.
    auto& velicina = uputstvo.Add<VelicinaPanela>();
    velicina.kamera = &hc;
    velicina.visina = 10.4f;
    auto& u = uputstvo.Add<UputstvoDrop>();
    u.ObjasnjenjeSve = &objasnjenje;
    u.Odbrojavanje = &broj;
    u.SecZvuk = &Zvuk(zvuci, "SecZvuk", "sounds/fooddrop/countdown");
    // The same object twice: KontrolaGame is switched on after the countdown, while kontrola is
    // asked for the pause when its button is tapped during the instructions.
    u.KontrolaGame = &kontrolaObj;
    u.kontrola = &kontrolaObj;
    u.HudCamera = &hc;
    PostaviSloj(uputstvo, kLayerUI);
    // Off until the countdown ends, or food would fall behind the instructions.
    kontrolaObj.SetActive(false);

    w.Create("JezikNaslova").Add<xmlUnosi>();  // the game's name as the hub's card shows it
    GameObject& jezik = w.Create("JezikFood");
    auto& xml = jezik.Add<XMLFood>();
    xml.Tekstovi = {ekrani.krajNaslov, ekrani.scoreNatpis, ekrani.bestNatpis, ekrani.pauzaNaslov, start};
}

// The initialiser runs with the program's static initialisation and enters the builder under scene
// number 3; the bool exists only to make that happen.
const bool kRegistered = [] {
    SceneRegistry::Register(3, "Food Drop", &BuildFoodDrop);
    return true;
}();

}  // namespace

}  // namespace purrlo::fooddrop
