#pragma once
// Text that reaches the log or the trace comes from files and the store, so it may be
// huge or not UTF-8 at all. These keep such lines short and readable.
#include <cstddef>
#include <string>
#include <string_view>

namespace purrlo {

// Length of the valid UTF-8 sequence starting at s[i], or 0 when the byte there
// does not start one (overlong forms, surrogates and values past U+10FFFF included).
size_t Utf8SequenceLength(std::string_view s, size_t i);

// `s` with every byte that is not part of valid UTF-8 written as \xNN, cut after
// about `cap` bytes of `s` (at a character boundary) with the full length added:
// "...(5242880 bytes)".
std::string SafeText(std::string_view s, size_t cap);

// The length of the longest prefix of `s` of at most `max` bytes that does not end
// inside a UTF-8 character (a cut there would leave half a character).
size_t Utf8CutLength(std::string_view s, size_t max);

// The form for a value quoted in a log line: SafeText at 200 bytes.
inline std::string LogValue(std::string_view s) { return SafeText(s, 200); }

}  // namespace purrlo
