#pragma once
// Arabic text for drawing. SDL_ttf neither joins Arabic letters nor reorders
// right-to-left text, so Arabic texts are turned into display-order presentation
// forms before they reach a TextRenderer (font "arabic").
#include <string>
#include <string_view>

namespace purrlo {

// Logical-order UTF-8 in, display-order UTF-8 out: diacritic marks (harakat) are
// removed, ASCII digits become Eastern Arabic digits, letters are joined into their
// presentation forms and each line is put in visual order. Line breaks are kept.
// Invalid UTF-8 bytes are dropped. Text without Arabic letters keeps its order.
std::string ShapeArabic(std::string_view logical);

// True when the text holds a letter of the Arabic blocks (used by tests and the
// drawer to pick the font of unlabelled text).
bool HasArabicLetters(std::string_view utf8);

}  // namespace purrlo
