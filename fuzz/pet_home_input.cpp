// A whole pet home driven by a random stream of input: fingers down, moving and up
// anywhere (several at once), the Back key, pauses and resumes, clock jumps of up to
// years either way, and frames between them.
#include <string>

#include "fuzz_game.h"

namespace purrlo::fuzz {

int PetHomeInput(const uint8_t* data, size_t size) {
    if (size > 2048) return 0;
    FuzzGame game;
    auto& r = game.runner();
    game.engine().LoadSceneNow(1);
    r.Frames(2);
    Bytes in(data, size);
    while (!in.empty()) {
        const uint8_t op = in.Byte();
        const int x = in.Byte() * 720 / 255, y = (in.Byte() << 8 | in.Byte()) % 1281;
        const std::string at = std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(op % 3);
        switch (op % 11) {
            case 0: case 1: r.RunLine("press " + at); break;
            case 2: case 3: r.RunLine("move " + at); break;
            case 4: case 5: r.RunLine("release " + at); break;
            case 6: r.RunLine("key back"); break;
            case 7: r.RunLine(op & 0x80 ? "app pause" : "app resume"); break;
            case 8: r.RunLine("clock " + std::string(op & 0x80 ? "-" : "+") + std::to_string(y * 411)); break;
            default: r.Frames(1 + op % 16); break;
        }
    }
    r.Frames(30);
    return 0;
}

}  // namespace purrlo::fuzz

PURRLO_FUZZ_TARGET(PetHomeInput)
