#pragma once
// The game-over overlay of the mini-games: it paces the advert requests over every
// game over since the app started, reports the game's analytics event, and offers
// Restart and Quit. While it shows, the game's pause button is hidden: there is nothing
// left to pause, and a tap there reaches the overlay's dimmer instead.
#include <string>

#include "minigames/common/konvencije.h"
#include "platform/script.h"

namespace purrlo {

class KrajIgrice : public ScriptOf<KrajIgrice> {
public:
    std::string imeIgre;       // the game's analytics event name
    Ref<Camera> HudCamera;     // picking camera; the main camera when unset
    ObjectRef PauzaDugme;      // the head-up display's pause button, hidden while this shows

    // Game-over screens since the app started, shared by every mini-game; never stored.
    static inline int BrojSmrti = 1;

    const std::string& rez() const { return dodir_.rez(); }

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    mini::Dodir dodir_;
};

}  // namespace purrlo
