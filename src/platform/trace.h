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

}  // namespace purrlo
