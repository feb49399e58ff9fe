// The stored time stamps ("StaroVremeKuhinja" and its twins) as arbitrary text:
// decoding never fails loudly, and what decodes encodes back to a stamp that
// decodes to the same moment.
#include <cstdlib>
#include <string>

#include "fuzz_game.h"
#include "platform/timestamp.h"

namespace purrlo::fuzz {

int TimeStamps(const uint8_t* data, size_t size) {
    Bytes in(data, size);
    const int64_t offset = static_cast<int64_t>(in.Int() % (14 * 3600));
    const std::string text(in.Rest());
    auto seconds = TimeStamp::Decode(text, offset);
    // Round trips are promised for moments a clock can show (years 1900 to 9000);
    // stamps near year 1 decode, but their UTC moment may fall before the epoch of ticks.
    constexpr int64_t kFrom = -2208988800LL, kTo = 221845392000LL;
    if (seconds && *seconds > kFrom && *seconds < kTo) {
        auto again = TimeStamp::Decode(TimeStamp::Encode(*seconds, offset), offset);
        if (!again || *again != *seconds) std::abort();  // a stamp that does not survive its own round trip
    }
    return 0;
}

}  // namespace purrlo::fuzz

PURRLO_FUZZ_TARGET(TimeStamps)
