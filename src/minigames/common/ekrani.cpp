/*
 * Builds the parts that the mini-games' scenes share: cameras, pictures, texts, buttons, sounds,
 * clips, and the pause and game-over screens. A scene makes its cameras and HUD first, then hands
 * them to the screen builder, which assembles both screens from the small helpers and returns
 * references for the game's controller. Both screens are built whole, moved to one layer and left
 * hidden until the controller shows them. Object names matter throughout, because taps and lookups
 * go by name.
 */
#include "minigames/common/ekrani.h"

#include "minigames/common/KrajIgrice.h"
#include "minigames/common/OkvirKamere.h"
#include "game/layout.h"
#include "minigames/common/PauseScript.h"
#include "minigames/common/PustiKlip.h"
#include "minigames/common/VelicinaPanela.h"
#include "game/scene_kit.h"
#include "game/helpers/LevoNew.h"
#include "game/helpers/ZalepiGore.h"
#include "l10n/jezici.h"
#include "platform/engine.h"
#include "platform/resources.h"
#include "platform/store.h"

namespace purrlo {

using mini::Slika;
using mini::Dugme;
using mini::DugmePauze;
using mini::Tekst;

namespace {

constexpr Color kTamno{0.29f, 0.17f, 0.10f, 1};
// The column centres lie 1.3 either side of the middle, 2.6 apart, so a width of 2.0 leaves a gap
// of 0.6.
constexpr float kKolona = 2.0f;  // width of the score and best columns, so they never meet

// A bold text on a panel, kept inside `sirina` (the panel's inner box by default).
TextRenderer& PanelTekst(GameObject& parent, const std::string& ime, const std::string& tekst, Vec3 pos, float size,
                         Color c, int order, float sirina = 4.6f) {
    return mini::Natpis(parent, ime, tekst, pos, size, c, order, sirina);
}

GameObject& Tama(GameObject& parent, int order) {
    GameObject& o = parent.AddChild("Zatamnjenje");
    auto& r = o.Add<RectRenderer>();
    r.size = {30, 40};
    r.color = {0.05f, 0.03f, 0.12f, 0.55f};
    r.sortingOrder = order;
    // Swallows touches so that nothing behind the panel is hit.
    o.localPosition = {0, 0, 1};
    kit::AddTouchBox(o, {30, 40});
    return o;
}

}  // namespace

namespace mini {

GameObject& Slika(GameObject& parent, const std::string& ime, const std::string& art, Vec3 pos, Vec2 size,
                  int order, Color fallback) {
    GameObject& o = kit::Child(parent, {ime, pos});
    kit::AddSprite(o, {.art = art, .size = size, .fallback = fallback, .order = order});
    return o;
}

TextRenderer& Natpis(GameObject& parent, const std::string& ime, const std::string& tekst, Vec3 pos, float size,
                     Color c, int order, float sirina) {
    return Tekst(parent, ime, {.text = tekst, .size = size, .color = c, .order = order, .maxWidth = sirina, .bold = true},
                 pos);
}

// The touch box sits on the button itself, not on its icon, and its name is what a screen's script
// compares the tap with: "Restart" here has to match "Restart" in KrajIgrice.
GameObject& Dugme(GameObject& parent, const std::string& ime, const std::string& ikona, Vec3 pos, float size,
                  int order) {
    GameObject& o = Slika(parent, ime, "art/flappy/button_round", pos, {size, size}, order);
    kit::AddTouchBox(o, {size, size});
    Slika(o, "Ikona", ikona, {0, 0.04f, 0}, {size * 0.55f, size * 0.55f}, order + 1);
    return o;
}

// The size is set at once too, for what a scene builder places from the view.
static void Uokviri(Camera& c, Vec2 okvir) {
    c.gameObject().Add<OkvirKamere>().okvir = okvir;
    // Leaves the safe insets out; OkvirKamere allows for them when it applies the box itself. For
    // a 7.2 by 12.8 box, a 9:20 screen gives max(6.4, 3.6 / 0.45) = 8, while a 16:9 one stays at
    // 6.4.
    c.orthographicSize = OkvirKamere::PolaVisine(okvir, c.aspect());
}

GameObject& Pokrij(GameObject& pozadina, Camera& kamera, Vec2 velicina) {
    auto& p = pozadina.Add<CoverScreen>();
    p.kamera = &kamera;
    p.size = velicina;
    return pozadina;
}

Camera& GlavnaKamera(World& world, const KameraDef& d) {
    GameObject& o = world.Create("Main Camera");
    o.tag = "MainCamera";
    // Set before the box is added, because OkvirKamere keeps the place it first finds as the base
    // for its later vertical shifts.
    o.localPosition = d.position;
    auto& c = o.Add<Camera>();
    c.orthographicSize = d.size;
    c.background = d.background;
    // Leaves the UI layer to the HUD camera; otherwise both cameras would draw the same objects.
    if (d.hud) c.cullingMask = ~LayerBit(kLayerUI);
    // A box with no width keeps the plain size above; any other box replaces it.
    if (d.okvir.x > 0) Uokviri(c, d.okvir);
    return c;
}

Camera& NapraviHudKameru(World& world, float size) {
    GameObject& o = world.Create("HudKamera");
    o.localPosition = {0, 0, -10};
    o.layer = kLayerUI;
    auto& c = o.Add<Camera>();
    c.orthographicSize = size;
    c.depth = 1;
    // Clearing here would wipe out the game picture already drawn beneath the HUD.
    c.clearBackground = false;
    c.cullingMask = LayerBit(kLayerUI);
    // The box is 2 * size tall, so size is the least half height: the view grows on slim screens
    // and never shrinks below it.
    Uokviri(c, {7.2f, 2 * size});
    return c;
}

GameObject& NapraviHud(World& world, Camera& hudCamera) {
    GameObject& hud = world.Create("HUD");
    DugmePauze(hud, hudCamera);
    return hud;
}

GameObject& DugmePauze(GameObject& hud, Camera& hudCamera) {
    // NapraviMiniEkrane finds the button by the path "GoreLevo/PauzaDugme", so both names must
    // change together with it.
    GameObject& ugao = hud.AddChild("GoreLevo");
    ugao.Add<LevoNew>().kamera = &hudCamera;
    ugao.Add<ZalepiGore>().kamera = &hudCamera;
    return Dugme(ugao, "PauzaDugme", "art/flappy/icon_pause", {0.8f, -0.8f, 0}, 1.0f, 40);
}

AudioSource& Zvuk(GameObject& parent, const std::string& ime, const std::string& sound) {
    auto& s = parent.AddChild(ime).Add<AudioSource>();
    s.clip = Resources::LoadSound(sound);
    return s;
}

// The folder is joined to each name as it stands, so it must end with a slash.
Animation& Klipovi(GameObject& o, const std::string& folder, std::initializer_list<std::string> imena) {
    auto& a = o.Add<Animation>();
    for (const std::string& ime : imena) a.AddClip(Resources::LoadClip(folder + ime));
    return a;
}

void KlipPriPrikazu(GameObject& o, const std::string& folder, const std::string& klip) {
    Klipovi(o, folder, {klip});
    // PustiKlip plays the clip only if the Animation has one of this name, so the clip's own name
    // must agree with its file name.
    o.Add<PustiKlip>().klip = klip;
}

TextRenderer& Tekst(GameObject& parent, const std::string& ime, const kit::TextDef& d, Vec3 pos) {
    return kit::AddText(kit::Child(parent, {ime, pos}), d);
}

TextRenderer& BrojGore(GameObject& hud, Camera& hudCamera, const BrojGoreDef& d) {
    GameObject& vrh = kit::Child(hud, {"GoreSredina"});
    vrh.Add<ZalepiGore>().kamera = &hudCamera;
    Slika(vrh, d.ime + "Podloga", "art/flappy/score_badge", {0, d.y, 0.5f}, d.podloga, 40);
    return Tekst(vrh, d.ime, {.text = "0", .size = d.velicina, .color = Color::White(), .order = 41, .bold = true},
                 {0, d.y, 0});
}

}  // namespace mini

// Reaches the children present at the time of the call, so call it after the last one has been
// added.
void PostaviSloj(GameObject& o, int layer) {
    o.layer = layer;
    for (auto& ch : o.children()) PostaviSloj(*ch, layer);
}

// The HUD in opis must already hold its pause button, since the game-over part looks it up here.
MiniEkrani NapraviMiniEkrane(Engine& engine, const MiniEkraniOpis& opis) {
    World& w = engine.world();
    MiniEkrani out;

    // Pause menu.
    GameObject& pauza = w.Create("PauzaMeni");
    pauza.localPosition = opis.centar;
    Tama(pauza, 60);
    Slika(pauza, "Panel", "art/flappy/panel", {0, 0.2f, 0}, {5.6f, 5.2f}, 61);
    out.pauzaNaslov = &PanelTekst(pauza, "Naslov", "Paused", {0, 1.85f, 0}, 0.75f, kTamno, 62);
    Dugme(pauza, "Resume", "art/flappy/icon_resume", {0, 0.35f, 0}, 1.7f, 63);
    Dugme(pauza, "Restart", "art/flappy/icon_restart", {-1.55f, -1.25f, 0}, 1.3f, 63);
    Dugme(pauza, "Quit", "art/flappy/icon_home", {1.55f, -1.25f, 0}, 1.3f, 63);
    // Added after the screen has its place, which VelicinaPanela stores on its first run and
    // scales from.
    pauza.Add<VelicinaPanela>().kamera = opis.hudCamera;
    auto& ps = pauza.Add<PauseScript>();
    ps.HUD = opis.hud;
    ps.landscape = opis.landscape;
    ps.Crno = opis.crno;
    ps.HudCamera = opis.hudCamera;
    PostaviSloj(pauza, opis.layer);
    pauza.SetActive(false);
    out.pauza = &pauza;
    out.pauseScript = &ps;

    // Game-over overlay.
    GameObject& kraj = w.Create("KrajEkran");
    kraj.localPosition = opis.centar;
    Tama(kraj, 60);
    Slika(kraj, "Panel", "art/flappy/panel", {0, 0.4f, 0}, {5.8f, 6.4f}, 61);
    // The title keeps inside the dashed inner border, however long its language makes it.
    out.krajNaslov = &PanelTekst(kraj, "Naslov", "Game Over", {0, 2.85f, 0}, 0.8f, {0.78f, 0.27f, 0.16f, 1}, 62);
    // Score first, then best, in reading order: right to left in Arabic. The best label
    // leaves room for its trophy, which keeps as far inside the dashed border as the
    // score label does.
    const float x = engine.store().GetString("jezik") == kArapski ? -1.f : 1.f;
    // The language is read once, while building, so the columns keep their sides until the scene
    // is built again.
    out.scoreNatpis = &PanelTekst(kraj, "ScoreNatpis", "Score", {-1.3f * x, 1.8f, 0}, 0.5f, kTamno, 62, 1.9f);
    out.score = &PanelTekst(kraj, "ScoreText", "0", {-1.3f * x, 0.9f, 0}, 1.1f, kTamno, 62, kKolona);
    // With x = 1 the label spans 0.25 to 1.75 and the trophy 1.84 to 2.26, nearly mirroring the
    // score label's outer edge at -2.25.
    out.bestNatpis = &PanelTekst(kraj, "HighScoreNatpis", "Best", {1.0f * x, 1.8f, 0}, 0.5f, kTamno, 62, 1.5f);
    // One shared group keeps the two labels at the same text size when a translation makes one of
    // them shrink.
    out.scoreNatpis->sizeGroup = out.bestNatpis->sizeGroup = kit::NewRow();
    out.best = &PanelTekst(kraj, "HighScoreText", "0", {1.3f * x, 0.9f, 0}, 1.1f, {0.85f, 0.52f, 0.05f, 1}, 62, kKolona);
    Slika(kraj, "Pehar", "art/flappy/icon_trophy", {2.05f * x, 1.82f, 0}, {0.42f, 0.42f}, 62);
    Dugme(kraj, "Restart", "art/flappy/icon_restart", {-1.6f, -1.05f, 0}, 1.45f, 63);
    Dugme(kraj, "Quit", "art/flappy/icon_home", {1.6f, -1.05f, 0}, 1.45f, 63);
    Dugme(kraj, "LeaderBoardSve", "art/flappy/icon_trophy", {0, -1.25f, 0}, 1.05f, 63);
    kraj.Add<VelicinaPanela>().kamera = opis.hudCamera;
    auto& ki = kraj.Add<KrajIgrice>();
    ki.imeIgre = opis.imeIgre;
    ki.HudCamera = opis.hudCamera;
    // Without a HUD the reference stays unset, and KrajIgrice then skips hiding and showing the
    // button.
    if (opis.hud) ki.PauzaDugme = opis.hud->FindChild("GoreLevo/PauzaDugme");
    PostaviSloj(kraj, opis.layer);
    // Must happen before KrajIgrice::Start first runs, since that counts a game over and sends the
    // event; a visible overlay would count one on loading the scene.
    kraj.SetActive(false);
    out.kraj = &kraj;
    out.krajIgrice = &ki;
    return out;
}

}  // namespace purrlo
