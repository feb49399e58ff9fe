// The settings store on disk: one SQLite file in WAL mode. Reads come from a map
// loaded at open; writes go into one open transaction that Flush() commits, so the
// game's many small writes of a frame cost one commit, and a killed process loses at
// most the writes of the frame it was in.
//
// The map is the truth for the run. The file is only where it is saved, and a file
// that cannot be written (full disk, read-only place, folder removed, another copy
// holding it) never costs the player anything: the values stay in the map, the keys
// written since the last good commit are remembered, and a later flush writes them.
// Only a file that really is damaged (not a database, failed check) is moved aside.
#include <sqlite3.h>
#include <sys/stat.h>

#include <filesystem>
#include <set>
#include <system_error>

#include "platform/store.h"

namespace purrlo {

namespace {

namespace fs = std::filesystem;

enum ValueType { kInt = 0, kFloat = 1, kString = 2 };

using LogFn = std::function<void(const std::string&)>;

// Why an open attempt failed: a damaged file is moved aside; an unavailable one is not.
enum class OpenResult { Ok, Damaged, Unavailable };

constexpr int kReconnectEvery = 120;   // flushes between attempts to reach a lost file
constexpr int kCheckFileEvery = 120;   // flushes between checks that the file is still there

bool IsDamageCode(int rc) {
    int code = rc & 0xff;
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_FORMAT;
}

struct FileId {
    dev_t dev = 0;
    ino_t ino = 0;
    bool operator==(const FileId&) const = default;
};

bool IdOf(const std::string& path, FileId& out) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return false;
    out = {st.st_dev, st.st_ino};
    return true;
}

// One open connection to the file with its prepared statements.
class Connection {
public:
    ~Connection() {
        for (sqlite3_stmt* s : {upsert_, erase_, eraseAll_, begin_, commit_, rollback_}) sqlite3_finalize(s);
        sqlite3_close(db_);
    }

    // Opens for writing and checks the file; `why` says what went wrong otherwise.
    OpenResult Open(const std::string& path, std::string& why) {
        int rc = sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (rc != SQLITE_OK) return Fail(rc, why);
        sqlite3_busy_timeout(db_, 50);  // another copy of the game writing: wait a little, never a frame's worth
        if (OpenResult r = QuickCheck(why); r != OpenResult::Ok) return r;
        for (const char* pragma : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL",
                                   "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, type INTEGER NOT NULL, value)"})
            if (int prc = sqlite3_exec(db_, pragma, nullptr, nullptr, nullptr); prc != SQLITE_OK) return Fail(prc, why);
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
            if (int prc = sqlite3_prepare_v3(db_, s.sql, -1, SQLITE_PREPARE_PERSISTENT, s.out, nullptr); prc != SQLITE_OK)
                return Fail(prc, why);
        return OpenResult::Ok;
    }

    // Opens only to read: for a file in a place that cannot be written. The plain
    // read-only open sees the WAL's last commits; the immutable one works even where
    // SQLite cannot make its shared-memory file.
    OpenResult OpenForReading(const std::string& path, std::string& why) {
        int rc = sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr);
        if (rc == SQLITE_OK && QuickCheck(why) == OpenResult::Ok) return OpenResult::Ok;
        sqlite3_close(db_);
        db_ = nullptr;
        std::string uri = "file:" + path + "?immutable=1";
        rc = sqlite3_open_v2(uri.c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        if (rc != SQLITE_OK) return Fail(rc, why);
        return QuickCheck(why);
    }

    // Reads every row into `values`.
    OpenResult Load(std::map<std::string, StoreValue>& values, int& skipped, std::string& why) {
        sqlite3_stmt* sel = nullptr;
        int rc = sqlite3_prepare_v2(db_, "SELECT key, type, value FROM settings", -1, &sel, nullptr);
        if (rc != SQLITE_OK) {
            // A database without the table is a new one (made read-only before the first write).
            if (std::string(sqlite3_errmsg(db_)).find("no such table") != std::string::npos) return OpenResult::Ok;
            return Fail(rc, why);
        }
        while ((rc = sqlite3_step(sel)) == SQLITE_ROW) {
            const unsigned char* k = sqlite3_column_text(sel, 0);
            if (!k) { ++skipped; continue; }
            std::string key(reinterpret_cast<const char*>(k), sqlite3_column_bytes(sel, 0));
            switch (sqlite3_column_int(sel, 1)) {
            case kInt: values[key] = static_cast<int>(sqlite3_column_int64(sel, 2)); break;
            case kFloat: values[key] = static_cast<float>(sqlite3_column_double(sel, 2)); break;
            case kString: {
                const unsigned char* t = sqlite3_column_text(sel, 2);
                values[key] = t ? std::string(reinterpret_cast<const char*>(t), sqlite3_column_bytes(sel, 2))
                                : std::string();
                break;
            }
            default: ++skipped; break;
            }
        }
        sqlite3_finalize(sel);
        if (rc != SQLITE_DONE) {
            values.clear();
            return Fail(rc, why);
        }
        return OpenResult::Ok;
    }

    bool Begin() {
        if (inTransaction_) return true;
        if (!Step(begin_)) return false;
        inTransaction_ = true;
        return true;
    }
    bool Commit() {
        if (!inTransaction_) return true;
        inTransaction_ = false;
        if (Step(commit_)) return true;
        Rollback();
        return false;
    }
    void Rollback() {
        if (db_ && !sqlite3_get_autocommit(db_)) Step(rollback_);
        inTransaction_ = false;
    }
    bool inTransaction() const { return inTransaction_; }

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
        return Step(upsert_);
    }
    bool Erase(const std::string& key) {
        sqlite3_bind_text(erase_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        return Step(erase_);
    }
    bool EraseAll() { return Step(eraseAll_); }

    // The last failure, for the log: "disk is full" and the like, with its kind.
    int lastCode() const { return lastCode_; }
    std::string lastMessage() const { return db_ ? sqlite3_errmsg(db_) : "no connection"; }

private:
    OpenResult Fail(int rc, std::string& why) {
        why = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
        return IsDamageCode(rc) ? OpenResult::Damaged : OpenResult::Unavailable;
    }

    OpenResult QuickCheck(std::string& why) {
        sqlite3_stmt* check = nullptr;
        int rc = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr);
        if (rc != SQLITE_OK) return Fail(rc, why);
        rc = sqlite3_step(check);
        OpenResult r = OpenResult::Ok;
        if (rc == SQLITE_ROW) {
            const unsigned char* t = sqlite3_column_text(check, 0);
            std::string answer = t ? reinterpret_cast<const char*>(t) : "";
            if (answer != "ok") {
                why = answer;
                r = OpenResult::Damaged;
            }
        } else {
            r = Fail(sqlite3_errcode(db_), why);
        }
        sqlite3_finalize(check);
        return r;
    }

    bool Step(sqlite3_stmt* s) {
        int rc = sqlite3_step(s);
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
        if (rc == SQLITE_DONE || rc == SQLITE_ROW) return true;
        lastCode_ = sqlite3_extended_errcode(db_);
        return false;
    }

    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* erase_ = nullptr;
    sqlite3_stmt* eraseAll_ = nullptr;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    sqlite3_stmt* rollback_ = nullptr;
    bool inTransaction_ = false;
    int lastCode_ = 0;
};

class SqliteStore : public Store {
public:
    SqliteStore(std::string path, LogFn log) : path_(std::move(path)), log_(std::move(log)) {}
    ~SqliteStore() override { Flush(); }

    // Opens the file: reads it, moves a damaged one aside, or keeps the values in
    // memory when the file cannot be written now.
    void Open() {
        std::error_code ec;
        fs::path parent = fs::path(path_).parent_path();
        if (!parent.empty() && !fs::is_directory(parent, ec)) fs::create_directories(parent, ec);

        if (!fs::exists(path_, ec)) MakeWholeFile();
        std::string why;
        OpenResult r = EmptyFileExists() ? (why = "empty file", OpenResult::Damaged) : Connect(why);
        if (r == OpenResult::Ok) return;
        if (r == OpenResult::Damaged && OpenFreshAfterDamage(why)) return;
        ReadWhatCanBeRead(why);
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
        if (Writing()) failed_ = !conn_->Upsert(key, value) && Report("write");
        if (onChange) onChange(key, value);
    }

    void DeleteKey(const std::string& key) override {
        if (!values_.erase(key)) return;
        dirty_.insert(key);
        if (Writing()) failed_ = !conn_->Erase(key) && Report("delete");
    }

    void DeleteAll() override {
        values_.clear();
        dirty_.clear();
        clearAll_ = true;
        if (Writing()) failed_ = !conn_->EraseAll() && Report("delete");
    }

    void Flush() override {
        if (neverWrite_) return;
        ++flushes_;
        if (conn_ && flushes_ % kCheckFileEvery == 0 && !SameFileAsOpened()) LoseFile("the settings file disappeared");
        if (!conn_) {
            if (dirty_.empty() && !clearAll_) return;
            if ((flushes_ - lostAt_) % kReconnectEvery != 0 || !Reconnect()) return;
        }
        if (failed_ && !RewriteDirty()) return;
        if (!conn_->inTransaction()) return;
        if (conn_->Commit()) {
            dirty_.clear();
            clearAll_ = false;
            failed_ = false;
            if (cannotSave_) {
                cannotSave_ = false;
                Say("settings store: saving to " + path_ + " again");
            }
        } else {
            failed_ = true;
            Report("commit");
        }
    }

private:
    // A new file is made whole under another name and then renamed into place, so a
    // first launch killed while the file is being made leaves either no settings file
    // or a complete one (never a header still in its rollback journal). When that
    // cannot be done here, the file is made in place as before.
    void MakeWholeFile() {
        const std::string fresh = path_ + ".new";
        std::error_code ec;
        for (const char* end : {"", "-journal", "-wal", "-shm"}) fs::remove(fresh + end, ec);
        {
            Connection c;
            std::string why;
            if (c.Open(fresh, why) != OpenResult::Ok) {
                fs::remove(fresh, ec);
                return;
            }
        }
        fs::rename(fresh, path_, ec);
        if (ec) fs::remove(fresh, ec);
    }

    bool EmptyFileExists() const {
        std::error_code ec;
        return fs::is_regular_file(path_, ec) && fs::file_size(path_, ec) == 0 && !ec;
    }

    OpenResult Connect(std::string& why) {
        auto c = std::make_unique<Connection>();
        OpenResult r = c->Open(path_, why);
        if (r != OpenResult::Ok) return r;
        int skipped = 0;
        std::map<std::string, StoreValue> loaded;
        r = c->Load(loaded, skipped, why);
        if (r != OpenResult::Ok) return r;
        if (skipped) Say("settings store: skipped " + std::to_string(skipped) + " unreadable rows");
        values_ = std::move(loaded);
        conn_ = std::move(c);
        IdOf(path_, fileId_);
        return OpenResult::Ok;
    }

    bool OpenFreshAfterDamage(const std::string& firstWhy) {
        std::string aside, why;
        if (!MoveAside(aside)) {
            Say("settings store: " + path_ + " is damaged (" + firstWhy + ") and could not be moved aside; "
                "settings are kept in memory only");
            neverWrite_ = true;  // never write over a file somebody may still rescue
            return true;
        }
        if (Connect(why) != OpenResult::Ok) {
            Say("settings store: " + path_ + " was damaged (" + firstWhy + "), kept as " + aside +
                "; a fresh file failed too (" + why + "); settings are kept in memory and saved when possible");
            StartLost();
            return true;
        }
        Say("settings store: " + path_ + " was damaged (" + firstWhy + "); kept it as " + aside +
            " and started with empty settings");
        return true;
    }

    // The file is there but cannot be written, or cannot be reached at all.
    void ReadWhatCanBeRead(const std::string& why) {
        std::error_code ec;
        bool exists = fs::exists(path_, ec);
        if (exists) {
            Connection reader;
            std::string readWhy;
            int skipped = 0;
            if (reader.OpenForReading(path_, readWhy) != OpenResult::Ok ||
                reader.Load(values_, skipped, readWhy) != OpenResult::Ok) {
                // Unreadable now: a session that started from nothing must not save
                // over the progress the file may still hold.
                values_.clear();
                neverWrite_ = true;
                Say("settings store: cannot read " + path_ + " (" + why + "); settings are kept in memory only "
                    "and this run saves nothing, so the saved progress stays as it is");
                return;
            }
        }
        Say("settings store: cannot write " + path_ + " (" + why + "); settings are kept in memory and saved "
            "when the file can be written again");
        StartLost();
    }

    void StartLost() {
        conn_.reset();
        cannotSave_ = true;
        lostAt_ = flushes_;
    }

    // The open file was removed or replaced: everything is written again to a new one.
    void LoseFile(const std::string& why) {
        conn_->Rollback();
        Say("settings store: " + why + "; settings are kept in memory and saved again when possible");
        for (const auto& [k, v] : values_) dirty_.insert(k);
        clearAll_ = true;
        failed_ = false;
        StartLost();
        lostAt_ = flushes_ - kReconnectEvery;  // try at once
    }

    bool SameFileAsOpened() const {
        FileId now;
        return IdOf(path_, now) && now == fileId_;
    }

    // A reachable file again: write what it misses (a file made anew gets every value).
    bool Reconnect() {
        std::error_code ec;
        fs::path parent = fs::path(path_).parent_path();
        if (!parent.empty() && !fs::is_directory(parent, ec)) fs::create_directories(parent, ec);
        bool existed = fs::exists(path_, ec) && !EmptyFileExists();
        auto c = std::make_unique<Connection>();
        std::string why;
        if (c->Open(path_, why) != OpenResult::Ok) return false;
        conn_ = std::move(c);
        IdOf(path_, fileId_);
        if (!existed)
            for (const auto& [k, v] : values_) dirty_.insert(k);
        failed_ = true;  // makes the flush write the remembered keys
        return true;
    }

    // Writes every key touched since the last good commit again, in a new transaction.
    bool RewriteDirty() {
        conn_->Rollback();
        bool ok = conn_->Begin() && (!clearAll_ || conn_->EraseAll());
        for (auto k = dirty_.begin(); ok && k != dirty_.end(); ++k) {
            auto v = values_.find(*k);
            ok = v == values_.end() ? conn_->Erase(*k) : conn_->Upsert(*k, v->second);
        }
        if (!ok) {
            Report("write");
            conn_->Rollback();
        }
        return ok;
    }

    bool Writing() {
        if (!conn_ || failed_ || neverWrite_) return false;
        if (conn_->Begin()) return true;
        failed_ = true;  // the map keeps the values; a later flush writes them
        Report("begin");
        return false;
    }

    // Says once per kind of failure that saving does not get through; true for chaining.
    bool Report(const char* what) {
        cannotSave_ = true;
        int code = conn_ ? conn_->lastCode() : 0;
        std::string kind = std::string(what) + ":" + std::to_string(code & 0xff);
        if (reported_.insert(kind).second)
            Say(std::string("settings store: ") + what + " failed: " + (conn_ ? conn_->lastMessage() : "") +
                "; the settings are kept and written again later");
        return true;
    }

    void Say(const std::string& line) {
        if (log_) log_(line);
    }

    // Moves the file and its WAL companions to the first free "<path>.bad-<n>".
    bool MoveAside(std::string& aside) {
        std::error_code ec;
        for (int n = 1; n < 10000; ++n) {
            std::string candidate = path_ + ".bad-" + std::to_string(n);
            if (fs::exists(candidate, ec) || fs::exists(candidate + "-wal", ec)) continue;
            bool moved = false;
            for (const char* suffix : {"", "-wal", "-shm"}) {
                std::string from = path_ + suffix;
                if (!fs::exists(from, ec)) continue;
                fs::rename(from, candidate + suffix, ec);
                if (ec) {
                    if (*suffix) fs::remove(from, ec);  // a stale companion file must not follow the fresh store
                    else return false;
                }
                moved = true;
            }
            aside = candidate;
            return moved || !fs::exists(path_, ec);
        }
        return false;
    }

    std::string path_;
    LogFn log_;
    std::unique_ptr<Connection> conn_;
    FileId fileId_;
    std::map<std::string, StoreValue> values_;
    std::set<std::string> dirty_;  // keys written since the last good commit
    std::set<std::string> reported_;
    bool clearAll_ = false;        // DeleteAll since the last good commit
    bool failed_ = false;          // a write of the open transaction failed
    bool cannotSave_ = false;      // said that saving fails; say so when it works again
    bool neverWrite_ = false;
    long flushes_ = 0;
    long lostAt_ = 0;
};

}  // namespace

std::unique_ptr<Store> OpenSqliteStore(const std::string& path, std::function<void(const std::string&)> log) {
    auto store = std::make_unique<SqliteStore>(path, std::move(log));
    store->Open();
    return store;
}

}  // namespace purrlo
