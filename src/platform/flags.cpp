#include "platform/flags.h"

#include "platform/message.h"
#include "platform/trace.h"

namespace purrlo {

std::optional<Flags::Ptr> Flags::Find(const std::string& name) {
    auto it = table().find(name);
    if (it == table().end()) return std::nullopt;
    return it->second;
}

std::optional<std::string> Flags::Print(const std::string& name) {
    auto p = Find(name);
    if (!p) return std::nullopt;
    struct Printer {
        std::string operator()(bool* v) const { return *v ? "true" : "false"; }
        std::string operator()(int* v) const { return std::to_string(*v); }
        std::string operator()(float* v) const { return FormatMessageArg(MessageArg(*v)); }
        std::string operator()(std::string* v) const { return QuoteForTrace(*v); }
    };
    return std::visit(Printer{}, *p);
}

}  // namespace purrlo
