#pragma once
// Stored time stamps: local time converted to UTC, as 100 ns ticks since
// 0001-01-01 00:00 in bits 0-61, bit 63 set to mark a local time, written as a
// signed decimal (so the number is negative).
#include <cstdint>
#include <optional>
#include <string>

#include "platform/clock.h"

namespace purrlo {

class TimeStamp {
public:
    // Encodes the local moment `localSeconds` (seconds since 1970 local) with its UTC offset.
    static std::string Encode(int64_t localSeconds, int64_t utcOffsetSeconds);
    static std::string Now(const WallClock& clock) {
        return Encode(clock.LocalSeconds(), clock.UtcOffsetSeconds());
    }
    // Decodes to local seconds since 1970; nullopt for text that does not parse or
    // holds ticks out of range.
    static std::optional<int64_t> Decode(const std::string& text, int64_t utcOffsetSeconds);
    // Whole minutes from `earlier` to `later` (negative when the clock went back),
    // truncated toward zero.
    static int64_t MinutesBetween(int64_t earlierLocalSeconds, int64_t laterLocalSeconds);
};

}  // namespace purrlo
