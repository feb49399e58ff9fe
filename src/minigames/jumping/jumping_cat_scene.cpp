// Scene 6: the jumper with its pictures, effects and sounds; the HUD, the start hint,
// the pause and end screens and the language loader.
#include "l10n/XMLJump.h"
#include "minigames/common/HudSkripta.h"
#include "minigames/common/KrajIgrice.h"
#include "minigames/common/PauseScript.h"
#include "minigames/common/VelicinaPanela.h"
#include "minigames/jumping/Pozadina.h"
#include "minigames/jumping/Pudla.h"
#include "minigames/jumping/jumping_scene.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/resources.h"
#include "game/scene_layers.h"

namespace purrlo::jumping {

namespace {

constexpr Color kTamno{0.29f, 0.17f, 0.10f, 1};
constexpr Color kBelo = Color::White();

struct ZvukOpis {
    const char* ime;
    bool petlja;
};
// Zvuci 0 to 7; number 5 is not used.
constexpr ZvukOpis kZvuci[] = {{"propeller", true}, {"spring", false},     {"rocket", true}, {"land", false},
                               {"trampoline", false}, {nullptr, false},    {"death", false}, {"crack", false}};

GameObject& Efekat(GameObject& macka, const std::string& ime, const std::string& art, Vec3 pos, Vec2 size, int order,
                   const char* anim = nullptr) {
    GameObject& o = Slika(macka, ime, Art(art), pos, size, order);
    if (anim) Animacija(o, anim);
    o.SetActive(false);
    return o;
}

void Zvuci(GameObject& macka, Pudla& p) {
    GameObject& zvuci = Dete(macka, "Zvuci");
    for (const ZvukOpis& z : kZvuci) {
        if (!z.ime) {
            p.Zvuci.emplace_back();
            continue;
        }
        auto& s = Dete(zvuci, std::string("Zvuk_") + z.ime).Add<AudioSource>();
        s.clip = Resources::LoadSound(std::string("sounds/jumping/") + z.ime);
        s.loop = z.petlja;
        p.Zvuci.emplace_back(&s);
    }
}

}  // namespace

Pudla& NapraviMacku(Engine& e) {
    World& w = e.world();
    GameObject& macka = w.Create("kobeGlavni");
    macka.localPosition = kStart;
    auto& rb = macka.Add<Rigidbody>();
    rb.mass = 1;
    rb.freezeRotation = true;
    // The box reaches below the feet: landings are caught early enough for the
    // "at least 0.2 above the platform" rule even in a fast fall.
    auto& kutija = macka.Add<BoxCollider>();
    kutija.size = {0.5f, 0.8f};
    kutija.center = {0, -0.08f};
    auto& p = macka.Add<Pudla>();
    p.NajvecaPolaSirine = kPolaPolja;

    // Children 0 and 1 turn with the cat; the art faces right, the cat starts facing left.
    GameObject& slika = Dete(macka, "Slika");
    slika.localEulerAngles = {0, 180, 0};
    GameObject& manja = Slika(slika, "ManjaPudla", Art("cat_up"), {0, 0.12f, 0}, {0.95f, 0.95f}, 20);
    Animacija(manja, "cat");
    p.ManjaPudla = &manja;
    GameObject& oprema = Dete(macka, "Oprema");
    oprema.localEulerAngles = {0, 180, 0};
    p.ElisaGame = &Efekat(oprema, "ElisaGame", "propeller_hat", {0.02f, 0.62f, 0}, {0.7f, 0.42f}, 22, "spin");
    p.Zmaj1 = &Efekat(oprema, "Zmaj1", "rocket_pack", {-0.1f, -0.3f, 0}, {0.95f, 1.5f}, 19, "flame");

    p.Stit = &Efekat(macka, "StitEfekat", "shield_bubble", {0, 0.1f, 0}, {1.45f, 1.45f}, 24, "pulse");
    p.MagnetEff = &Efekat(macka, "MagnetEfekat", "magnet_aura", {0, 0.1f, 0}, {1.9f, 1.9f}, 18, "pulse");
    p.DupliEff = &Efekat(macka, "DupliEfekat", "double_badge", {0.5f, 0.75f, 0}, {0.5f, 0.4f}, 25, "bob");
    p.HoverManja = &Efekat(macka, "HoverManja", "revive_wings", {0, 0.2f, 0}, {1.7f, 1.0f}, 17, "pulse");
    GameObject& magnetColl = Dete(macka, "MagnetColl");
    auto& mc = magnetColl.Add<CircleCollider>();
    mc.radius = 2.4f;
    mc.isTrigger = true;
    mc.reportToBody = false;  // only bones count through it
    magnetColl.Add<MagnetKoske>().pudla = &p;
    magnetColl.SetActive(false);
    p.MagnetColl = &magnetColl;
    Zvuci(macka, p);
    return p;
}

namespace {

TextRenderer& HudTekst(GameObject& parent, const std::string& ime, const std::string& t, Vec3 pos, float size, Color c,
                       float sirina) {
    return mini::Natpis(parent, ime, t, pos, size, c, 42, sirina);
}

// The start hint: what steers the cat, with pictures for the tilt, the keys and the hand.
TextRenderer* NapraviUputstvo(World& w, TextRenderer*& drugi, Vec3 pos, float scale) {
    GameObject& u = w.Create("Uputstvo");
    u.localPosition = pos;
    u.localScale = {scale, scale, 1};
    Slika(u, "Podloga", Art("hint_panel"), {0, 0, 0}, {6.4f, 2.8f}, 40);
    auto& prvi = HudTekst(u, "Tekst1", "Tilt your device to steer the kitty.", {0, 0.95f, 0}, 0.36f, kTamno, 5.5f);
    drugi = &HudTekst(u, "Tekst2", "Jump on the platforms and climb!", {0, 0.45f, 0}, 0.36f, kTamno, 5.5f);
    Slika(u, "Nagib", Art("hint_tilt"), {-2.0f, -0.6f, 0}, {1.2f, 1.2f}, 41);
    Slika(u, "Strelice", Art("hint_keys"), {0, -0.6f, 0}, {1.6f, 1.0f}, 41);
    Slika(u, "Ruka", Art("hint_halves"), {2.0f, -0.6f, 0}, {1.2f, 1.2f}, 41);
    u.Add<Uputstvo>();
    PostaviSloj(u, kLayerUI);
    return &prvi;
}

}  // namespace

void NapraviEkrane(Engine& e, Pudla& p) {
    World& w = e.world();
    // A wide screen shows the HUD larger: its height is the short side.
    Camera& hc = mini::NapraviHudKameru(w, e.screen().landscape() ? kHudVelicinaSiroko : kHudVelicina);
    const float gore = hc.orthographicSize, pola = gore * hc.aspect();

    GameObject& hud = mini::NapraviHud(w, hc);
    hud.Add<HudSkripta>().HudCamera = &hc;
    // The white labels sit under the badges' pale highlight, where they read.
    Slika(hud, "PoeniPodloga", Art("hud_badge"), {0, gore - 0.85f, 0.5f}, {2.4f, 1.3f}, 40);
    auto& poeniNatpis = HudTekst(hud, "PoeniNatpis", "Points", {0, gore - 0.6f, 0}, 0.28f, kBelo, 2.1f);
    auto& poeni = HudTekst(hud, "PoeniText", "0", {0, gore - 1.05f, 0}, 0.62f, kBelo, 2.1f);
    Slika(hud, "VisinaPodloga", Art("hud_badge_small"), {pola - 1.05f, gore - 0.8f, 0.5f}, {1.8f, 1.05f}, 40);
    auto& visinaNatpis = HudTekst(hud, "VisinaNatpis", "Height", {pola - 1.05f, gore - 0.62f, 0}, 0.24f, kBelo, 1.6f);
    auto& visina = HudTekst(hud, "VisinaText", "0.00", {pola - 1.05f, gore - 0.98f, 0}, 0.4f, kBelo, 1.6f);
    PostaviSloj(hud, kLayerUI);
    p.HUD = &hud;
    p.PoeniText = &poeni;
    p.VisinaText = &visina;

    TextRenderer* drugi = nullptr;
    // Above the cat on a tall screen; on a wide one beside the climb, over the wallpaper.
    const float polje = kPolaPolja * gore / kKameraVelicina;
    const bool siroko = pola - polje > 4;
    TextRenderer* prvi = NapraviUputstvo(w, drugi, siroko ? Vec3{-(pola + polje) / 2, 0.4f, 0} : Vec3{0, gore - 3.5f, 0},
                                         siroko ? (pola - polje - 0.3f) / 6.4f : 1);
    if (GameObject* u = w.Find("Uputstvo")) u->Get<Uputstvo>()->pudla = &p;

    MiniEkrani ekrani = NapraviMiniEkrane(e, {.hudCamera = &hc, .hud = &hud, .imeIgre = "Kraj Jumping Kitty"});
    // Jumping Kitty pauses through its jumper: its own pause screen script replaces the common one.
    ekrani.pauseScript->enabled = false;
    ekrani.pauza->RemoveComponent(ekrani.pauseScript);
    auto& pj = ekrani.pauza->Add<PauzaJump>();
    pj.HUD = &hud;
    pj.HudCamera = &hc;
    p.PauzaEkran = ekrani.pauza;
    p.GameOverEkran = ekrani.kraj;
    p.ScoreText = ekrani.score;
    p.HighScoreText = ekrani.best;

    GameObject& ozivi = Slika(*ekrani.kraj, "OziviDugme", "art/flappy/button_round", {0, -3.75f, 0}, {1.25f, 1.25f}, 63);
    ekrani.kraj->Get<VelicinaPanela>()->visina = 9.0f;  // the card and the revive button under it
    ozivi.Add<TouchCollider>().size = {1.25f, 1.25f};
    Slika(ozivi, "Ikona", Art("icon_revive"), {0, 0.03f, 0}, {0.72f, 0.72f}, 64);
    Animacija(ozivi, "pulse");
    PostaviSloj(ozivi, kLayerUI);
    ekrani.kraj->Get<VelicinaPanela>()->visina = 9.6f;  // the revive button hangs under the panel
    // A new best score gets a golden burst behind its number.
    const Vec3 najbolji = ekrani.best->gameObject().localPosition;
    GameObject& rekord =
        Slika(*ekrani.kraj, "NoviRekord", Art("new_best"), {najbolji.x, najbolji.y, 0.1f}, {2.2f, 2.2f}, 62);
    Animacija(rekord, "pulse");
    PostaviSloj(rekord, kLayerUI);
    rekord.SetActive(false);
    p.NoviRekord = &rekord;
    auto& dz = ekrani.kraj->Add<DugmeOzivi>();
    dz.HudCamera = &hc;
    dz.kraj = ekrani.kraj;

    GameObject& jezik = w.Create("JezikJump");
    auto& xml = jezik.Add<XMLJump>();
    xml.Tekstovi = {ekrani.krajNaslov, ekrani.scoreNatpis, ekrani.bestNatpis, ekrani.pauzaNaslov,
                    prvi,              &visinaNatpis,      &poeniNatpis,      drugi};
}

}  // namespace purrlo::jumping
