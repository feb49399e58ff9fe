#include "platform/message.h"

#include <charconv>
#include <cmath>

#include "platform/trace.h"

namespace purrlo {

namespace {
// Shortest text that reads back as the same float, always with a point
// ("1.0", "0.5", "1e+20" stays as is).
std::string FormatFloat(float f) {
    if (std::isnan(f)) return "nan";
    if (std::isinf(f)) return f > 0 ? "inf" : "-inf";
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, f);
    std::string s(buf, res.ptr);
    if (s.find_first_of(".e") == std::string::npos) s += ".0";
    return s;
}
}  // namespace

std::string FormatMessageArg(const MessageArg& arg) {
    if (auto* i = std::get_if<int>(&arg)) return std::to_string(*i);
    if (auto* f = std::get_if<float>(&arg)) return FormatFloat(*f);
    if (auto* s = std::get_if<std::string>(&arg)) return QuoteForTrace(*s);
    return {};
}

}  // namespace purrlo
