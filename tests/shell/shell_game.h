#pragma once
// A small in-process game for the shell's tests: an engine with the desktop
// services, a fixed clock, the headless command runner and the collected trace.
// Launches can share one store, the way the app's saved state outlives a run.
#include <memory>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/headless.h"
#include "platform/store.h"

namespace purrlo::shelltest {

// A store that forwards to a MemoryStore shared by several launches.
class SharedStore : public Store {
public:
    explicit SharedStore(std::shared_ptr<MemoryStore> m) : m_(std::move(m)) {}
    bool HasKey(const std::string& k) const override { return m_->HasKey(k); }
    std::optional<StoreValue> Get(const std::string& k) const override { return m_->Get(k); }
    void Set(const std::string& k, const StoreValue& v) override {
        auto old = m_->Get(k);
        m_->Set(k, v);
        if (onChange && (!old || *old != v)) onChange(k, v);
    }
    void DeleteKey(const std::string& k) override { m_->DeleteKey(k); }
    void DeleteAll() override { m_->DeleteAll(); }

private:
    std::shared_ptr<MemoryStore> m_;
};

// Puts the app-wide flags back as a fresh run has them.
void ResetAppState();

class ShellGame {
public:
    // `saved` is the state kept between launches (a fresh one when null).
    explicit ShellGame(std::shared_ptr<MemoryStore> saved = nullptr, int scene = 0, bool simulatedAds = false);
    ~ShellGame();

    Engine& engine() { return *engine_; }
    Store& store() { return engine_->store(); }
    std::shared_ptr<MemoryStore> saved() const { return saved_; }

    // One headless command; fails the test when it does not run.
    void Run(const std::string& line);
    void Frames(int n) { runner_->Frames(n); }
    void Wait(float s) { runner_->Wait(s); }
    float frameSeconds() const { return runner_->frameSeconds(); }

    GameObject* Find(const std::string& name) const { return engine_->world().Find(name); }
    GameObject* FindAny(const std::string& name) const { return engine_->world().FindIncludingInactive(name); }
    int CountNamed(const std::string& name) const;

    const std::vector<std::string>& trace() const { return trace_; }
    void ClearTrace() { trace_.clear(); }
    int TraceCount(const std::string& part) const;
    bool TraceHas(const std::string& part) const { return TraceCount(part) > 0; }

private:
    std::shared_ptr<MemoryStore> saved_;
    std::vector<std::string> trace_;
    ManualClock* clock_ = nullptr;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<HeadlessRunner> runner_;
};

}  // namespace purrlo::shelltest
