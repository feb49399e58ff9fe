#include "platform/log.h"

#include <cstdio>

#include "platform/utf8_safe.h"

namespace purrlo {

void Log::Write(const std::string& line) {
    // A line built from a stored or read value may be huge or not UTF-8.
    const std::string safe = SafeText(line, kMostLineBytes);
    if (sink) sink(safe);
    else std::fprintf(stderr, "%s\n", safe.c_str());
}

void Log::Once(const std::string& key, const std::string& line) {
    if (onceKeys_.insert(key).second) Write(line);
}

}  // namespace purrlo
