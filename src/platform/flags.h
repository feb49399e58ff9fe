#pragma once
// Registry of the shared static flags by name, for "print flag NAME" and tests.
//   static bool hungry;  ...  Flags::Register("hungry", &Cat::hungry, false);
// Each flag is registered with its start value; ResetAll() puts every one back
// (tests start from a fresh app run that way).
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace purrlo {

class Flags {
public:
    using Ptr = std::variant<bool*, int*, float*, std::string*>;
    using Value = std::variant<bool, int, float, std::string>;
    // A second registration of the same name replaces the first.
    static void Register(const std::string& name, Ptr p, Value start);
    // Without a start value the flag's value now is its start value.
    static void Register(const std::string& name, Ptr p);
    // Extra state to put back with the flags (a named hook, registered once per key).
    static void OnReset(const std::string& key, std::function<void()> reset);
    // Printable value ("true", "3", "0.5", "\"x\""), or nullopt when unknown.
    static std::optional<std::string> Print(const std::string& name);
    static std::optional<Ptr> Find(const std::string& name);
    // Every registered flag back to its start value.
    static void ResetAll();

private:
    struct Entry {
        Ptr ptr;
        Value start;
    };
    static std::map<std::string, Entry>& table() { static std::map<std::string, Entry> t; return t; }
    static std::map<std::string, std::function<void()>>& hooks() {
        static std::map<std::string, std::function<void()>> h;
        return h;
    }
};

}  // namespace purrlo
