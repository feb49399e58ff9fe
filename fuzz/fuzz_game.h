#pragma once
// What the fuzz targets share: a whole headless game on a store in memory, and a
// reader that takes typed pieces off the front of the fuzzer's bytes.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/headless.h"

namespace purrlo::fuzz {

// The entry points, one per target; each returns 0 as libFuzzer expects. The fuzzer
// binaries call one of them; the plain test run replays the saved inputs through all.
int LanguageFiles(const uint8_t* data, size_t size);
int StoredValues(const uint8_t* data, size_t size);
int TimeStamps(const uint8_t* data, size_t size);
int HeadlessScript(const uint8_t* data, size_t size);
int PetHomeInput(const uint8_t* data, size_t size);
int MiniGameInput(const uint8_t* data, size_t size);
int StoreFile(const uint8_t* data, size_t size);

// Makes `entry` the libFuzzer entry point of the fuzzer binary built from this file
// (only there: the test build links every target's entry together).
#ifdef PURRLO_FUZZER
#define PURRLO_FUZZ_TARGET(entry)                                                   \
    extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {       \
        return purrlo::fuzz::entry(data, size);                                     \
    }
#else
#define PURRLO_FUZZ_TARGET(entry)
#endif

// A fresh engine with a store in memory, the fixed clock of the headless runs, no
// trace, and the log kept quiet (the game logs a lot about bad input, by design).
class FuzzGame {
public:
    explicit FuzzGame(uint64_t seed = 1);
    ~FuzzGame();
    Engine& engine() { return *engine_; }
    HeadlessRunner& runner() { return *runner_; }

private:
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<HeadlessRunner> runner_;
    ManualClock* clock_ = nullptr;
};

class Bytes {
public:
    Bytes(const uint8_t* data, size_t size) : p_(data), end_(data + size) {}
    bool empty() const { return p_ >= end_; }
    uint8_t Byte() { return empty() ? 0 : *p_++; }
    int32_t Int() {
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v = (v << 8) | Byte();
        return static_cast<int32_t>(v);
    }
    float Float() {
        uint32_t v = static_cast<uint32_t>(Int());
        float f;
        static_assert(sizeof f == sizeof v);
        __builtin_memcpy(&f, &v, sizeof f);
        return f;
    }
    // A string of up to `most` bytes, its length taken from the next byte.
    std::string String(size_t most = 255) {
        size_t n = Byte();
        if (n > most) n = most;
        std::string s;
        while (n-- && !empty()) s += static_cast<char>(Byte());
        return s;
    }
    std::string_view Rest() const { return {reinterpret_cast<const char*>(p_), static_cast<size_t>(end_ - p_)}; }

private:
    const uint8_t* p_;
    const uint8_t* end_;
};

}  // namespace purrlo::fuzz
