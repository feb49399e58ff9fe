// Every mini-game screen a player reaches, at the screen shapes players hold (tall
// phones, a tablet, landscape): each active button and text box lies on the screen,
// and no other object takes the touches meant for a button.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <functional>
#include <string>
#include <vector>

#include "game/scene_layers.h"
#include "home/pet_home.h"
#include "minigames/tictactoe/tictactoe_game.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/render.h"
#include "platform/world.h"
#include "support/headless_game.h"
#include "support/screen_box.h"

namespace purrlo::testing {
namespace {

struct Velicina {
    int w, h;
};
constexpr Velicina kVelicine[] = {{720, 1280}, {1080, 2400}, {1080, 2340}, {1440, 3200},
                                  {900, 1200}, {1280, 720},  {2400, 1080}};

// Objects that may leave the screen or lie under another, with the reason.
struct Izuzetak {
    const char* ime;
    bool smeVan;       // may leave the screen
    bool smePokriven;  // may lie under another object that takes touches
    const char* razlog;
};
const Izuzetak kIzuzeci[] = {
    {"Zatamnjenje", true, true, "a dimmer: larger than the screen on purpose, it takes the touches of what lies behind"},
    {"PlatformaDetePomeranje", true, true, "a Jumping Kitty platform: the tower scrolls through the view"},
    {"Panel", false, true, "a card's own touch box only keeps touches from what lies behind it; its buttons lie on it"},
};

const Izuzetak* Izuzet(const GameObject& o) {
    for (const Izuzetak& i : kIzuzeci)
        if (o.name == i.ime) return &i;
    return nullptr;
}

using Korak = std::function<void(HeadlessGame&, Velicina)>;

struct Ekran {
    const char* ime;
    int scena;
    Korak otvori;                 // from the scene's first frames to the screen
    bool vecGledao = true;        // the instructions were seen before (Cat vs. Dog)
};

// A tap in the play area, away from the buttons.
void TapIgra(HeadlessGame& g, Velicina v) {
    const std::string p = std::to_string(v.w / 2) + " " + std::to_string(v.h * 6 / 10);
    g.Run("press " + p + "\nrelease " + p);
}

void Pauza(HeadlessGame& g, Velicina v) {
    TapIgra(g, v);
    g.Frames(2);
    g.Run("tap @PauzaDugme");
}

// Plays on (without input) until the game-over overlay shows.
void DoKraja(HeadlessGame& g, Velicina v) {
    TapIgra(g, v);
    for (int s = 0; s < 90 && !g.Find("KrajEkran"); ++s) g.Wait(1);
    ASSERT_NE(g.Find("KrajEkran"), nullptr) << "the run ends on its own";
    g.Wait(1);
}

void Poruka(HeadlessGame& g, const char* objekat, const char* poruka) {
    GameObject* o = g.engine().world().FindIncludingInactive(objekat);
    ASSERT_NE(o, nullptr) << objekat;
    o->SendMessage(poruka);
}

const Korak kNista = [](HeadlessGame&, Velicina) {};

std::vector<Ekran> Ekrani() {
    std::vector<Ekran> e;
    for (int scena : {2, 3, 4, 5, 6}) {
        e.push_back({"title", scena, kNista, scena != 4});
        e.push_back({"play", scena, [](HeadlessGame& g, Velicina v) { TapIgra(g, v); g.Wait(0.5f); }});
        e.push_back({"pause", scena, Pauza});
        e.push_back({"game over", scena, DoKraja});
    }
    e.push_back({"Food Drop countdown", 3, [](HeadlessGame& g, Velicina v) { TapIgra(g, v); g.Wait(1.2f); }});
    e.push_back({"Cat vs. Dog second page", 4, [](HeadlessGame& g, Velicina v) { TapIgra(g, v); g.Wait(0.5f); }, false});
    e.push_back({"menu", 7, kNista});
    e.push_back({"how to play", 7, [](HeadlessGame& g, Velicina) { g.Run("tap @HowToDugme"); }});
    e.push_back({"board with its hint", 7, [](HeadlessGame& g, Velicina) { g.Run("tap @PlayDugme"); g.Wait(0.5f); }});
    e.push_back({"pause", 7, [](HeadlessGame& g, Velicina) {
                     g.Run("tap @PlayDugme");
                     g.Wait(0.5f);
                     g.Run("tap @DugmePauza");
                 }});
    for (const char* kraj : {"Won", "Lost"})
        e.push_back({kraj, 7, [kraj](HeadlessGame& g, Velicina) {
                         g.Run("tap @PlayDugme");
                         g.Wait(0.5f);
                         Poruka(g, "Master", kraj);
                         g.Wait(2.5f);
                     }});
    e.push_back({"board", 8, kNista});
    e.push_back({"two players", 8, [](HeadlessGame& g, Velicina) { g.Run("tap @2PL"); }});
    e.push_back({"statistics", 8, [](HeadlessGame& g, Velicina) { g.Run("tap @Stats"); g.Wait(0.5f); }});
    e.push_back({"themes", 8, [](HeadlessGame& g, Velicina) { g.Run("tap @Themes"); g.Wait(0.5f); }});
    return e;
}

// The camera that shows and picks an object: the highest one whose mask has its layer.
const Camera* KameraOd(World& w, const GameObject& o) {
    const Camera* best = nullptr;
    w.ForEach([&](GameObject& c) {
        auto* cam = c.Get<Camera>();
        if (!cam || !cam->enabled || !(cam->cullingMask & LayerBit(o.layer))) return;
        if (!best || cam->depth > best->depth) best = cam;
    });
    return best;
}

bool UnutarIliJe(const GameObject* pogodjen, const GameObject& o) {
    for (const GameObject* p = pogodjen; p; p = p->parent())
        if (p == &o) return true;
    return false;
}

// What a touch at `tacka` reaches: the nearest collider of the highest camera that has one there.
GameObject* Dodir(World& w, Vec2 tacka) {
    std::vector<const Camera*> kamere;
    w.ForEach([&](GameObject& c) {
        if (auto* cam = c.Get<Camera>(); cam && cam->enabled) kamere.push_back(cam);
    });
    std::sort(kamere.begin(), kamere.end(), [](const Camera* a, const Camera* b) { return a->depth > b->depth; });
    for (const Camera* cam : kamere)
        if (auto hit = Raycast(w, cam->ScreenPointToRay(tacka), 0, cam->cullingMask)) return hit->object;
    return nullptr;
}

ScreenBox KutijaDodira(const Camera& cam, const GameObject& o, const TouchCollider& t) {
    const Vec2 size = t.shape == TouchCollider::Shape::Circle ? Vec2{2 * t.radius, 2 * t.radius} : t.size;
    ScreenBox b = BoxOfSize(cam, o, size);
    const Vec3 c0 = cam.WorldToScreenPoint(o.position());
    const Vec3 c1 = cam.WorldToScreenPoint(o.TransformPoint({t.center.x, t.center.y, 0}));
    const float dx = c1.x - c0.x, dy = c1.y - c0.y;
    return {b.x0 + dx, b.y0 + dy, b.x1 + dx, b.y1 + dy};
}

// The faults of the screen shown now, one line each.
std::vector<std::string> Greske(HeadlessGame& g, Velicina v) {
    World& w = g.engine().world();
    const ScreenBox ekran = Screen(v.w, v.h);
    constexpr float kTolerancija = 1;  // pixels of rounding
    const ScreenBox dozvoljeno = ekran.Shrunk(-kTolerancija, -kTolerancija);
    std::vector<std::string> out;
    w.ForEach([&](GameObject& o) {
        if (!o.activeInHierarchy()) return;
        const Izuzetak* izuzet = Izuzet(o);
        const bool smeVan = izuzet && izuzet->smeVan, smePokriven = izuzet && izuzet->smePokriven;
        const Camera* cam = KameraOd(w, o);
        if (!cam) return;
        auto opis = [&](const char* sta, const ScreenBox& b) {
            std::ostringstream s;
            s << sta << " " << o.name << " " << b;
            return s.str();
        };
        if (const auto* t = o.Get<TouchCollider>(); t && t->enabled) {
            const ScreenBox b = KutijaDodira(*cam, o, *t);
            const Vec2 sredina{(b.x0 + b.x1) / 2, (b.y0 + b.y1) / 2};
            const GameObject* naSredini = Dodir(w, sredina);
            if (!UnutarIliJe(naSredini, o)) {
                // Out of play under a dimmer or a card while they show; under anything else, lost.
                const Izuzetak* iznad = naSredini ? Izuzet(*naSredini) : nullptr;
                if (!smePokriven && naSredini && !(iznad && iznad->smePokriven))
                    out.push_back(opis(("button covered by " + naSredini->name).c_str(), b));
                return;
            }
            if (!smeVan && !b.Inside(dozvoljeno)) out.push_back(opis("button off the screen", b));
            if (!smePokriven)
                for (float fx : {-0.35f, 0.35f})
                for (float fy : {-0.35f, 0.35f}) {
                    const Vec2 p{sredina.x + fx * b.w(), sredina.y + fy * b.h()};
                    const GameObject* tu = Dodir(w, p);
                    if (tu && !UnutarIliJe(tu, o)) out.push_back(opis(("button covered by " + tu->name).c_str(), b));
                }
        }
        if (const auto* t = o.Get<TextRenderer>(); t && t->enabled && !t->text.empty()) {
            const ScreenBox b = TextBoxOf(*cam, o);
            if (!smeVan && !b.Inside(dozvoljeno)) out.push_back(opis("text box off the screen", b));
        }
    });
    return out;
}

TEST(MiniGameLayout, EveryButtonAndTextOfEveryScreenFitsEveryShape) {
    for (const Ekran& e : Ekrani())
        for (const Velicina v : kVelicine) {
            SCOPED_TRACE(std::to_string(e.scena) + " " + e.ime + " " + std::to_string(v.w) + "x" + std::to_string(v.h));
            GameOptions o;
            o.memoryStore = true;
            o.width = v.w;
            o.height = v.h;
            HeadlessGame g(o);
            ResetHouseFlags();
            g.Load(0);
            g.Frames(1);
            if (e.vecGledao) g.Store().SetString("tutWatch", "aa");
            g.Store().SetString("MasterPrvi", "aa");  // MasterMind's menu, not its first-play tutorial
            g.Load(e.scena);
            g.Frames(2);
            e.otvori(g, v);
            if (::testing::Test::HasFatalFailure()) return;
            g.Frames(2);
            for (const std::string& greska : Greske(g, v)) ADD_FAILURE() << greska;
        }
}

}  // namespace
}  // namespace purrlo::testing
