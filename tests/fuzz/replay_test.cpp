// Every input the fuzzers ever crashed on (tests/fuzz/regressions/<target>/), and
// the shipped files they start from, run through the same entry points in the
// plain test build, so a fault once found stays found.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "fuzz_game.h"

namespace fs = std::filesystem;

namespace purrlo::fuzz {
namespace {

using Entry = int (*)(const uint8_t*, size_t);

struct Target {
    const char* name;
    Entry entry;
};
const Target kTargets[] = {
    {"language_files", LanguageFiles}, {"stored_values", StoredValues}, {"time_stamps", TimeStamps},
    {"headless_script", HeadlessScript}, {"pet_home_input", PetHomeInput}, {"minigame_input", MiniGameInput},
    {"store_file", StoreFile},
};

// Binary mode keeps the bytes exactly as saved, without line-ending changes. A file that can't be
// opened reads as an empty string.
std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The size is passed along, so zero bytes inside an input don't cut it short. The result is
// ignored: an input fails by crashing or by a check inside the harness.
void Feed(Entry entry, const std::string& bytes) {
    entry(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

const Target* TargetNamed(const std::string& name) {
    for (const Target& t : kTargets)
        if (name == t.name) return &t;
    return nullptr;
}

// A replay that finds nothing to replay (a moved folder, a target it does not know)
// would guard nothing while passing: it fails instead.
TEST(FuzzRegressions, EverySavedInputRunsCleanly) {
    const fs::path root = fs::path(PURRLO_SOURCE_DIR) / "tests/fuzz/regressions";
    ASSERT_TRUE(fs::is_directory(root)) << root;
    int inputs = 0;
    for (const auto& dir : fs::directory_iterator(root)) {
        if (!dir.is_directory()) continue;
        const Target* t = TargetNamed(dir.path().filename().string());
        EXPECT_NE(t, nullptr) << dir.path() << ": saved inputs of a target the replay does not know";
        if (!t) continue;
        for (const auto& f : fs::directory_iterator(dir.path())) {
            SCOPED_TRACE(f.path().string());
            Feed(t->entry, ReadAll(f.path()));
            ++inputs;
        }
    }
    EXPECT_GT(inputs, 0) << "no saved inputs under " << root;
    RecordProperty("inputs", inputs);
}

TEST(FuzzSeeds, EveryShippedLanguageFileReadsCleanly) {
    const fs::path assets = fs::path(PURRLO_SOURCE_DIR) / "assets";
    for (const char* group : {"Lokalizacija", "MiniGames", "LokIksOksMasterMind", "Notifikacije"}) {
        // Unlike the saved inputs, these folders are required, and a missing one fails the test.
        ASSERT_TRUE(fs::is_directory(assets / group)) << group;
        for (const auto& f : fs::directory_iterator(assets / group)) Feed(LanguageFiles, ReadAll(f.path()));
    }
}

TEST(FuzzSeeds, TheHarnessesRunOnEveryKindOfInput) {
    for (const char* stamp : {"-8584343488854775808", "", "-", "abc", "9223372036854775807", "-0", "+5"})
        Feed(TimeStamps, std::string(4, '\0') + stamp);
    Feed(HeadlessScript, "wait 0.5\ntap @DugmeKuhinja\nprint store EnergijaKuhinja\nkey back\nwait 999\n");
    Feed(StoredValues, std::string("\x01") + "SQLite format 3" + std::string(200, '\0'));
    std::mt19937 random(7);
    for (int i = 0; i < 8; ++i) {
        std::string bytes(64 + 64 * i, '\0');
        for (auto& b : bytes) b = static_cast<char>(random());
        Feed(PetHomeInput, bytes);
        bytes[0] &= ~1;  // the values kind
        Feed(StoredValues, bytes);
        Feed(StoreFile, bytes);
    }
    for (int scene = 0; scene < 7; ++scene) {  // every mini-game
        std::string bytes(400, '\0');
        for (auto& b : bytes) b = static_cast<char>(random());
        bytes[0] = static_cast<char>(scene);
        Feed(MiniGameInput, bytes);
    }
}

}  // namespace
}  // namespace purrlo::fuzz
