#include "platform/log.h"

#include <cstdio>

namespace purrlo {

void Log::Write(const std::string& line) {
    if (sink) sink(line);
    else std::fprintf(stderr, "%s\n", line.c_str());
}

void Log::Once(const std::string& key, const std::string& line) {
    if (onceKeys_.insert(key).second) Write(line);
}

}  // namespace purrlo
