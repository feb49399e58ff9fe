#pragma once
// Flappy Kitty driven headlessly: the loader's persistent hub and launch counters
// exist (scene 0 ran first), then scene 2 is loaded and its scripts are reachable.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "home/pet_home.h"
#include "minigames/common/KrajIgrice.h"
#include "minigames/flappy/Kontrola.h"
#include "platform/bodies.h"
#include "platform/time.h"
#include "support/headless_game.h"

namespace purrlo::testing {
using flappy::Kontrola;

inline GameOptions FlappyOptions(bool simulatedAds = false) {
    GameOptions o;
    o.memoryStore = true;
    o.simulatedAds = simulatedAds;
    return o;
}

class FlappyGame {
public:
    explicit FlappyGame(GameOptions o = FlappyOptions()) : game(o) {
        ResetHouseFlags();
        game.Load(0);
        game.Frames(1);
    }
    void Open() {
        game.Load(2);
        game.Frames(1);
    }

    GameObject* Obj(const std::string& name) { return game.engine().world().FindIncludingInactive(name); }
    bool Active(const std::string& name) {
        GameObject* o = Obj(name);
        return o && o->activeInHierarchy();
    }
    Kontrola& k() { return *Obj("Kontrola")->Get<Kontrola>(); }
    GameObject& cat() { return *Obj("Ptica"); }
    Rigidbody& body() { return *cat().Get<Rigidbody>(); }
    std::string Text(const std::string& name) {
        GameObject* o = Obj(name);
        auto* t = o ? o->Get<TextRenderer>() : nullptr;
        return t ? t->text : "<missing>";
    }
    // A tap in the middle of the screen, away from every button (two frames).
    void Tap() { game.Run("press 360 760\nrelease 360 760"); }
    // Starts the flight and lets the cat coast in a straight line, far from the poles.
    void StartCoasting(Vec3 at) {
        Tap();
        body().SetGravityScale(0);
        body().SetVelocity({2, 0, 0});
        cat().SetPosition(at);
        game.Frames(1);
    }
    int Count(const std::string& event, size_t from = 0) {
        auto ev = game.Events(from);
        return static_cast<int>(std::count(ev.begin(), ev.end(), event));
    }
    float timeScale() { return game.engine().time().timeScale(); }

    HeadlessGame game;
};

}  // namespace purrlo::testing
