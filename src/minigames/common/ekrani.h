#pragma once
// The skeleton every mini-game scene shares: its main camera, the HUD camera with the
// head-up display and its pause button, and the pause menu and game-over overlay drawn
// and picked by the HUD camera (both start hidden; the game's controller shows them).
// Plus the small building blocks of their scenes.
//   Camera& cam = mini::GlavnaKamera(w, {.background = kNebo});
//   Camera& hc = mini::NapraviHudKameru(w);
//   GameObject& hud = mini::NapraviHud(w, hc);
//   MiniEkrani ekrani = NapraviMiniEkrane(e, {.hudCamera = &hc, .hud = &hud, .imeIgre = "Kraj Flappy Kitty"});
#include <initializer_list>
#include <string>

#include "game/scene_kit.h"
#include "game/scene_layers.h"
#include "platform/camera.h"
#include "platform/animation.h"
#include "platform/audio.h"
#include "platform/bodies.h"
#include "platform/render.h"

namespace purrlo {

class Engine;
class World;
class PauseScript;
class KrajIgrice;

struct MiniEkrani {
    GameObject* pauza = nullptr;       // "PauzaMeni" with PauseScript
    GameObject* kraj = nullptr;        // "KrajEkran" with KrajIgrice
    PauseScript* pauseScript = nullptr;
    KrajIgrice* krajIgrice = nullptr;
    TextRenderer* score = nullptr;     // the end screen's score ...
    TextRenderer* best = nullptr;      // ... and best score
    // The texts a language loader fills: end title, score label, best label, pause title.
    TextRenderer* krajNaslov = nullptr;
    TextRenderer* scoreNatpis = nullptr;
    TextRenderer* bestNatpis = nullptr;
    TextRenderer* pauzaNaslov = nullptr;
};

struct MiniEkraniOpis {
    int layer = kLayerUI;       // the HUD camera's layer
    Camera* hudCamera = nullptr;
    GameObject* hud = nullptr;  // the head-up display the pause menu shows again
    std::string imeIgre;        // analytics event of the game-over overlay
    bool landscape = false;
    GameObject* crno = nullptr;
    Vec3 centar{0, 0, 0};       // where the panels sit in the HUD camera's view
};

MiniEkrani NapraviMiniEkrane(Engine& engine, const MiniEkraniOpis& opis);

// Sets the layer of an object and of everything under it.
void PostaviSloj(GameObject& o, int layer);

// Building blocks the mini-game scenes share (in `mini`, so that a game's own helper
// of the same name never meets them by argument-dependent lookup).
namespace mini {
// A child `ime` of `parent` (on its layer) at `pos` showing `art` at the given world size.
GameObject& Slika(GameObject& parent, const std::string& ime, const std::string& art, Vec3 pos, Vec2 size,
                  int order, Color fallback = kit::kGrey);
// A child `ime` of `parent` at `pos` with a bold text that shrinks to `sirina`.
TextRenderer& Natpis(GameObject& parent, const std::string& ime, const std::string& tekst, Vec3 pos, float size,
                     Color c, int order, float sirina);
// A round icon button of the common screens: its object carries the hit name and the touch box.
GameObject& Dugme(GameObject& parent, const std::string& ime, const std::string& ikona, Vec3 pos, float size,
                  int order);
// The game's "Main Camera" (tagged so), created where the scene calls it.
struct KameraDef {
    Vec3 position{0, 0, -10};
    float size = 6.4f;                    // half the view height
    Color background{0.2f, 0.3f, 0.4f, 1};
    bool hud = true;                      // leaves the UI layer to the HUD camera
    Vec2 okvir{0, 0};                     // design box kept in view (OkvirKamere); 0: a fixed size
};
Camera& GlavnaKamera(World& world, const KameraDef& d = {});
// The HUD camera "HudKamera": draws and picks the UI layer over the main camera, its
// view at least 7.2 wide and 2 x size tall whatever the screen's shape.
Camera& NapraviHudKameru(World& world, float size = 6.4f);
// The head-up display "HUD" with its "PauzaDugme" (the game adds the rest, then sets the layer).
GameObject& NapraviHud(World& world, Camera& hudCamera);
// The head-up display's "PauzaDugme", pinned to the top-left corner of the HUD camera's view.
GameObject& DugmePauze(GameObject& hud, Camera& hudCamera);
// A child `ime` of `parent` with an emitter of the synthesised sound `sound`.
AudioSource& Zvuk(GameObject& parent, const std::string& ime, const std::string& sound);
// An Animation on `o` with the clips `folder` + each name ("anim/spikes/" + "mehur").
Animation& Klipovi(GameObject& o, const std::string& folder, std::initializer_list<std::string> imena);
// The clip `folder` + `klip` on `o`, played from the start each time `o` is shown.
void KlipPriPrikazu(GameObject& o, const std::string& folder, const std::string& klip);
// Scales a background drawn `velicina` large, centred on `kamera`, so that it covers
// the whole view (layout's CoverScreen).
GameObject& Pokrij(GameObject& pozadina, Camera& kamera, Vec2 velicina);
// A child `ime` of `parent` at `pos` with a text.
TextRenderer& Tekst(GameObject& parent, const std::string& ime, const kit::TextDef& d, Vec3 pos);
// The score at the top middle of the HUD camera's view ("GoreSredina"): the white count
// `ime` on its badge `ime` + "Podloga".
struct BrojGoreDef {
    std::string ime;
    float y = -0.9f;         // below the top edge
    Vec2 podloga{2.2f, 1.5f};  // the badge's size
    float velicina = 1.2f;   // the count's text size
};
TextRenderer& BrojGore(GameObject& hud, Camera& hudCamera, const BrojGoreDef& d);
// A body moved by its clip or its carrier, never by the physics: no gravity, no spin,
// and a trigger collider `C` so that it still meets the others.
template <class C>
C& TeloOkidac(GameObject& o) {
    auto& rb = o.Add<Rigidbody>();
    rb.gravityScale = 0;
    rb.freezeRotation = true;
    auto& c = o.Add<C>();
    c.isTrigger = true;
    return c;
}
}  // namespace mini

}  // namespace purrlo
