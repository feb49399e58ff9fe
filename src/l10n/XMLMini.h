#pragma once
// The mini-game screens' language loaders, one family: each fills its screen's text
// objects once, when the screen object is created (Awake, before the screen's
// controllers start), from its group's file for the stored language. No fallback
// file: a language that cannot be read leaves the texts the scene was built with.
//
//   Loader          group file                         slot 0, 1, 2, ... <- entry
//   IksOksXML       "lokiksoksmastermind/" + lang       103 104 105 106 107 107 108 108 109
//   XMLMastermind   "LokIksOksMasterMind/" + lang       77 77 77 78 78 79 81 82 84..102 110
//   XMLMastermind2  "MiniGames/" + lang + "Interfejs"   35 35 36 36 37
//   XMLFood         same                                39 35 36 37 54
//   XMLWatchOut     same                                39 35 36 37 57 58 59 54
//   XMLJump         same                                39 35 36 37 61 96 97 98
//   XMLSpikes       same                                39 35 36 81 37
//   XMLMini         same                                39 35 36 37 53
// (docs/texts.md names the text of every entry: 35 "Score", 36 "Best",
// 37 "Paused", 39 "Game Over", ...)
#include <array>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "l10n/jezici.h"
#include "platform/render.h"
#include "platform/script.h"

namespace purrlo {

// What differs between the members of the family.
struct MiniOpis {
    const char* folder;            // group folder
    const char* sufiks;            // after the language name ("Interfejs" or "")
    std::span<const int> unosi;    // slot k <- entry unosi[k]
    int oblikovanih;               // texts shaped for Arabic (-1: all of Tekstovi)
};

// Fields every member has, all set in the scene except aset.
struct MiniPolja {
    std::vector<Ref<TextRenderer>> Tekstovi;
    std::string Normalan = "latin";
    std::shared_ptr<Material> NormalanMat;
    std::string thaiFont = "thai";
    std::shared_ptr<Material> ThaiMat;
    std::string arapskiFont = "arabic";
    std::string aset;  // the file last loaded
};

// The family's load: fonts for the language, then the entries, then the shaping.
void UcitajMiniJezik(Script& s, MiniPolja& p, const MiniOpis& opis);
// Shapes the first opis.oblikovanih texts.
void SrediArapskiMini(MiniPolja& p, const MiniOpis& opis);

template <class Self>
class MiniLoaderOf : public ScriptOf<Self>, public MiniPolja {
public:
    static void Messages(MessageTable& t) {
        t.On("PromeniJezik", &MiniLoaderOf::PromeniJezik);
        t.On("SrediArapski", &MiniLoaderOf::SrediArapski);
    }
    void Awake() override { PromeniJezik(); }
    void PromeniJezik() { UcitajMiniJezik(*this, *this, Self::kOpis); }
    void SrediArapski() { SrediArapskiMini(*this, Self::kOpis); }
};

namespace mini_unosi {
inline constexpr std::array<int, 9> kIksOks{103, 104, 105, 106, 107, 107, 108, 108, 109};
inline constexpr std::array<int, 28> kMastermind{77, 77, 77, 78, 78, 79, 81, 82, 84, 85,
                                                 86, 87, 88, 89, 90, 91, 92, 93, 94, 95,
                                                 96, 97, 98, 99, 100, 101, 102, 110};
inline constexpr std::array<int, 5> kMastermind2{35, 35, 36, 36, 37};
inline constexpr std::array<int, 5> kFood{39, 35, 36, 37, 54};
inline constexpr std::array<int, 8> kWatchOut{39, 35, 36, 37, 57, 58, 59, 54};
inline constexpr std::array<int, 8> kJump{39, 35, 36, 37, 61, 96, 97, 98};
inline constexpr std::array<int, 5> kSpikes{39, 35, 36, 81, 37};
inline constexpr std::array<int, 5> kMini{39, 35, 36, 37, 53};
}  // namespace mini_unosi

// Tic Tac Toe (scene 8). Slots: 103 "Easy", 104 "Medium", 105 "Hard", 106 "Expert",
// 107 "wins!" (two copies), 108 "Draw!" (two copies), 109 "Two players".
class IksOksXML : public MiniLoaderOf<IksOksXML> {
public:
    static constexpr MiniOpis kOpis{"lokiksoksmastermind/", "", mini_unosi::kIksOks, 9};
};
// MasterMind board, tutorial and menus (scene 7).
class XMLMastermind : public MiniLoaderOf<XMLMastermind> {
public:
    static constexpr MiniOpis kOpis{kGrupaIksOksMastermind, "", mini_unosi::kMastermind, 28};
};
// MasterMind pause and end panels (scene 7).
class XMLMastermind2 : public MiniLoaderOf<XMLMastermind2> {
public:
    static constexpr MiniOpis kOpis{kGrupaMiniGames, kSufiksMiniGames, mini_unosi::kMastermind2, 5};
};
// Food Drop (scene 3).
class XMLFood : public MiniLoaderOf<XMLFood> {
public:
    static constexpr MiniOpis kOpis{kGrupaMiniGames, kSufiksMiniGames, mini_unosi::kFood, 5};
};
// Cat vs. Dog (scene 4).
class XMLWatchOut : public MiniLoaderOf<XMLWatchOut> {
public:
    static constexpr MiniOpis kOpis{kGrupaMiniGames, kSufiksMiniGames, mini_unosi::kWatchOut, 8};
};
// Jumping Kitty (scene 6): every text object is shaped.
class XMLJump : public MiniLoaderOf<XMLJump> {
public:
    static constexpr MiniOpis kOpis{kGrupaMiniGames, kSufiksMiniGames, mini_unosi::kJump, -1};
};
// Cat vs. Spikes (scene 5).
class XMLSpikes : public MiniLoaderOf<XMLSpikes> {
public:
    static constexpr MiniOpis kOpis{kGrupaMiniGames, kSufiksMiniGames, mini_unosi::kSpikes, 5};
};
// A mini-game screen with five texts (the common pause and game-over texts plus 53).
class XMLMini : public MiniLoaderOf<XMLMini> {
public:
    static constexpr MiniOpis kOpis{kGrupaMiniGames, kSufiksMiniGames, mini_unosi::kMini, 5};
};

}  // namespace purrlo
