#pragma once
// The local wall clock, injectable: real in the window build, set by --clock and
// moved by "clock +M" in headless runs.
#include <chrono>
#include <cstdint>
#include <string>

namespace purrlo {

struct LocalDateTime {
    int year = 2026, month = 1, day = 1, hour = 0, minute = 0, second = 0;
};

class WallClock {
public:
    virtual ~WallClock() = default;
    // Local time now, as seconds since 1970-01-01 00:00 *local* (no zone applied).
    virtual int64_t LocalSeconds() const = 0;
    // Offset of local time from UTC in seconds at that moment (local = utc + offset).
    virtual int64_t UtcOffsetSeconds() const = 0;
    LocalDateTime Now() const;
    int Hour() const { return Now().hour; }
};

class SystemClock : public WallClock {
public:
    int64_t LocalSeconds() const override;
    int64_t UtcOffsetSeconds() const override;
};

// Fixed clock for tests and headless runs; its offset is UTC+0 unless set.
class ManualClock : public WallClock {
public:
    explicit ManualClock(int64_t localSeconds = 0, int64_t utcOffset = 0) : local_(localSeconds), offset_(utcOffset) {}
    int64_t LocalSeconds() const override { return local_; }
    int64_t UtcOffsetSeconds() const override { return offset_; }
    void Set(int64_t localSeconds) { local_ = localSeconds; }
    void AddMinutes(int64_t m) { local_ += m * 60; }
    void AddSeconds(double s) { subSecond_ += s; auto whole = static_cast<int64_t>(subSecond_); local_ += whole; subSecond_ -= whole; }

private:
    int64_t local_;
    int64_t offset_;
    double subSecond_ = 0;
};

int64_t ToEpochSeconds(const LocalDateTime& t);  // civil time -> seconds since 1970 (no zone)
LocalDateTime FromEpochSeconds(int64_t s);
// Parses "2026-01-01T09:00:00"; returns false on a malformed text.
bool ParseDateTime(const std::string& text, LocalDateTime& out);

}  // namespace purrlo
