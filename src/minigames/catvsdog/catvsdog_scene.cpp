// Scene 4, Cat vs. Dog: the garden track with two tinted backgrounds, the two runner
// carriers with a big dog and a small kitty on each, the volumes that end a duel, the
// burst, the instruction pages, the HUD and the common pause and end screens.
#include "game/numbers.h"
#include "l10n/XMLWatchOut.h"
#include "l10n/xmlUnosi.h"
#include "minigames/catvsdog/KontrolaWatchOut.h"
#include "minigames/catvsdog/ObjasnjenjeWatch.h"
#include "minigames/catvsdog/duel.h"
#include "minigames/common/VelicinaPanela.h"
#include "minigames/common/ekrani.h"
#include "minigames/common/OkvirKamere.h"
#include "game/scene_kit.h"
#include "game/scene_layers.h"
#include "platform/bodies.h"
#include "platform/engine.h"
#include "platform/resources.h"

namespace purrlo::catvsdog {

using mini::Klipovi;
using mini::NapraviHudKameru;
using mini::Slika;
using mini::Tekst;
using mini::Zvuk;

namespace {

constexpr float kTlo = -1.9f;  // top of the track
constexpr float kGoreUspravno = 2.0f;
constexpr Color kTamno{0.29f, 0.17f, 0.10f, 1};

// Eight colours, one for each of the kBojaUKrugu steps, so every step has its own and the wrap in
// PromeniBoju does not shorten the cycle.
std::vector<Color> Boje() {
    return {{0.80f, 0.93f, 0.70f, 1}, {1.00f, 0.86f, 0.70f, 1}, {0.78f, 0.88f, 1.00f, 1}, {1.00f, 0.80f, 0.86f, 1},
            {0.92f, 0.84f, 1.00f, 1}, {1.00f, 0.95f, 0.66f, 1}, {0.72f, 0.94f, 0.90f, 1}, {0.97f, 0.78f, 0.72f, 1}};
}



// One runner on its carrier: the jumping part holds the picture and the body.
GameObject& Trkac(GameObject& nosac, bool veliki, bool levi) {
    const std::string strana = levi ? "Levo" : "Desno";
    GameObject& lik = nosac.AddChild((veliki ? "Pas" : "Mace") + strana);
    // The same offset that Resetuj restores before each duel, so the first one starts from the
    // same place as the later ones.
    lik.localPosition = {levi ? -KontrolaWatchOut::kStart : KontrolaWatchOut::kStart, 0, 0};
    const std::string vrsta = veliki ? "veliki" : "mali";
    Klipovi(lik, "anim/catvsdog/", {vrsta + "_skok", vrsta + "_skok_2"});
    // It reads the Animation of its own object, so it belongs here beside the clips and not on the
    // jumping child.
    lik.Add<ZavrshioSkok>();
    GameObject& skakac = lik.AddChild("Skakac");
    const Vec2 vel = veliki ? Vec2{2.1f, 1.75f} : Vec2{1.15f, 1.07f};
    // The y is relative to the carrier: the track top lies at -1.9 + 1.5 = -0.4, and a little
    // under half the picture's height is added. For the dog that is -0.4 + 1.75 * 0.47 = 0.4225,
    // for the kitten about 0.10.
    GameObject& sprajt = kit::Child(skakac, {"Sprajt", {0, kTlo - KontrolaWatchOut::kStazaY + vel.y * 0.47f, 0}});
    kit::AddSprite(sprajt, {.art = veliki ? "art/catvsdog/dog" : "art/catvsdog/kitten", .size = vel,
                            .order = veliki ? 20 : 22, .flipX = !levi});
    mini::KlipPriPrikazu(sprajt, "anim/catvsdog/", "trk");
    // The body's name matters: TriggerMali takes a touch for a catch only when the other object's
    // name contains "Veliki".
    GameObject& telo = kit::Child(skakac, {veliki ? "VelikiTelo" : "MaliTelo", sprajt.localPosition});
    // The bodies are smaller than the pictures, 1.3 square against 2.1 by 1.75 for the big one and
    // 0.6 square against 1.15 by 1.07 for the small one, so the pictures can overlap at the edges
    // without a catch.
    mini::TeloOkidac<BoxCollider>(telo).size = veliki ? Vec2{1.3f, 1.3f} : Vec2{0.6f, 0.6f};  // carried along
    if (!veliki) {
        // The effect hangs from the character and not from the body or the picture, because
        // TriggerMali switches both of those off at the catch and the effect has to stay visible.
        GameObject& efekat = kit::Child(lik, {"Efekat", sprajt.localPosition});
        kit::AddSprite(efekat, {.art = "art/catvsdog/pow", .size = {1.6f, 1.6f}, .order = 30});
        mini::KlipPriPrikazu(efekat, "anim/catvsdog/", "efekat");
        efekat.SetActive(false);
        auto& tm = telo.Add<TriggerMali>();
        tm.Efekat = &efekat;
        tm.Sprajt = &sprajt;
    }
    return lik;
}

// The two backgrounds, each with its tinted track and hills.
void Pozadine(World& w, KontrolaWatchOut& k) {
    for (int i = 0; i < 2; ++i) {
        GameObject& p = kit::Root(w, {i == 0 ? "PrvaPozadina" : "DrugaPozadina", {0, 0, 20}});
        // Drawn 32 wide, for a 22:9 screen; the sky reaches 6.4 above and below the
        // garden and the track goes as deep again, for a slim phone.
        kit::AddSprite(p, {.art = i == 0 ? "art/catvsdog/bg_day" : "art/catvsdog/bg_evening", .size = {32, 25.6f},
                           .order = -30});
        GameObject& brda = kit::Child(p, {"Brda", {0, kTlo + 1.3f, -1}});
        kit::AddSprite(brda, {.art = "art/catvsdog/hills", .size = {32, 3}, .order = -25});
        GameObject& staza = kit::Child(p, {"Staza", {0, kTlo - 4.6f, -2}});
        kit::AddSprite(staza, {.art = "art/catvsdog/ground", .size = {32, 9.2f}, .order = -20});
        (i == 0 ? k.Sivo : k.Sivo2) = brda.Get<SpriteRenderer>();
        (i == 0 ? k.Belo : k.Belo2) = staza.Get<SpriteRenderer>();
        (i == 0 ? k.PrvaPozadina : k.DrugaPozadina) = &p;
        if (i == 1) p.SetActive(false);
    }
    const Color prva = k.Boje[0];
    for (auto* r : {&k.Belo, &k.Sivo, &k.Belo2, &k.Sivo2})
        if (SpriteRenderer* s = r->get()) s->color = prva;
}

// A page of the instructions: a card with a little duel on it and the hand tapping the
// kitty's half (ruka -1 left, 1 right, 0: a plain card).
GameObject& Strana(GameObject& parent, const std::string& ime, int ruka) {
    GameObject& s = kit::Child(parent, {ime});
    Slika(s, "Panel", "art/flappy/panel", {0, 2.6f, 0}, {6.2f, 3.6f}, 44);
    if (ruka == 0) return s;
    // The sign mirrors the whole picture: with ruka 1 the kitten stands at 1.55, the hand at 1.75
    // and the dog at -1.2, and with -1 each x changes sign.
    const float strana = static_cast<float>(ruka);
    GameObject& crta = kit::Child(s, {"Sredina", {0, 2.3f, 0}});
    kit::AddRect(crta, {.size = {0.06f, 2.2f}, .color = {0.29f, 0.17f, 0.10f, 0.35f}, .order = 45});
    GameObject& m = kit::Child(s, {"Mace", {strana * 1.55f, 2.0f, 0}});
    kit::AddSprite(m, {.art = "art/catvsdog/kitten", .size = {0.95f, 0.88f}, .order = 46, .flipX = ruka > 0});
    GameObject& p = kit::Child(s, {"Pas", {-strana * 1.2f, 2.15f, 0}});
    kit::AddSprite(p, {.art = "art/catvsdog/dog", .size = {1.5f, 1.25f}, .order = 46, .flipX = ruka < 0});
    GameObject& h = kit::Child(s, {"Ruka", {strana * 1.75f, 1.55f, 0}});
    kit::AddSprite(h, {.art = "art/flappy/tap_hint", .size = {1.2f, 1.2f}, .order = 47});
    mini::KlipPriPrikazu(h, "anim/catvsdog/", "tap_hint");
    return s;
}

void BuildCatVsDog(Engine& e) {
    World& w = e.world();
    Physics::SetGravity(e, {0, ObjasnjenjeWatch::kGravitacija, 0});

    // Upright, the camera looks up: the track sits low, under the garden and the sky.
    Camera& cam = mini::GlavnaKamera(w, {.background = {0.56f, 0.83f, 1, 1}, .okvir = {7.2f, 12.8f}});
    cam.gameObject().Get<mini::OkvirKamere>()->uspravnoGore = kGoreUspravno;

    GameObject& kontrolaObj = w.Create("Kontrola");
    auto& k = kontrolaObj.Add<KontrolaWatchOut>();
    k.Boje = Boje();
    Pozadine(w, k);

    GameObject& levo = kit::Root(w, {"Levo", {0, KontrolaWatchOut::kStazaY, 0}});
    GameObject& desno = kit::Root(w, {"Desno", {0, KontrolaWatchOut::kStazaY, 0}});
    k.Levo = &levo;
    k.Desno = &desno;
    k.Delovi = {&Trkac(levo, true, true), &Trkac(levo, false, true), &Trkac(desno, true, false),
                &Trkac(desno, false, false)};
    // Until the game starts one pair stands ready (a pair on one carrier must never
    // show both, or the kitty is caught where it stands).
    k.Delovi[1]->SetActive(false);
    k.Delovi[2]->SetActive(false);
    for (float x : {-3.35f, 3.35f}) {
        GameObject& v = kit::Root(w, {x < 0 ? "KrajStazeLevo" : "KrajStazeDesno", {x, kTlo + 1, 0}});
        auto& c = v.Add<BoxCollider>();
        c.size = {0.3f, 4};
        c.isTrigger = true;
        v.Add<SkriptaOpet>();
    }
    GameObject& pusti = w.Create("PustiEfekat");
    pusti.Add<PustiEfekat>();
    GameObject& prasak = kit::Child(pusti, {"Prasak"});
    kit::ParticleDef zvezde = kit::Sparkles();
    zvezde.sprite = "art/catvsdog/star";
    zvezde.rate = 0;
    zvezde.size = 0.3f;
    zvezde.speed = 3;
    zvezde.lifetime = 0.7f;
    zvezde.spread = 180;
    zvezde.order = 31;
    kit::AddParticles(prasak, zvezde);
    prasak.SetActive(false);

    Camera& hc = NapraviHudKameru(w);
    k.HudCamera = &hc;
    k.GlavnaKamera = &cam;

    GameObject& hud = mini::NapraviHud(w, hc);
    k.Brojka = &mini::BrojGore(hud, hc, {.ime = "Brojka", .y = -0.95f, .podloga = {2.2f, 1.5f}, .velicina = 1.2f});
    Klipovi(k.Brojka->gameObject(), "anim/catvsdog/", {"puls"});
    PostaviSloj(hud, kLayerUI);
    k.HUD = &hud;

    MiniEkrani ekrani = NapraviMiniEkrane(e, {.hudCamera = &hc, .hud = &hud, .imeIgre = "Kraj Cat vs. Dog"});
    k.PauzaEkran = ekrani.pauza;
    k.KrajEkran = ekrani.kraj;
    k.ScoreText = ekrani.score;
    k.HighscoreText = ekrani.best;

    // The instruction pages.
    GameObject& obj = w.Create("ObjasnjenjeWatch");
    auto& ow = obj.Add<ObjasnjenjeWatch>();
    // Instructions keep inside the page card's dashed border (5.4 wide on a 6.2 card).
    // The two halves of the first sentence read at one size.
    const kit::TextDef uputstvo{.size = 0.45f, .color = kTamno, .order = 45, .maxWidth = 5.0f, .bold = true,
                                .row = kit::NewRow()};
    GameObject& sredina = Strana(obj, "Sredina", 0);
    Tekst(sredina, "Naslov", {.text = "Cat vs. Dog", .size = 0.8f, .color = {0.93f, 0.45f, 0.16f, 1}, .order = 45,
                              .maxWidth = 5, .bold = true, .entry = tekst::PrvaIgra + 3}, {0, 3.65f, 0});
    kit::TextDef t1 = uputstvo;
    t1.text = "Tap on the small one's side";
    TextRenderer& tekst1 = Tekst(sredina, "Uputstvo1", t1, {0, 2.7f, 0});
    kit::TextDef t2 = uputstvo;
    t2.text = "to make it jump over the big one.";
    TextRenderer& tekst2 = Tekst(sredina, "Uputstvo2", t2, {0, 2.05f, 0});
    GameObject& desnoStrana = Strana(obj, "DesnoStrana", 1);
    GameObject& levoStrana = Strana(obj, "LevoStrana", -1);
    kit::TextDef t3 = uputstvo;
    t3.row = 0;
    t3.text = "They get faster and faster!";
    TextRenderer& tekst3 = Tekst(levoStrana, "Uputstvo3", t3, {0, 3.8f, 0});
    GameObject& tap = kit::Child(obj, {"Tap"});
    kit::TextDef t4 = uputstvo;
    t4.row = 0;
    t4.text = "Tap to start";
    t4.size = 0.6f;
    TextRenderer& tekst4 = Tekst(tap, "Start", t4, {0, 3.2f, 0});
    mini::KlipPriPrikazu(tekst4.gameObject(), "anim/catvsdog/", "tap_hint");
    for (GameObject* s : {&desnoStrana, &levoStrana, &tap}) s->SetActive(false);
    ow.Sredina = &sredina;
    ow.Desno = &desnoStrana;
    ow.Levo = &levoStrana;
    ow.Tap = &tap;
    ow.Kontrola = &kontrolaObj;
    ow.kontrola = &kontrolaObj;
    ow.HudCamera = &hc;
    // Larger on wide screens, hanging from its top edge: clear of the score above and
    // of the runners below.
    auto& velicina = obj.Add<VelicinaPanela>();
    velicina.kamera = &hc;
    velicina.visina = 10.2f;
    velicina.sidro = {0, 4.4f, 0};
    PostaviSloj(obj, kLayerUI);
    kontrolaObj.SetActive(false);

    w.Create("JezikNaslova").Add<xmlUnosi>();  // the game's name as the hub's card shows it
    GameObject& jezik = w.Create("JezikWatchOut");
    auto& xml = jezik.Add<XMLWatchOut>();
    xml.Tekstovi = {ekrani.krajNaslov, ekrani.scoreNatpis, ekrani.bestNatpis, ekrani.pauzaNaslov,
                    &tekst1,           &tekst2,           &tekst3,           &tekst4};

    GameObject& zvuci = w.Create("Zvuci");
    k.Jump = &Zvuk(zvuci, "Jump", "sounds/catvsdog/jump");
    k.GameOver = &Zvuk(zvuci, "GameOver", "sounds/catvsdog/game_over");
}

// The initialiser runs at start-up and registers scene 4; the lambda returns true only to give the
// constant a value.
const bool kRegistered = [] {
    SceneRegistry::Register(4, "Cat vs. Dog", &BuildCatVsDog);
    return true;
}();

}  // namespace

}  // namespace purrlo::catvsdog
