#pragma once
// What every mini-game does the same way: pausing, the Back key while a full-screen
// advert shows, leaving for the pet home and restarting.
#include <functional>
#include <string>

#include "game/touch.h"
#include "platform/camera.h"
#include "platform/script.h"

namespace purrlo {

class GameObject;

namespace mini {

// Whether a full-screen advert shows right now (the hub's flag).
bool ReklamaPrikazana();
// Asks the hub to take the full-screen advert away (skipped without the hub).
void SkloniReklamu(const Script& s);

// Time scale 0, head-up display hidden, pause menu shown.
void Pauziraj(Script& s, GameObject* hud, GameObject* pauseMenu);
// Time scale 1, head-up display shown, pause menu hidden.
void Nastavi(Script& s, GameObject* hud, GameObject* pauseMenu);
// Leaves for the pet home, which then opens straight into the mini-games hub.
void IzadjiUKucu(const Script& s);
// Loads the scene that is loaded now again.
void PonoviScenu(const Script& s);

// The camera a screen picks with: its own when set, else the main camera.
Camera* KameraZa(const Script& s, const Ref<Camera>& own);
// Hit name of the pointer under `cam` (the shared ray), empty without a camera.
std::string Pogodak(const Script& s, Camera* cam);

// Press/release with the shared rule, plus a guard against the frame the screen
// appeared in: a Back key or release that belongs to the gesture which opened the
// screen must not act on it as well.
class Dodir {
public:
    void Otvoren(const Script& s);  // call from OnEnable
    bool SvezOtvoren(const Script& s) const;
    // Feeds this frame's pointer; returns the clicked name (empty when none).
    std::string Korak(const Script& s, Camera* cam);
    const std::string& rez() const { return dugme_.pressed(); }

private:
    TapTracker dugme_;
    long otvorenUFrejmu_ = -1;
};

}  // namespace mini
}  // namespace purrlo
