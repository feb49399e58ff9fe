// The nine language loaders driven in a small headless scene: which entry lands in
// which text object, fonts and materials per language, Arabic shaping, the failure
// rules and the development keys.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "game/numbers.h"
#include "l10n/XMLMini.h"
#include "l10n/jezici.h"
#include "l10n/xmlParser.h"
#include "l10n/xmlPrvaScena.h"
#include "l10n_scene.h"
#include "platform/text_shaping.h"

namespace purrlo {
namespace {

using namespace l10n_test;

// One kind of loader: how to put it in the scene and which entries it reads.
struct Kind {
    std::string name;
    // Number of text objects made for the loader. It must be at least the size of `entries`, since
    // the tests look at slot k for each k of that list.
    int texts;
    std::string folder, sufiks;
    // The entry number wanted in each slot, in slot order. The same number may stand twice, and
    // then both slots must show the same text.
    std::vector<int> entries;
    bool scaled;
    int shaped;  // -1: all
    std::function<Script&(GameObject&, const std::vector<Ref<TextRenderer>>&, const Fonts&)> attach;
};

// Takes the folder, suffix and entry numbers from the loader's own `kOpis`, so a change to that
// table reaches the tests by itself. Only the number of text objects is given by hand, and it has
// to follow along.
template <class L>
Kind Mini(const std::string& name, int texts) {
    const MiniOpis& o = L::kOpis;
    return {name, texts, o.folder, o.sufiks, {o.unosi.begin(), o.unosi.end()}, false, o.oblikovanih,
            [](GameObject& g, const std::vector<Ref<TextRenderer>>& t, const Fonts& f) -> Script& {
                auto& l = g.Add<L>();
                l.Tekstovi = t;
                l.NormalanMat = f.ordinary;
                l.ThaiMat = f.thai;
                return l;
            }};
}

// The order matters: tests pick kinds by position, 0 for xmlParser (and then cast the loader to
// it), 1 for xmlPrvaScena and 5 for XMLFood. Add new kinds at the end.
std::vector<Kind> Kinds() {
    return {
        {"xmlParser", 63, kGrupaLokalizacija, "",
         {xmlParser::brojkeZaTekstove.begin(), xmlParser::brojkeZaTekstove.end()}, true, 63,
         [](GameObject& g, const std::vector<Ref<TextRenderer>>& t, const Fonts& f) -> Script& {
             auto& l = g.Add<xmlParser>();
             l.Tekstovi = t;
             l.ObicanFontMaterijal = f.ordinary;
             l.taiMaterijal = f.thai;
             return l;
         }},
        {"xmlPrvaScena", 4, kGrupaLokalizacija, "", {50, 72, tekst::NijeSada, tekst::Ok}, true, 4,
         [](GameObject& g, const std::vector<Ref<TextRenderer>>& t, const Fonts& f) -> Script& {
             // The four fields are wired in the order of the entry list above: slot 0 expects
             // entry 50, slot 1 entry 72, then the two named entries.
             auto& l = g.Add<xmlPrvaScena>();
             l.TextMic = t[0];
             l.TextContinue = t[1];
             l.TextNijeSada = t[2];
             l.TextOK = t[3];
             l.NormalanMat = f.ordinary;
             l.ThaiMat = f.thai;
             return l;
         }},
        // IksOksXML opens its folder as "lokiksoksmastermind/": it only finds its texts
        // because resource paths ignore letter case.
        Mini<IksOksXML>("IksOksXML", 9),
        Mini<XMLMastermind>("XMLMastermind", 28),
        Mini<XMLMastermind2>("XMLMastermind2", 5),
        Mini<XMLFood>("XMLFood", 5),
        Mini<XMLWatchOut>("XMLWatchOut", 8),
        Mini<XMLJump>("XMLJump", 8),
        Mini<XMLSpikes>("XMLSpikes", 5),
        Mini<XMLMini>("XMLMini", 5),
    };
}

// A scene with one loader of `kind` and its text objects.
struct LoaderScene {
    // Declared first so that it is destroyed last: the engine outlives the text references below.
    Harness h;
    Fonts fonts;
    std::vector<Ref<TextRenderer>> texts;
    // Points into the scene built by the latest Load; a pointer kept from before another Load is
    // stale.
    Script* loader = nullptr;

    // Set the stored language before calling this: the harness builds the scene and runs one
    // frame, after which the tests expect the texts to be filled. The builder holds `kind` by
    // reference, and callers pass temporaries such as `Kinds()[0]`, so the scene may be built
    // again only through a new Load.
    void Load(const Kind& kind) {
        texts.clear();
        h.Load([&](Engine& e) {
            texts = MakeTexts(e, kind.texts);
            loader = &kind.attach(e.world().Create("Loader"), texts, fonts);
        });
    }
    std::string Text(int k) const { return texts[k]->text; }
};

// Empty both when the entry has no attribute and when the attribute cannot be read as a scale.
std::optional<float> ScaleOf(const LanguageEntry& e) {
    return e.firstAttribute ? ParseScale(*e.firstAttribute) : std::nullopt;
}

// Nothing is stored under "jezik" here, which is the one case where the loader is expected to
// write the language itself.
TEST(PetHomeLoader, AbsentLanguageStoresEnglishAndFillsEverySlotAtItsScale) {
    LoaderScene s;
    s.Load(Kinds()[0]);
    EXPECT_EQ(s.h.store().GetString("jezik"), "Engleski");
    EXPECT_TRUE(s.h.Logged("Izabran je jezik "));
    const auto english = ShippedEntries(kGrupaLokalizacija, kEngleski);
    // Slot numbers and entry numbers differ: slot 0 shows entry 19, slot 2 entry 22 and slot 3
    // entry 23. The table is the only link between them, so the expected text is looked up through
    // it.
    for (size_t k = 0; k < xmlParser::brojkeZaTekstove.size(); ++k) {
        const LanguageEntry& e = english.at(xmlParser::brojkeZaTekstove[k]);
        EXPECT_EQ(s.Text(k), e.text) << "slot " << k;
        EXPECT_FLOAT_EQ(s.texts[k]->scale, ScaleOf(e).value()) << "slot " << k;
        EXPECT_EQ(s.texts[k]->font, "latin");
    }
    EXPECT_EQ(static_cast<xmlParser*>(s.loader)->aset, "Lokalizacija/Engleski");
}

TEST(AllLoaders, ThaiGivesEveryTextTheThaiFontAndAnotherLanguageGivesItBack) {
    for (const Kind& kind : Kinds()) {
        SCOPED_TRACE(kind.name);
        LoaderScene s;
        // Both languages run on one LoaderScene: each Load makes new text objects, but the store
        // and the two materials stay, so materials can be compared by pointer.
        for (const char* jezik : {"Tajlandski", "Ruski"}) {
            s.h.store().SetString("jezik", jezik);
            s.Load(kind);
            const bool thai = std::string(jezik) == kTajlandski;
            const auto entries = ShippedEntries(kind.folder, jezik, kind.sufiks);
            for (size_t k = 0; k < kind.entries.size(); ++k) {
                EXPECT_EQ(s.Text(k), entries.at(kind.entries[k]).text) << jezik << " slot " << k;
                EXPECT_EQ(s.texts[k]->font, thai ? "thai" : "latin") << jezik << " slot " << k;
                EXPECT_EQ(s.texts[k]->material, thai ? s.fonts.thai : s.fonts.ordinary) << jezik << " slot " << k;
            }
        }
    }
}

TEST(AllLoaders, ArabicTextsAreShapedOnceAndSharedEntriesStayEqual) {
    for (const Kind& kind : Kinds()) {
        SCOPED_TRACE(kind.name);
        LoaderScene s;
        s.h.store().SetString("jezik", "Arapski");
        s.Load(kind);
        const auto entries = ShippedEntries(kind.folder, kArapski, kind.sufiks);
        std::vector<std::string> first;
        for (size_t k = 0; k < kind.entries.size(); ++k) {
            // The expected text is the file's entry put through ShapeArabic exactly once, so a
            // loader that leaves the step out, or repeats it with a changed result, fails here.
            EXPECT_EQ(s.Text(k), ShapeArabic(entries.at(kind.entries[k]).text)) << "slot " << k;
            EXPECT_EQ(s.texts[k]->font, "arabic") << "slot " << k;
            EXPECT_EQ(s.texts[k]->material, s.fonts.ordinary);
            first.push_back(s.Text(k));
        }
        // Compares every pair of slots fed by the same entry. If a loader shaped the shared entry
        // in place for each slot, the later slot could come out different from the earlier one.
        for (size_t a = 0; a < kind.entries.size(); ++a)
            for (size_t b = a + 1; b < kind.entries.size(); ++b)
                if (kind.entries[a] == kind.entries[b]) {
                    EXPECT_EQ(s.Text(a), s.Text(b)) << a << " / " << b;
                }
        if (kind.name != "xmlParser") continue;
        // The pet home reloads on every activation and language change.
        auto* p = static_cast<xmlParser*>(s.loader);
        // Four steps that may each load the texts again. Every load has to start from the file's
        // text; shaping what the slot already shows would add a second pass.
        p->PromeniJezik();
        p->PromeniJezikeSve();
        s.loader->gameObject().SetActive(false);
        s.loader->gameObject().SetActive(true);
        for (size_t k = 0; k < first.size(); ++k) EXPECT_EQ(s.Text(k), first[k]) << "slot " << k << " after reloads";
    }
}

// VratiTekst follows the language in the store at the moment of the call, so the cases change the
// store without loading the scene again. An unknown or empty language gives an empty string here,
// while the slots of the same loader fall back to English.
TEST(PetHomeLoader, VideoTitleIsEntry59UnshapedWithoutFallback) {
    LoaderScene s;
    s.Load(Kinds()[0]);
    auto* p = static_cast<xmlParser*>(s.loader);
    struct Case { const char* jezik; std::string expected; };
    const std::vector<Case> cases = {
        {"Engleski", ShippedEntries(kGrupaLokalizacija, "Engleski").at(59).text},
        {"Arapski", ShippedEntries(kGrupaLokalizacija, "Arapski").at(59).text},
        {"Klingon", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        s.h.store().SetString("jezik", c.jezik);
        EXPECT_EQ(p->VratiTekst(), c.expected) << c.jezik;
    }
    // These two checks keep the Arabic case meaningful: with an empty entry, or one that shaping
    // leaves as it is, it would pass without proving anything.
    EXPECT_FALSE(cases[1].expected.empty());
    EXPECT_NE(ShapeArabic(cases[1].expected), cases[1].expected);  // it really is left unshaped
}

// A resource tree with hand-made files, for the failure rules.
class BrokenFiles : public ::testing::Test {
protected:
    // `rel` is a path under root_ with its extension; root_ must be set before the first call.
    static void Write(const std::string& rel, const std::string& content) {
        const auto path = std::filesystem::path(root_) / rel;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << content;
    }
    // A pet-home file of `count` entries; entry `noScale` without a readable scale.
    static std::string LokFile(const std::vector<LanguageEntry>& from, int count, int noScale = -1) {
        // `from` needs at least `count` entries, or `at` throws. The texts are pasted in as they
        // are, without escaping. The default `noScale` of -1 matches no entry, so every one gets
        // 0.9; the chosen entry gets a word in place of a number.
        std::string x = "<Lokalizacija>\n";
        for (int i = 0; i < count; ++i)
            x += "<t scale=\"" + std::string(i == noScale ? "velika" : "0.9") + "\">" + from.at(i).text + "</t>\n";
        return x + "</Lokalizacija>\n";
    }
    // Runs once, before any test of the suite points the resource root at root_, so the entries
    // copied here come from the shipped files. Old files are removed first, because a language
    // left over from an earlier run would spoil the cases that need it missing.
    static void SetUpTestSuite() {
        root_ = ::testing::TempDir() + "l10n-broken";
        std::filesystem::remove_all(root_);
        const std::string english = Resources::LoadText("Lokalizacija/Engleski").value();
        const std::string miniEnglish = Resources::LoadText("MiniGames/EngleskiInterfejs").value();
        const auto fr = ShippedEntries(kGrupaLokalizacija, "Francuski");
        const auto ar = ShippedEntries(kGrupaLokalizacija, "Arapski");
        Write("Lokalizacija/Engleski.xml", english);
        Write("Lokalizacija/Francuski.xml", LokFile(fr, 21));      // entries 0-20: slot 2 (entry 22) is missing
        Write("Lokalizacija/Spanski.xml", LokFile(fr, 76, 23));    // entry 23 (slot 3) has no readable scale
        Write("Lokalizacija/Arapski.xml", LokFile(ar, 21));        // too short: loaded slots stay unshaped
        // The unclosed `t` makes the whole file malformed, which is a different failure from a
        // well-formed file that is too short.
        Write("Lokalizacija/Nemacki.xml", "<Lokalizacija><t scale=\"1\">Küche</Lokalizacija>");
        Write("MiniGames/EngleskiInterfejs.xml", miniEnglish);
        Write("MiniGames/FrancuskiInterfejs.xml", "<MiniGames><t>a</t><t>b</t></MiniGames>");  // 2 entries
        Write("MiniGames/NemackiInterfejs.xml", "<MiniGames>");
        frenchEntries_ = fr;
    }
    // Static because SetUpTestSuite fills it before any fixture object exists.
    static inline std::string root_;
    static inline std::vector<LanguageEntry> frenchEntries_;
};

TEST_F(BrokenFiles, PetHomeStopsAtTheFirstSlotItCannotFillOrFallsBackToEnglish) {
    const std::vector<LanguageEntry> english = ShippedEntries(kGrupaLokalizacija, kEngleski);
    ResourceRoot r(root_);
    struct Case {
        const char* jezik;
        int loaded;        // slots 0..loaded-1 come from the file, -1: the English file throughout
        const char* logs;  // a log line that says why
    };
    // Two kinds of failure: a file that parses but lacks something fills the slots before the gap
    // and stops, while a malformed file, a missing file or an unknown language gives English in
    // every slot. The names with "../" must count as unknown even though a path built from them
    // could lead to a real file.
    const std::vector<Case> cases = {
        {"Francuski", 2, "nema unos 22"},
        {"Spanski", 3, "nema citljivu velicinu"},
        {"Arapski", 2, "nema unos 22"},
        {"Nemacki", -1, "Neispravan fajl Lokalizacija/Nemacki"},
        {"Tajlandski", -1, "Nema fajla Lokalizacija/Tajlandski"},
        {"Klingon", -1, "Nepoznat jezik"},
        {"../Lokalizacija/Engleski", -1, "Nepoznat jezik"},
        {"Engleski/../../../etc/passwd", -1, "Nepoznat jezik"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.jezik);
        LoaderScene s;
        s.h.store().SetString("jezik", c.jezik);
        s.Load(Kinds()[0]);
        EXPECT_EQ(s.h.store().GetString("jezik"), c.jezik) << "the stored language is not rewritten";
        EXPECT_TRUE(s.h.Logged(c.logs));
        for (int k = 0; k < 63; ++k) {
            const int entry = xmlParser::brojkeZaTekstove[k];
            // For Francuski `loaded` is 2: slots 0 and 1 come from the French file, and slot 2
            // onwards still shows "built-in 2" and so on. For Arapski the two loaded slots are
            // compared with the raw entries, so shaping must not have happened.
            const std::string expected = c.loaded < 0 ? english.at(entry).text
                                         : k < c.loaded ? ShippedEntries(kGrupaLokalizacija, c.jezik).at(entry).text
                                                        : BuiltIn(k);
            EXPECT_EQ(s.Text(k), expected) << "slot " << k;
            // Latin in every case: Tajlandski ends up with English texts, and Arapski stops before
            // its font is applied.
            EXPECT_EQ(s.texts[k]->font, "latin") << "slot " << k;
        }
    }
}

TEST_F(BrokenFiles, OtherScreensKeepTheirBuiltInTextsButSwitchFonts) {
    ResourceRoot r(root_);
    // Copies, because the cases keep pointers to them and the lists returned by Kinds() are
    // temporaries.
    const Kind first = Kinds()[1], food = Kinds()[5];
    ASSERT_EQ(food.name, "XMLFood");
    struct Case {
        const Kind* kind;
        const char* jezik;
        int loaded;
        const char* font;
    };
    const std::vector<Case> cases = {
        {&first, "Tajlandski", 0, "thai"},  // no Thai file here: built-in texts, Thai font
        {&first, "Klingon", 0, "latin"},
        {&first, "Nemacki", 0, "latin"},
        {&first, "Francuski", 0, "latin"},  // 21 entries: entry 50 is missing at slot 0
        {&food, "Francuski", 0, "latin"},   // 2 entries: entry 39 is missing at slot 0
        {&food, "Nemacki", 0, "latin"},
        {&food, "Tajlandski", 0, "thai"},
        {&food, "Engleski", 5, "latin"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind->name + " " + c.jezik);
        LoaderScene s;
        s.h.store().SetString("jezik", c.jezik);
        s.Load(*c.kind);
        for (int k = 0; k < c.kind->texts; ++k) {
            // Checks both directions at once: a slot shows its built-in text exactly when it is at
            // or past `loaded`. With 0 no slot may change; with 5 all five XMLFood slots must.
            EXPECT_EQ(s.Text(k) == BuiltIn(k), k >= c.loaded) << "slot " << k;
            EXPECT_EQ(s.texts[k]->font, c.font);
        }
    }
}

TEST(PetHomeLoader, DevelopmentKeysStepThroughTheLanguagesOnRelease) {
    LoaderScene s;
    s.h.store().SetString("jezik", "Engleski");
    // A value that the keys must neither start from nor change: the first step still goes from
    // Engleski to Francuski, and the last check finds 4 again.
    s.h.store().SetInt("brojJezika", 4);
    s.Load(Kinds()[0]);
    // The press and the release each get a frame of their own, so the loader sees the key go down
    // and then up.
    auto press = [&](const char* key) {
        s.h.engine().input().KeyDown(key);
        s.h.Frame();
        s.h.engine().input().KeyUp(key);
        s.h.Frame();
    };
    struct Step { const char* key; const char* jezik; };
    // "z" steps forward and "x" back, each from where the last step ended. The third step goes
    // back past Engleski to Grcki, and the fourth goes forward from there to Engleski, so both
    // ends wrap.
    for (const Step& st : {Step{"z", "Francuski"}, Step{"x", "Engleski"}, Step{"x", "Grcki"}, Step{"z", "Engleski"}}) {
        press(st.key);
        EXPECT_EQ(s.h.store().GetString("jezik"), st.jezik) << st.key;
        EXPECT_EQ(s.Text(0), ShippedEntries(kGrupaLokalizacija, st.jezik).at(19).text) << st.jezik;
    }
    EXPECT_EQ(s.h.store().GetInt("brojJezika"), 4);
}

TEST(FirstSceneLoader, KeyZWrapsFromTheLastLanguageToTheFirst) {
    LoaderScene s;
    s.h.store().SetString("jezik", "Grcki");
    s.Load(Kinds()[1]);
    auto* l = static_cast<xmlPrvaScena*>(s.loader);
    // Sets the loader's position by hand; from 18 one "z" must arrive at Engleski.
    l->brojPom = 18;
    s.h.engine().input().KeyDown("z");
    s.h.Frame();
    s.h.engine().input().KeyUp("z");
    s.h.Frame();
    EXPECT_EQ(s.h.store().GetString("jezik"), "Engleski");
    // Slot 1 is TextContinue, which takes entry 72, so the shown text has changed along with the
    // stored language.
    EXPECT_EQ(s.Text(1), ShippedEntries(kGrupaLokalizacija, kEngleski).at(72).text);
}

TEST(Reminders, EveryLanguageHasItsTenTextsAndArabicComesShaped) {
    MemoryStore store;
    // No scene is needed: TekstPodsetnika gets the store and a number from 0 to 9, which is also
    // the entry number in the file.
    for (const Jezik& j : kJezici) {
        store.SetString("jezik", j.fajl);
        const auto raw = ShippedEntries(kGrupaNotifikacije, j.fajl);
        for (int i = 0; i < 10; ++i) {
            const std::string t = TekstPodsetnika(store, i);
            EXPECT_FALSE(t.empty()) << j.fajl << " " << i;
            EXPECT_EQ(t, std::string(j.fajl) == kArapski ? ShapeArabic(raw.at(i).text) : raw.at(i).text);
        }
    }
    // An unknown language gives an empty text, with no fall back to English.
    store.SetString("jezik", "Klingon");
    EXPECT_EQ(TekstPodsetnika(store, 4), "");
}

}  // namespace
}  // namespace purrlo
