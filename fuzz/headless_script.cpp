// Arbitrary text as a headless script for the pet home: every line is parsed and,
// when it is a command, run. Commands that would make one input take long (long
// waits) or touch files (screenshots, sound files) are left out by the harness.
#include <cstdlib>
#include <sstream>
#include <string>

#include "fuzz_game.h"

namespace purrlo::fuzz {
namespace {

bool Harmless(const std::string& line) {
    std::istringstream words(line);
    std::string cmd, a, b, c;
    words >> cmd >> a >> b >> c;
    if (cmd == "screenshot" || cmd == "mic") return false;
    auto small = [](const std::string& v, double most) {
        char* end = nullptr;
        double d = std::strtod(v.c_str(), &end);
        return !(d > most);  // also lets text that is no number through, for the parser to refuse
    };
    if (cmd == "wait") return small(a, 3);
    if (cmd == "frames") return small(a, 200);
    if (cmd == "drag") return small(c, 3);
    return true;
}

}  // namespace

int HeadlessScript(const uint8_t* data, size_t size) {
    if (size > 4096) return 0;
    FuzzGame game;
    game.engine().LoadSceneNow(1);
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    int lines = 0;
    for (std::string line; std::getline(in, line) && lines < 64; ++lines)
        if (Harmless(line)) game.runner().RunLine(line);
    return 0;
}

}  // namespace purrlo::fuzz

PURRLO_FUZZ_TARGET(HeadlessScript)
