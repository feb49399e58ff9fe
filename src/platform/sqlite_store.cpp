// The settings store on disk: one SQLite file in WAL mode. Reads come from a map
// loaded at open; writes go into one open transaction that Flush() commits, so the
// game's many small writes of a frame cost one commit, and a killed process loses at
// most the writes of the frame it was in.
#include <sqlite3.h>

#include <filesystem>
#include <set>
#include <system_error>

#include "platform/store.h"

namespace purrlo {

namespace {

namespace fs = std::filesystem;

enum ValueType { kInt = 0, kFloat = 1, kString = 2 };

using LogFn = std::function<void(const std::string&)>;

// Why an open attempt failed: a damaged file is moved aside; a busy or missing one is not.
enum class OpenResult { Ok, Damaged, Unavailable };

class SqliteStore : public Store {
public:
    SqliteStore(sqlite3* db, LogFn log) : db_(db), log_(std::move(log)) {}
    ~SqliteStore() override {
        Flush();
        for (sqlite3_stmt* s : {upsert_, erase_, eraseAll_, begin_, commit_, rollback_})
            sqlite3_finalize(s);
        sqlite3_close(db_);
    }

    // Prepares the statements and loads every row; false when the file is not usable.
    OpenResult Load(std::string& why) {
        const char* ddl = "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, type INTEGER NOT NULL, value)";
        if (sqlite3_exec(db_, ddl, nullptr, nullptr, nullptr) != SQLITE_OK) return Fail(why);
        struct { sqlite3_stmt** out; const char* sql; } stmts[] = {
            {&upsert_, "INSERT INTO settings (key, type, value) VALUES (?1, ?2, ?3) "
                       "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value"},
            {&erase_, "DELETE FROM settings WHERE key = ?1"},
            {&eraseAll_, "DELETE FROM settings"},
            {&begin_, "BEGIN"},
            {&commit_, "COMMIT"},
            {&rollback_, "ROLLBACK"},
        };
        for (auto& s : stmts)
            if (sqlite3_prepare_v3(db_, s.sql, -1, SQLITE_PREPARE_PERSISTENT, s.out, nullptr) != SQLITE_OK)
                return Fail(why);
        sqlite3_stmt* sel = nullptr;
        if (sqlite3_prepare_v2(db_, "SELECT key, type, value FROM settings", -1, &sel, nullptr) != SQLITE_OK)
            return Fail(why);
        int rc;
        int skipped = 0;
        while ((rc = sqlite3_step(sel)) == SQLITE_ROW) {
            const unsigned char* k = sqlite3_column_text(sel, 0);
            if (!k) { ++skipped; continue; }
            std::string key(reinterpret_cast<const char*>(k), sqlite3_column_bytes(sel, 0));
            switch (sqlite3_column_int(sel, 1)) {
            case kInt: values_[key] = static_cast<int>(sqlite3_column_int64(sel, 2)); break;
            case kFloat: values_[key] = static_cast<float>(sqlite3_column_double(sel, 2)); break;
            case kString: {
                const unsigned char* t = sqlite3_column_text(sel, 2);
                values_[key] = t ? std::string(reinterpret_cast<const char*>(t), sqlite3_column_bytes(sel, 2))
                                 : std::string();
                break;
            }
            default: ++skipped; break;
            }
        }
        sqlite3_finalize(sel);
        if (rc != SQLITE_DONE) {
            values_.clear();
            return Fail(why);
        }
        if (skipped && log_) log_("settings store: skipped " + std::to_string(skipped) + " unreadable rows");
        return OpenResult::Ok;
    }

    bool HasKey(const std::string& key) const override { return values_.count(key) != 0; }

    std::optional<StoreValue> Get(const std::string& key) const override {
        auto it = values_.find(key);
        if (it == values_.end()) return std::nullopt;
        return it->second;
    }

    void Set(const std::string& key, const StoreValue& value) override {
        auto it = values_.find(key);
        if (it != values_.end() && SameStoreValue(it->second, value)) return;
        values_[key] = value;
        dirty_.insert(key);
        if (!failed_ && Begin()) failed_ = !Upsert(key, value);
        if (onChange) onChange(key, value);
    }

    void DeleteKey(const std::string& key) override {
        if (!values_.erase(key)) return;
        dirty_.insert(key);
        if (!failed_ && Begin()) failed_ = !Erase(key);
    }

    void DeleteAll() override {
        values_.clear();
        dirty_.clear();
        clearAll_ = true;
        if (!failed_ && Begin()) failed_ = !Run(eraseAll_, "delete");
    }

    void Flush() override {
        if (failed_) {
            // Something of this frame did not reach the file: drop the half-done
            // transaction and write every key touched since the last good commit again.
            Rollback();
            if (!Begin()) return;
            bool ok = !clearAll_ || Run(eraseAll_, "delete");
            for (auto k = dirty_.begin(); ok && k != dirty_.end(); ++k) {
                auto v = values_.find(*k);
                ok = v == values_.end() ? Erase(*k) : Upsert(*k, v->second);
            }
            if (!ok) {
                Rollback();
                return;
            }
        }
        if (!inTransaction_) return;
        inTransaction_ = false;
        if (Run(commit_, "commit")) {
            dirty_.clear();
            clearAll_ = false;
            failed_ = false;
        } else {
            Rollback();
            failed_ = true;
        }
    }

private:
    OpenResult Fail(std::string& why) {
        int code = sqlite3_errcode(db_) & 0xff;
        why = sqlite3_errmsg(db_);
        return (code == SQLITE_BUSY || code == SQLITE_LOCKED || code == SQLITE_NOMEM) ? OpenResult::Unavailable
                                                                                     : OpenResult::Damaged;
    }

    bool Begin() {
        if (inTransaction_) return true;
        if (!Run(begin_, "begin")) {
            failed_ = true;  // the map keeps the values; a later flush writes them
            return false;
        }
        inTransaction_ = true;
        return true;
    }

    void Rollback() {
        if (!sqlite3_get_autocommit(db_)) Run(rollback_, "rollback");
        inTransaction_ = false;
    }

    bool Upsert(const std::string& key, const StoreValue& value) {
        sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (auto* i = std::get_if<int>(&value)) {
            sqlite3_bind_int(upsert_, 2, kInt);
            sqlite3_bind_int64(upsert_, 3, *i);
        } else if (auto* f = std::get_if<float>(&value)) {
            sqlite3_bind_int(upsert_, 2, kFloat);
            sqlite3_bind_double(upsert_, 3, *f);
        } else {
            const auto& s = std::get<std::string>(value);
            sqlite3_bind_int(upsert_, 2, kString);
            sqlite3_bind_text(upsert_, 3, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
        }
        return Run(upsert_, "write");
    }

    bool Erase(const std::string& key) {
        sqlite3_bind_text(erase_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        return Run(erase_, "delete");
    }

    // Steps a statement once; the first failure of the run is logged.
    bool Run(sqlite3_stmt* s, const char* what) {
        int rc = sqlite3_step(s);
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
        if (rc == SQLITE_DONE || rc == SQLITE_ROW) return true;
        if (!failureLogged_ && log_) {
            log_(std::string("settings store: ") + what + " failed: " + sqlite3_errmsg(db_) +
                 "; the settings are kept and written again at the next frame");
            failureLogged_ = true;
        }
        return false;
    }

    sqlite3* db_;
    LogFn log_;
    std::map<std::string, StoreValue> values_;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* erase_ = nullptr;
    sqlite3_stmt* eraseAll_ = nullptr;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    sqlite3_stmt* rollback_ = nullptr;
    std::set<std::string> dirty_;  // keys written since the last good commit
    bool clearAll_ = false;         // DeleteAll since the last good commit
    bool inTransaction_ = false;
    bool failed_ = false;           // a write of the open transaction failed
    bool failureLogged_ = false;
};

// Opens and checks the file. On success `store` holds the loaded store.
OpenResult TryOpen(const std::string& path, const LogFn& log, std::unique_ptr<SqliteStore>& store,
                   std::string& why) {
    std::error_code ec;
    // SQLite treats an empty file as a new database, but an existing empty settings
    // file means the real one was lost or cut off: keep it aside for inspection.
    if (fs::exists(path, ec) && fs::is_regular_file(path, ec) && fs::file_size(path, ec) == 0 && !ec) {
        why = "empty file";
        return OpenResult::Damaged;
    }
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        why = db ? sqlite3_errmsg(db) : "cannot open";
        sqlite3_close(db);
        return (rc & 0xff) == SQLITE_CANTOPEN && !fs::exists(path, ec) ? OpenResult::Unavailable
                                                                        : OpenResult::Damaged;
    }
    sqlite3_busy_timeout(db, 50);  // another copy of the game writing: wait a little, never a frame's worth
    store = std::make_unique<SqliteStore>(db, log);
    auto fail = [&](OpenResult r) {
        store.reset();  // closes db
        return r;
    };
    sqlite3_stmt* check = nullptr;
    rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr);
    bool ok = rc == SQLITE_OK;
    if (ok) {
        rc = sqlite3_step(check);
        ok = rc == SQLITE_ROW && sqlite3_column_text(check, 0) &&
             std::string(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) == "ok";
    }
    if (!ok) {
        int code = sqlite3_errcode(db) & 0xff;
        why = (rc == SQLITE_ROW && sqlite3_column_text(check, 0))
                  ? reinterpret_cast<const char*>(sqlite3_column_text(check, 0))
                  : sqlite3_errmsg(db);
        sqlite3_finalize(check);
        return fail((code == SQLITE_BUSY || code == SQLITE_LOCKED) ? OpenResult::Unavailable : OpenResult::Damaged);
    }
    sqlite3_finalize(check);
    for (const char* pragma : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL"}) {
        if (sqlite3_exec(db, pragma, nullptr, nullptr, nullptr) != SQLITE_OK) {
            int code = sqlite3_errcode(db) & 0xff;
            why = sqlite3_errmsg(db);
            return fail((code == SQLITE_BUSY || code == SQLITE_LOCKED) ? OpenResult::Unavailable
                                                                        : OpenResult::Damaged);
        }
    }
    OpenResult r = store->Load(why);
    if (r != OpenResult::Ok) return fail(r);
    return OpenResult::Ok;
}

// Moves the file and its WAL companions to the first free "<path>.bad-<n>".
bool MoveAside(const std::string& path, std::string& aside) {
    std::error_code ec;
    for (int n = 1; n < 10000; ++n) {
        std::string candidate = path + ".bad-" + std::to_string(n);
        if (fs::exists(candidate, ec) || fs::exists(candidate + "-wal", ec)) continue;
        bool moved = false;
        for (const char* suffix : {"", "-wal", "-shm"}) {
            std::string from = path + suffix;
            if (!fs::exists(from, ec)) continue;
            fs::rename(from, candidate + suffix, ec);
            if (ec) {
                if (*suffix) fs::remove(from, ec);  // a stale companion file must not follow the fresh store
                else return false;
            }
            moved = true;
        }
        aside = candidate;
        return moved || !fs::exists(path, ec);
    }
    return false;
}

}  // namespace

std::unique_ptr<Store> OpenSqliteStore(const std::string& path, std::function<void(const std::string&)> log) {
    auto say = [&](const std::string& line) {
        if (log) log(line);
    };
    auto memoryOnly = [&](const std::string& why) -> std::unique_ptr<Store> {
        say("settings store: cannot use " + path + " (" + why + "); settings are kept in memory only");
        return std::make_unique<MemoryStore>();
    };

    std::error_code ec;
    fs::path parent = fs::path(path).parent_path();
    if (!parent.empty() && !fs::is_directory(parent, ec)) {
        fs::create_directories(parent, ec);
        if (ec) return memoryOnly("cannot create folder: " + ec.message());
    }

    std::unique_ptr<SqliteStore> store;
    std::string why;
    OpenResult r = TryOpen(path, log, store, why);
    if (r == OpenResult::Ok) return store;
    if (r == OpenResult::Unavailable) return memoryOnly(why);

    std::string aside;
    if (!MoveAside(path, aside)) return memoryOnly(why + "; could not move it aside");
    std::string firstWhy = why;
    r = TryOpen(path, log, store, why);
    if (r != OpenResult::Ok) return memoryOnly(firstWhy + "; a fresh file failed too: " + why);
    say("settings store: " + path + " was damaged (" + firstWhy + "); kept it as " + aside +
        " and started with empty settings");
    return store;
}

}  // namespace purrlo
