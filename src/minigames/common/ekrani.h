#pragma once
// Builds the pause menu and the game-over overlay of a mini-game, drawn and picked by
// the game's HUD camera. Both start hidden; the game's controller shows them.
#include <string>

#include "platform/camera.h"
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

}  // namespace purrlo
