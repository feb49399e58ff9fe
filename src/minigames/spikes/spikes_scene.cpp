// Scene 5, Cat vs. Spikes: a closed box with two spike walls, a spiky ceiling and
// floor, the round flying cat, the candy and "+1" templates, the trail bubbles, the
// score disc, the HUD and the common pause and end screens.
#include "game/numbers.h"
#include "l10n/XMLSpikes.h"
#include "l10n/xmlUnosi.h"
#include "minigames/common/ekrani.h"
#include "minigames/spikes/DestroyEffect.h"
#include "minigames/spikes/KontrolaRibe.h"
#include "minigames/spikes/PreprekeLevoDesno.h"
#include "minigames/common/PustiKlip.h"
#include "minigames/spikes/menjanjePozadine.h"
#include "platform/bodies.h"
#include "platform/engine.h"
#include "platform/resources.h"
#include "game/scene_layers.h"
#include "game/scene_kit.h"

namespace purrlo::spikes {

using mini::Klipovi;
using mini::NapraviHudKameru;
using mini::Tekst;
using mini::Zvuk;

namespace {

// Half the width of the opening, which is therefore 4.9 wide and centred on x = 0.
constexpr float kUnutraX = 2.45f;                 // inner faces of the side walls
// The opening is 9.4 high and its middle is 0.4, the same as kKameraY, so the camera looks at the
// centre of the box. Moving one of these means moving the other.
constexpr float kPod = -4.3f, kPlafon = 5.1f;     // top of the floor, bottom of the ceiling
constexpr int kSiljakaPoZidu = 11;
// Eleven spikes from -3.6 in steps of 0.8 end at 4.4, inside the floor and the ceiling. A change
// of count or step has to keep the last one below kPlafon.
constexpr float kPrviSiljak = -3.6f, kRazmakSiljaka = 0.8f;
constexpr float kKameraY = 0.4f;

// Pastel backgrounds and, for the obstacles, deeper tones of the same hue.
std::vector<Color> Paleta(bool prepreke) {
    static const unsigned kBoje[menjanjePozadineKamere::kBrojBoja] = {
        0xffe9d6, 0xdff3ff, 0xe6f7dc, 0xfff3c4, 0xf3e3ff, 0xffdfe6, 0xd9f5f0, 0xfde7c8, 0xe3e8ff,
        0xf0f7d4, 0xffe0f0, 0xd8f0ff, 0xfff0d9, 0xe5ffe8, 0xf7e1ff, 0xffeecf, 0xdcefff, 0xf4ffd9,
        0xffe4dc, 0xe8e0ff, 0xdffbf5, 0xfff6d0, 0xfde2ec, 0xe0f2e4, 0xffe9d6};
    std::vector<Color> out;
    for (unsigned hex : kBoje) {
        Color c{((hex >> 16) & 0xff) / 255.f, ((hex >> 8) & 0xff) / 255.f, (hex & 0xff) / 255.f, 1};
        // The fourth power darkens pale channels and spreads them apart: 1 becomes 0.92, but 0.8
        // becomes about 0.38. Both palettes come from the same table in the same order, so one
        // index gives matching colours for background and obstacles.
        if (prepreke) c = {0.92f * c.r * c.r * c.r * c.r, 0.9f * c.g * c.g * c.g * c.g, 0.92f * c.b * c.b * c.b * c.b, 1};
        out.push_back(c);
    }
    return out;
}

// An obstacle drawing with a material of its own, so that the palette can tint it.
void Obojena(GameObject& o, const std::string& art, Vec2 size, int order, bool flipX = false, bool flipY = false) {
    kit::AddSprite(o, {.art = art, .size = size, .order = order, .flipX = flipX, .flipY = flipY});
    if (auto* s = o.Get<SpriteRenderer>()) s->material = std::make_shared<Material>();
}


// The controller bounces the cat on the names "levo" and "desno", so they are part of the rules.
// The tag is none of those that end the round.
GameObject& Zid(World& w, const char* ime, float x) {
    GameObject& z = w.Create(ime);
    z.tag = "ostaleprepreke";
    z.localPosition = {x, (kPod + kPlafon) / 2, 0};
    Obojena(z, "art/spikes/wall", {0.6f, kPlafon - kPod + 1.4f}, 6, x > 0);
    // The collider is 11.4 high against an opening of 9.4, running one unit past it at both ends,
    // so there is no gap in the corners.
    z.Add<BoxCollider>().size = {0.6f, kPlafon - kPod + 2};
    return z;
}

// The tag decides how the round ends: "gore" just ends it, "dole" also throws the cat back up. The
// drawing is 6.1 wide, exactly from the outer face of one wall to that of the other, and is turned
// over for the floor.
void Ivica(World& w, const char* ime, const char* tag, float y, bool gore) {
    GameObject& o = w.Create(ime);
    o.tag = tag;
    o.localPosition = {0, y, 0};
    Obojena(o, "art/spikes/ledge", {2 * kUnutraX + 1.2f, 0.8f}, 7, false, !gore);
    o.Add<BoxCollider>().size = {2 * kUnutraX + 0.4f, 0.7f};
}

// One wall's rail of spikes, all pulled in.
std::vector<ObjectRef> Siljci(World& w, bool desno) {
    GameObject& sina = w.Create(desno ? "SiljciDesno" : "SiljciLevo");
    sina.localPosition = {desno ? kUnutraX : -kUnutraX, 0, 0};
    std::vector<ObjectRef> out;
    for (int i = 0; i < kSiljakaPoZidu; ++i) {
        GameObject& s = sina.AddChild((desno ? "SiljakDesno" : "SiljakLevo") + std::to_string(i));
        // This tag makes a touch deadly in OnCollisionEnter, unlike the wall the spike sits in.
        s.tag = "prepreka";
        // Pulled in, a right spike covers x from 2.5 to 3.0, within the wall's 2.45 to 3.05. Its
        // drawing order 5 is below the wall's 6, so the wall hides it.
        s.localPosition = {desno ? 0.3f : -0.3f, kPrviSiljak + kRazmakSiljaka * static_cast<float>(i), 0};
        Obojena(s, "art/spikes/spike", {0.5f, 0.56f}, 5, desno);
        s.Add<BoxCollider>().size = {0.3f, 0.34f};
        // These names must match the clips PreprekeLevoDesno plays for pushing out and pulling
        // back on each side.
        if (desno) Klipovi(s, "anim/spikes/", {"prepreka", "preprekaNazad"});
        else Klipovi(s, "anim/spikes/", {"preprekaLevo", "preprekaLevoNazad"});
        out.emplace_back(&s);
    }
    return out;
}


// The template is switched off so that it takes no part in the game itself; the controller
// switches on each copy it makes. Copies are looked up as the name plus "(Clone)", so renaming
// "Pomoc" or "Tekst" breaks those searches.
GameObject& Sablon(World& w, const std::string& ime) {
    GameObject& o = w.Create(ime);
    o.SetActive(false);
    return o;
}

// Hands the controller back through `k` so that BuildSpikes can fill in the references that belong
// to other objects. The body and collider sit on the root, where the controller looks for them,
// and the drawing is a child.
void Macka(World& w, KontrolaRibe*& k) {
    GameObject& cat = w.Create("Macka");
    cat.localPosition = {0, kKameraY + 0.4f, 0};
    auto& rb = cat.Add<Rigidbody>();
    rb.freezeRotation = true;
    // Matches what the controller sets in Start: the cat floats until the first press.
    rb.type = BodyType::Kinematic;
    cat.Add<CircleCollider>().radius = 0.42f;
    GameObject& slika = cat.AddChild("Slika");
    kit::AddSprite(slika, {.art = "art/spikes/cat", .size = {1.1f, 1.1f}, .order = 20});
    // The point where trail bubbles appear; as a child of the drawing it moves along with it.
    GameObject& rep = slika.AddChild("Rep");
    rep.localPosition = {-0.5f, -0.05f, 0};
    auto& a = cat.Add<Animator>();
    a.controller = Resources::LoadController("anim/spikes/cat.controller");
    k = &cat.Add<KontrolaRibe>();
    k->anim = &a;
    k->rep = &rep;
}

// Creates the objects first and then wires them into the controller by pointer. The controller
// tests its references before use, so one forgotten here shows up as a missing effect rather than
// a crash.
void BuildSpikes(Engine& e) {
    World& w = e.world();
    Physics::SetGravity(e, {0, KontrolaRibe::kGravitacija, 0});

    Camera& cam = mini::GlavnaKamera(w, {.position = {0, kKameraY, -10}, .okvir = {7.2f, 12.8f}});
    GameObject& kam = cam.gameObject();
    auto& pozadina = kam.Add<menjanjePozadineKamere>();
    pozadina.boja = Paleta(false);
    pozadina.kamera = &cam;
    cam.background = pozadina.boja[0];

    // Soft paw prints and stars on the back wall of the box: white, so the background
    // colour shows through them.
    GameObject& soba = w.Create("SobaQuad");  // what a wide screen shows beside the box
    // One unit farther from the camera than the box, which lies at depth 0.
    soba.localPosition = {0, kKameraY, 1};
    kit::AddSprite(soba, {.art = "art/spikes/room_pattern", .size = {24, 12.8f}, .order = -1});
    mini::Pokrij(soba, cam, {24, 12.8f});
    GameObject& dekor = w.Create("PozadinaQuad");
    dekor.localPosition = {0, (kPod + kPlafon) / 2, 0};
    kit::AddSprite(dekor, {.art = "art/spikes/back_pattern", .size = {2 * kUnutraX, kPlafon - kPod}, .order = 0});

    // The score disc in the middle of the box, behind the cat.
    GameObject& progres = w.Create("Progres");
    progres.localPosition = {0, kKameraY + 0.6f, 0};
    kit::AddSprite(progres, {.art = "art/spikes/score_disc", .size = {3.6f, 3.6f}, .order = 1});
    auto& progressTxt = Tekst(progres, "ProgressTxt", {.text = "0", .size = 1.7f, .color = {0.55f, 0.33f, 0.22f, 0.6f}, .order = 2, .bold = true}, {0, 0.1f, 0});
    // Hidden until PodesiPrviPut shows it, so the score does not appear behind the instructions.
    progres.SetActive(false);

    // The walls are 0.6 thick, so an offset of 0.3 puts their inner faces exactly at kUnutraX.
    Zid(w, "levo", -kUnutraX - 0.3f);
    Zid(w, "desno", kUnutraX + 0.3f);
    // The ledge colliders are 0.7 high; half of that, 0.35, puts their faces exactly on kPlafon
    // and kPod.
    Ivica(w, "gore", "gore", kPlafon + 0.35f, true);
    Ivica(w, "dole", "dole", kPod - 0.35f, false);

    GameObject& preprekeObj = w.Create("Prepreke");
    // The walls' script shares its object with the obstacle recolouring, and this object is the
    // one the controller sends its spike counts to.
    auto& prepreke = preprekeObj.Add<PreprekeLevoDesno>();
    prepreke.preprekeDesno = Siljci(w, true);
    prepreke.preprekeLevo = Siljci(w, false);
    auto& boje = preprekeObj.Add<menjanjePozadinePrepreka>();
    boje.boja = Paleta(true);

    KontrolaRibe* k = nullptr;
    Macka(w, k);
    k->Prepreke = &preprekeObj;
    k->progres = &progres;
    k->ProgressTxt = &progressTxt;
    k->glavnaKamera = &kam;

    // Templates: three bubbles (the last one is used), the candy and the "+1".
    for (int i = 0; i < 3; ++i) {
        GameObject& m = Sablon(w, "Mehur" + std::to_string(i));
        kit::AddSprite(m, {.art = "art/spikes/bubble", .size = {0.3f, 0.3f}, .order = 15});
        Klipovi(m, "anim/spikes/", {"mehur"});
        // Gives the bubble its short life and, through emituj, holds back new trails meanwhile.
        m.Add<DestroyEffect>();
        k->mehurici.emplace_back(&m);
    }
    GameObject& pomoc = Sablon(w, "Pomoc");
    pomoc.tag = "pomoc";
    kit::AddSprite(pomoc, {.art = "art/spikes/treat", .size = {0.85f, 0.64f}, .order = 12});
    auto& pc = pomoc.Add<CircleCollider>();
    pc.radius = 0.36f;
    // As a trigger the candy does not deflect the cat and reports through OnTriggerEnter, which
    // looks for the tag "pomoc".
    pc.isTrigger = true;
    // The second clip is the one OnTriggerEnter asks for by name when the candy is taken.
    Klipovi(pomoc, "anim/spikes/", {"treat_bob", "novcicFadeout"});
    pomoc.Add<PustiKlip>().klip = "treat_bob";
    k->pomoc = &pomoc;
    GameObject& tekst = Sablon(w, "Tekst");
    GameObject& znak = tekst.AddChild("Znak");
    Tekst(znak, "Plus", {.text = "+1", .size = 0.8f, .color = {1, 1, 1, 1}, .order = 30, .bold = true}, {0, 0, 0});
    GameObject& zvezda = znak.AddChild("Zvezda");
    zvezda.localPosition = {0.62f, 0.22f, 0};
    kit::AddSprite(zvezda, {.art = "art/spikes/plus_one", .size = {0.36f, 0.36f}, .order = 31});
    mini::KlipPriPrikazu(tekst, "anim/spikes/", "plus_one");
    k->tekstposleSkupljenogNovcica = &tekst;

    // HUD camera: the pause button, the instructions and the screens.
    Camera& hc = NapraviHudKameru(w);
    // Presses are picked through this camera, because the pause button belongs to the HUD and not
    // to the box.
    k->HudCamera = &hc;

    GameObject& hud = mini::NapraviHud(w, hc);
    PostaviSloj(hud, kLayerUI);
    k->HUD = &hud;

    GameObject& obj = w.Create("Objashnjenje");
    // Between the walls, however long the name is in the player's language.
    Tekst(obj, "Naslov", {.text = "Cat vs. Spikes", .size = 0.9f, .color = {0.93f, 0.45f, 0.16f, 1}, .order = 45,
                          .maxWidth = 2 * kUnutraX - 0.3f, .bold = true, .entry = tekst::PrvaIgra + 4},
          {0, 3.4f, 0});
    // The reference is kept because this text joins the captions handed to XMLSpikes below.
    auto& uputstvo = Tekst(obj, "Uputstvo",
                           {.text = "Tap to bounce and avoid the spikes!", .size = 0.5f, .color = {0.29f, 0.17f, 0.10f, 1},
                            .order = 45, .maxWidth = 4.4f, .maxLines = 2, .bold = true},
                           {0, 2.4f, 0});
    GameObject& ruka = obj.AddChild("Ruka");
    ruka.localPosition = {0.9f, -1.6f, 0};
    kit::AddSprite(ruka, {.art = "art/flappy/tap_hint", .size = {1.5f, 1.5f}, .order = 45});
    mini::KlipPriPrikazu(ruka, "anim/spikes/", "tap_hint");
    PostaviSloj(obj, kLayerUI);
    // The controller switches the whole group off on the press that starts the game.
    k->Objashnjenje = &obj;

    // Needs the HUD and its camera, so it comes after both; the parts it returns fill the
    // controller's pause, end and score references.
    MiniEkrani ekrani = NapraviMiniEkrane(e, {.hudCamera = &hc, .hud = &hud, .imeIgre = "Kraj Cat vs. Spikes"});
    k->pauzaGame = ekrani.pauza;
    k->KrajEkran = ekrani.kraj;
    k->Score = ekrani.score;
    k->HighScore = ekrani.best;

    w.Create("JezikNaslova").Add<xmlUnosi>();  // the game's name as the hub's card shows it
    GameObject& jezik = w.Create("JezikSpikes");
    auto& xml = jezik.Add<XMLSpikes>();
    xml.Tekstovi = {ekrani.krajNaslov, ekrani.scoreNatpis, ekrani.bestNatpis, &uputstvo, ekrani.pauzaNaslov};

    GameObject& zvuci = w.Create("Zvuci");
    k->ZidZvuk = &Zvuk(zvuci, "ZidZvuk", "sounds/spikes/wall");
    k->TapZvuk = &Zvuk(zvuci, "TapZvuk", "sounds/spikes/tap");
    k->BombonicaZvuk = &Zvuk(zvuci, "BombonicaZvuk", "sounds/spikes/candy");
    k->GameOverZvuk = &Zvuk(zvuci, "GameOverZvuk", "sounds/spikes/game_over");
}

// The initialiser registers the scene as a side effect of static initialisation, so no explicit
// call is needed; the returned true only gives the constant a value.
const bool kRegistered = [] {
    SceneRegistry::Register(5, "Cat vs. Spikes", &BuildSpikes);
    return true;
}();

}  // namespace

}  // namespace purrlo::spikes
