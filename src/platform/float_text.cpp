/*
 * Writes a float as its shortest round-trip text and reads such text back strictly. The writer
 * finds the fewest digits that restore the float, lays them out in fixed and scientific form and
 * keeps the shorter; the reader checks the syntax by hand before strtof sees the text.
 */
#include "platform/float_text.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace purrlo {

namespace {

// The decimal digits (no point) and exponent of the first digit of the shortest text
// that reads back as `f` (finite, positive).
void ShortestDigits(float f, std::string& digits, int& exponent) {
    char buf[48];
    // Nine significant digits restore any float, so the loop needs no more. 0.1f already stops at
    // one digit: "1e-01" gives digits "1" and exponent -1.
    for (int precision = 1; precision <= 9; ++precision) {
        std::snprintf(buf, sizeof buf, "%.*e", precision - 1, static_cast<double>(f));
        if (std::strtof(buf, nullptr) == f || precision == 9) break;
    }
    std::string s = buf;
    size_t e = s.find('e');
    exponent = std::atoi(s.c_str() + e + 1);
    digits.clear();
    for (size_t i = 0; i < e; ++i)
        if (s[i] != '.') digits += s[i];
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
}

std::string Scientific(const std::string& d, int exponent) {
    std::string s(1, d[0]);
    if (d.size() > 1) s += "." + d.substr(1);
    char e[16];
    std::snprintf(e, sizeof e, "e%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    return s + e;
}

// A whole number is written with all its digits, as the exact value (like printf's %.0f).
std::string Fixed(float f, const std::string& d, int exponent) {
    int n = static_cast<int>(d.size());
    // 0.05 has digits "5" and exponent -2, so one zero goes between the point and the 5.
    if (exponent < 0) return "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + d;
    if (n - 1 <= exponent) {
        char buf[64];
        // Padding the short digits with zeros would be wrong here: 2^30 has digits 10737418, yet
        // must print as 1073741824.
        std::snprintf(buf, sizeof buf, "%.0f", static_cast<double>(f));
        return buf;
    }
    return d.substr(0, static_cast<size_t>(exponent + 1)) + "." + d.substr(static_cast<size_t>(exponent + 1));
}

bool Digits(std::string_view t, size_t& i) {
    size_t start = i;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i;
    return i > start;
}

}  // namespace

std::string ShortestFloatText(float f) {
    if (std::isnan(f)) return "nan";
    std::string sign = std::signbit(f) ? "-" : "";
    if (std::isinf(f)) return sign + "inf";
    // ShortestDigits expects a positive number, so zero is answered before it.
    if (f == 0) return sign + "0";
    std::string digits;
    int exponent = 0;
    ShortestDigits(std::fabs(f), digits, exponent);
    std::string fixed = Fixed(std::fabs(f), digits, exponent), sci = Scientific(digits, exponent);
    // A tie goes to fixed: 10000 stays, as "1e+04" is no shorter, but 100000 becomes "1e+05".
    return sign + (fixed.size() <= sci.size() ? fixed : sci);
}

std::optional<float> ParseFloatText(std::string_view text, FloatSyntax syntax) {
    size_t i = 0;
    if (i < text.size() && text[i] == '-') ++i;
    bool whole = Digits(text, i), fraction = false;
    if (i < text.size() && text[i] == '.') {
        ++i;
        fraction = Digits(text, i);
    }
    // One digit on either side of the point is enough: "5." and ".5" pass, "-" and "." do not.
    if (!whole && !fraction) return std::nullopt;
    if (syntax == FloatSyntax::General && i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        if (!Digits(text, i)) return std::nullopt;
    }
    // In Fixed syntax an exponent is left unread above and refused here.
    if (i != text.size()) return std::nullopt;
    // strtof needs a terminating zero, which a string_view does not promise.
    std::string copy(text);
    errno = 0;
    float v = std::strtof(copy.c_str(), nullptr);
    // Tiny values become subnormal floats; only the underflow to zero is out of range.
    if (!std::isfinite(v) || (errno == ERANGE && v == 0)) return std::nullopt;
    return v;
}

}  // namespace purrlo
