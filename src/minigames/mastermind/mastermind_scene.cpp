// Scene 7, MasterMind: the start menu, the three-page tutorial, the board with its
// eight lines, the six colour buttons, the hidden code, the explanation, the pause
// overlay and the won and lost panels, one camera drawing and picking them all.
#include "game/layout.h"
#include "game/scene_kit.h"
#include "game/helpers/LevoNew.h"
#include "game/helpers/ZalepiGore.h"
#include "minigames/common/ekrani.h"
#include "minigames/common/gradnja.h"
#include "l10n/XMLMastermind.h"
#include "minigames/common/PauseScript.h"
#include "minigames/common/PustiKlip.h"
#include "minigames/mastermind/Galavana.h"
#include "minigames/mastermind/PocetniMastermind.h"
#include "minigames/mastermind/Tutorial.h"
#include "minigames/mastermind/YouWon.h"
#include "platform/animation.h"
#include "platform/engine.h"
#include "platform/resources.h"
#include "shell/ZvuciMaster.h"

namespace purrlo::mastermind {

namespace {

const mini::Gradnja kG{"art/mastermind/", "anim/mastermind/"};
constexpr Color kTamno{0.29f, 0.17f, 0.10f, 1};
constexpr Color kBelo{1, 1, 1, 1};
constexpr float kRed0 = -7.0f;      // board y of line 0 (the board's own units)
// Galavana keeps this step in its own numbers, razlikavelikay for the answer pegs and 1.98 for the
// submit button. Change them together, or the pegs and the button drift away from their lines.
constexpr float kRazmakRedova = 1.98f;
constexpr float kSkalaTable = 0.55f;
// The holes are about 1.58 apart, so pegs of this width leave a gap of about 0.28 between
// neighbours.
constexpr float kVelicinaPega = 1.3f;

GameObject& Ikona(GameObject& parent, const std::string& art, float size, int order) {
    return kG.Slika(parent, "Ikona", art, {0, 0.03f, -0.01f}, {size, size}, order);
}

// A round icon button with a caption under it.
GameObject& DugmeSaNatpisom(GameObject& parent, const std::string& ime, const std::string& ikona, Vec3 pos,
                            float size, int order, TextRenderer** natpis, const std::string& tekst, int red = 0) {
    GameObject& d = kG.Dugme(parent, ime, "button_round", pos, {size, size}, order);
    Ikona(d, ikona, size * 0.55f, order + 1);
    // Without a pointer for the caption the button is an icon alone and tekst is ignored. The
    // caption hangs on the parent, not on the button, so hiding the button does not hide it.
    if (natpis) {
        *natpis = &mini::Natpis(parent, ime + "Natpis", tekst, {pos.x, pos.y - size * 0.78f, 0}, 0.38f, kTamno, order,
                                1.9f);
        (*natpis)->sizeGroup = red;
    }
    return d;
}

GameObject& Pilula(GameObject& parent, const std::string& ime, Vec3 pos, Vec2 size, int order, TextRenderer*& tekst,
                   const std::string& rec, int red = 0) {
    GameObject& d = kG.Dugme(parent, ime, "pill", pos, size, order);
    tekst = &mini::Natpis(d, "Tekst", rec, {0, 0.03f, -0.01f}, size.y * 0.45f, kBelo, order + 2, size.x * 0.8f);
    tekst->sizeGroup = red;
    return d;
}

// A full-screen dimmer that also swallows the touches meant for what lies behind.
void Tama(GameObject& parent, int order) {
    // The 0.5 puts the dimmer behind its parent's own content but still before the board. Under
    // the explanation, at -1, it lies at -0.5, just nearer than the submit button at -0.4, so a
    // touch meets the dimmer first.
    GameObject& o = kit::Child(parent, {"Zatamnjenje", {0, 0, 0.5f}});
    kit::AddRect(o, {.size = {40, 30}, .color = {0.12f, 0.07f, 0.04f, 0.45f}, .order = order});
    kit::AddTouchBox(o, {40, 30});
}

// The position in this list is the colour number. Both the peg templates and the colour buttons
// are built from it, so button f and the peg it places show the same picture.
constexpr const char* kPegovi[kBrojBoja] = {"peg_heart", "peg_star", "peg_leaf", "peg_drop", "peg_moon", "peg_paw"};

// Collects the text renderers while the screens are built; the index is the slot number in the
// language script. Slots 4 and 22 of the first list are not filled and stay null, which keeps the
// later ones at their numbers.
struct Tekstovi {
    std::array<TextRenderer*, 28> prvi{};   // XMLMastermind's slots
    std::array<TextRenderer*, 5> drugi{};   // XMLMastermind2's slots
};

// The menu is the one screen left active, so it is what the scene opens with. Its links to the
// tutorial and the board are set in BuildMasterMind, because neither exists yet.
GameObject& NapraviMeni(World& w, Camera& cam, Tekstovi& t) {
    GameObject& meni = kit::Root(w, {"PocetniMeni"});
    auto& pm = meni.Add<PocetniMastermind>();
    pm.kamera = &cam;
    t.prvi[0] = &mini::Natpis(meni, "Naslov", "MasterMind", {0, 4.7f, 0}, 0.95f, {0.93f, 0.45f, 0.16f, 1}, 12, 6.4f);
    GameObject& slika = kG.Slika(meni, "Slika", "menu_art", {0, 2.3f, 0}, {5.0f, 3.2f}, 10);
    // The best score so far, to beat.
    GameObject& rekord = kG.Slika(meni, "Rekord", "score_badge", {0, 0.05f, 0}, {3.4f, 0.8f}, 10);
    kG.Slika(rekord, "Pehar", "trophy", {-1.2f, 0.02f, -0.01f}, {0.5f, 0.5f}, 11);
    t.prvi[21] = &mini::Natpis(rekord, "Natpis", "Best", {-0.25f, 0, -0.01f}, 0.32f, kTamno, 12, 1.3f);
    pm.Rekord = &mini::Natpis(rekord, "Broj", "0", {0.9f, 0, -0.01f}, 0.4f, {0.85f, 0.52f, 0.05f, 1}, 12, 1.0f);
    kG.Klipovi(slika, {"meni_lebdi"});
    Pilula(meni, "PlayDugme", {0, -1.35f, 0}, {3.8f, 1.15f}, 12, t.prvi[3], "Play");
    Pilula(meni, "HowToDugme", {0, -2.75f, 0}, {3.8f, 1.0f}, 12, t.prvi[5], "How to Play");
    // These two have no caption, so they need no translation slot.
    DugmeSaNatpisom(meni, "LeaderboardDugme", "icon_trophy", {-1.3f, -4.4f, 0}, 1.05f, 12, nullptr, "");
    DugmeSaNatpisom(meni, "ExitDugme", "icon_home", {1.3f, -4.4f, 0}, 1.05f, 12, nullptr, "");
    return meni;
}

GameObject& NapraviTutorijal(World& w, Camera& cam, GameObject& meni, Tekstovi& t) {
    GameObject& tut = kit::Root(w, {"Tutorijal"});
    auto& tu = tut.Add<Tutorial>();
    tu.kamera = &cam;
    tu.HolderPrviMeni = &meni;
    kG.Slika(tut, "Panel", "panel", {0, 0.2f, 0.3f}, {6.8f, 11.2f}, 5);
    t.prvi[1] = &mini::Natpis(tut, "Naslov", "MasterMind", {0, 4.45f, 0}, 0.7f, {0.93f, 0.45f, 0.16f, 1}, 12, 5.6f);
    const char* slike[] = {"tutorial1", "tutorial2", "tutorial3"};
    // Pointers to the script's three page fields, so that the loop can fill them by number.
    ObjectRef* strane[] = {&tu.Tutorial1, &tu.Tutorial2, &tu.Tutorial3};
    for (int s = 0; s < 3; ++s) {
        GameObject& p = kit::Child(tut, {"Tutorial" + std::to_string(s + 1)});
        kG.Slika(p, "Slika", slike[s], {0, 2.1f, 0}, {5.0f, 2.9f}, 10);
        // Page s takes slots 8 + 3s to 10 + 3s: the last line of the second page (s = 1, r = 2) is
        // slot 13, and the three pages together use 8 to 16. The lines start empty because their
        // words come from the language script.
        for (int r = 0; r < 3; ++r)
            t.prvi[8 + 3 * s + r] =
                &mini::Natpis(p, "Red" + std::to_string(r), "", {0, -0.1f - 1.2f * r, 0}, 0.36f, kTamno, 12, 5.2f);
        *strane[s] = &p;
        // Just the first page starts visible.
        p.SetActive(s == 0);
    }
    // The texts and the two buttons keep inside the card's dashed border.
    const int red = kit::NewRow();
    // Both captions join one size group. The slots run against the reading order: Back is 7 and
    // Next is 6.
    tu.DugmeBack = &Pilula(tut, "DugmeBack", {-1.45f, -3.75f, 0}, {2.5f, 0.9f}, 12, t.prvi[7], "Back", red);
    tu.DugmeForw = &Pilula(tut, "DugmeForw", {1.45f, -3.75f, 0}, {2.5f, 0.9f}, 12, t.prvi[6], "Next", red);
    tut.SetActive(false);
    return tut;
}

// The board: eight lines of four holes, the answer holes, the hidden code under its
// cover, the peg templates and the submit button.
GameObject& NapraviTablu(GameObject& master, Galavana& g) {
    GameObject& tabla = kit::Child(master, {"Tabla", {0.15f, 0.0f, 0}});
    tabla.localScale = {kSkalaTable, kSkalaTable, 1};
    kG.Slika(tabla, "Ploca", "board", {0, 1.0f, 0.2f}, {8.2f, 18.4f}, 0);
    kG.Klipovi(tabla, {"AnimacijaZaTablu"});
    g.Tabla = &tabla;
    GameObject& oznaka = kG.Slika(tabla, "OznakaReda", "row_glow", {0.3f, kRed0, 0.1f}, {7.6f, 1.8f}, 1);
    g.OznakaReda = &oznaka;
    for (int k = 0; k < kBrojLinija; ++k)
        g.TatkoLinija[static_cast<size_t>(k)] =
            &kit::Child(tabla, {"Linija" + std::to_string(k), {0, kRed0 + kRazmakRedova * k, 0}});
    g.ParentZaTackice = &kit::Child(tabla, {"Tackice", {0, kRed0 + 6.225f, 0}});
    // Start places the code pegs at height 9.808 under this parent; taking the same number off
    // here brings them to 9.0, where the cover is.
    GameObject& kod = kit::Child(tabla, {"Kombinacija", {-1.2f, 9.0f - 9.808f, 0}});
    g.TatkoZaKombinaciju = &kod;
    // Order 20 keeps the cover above the code pegs, which are drawn at 10. Its x of 0.66 is the
    // middle of the four code pegs.
    kG.Slika(tabla, "Poklopac", "cover", {0.66f, 9.0f, -0.3f}, {6.6f, 1.75f}, 20);

    // Models that Galavana copies. The holder is switched off below, so the models themselves do
    // not show, while the copies go under other parents.
    GameObject& sabloni = kit::Child(tabla, {"Sabloni"});
    for (int f = 0; f < kBrojBoja; ++f) {
        GameObject& p = kG.Slika(sabloni, kPegovi[f], kPegovi[f], {0, 0, -0.1f}, {kVelicinaPega, kVelicinaPega}, 10);
        // Klik recognises a placed peg by the peg object itself, so the template carries the touch
        // shape. The radius of 0.65 stays under half the distance between holes, about 0.79, so
        // neighbouring circles do not overlap.
        auto& c = kit::AddTouchBox(p, {kVelicinaPega, kVelicinaPega});
        c.shape = TouchCollider::Shape::Circle;
        c.radius = kVelicinaPega * 0.5f;
        kG.Klipovi(p, {"peg_pojava"});
        g.sabloni[static_cast<size_t>(f)] = &p;
    }
    // b = 0 makes the black answer peg and b = 1 the white one. They get no touch shape, since
    // answers are not tapped.
    for (int b = 0; b < 2; ++b) {
        GameObject& p = kG.Slika(sabloni, b ? "BelaTackica" : "CrnaTackica", b ? "peg_white" : "peg_black",
                              {0, 0, -0.1f}, {0.62f, 0.62f}, 10);
        (b ? g.belaTackica : g.crnaTackica) = &p;
    }
    sabloni.SetActive(false);

    GameObject& ok = kit::Child(tabla, {"OkRoditelj", {0, kRed0 + 1.3f, 0}});
    GameObject& dugmeOK = kG.Dugme(ok, "DugmeOK", "ok_button", {-3.06f, -1.3f, -0.4f}, {1.55f, 1.55f}, 25);
    // Hidden until Klik finds all four holes filled.
    dugmeOK.SetActive(false);
    g.DugmeOK = &dugmeOK;
    return tabla;
}

void NapraviPauzu(World& w, Camera& cam, GameObject& hud, Galavana& g, Tekstovi& t) {
    // A root of its own at -2, nearer than the explanation and the end panels at -1, with drawing
    // orders from 60 up, so it covers both.
    GameObject& p = kit::Root(w, {"HolderPauza", {0, 0, -2}});
    Tama(p, 60);
    // Tall enough that the lower buttons' captions keep inside the dashed border.
    kG.Slika(p, "Panel", "panel", {0, 0.1f, 0}, {5.8f, 6.6f}, 61);
    t.drugi[4] = &mini::Natpis(p, "Naslov", "Paused", {0, 2.55f, 0}, 0.7f, kTamno, 62, 5.0f);
    const int red = kit::NewRow();  // the three captions read at one size
    DugmeSaNatpisom(p, "Resume", "icon_resume", {0, 0.9f, 0}, 1.6f, 63, &t.prvi[23], "Resume", red);
    DugmeSaNatpisom(p, "Restart", "icon_restart", {-1.5f, -1.3f, 0}, 1.2f, 63, &t.prvi[24], "Restart", red);
    DugmeSaNatpisom(p, "Quit", "icon_home", {1.5f, -1.3f, 0}, 1.2f, 63, &t.prvi[25], "Menu", red);
    auto& ps = p.Add<PauseScript>();
    ps.HUD = &hud;
    ps.HudCamera = &cam;
    p.SetActive(false);
    g.HolderPauza = &p;
}

// A won or lost panel below the revealed code, with its overlay's buttons.
GameObject& NapraviKraj(GameObject& master, Camera& cam, bool pobeda, Galavana& g, Tekstovi& t) {
    // Selects the panel's entries: 0 for won and 1 for lost in ScoreText, HighScoreText and the
    // "Score" labels, and 2 + i for the "Best" labels.
    const size_t i = pobeda ? 0 : 1;
    GameObject& k = kit::Child(master, {pobeda ? "KrajHolder" : "KrajHolder2", {0, -0.9f, -1}});
    // No dimmer: the revealed code above the panel stays in full view.
    GameObject& panel = kG.Slika(k, "Panel", "panel", {0, 0, 0}, {6.4f, 6.6f}, 51);
    kG.Klipovi(panel, {"panel_pojava"});
    // Takes the touches that land on the panel, so they don't reach the board behind it.
    kit::AddTouchBox(panel, {6.4f, 6.6f});
    kG.Slika(k, "Traka", pobeda ? "ribbon_won" : "ribbon_lost", {0, 3.0f, -0.01f}, {5.4f, 1.5f}, 52);
    t.prvi[pobeda ? 17 : 18] =
        &mini::Natpis(k, "Naslov", pobeda ? "You won!" : "You lost!", {0, 3.1f, -0.02f}, 0.62f, kBelo, 53, 4.2f);
    if (pobeda) {
        kit::ParticleDef iskre = kit::Sparkles();
        iskre.rate = 22;
        iskre.box = {5.0f, 0.8f};
        iskre.speed = 1.0f;
        iskre.order = 56;
        kit::AddParticles(kit::Child(k, {"Iskre", {0, 3.0f, -0.05f}}), iskre);
    } else {
        // Level with the revealed code, on its left, so that the last guess under the
        // code stays in view (the holder sits 0.9 below the code's line).
        const Vec3 tag{-2.45f, 5.85f, -0.01f};
        // The holder is at -0.9, so 5.85 comes out at 4.95, the same height as the revealed code
        // (9.0 times the board's scale of 0.55).
        kG.Slika(k, "KodPodloga", "code_badge", tag, {2.2f, 0.9f}, 52);
        t.prvi[19] = &mini::Tekst(k, "KodJe",
                                  {.text = "The code was:", .size = 0.3f, .color = kBelo, .order = 53, .maxWidth = 1.75f,
                                   .maxLines = 2, .bold = true},
                                  {tag.x - 0.08f, tag.y, -0.02f});
    }
    // The name is more than a label: the YouWon script compares it with "YouWon" to tell a win
    // from a loss, so renaming this object would turn a win into a loss.
    GameObject& overlay = kit::Child(k, {pobeda ? "YouWon" : "YouLost", {0, -8.37f, -0.02f}});
    auto& yw = overlay.Add<YouWon>();
    yw.kamera = &cam;
    GameObject& score = kit::Child(overlay, {"Score", {0, 0, 0}});
    const int red = kit::NewRow();
    t.drugi[i] = &mini::Natpis(score, "ScoreNatpis", "Score", {-1.35f, 1.55f, 0}, 0.36f, kTamno, 53, 2.4f);
    t.drugi[i]->sizeGroup = red;
    g.ScoreText[i] = &mini::Natpis(score, "ScoreText", "0", {-1.35f, 0.8f, 0}, 0.8f, kTamno, 53, 2.6f);
    t.drugi[2 + i] = &mini::Natpis(score, "HighScoreNatpis", "Best", {1.35f, 1.55f, 0}, 0.36f, kTamno, 53, 2.4f);
    t.drugi[2 + i]->sizeGroup = red;
    g.HighScoreText[i] = &mini::Natpis(score, "HighScoreText", "0", {1.35f, 0.8f, 0}, 0.8f, {0.85f, 0.52f, 0.05f, 1}, 53, 2.6f);
    yw.Score = &score;
    // The overlay hangs 8.37 below the holder, so its buttons add that back: 7.02 here ends up
    // 1.35 below the holder's centre.
    const float y = 8.37f - 1.35f;
    // Inside the dashed border, under the ribbon's tail.
    yw.iksic = &DugmeSaNatpisom(overlay, "iksic", "icon_close", {2.3f, 8.37f + 2.05f, 0}, 0.75f, 55, nullptr, "");
    yw.DugmePonovo = &DugmeSaNatpisom(overlay, "DugmePonovo", "icon_restart", {-1.3f, y, 0}, 1.25f, 55, nullptr, "");
    TextRenderer* nastavi = nullptr;
    yw.DugmeContinue =
        &DugmeSaNatpisom(overlay, "DugmeContinue", "icon_home", {1.3f, y, 0}, 1.25f, 55, &nastavi, "Continue");
    // Only the won panel's caption has a translation slot. On the lost panel the text is emptied,
    // which leaves the icon alone.
    if (pobeda) t.prvi[26] = nastavi;
    else nastavi->text.clear();
    k.SetActive(false);
    (pobeda ? g.KrajHolder : g.KrajHolder2) = &k;
    (pobeda ? g.YouWon : g.YouLost) = &overlay;
    return k;
}

// Builds the board screen and gives Galavana its references. The HUD has to exist before
// NapraviPauzu, which passes it to the pause script, and the whole screen stays switched off until
// it is opened from the menu.
GameObject& NapraviMaster(World& w, Camera& cam, Tekstovi& t) {
    GameObject& master = kit::Root(w, {"Master"});
    auto& g = master.Add<Galavana>();
    g.kamera = &cam;

    GameObject& hud = kit::Child(master, {"HUD"});
    // In the top-left corner of the screen like every mini-game's pause button (on a tall
    // screen that is where the board's row of titles begins).
    GameObject& ugao = kit::Child(hud, {"GoreLevo", {-3.6f, 6.4f, 0}});
    ugao.Add<LevoNew>().kamera = &cam;
    ugao.Add<ZalepiGore>().kamera = &cam;
    GameObject& pauza = kG.Dugme(ugao, "DugmePauza", "button_round", {0.65f, -0.45f, 0}, {0.85f, 0.85f}, 30);
    Ikona(pauza, "icon_pause", 0.45f, 31);
    g.DugmePauza = &pauza;
    g.HUD = &hud;
    t.prvi[2] = &mini::Natpis(hud, "Naslov", "MasterMind", {-0.45f, 5.88f, 0}, 0.5f, {0.93f, 0.45f, 0.16f, 1}, 30, 3.2f);
    kG.Slika(hud, "SkorPodloga", "score_badge", {2.55f, 5.88f, 0.1f}, {1.9f, 0.95f}, 29);
    t.prvi[20] = &mini::Natpis(hud, "SkorNatpis", "Score", {2.55f, 6.1f, 0}, 0.23f, kTamno, 30, 1.6f);
    g.skor = &mini::Natpis(hud, "skor", "0", {2.55f, 5.78f, 0}, 0.4f, kTamno, 30, 1.6f);
    // The title and the score stay level with the pause button at the screen's top.
    for (const char* ime : {"Naslov", "SkorPodloga", "SkorNatpis", "skor"}) hud.FindChild(ime)->Add<FollowScreenEdge>().kamera = &cam;

    NapraviTablu(master, g);
    // Six buttons from x -3 to 3 in steps of 1.2. With a touch radius of 0.55 there is 0.1 between
    // neighbouring circles, so a tap belongs to one colour. They are children of Master, not of
    // the board, so the board's scale does not shrink them.
    for (int f = 0; f < kBrojBoja; ++f) {
        GameObject& d = kG.Slika(master, std::string("Boja") + std::to_string(f), kPegovi[f],
                              {-3.0f + 1.2f * f, -5.5f, 0}, {1.0f, 1.0f}, 30);
        auto& c = kit::AddTouchBox(d, {1.1f, 1.1f});
        c.shape = TouchCollider::Shape::Circle;
        c.radius = 0.55f;
        kit::AddClickClips(d);
        g.dugmiciboje[static_cast<size_t>(f)] = &d;
    }

    // Left active inside the inactive Master, so it is already showing when the board first opens.
    // Orders 40 to 43 keep it above the board and its buttons but below the end panels.
    GameObject& obj = kit::Child(master, {"Objashnjenje", {0, 0, -1}});
    obj.Add<ObjashnjenjeMaster>();
    Tama(obj, 40);
    kG.Slika(obj, "Oblak", "hint_bubble", {0, -2.6f, -0.5f}, {6.2f, 2.2f}, 41);
    t.prvi[27] = &mini::Natpis(obj, "Tekst", "Tap the colours to fill the row. Tap a peg to take it back.",
                               {0, -2.45f, -0.6f}, 0.4f, kTamno, 42, 5.4f);
    t.prvi[27]->maxLines = 2;
    GameObject& ruka = kG.Slika(obj, "Ruka", "hand", {-1.8f, -4.55f, -0.6f}, {1.1f, 1.1f}, 43);
    kG.Klipovi(ruka, {"ruka_tap"});

    NapraviKraj(master, cam, true, g, t);
    NapraviKraj(master, cam, false, g, t);
    NapraviPauzu(w, cam, hud, g, t);
    master.SetActive(false);
    return master;
}

void NapraviZvuke(World& w) {
    GameObject& z = kit::Root(w, {"ZvuciMaster"});
    auto& zm = z.Add<ZvuciMaster>();
    // Pushed in order, so that sound n sits at index n, from file 00 to 05. Galavana's sound
    // constants use 1 to 5.
    for (int n = 0; n < 6; ++n) {
        zm.Zvuci.push_back(&mini::Zvuk(z, "Zvuk" + std::to_string(n), "sounds/mastermind/0" + std::to_string(n)));
    }
}

void BuildMasterMind(Engine& e) {
    World& w = e.world();
    Camera& cam = mini::GlavnaKamera(w, {.background = {0.84f, 0.93f, 0.91f, 1}, .hud = false, .okvir = {7.2f, 12.8f}});
    GameObject& poz = kit::Root(w, {"Pozadina", {0, 0, 5}});
    kit::AddSprite(poz, {.art = "art/mastermind/background", .size = {26, 14}, .order = -50});
    mini::Pokrij(poz, cam, {26, 14});

    NapraviZvuke(w);
    Tekstovi t;
    // The order matters: the tutorial needs the menu to return to, and the menu gets its links to
    // the other two once they are built.
    GameObject& meni = NapraviMeni(w, cam, t);
    GameObject& tut = NapraviTutorijal(w, cam, meni, t);
    GameObject& master = NapraviMaster(w, cam, t);
    auto& pm = *meni.Get<PocetniMastermind>();
    pm.Tutorijal = &tut;
    pm.Master = &master;
    // Each picture is looked up under both parents. A lookup that finds nothing, or an object
    // without an animation, is skipped, and the first letter of the name chooses the clip.
    for (const char* ime : {"Slika", "Ruka"})
        for (GameObject* o : {meni.FindChild(ime), master.FindChild("Objashnjenje")->FindChild(ime)})
            if (o && o->Get<Animation>()) o->Add<PustiKlip>().klip = ime[0] == 'S' ? "meni_lebdi" : "ruka_tap";

    // The lists are handed over in slot order with their empty entries. Leaving out a null would
    // shift each later text to the wrong translation.
    GameObject& jezik = kit::Root(w, {"JezikMastermind"});
    auto& x1 = jezik.Add<XMLMastermind>();
    for (TextRenderer* r : t.prvi) x1.Tekstovi.push_back(r);
    auto& x2 = jezik.Add<XMLMastermind2>();
    for (TextRenderer* r : t.drugi) x2.Tekstovi.push_back(r);
}

// Initialising this constant registers the scene as number 7 without any call from elsewhere; the
// build function itself runs later, through the registry.
const bool kRegistered = [] {
    SceneRegistry::Register(7, "MasterMind", &BuildMasterMind);
    return true;
}();

}  // namespace

}  // namespace purrlo::mastermind
