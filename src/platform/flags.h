#pragma once
// Registry of the shared static flags by name, for "print flag NAME" and tests.
//   static bool GladnaMacka;  ...  Flags::Register("GladnaMacka", &KontrolaMacke::GladnaMacka);
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace purrlo {

class Flags {
public:
    using Ptr = std::variant<bool*, int*, float*, std::string*>;
    static void Register(const std::string& name, Ptr p) { table()[name] = p; }
    // Printable value ("true", "3", "0.5", "\"x\""), or nullopt when unknown.
    static std::optional<std::string> Print(const std::string& name);
    static std::optional<Ptr> Find(const std::string& name);

private:
    static std::map<std::string, Ptr>& table() { static std::map<std::string, Ptr> t; return t; }
};

}  // namespace purrlo
