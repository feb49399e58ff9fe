#pragma once
// By-name messages: an operation name with no argument or one int, float or string.
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

namespace purrlo {

using MessageArg = std::variant<std::monostate, int, float, std::string>;

// Printable form used by the trace: "", "3", "0.5", "\"text\"".
std::string FormatMessageArg(const MessageArg& arg);

class Script;

// A per-class table of the operations a script answers by name. Built once per
// class (see ScriptOf<T>::Messages), so dispatch is one hash lookup.
class MessageTable {
public:
    using Handler = std::function<void(Script&, const MessageArg&)>;

    template <class T>
    void On(std::string name, void (T::*op)()) {
        handlers_[std::move(name)] = [op](Script& s, const MessageArg&) { (static_cast<T&>(s).*op)(); };
    }
    template <class T>
    void On(std::string name, void (T::*op)(int)) {
        handlers_[std::move(name)] = [op](Script& s, const MessageArg& a) {
            if (auto* v = std::get_if<int>(&a)) (static_cast<T&>(s).*op)(*v);
            else if (auto* f = std::get_if<float>(&a)) (static_cast<T&>(s).*op)(static_cast<int>(*f));
            else (static_cast<T&>(s).*op)(0);
        };
    }
    template <class T>
    void On(std::string name, void (T::*op)(float)) {
        handlers_[std::move(name)] = [op](Script& s, const MessageArg& a) {
            if (auto* v = std::get_if<float>(&a)) (static_cast<T&>(s).*op)(*v);
            else if (auto* i = std::get_if<int>(&a)) (static_cast<T&>(s).*op)(static_cast<float>(*i));
            else (static_cast<T&>(s).*op)(0.f);
        };
    }
    template <class T>
    void On(std::string name, void (T::*op)(std::string)) {
        handlers_[std::move(name)] = [op](Script& s, const MessageArg& a) {
            if (auto* v = std::get_if<std::string>(&a)) (static_cast<T&>(s).*op)(*v);
            else (static_cast<T&>(s).*op)(std::string());
        };
    }
    template <class T>
    void On(std::string name, void (T::*op)(const std::string&)) {
        handlers_[std::move(name)] = [op](Script& s, const MessageArg& a) {
            static const std::string empty;
            if (auto* v = std::get_if<std::string>(&a)) (static_cast<T&>(s).*op)(*v);
            else (static_cast<T&>(s).*op)(empty);
        };
    }

    const Handler* Find(std::string_view name) const {
        auto it = handlers_.find(std::string(name));
        return it == handlers_.end() ? nullptr : &it->second;
    }

private:
    std::unordered_map<std::string, Handler> handlers_;
};

}  // namespace purrlo
