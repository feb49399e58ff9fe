#pragma once
// Builds the pause menu and the game-over overlay of a mini-game, drawn and picked by
// the game's HUD camera. Both start hidden; the game's controller shows them.
#include <string>

#include "platform/camera.h"
#include "game/scene_kit.h"
#include "platform/render.h"

namespace purrlo {

class Engine;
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
    int layer = 5;              // the HUD camera's layer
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
// A child `ime` of `parent` at `pos` showing `art` at the given world size.
GameObject& Slika(GameObject& parent, const std::string& ime, const std::string& art, Vec3 pos, Vec2 size,
                  int order);
// A round icon button of the common screens: its object carries the hit name and the touch box.
GameObject& Dugme(GameObject& parent, const std::string& ime, const std::string& ikona, Vec3 pos, float size,
                  int order);
// The head-up display's "PauzaDugme", pinned to the top-left corner of the HUD camera's view.
GameObject& DugmePauze(GameObject& hud, Camera& hudCamera);
// A child `ime` of `parent` at `pos` with a text.
TextRenderer& Tekst(GameObject& parent, const std::string& ime, const kit::TextDef& d, Vec3 pos);
}  // namespace mini

}  // namespace purrlo
