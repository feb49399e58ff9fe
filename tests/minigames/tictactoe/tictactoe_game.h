#pragma once
// Tic Tac Toe (scene 8) driven headlessly after the loader ran: the controllers'
// boards can be set up directly, then cells are tapped as a player would.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "home/pet_home.h"
#include "minigames/tictactoe/Manager.h"
#include "minigames/tictactoe/Manager2P.h"
#include "support/headless_game.h"

namespace purrlo::tictactoe {

// Board from a picture: 'X', 'O' or '.' per cell, row by row.
inline Stanje Slika(const std::string& s) {
    Stanje t = PraznaTabla();
    for (int i = 0; i < 9; ++i) t[i] = s[i] == 'X' ? kX : s[i] == 'O' ? kO : kPrazno;
    return t;
}

inline int Broj(const Stanje& s, int v) { return static_cast<int>(std::count(s.begin(), s.end(), v)); }

class IksOksIgra {
public:
    explicit IksOksIgra(uint64_t seed = 1, int w = 720, int h = 1280) : game(Opcije(seed, w, h)) {
        testing::ResetHouseFlags();
        game.Load(0);
        game.Frames(1);
    }
    static testing::GameOptions Opcije(uint64_t seed, int w, int h) {
        testing::GameOptions o;
        o.memoryStore = true;
        o.seed = seed;
        o.width = w;
        o.height = h;
        return o;
    }
    void Open() {
        game.Load(8);
        game.Frames(2);
    }
    GameObject* Obj(const std::string& name) { return game.engine().world().FindIncludingInactive(name); }
    bool Active(const std::string& name) {
        GameObject* o = Obj(name);
        return o && o->activeInHierarchy();
    }
    Manager& m() { return *Obj("Singleplayer")->Get<Manager>(); }
    Manager2P& m2() { return *Obj("Multiplayer")->Get<Manager2P>(); }
    std::string Text(GameObject* o) {
        auto* t = o ? o->Get<TextRenderer>() : nullptr;
        return t ? t->text : "<missing>";
    }
    int Count(const std::string& event, size_t from = 0) {
        auto ev = game.Events(from);
        return static_cast<int>(std::count(ev.begin(), ev.end(), event));
    }
    int Int(const std::string& key) { return game.Store().GetInt(key); }

    // The player's move into a board set up as `slika` (with `potezi` moves made).
    void Igraj(const std::string& slika, int polje) {
        m().stanje = Slika(slika);
        m().brojPoteza = 9 - Broj(m().stanje, kPrazno);
        m().mozeDaIgra = true;
        game.Run("tap @Polje" + std::to_string(polje));
    }
    // One player win; then the result's wait and the new board.
    void Pobeda() {
        Igraj("XX.OO....", 2);
        game.Wait(2.1f);
    }
    // The bot's win on a board where its last move must complete a column.
    void Poraz() {
        m().stanje = Slika("XXOOXOXO.");
        m().brojPoteza = 8;
        m().BotIgra();
        game.Wait(2.1f);
    }
    void Nereseno() {
        Igraj("XOXXOOOX.", 8);
        game.Wait(2.1f);
    }

    testing::HeadlessGame game;
};

}  // namespace purrlo::tictactoe
