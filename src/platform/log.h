#pragma once
// The engine log: the scripts' diagnostic lines. Never shown to the player. Each
// line also goes to the trace as "log TEXT".
#include <cstddef>
#include <functional>
#include <set>
#include <string>

namespace purrlo {

class Log {
public:
    // Longer lines are cut (with their length said); bytes that are not UTF-8 are escaped.
    static constexpr size_t kMostLineBytes = 1000;
    void Write(const std::string& line);
    // Writes the line only the first time this key is seen in the run.
    void Once(const std::string& key, const std::string& line);
    std::function<void(const std::string&)> sink;  // set by the engine (stderr / trace)

private:
    std::set<std::string> onceKeys_;
};

}  // namespace purrlo
