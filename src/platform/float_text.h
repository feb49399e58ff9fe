#pragma once
// Floats as text, the same on every C++ library: the shortest text that reads back as
// the same float (the plain form of std::to_chars: fixed notation unless scientific
// is shorter), and a strict reader. Some libraries (libc++ 13) have neither for floats.
#include <optional>
#include <string>
#include <string_view>

namespace purrlo {

// "0.1", "100", "1e+20", "-2.5e-07", "nan", "inf"; -0 is "-0".
std::string ShortestFloatText(float f);

enum class FloatSyntax {
    General,  // digits, an optional point, an optional exponent ("1.5", "-2e3", ".5")
    Fixed,    // no exponent
};
// The float nearest to `text`, which must be a whole number in the given syntax with an
// optional leading minus (no plus, no spaces, no "inf"). Nothing when malformed or when
// it lies beyond the float range.
std::optional<float> ParseFloatText(std::string_view text, FloatSyntax syntax = FloatSyntax::General);

}  // namespace purrlo
