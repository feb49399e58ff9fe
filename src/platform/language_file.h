#pragma once
// Reader of the game's language files (XML): the root element's child nodes are
// the entries, numbered from 0 in document order; an entry's text is its inner
// text (all character data inside it, line breaks kept), and entries of the pet-home
// group carry a first attribute holding the scale the text is shown at.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace purrlo {

struct LanguageEntry {
    std::string text;
    // Value of the entry's first attribute; nullopt when the entry has none.
    std::optional<std::string> firstAttribute;
};

struct LanguageFile {
    bool ok = false;            // false: not well-formed XML (entries is then empty)
    std::string error;          // parser message when !ok
    std::vector<LanguageEntry> entries;
};

LanguageFile ParseLanguageFile(std::string_view xml);

// A scale attribute as written in the files: a decimal number with a point ("0.8",
// "1", "1.25"), read without regard to the locale. nullopt when it is not a finite
// number in that form.
std::optional<float> ParseScale(std::string_view text);

}  // namespace purrlo
