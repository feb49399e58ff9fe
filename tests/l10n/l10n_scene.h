#pragma once
// A small scene for driving the language loaders headlessly: text objects with a
// built-in text, a loader object wired to them, and a store the test sets up.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "l10n/jezici.h"
#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/render.h"
#include "platform/resources.h"
#include "platform/store.h"

namespace purrlo::l10n_test {

inline constexpr int kTestScene = 951;

// The builder of the test scene, set by each test before loading it.
inline std::function<void(Engine&)>& SceneBuild() {
    static std::function<void(Engine&)> build;
    return build;
}

inline const bool kRegistered = [] {
    SceneRegistry::Register(kTestScene, "l10n-test", [](Engine& e) { if (SceneBuild()) SceneBuild()(e); });
    return true;
}();

struct Fonts {
    std::shared_ptr<Material> ordinary = std::make_shared<Material>();
    std::shared_ptr<Material> thai = std::make_shared<Material>();
};

inline std::string BuiltIn(int slot) { return "built-in " + std::to_string(slot); }

// `count` text objects under "Texts", each showing BuiltIn(k).
inline std::vector<Ref<TextRenderer>> MakeTexts(Engine& e, int count) {
    std::vector<Ref<TextRenderer>> out;
    GameObject& parent = e.world().Create("Texts");
    for (int k = 0; k < count; ++k) {
        auto& t = parent.AddChild("Text" + std::to_string(k)).Add<TextRenderer>();
        t.text = BuiltIn(k);
        out.emplace_back(&t);
    }
    return out;
}

class Harness {
public:
    Harness() : engine_(std::make_unique<MemoryStore>(), std::make_unique<ManualClock>(), 7) {
        engine_.log().sink = [this](const std::string& l) { log.push_back(l); };
    }
    ~Harness() { SceneBuild() = nullptr; }
    Engine& engine() { return engine_; }
    Store& store() { return engine_.store(); }
    void Load(std::function<void(Engine&)> build) {
        SceneBuild() = std::move(build);
        engine_.LoadSceneNow(kTestScene);
        engine_.Frame(1.f / 60);
    }
    void Frame() { engine_.Frame(1.f / 60); }
    bool Logged(const std::string& part) const {
        for (auto& l : log)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
    std::vector<std::string> log;

private:
    Engine engine_;
};

// The entries of one shipped file, read the way the loaders read them.
inline std::vector<LanguageEntry> ShippedEntries(const std::string& folder, const std::string& jezik,
                                                 const std::string& sufiks = "") {
    JezickiFajl f = UcitajJezickiFajl(folder, jezik, sufiks, nullptr);
    return f.unosi;
}

// Points the resource root at a folder for the life of the object.
class ResourceRoot {
public:
    explicit ResourceRoot(const std::string& root) : saved_(Resources::root()) {
        Resources::SetRoot(root);
        Resources::ClearCache();
    }
    ~ResourceRoot() {
        Resources::SetRoot(saved_);
        Resources::ClearCache();
    }

private:
    std::string saved_;
};

}  // namespace purrlo::l10n_test
