/*
 * Converts between local seconds since 1970 and a decimal string holding a 64-bit value:
 * 100-nanosecond UTC ticks since year 1 in the low 62 bits, kind flags in the top two. Decoding
 * returns the encoded seconds only when given the same UTC offset.
 */
#include "platform/timestamp.h"

#include <charconv>

namespace purrlo {

namespace {
constexpr int64_t kTicksPerSecond = 10'000'000;
constexpr int64_t kSecondsFrom0001To1970 = 62'135'596'800;
// 9999-12-31 23:59:59.9999999, the last representable moment.
constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;
constexpr uint64_t kLocalKind = 1ull << 63;
constexpr uint64_t kUtcKind = 1ull << 62;
constexpr uint64_t kTicksMask = (1ull << 62) - 1;
}  // namespace

std::string TimeStamp::Encode(int64_t localSeconds, int64_t utcOffsetSeconds) {
    int64_t utcSeconds = localSeconds - utcOffsetSeconds;
    int64_t ticks = (utcSeconds + kSecondsFrom0001To1970) * kTicksPerSecond;
    if (ticks < 0) ticks = 0;
    if (ticks > kMaxTicks) ticks = kMaxTicks;
    // The largest tick count is below 2^62, so the flag cannot collide with it. Bit 63 is the sign
    // bit, so the string starts with a minus.
    uint64_t bits = static_cast<uint64_t>(ticks) | kLocalKind;
    return std::to_string(static_cast<int64_t>(bits));
}

std::optional<int64_t> TimeStamp::Decode(const std::string& text, int64_t utcOffsetSeconds) {
    int64_t value = 0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    auto res = std::from_chars(first, last, value);
    // The whole string must be one number in range; trailing characters are refused.
    if (res.ec != std::errc() || res.ptr != last || text.empty()) return std::nullopt;
    uint64_t bits = static_cast<uint64_t>(value);
    int64_t ticks = static_cast<int64_t>(bits & kTicksMask);
    if (ticks > kMaxTicks) return std::nullopt;
    int64_t seconds = ticks / kTicksPerSecond - kSecondsFrom0001To1970;
    // Local and UTC stamps both hold UTC ticks; a stamp without a kind is taken as local.
    if (bits & (kLocalKind | kUtcKind)) seconds += utcOffsetSeconds;
    return seconds;
}

int64_t TimeStamp::MinutesBetween(int64_t earlierLocalSeconds, int64_t laterLocalSeconds) {
    // Truncates toward zero: 119 seconds give 1, and -59 give 0.
    return (laterLocalSeconds - earlierLocalSeconds) / 60;
}

}  // namespace purrlo
