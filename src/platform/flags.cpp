/*
 * Keeps a table from names to pointers at variables owned elsewhere, with a start value beside
 * each. Print reads through the pointer at the moment of the call, and ResetAll writes the start
 * values back before it runs the hooks. The pointers are raw, so a registered variable must stay
 * alive as long as its entry is used.
 */
#include "platform/flags.h"

#include "platform/message.h"
#include "platform/trace.h"

namespace purrlo {

void Flags::Register(const std::string& name, Ptr p, Value start) { table()[name] = Entry{p, std::move(start)}; }

void Flags::Register(const std::string& name, Ptr p) {
    Value now = std::visit([](auto* v) { return Value(*v); }, p);
    Register(name, p, std::move(now));
}

void Flags::OnReset(const std::string& key, std::function<void()> reset) { hooks()[key] = std::move(reset); }

std::optional<Flags::Ptr> Flags::Find(const std::string& name) {
    auto it = table().find(name);
    if (it == table().end()) return std::nullopt;
    return it->second.ptr;
}

void Flags::ResetAll() {
    for (auto& entry : table()) {
        auto& e = entry.second;  // (a named reference: lambdas may not capture a structured binding everywhere)
        std::visit(
            [&](auto* v) {
                using T = std::remove_pointer_t<decltype(v)>;
                // Writes only when the start value has exactly the flag's type: an int 0
                // registered for a float* leaves the float as it is.
                if (auto* s = std::get_if<T>(&e.start)) *v = *s;
            },
            e.ptr);
    }
    // Runs last, so a hook sees flags already reset.
    for (auto& [key, reset] : hooks()) reset();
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
