// The settings store in the browser: the SQLite store on the page's in-memory file
// system, copied to IndexedDB after each commit (web/shell.js). That copy is
// asynchronous and a closing tab may cut it short, so every commit also leaves the rows
// it changed in the page's localStorage, which is written before the commit returns.
// At start the rows still there (commits IndexedDB may not have received) are written
// over what IndexedDB gave back; the page drops them once a copy that holds them is done.
#include <emscripten.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>

#include "platform/backend.h"
#include "platform/store.h"

// One changed row of a commit: kind 'i', 'f', 's' (a value as text) or 'd' (deleted);
// kind 'c' says the store was emptied before the rows that follow.
EM_JS(void, purrlo_mirror_row, (char kind, const char* key, const char* value), {
    if (Module.purrloMirror) Module.purrloMirror.row(String.fromCharCode(kind), UTF8ToString(key), UTF8ToString(value));
});
// The commit is complete: its rows are kept and the copy to IndexedDB is started.
EM_JS(void, purrlo_mirror_commit, (), { if (Module.purrloMirror) Module.purrloMirror.commit(); });
// The rows left from earlier runs: their number, then each one's parts (0 kind, 1 key, 2 value).
EM_JS(int, purrlo_mirror_pending, (), { return Module.purrloMirror ? Module.purrloMirror.pending().length : 0; });
EM_JS(char*, purrlo_mirror_part, (int i, int part), {
    return allocateUTF8(String(Module.purrloMirror.pending()[i][part]));
});

namespace purrlo {

namespace {

std::string TakeString(char* s) {
    std::string out = s ? s : "";
    std::free(s);
    return out;
}

// A float as text that reads back to the same float (NaN and infinities too).
std::string FloatText(float f) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(f));
    return buf;
}

class BrowserStore final : public Store {
public:
    explicit BrowserStore(std::unique_ptr<Store> inner) : inner_(std::move(inner)) {
        inner_->onChange = [this](const std::string& key, const StoreValue& value) {
            changed_[key] = value;
            if (onChange) onChange(key, value);
        };
        ApplyLeftRows();
    }
    ~BrowserStore() override { Flush(); }

    bool HasKey(const std::string& key) const override { return inner_->HasKey(key); }
    std::optional<StoreValue> Get(const std::string& key) const override { return inner_->Get(key); }
    void Set(const std::string& key, const StoreValue& value) override { inner_->Set(key, value); }
    void DeleteKey(const std::string& key) override {
        if (!inner_->HasKey(key)) return;
        inner_->DeleteKey(key);
        changed_[key] = std::nullopt;
    }
    void DeleteAll() override {
        inner_->DeleteAll();
        changed_.clear();
        cleared_ = true;
    }

    void Flush() override {
        inner_->Flush();
        if (changed_.empty() && !cleared_) return;
        if (cleared_) purrlo_mirror_row('c', "", "");
        for (const auto& [key, value] : changed_) {
            if (!value) purrlo_mirror_row('d', key.c_str(), "");
            else if (auto* i = std::get_if<int>(&*value)) purrlo_mirror_row('i', key.c_str(), std::to_string(*i).c_str());
            else if (auto* f = std::get_if<float>(&*value)) purrlo_mirror_row('f', key.c_str(), FloatText(*f).c_str());
            else purrlo_mirror_row('s', key.c_str(), std::get<std::string>(*value).c_str());
        }
        changed_.clear();
        cleared_ = false;
        purrlo_mirror_commit();
    }

private:
    // Rows a closed tab committed after the last copy IndexedDB received.
    void ApplyLeftRows() {
        int n = purrlo_mirror_pending();
        for (int i = 0; i < n; ++i) {
            std::string kind = TakeString(purrlo_mirror_part(i, 0));
            std::string key = TakeString(purrlo_mirror_part(i, 1));
            std::string text = TakeString(purrlo_mirror_part(i, 2));
            char* end = nullptr;
            if (kind == "c") DeleteAll();
            else if (kind == "d") DeleteKey(key);
            else if (kind == "s") Set(key, text);
            else if (kind == "i") Set(key, static_cast<int>(std::strtol(text.c_str(), &end, 10)));
            else if (kind == "f") Set(key, std::strtof(text.c_str(), &end));
        }
        if (n) Flush();
    }

    std::unique_ptr<Store> inner_;
    std::map<std::string, std::optional<StoreValue>> changed_;  // since the last commit; none = deleted
    bool cleared_ = false;
};

}  // namespace

std::unique_ptr<Store> KeepStoreForThisPlatform(std::unique_ptr<Store> store) {
    return std::make_unique<BrowserStore>(std::move(store));
}

}  // namespace purrlo
