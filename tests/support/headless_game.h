#pragma once
// The in-process test fixture: a whole game engine with a fresh data folder, a
// manual clock, a seed and a screen size, driven by the same command lines as
// `purrlo --headless --script` and collecting the same trace.
//
//   HeadlessGame game;                 // scene 0 is not loaded yet
//   game.Load(1);
//   game.Run("tap @DugmeKuhinja\nwait 0.5");
//   EXPECT_TRUE(game.TraceContains("store EnergijaKuhinja"));
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/headless.h"

namespace purrlo::testing {

struct GameOptions {
    std::string clock = "2026-01-01T09:00:00";  // local date and time at the start
    int64_t utcOffsetSeconds = 0;
    uint64_t seed = 1;
    int width = 720, height = 1280;
    SafeInsets safe;            // the screen's safe insets, pixels (none by default)
    int fps = 60;
    bool memoryStore = false;   // true: MemoryStore instead of SQLite in the data folder
    bool simulatedAds = false;
    std::string dataDir;        // empty: a fresh temporary folder, removed afterwards
    bool videoRecorder = false; // true: the real gameplay-video recorder, writing to DATA/videos
};

class HeadlessGame {
public:
    HeadlessGame() : HeadlessGame(GameOptions{}) {}
    explicit HeadlessGame(GameOptions options);
    ~HeadlessGame();
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    // Loads a scene at once (between frames).
    void Load(int scene);
    // Runs command lines (several may be given, one per line). A line that fails
    // is reported as a test failure with its text, and stops the rest; returns false.
    bool Run(const std::string& lines);
    // Like Run, but returns the runner's result instead of failing the test.
    HeadlessRunner::Result TryRun(const std::string& line);
    void Wait(float seconds) { runner_->Wait(seconds); }
    void Frames(int n) { runner_->Frames(n); }

    // The trace lines collected so far ("<time> <kind> <fields>").
    const std::vector<std::string>& Trace() const { return trace_; }
    // Trace lines without their time stamps, from line `from` on.
    std::vector<std::string> Events(size_t from = 0) const;
    bool TraceContains(const std::string& substring) const;
    size_t TraceSize() const { return trace_.size(); }
    void ClearTrace() { trace_.clear(); }

    purrlo::Store& Store() { return engine_->store(); }
    GameObject* Find(const std::string& name) { return engine_->world().Find(name); }
    Engine& engine() { return *engine_; }
    ManualClock& clock() { return *clock_; }
    HeadlessRunner& runner() { return *runner_; }
    const std::string& dataDir() const { return dataDir_; }

    // Ends this engine (quit, store closed) and starts a new one on the same data
    // folder and clock time, as a player closing and reopening the game would.
    void Restart();

private:
    void Start();
    GameOptions options_;
    std::string dataDir_;
    bool ownsDir_ = false;
    int64_t clockStart_ = 0;
    std::vector<std::string> trace_;
    ManualClock* clock_ = nullptr;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<HeadlessRunner> runner_;
    // Where the settings store's lines go: the engine's log while it lives (the store
    // speaks all through the run, and once more as the engine closes it).
    std::shared_ptr<Log*> storeLog_ = std::make_shared<Log*>(nullptr);
};

// Runs the real purrlo program (PURRLO_BINARY) with arguments and standard input.
struct ProcessResult {
    int exitCode = -1;
    std::string out, err;
};
ProcessResult RunPurrlo(const std::vector<std::string>& args, const std::string& stdinText = "");

// A fresh temporary folder, removed when the object goes.
class TempDir {
public:
    TempDir();
    ~TempDir();
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

}  // namespace purrlo::testing
