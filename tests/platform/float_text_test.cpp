// Our float text against the shortest round-trip output of the C++ library, so traces
// read the same on every build.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>

#include "platform/float_text.h"

namespace purrlo {
namespace {

// Checks both directions of the float text: writing gives the fewest digits that still identify
// the float, and reading accepts a complete number or returns nothing. Writing is compared with
// fixed cases and, where the library offers it, with std::to_chars on many random bit patterns.
// The last test joins the two and asks for the identical float back.
TEST(FloatText, WritesTheShortestTextThatReadsBack) {
    // The shorter of plain and exponent form is expected, and plain wins a tie: 0.0001 (6
    // characters) becomes "1e-04" (5), while "0.00015" and "1.5e-04" both take 7. Plain whole
    // numbers show the stored value, so 123456789 reads 123456792.
    const struct {
        float value;
        const char* text;
    } cases[] = {
        {0.f, "0"}, {-0.f, "-0"}, {1.f, "1"}, {-1.f, "-1"}, {0.1f, "0.1"}, {0.02f, "0.02"},
        {1.f / 3, "0.33333334"}, {2.f / 3, "0.6666667"}, {100.f, "100"}, {123456.f, "123456"},
        {1e7f, "1e+07"}, {123456789.f, "123456792"}, {1e16f, "1e+16"}, {1.5e16f, "1.5e+16"}, {16777216.f, "16777216"},
        {0.0001f, "1e-04"}, {0.00015f, "0.00015"}, {1e-5f, "1e-05"}, {1.25e-7f, "1.25e-07"}, {3.4028235e38f, "3.4028235e+38"},
        {1.1754944e-38f, "1.1754944e-38"}, {1e-45f, "1e-45"}, {-273.15f, "-273.15"}, {0.3f, "0.3"},
        {std::numeric_limits<float>::infinity(), "inf"}, {-std::numeric_limits<float>::infinity(), "-inf"},
        {std::nanf(""), "nan"},
    };
    for (const auto& c : cases) EXPECT_EQ(ShortestFloatText(c.value), c.text) << c.text;
}

#if defined(__cpp_lib_to_chars) && !defined(__EMSCRIPTEN__)
TEST(FloatText, MatchesTheLibraryOnManyFloats) {
    // The fixed seed gives the same floats on every run, so a mismatch can be repeated.
    std::mt19937 rng(7);
    int mismatches = 0;
    for (int i = 0; i < 200000 && mismatches < 5; ++i) {
        uint32_t bits = rng();
        // Keeps sign and fraction but sets the exponent field to 110..149, which is 2^-17 to 2^22
        // after the bias of 127. Purely random bits would seldom land there.
        if (i % 2) bits = (bits & 0x807fffff) | ((110 + bits % 40) << 23);  // the common range too
        float f;
        std::memcpy(&f, &bits, sizeof f);
        if (!std::isfinite(f)) continue;
        char buf[64];
        auto r = std::to_chars(buf, buf + sizeof buf, f);
        // to_chars writes no terminating zero, so the end has to come from r.ptr.
        std::string want(buf, r.ptr);
        if (ShortestFloatText(f) != want) {
            ++mismatches;
            ADD_FAILURE() << want << " written as " << ShortestFloatText(f);
        }
    }
}
#endif

TEST(FloatText, ReadsOnlyWholeNumbers) {
    // Spaces, a leading plus, a decimal comma and hex are refused. Numbers out of range give
    // nothing rather than infinity or zero, as with 1e39 and 1e-50.
    const struct {
        const char* text;
        FloatSyntax syntax;
        std::optional<float> want;
    } cases[] = {
        {"1.5", FloatSyntax::General, 1.5f}, {"-2", FloatSyntax::General, -2.f}, {".5", FloatSyntax::General, 0.5f},
        {"5.", FloatSyntax::General, 5.f}, {"2e3", FloatSyntax::General, 2000.f}, {"1E-2", FloatSyntax::General, 0.01f},
        {"0.33333334", FloatSyntax::General, 1.f / 3}, {"2e3", FloatSyntax::Fixed, std::nullopt},
        {"", FloatSyntax::General, std::nullopt}, {"-", FloatSyntax::General, std::nullopt},
        {".", FloatSyntax::General, std::nullopt}, {"+1", FloatSyntax::General, std::nullopt},
        {" 1", FloatSyntax::General, std::nullopt}, {"1 ", FloatSyntax::General, std::nullopt},
        {"1e", FloatSyntax::General, std::nullopt}, {"1,5", FloatSyntax::General, std::nullopt},
        {"inf", FloatSyntax::General, std::nullopt}, {"nan", FloatSyntax::General, std::nullopt},
        {"0x10", FloatSyntax::General, std::nullopt}, {"1e39", FloatSyntax::General, std::nullopt},
        {"--1", FloatSyntax::General, std::nullopt}, {"1e-50", FloatSyntax::General, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseFloatText(c.text, c.syntax), c.want) << c.text;
}

TEST(FloatText, WrittenTextReadsBackExactly) {
    for (float f : {0.1f, 1.f / 3, 3.4028235e38f, 1e-45f, -1234.5678f, 7e-10f}) {
        // The default syntax must take exponents, since 1e-45 is written with one.
        auto back = ParseFloatText(ShortestFloatText(f));
        ASSERT_TRUE(back.has_value()) << ShortestFloatText(f);
        EXPECT_EQ(*back, f);
    }
}

}  // namespace
}  // namespace purrlo
