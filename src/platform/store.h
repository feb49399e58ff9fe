#pragma once
// The persistent key-value settings store (int, float and string values).
// A missing int reads 0, a missing float 0, a missing string "".
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace purrlo {

using StoreValue = std::variant<int, float, std::string>;

// Why the settings do not reach the disk now, for telling the player.
enum class SaveTrouble { None, NoRoom, ReadOnly, Unavailable };
struct SaveHealth {
    SaveTrouble trouble = SaveTrouble::None;
    bool startedEmpty = false;  // the saved file was damaged: this run began with empty settings
};

// a + b, held at the int limits instead of wrapping (counters and scores stay finite).
constexpr int SaturatingAdd(int a, int b) {
    const long long s = static_cast<long long>(a) + b;
    if (s > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (s < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(s);
}

class Store {
public:
    virtual ~Store() = default;
    virtual bool HasKey(const std::string& key) const = 0;
    virtual std::optional<StoreValue> Get(const std::string& key) const = 0;
    virtual void Set(const std::string& key, const StoreValue& value) = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    virtual void DeleteAll() = 0;
    // Makes every write so far durable (the SQLite store commits once a frame).
    virtual void Flush() {}
    // Whether the writes get through (a store in memory only always says so).
    virtual SaveHealth saveHealth() const { return {}; }

    int GetInt(const std::string& key, int fallback = 0) const;
    float GetFloat(const std::string& key, float fallback = 0) const;
    std::string GetString(const std::string& key, const std::string& fallback = "") const;
    void SetInt(const std::string& key, int v) { Set(key, v); }
    void SetFloat(const std::string& key, float v) { Set(key, v); }
    void SetString(const std::string& key, const std::string& v) { Set(key, v); }
    // Adds `by` to a stored counter and returns it; the sum stops at the int limits.
    int IncrementInt(const std::string& key, int by = 1);

    // Called after each write that changed the stored value (the trace listens here).
    std::function<void(const std::string& key, const StoreValue& value)> onChange;
};

// In-memory store for unit tests.
class MemoryStore : public Store {
public:
    bool HasKey(const std::string& key) const override;
    std::optional<StoreValue> Get(const std::string& key) const override;
    void Set(const std::string& key, const StoreValue& value) override;
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;
private:
    std::map<std::string, StoreValue> values_;
};

// SQLite-backed store in one file (WAL, synchronous=NORMAL, one table of key, type,
// value). Reads come from memory; writes go into one open transaction that Flush()
// commits (the engine flushes once a frame; closing commits too), so a killed process
// loses at most the frame it was in (two, in the rare frame whose writes came while
// the log was being started over off the frame). A write the file refuses (busy, disk full) stays
// in memory and is written again at the next flush; the first failure is logged.
// A damaged, empty (an existing zero-byte file) or unreadable file is moved aside to
// "<path>.bad-<n>" (with its -wal and -shm), the store starts empty and says so in one
// log line; so is anything at the path that is no regular file (a FIFO, a device, a
// folder), before SQLite opens it. A file damaged or replaced while the game runs is
// moved aside the same way and the run's values go into a fresh file. The log is
// copied into the database off the frame and kept small, and a commit the disk has no
// room for is made again in forms that need less (the log emptied first, then a
// rollback journal). The folder is created when missing; when no file can be used at
// all the settings live in memory for the run (one log line) and the game goes on.
std::unique_ptr<Store> OpenSqliteStore(const std::string& path, std::function<void(const std::string&)> log);

// Whether a write of `b` over `a` changes nothing (a NaN float equals a NaN).
bool SameStoreValue(const StoreValue& a, const StoreValue& b);

// Printable form for the trace: int as decimal, float with a point, string quoted.
std::string FormatStoreValue(const StoreValue& v);

}  // namespace purrlo
