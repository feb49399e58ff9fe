/*
 * Turns events into text lines and hands them to a sink the owner plugs in. Emit puts the time and
 * kind in front of fields the caller has already formatted, so strings and floats should go
 * through QuoteForTrace and FormatFloatForTrace first. The quoting turns line breaks into escapes,
 * which keeps one event on one line.
 */
#include "platform/trace.h"
#include "platform/float_text.h"

#include "platform/utf8_safe.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace purrlo {

namespace {
// A quoted value longer than this is cut, with its length said after the quotes.
constexpr size_t kMostQuotedBytes = 4096;
}  // namespace

void Trace::Emit(const std::string& kind, const std::string& fields) {
    if (!sink) return;
    char stamp[32];
    // Without a clock the line still gets a stamp, "0.000".
    std::snprintf(stamp, sizeof stamp, "%.3f", clock ? clock() : 0.0);
    std::string line;
    line.reserve(kind.size() + fields.size() + 16);
    line += stamp;
    line += ' ';
    line += kind;
    if (!fields.empty()) {
        line += ' ';
        line += fields;
    }
    sink(line);
}

std::string FormatFloatForTrace(float f) {
    // Must come before the ".0" step: "inf" holds neither a point nor an "e" and would become
    // "inf.0".
    if (std::isnan(f)) return "nan";
    if (std::isinf(f)) return f > 0 ? "inf" : "-inf";
    std::string s = ShortestFloatText(f);
    if (s.find_first_of(".e") == std::string::npos) s += ".0";
    return s;
}

std::string QuoteForTrace(const std::string& s) {
    std::string out;
    out.reserve(s.size() + 2);
    out += '"';
    size_t i = 0;
    for (; i < s.size() && i < kMostQuotedBytes; ++i) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default: {
                // Zero sends the byte to the \xNN form: control characters, 0x7f and bytes that
                // start no valid sequence.
                size_t n = c < 0x80 ? (c < 0x20 || c == 0x7f ? 0 : 1) : Utf8SequenceLength(s, i);
                if (n == 0) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\x%02x", c);
                    out += buf;
                } else {
                    out.append(s, i, n);
                    // The loop's own ++i covers the last byte of the sequence.
                    i += n - 1;
                }
            }
        }
    }
    out += '"';
    if (i < s.size()) out += "...(" + std::to_string(s.size()) + " bytes)";
    return out;
}

}  // namespace purrlo
