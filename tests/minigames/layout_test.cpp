// Every mini-game screen a player reaches, at the screen shapes players hold (tall
// phones, a tablet, landscape): each active button and text box lies on the screen,
// and no other object takes the touches meant for a button (support/layout_check.h).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "home/pet_home.h"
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
    // Cards, boards and the drawings players read lie whole on the screen.
    for (const char* ime : {"Panel", "Tabla", "Oblak", "KodPodloga", "Traka", "Poruka", "Rezultat0", "Rezultat2",
                            "Rekord", "SkorPodloga", "BrojPodloga", "PoeniPodloga", "PromasajiPodloga"})
        check.KeepWhole(ime);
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

// The drawn backgrounds cover the whole screen at every shape from 9:22 to 22:9 (the
// objects named here together, each drawing with no gap to the next), Flappy Kitty's
// scrolling scenery at every point of its scroll.
TEST(MiniGameLayout, BackgroundsCoverTheWholeScreen) {
    struct Pozadina { int scena; std::vector<const char*> imena; };
    const Pozadina pozadine[] = {
        {2, {"PozadinaDalekoPloca*"}}, {2, {"PozadinaBlizuPloca*"}}, {3, {"Kuhinja"}},
        {4, {"PrvaPozadina", "Staza"}}, {5, {"SobaQuad"}}, {7, {"Pozadina"}}, {8, {"Pozadina"}},
    };
    struct Oblik2 { int w, h; };
    for (const Pozadina& p : pozadine)
        for (const Oblik2 o : {Oblik2{720, 1280}, Oblik2{1080, 2640}, Oblik2{2640, 1080}, Oblik2{1280, 720}, Oblik2{900, 1200}}) {
            SCOPED_TRACE(std::to_string(p.scena) + " " + p.imena[0] + " " + std::to_string(o.w) + "x" + std::to_string(o.h));
            GameOptions opcije;
            opcije.memoryStore = true;
            opcije.width = o.w;
            opcije.height = o.h;
            HeadlessGame g(opcije);
            ResetHouseFlags();
            g.Load(0);
            g.Frames(1);
            g.Load(p.scena);
            g.Frames(2);
            LayoutCheck check(g.engine());
            for (float t : {0.f, 1.3f, 2.6f, 3.9f}) {  // Flappy's near layer scrolls a tile in 5 s
                if (t > 0) g.Wait(1.3f);
                ScreenBox sve{1e9f, 1e9f, -1e9f, -1e9f};
                g.engine().world().ForEach([&](GameObject& ob) {
                    for (const char* ime : p.imena) {
                        const std::string im(ime);
                        const bool prefiks = im.back() == '*';
                        const bool ovaj = prefiks ? ob.name.rfind(im.substr(0, im.size() - 1), 0) == 0 : ob.name == im;
                        if (!ovaj || !ob.activeInHierarchy()) continue;
                        const Camera* cam = check.CameraOf(ob);
                        ASSERT_NE(cam, nullptr);
                        const ScreenBox b = BoxOf(*cam, ob);
                        sve = {std::min(sve.x0, b.x0), std::min(sve.y0, b.y0), std::max(sve.x1, b.x1), std::max(sve.y1, b.y1)};
                    }
                });
                constexpr float kZaokruzivanje = 0.5f;  // pixels
                if (p.scena == 2) {  // the scenery runs across the screen, its height is its own
                    EXPECT_LE(sve.x0, kZaokruzivanje) << t;
                    EXPECT_GE(sve.x1, o.w - kZaokruzivanje) << t;
                } else {
                    EXPECT_TRUE(Screen(o.w, o.h).Shrunk(kZaokruzivanje, kZaokruzivanje).Inside(sve)) << sve;
                }
                if (p.scena != 2) break;
            }
        }
}

// Upright, Cat vs. Dog's track lies low on the screen (the garden and the sky above it,
// a strip of track below), not in a band over an empty lower half.
TEST(MiniGameLayout, CatVsDogsTrackLiesLowOnAnUprightScreen) {
    constexpr float kVrhStaze = -1.9f;  // world y the runners stand on
    for (const ScreenSize& sz : kScreenSizes) {
        if (sz.w > sz.h) continue;
        SCOPED_TRACE(sz.name);
        GameOptions o;
        o.memoryStore = true;
        o.width = sz.w;
        o.height = sz.h;
        HeadlessGame g(o);
        ResetHouseFlags();
        g.Load(0);
        g.Frames(1);
        g.Load(4);
        g.Frames(2);
        const Camera* cam = g.engine().mainCamera();
        ASSERT_NE(cam, nullptr);
        const float udeo = cam->WorldToScreenPoint({0, kVrhStaze, 0}).y / static_cast<float>(sz.h);
        EXPECT_GT(udeo, 0.72f);
        EXPECT_LT(udeo, 0.9f);
    }
}

}  // namespace
}  // namespace purrlo::testing
