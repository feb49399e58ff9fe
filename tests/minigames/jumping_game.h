#pragma once
// Jumping Kitty driven headlessly: the loader's hub and launch counters exist (scene 0
// ran first), then scene 6 is loaded; the jumper, the generator and the pools are
// reachable by name, the tilt is scripted and the random source is seeded.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "home/pet_home.h"
#include "minigames/jumping/Bazeni.h"
#include "minigames/jumping/KontrolaPlatformi.h"
#include "minigames/jumping/Pudla.h"
#include "platform/bodies.h"
#include "support/headless_game.h"

namespace purrlo::testing {

inline GameOptions JumpOptions(uint64_t seed = 1) {
    GameOptions o;
    o.memoryStore = true;
    o.seed = seed;
    return o;
}

class JumpGame {
public:
    explicit JumpGame(GameOptions o = JumpOptions(), bool withHub = true) : game(o) {
        ResetHouseFlags();
        if (withHub) {
            game.Load(0);
            game.Frames(1);
        }
    }
    // Opens the climb; `posleTutorijala`: the first-run section was already seen.
    void Open(bool posleTutorijala = true) {
        if (posleTutorijala) game.Store().SetString("Tutorijal", "aaa");
        game.Load(6);
        game.Frames(1);
    }

    GameObject* Obj(const std::string& name) { return game.engine().world().FindIncludingInactive(name); }
    bool Active(const std::string& name) {
        GameObject* o = Obj(name);
        return o && o->activeInHierarchy();
    }
    jumping::Pudla& p() { return *Obj("kobeGlavni")->Get<jumping::Pudla>(); }
    jumping::KontrolaPlatformi& k() { return *Obj("KontrolaPlatformi")->Get<jumping::KontrolaPlatformi>(); }
    GameObject& cat() { return *Obj("kobeGlavni"); }
    Rigidbody& body() { return *cat().Get<Rigidbody>(); }
    GameObject& pool(const std::string& name) { return *Obj(name); }
    int Used(const std::string& name) {
        GameObject& o = pool(name);
        return o.childCount() - jumping::Slobodnih(o);
    }
    std::string Text(const std::string& name) {
        GameObject* o = Obj(name);
        auto* t = o ? o->Get<TextRenderer>() : nullptr;
        return t ? t->text : "<missing>";
    }
    int Count(const std::string& event, size_t from = 0) {
        auto ev = game.Events(from);
        return static_cast<int>(std::count(ev.begin(), ev.end(), event));
    }
    // Holds the cat still in the air at `at` (no gravity, no speed) for a placed contact.
    void Hold(Vec3 at) {
        body().SetGravityScale(0);
        body().SetVelocity({0, 0, 0});
        cat().SetPosition(at);
    }

    HeadlessGame game;
};

}  // namespace purrlo::testing
