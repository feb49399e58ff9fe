// One of the seven mini-games, entered as a player enters it (through the loader, so
// the hub exists), with stored values taken from the input, then driven by a stream
// of input: fingers down, moving and up (several at once), keys, the tilt, the Back
// key, pauses and resumes, clock jumps, and frames between them.
#include <algorithm>
#include <cstdio>
#include <string>

#include "fuzz_game.h"
#include "platform/store.h"

namespace purrlo::fuzz {
namespace {

// The keys the mini-games read and write, and the shared ones they touch.
const char* const kKeys[] = {
    "HighScoreFlappy", "HighScoreVocke", "FoodStart", "HighScoreWatch", "tutWatch", "score", "trenutniSkor",
    "skor", "high", "pobede", "MasterPrvi", "klik", "izdruge", "PoeniBroj", "Tutorijal", "TapMove", "NivoMega",
    "NivoStit", "NivoMagnet", "NivoDupli", "NivoElisa", "NivoRaketa", "TotalGamesPlayed", "AverageScore",
    "TotalPlayTime", "LongestPlayTime", "LastPlayTime", "JumpedInMonster", "MissedPlatform", "brojPobedaX",
    "brojPobedaO", "brojNereseno", "brojPobedaXEasy", "brojPobedaOHard", "brojNeresenoExpert", "brojPobedaXMulti",
    "brojPobedaOMulti", "brojNeresenoMulti", "IksOksTema", "brojTicTac", "brojJump", "brojSpikes", "brojFlappy",
    "brojFood", "jezik", "KeepOnScreen",
};
constexpr size_t kKeyCount = sizeof kKeys / sizeof kKeys[0];
const char* const kTasteri[] = {"space", "left", "right", "a", "d", "up", "down", "r", "return"};
constexpr int kNajviseFrejmova = 20 * 60;  // one input plays at most 20 s of game time

void Vrednosti(Bytes& in, Store& s) {
    for (int n = in.Byte() % 12; n > 0 && !in.empty(); --n) {
        const char* key = kKeys[in.Byte() % kKeyCount];
        switch (in.Byte() % 4) {
            case 0: s.SetInt(key, in.Int()); break;
            case 1: s.SetFloat(key, in.Float()); break;
            case 2: s.SetString(key, in.String(32)); break;
            default: s.DeleteKey(key); break;
        }
    }
}

}  // namespace

int MiniGameInput(const uint8_t* data, size_t size) {
    if (size > 2048) return 0;
    Bytes in(data, size);
    const int scene = 2 + in.Byte() % 7;
    FuzzGame game(1 + in.Byte());
    Vrednosti(in, game.engine().store());
    auto& r = game.runner();
    game.engine().LoadSceneNow(0);
    r.Frames(1);
    game.engine().LoadSceneNow(scene);
    r.Frames(2);
    int frames = 0;
    while (!in.empty() && frames < kNajviseFrejmova) {
        const uint8_t op = in.Byte();
        const int x = in.Byte() * 720 / 255, y = (in.Byte() << 8 | in.Byte()) % 1281;
        const std::string at = std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(op % 3);
        switch (op % 13) {
            case 0: case 1: r.RunLine("press " + at); break;
            case 2: r.RunLine("move " + at); break;
            case 3: case 4: r.RunLine("release " + at); break;
            case 5: r.RunLine("key back"); break;
            case 6: r.RunLine(std::string("key ") + kTasteri[y % (sizeof kTasteri / sizeof kTasteri[0])]); break;
            case 7: {
                char tilt[32];
                std::snprintf(tilt, sizeof tilt, "tilt %.3f", (x - 360) / 240.0);
                r.RunLine(tilt);
                break;
            }
            case 8: r.RunLine(op & 0x80 ? "app pause" : "app resume"); break;
            case 9: r.RunLine("clock " + std::string(op & 0x80 ? "-" : "+") + std::to_string(y * 411)); break;
            default: {
                const int n = 1 + op % 32;
                r.Frames(n);
                frames += n;
                break;
            }
        }
        ++frames;  // every command above runs at least a frame or so
    }
    r.Frames(30);
    return 0;
}

}  // namespace purrlo::fuzz

PURRLO_FUZZ_TARGET(MiniGameInput)
