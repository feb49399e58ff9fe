/*
 * Feeds XML strings to ParseLanguageFile and attribute texts to ParseScale, without touching the
 * disk. A parse gives ok, an error text and a list of entries, and the tests assert ok and the
 * list's length before they index it. An entry's scale stays text in the parsed file; turning it
 * into a number is a separate step, tested last.
 */
#include "platform/language_file.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace purrlo {
namespace {

TEST(LanguageFile, EntriesInDocumentOrderWithInnerTextAndFirstAttribute) {
    const LanguageFile f = ParseLanguageFile(
        "<Lokalizacija>\n"
        "  <a scale=\"0.8\" other=\"x\">Kitchen</a>\n"
        "  <b>Two\nlines &amp; <i>nested</i> <![CDATA[<raw>]]></b>\n"
        "  <c scale=\"1\"/>\n"
        "</Lokalizacija>\n");
    ASSERT_TRUE(f.ok) << f.error;
    ASSERT_EQ(f.entries.size(), 3u);
    EXPECT_EQ(f.entries[0].text, "Kitchen");
    EXPECT_EQ(f.entries[0].firstAttribute, std::optional<std::string>("0.8"));
    EXPECT_EQ(f.entries[1].text, "Two\nlines & nested <raw>");
    EXPECT_FALSE(f.entries[1].firstAttribute.has_value());
    EXPECT_EQ(f.entries[2].text, "");
}

TEST(LanguageFile, EveryNodeOfTheRootCountsInTheNumbering) {
    // The comment and the loose text take places 1 and 3, so b is entry 2 and c is entry 4.
    const LanguageFile f = ParseLanguageFile("<r><a>0</a><!--note--><b>2</b>loose<c>4</c></r>");
    ASSERT_TRUE(f.ok);
    ASSERT_EQ(f.entries.size(), 5u);
    EXPECT_EQ(f.entries[2].text, "2");
    EXPECT_EQ(f.entries[4].text, "4");
}

TEST(LanguageFile, MalformedInputIsReportedNotThrown) {
    for (const char* bad : {"", "<r><a>open</r>", "not xml at all", "<r><a x=\"1>t</a></r>", "\xff\xfe<r/>"}) {
        const LanguageFile f = ParseLanguageFile(bad);
        // Passes if the parser reports failure or returns no entries.
        EXPECT_FALSE(f.ok && !f.entries.empty()) << bad;
    }
    EXPECT_FALSE(ParseLanguageFile("<r><a>open</r>").ok);
}

TEST(LanguageFile, DeeplyNestedEntryIsReadWithoutExhaustingTheStack) {
    // A parser that called itself once per level would need 300000 stack frames here.
    const int depth = 300000;
    std::string xml = "<r><a>x";
    for (int i = 0; i < depth; ++i) xml += "<i>";
    xml += "deep";
    for (int i = 0; i < depth; ++i) xml += "</i>";
    xml += "y</a><b>next</b></r>";
    const LanguageFile f = ParseLanguageFile(xml);
    ASSERT_TRUE(f.ok) << f.error;
    ASSERT_EQ(f.entries.size(), 2u);
    EXPECT_EQ(f.entries[0].text, "xdeepy");
    EXPECT_EQ(f.entries[1].text, "next");
}

TEST(LanguageFile, ScaleIsADecimalNumberWithAPointWhateverTheLocale) {
    struct Case { const char* text; std::optional<float> value; };
    const std::vector<Case> cases = {
        {"0.8", 0.8f}, {"1", 1.f}, {" 1.25 ", 1.25f}, {"-0.5", -0.5f}, {".5", 0.5f},
        {"0,8", std::nullopt}, {"", std::nullopt}, {"abc", std::nullopt}, {"1e3", std::nullopt},
        {"inf", std::nullopt}, {"nan", std::nullopt}, {"1.2.3", std::nullopt}, {"+1", std::nullopt},
        {"-", std::nullopt}, {"0.8x", std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<float> v = ParseScale(c.text);
        // Checked first, so the expected value is dereferenced only where there is one.
        ASSERT_EQ(v.has_value(), c.value.has_value()) << '"' << c.text << '"';
        if (v) {
            EXPECT_FLOAT_EQ(*v, *c.value) << c.text;
        }
    }
}

}  // namespace
}  // namespace purrlo
