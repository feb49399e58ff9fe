// Every shipped language file of every text group: it parses, starts with its root
// element, keeps the English numbering, holds every entry a loader reads, has no
// empty entry, carries a readable scale where the group needs one, and is written
// in its own script.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "l10n/XMLMini.h"
#include "l10n/jezici.h"
#include "l10n/xmlParser.h"
#include "platform/language_file.h"
#include "platform/resources.h"

namespace purrlo {
namespace {

struct Group {
    const char* folder;
    const char* sufiks;
    bool scale;
    std::set<int> read;  // entries some loader or the needs model reads
};

std::vector<Group> Groups() {
    std::set<int> lok(xmlParser::brojkeZaTekstove.begin(), xmlParser::brojkeZaTekstove.end());
    lok.insert({50, 59, 72});
    std::set<int> mini, iks;
    for (auto* t : {&XMLMastermind2::kOpis, &XMLFood::kOpis, &XMLWatchOut::kOpis, &XMLJump::kOpis,
                    &XMLSpikes::kOpis, &XMLMini::kOpis})
        mini.insert(t->unosi.begin(), t->unosi.end());
    for (auto* t : {&IksOksXML::kOpis, &XMLMastermind::kOpis}) iks.insert(t->unosi.begin(), t->unosi.end());
    return {{kGrupaLokalizacija, "", true, lok},
            {"MiniGames/", "Interfejs", false, mini},
            {kGrupaIksOksMastermind, "", false, iks},
            {kGrupaNotifikacije, "", false, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
            {kGrupaMeniji, "", false, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}}};
}

// Code points of a UTF-8 string.
std::u32string Utf32(const std::string& s) {
    std::u32string out;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = s[i];
        int len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        char32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
        for (int k = 1; k < len && i + k < s.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out += cp;
        i += len;
    }
    return out;
}

bool InRange(const std::string& s, char32_t lo, char32_t hi) {
    for (char32_t c : Utf32(s))
        if (c >= lo && c <= hi) return true;
    return false;
}

// The script a language's texts must be written in (a letter of it in the text).
bool WrittenInItsScript(const std::string& jezik, const std::string& text) {
    if (jezik == "Ruski") return InRange(text, 0x0400, 0x04FF);
    if (jezik == "Grcki") return InRange(text, 0x0370, 0x03FF);
    if (jezik == "Arapski") return InRange(text, 0x0600, 0x06FF);
    if (jezik == "Tajlandski") return InRange(text, 0x0E00, 0x0E7F);
    if (jezik == "Vietnamski") return InRange(text, 0x00C0, 0x1EFF);  // its tone marks
    return !InRange(text, 0x0370, 0x0E7F);  // Latin-script languages, Serbian included
}

// The Thai and Arabic fonts hold their own script and little else (no Latin letters,
// Noto Sans Thai not even digits or "!"), and text objects have no fallback font:
// any other character would be drawn as a box.
bool DrawableInItsFont(const std::string& jezik, const std::string& text) {
    const std::u32string allowedAscii = jezik == "Arapski" ? U" .,:!-\n0123456789" : U" -\n";
    char32_t lo = 0, hi = 0;
    if (jezik == "Tajlandski") lo = 0x0E00, hi = 0x0E7F;
    else if (jezik == "Arapski") lo = 0x0600, hi = 0x06FF;
    else return true;  // the ordinary font covers Latin, Greek, Cyrillic and Vietnamese
    for (char32_t c : Utf32(text))
        if (!(c >= lo && c <= hi) && allowedAscii.find(c) == std::u32string::npos) return false;
    return true;
}

std::string Trim(std::string s) {
    const char* ws = " \t\r\n";
    s.erase(0, s.find_first_not_of(ws));
    s.erase(s.find_last_not_of(ws) + 1);
    return s;
}

TEST(LanguageFiles, EveryGroupAndLanguageIsCompleteAndWellFormed) {
    for (const Group& g : Groups()) {
        const std::string englishPath = std::string(g.folder) + kEngleski + g.sufiks;
        const std::vector<LanguageEntry> english =
            ParseLanguageFile(Resources::LoadText(englishPath).value_or("")).entries;
        ASSERT_GT(english.size(), static_cast<size_t>(*g.read.rbegin())) << englishPath;
        for (const Jezik& j : kJezici) {
            const std::string path = std::string(g.folder) + j.fajl + g.sufiks;
            SCOPED_TRACE(path);
            const std::optional<std::string> raw = Resources::LoadText(path);
            ASSERT_TRUE(raw.has_value()) << "missing";
            ASSERT_TRUE(raw->size() > 1 && (*raw)[0] == '<' && (*raw)[1] != '?' && (*raw)[1] != '!')
                << "the root element must be the first node";
            const LanguageFile f = ParseLanguageFile(*raw);
            ASSERT_TRUE(f.ok) << f.error;
            ASSERT_EQ(f.entries.size(), english.size()) << "numbering differs from English";
            int sameAsEnglish = 0, inScript = 0;
            for (size_t i = 0; i < f.entries.size(); ++i) {
                const LanguageEntry& e = f.entries[i];
                const bool read = g.read.count(static_cast<int>(i)) > 0;
                EXPECT_FALSE(Trim(e.text).empty()) << "entry " << i << " is empty";
                if (read) {
                    EXPECT_NE(Trim(e.text), "-") << "entry " << i << " is read but holds the filler";
                }
                if (g.scale) {
                    std::optional<float> s = e.firstAttribute ? ParseScale(*e.firstAttribute) : std::nullopt;
                    EXPECT_TRUE(s && *s > 0.3f && *s <= 1.5f) << "entry " << i << " has no usable scale";
                }
                if (!read) continue;
                EXPECT_TRUE(DrawableInItsFont(j.fajl, e.text)) << "entry " << i << " has characters its font lacks";
                sameAsEnglish += e.text == english[i].text;
                inScript += WrittenInItsScript(j.fajl, e.text);
            }
            const int n = static_cast<int>(g.read.size());
            if (std::string(j.fajl) != kEngleski) {
                EXPECT_LE(sameAsEnglish * 100, n * 20) << sameAsEnglish << " of " << n << " entries left in English";
            }
            // Brand names ("MasterMind", "OK") may stay in Latin letters.
            EXPECT_GE(inScript * 100, n * 85) << "only " << inScript << " of " << n << " entries in the language's script";
        }
    }
}

}  // namespace
}  // namespace purrlo
