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

namespace purrlo::testing {

// A climb with its contacts staged: the cat is put high above the starting area,
// where nothing else stands, and objects are placed around it from their pools.
class JumpStage : public JumpGame {
public:
    static constexpr float kVisoko = 300;
    explicit JumpStage(GameOptions o = JumpOptions()) : JumpGame(o) {
        Open();
        // Past the generator's next trigger, so no section is built around the stage.
        p().PozicijaZaPravljenje = kVisoko + 100;
        Hold({0, kVisoko, 0});
        game.Frames(2);
    }
    template <class Pool>
    GameObject* Place(const std::string& pool, Vec3 at, int pomoc = -1) {
        return this->pool(pool).Get<Pool>()->NamestiNaPoziciji(at, pomoc);
    }
    // The collider of a placed platform or item (the object itself for items).
    static GameObject& Body(GameObject& placed) { return placed.childCount() && !placed.Get<Collider>() ? *placed.child(0) : placed; }
    // Lets the cat fall from `above` units over `x` with gravity until a contact or `frames`.
    void FallOnto(float x, float y, float above = 0.9f, float vy = -4) {
        body().SetGravityScale(1);
        cat().SetPosition({x, y + above, 0});
        body().SetVelocity({0, vy, 0});
    }
    float vy() { return body().velocity().y; }
    float points() { return jumping::Pudla::PoeniBroj; }
};

}  // namespace purrlo::testing
