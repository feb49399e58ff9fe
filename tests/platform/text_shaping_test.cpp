/*
 * Checks that Arabic text is turned into joined letter forms in display order, while digits and
 * Latin text stay readable. The shaper takes and returns UTF-8, so a small decoder turns its
 * output into code points where single letters matter. The first tests pin exact forms; the table
 * then compares whole strings, and the last test covers mixed text.
 */
#include "platform/text_shaping.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace purrlo {
namespace {

std::u32string Utf32(const std::string& s) {
    std::u32string out;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = s[i];
        // The lead byte gives the length, and each following byte adds six bits: EF BB A1 becomes
        // F, then 3FB, then FEE1. Input must consist of whole UTF-8 sequences.
        int len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        char32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
        for (int k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out += cp;
        i += len;
    }
    return out;
}

bool IsBaseArabicLetter(char32_t c) { return c >= 0x0621 && c <= 0x064A; }

TEST(ShapeArabic, JoinsLettersIntoPresentationFormsInDisplayOrder) {
    // "سلام": seen, lam, alef, meem. Display order starts with the last letter.
    const std::u32string out = Utf32(ShapeArabic("سلام"));
    // Stops here on an empty result, because front() and back() below need at least one character.
    ASSERT_FALSE(out.empty());
    for (char32_t c : out) EXPECT_FALSE(IsBaseArabicLetter(c)) << std::hex << static_cast<unsigned>(c);
    EXPECT_EQ(out.front(), U'\uFEE1');  // meem, isolated (alef does not join forward)
    EXPECT_EQ(out.back(), U'\uFEB3');   // seen, initial form
}

TEST(ShapeArabic, LamAlefBecomesOneLigatureWithoutFiller) {
    const std::u32string out = Utf32(ShapeArabic("لا"));
    // Comparing the whole string also proves that nothing is left beside the ligature.
    EXPECT_EQ(out, std::u32string(U"\uFEFB"));
}

TEST(ShapeArabic, OptionsAndEdgeCases) {
    struct Case { const char* what; std::string in; std::string expected; };
    // Rows whose expected value calls the shaper only prove that two inputs shape alike; the forms
    // themselves are pinned by the tests above.
    const std::vector<Case> cases = {
        {"diacritics are removed", "مَرْحَبًا", ShapeArabic("مرحبا")},
        {"shadda is removed", "قطّة", ShapeArabic("قطة")},
        {"digits become Eastern Arabic and keep their order", "10", "\u0661\u0660"},
        {"latin text keeps its order", "Purrlo", "Purrlo"},
        {"empty text", "", ""},
        {"invalid bytes are dropped", "ab\xff\xfe" "c", "abc"},
        {"lines are shaped one by one", "سلام\nمرحبا", ShapeArabic("سلام") + "\n" + ShapeArabic("مرحبا")},
    };
    for (const Case& c : cases) EXPECT_EQ(ShapeArabic(c.in), c.expected) << c.what;
}

TEST(ShapeArabic, NumberInsideArabicSentenceStaysReadable) {
    // "level 10" in Arabic: the digits must come out as ١٠ (one, zero), not reversed.
    const std::string out = ShapeArabic("المستوى 10");
    EXPECT_NE(out.find("\u0661\u0660"), std::string::npos);
    // Asked of the shaped text, so presentation forms must count as Arabic letters too, not just
    // the base range.
    EXPECT_TRUE(HasArabicLetters(out));
    EXPECT_FALSE(HasArabicLetters("Score 10"));
}

}  // namespace
}  // namespace purrlo
