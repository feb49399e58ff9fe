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
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <set>
#include <system_error>
#include <thread>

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
// The write-ahead log is copied into the database once it holds this many pages (about
// half a megabyte), off the frame, and a log grown past the size limit is cut back when
// it starts over. The settings are a few dozen KB, so a disk needs little room for
// them. Not much smaller: each time the log starts over, the commit that starts it
// syncs the log's header (about 0.3 ms), so that happens once every few seconds of play.
constexpr int kCheckpointPages = 128;
constexpr const char* kJournalSizeLimit = "PRAGMA journal_size_limit=540672";
// Past this many the commit copies the log itself, as SQLite would: only when the
// commits come faster than the checkpointer can follow (never at a frame's pace).
constexpr int kCheckpointCeiling = 256;

bool IsDamageCode(int rc) {
    int code = rc & 0xff;
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_FORMAT;
}

struct FileId {
    dev_t dev = 0;
    ino_t ino = 0;
    bool operator==(const FileId&) const = default;
};

// Anything but a regular file (or a link to one) is no settings file: a FIFO or a
// device would block or swallow SQLite's open. A missing path is fine (made anew).
bool UsableAsFile(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return errno == ENOENT;
    return S_ISREG(st.st_mode);
}

bool Exists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 || errno != ENOENT;
}

bool IsFullCode(int rc) { return (rc & 0xff) == SQLITE_FULL; }

// Copies the write-ahead log into the database on a thread of its own, with its own
// connection, so the frame's commit never pays for it. The commits stay as durable
// as they are (WAL, synchronous=NORMAL); the copy only keeps the log short.
class Checkpointer {
public:
    Checkpointer(sqlite3* db, std::mutex& gate) : db_(db), gate_(gate), thread_([this] { Run(); }) {}
    ~Checkpointer() {
        {
            std::lock_guard<std::mutex> lock(m_);
            stop_ = true;
        }
        wake_.notify_one();
        thread_.join();
        sqlite3_close(db_);
    }
    void Wake() {
        {
            std::lock_guard<std::mutex> lock(m_);
            if (due_) return;
            due_ = true;
        }
        wake_.notify_one();
    }

private:
    void Run() {
        std::unique_lock<std::mutex> lock(m_);
        while (true) {
            wake_.wait(lock, [this] { return stop_ || due_; });
            if (stop_) return;
            due_ = false;
            lock.unlock();
            CopyAndStartOver();
            lock.lock();
        }
    }

    // Copies the log into the database, then starts the log over. With the whole log
    // copied, the next commit would start it over and sync its new header: done here
    // with a commit that changes nothing (the file's version number written as it is),
    // so the game's commit never waits for a sync. The gate keeps the game's commits
    // out meanwhile, so that the copy is whole when the log starts over: skipped while
    // the game is in a transaction (tried again at the next wake), and a game write
    // that comes meanwhile waits for the next flush (see Connection::Begin), never for
    // the copy.
    void CopyAndStartOver() {
        std::unique_lock<std::mutex> gate(gate_, std::try_to_lock);
        if (!gate) return;
        int log = 0, copied = 0;
        if (sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, &log, &copied) != SQLITE_OK ||
            copied != log)
            return;
        if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return;
        sqlite3_stmt* get = nullptr;
        int version = -1;
        if (sqlite3_prepare_v2(db_, "PRAGMA user_version", -1, &get, nullptr) == SQLITE_OK && sqlite3_step(get) == SQLITE_ROW)
            version = sqlite3_column_int(get, 0);
        sqlite3_finalize(get);
        std::string same = "PRAGMA user_version=" + std::to_string(version);
        if (version < 0 || sqlite3_exec(db_, same.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK ||
            sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    }

    sqlite3* db_;
    std::mutex& gate_;
    std::mutex m_;
    std::condition_variable wake_;
    bool due_ = false, stop_ = false;
    std::thread thread_;
};

// Whether the file still starts as a database does (written over in place while the
// game runs, it would not). An empty file says nothing: a new database's first pages
// wait in the log.
bool HeaderIntact(const std::string& path) {
    static const char kMagic[16] = "SQLite format 3";
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return true;
    char head[16];
    ssize_t n = ::pread(fd, head, sizeof head, 0);
    ::close(fd);
    return n <= 0 || (n == 16 && std::memcmp(head, kMagic, 16) == 0);
}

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
        checkpointer_.reset();
        for (sqlite3_stmt* s : {upsert_, erase_, eraseAll_, begin_, commit_, rollback_}) sqlite3_finalize(s);
        sqlite3_close(db_);
    }

    // Opens for writing and checks the file; `why` says what went wrong otherwise.
    OpenResult Open(const std::string& path, std::string& why) {
        if (!UsableAsFile(path)) return why = "not a regular file", OpenResult::Damaged;
        // A file made by this open has nothing to check (a first launch starts sooner).
        const bool made = !Exists(path) && !Exists(path + "-wal");
        int rc = sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (rc != SQLITE_OK) return Fail(rc, why);
        sqlite3_busy_timeout(db_, 50);  // another copy of the game writing: wait a little, never a frame's worth
        if (!made)
            if (OpenResult r = QuickCheck(why); r != OpenResult::Ok) return r;
        for (const char* pragma : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL", kJournalSizeLimit,
                                   "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, type INTEGER NOT NULL, value)"})
            if (int prc = sqlite3_exec(db_, pragma, nullptr, nullptr, nullptr); prc != SQLITE_OK) return Fail(prc, why);
        StartCheckpointer(path);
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
        if (!UsableAsFile(path)) return why = "not a regular file", OpenResult::Damaged;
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

    // False with deferred() when the checkpointer is starting the log over just now:
    // the writes then wait for the next flush instead of the frame waiting for its sync.
    // `wait` (the last flush) waits for the checkpointer instead.
    bool Begin(bool wait = false) {
        if (inTransaction_) return true;
        deferred_ = false;
        if (checkpointer_) {
            if (wait) gate_.lock();
            else if (!gate_.try_lock()) return deferred_ = true, false;
            gated_ = true;
        }
        if (!Step(begin_)) {
            Ungate();
            return false;
        }
        inTransaction_ = true;
        return true;
    }
    bool deferred() const { return deferred_; }
    bool Commit() {
        if (!inTransaction_) return true;
        inTransaction_ = false;
        bool ok = Step(commit_);
        if (!ok) Rollback();
        Ungate();
        return ok;
    }

    // After a commit refused for room: the log is copied into the database and cut
    // to nothing, so the next commit needs only the pages it changes. True when the
    // log could be emptied.
    bool EmptyTheLog() {
        if (!db_ || inTransaction_) return false;
        int rc = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
        if (rc != SQLITE_OK) lastCode_ = sqlite3_extended_errcode(db_);
        return rc == SQLITE_OK;
    }

    // The last resort on a disk without room for a log: a rollback journal, which
    // holds only the pages a commit changes and is gone once it is done. Back to the
    // log with WriteAheadAgain when there is room.
    bool UseRollbackJournal() {
        if (!db_ || inTransaction_) return false;
        checkpointer_.reset();  // leaving the log needs the only connection
        if (!JournalMode("DELETE")) return false;
        rollbackJournal_ = true;
        return true;
    }
    void WriteAheadAgain(const std::string& path) {
        if (!rollbackJournal_ || inTransaction_ || !JournalMode("WAL")) return;
        rollbackJournal_ = false;
        StartCheckpointer(path);
    }
    bool usesRollbackJournal() const { return rollbackJournal_; }
    void Rollback() {
        if (db_ && !sqlite3_get_autocommit(db_)) Step(rollback_);
        inTransaction_ = false;
        Ungate();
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
    int systemErrno() const { return db_ ? sqlite3_system_errno(db_) : 0; }
    std::string lastMessage() const { return db_ ? sqlite3_errmsg(db_) : "no connection"; }

private:
    void Ungate() {
        if (gated_) gate_.unlock();
        gated_ = false;
    }

    bool JournalMode(const char* mode) {
        std::string sql = std::string("PRAGMA journal_mode=") + mode;
        sqlite3_stmt* st = nullptr;
        bool ok = sqlite3_prepare_v2(db_, sql.c_str(), -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW;
        // The answer is the mode now in force, which stays the old one when the change failed.
        if (ok) {
            const unsigned char* t = sqlite3_column_text(st, 0);
            ok = t && sqlite3_stricmp(reinterpret_cast<const char*>(t), mode) == 0;
        }
        if (!ok) lastCode_ = sqlite3_extended_errcode(db_);
        sqlite3_finalize(st);
        return ok;
    }

    // The log is copied off the frame: SQLite's own copy inside a commit is replaced
    // by a wake-up of the checkpointer once the log holds enough pages. The browser
    // build has no threads and keeps SQLite's own.
    void StartCheckpointer(const std::string& path) {
#ifndef __EMSCRIPTEN__
        sqlite3* other = nullptr;
        // A checkpoint on a connection that has not read the file yet does nothing:
        // it learns the file is in WAL mode by looking.
        if (sqlite3_open_v2(path.c_str(), &other, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK ||
            sqlite3_exec(other, "PRAGMA journal_mode", nullptr, nullptr, nullptr) != SQLITE_OK) {
            sqlite3_close(other);
            sqlite3_wal_autocheckpoint(db_, kCheckpointPages);  // SQLite's own copy, early
            return;
        }
        checkpointer_ = std::make_unique<Checkpointer>(other, gate_);
        sqlite3_wal_hook(db_, &Connection::LogGrew, this);
#else
        (void)path;
#endif
    }
    static int LogGrew(void* self, sqlite3*, const char*, int pages) {
        auto* c = static_cast<Connection*>(self);
        if (pages >= kCheckpointCeiling) {
            sqlite3_wal_checkpoint_v2(c->db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        } else if (pages >= kCheckpointPages && c->checkpointer_) {
            c->checkpointer_->Wake();
        }
        return SQLITE_OK;
    }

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
    bool rollbackJournal_ = false;
    int lastCode_ = 0;
    std::mutex gate_;  // held by the game's transaction, and by the checkpointer starting the log over
    bool gated_ = false, deferred_ = false;
    std::unique_ptr<Checkpointer> checkpointer_;
};

class SqliteStore : public Store {
public:
    SqliteStore(std::string path, LogFn log) : path_(std::move(path)), log_(std::move(log)) {}
    ~SqliteStore() override {
        closing_ = true;
        Flush();
    }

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
        if (conn_ && flushes_ % kCheckFileEvery == 0) {
            if (!SameFileAsOpened()) LoseFile("the settings file disappeared");
            else if (!HeaderIntact(path_)) LoseFile("the settings file is damaged");
        }
        if (!conn_) {
            if (dirty_.empty() && !clearAll_) return;
            if ((flushes_ - lostAt_) % kReconnectEvery != 0 || !Reconnect()) return;
        }
        if ((failed_ || deferred_) && !RewriteDirty()) return;
        deferred_ = false;
        if (!conn_->inTransaction()) return;
        if (conn_->Commit() || CommitInLessRoom()) {
            Committed();
        } else if (IsDamageCode(conn_->lastCode())) {
            LoseFile("the settings file is damaged");
        } else {
            failed_ = true;
            Report("commit");
        }
    }

    SaveHealth saveHealth() const override { return {cannotSave_ || neverWrite_ ? trouble_ : SaveTrouble::None, startedEmpty_}; }

private:
    void Committed() {
        dirty_.clear();
        clearAll_ = false;
        failed_ = false;
        if (conn_->usesRollbackJournal() && flushes_ - lastRoomTry_ >= kReconnectEvery) conn_->WriteAheadAgain(path_);
        if (cannotSave_) {
            cannotSave_ = false;
            Say("settings store: saving to " + path_ + " again");
        }
    }

    // A commit the disk refused for room is made again in forms that need less: first
    // with the log emptied into the database, then with a rollback journal, which
    // needs no more room than the pages changed. Tried again after a while, and always
    // at the last flush, so a disk with room for the settings keeps them.
    bool CommitInLessRoom() {
        if (!IsRoomFailure()) return false;
        if (!closing_ && flushes_ - lastRoomTry_ < kReconnectEvery) return false;
        lastRoomTry_ = flushes_;
        if (conn_->EmptyTheLog() && RewriteDirty() && conn_->Commit()) return true;
        conn_->Rollback();
        if (!conn_->usesRollbackJournal() && !conn_->UseRollbackJournal()) return false;
        return RewriteDirty() && conn_->Commit();
    }

    bool IsRoomFailure() const {
        int code = conn_->lastCode();
        return IsFullCode(code) || (code & 0xff) == SQLITE_IOERR;
    }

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
            startedEmpty_ = true;
            return true;
        }
        Say("settings store: " + path_ + " was damaged (" + firstWhy + "); kept it as " + aside +
            " and started with empty settings");
        startedEmpty_ = true;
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
                trouble_ = SaveTrouble::Unavailable;
                Say("settings store: cannot read " + path_ + " (" + why + "); settings are kept in memory only "
                    "and this run saves nothing, so the saved progress stays as it is");
                return;
            }
        }
        Say("settings store: cannot write " + path_ + " (" + why + "); settings are kept in memory and saved "
            "when the file can be written again");
        StartLost();
        trouble_ = Writable(path_) ? SaveTrouble::Unavailable : SaveTrouble::ReadOnly;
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

    static bool Writable(const std::string& path) {
        fs::path parent = fs::path(path).parent_path();
        if (parent.empty()) parent = ".";
        if (::access(parent.c_str(), W_OK) != 0) return false;
        return ::access(path.c_str(), F_OK) != 0 || ::access(path.c_str(), W_OK) == 0;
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
        OpenResult r = c->Open(path_, why);
        if (r == OpenResult::Damaged) {
            // Replaced by something else while the game ran: the values of this run are
            // the truth, so they go into a fresh file and the damaged one is kept aside.
            c = std::make_unique<Connection>();
            std::string aside;
            if (!MoveAside(aside)) return false;
            Say("settings store: " + path_ + " was damaged (" + why + "); kept it as " + aside +
                " and saved the settings of this run into a fresh file");
            existed = false;
            r = c->Open(path_, why);
        }
        if (r != OpenResult::Ok) return false;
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
        bool ok = conn_->Begin(closing_) && (!clearAll_ || conn_->EraseAll());
        for (auto k = dirty_.begin(); ok && k != dirty_.end(); ++k) {
            auto v = values_.find(*k);
            ok = v == values_.end() ? conn_->Erase(*k) : conn_->Upsert(*k, v->second);
        }
        if (!ok) {
            if (conn_->deferred()) deferred_ = true;
            else Report("write");
            conn_->Rollback();
        }
        return ok;
    }

    bool Writing() {
        if (!conn_ || failed_ || deferred_ || neverWrite_) return false;
        if (conn_->Begin()) return true;
        if (conn_->deferred()) return deferred_ = true, false;  // written by this frame's flush
        failed_ = true;  // the map keeps the values; a later flush writes them
        Report("begin");
        return false;
    }

    // Says once per kind of failure that saving does not get through; true for chaining.
    bool Report(const char* what) {
        cannotSave_ = true;
        int code = conn_ ? conn_->lastCode() : 0;
        trouble_ = TroubleOf(code, conn_ ? conn_->systemErrno() : 0);
        std::string kind = std::string(what) + ":" + std::to_string(code & 0xff);
        if (reported_.insert(kind).second)
            Say(std::string("settings store: ") + what + " failed: " + (conn_ ? conn_->lastMessage() : "") +
                "; the settings are kept and written again later");
        return true;
    }

    void Say(const std::string& line) {
        if (log_) log_(line);
    }

    static SaveTrouble TroubleOf(int code, int sysErrno) {
        if (IsFullCode(code) || sysErrno == ENOSPC || sysErrno == EFBIG || sysErrno == EDQUOT) return SaveTrouble::NoRoom;
        switch (code & 0xff) {
        case SQLITE_READONLY: case SQLITE_CANTOPEN: case SQLITE_PERM: case SQLITE_AUTH: return SaveTrouble::ReadOnly;
        default: break;
        }
        if (sysErrno == EROFS || sysErrno == EACCES || sysErrno == EPERM) return SaveTrouble::ReadOnly;
        return SaveTrouble::Unavailable;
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
    bool deferred_ = false;        // this frame's writes wait for its flush (the log is starting over)
    bool cannotSave_ = false;      // said that saving fails; say so when it works again
    SaveTrouble trouble_ = SaveTrouble::Unavailable;  // why, while it fails
    bool startedEmpty_ = false;    // a damaged file was moved aside at start
    bool closing_ = false;         // the last flush: everything that can save is tried
    long lastRoomTry_ = -kReconnectEvery;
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
