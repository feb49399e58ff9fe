#pragma once
// The event trace: one event a line, "<game time, 3 decimals> <kind> <fields>".
// Kinds: scene, msg, sound, param, store, log, service, and the print answers.
// The format is documented in docs/trace-format.md and must stay stable.
#include <functional>
#include <string>

namespace purrlo {

class Trace {
public:
    // Where lines go; empty = nowhere (the window build writes the log to stderr only).
    std::function<void(const std::string&)> sink;
    std::function<double()> clock;  // game time source
    void Emit(const std::string& kind, const std::string& fields);
    bool enabled() const { return static_cast<bool>(sink); }
};

// Quotes a string for the trace: double quotes, backslash escapes.
std::string QuoteForTrace(const std::string& s);

// A float as every trace field writes it (messages, store values, animator
// parameters, print answers): the shortest text that reads back as the same float,
// always with a point or an exponent ("0.5", "1.0", "0.33333334", "1e+20"), and
// "nan", "inf", "-inf".
std::string FormatFloatForTrace(float f);

}  // namespace purrlo
