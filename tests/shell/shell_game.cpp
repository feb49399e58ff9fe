/*
 * Builds an in-process game for the shell tests and counts objects and trace lines in it. The
 * constructor resets the process-wide flags and volume, then creates the engine on the shared
 * store with a manual clock. The trace sink is attached before the services and the scene, so
 * events from loading are collected too. Because of the reset, a new game also changes the flags
 * seen by one still alive.
 */
#include "shell/shell_game.h"

#include <gtest/gtest.h>

#include "platform/flags.h"
#include "platform/audio.h"
#include "platform/resources.h"
#include "platform/services.h"
#include "shell/Komunikacija.h"

namespace purrlo::shelltest {

void ResetAppState() {
    Flags::ResetAll();
    Mixer::Instance().masterVolume = 1;
}

ShellGame::ShellGame(std::shared_ptr<MemoryStore> saved, int scene, bool simulatedAds)
    : saved_(saved ? std::move(saved) : std::make_shared<MemoryStore>()) {
    ResetAppState();
    Resources::SetRoot(PURRLO_SOURCE_ASSETS);
    LocalDateTime start{2026, 1, 1, 9, 0, 0};
    auto clock = std::make_unique<ManualClock>(ToEpochSeconds(start));
    clock_ = clock.get();
    engine_ = std::make_unique<Engine>(std::make_unique<SharedStore>(saved_), std::move(clock), 1);
    engine_->trace().sink = [this](const std::string& line) { trace_.push_back(line); };
    engine_->services() = MakeDesktopServices(engine_->trace(), engine_->log(), simulatedAds);
    runner_ = std::make_unique<HeadlessRunner>(*engine_, clock_);
    engine_->LoadSceneNow(scene);
}

// The runner works on a reference to the engine, so it goes first.
ShellGame::~ShellGame() {
    runner_.reset();
    engine_.reset();
}

void ShellGame::Run(const std::string& line) {
    auto r = runner_->RunLine(line);
    ASSERT_TRUE(r.ok()) << line << ": " << r.message;
}

int ShellGame::CountNamed(const std::string& name) const {
    int n = 0;
    engine_->world().ForEach([&](GameObject& o) { n += o.name == name; }, true);
    return n;
}

int ShellGame::TraceCount(const std::string& part) const {
    int n = 0;
    for (auto& l : trace_) n += l.find(part) != std::string::npos;
    return n;
}

}  // namespace purrlo::shelltest
