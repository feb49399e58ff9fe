/*
 * Turns logical-order UTF-8 into the display-order string a renderer can draw glyph by glyph from
 * left to right. Text is decoded to code points, split at line feeds, and each line goes through
 * FriBidi on its own before being encoded again. Control runs from ShapeArabic to ShapeLine, which
 * appends to one shared output string. The letter test reuses the same decoder but does no
 * shaping.
 */
#include "platform/text_shaping.h"

#include <fribidi.h>

#include <vector>

namespace purrlo {
namespace {

// Decodes UTF-8, dropping bytes that do not form a valid sequence.
std::vector<FriBidiChar> DecodeUtf8(std::string_view s) {
    std::vector<FriBidiChar> out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        int len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        // A stray continuation byte or a sequence cut off by the end of the text costs one byte,
        // so decoding picks up again at the next one. For E2 82 41, the E2 fails, 82 is no lead
        // byte, and 41 survives as 'A'.
        if (len == 0 || i + len > s.size()) { ++i; continue; }
        FriBidiChar cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
        bool ok = true;
        for (int k = 1; k < len; ++k) {
            unsigned char cc = static_cast<unsigned char>(s[i + k]);
            if ((cc & 0xC0) != 0x80) { ok = false; break; }
            cp = (cp << 6) | (cc & 0x3F);
        }
        // Indexed by sequence length, this rejects overlong forms: C0 80 decodes to 0, below the
        // two-byte minimum 0x80, and both bytes are dropped.
        static const FriBidiChar kMin[5] = {0, 0, 0x80, 0x800, 0x10000};
        if (!ok || cp < kMin[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) { ++i; continue; }
        out.push_back(cp);
        i += len;
    }
    return out;
}

// Expects a code point of at most 0x10FFFF. U+0660 takes the two-byte branch and gives D9 A0.
void EncodeUtf8(FriBidiChar cp, std::string& out) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Harakat and the other Quranic marks: drawn without them, the letters join cleanly.
bool IsArabicMark(FriBidiChar c) {
    return (c >= 0x0610 && c <= 0x061A) || (c >= 0x064B && c <= 0x065F) || c == 0x0670 ||
           (c >= 0x06D6 && c <= 0x06DC) || (c >= 0x06DF && c <= 0x06E4) || c == 0x06E7 ||
           c == 0x06E8 || (c >= 0x06EA && c <= 0x06ED);
}

// Also matches presentation forms, so already shaped text counts as Arabic; the digits U+0660 to
// U+0669 do not.
bool IsArabicLetter(FriBidiChar c) {
    return (c >= 0x0620 && c <= 0x064A) || (c >= 0x066E && c <= 0x06D3) || (c >= 0x0750 && c <= 0x077F) ||
           (c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFC);
}

// One line: logical order in, shaped and in display order out.
void ShapeLine(std::vector<FriBidiChar>& line, std::string& out) {
    std::vector<FriBidiChar> cleaned;
    cleaned.reserve(line.size());
    for (FriBidiChar c : line) {
        if (IsArabicMark(c)) continue;
        // Must happen before the bidi types are computed, so that FriBidi classifies the digits
        // that will be drawn. '7' becomes U+0667.
        if (c >= '0' && c <= '9') c = 0x0660 + (c - '0');  // Eastern Arabic digits
        cleaned.push_back(c);
    }
    if (cleaned.empty()) return;
    const auto len = static_cast<FriBidiStrIndex>(cleaned.size());
    std::vector<FriBidiCharType> types(cleaned.size());
    std::vector<FriBidiBracketType> brackets(cleaned.size());
    std::vector<FriBidiLevel> levels(cleaned.size());
    std::vector<FriBidiArabicProp> joining(cleaned.size());
    FriBidiParType base = FRIBIDI_PAR_RTL;
    fribidi_get_bidi_types(cleaned.data(), len, types.data());
    fribidi_get_bracket_types(cleaned.data(), len, types.data(), brackets.data());
    if (!fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), len, &base, levels.data())) {
        for (FriBidiChar c : cleaned) EncodeUtf8(c, out);  // cannot happen for valid input; keep the text
        return;
    }
    fribidi_get_joining_types(cleaned.data(), len, joining.data());
    // Joining depends on logical neighbours, so it must run before the reordering below. The
    // shaping call then replaces letters in place, leaving the length unchanged.
    fribidi_join_arabic(types.data(), len, levels.data(), joining.data());
    const FriBidiFlags flags = FRIBIDI_FLAGS_DEFAULT | FRIBIDI_FLAGS_ARABIC;
    fribidi_shape(flags, levels.data(), len, joining.data(), cleaned.data());
    if (!fribidi_reorder_line(flags, types.data(), len, 0, base, levels.data(), cleaned.data(), nullptr)) {
        for (FriBidiChar c : cleaned) EncodeUtf8(c, out);
        return;
    }
    for (FriBidiChar c : cleaned)
        if (c != 0xFEFF) EncodeUtf8(c, out);  // the filler left where lam and alef joined
}

}  // namespace

std::string ShapeArabic(std::string_view logical) {
    std::vector<FriBidiChar> all = DecodeUtf8(logical);
    std::string out;
    out.reserve(logical.size() + 8);
    std::vector<FriBidiChar> line;
    // The extra pass at i == all.size() flushes the last line, which has no line feed after it. An
    // empty line adds nothing but its line feed.
    for (size_t i = 0; i <= all.size(); ++i) {
        if (i == all.size() || all[i] == '\n') {
            ShapeLine(line, out);
            line.clear();
            if (i < all.size()) out += '\n';
        } else if (all[i] != '\r') {
            line.push_back(all[i]);
        }
    }
    return out;
}

bool HasArabicLetters(std::string_view utf8) {
    for (FriBidiChar c : DecodeUtf8(utf8))
        if (IsArabicLetter(c)) return true;
    return false;
}

}  // namespace purrlo
