/*
 * Checks UTF-8 bytes without decoding them: SafeText asks Utf8SequenceLength at each position
 * whether to copy or escape, while Utf8CutLength just steps back over continuation bytes.
 */
#include "platform/utf8_safe.h"

#include <cstdio>

namespace purrlo {

size_t Utf8SequenceLength(std::string_view s, size_t i) {
    auto at = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char c = at(i);
    if (c < 0x80) return 1;
    size_t n;
    // The lead byte can narrow this: after e0 it starts at a0, so the overlong e0 80 80 fails;
    // after ed it ends at 9f, so the surrogate ed a0 80 fails.
    unsigned lo = 0x80, hi = 0xbf;  // allowed range of the second byte
    if (c >= 0xc2 && c <= 0xdf) n = 2;
    else if (c >= 0xe0 && c <= 0xef) {
        n = 3;
        if (c == 0xe0) lo = 0xa0;
        if (c == 0xed) hi = 0x9f;
    } else if (c >= 0xf0 && c <= 0xf4) {
        n = 4;
        if (c == 0xf0) lo = 0x90;
        if (c == 0xf4) hi = 0x8f;
    } else {
        return 0;
    }
    if (i + n > s.size()) return 0;
    if (at(i + 1) < lo || at(i + 1) > hi) return 0;
    for (size_t k = 2; k < n; ++k)
        if ((at(i + k) & 0xc0) != 0x80) return 0;
    return n;
}

size_t Utf8CutLength(std::string_view s, size_t max) {
    if (s.size() <= max) return s.size();
    // For 61 c3 a9 with max 2, s[2] is a continuation byte, so the cut moves back to 1.
    size_t n = max;
    while (n > 0 && (static_cast<unsigned char>(s[n]) & 0xc0) == 0x80) --n;
    return n;
}

std::string SafeText(std::string_view s, size_t cap) {
    std::string out;
    out.reserve(s.size() < cap ? s.size() : cap + 24);
    size_t i = 0;
    // The cap is tested only where a character starts: a four-byte one at 199 with cap 200 is
    // copied whole.
    while (i < s.size() && i < cap) {
        size_t n = Utf8SequenceLength(s, i);
        if (n == 0) {
            char buf[5];
            std::snprintf(buf, sizeof buf, "\\x%02x", static_cast<unsigned char>(s[i]));
            out += buf;
            ++i;
        } else {
            out.append(s.substr(i, n));
            i += n;
        }
    }
    if (i < s.size()) out += "...(" + std::to_string(s.size()) + " bytes)";
    return out;
}

}  // namespace purrlo
