/*
 * Assembles the in-memory game that the fuzz targets drive; the raw clock pointer is taken first
 * because the engine then owns the clock.
 */
#include "fuzz_game.h"

#include "platform/services.h"
#include "platform/store.h"

namespace purrlo::fuzz {

FuzzGame::FuzzGame(uint64_t seed) {
    auto clock = std::make_unique<ManualClock>(ToEpochSeconds(LocalDateTime{2026, 1, 1, 9, 0, 0}), 0);
    clock_ = clock.get();
    engine_ = std::make_unique<Engine>(std::make_unique<MemoryStore>(), std::move(clock), seed);
    engine_->screen().width = 720;
    engine_->screen().height = 1280;
    engine_->log().sink = [](const std::string&) {};
    engine_->services() = MakeDesktopServices(engine_->trace(), engine_->log(), /*simulatedAds=*/true);
    runner_ = std::make_unique<HeadlessRunner>(*engine_, clock_, 1.f / 60);
}

FuzzGame::~FuzzGame() {
    // Quitting needs the engine alive, and the runner goes before the engine it refers to.
    engine_->ApplicationQuit();
    runner_.reset();
    engine_.reset();
}

}  // namespace purrlo::fuzz
