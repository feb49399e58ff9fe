/*
 * Picks the trace text by the type the argument holds, and gives an empty string for no argument.
 */
#include "platform/message.h"

#include "platform/trace.h"

namespace purrlo {

std::string FormatMessageArg(const MessageArg& arg) {
    if (auto* i = std::get_if<int>(&arg)) return std::to_string(*i);
    if (auto* f = std::get_if<float>(&arg)) return FormatFloatForTrace(*f);
    if (auto* s = std::get_if<std::string>(&arg)) return QuoteForTrace(*s);
    return {};
}

}  // namespace purrlo
