// The settings store when the disk misbehaves: a read-only place, a full disk and
// a data folder removed under the running game. None of them may cost the player
// the saved progress, and each is said once, then again when saving works again.
#include <gtest/gtest.h>

#include <pwd.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/store.h"
#include "support/scratch.h"

using namespace purrlo;
namespace fs = std::filesystem;

namespace {

// Tests flush this often to give a store time to recover, and two or three times as often to show
// that a state lasts.
constexpr int kFlushesToRetry = 121;  // a lost file is tried again within this many frames

using Lines = purrlo::testing::LogLines;
using purrlo::testing::BecomeOrdinaryUser;
using purrlo::testing::InChild;
struct Dir : purrlo::testing::ScratchDir {
    Dir() : ScratchDir("purrlo-faults") {}
};

// Writes some 30,000 bytes of filler so the database spans many pages. There is no Flush: the
// values must be on disk once the store is destroyed. Filler i repeats the letter 'a' + i % 26, so
// filler5 is all f and filler7 all h.
void SaveProgress(const std::string& path) {
    auto s = OpenSqliteStore(path, nullptr);
    s->SetInt("EnergijaKuhinja", 77);
    s->SetString("tutorijal", "sad");
    for (int i = 0; i < 300; ++i) s->SetString("filler" + std::to_string(i), std::string(100, 'a' + i % 26));
}

void Flushes(Store& s, int n) {
    for (int i = 0; i < n; ++i) s.Flush();
}

bool AnyBadFile(const std::string& dir) {
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string().find(".bad-") != std::string::npos) return true;
    return false;
}

}  // namespace

TEST(StoreFaults, AReadOnlyFolderIsReadAndSavedOnceWritable) {
    Dir dir;
    const std::string folder = dir.path + "/purrlo";
    const std::string path = folder + "/settings.db";
    InChild([&] {
        // Root ignores permission bits, so the test needs an ordinary user. The switch comes
        // before SaveProgress, so that this user owns the files and may chmod them. It happens in
        // a child because the test process must keep its own identity.
        BecomeOrdinaryUser();
        SaveProgress(path);
        ASSERT_EQ(chmod(path.c_str(), 0444), 0);
        // The folder is locked too, since SQLite creates its journal beside the database.
        ASSERT_EQ(chmod(folder.c_str(), 0555), 0);

        Lines log;
        auto s = OpenSqliteStore(path, log.fn());
        EXPECT_EQ(s->GetInt("EnergijaKuhinja"), 77);  // not a first launch
        EXPECT_TRUE(s->HasKey("tutorijal"));
        EXPECT_EQ(log.Containing("cannot write"), 1) << ::testing::PrintToString(log.all);
        s->SetInt("EnergijaKuhinja", 80);
        // 363 flushes span several retries, none of which may add a line to the single one logged
        // on opening.
        Flushes(*s, 3 * kFlushesToRetry);
        EXPECT_EQ(s->GetInt("EnergijaKuhinja"), 80);
        EXPECT_EQ(log.all.size(), 1u) << ::testing::PrintToString(log.all);

        ASSERT_EQ(chmod(folder.c_str(), 0755), 0);
        ASSERT_EQ(chmod(path.c_str(), 0644), 0);
        Flushes(*s, kFlushesToRetry);
        EXPECT_EQ(log.Containing("saving to"), 1) << ::testing::PrintToString(log.all);
        // Closes the first store before reopening, so the values checked next come from the file
        // and not from its memory.
        s.reset();
        auto reopened = OpenSqliteStore(path, nullptr);
        EXPECT_EQ(reopened->GetInt("EnergijaKuhinja"), 80);
        EXPECT_EQ(reopened->GetString("filler5"), std::string(100, 'f'));
    });
    EXPECT_FALSE(AnyBadFile(folder));
}

TEST(StoreFaults, AFullDiskKeepsTheStoreAndWritesLater) {
    Dir dir;
    const std::string path = dir.path + "/settings.db";
    SaveProgress(path);
    InChild([&] {
        // The file may not grow: every write that needs a new page fails as on a full disk.
        signal(SIGXFSZ, SIG_IGN);
        struct rlimit was {};
        getrlimit(RLIMIT_FSIZE, &was);
        struct rlimit tight = was;
        // Pages already in the file can be rewritten, but growth fails. Only the soft limit drops,
        // so the process may raise it again later. The limit covers the whole process, hence the
        // child.
        tight.rlim_cur = fs::file_size(path);
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tight), 0);

        Lines log;
        auto s = OpenSqliteStore(path, log.fn());
        EXPECT_EQ(s->GetInt("EnergijaKuhinja"), 77);
        // 50 values of 4000 bytes are 200,000 bytes, far more than the existing file has room for,
        // so saving them must fail.
        for (int i = 0; i < 50; ++i) s->SetString("new" + std::to_string(i), std::string(4000, 'z'));
        s->SetInt("EnergijaKuhinja", 81);
        Flushes(*s, 10);
        EXPECT_EQ(s->GetInt("EnergijaKuhinja"), 81);
        EXPECT_GE(log.all.size(), 1u);
        EXPECT_LE(log.all.size(), 3u) << ::testing::PrintToString(log.all);  // once per kind, not per frame

        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &was), 0);
        Flushes(*s, kFlushesToRetry);
        EXPECT_EQ(log.Containing("saving to"), 1) << ::testing::PrintToString(log.all);
    });
    EXPECT_FALSE(AnyBadFile(dir.path));
    auto s = OpenSqliteStore(path, nullptr);
    EXPECT_EQ(s->GetInt("EnergijaKuhinja"), 81);
    // new49 is the last value set while the disk was full, and filler7 dates from before, so both
    // the delayed writes and the old contents must have survived.
    EXPECT_EQ(s->GetString("new49"), std::string(4000, 'z'));
    EXPECT_EQ(s->GetString("filler7"), std::string(100, 'h'));
}

TEST(StoreFaults, ARemovedDataFolderIsMadeAgainWithEveryValue) {
    Dir dir;
    const std::string folder = dir.path + "/purrlo";
    const std::string path = folder + "/settings.db";
    Lines log;
    auto s = OpenSqliteStore(path, log.fn());
    s->SetInt("EnergijaKupatilo", 40);
    s->Flush();
    // Linux lets an open file be deleted, and writes to it still succeed but are lost. The store
    // therefore has to notice that the path is gone instead of waiting for an error.
    fs::remove_all(folder);
    s->SetInt("EnergijaKuhinja", 12);
    Flushes(*s, 2 * kFlushesToRetry);
    EXPECT_EQ(log.Containing("disappeared"), 1) << ::testing::PrintToString(log.all);
    EXPECT_EQ(log.Containing("saving to"), 1) << ::testing::PrintToString(log.all);
    ASSERT_TRUE(fs::exists(path));
    // The first store is still open here, so these values must have been written by the flushes,
    // not on closing. The 40 was saved only to the deleted file, so the new one needs every value,
    // not just the latest change.
    auto reopened = OpenSqliteStore(path + "", nullptr);
    EXPECT_EQ(reopened->GetInt("EnergijaKupatilo"), 40);
    EXPECT_EQ(reopened->GetInt("EnergijaKuhinja"), 12);
}

// A file that cannot be read at all starts an empty run that never writes over it.
TEST(StoreFaults, AnUnreadableFileIsNeverOverwritten) {
    Dir dir;
    const std::string path = dir.path + "/settings.db";
    InChild([&] {
        BecomeOrdinaryUser();
        SaveProgress(path);
        ASSERT_EQ(chmod(path.c_str(), 0), 0);  // not even readable
        Lines log;
        auto s = OpenSqliteStore(path, log.fn());
        EXPECT_FALSE(s->HasKey("EnergijaKuhinja"));
        EXPECT_EQ(log.Containing("saves nothing"), 1) << ::testing::PrintToString(log.all);
        s->SetInt("EnergijaKuhinja", 85);
        // The file becomes accessible again, yet the 242 flushes that follow must not write 85
        // over it. The store never read the old contents, so saving its nearly empty set would
        // destroy them.
        ASSERT_EQ(chmod(path.c_str(), 0644), 0);
        Flushes(*s, 2 * kFlushesToRetry);
    });
    // Read by the parent after the child has ended, so a write made while the child's store was
    // closing would be seen as well.
    EXPECT_EQ(OpenSqliteStore(path, nullptr)->GetInt("EnergijaKuhinja"), 77);
    EXPECT_FALSE(AnyBadFile(dir.path));
}
