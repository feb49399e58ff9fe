#include "platform/trace.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace purrlo {

void Trace::Emit(const std::string& kind, const std::string& fields) {
    if (!sink) return;
    char stamp[32];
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
    if (std::isnan(f)) return "nan";
    if (std::isinf(f)) return f > 0 ? "inf" : "-inf";
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, f);
    std::string s(buf, res.ptr);
    if (s.find_first_of(".e") == std::string::npos) s += ".0";
    return s;
}

std::string QuoteForTrace(const std::string& s) {
    std::string out;
    out.reserve(s.size() + 2);
    out += '"';
    for (unsigned char c : s) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20 || c == 0x7f) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\x%02x", c);
                    out += buf;
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    out += '"';
    return out;
}

}  // namespace purrlo
