#pragma once
// A mini-game scene driven headlessly after the loader ran (so the persistent hub
// and the launch counters exist), with lookups for its objects and texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "home/pet_home.h"
#include "platform/animation.h"
#include "platform/render.h"
#include "platform/time.h"
#include "support/headless_game.h"

namespace purrlo::testing {

inline GameOptions ArcadeOptions(uint64_t seed = 1, int width = 720, int height = 1280) {
    GameOptions o;
    o.memoryStore = true;
    o.seed = seed;
    o.width = width;
    o.height = height;
    return o;
}

class ArcadeGame {
public:
    explicit ArcadeGame(int scene, GameOptions o = ArcadeOptions()) : game(o), scene_(scene) {
        ResetHouseFlags();
        game.Load(0);
        game.Frames(1);
    }
    void Open() {
        game.Load(scene_);
        game.Frames(1);
    }

    GameObject* Obj(const std::string& name) { return game.engine().world().FindIncludingInactive(name); }
    bool Active(const std::string& name) {
        GameObject* o = Obj(name);
        return o && o->activeInHierarchy();
    }
    template <class T>
    T& Script(const std::string& object) {
        GameObject* o = Obj(object);
        EXPECT_NE(o, nullptr) << object;
        return *o->Get<T>();
    }
    std::string Text(const std::string& name) {
        GameObject* o = Obj(name);
        auto* t = o ? o->Get<TextRenderer>() : nullptr;
        return t ? t->text : "<missing>";
    }
    // Whether `name`'s Animation is playing clip `clip` now.
    bool Playing(const std::string& name, const std::string& clip) {
        GameObject* o = Obj(name);
        auto* a = o ? o->Get<Animation>() : nullptr;
        return a && a->IsPlaying(clip);
    }
    // A press and a release at a screen point (two frames).
    void Tap(int x = 360, int y = 900) {
        game.Run("press " + std::to_string(x) + " " + std::to_string(y) + "\nrelease " + std::to_string(x) + " " +
                 std::to_string(y));
    }
    int Count(const std::string& event, size_t from = 0) {
        auto ev = game.Events(from);
        return static_cast<int>(std::count(ev.begin(), ev.end(), event));
    }
    float timeScale() { return game.engine().time().timeScale(); }

    HeadlessGame game;

private:
    int scene_;
};

}  // namespace purrlo::testing
