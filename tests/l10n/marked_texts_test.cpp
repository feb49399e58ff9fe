// Texts marked with their language-file entry (the hub's cards, the stand-ins) follow
// the stored language like the loaders' fixed slots.
#include <gtest/gtest.h>

#include "game/numbers.h"
#include "platform/engine.h"
#include "shell/placeholder_scene.h"
#include "platform/render.h"
#include "platform/store.h"
#include "support/headless_game.h"

using namespace purrlo;
using purrlo::testing::GameOptions;
using purrlo::testing::HeadlessGame;

namespace {

// The stand-in of a scene that is not built yet, here Food Drop's.
constexpr int kStandIn = 961;
// The initializer runs before main, so the scene is registered by the time a test loads it. The
// value itself only gives the lambda a reason to run.
const bool kScene = [] {
    SceneRegistry::Register(kStandIn, "stand-in", [](Engine& e) { BuildPlaceholder(e, 3, "Food Drop"); });
    return true;
}();

GameOptions Memory() {
    GameOptions o;
    o.memoryStore = true;
    return o;
}

// Walks a path such as "DugmeNazad/Natpis". The first part is looked up in the whole world,
// inactive objects included, and each later part among the children of the one before. A broken
// path or an object without a text gives "<missing>", which cannot be confused with an empty text.
std::string TextOf(HeadlessGame& g, const std::string& path) {
    World& w = g.engine().world();
    GameObject* o = nullptr;
    size_t start = 0;
    while (true) {
        size_t slash = path.find('/', start);
        // For "DugmeNazad/Natpis" the first round takes characters 0 to 9, and the second starts
        // at 11 and, finding no further slash, takes the rest.
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        o = o ? o->FindChild(part) : w.FindIncludingInactive(part);
        if (!o || slash == std::string::npos) break;
        start = slash + 1;
    }
    auto* t = o ? o->Get<TextRenderer>() : nullptr;
    return t ? t->text : "<missing>";
}

TEST(MarkedTexts, StandInSceneShowsItsNameAndNoteInTheStoredLanguage) {
    struct Case { const char* jezik; const char* naslov; const char* uskoro; };
    const Case cases[] = {{"Nemacki", "Futterregen", "Demnächst"},
                          {"Francuski", "Pluie de miam", "Bientôt"},
                          {"Nepostojeci", "Food Drop", "Coming soon"}};  // unknown: English
    for (const auto& c : cases) {
        // A new game for each language, with the language stored before the scene loads, so no
        // text is left over from the round before.
        HeadlessGame g(Memory());
        g.Store().SetString("jezik", c.jezik);
        g.Load(kStandIn);
        g.Frames(1);
        EXPECT_EQ(TextOf(g, "Naslov"), c.naslov) << c.jezik;
        EXPECT_EQ(TextOf(g, "Uskoro"), c.uskoro) << c.jezik;
        // The std::string makes this compare the letters; two plain character pointers would be
        // compared by address.
        EXPECT_EQ(TextOf(g, "DugmeNazad/Natpis"), c.jezik == std::string("Nemacki") ? "Zurück"
                                                  : c.jezik == std::string("Francuski") ? "Retour" : "Back");
    }
}

TEST(MarkedTexts, HubCardsFollowTheLanguageAndArabicIsShapedOnce) {
    HeadlessGame g(Memory());
    g.Store().SetString("jezik", "Spanski");
    g.Store().SetString("tutorijal", "x");
    g.Load(1);
    g.Frames(2);
    EXPECT_EQ(TextOf(g, "MiniGamesEkran/HolderSlider/3Igra/Naslov"), "Lluvia de comida");
    EXPECT_EQ(TextOf(g, "MiniGamesEkran/HubDole/JosNatpis"), "Más apps");
    // rfind with position 0 can match only at the very start, so this checks how the text begins.
    EXPECT_EQ(TextOf(g, "TryThesePosleTutorijala/Opis").rfind("¡Acaricia", 0), 0u);

    g.Store().SetString("jezik", "Arapski");
    // Changes the language in the running scene, without loading it again, so the marked texts
    // must be refreshed by the loader itself.
    g.engine().Send("xml", "PromeniJezik");
    const std::string once = TextOf(g, "MiniGamesEkran/HubDole/JosNatpis");
    g.engine().Send("xml", "PromeniJezik");
    EXPECT_EQ(TextOf(g, "MiniGamesEkran/HubDole/JosNatpis"), once) << "reloading shapes from the file again";
    EXPECT_NE(once, "تطبيقات أخرى") << "shaped, not the file's logical order";
    auto* t = g.engine().world().FindIncludingInactive("JosNatpis")->Get<TextRenderer>();
    EXPECT_EQ(t->font, "arabic");
}

TEST(MarkedTexts, EveryLanguageFileHoldsTheNewEntries) {
    // This list is written out by hand and does not follow kJezici, so a new language has to be
    // added here too.
    for (const char* jezik : {"Engleski", "Francuski", "Spanski", "Ruski", "Nemacki", "Portugalski", "Arapski",
                              "Holandski", "Srpski", "Hrvatski", "Malezijski", "Turski", "Italijanski",
                              "Indonezanski", "Vietnamski", "Grcki", "Danski", "Tajlandski", "Poljski"}) {
        HeadlessGame g(Memory());
        g.Store().SetString("jezik", jezik);
        g.Load(kStandIn);
        g.Frames(1);
        // "nema unos" is what gets logged when a file lacks an entry that is asked for.
        EXPECT_FALSE(g.TraceContains("nema unos")) << jezik;
        if (std::string(jezik) != "Engleski") {
            // Catches a fallback to English, which would fill the text without lacking any entry.
            EXPECT_NE(TextOf(g, "Uskoro"), "Coming soon") << jezik;
        }
    }
}

}  // namespace
