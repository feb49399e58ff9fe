// Every mini-game screen a player reaches, at the screen shapes players hold (tall
// phones, a tablet, landscape): each active button and text box lies on the screen,
// and no other object takes the touches meant for a button (support/layout_check.h).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "home/pet_home.h"
#include "minigames/tictactoe/tictactoe_game.h"
#include "platform/engine.h"
#include "support/headless_game.h"
#include "support/layout_check.h"

namespace purrlo::testing {
namespace {

struct Velicina {
    int w, h;
};

using Korak = std::function<void(HeadlessGame&, Velicina)>;

struct Dozvola {
    const char* obrazac;  // a name, or a prefix ending in '*'
    const char* pravilo;  // the rule it may break ("covered", "overlaps", ...)
    const char* razlog;
};

struct Ekran {
    const char* ime;
    int scena;
    Korak otvori;                 // from the scene's first frames to the screen
    bool vecGledao = true;        // the instructions were seen before (Cat vs. Dog)
    std::vector<Dozvola> dozvole = {};
};

// MasterMind's board past its explanation (the first tap only closes it).
void Tabla(HeadlessGame& g) {
    g.Run("tap @PlayDugme");
    g.Wait(0.5f);
    g.Run("tap @Objashnjenje");
}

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
    e.push_back({"board with its hint", 7, [](HeadlessGame& g, Velicina) { g.Run("tap @PlayDugme"); g.Wait(0.5f); },
                 true, {{"*", "covered by Zatamnjenje", "the explanation takes the first tap, wherever it lands"}}});
    e.push_back({"board", 7, [](HeadlessGame& g, Velicina) { Tabla(g); }});
    e.push_back({"pause", 7,
                 [](HeadlessGame& g, Velicina) {
                     Tabla(g);
                     g.Run("tap @DugmePauza");
                 },
                 true, {{"*", "covered by Zatamnjenje", "the pause card's dimmer keeps the board out of play"}}});
    for (const char* kraj : {"Won", "Lost"})
        e.push_back({kraj, 7,
                     [kraj](HeadlessGame& g, Velicina) {
                         Tabla(g);
                         Poruka(g, "Master", kraj);
                         g.Wait(2.5f);
                     },
                     true,
                     {{"Panel", "overlaps", "the result card only keeps touches from the board; its buttons lie on it"}}});
    e.push_back({"board", 8, kNista});
    e.push_back({"two players", 8, [](HeadlessGame& g, Velicina) { g.Run("tap @2PL"); }});
    e.push_back({"statistics", 8, [](HeadlessGame& g, Velicina) { g.Run("tap @Stats"); g.Wait(0.5f); }});
    e.push_back({"themes", 8, [](HeadlessGame& g, Velicina) { g.Run("tap @Themes"); g.Wait(0.5f); }});
    return e;
}

// The faults of the screen shown now, with the objects that may break a rule.
std::vector<std::string> Greske(HeadlessGame& g, const Ekran& e) {
    LayoutCheck check(g.engine());
    check.Allow("PlatformaDetePomeranje", "a Jumping Kitty platform: the tower scrolls through the view");
    for (const Dozvola& d : e.dozvole) check.Allow(d.obrazac, d.razlog, d.pravilo);
    return check.Problems();
}

// The shapes players hold, and two phones with a notch and a gesture bar (safe insets).
struct Oblik {
    int w, h;
    std::string ime;
    SafeInsets safe;
};
std::vector<Oblik> Oblici() {
    std::vector<Oblik> out;
    for (const ScreenSize& s : kScreenSizes) out.push_back({s.w, s.h, s.name, {}});
    out.push_back({1080, 2400, "1080x2400 with a notch", {0, 110, 0, 70}});
    out.push_back({2400, 1080, "2400x1080 on its side with a notch", {110, 0, 110, 60}});
    return out;
}

TEST(MiniGameLayout, EveryButtonAndTextOfEveryScreenFitsEveryShape) {
    for (const Ekran& e : Ekrani())
        for (const Oblik& sz : Oblici()) {
            const Velicina v{sz.w, sz.h};
            SCOPED_TRACE(std::to_string(e.scena) + " " + e.ime + " " + sz.ime);
            GameOptions o;
            o.memoryStore = true;
            o.width = v.w;
            o.height = v.h;
            o.safe = sz.safe;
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
            for (const std::string& greska : Greske(g, e)) ADD_FAILURE() << greska;
        }
}

}  // namespace
}  // namespace purrlo::testing
