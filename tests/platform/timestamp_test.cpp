/*
 * Checks the text form of saved moments and the clock helpers beneath it. A date text is parsed
 * into local seconds, encoded with a UTC offset into a signed 64-bit number, and decoded again
 * with the same or another offset. Bad stamps, impossible dates and the rounding of minutes and
 * fractions are covered as well.
 */
#include "platform/timestamp.h"

#include <gtest/gtest.h>

#include "platform/clock.h"

using namespace purrlo;

namespace {
// Returns the wall time as seconds with no zone applied; the offset is passed separately to Encode
// and Decode. A non-fatal check is used because gtest's ASSERT macros need a void function.
int64_t At(const char* text) {
    LocalDateTime t;
    EXPECT_TRUE(ParseDateTime(text, t)) << text;
    return ToEpochSeconds(t);
}
}  // namespace

TEST(TimeStamp, EncodesLocalTimeAsNegativeUtcTicks) {
    // 09:00 local at UTC+1 is 08:00 UTC: 639028512000000000 ticks with bit 63 set.
    EXPECT_EQ(TimeStamp::Encode(At("2026-01-01T09:00:00"), 3600), "-8584343524854775808");
}

TEST(TimeStamp, RoundTripsAcrossOffsetsAndDates) {
    struct Case { const char* when; int64_t offset; };
    // Several rows change date on the way to UTC: 00:30 at +3600 is 23:30 the day before. Others
    // take a leap day, a half-hour offset, times before 1970 and both ends of the calendar.
    const Case cases[] = {
        {"2026-01-01T09:00:00", 0},      {"2026-01-01T00:30:00", 3600},  {"2025-12-31T23:59:59", -18000},
        {"2024-02-29T12:00:00", 19800},  {"1999-06-15T06:07:08", 0},     {"0001-01-02T00:00:00", 0},
        {"9999-12-31T12:00:00", 0},      {"1969-12-31T23:00:00", 7200},
    };
    for (const auto& c : cases) {
        std::string text = TimeStamp::Encode(At(c.when), c.offset);
        EXPECT_EQ(text[0], '-') << c.when;
        auto back = TimeStamp::Decode(text, c.offset);
        ASSERT_TRUE(back.has_value()) << c.when;
        EXPECT_EQ(*back, At(c.when)) << c.when << " offset " << c.offset;
    }
}

TEST(TimeStamp, ReadingAtAnotherOffsetShowsTheSameMomentInTheNewZone) {
    std::string text = TimeStamp::Encode(At("2026-03-01T10:00:00"), 3600);  // 09:00 UTC
    EXPECT_EQ(TimeStamp::Decode(text, 7200), At("2026-03-01T11:00:00"));
}

TEST(TimeStamp, RejectsTextThatIsNotAStamp) {
    const char* bad[] = {"", "abc", "12a", " -8584343524854775808", "-8584343524854775808 ", "1.5", "--5",
                         "99999999999999999999"};  // the last does not fit 64 bits
    for (const char* text : bad) EXPECT_FALSE(TimeStamp::Decode(text, 0).has_value()) << '"' << text << '"';
    // Bit 63 set and ticks past 9999-12-31: out of range.
    int64_t tooLate = static_cast<int64_t>((1ull << 63) | 3'155'378'976'000'000'000ull);
    // The number itself is well formed and fits 64 bits, so only the range check can refuse it.
    EXPECT_FALSE(TimeStamp::Decode(std::to_string(tooLate), 0).has_value());
    // Bit 63 set with zero ticks is 0001-01-01 00:00, a real (if odd) moment.
    EXPECT_TRUE(TimeStamp::Decode("-9223372036854775808", 0).has_value());
}

TEST(TimeStamp, MinutesBetweenAreWholeAndSigned) {
    struct Case { int64_t from, to, minutes; };
    // Division rounds towards zero: -59 seconds give 0 and -61 give -1, where rounding down would
    // give -1 and -2.
    const Case cases[] = {{0, 59, 0}, {0, 60, 1}, {0, 119, 1}, {100, 100, 0}, {0, -59, 0}, {0, -61, -1},
                          {At("2026-01-01T09:00:00"), At("2026-01-02T09:00:00"), 1440}};
    for (const auto& c : cases) EXPECT_EQ(TimeStamp::MinutesBetween(c.from, c.to), c.minutes) << c.from << "->" << c.to;
}

TEST(Clock, ParsesOnlyRealDates) {
    LocalDateTime t;
    EXPECT_TRUE(ParseDateTime("2024-02-29T23:59:59", t));
    EXPECT_EQ(t.day, 29);
    EXPECT_TRUE(ParseDateTime("2026-01-01T09:00", t));
    for (const char* bad : {"2025-02-29T00:00:00", "2026-13-01T00:00:00", "2026-01-01T24:00:00", "2026-01-01",
                            "2026-01-01T09:00:00Z", "yesterday", ""})
        EXPECT_FALSE(ParseDateTime(bad, t)) << bad;
    EXPECT_EQ(FromEpochSeconds(At("1960-05-06T07:08:09")).year, 1960);
    // One second before the epoch is 23:59:59 on the previous day, so negative seconds must borrow
    // from the day.
    EXPECT_EQ(FromEpochSeconds(-1).hour, 23);
}

TEST(Clock, ManualClockAddsFractionsOfSeconds) {
    ManualClock c(1000);
    // Each step is less than a second, so the clock has to carry the remainder between calls;
    // dropping it would leave the time at 1000.
    for (int i = 0; i < 60; ++i) c.AddSeconds(1.0 / 60);
    EXPECT_EQ(c.LocalSeconds(), 1001);
    c.AddMinutes(-2);
    EXPECT_EQ(c.LocalSeconds(), 881);
}
