#pragma once
// A pet home driven headlessly: resets the house's static flags, seeds the store
// (tour over, chosen needs, stamps at "now"), loads scene 1 and reaches its scripts.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "care/KontrolaEnergija.h"
#include "home/KontrolaMacke.h"
#include "home/glavniEkran.h"
#include "home/kontrolaEkrana.h"
#include "platform/camera.h"
#include "platform/flags.h"
#include "platform/engine.h"
#include "platform/render.h"
#include "platform/timestamp.h"
#include "support/headless_game.h"

namespace purrlo::testing {

// Every shared flag back to its start value, as in a fresh app run.
inline void ResetHouseFlags() { Flags::ResetAll(); }

struct Needs {
    int sleep = 80, play = 80, dress = 80, food = 80, clean = 80;
};

class PetHome {
public:
    explicit PetHome(GameOptions o = MemoryOptions()) : game(o) { ResetHouseFlags(); }
    static GameOptions MemoryOptions() {
        GameOptions o;
        o.memoryStore = true;
        return o;
    }

    // Seeds the store as a returning player's and loads the pet home.
    void Open(Needs n = {}, const std::string& leftAsleep = "ne", int minutesAway = 0,
              const std::map<std::string, std::string>& extra = {}) {
        Seed(n, leftAsleep, minutesAway);
        for (auto& [k, v] : extra) game.Store().SetString(k, v);
        game.Load(1);
        game.Frames(2);
    }
    void Seed(Needs n, const std::string& leftAsleep = "ne", int minutesAway = 0) {
        auto& s = game.Store();
        s.SetString("tutorijal", "sadsadasdsad");
        s.SetInt("EnergijaSpavacaSoba", n.sleep);
        s.SetInt("EnergijaSobaIgra", n.play);
        s.SetInt("EnergijaSobaDress", n.dress);
        s.SetInt("EnergijaKuhinja", n.food);
        s.SetInt("EnergijaKupatilo", n.clean);
        s.SetString("OstavljenDaSpava", leftAsleep);
        std::string then = StampMinutesAgo(minutesAway);
        for (auto* k : KontrolaEnergija::kKljuceviVremena) s.SetString(k, then);
    }
    std::string StampMinutesAgo(int m) {
        auto& c = game.clock();
        return TimeStamp::Encode(c.LocalSeconds() - int64_t(m) * 60, c.UtcOffsetSeconds());
    }
    std::string StampNow() { return StampMinutesAgo(0); }

    template <class T>
    T& Script(const char* object) {
        GameObject* o = game.engine().world().FindIncludingInactive(object);
        EXPECT_NE(o, nullptr) << object;
        T* s = o ? o->Get<T>() : nullptr;
        EXPECT_NE(s, nullptr) << object;
        return *s;
    }
    KontrolaMacke& cat() { return Script<KontrolaMacke>("KontrolaMacke"); }
    glavniEkran& main() { return Script<glavniEkran>("Glavni"); }
    KontrolaEnergija& needs() { return Script<KontrolaEnergija>("Dugmici"); }
    kontrolaEkrana& screens() { return Script<kontrolaEkrana>("KontrolaEkrana"); }
    int anim() { return cat().animacija(); }
    // Whether overlay screen n of the switcher is showing (whoever built it).
    bool screenShown(int n) {
        auto& e = screens().ekrani;
        return n >= 1 && n <= int(e.size()) && e[n - 1].get() && e[n - 1]->activeInHierarchy();
    }
    bool active(const char* name) {
        GameObject* o = game.engine().world().FindIncludingInactive(name);
        return o && o->activeInHierarchy();
    }
    int storeInt(const char* k) { return game.Store().GetInt(k); }
    // A click on a HUD button by name (press and release on it).
    void Tap(const std::string& name) { game.Run("tap @" + name); }
    Vec2 ScreenOf(const std::string& name) {
        GameObject* o = game.Find(name);
        EXPECT_NE(o, nullptr) << name;
        auto p = o ? game.runner().ScreenPointOf(*o) : std::nullopt;
        return p ? *p : Vec2{};
    }
    // A food object of a plate (layer 0, picked by the cat) at its home position:
    // slot 0, 1, 2 sit at x -0.45, 0, 0.45 (y 0.57, z -0.5).
    GameObject& AddFood(const std::string& name, int slot) {
        GameObject& o = game.engine().world().Create(name);
        o.localPosition = {-0.45f + 0.45f * slot, 0.57f, -0.5f};
        auto& c = o.Add<TouchCollider>();
        c.shape = TouchCollider::Shape::Circle;
        c.radius = 0.2f;
        o.Add<RectRenderer>().size = {0.3f, 0.3f};
        return o;
    }
    bool Run(const std::string& lines) { return game.Run(lines); }
    void Press(Vec2 p) { game.Run("press " + Num(p.x) + " " + Num(p.y)); }
    void Move(Vec2 p) { game.Run("move " + Num(p.x) + " " + Num(p.y)); }
    void Release(Vec2 p) { game.Run("release " + Num(p.x) + " " + Num(p.y)); }
    static std::string Num(float v) { return std::to_string(v); }

    HeadlessGame game;
};

}  // namespace purrlo::testing
