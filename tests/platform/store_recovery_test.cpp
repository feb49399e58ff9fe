// The settings store against a disk with little room, a file replaced under the
// running game, and things in the file's place that are no file at all. The values
// of the run are the truth: whatever happens to the file, a clean exit leaves them
// on disk.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <pwd.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/store.h"
#include "support/scratch.h"

using namespace purrlo;
namespace fs = std::filesystem;

namespace {

constexpr int kFlushesToCheck = 121;  // the file is looked at, and a lost one tried again, within this many
using Lines = purrlo::testing::LogLines;
using purrlo::testing::BecomeOrdinaryUser;
using purrlo::testing::InChild;
constexpr int kSkipped = purrlo::testing::kChildSkipped;
struct Dir : purrlo::testing::ScratchDir {
    Dir() : ScratchDir("purrlo-recovery") {}
};

bool WriteFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out);
}

// A player's settings: the needs, their times, the counters and the rest.
std::map<std::string, StoreValue> Progress(int frame) {
    std::map<std::string, StoreValue> v;
    const char* rooms[] = {"SpavacaSoba", "SobaIgra", "SobaDress", "Kuhinja", "Kupatilo"};
    for (int i = 0; i < 5; ++i) {
        v[std::string("Energija") + rooms[i]] = (frame + i * 13) % 101;
        v[std::string("StaroVreme") + rooms[i]] = std::to_string(638000000000000000LL + frame * 100 + i);
    }
    v["rate"] = frame;
    v["kolicinaPotoins"] = frame * 3;
    v["AverageScore"] = frame / 7.f;
    v["jezik"] = std::string(frame % 2 ? "Engleski" : "Srpski");
    v["tutorijal"] = std::string("sadsadasdsad");
    v["odelo"] = frame % 11;
    v["naocare"] = frame % 5 - 1;
    v["HighScoreFlappy"] = frame / 3;
    return v;
}

void Write(Store& s, const std::map<std::string, StoreValue>& values) {
    for (const auto& [k, v] : values) s.Set(k, v);
}

void ExpectHolds(const std::string& path, const std::map<std::string, StoreValue>& values) {
    Lines log;
    auto s = OpenSqliteStore(path, log.fn());
    for (const auto& [k, v] : values) {
        auto got = s->Get(k);
        ASSERT_TRUE(got.has_value()) << k;
        EXPECT_TRUE(SameStoreValue(*got, v)) << k << ": " << FormatStoreValue(*got) << " for " << FormatStoreValue(v);
    }
    EXPECT_EQ(log.Containing("damaged"), 0) << ::testing::PrintToString(log.all);
}

// A tmpfs of `bytes` mounted on `dir` in a mount namespace of this (child) process:
// as an ordinary user through a user namespace, so no root is needed. False when
// this machine allows neither.
bool MountSmallDisk(const std::string& dir, long bytes) {
#ifdef __EMSCRIPTEN__
    (void)dir, (void)bytes;
    return false;  // the browser's file system has no mounts of its own
#else
    uid_t uid = geteuid();
    gid_t gid = getegid();
    if (unshare(uid == 0 ? CLONE_NEWNS : CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
    if (uid != 0) {
        WriteFile("/proc/self/setgroups", "deny");
        if (!WriteFile("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
            !WriteFile("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1"))
            return false;
    }
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return false;
    std::string opts = "size=" + std::to_string(bytes);
    return mount("tmpfs", dir.c_str(), "tmpfs", 0, opts.c_str()) == 0;
#endif
}

long FreeBytes(const std::string& dir) {
    std::error_code ec;
    return static_cast<long>(fs::space(dir, ec).available);
}

// Fills the disk until `room` bytes are left.
void LeaveRoom(const std::string& dir, long room) {
    long fill = FreeBytes(dir) - room;
    ASSERT_GT(fill, 0);
    int fd = ::open((dir + "/other-files").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    std::vector<char> block(4096, 'o');
    for (long done = 0; done < fill; done += static_cast<long>(block.size()))
        ASSERT_GT(::write(fd, block.data(), std::min<long>(static_cast<long>(block.size()), fill - done)), 0);
    ::close(fd);
}

}  // namespace

// A long session on a disk with little room left: the log must not fill the disk, and
// a commit the disk refuses is made again in less room, so every value of the last
// frame is on disk after a clean exit. The smallest case leaves no room for a log at
// all once the database has grown.
TEST(StoreRecovery, ALongSessionOnANearlyFullDiskKeepsEveryValue) {
    struct Case {
        const char* name;
        long room;
    } cases[] = {{"1 MB free", 1 << 20}, {"2 MB free", 2 << 20}, {"3.5 MB free", 7 << 19}, {"96 KB free", 96 << 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Dir dir;
        const std::string folder = dir.path + "/disk";
        fs::create_directories(folder);
        InChild(
            [&] {
                if (!MountSmallDisk(folder, 8 << 20)) _exit(kSkipped);
                const std::string path = folder + "/settings.db";
                {
                    auto s = OpenSqliteStore(path, nullptr);
                    Write(*s, Progress(0));
                }
                LeaveRoom(folder, c.room);
                Lines log;
                auto s = OpenSqliteStore(path, log.fn());
                const int frames = 3000;
                for (int frame = 1; frame <= frames; ++frame) {
                    Write(*s, Progress(frame));
                    s->Flush();
                }
                s.reset();
                ExpectHolds(path, Progress(frames));
                EXPECT_LT(fs::file_size(path), 256u << 10);
            },
            "this machine can mount no small tmpfs without root (no user namespaces)");
        if (::testing::Test::IsSkipped()) return;
    }
}

// However long the session, the write-ahead log stays a small fraction of the disk
// (the frames come a millisecond apart: the log is copied between them, as in play).
TEST(StoreRecovery, TheLogStaysSmallThroughALongSession) {
    Dir dir;
    const std::string path = dir.path + "/settings.db";
    auto s = OpenSqliteStore(path, nullptr);
    uintmax_t largest = 0;
    std::error_code ec;
    for (int frame = 1; frame <= 2000; ++frame) {
        Write(*s, Progress(frame));
        s->Flush();
        usleep(1000);
        largest = std::max(largest, fs::file_size(path + "-wal", ec));
    }
    EXPECT_LT(largest, 3u << 19);  // 1.5 MB
}

// The file replaced while the game runs: by garbage (moved aside, and the run's values
// go into a fresh file), written over in place, or by another database (its keys go,
// the game's stay).
TEST(StoreRecovery, AFileReplacedWhileRunningEndsUpHoldingTheRunsValues) {
    struct Case {
        const char* name;
        std::function<void(const std::string&)> replace;
        bool movedAside;
    } cases[] = {
        {"garbage moved into place",
         [](const std::string& p) {
             WriteFile(p + ".tmp", std::string(6000, 'g') + "no database here");
             fs::rename(p + ".tmp", p);
         },
         true},
        {"garbage written over it",
         [](const std::string& p) {
             std::fstream f(p, std::ios::in | std::ios::out | std::ios::binary);
             f.write("garbage written over the header", 31);
         },
         true},
        {"another database",
         [](const std::string& p) {
             {
                 auto other = OpenSqliteStore(p + ".other", nullptr);
                 other->SetInt("foreign", 1);
                 other->SetInt("rate", -5);
             }
             fs::rename(p + ".other", p);
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Dir dir;
        const std::string path = dir.path + "/settings.db";
        Lines log;
        auto s = OpenSqliteStore(path, log.fn());
        Write(*s, Progress(1));
        s->Flush();
        s.reset();  // the values are in the database file itself, not only in its log
        s = OpenSqliteStore(path, log.fn());
        c.replace(path);
        Write(*s, Progress(2));
        for (int i = 0; i < kFlushesToCheck + 1; ++i) s->Flush();
        Write(*s, Progress(3));
        s->Flush();
        s.reset();
        ExpectHolds(path, Progress(3));
        auto reopened = OpenSqliteStore(path, nullptr);
        EXPECT_FALSE(reopened->HasKey("foreign"));
        EXPECT_EQ(fs::exists(path + ".bad-1"), c.movedAside) << ::testing::PrintToString(log.all);
    }
}

// Something in the file's place that is no regular file is refused before SQLite opens
// it (a FIFO would block the start for ever), kept aside, and a fresh file saves.
TEST(StoreRecovery, NoFileAtThePathIsRefusedAsDamagedWithoutHanging) {
    struct Case {
        const char* name;
        std::function<void(const std::string&)> make;
    } cases[] = {
        {"FIFO", [](const std::string& p) { ASSERT_EQ(mkfifo(p.c_str(), 0644), 0); }},
        {"link to a FIFO",
         [](const std::string& p) {
             ASSERT_EQ(mkfifo((p + ".fifo").c_str(), 0644), 0);
             fs::create_symlink(p + ".fifo", p);
         }},
        {"link to a device", [](const std::string& p) { fs::create_symlink("/dev/null", p); }},
        {"folder", [](const std::string& p) { fs::create_directory(p); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Dir dir;
        const std::string path = dir.path + "/settings.db";
        c.make(path);
        InChild([&] {
            Lines log;
            auto s = OpenSqliteStore(path, log.fn());
            EXPECT_EQ(log.Containing("damaged"), 1) << ::testing::PrintToString(log.all);
            EXPECT_TRUE(s->saveHealth().startedEmpty);
            s->SetInt("rate", 4);
        });
        EXPECT_TRUE(fs::is_regular_file(path));
        EXPECT_TRUE(fs::exists(fs::symlink_status(path + ".bad-1")));
        InChild([&] { EXPECT_EQ(OpenSqliteStore(path, nullptr)->GetInt("rate"), 4); });
    }
}

// A read-only folder holding a save; the file then removed and the folder made
// writable: the store makes the file anew with every value, not only those changed.
TEST(StoreRecovery, AFileRemovedFromAReadOnlyFolderIsMadeAgainWithEveryValue) {
    Dir dir;
    const std::string folder = dir.path + "/purrlo";
    const std::string path = folder + "/settings.db";
    InChild([&] {
        BecomeOrdinaryUser();
        {
            auto s = OpenSqliteStore(path, nullptr);
            Write(*s, Progress(1));
        }
        ASSERT_EQ(chmod(path.c_str(), 0444), 0);
        ASSERT_EQ(chmod(folder.c_str(), 0555), 0);
        Lines log;
        auto s = OpenSqliteStore(path, log.fn());
        EXPECT_EQ(s->saveHealth().trouble, SaveTrouble::ReadOnly);
        s->SetInt("rate", 99);
        for (int i = 0; i < 10; ++i) s->Flush();

        ASSERT_EQ(chmod(folder.c_str(), 0755), 0);
        fs::remove(path);
        for (int i = 0; i < 2 * kFlushesToCheck; ++i) s->Flush();
        EXPECT_EQ(s->saveHealth().trouble, SaveTrouble::None);
        s.reset();
        auto expected = Progress(1);
        expected["rate"] = 99;
        ExpectHolds(path, expected);
    });
}
