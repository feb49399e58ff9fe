// The settings store: typed values, change notification, and the SQLite file's
// durability and recovery from damaged files.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "platform/store.h"

using namespace purrlo;
namespace fs = std::filesystem;

namespace {

// A fresh folder per test, removed afterwards.
class TempDir {
public:
    // mkdtemp fills in the six X's inside the buffer it is given, so the template has to be a
    // writable string and not a literal.
    TempDir() {
        std::string tmpl = (fs::temp_directory_path() / "purrlo-store-XXXXXX").string();
        path_ = mkdtemp(tmpl.data());
    }
    // The error_code form keeps a failed removal from throwing out of the destructor. A store
    // opened in the folder should be closed by then.
    ~TempDir() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    // Plain joining: the name may hold further folders that do not exist yet, such as
    // "data/settings.db".
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

// Reads bytes as they are, so damaged databases can be compared exactly. A file that cannot be
// opened reads as an empty string.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Replaces whatever the file held; empty data leaves a zero-byte file. The stream closes on
// return, so the bytes are handed over before a store opens the path.
void WriteAll(const std::string& path, const std::string& data) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << data;
}

// Collects a store's messages. The function from fn() keeps a pointer to this object, so it must
// stay in place and outlive the store; the tests declare it first for that reason.
struct Logged {
    std::vector<std::string> lines;
    std::function<void(const std::string&)> fn() {
        return [this](const std::string& l) { lines.push_back(l); };
    }
};

// ---- Behaviour both stores share ----

using StoreFactory = std::function<std::unique_ptr<Store>(const TempDir&)>;

// Runs every TEST_P below once per store. The parameter pairs a name for the test's title with a
// function that makes the store in the test's own folder.
class StoreContract : public ::testing::TestWithParam<std::pair<const char*, StoreFactory>> {
protected:
    // Must stay above the store: members are built in order and destroyed in reverse, so the
    // folder exists when the factory uses it and is removed only after the store has closed its
    // file.
    TempDir dir;
    std::unique_ptr<Store> store = GetParam().second(dir);
};

TEST_P(StoreContract, TypedValuesAndFallbacks) {
    store->SetInt("EnergijaKuhinja", 35);
    store->SetFloat("zvuk", 0.25f);
    store->SetString("jezik", "Srpski");

    EXPECT_EQ(store->GetInt("EnergijaKuhinja"), 35);
    EXPECT_FLOAT_EQ(store->GetFloat("zvuk"), 0.25f);
    EXPECT_EQ(store->GetString("jezik"), "Srpski");

    // Missing keys, and keys holding another type, read as the fallback.
    EXPECT_EQ(store->GetInt("rate"), 0);
    // An explicit fallback is returned as given. A key holding another type is not converted:
    // "zvuk" holds 0.25f, yet GetInt gives 7 and not 0.
    EXPECT_EQ(store->GetInt("KeepOnScreen", 2), 2);
    EXPECT_EQ(store->GetString("PrviPut"), "");
    EXPECT_EQ(store->GetInt("jezik", -1), -1);
    EXPECT_EQ(store->GetInt("zvuk", 7), 7);
    EXPECT_EQ(store->GetString("EnergijaKuhinja", "x"), "x");
    EXPECT_FLOAT_EQ(store->GetFloat("EnergijaKuhinja", 1.5f), 1.5f);

    // A key may change type.
    store->SetString("EnergijaKuhinja", "sad");
    // A key has one value of one type: the string has replaced the earlier 35, so the int read
    // falls back while the key itself still exists.
    EXPECT_EQ(store->GetInt("EnergijaKuhinja", -3), -3);
    EXPECT_TRUE(store->HasKey("EnergijaKuhinja"));

    store->DeleteKey("EnergijaKuhinja");
    EXPECT_FALSE(store->HasKey("EnergijaKuhinja"));
    EXPECT_FALSE(store->Get("EnergijaKuhinja").has_value());
    // "jezik" and "zvuk" are still set here, since DeleteKey took only its own key, so the two
    // checks that follow do test DeleteAll.
    store->DeleteAll();
    EXPECT_FALSE(store->HasKey("jezik"));
    EXPECT_FALSE(store->HasKey("zvuk"));
}

TEST_P(StoreContract, OnChangeFiresOnlyForRealChanges) {
    std::vector<std::string> changes;
    // The formatted value shows the type as well, which is how the int 2 and the float 2.0 can be
    // told apart in the list.
    store->onChange = [&](const std::string& k, const StoreValue& v) { changes.push_back(k + "=" + FormatStoreValue(v)); };
    store->SetInt("rate", 1);
    store->SetInt("rate", 1);
    store->SetInt("rate", 2);
    store->SetFloat("rate", 2.f);  // same number, other type: a change
    store->SetString("prikazanMic", "sdas");
    store->SetString("prikazanMic", "sdas");
    // NaN is unequal even to itself, so a store comparing with a bare == would report the second
    // write too.
    store->SetFloat("broken", std::nanf(""));
    store->SetFloat("broken", std::nanf(""));  // NaN over NaN is no change either
    store->Flush();
    // Eight writes give five notifications, in the order of the writes, and the Flush adds none.
    EXPECT_EQ(changes,
              (std::vector<std::string>{"rate=1", "rate=2", "rate=2.0", "prikazanMic=\"sdas\"", "broken=nan"}));
}

// The shared increment counts in any step and holds at the int limits.
TEST_P(StoreContract, IncrementHoldsAtTheIntLimits) {
    // INT_MAX + 5 would overflow a signed int, so the sum has to stop at the limit. The rows
    // INT_MIN + 1 and -3 + 2 check that the limit does not get in the way of ordinary steps,
    // including one away from the limit itself.
    struct Case { int start, by, result; } cases[] = {
        {0, 1, 1}, {INT_MAX - 1, 1, INT_MAX}, {INT_MAX, 1, INT_MAX}, {INT_MAX, 5, INT_MAX},
        {INT_MIN, -1, INT_MIN}, {INT_MIN, 1, INT_MIN + 1}, {-3, 2, -1},
    };
    for (const Case& c : cases) {
        store->SetInt("brojJump", c.start);
        // The returned number and the stored one are checked separately, as a clamp applied to
        // only one of them would leave the two apart.
        EXPECT_EQ(store->IncrementInt("brojJump", c.by), c.result) << c.start << " + " << c.by;
        EXPECT_EQ(store->GetInt("brojJump"), c.result);
    }
    EXPECT_EQ(store->IncrementInt("nijedan"), 1) << "a missing counter starts from 0";
}

// The last function turns the pair's name into the test's suffix; GoogleTest accepts only letters,
// digits and underscores there, and each name once. The memory store has no use for the folder.
INSTANTIATE_TEST_SUITE_P(
    Stores, StoreContract,
    ::testing::Values(
        std::pair<const char*, StoreFactory>{"Memory", [](const TempDir&) { return std::make_unique<MemoryStore>(); }},
        std::pair<const char*, StoreFactory>{"Sqlite",
                                             [](const TempDir& d) { return OpenSqliteStore(d / "settings.db", nullptr); }}),
    [](const auto& info) { return std::string(info.param.first); });

// A whole float keeps its ".0" so that it cannot be taken for an int, and 0.1f prints in short
// form, not as 0.100000001. Strings are quoted, with inner quotes and backslashes escaped, so
// a"b\c becomes "a\"b\\c".
TEST(FormatStoreValue, TraceForms) {
    struct Case { StoreValue v; const char* text; } cases[] = {
        {35, "35"}, {-1, "-1"}, {0.5f, "0.5"}, {2.f, "2.0"}, {0.1f, "0.1"}, {-12.75f, "-12.75"},
        {std::string("Engleski"), "\"Engleski\""}, {std::string("a\"b\\c"), "\"a\\\"b\\\\c\""},
        {std::string(""), "\"\""},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatStoreValue(c.v), c.text);
}

// ---- The SQLite file ----

TEST(SqliteStore, ValuesSurviveReopenWithTheirTypes) {
    TempDir dir;
    const std::string path = dir / "data/settings.db";  // the folder is created
    {
        auto s = OpenSqliteStore(path, nullptr);
        s->SetInt("naocare", -1);
        s->SetInt("big", 2147483647);
        s->SetFloat("EnergijaSobaIgra", 35.5f);
        // Text that looks like a number: it must come back as the same string, not as a value
        // SQLite has converted.
        s->SetString("StaroVremeKuhinja", "-8584592843854775808");
        s->SetString("unicode", "Привет ไทย \"q\"");
        s->SetString("gone", "x");
        // Set and deleted before any commit; the key must not turn up after reopening.
        s->DeleteKey("gone");
        // no Flush: closing commits
    }
    ASSERT_TRUE(fs::exists(path));
    auto s = OpenSqliteStore(path, nullptr);
    EXPECT_EQ(s->GetInt("naocare", 5), -1);
    EXPECT_EQ(s->GetInt("big"), 2147483647);
    EXPECT_FLOAT_EQ(s->GetFloat("EnergijaSobaIgra"), 35.5f);
    // The float type is stored with the value, so an int read still falls back after reopening.
    EXPECT_EQ(s->GetInt("EnergijaSobaIgra", -9), -9);
    EXPECT_EQ(s->GetString("StaroVremeKuhinja"), "-8584592843854775808");
    EXPECT_EQ(s->GetString("unicode"), "Привет ไทย \"q\"");
    EXPECT_FALSE(s->HasKey("gone"));
    // Deleting everything has to reach the file as well: reset() closes the store, and a second
    // opening looks for a key that was there before.
    s->DeleteAll();
    s.reset();
    EXPECT_FALSE(OpenSqliteStore(path, nullptr)->HasKey("naocare"));
}

// A killed process keeps every flushed frame and loses at most the frame it was in.
TEST(SqliteStore, FlushedWritesSurviveKillNine) {
    TempDir dir;
    const std::string path = dir / "settings.db";
    // The child does the writing and dies; the checks stay in the parent, where GoogleTest can
    // count them.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        auto s = OpenSqliteStore(path, nullptr);
        for (int frame = 1; frame <= 30; ++frame) {
            s->SetInt("EnergijaKuhinja", frame);
            s->SetString("StaroVremeKuhinja", "t" + std::to_string(frame));
            s->Flush();
        }
        s->SetInt("EnergijaKuhinja", 999);  // the frame being written when killed
        s->SetInt("unflushed", 1);
        // SIGKILL cannot be caught, so no destructor runs and the commit made on closing never
        // happens. The _exit is reached only if the signal fails, and WIFSIGNALED then fails the
        // test.
        raise(SIGKILL);
        _exit(3);
    }
    int status = 0;
    // Waiting also makes sure the child is gone, and its file locks with it, before the parent
    // opens the same database.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_EQ(WTERMSIG(status), SIGKILL);

    Logged log;
    auto s = OpenSqliteStore(path, log.fn());
    // Both keys come from frame 30, the last one flushed: 999 is dropped together with
    // "unflushed", so a frame is kept or lost as a whole. Picking up after the kill is no damage
    // and logs nothing.
    EXPECT_EQ(s->GetInt("EnergijaKuhinja"), 30);
    EXPECT_EQ(s->GetString("StaroVremeKuhinja"), "t30");
    EXPECT_FALSE(s->HasKey("unflushed"));
    EXPECT_TRUE(log.lines.empty()) << log.lines.front();
}

// Damaged files are kept aside, the store starts empty, says so once and works.
TEST(SqliteStore, DamagedFilesAreMovedAsideAndReplaced) {
    struct Case {
        const char* name;
        std::function<void(const std::string&)> damage;
    } cases[] = {
        {"zero-byte", [](const std::string& p) { WriteAll(p, ""); }},
        {"garbage", [](const std::string& p) { WriteAll(p, std::string(5000, 'x') + "not a database"); }},
        {"truncated", [](const std::string& p) {
             {
                 // The inner block closes the store, so the file is complete before it is cut. 400
                 // values of 200 characters are 80,000 bytes, enough to spread over many pages.
                 auto s = OpenSqliteStore(p, nullptr);
                 for (int i = 0; i < 400; ++i) s->SetString("key" + std::to_string(i), std::string(200, 'a' + i % 26));
             }
             auto size = fs::file_size(p);
             ASSERT_GT(size, 8192u);
             // The extra 100 bytes make the cut fall inside a page: 98,304 bytes would become
             // 49,252, which is 12 pages of 4096 and a bit.
             fs::resize_file(p, size / 2 + 100);
         }},
        {"bad header", [](const std::string& p) {
             {
                 auto s = OpenSqliteStore(p, nullptr);
                 s->SetInt("rate", 3);
             }
             std::string data = ReadAll(p);
             // An SQLite file starts with a 100-byte header whose first 16 bytes name the format.
             // Those stay, so the file still passes for a database while the rest of its header is
             // nonsense.
             for (size_t i = 16; i < 100 && i < data.size(); ++i) data[i] = static_cast<char>(0xff);
             WriteAll(p, data);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string path = dir / "settings.db";
        c.damage(path);
        // Taken before the store opens the path, to prove below that the file set aside is byte
        // for byte the damaged one.
        const std::string damaged = ReadAll(path);

        Logged log;
        auto s = OpenSqliteStore(path, log.fn());
        ASSERT_TRUE(s);
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_NE(log.lines[0].find("damaged"), std::string::npos) << log.lines[0];
        EXPECT_NE(log.lines[0].find("settings.db.bad-1"), std::string::npos) << log.lines[0];
        // "rate" was in the bad-header file and "key1" in the truncated one: nothing is carried
        // over from a damaged file.
        EXPECT_FALSE(s->HasKey("rate"));
        EXPECT_FALSE(s->HasKey("key1"));
        ASSERT_TRUE(fs::exists(path + ".bad-1"));
        EXPECT_EQ(ReadAll(path + ".bad-1"), damaged);

        // The fresh file is a real store.
        s->SetInt("rate", 1);
        // Closing commits the value; the second opening must find it and have nothing to report.
        s.reset();
        Logged again;
        EXPECT_EQ(OpenSqliteStore(path, again.fn())->GetInt("rate"), 1);
        EXPECT_TRUE(again.lines.empty());
    }
}

TEST(SqliteStore, EarlierBadFilesAreNotOverwritten) {
    TempDir dir;
    const std::string path = dir / "settings.db";
    // The first free number is taken: .bad-1 is in use and keeps its content, so the new damaged
    // file becomes .bad-2.
    WriteAll(path + ".bad-1", "first");
    WriteAll(path, "second damaged file, long enough to be a header of sorts.....................");
    Logged log;
    auto s = OpenSqliteStore(path, log.fn());
    EXPECT_EQ(ReadAll(path + ".bad-1"), "first");
    EXPECT_TRUE(fs::exists(path + ".bad-2"));
    ASSERT_EQ(log.lines.size(), 1u);
}

// A write that cannot get through (here: a second copy of the game holds the file)
// is kept and written at a later flush, without undoing the other copy's writes.
TEST(SqliteStore, BlockedWritesAreRetriedAtTheNextFlush) {
    TempDir dir;
    const std::string path = dir / "settings.db";
    // Two stores on one path stand for two running copies of the game, each with its own
    // connection.
    auto first = OpenSqliteStore(path, nullptr);
    Logged log;
    auto second = OpenSqliteStore(path, log.fn());
    first->SetInt("rate", 5);        // holds the write lock until its flush
    second->SetInt("jezik", 3);      // busy
    second->DeleteKey("nothing");
    // The blocked value is readable at once in the store that set it, although the file does not
    // hold it yet.
    EXPECT_EQ(second->GetInt("jezik"), 3);
    ASSERT_EQ(log.lines.size(), 1u) << ::testing::PrintToString(log.lines);
    second->Flush();                 // still busy: kept for later
    // Commits the first store's write and gives up the lock, so the next flush of the second can
    // write "jezik" along with "odelo".
    first->Flush();
    second->SetString("odelo", "x");
    second->Flush();
    // One line for the failure however often it is retried, one when saving works again.
    ASSERT_EQ(log.lines.size(), 2u) << ::testing::PrintToString(log.lines);
    EXPECT_NE(log.lines[1].find("again"), std::string::npos) << log.lines[1];
    first.reset();
    second.reset();
    auto reopened = OpenSqliteStore(path, nullptr);
    // The second store was opened before "rate" was set. That 5 is still there shows the retry
    // writes its own changes and does not put its older view over the file.
    EXPECT_EQ(reopened->GetInt("rate"), 5);
    EXPECT_EQ(reopened->GetInt("jezik"), 3);
    EXPECT_EQ(reopened->GetString("odelo"), "x");
}

TEST(SqliteStore, UnusableFolderFallsBackToMemory) {
    TempDir dir;
    // A plain file in the folder's place makes creating the folder fail for any user, even root,
    // whom permissions would not stop.
    WriteAll(dir / "notafolder", "a file where the data folder should be");
    Logged log;
    auto s = OpenSqliteStore(dir / "notafolder/purrlo/settings.db", log.fn());
    ASSERT_TRUE(s);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("memory"), std::string::npos) << log.lines[0];
    // The memory store takes writes and flushes like the other, so the caller needs no special
    // case, but nothing is saved.
    s->SetInt("rate", 4);
    s->Flush();
    EXPECT_EQ(s->GetInt("rate"), 4);
}

}  // namespace
