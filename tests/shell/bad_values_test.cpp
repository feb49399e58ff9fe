// Every key the game reads, stored with a value it never writes itself: the wrong
// type, negative, the largest int, NaN, empty, huge and path-like. Every scene must
// start and run, and the game must never write the bad value back. The keys and
// their ranges are listed in docs/store-keys.md; a new key read by a new scene
// belongs in the table below as well.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "platform/store.h"
#include "support/headless_game.h"

namespace purrlo::testing {
namespace {

enum class Kind { Int, String, Presence };

struct Key {
    const char* name;
    Kind kind;
};

const Key kKeys[] = {
    {"jezik", Kind::String},          {"brojJezika", Kind::Int},        {"tutorijal", Kind::Presence},
    {"PrviPut", Kind::Presence},      {"OstavljenDaSpava", Kind::String}, {"kolicinaPotoins", Kind::Int},
    {"rate", Kind::Int},              {"upaliorejt", Kind::Presence},   {"prikazanMic", Kind::Presence},
    {"poklontut", Kind::Presence},    {"naocare", Kind::Int},           {"odelo", Kind::Int},
    {"KeepOnScreen", Kind::Int},      {"KuhinjaDugme", Kind::Presence}, {"KupatiloDugme", Kind::Presence},
    {"brojTicTac", Kind::Int},        {"brojJump", Kind::Int},          {"brojSpikes", Kind::Int},
    {"brojFlappy", Kind::Int},        {"brojFood", Kind::Int},          {"HighScoreFlappy", Kind::Int},
    {"leaderborad", Kind::Presence},
    {"EnergijaSpavacaSoba", Kind::Int}, {"EnergijaSobaIgra", Kind::Int}, {"EnergijaSobaDress", Kind::Int},
    {"EnergijaKuhinja", Kind::Int},   {"EnergijaKupatilo", Kind::Int},
    {"StaroVremeSpavacaSoba", Kind::String}, {"StaroVremeSobaIgra", Kind::String},
    {"StaroVremeSobaDress", Kind::String},   {"StaroVremeKuhinja", Kind::String},
    {"StaroVremeKupatilo", Kind::String},
    // the mini-games' best scores, statistics and first-visit marks
    {"brojPobedaXEasy", Kind::Int},   {"brojPobedaOEasy", Kind::Int},   {"brojNereseno", Kind::Int},
    {"brojPobedaXExpert", Kind::Int}, {"brojPobedaXMulti", Kind::Int},  {"brojPobedaOMulti", Kind::Int},
    {"IksOksTema", Kind::Int},        {"MasterPrvi", Kind::Presence},   {"skor", Kind::Int},
    {"high", Kind::Int},              {"PoeniBroj", Kind::Int},         {"Tutorijal", Kind::Presence},
    {"TapMove", Kind::Presence},      {"NivoDupli", Kind::Int},         {"NivoElisa", Kind::Int},
    {"NivoMagnet", Kind::Int},        {"NivoMega", Kind::Int},          {"NivoRaketa", Kind::Int},
    {"NivoStit", Kind::Int},          {"TotalGamesPlayed", Kind::Int},  {"AverageScore", Kind::Int},
    {"TotalPlayTime", Kind::Int},     {"LongestPlayTime", Kind::Int},   {"LastPlayTime", Kind::Int},
    {"score", Kind::Int},             {"trenutniSkor", Kind::Int},      {"HighScoreVocke", Kind::Int},
    {"FoodStart", Kind::Int},         {"HighScoreWatch", Kind::Int},    {"tutWatch", Kind::Presence},
};

struct BadValue {
    const char* name;
    StoreValue forInt, forString;  // what an int key and a string key get
};

const std::string kHuge(1 << 20, 'x');
const BadValue kBad[] = {
    {"wrong type", StoreValue{std::string("sedam")}, StoreValue{7}},
    {"negative", StoreValue{-1}, StoreValue{std::string("-1")}},
    {"most negative", StoreValue{INT_MIN}, StoreValue{std::string("-9223372036854775808")}},
    {"largest", StoreValue{INT_MAX}, StoreValue{std::string("9223372036854775807")}},
    {"nan", StoreValue{std::nanf("")}, StoreValue{std::string("NaN")}},
    {"empty", StoreValue{std::string()}, StoreValue{std::string()}},
    {"huge", StoreValue{std::string(kHuge)}, StoreValue{std::string(kHuge)}},
    {"path-like", StoreValue{std::string("../../../etc/passwd")}, StoreValue{std::string("../../Odela/../../etc/passwd")}},
    {"not utf-8", StoreValue{std::string("\xff\xfe\xc0")}, StoreValue{std::string("Engl\xffski\xc3")}},
};

// The scenes as a player reaches them: the loader (which goes on into the pet
// home), the pet home itself, and every mini-game (each entered after the loader).
const int kScenes[] = {0, 1, 2, 3, 4, 5, 6, 7, 8};

void Plant(Store& s, const BadValue& bad) {
    for (const Key& k : kKeys) {
        switch (k.kind) {
            case Kind::Int: s.Set(k.name, bad.forInt); break;
            case Kind::String:
            case Kind::Presence: s.Set(k.name, bad.forString); break;
        }
    }
    s.Flush();
}

// Whether the trace shows the game writing `value` under `key` itself.
bool WroteBack(const HeadlessGame& game, size_t from, const char* key, const StoreValue& value) {
    const std::string line = std::string("store ") + key + " " + FormatStoreValue(value);
    for (const auto& e : game.Events(from))
        if (e == line) return true;
    return false;
}

TEST(BadStoredValues, EverySceneStartsAndNeverWritesThemBack) {
    for (const BadValue& bad : kBad) {
        for (int scene : kScenes) {
            SCOPED_TRACE(std::string(bad.name) + ", scene " + std::to_string(scene));
            HeadlessGame game;
            Plant(game.Store(), bad);
            size_t from = game.TraceSize();
            // Through the loader, as a player comes: the hub and the visit counters exist.
            game.Load(0);
            game.Frames(1);
            if (scene != 0) game.Load(scene);
            ASSERT_TRUE(game.Run("wait 1\npress 360 640\nrelease 360 640\nwait 0.5\npress 360 1100\nrelease 360 1100\nwait 0.5\nkey back\nwait 1"));
            for (const Key& k : kKeys) {
                const StoreValue& planted = k.kind == Kind::Int ? bad.forInt : bad.forString;
                EXPECT_FALSE(WroteBack(game, from, k.name, planted)) << k.name;
            }
            for (const auto& e : game.Events(from)) {
                EXPECT_EQ(e.find("error"), std::string::npos) << e;
                EXPECT_LT(e.size(), 5000u) << e.substr(0, 200);  // a huge value is never echoed whole
            }
            // What the visit left: a count at an int limit never wrapped round to the other
            // end, and a number the game wrote is finite.
            for (const Key& k : kKeys) {
                const StoreValue& planted = k.kind == Kind::Int ? bad.forInt : bad.forString;
                auto v = game.Store().Get(k.name);
                if (!v || SameStoreValue(*v, planted)) continue;
                if (const int* i = std::get_if<int>(&*v)) {
                    if (SameStoreValue(planted, StoreValue{INT_MAX})) { EXPECT_GE(*i, 0) << k.name; }
                    if (SameStoreValue(planted, StoreValue{INT_MIN})) { EXPECT_NE(*i, INT_MAX) << k.name; }
                }
                if (const float* f = std::get_if<float>(&*v)) { EXPECT_TRUE(std::isfinite(*f)) << k.name << " " << *f; }
            }
            // The needs show as levels from 0 to 100 whatever was stored.
            for (const char* need : {"EnergijaKuhinja", "EnergijaKupatilo", "EnergijaSpavacaSoba"}) {
                auto v = game.Store().Get(need);
                if (v && v->index() == 0 && !SameStoreValue(*v, bad.forInt)) {
                    EXPECT_TRUE(std::get<int>(*v) >= 0 && std::get<int>(*v) <= 100) << need << " " << FormatStoreValue(*v);
                }
            }
        }
    }
}

}  // namespace
}  // namespace purrlo::testing
