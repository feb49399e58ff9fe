// The real program killed with SIGKILL at random moments, again and again, on one
// data folder: in the first launch, the pet home, a care room and a mini-game.
// After every kill the store must open, pass SQLite's integrity check and hold
// every value the trace showed being written more than one frame before the kill.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/store.h"
#include "support/headless_game.h"

extern char** environ;

namespace purrlo::testing {
namespace {

constexpr unsigned kSeed = 20261224;
constexpr int kKills = 104;

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// What a player does in each place, over and over; the probe is a value the
// script itself writes every few frames, so every run has writes to check.
std::string Script(int place) {
    std::ostringstream s;
    for (int i = 0; i < 3000; ++i) {
        // (rarely: the runner commits its own writes at once, which would hide a lost frame flush)
        if (i % 500 == 0) s << "set store crashProbe int " << i << "\n";
        switch (place) {
            case 0: s << "frames 3\n"; break;                                      // first launch, loader
            case 1: s << "press 360 700\nmove 380 720\nframes 2\nrelease 380 720\n"; break;  // stroking the cat
            case 2:  // the kitchen: food dragged from the plates up to the cat
                if (i == 0) s << "tap @DugmeKuhinja\n";
                s << "press " << 200 + 160 * (i % 3) << " 1150\nmove 360 800\nmove 360 600\nframes 2\nrelease 360 600\n";
                break;
            default: s << "press 360 640\nrelease 360 640\nframes 4\n"; break;     // flapping
        }
    }
    return s.str();
}

struct Place {
    int place;
    std::vector<std::string> args;
};

pid_t Start(const std::vector<std::string>& args, const std::string& in, const std::string& out) {
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 0, in.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&fa, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
    std::vector<std::string> all{PURRLO_BINARY};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawn(&pid, PURRLO_BINARY, &fa, nullptr, argv.data(), environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&fa);
    return pid;
}

std::string IntegrityCheck(const std::string& path) {
    sqlite3* db = nullptr;
    std::string answer = "cannot open";
    // Opened for writing, as the game opens it: a file killed before its WAL index was
    // made can be read only by a connection that may make one.
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr) == SQLITE_OK &&
            sqlite3_step(st) == SQLITE_ROW)
            answer = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return answer;
}

// For each key the trace shows written, the values the file may hold: the last one
// written before the frame that was running when the kill came, or one written in
// that frame (whose commit may or may not have happened).
std::map<std::string, std::set<std::string>> CommittedWrites(const std::string& trace, bool killed) {
    std::vector<std::pair<std::string, std::string>> lines;  // time, rest
    std::istringstream in(trace);
    std::string line;
    while (std::getline(in, line)) {
        if (in.eof()) break;  // a line cut by the kill
        auto sp = line.find(' ');
        if (sp == std::string::npos) continue;
        lines.emplace_back(line.substr(0, sp), line.substr(sp + 1));
    }
    std::map<std::string, std::string> last;
    std::map<std::string, std::set<std::string>> maybe;
    if (lines.empty()) return maybe;
    const std::string killedIn = killed ? lines.back().first : "";
    for (const auto& [time, rest] : lines) {
        if (rest.rfind("store ", 0) != 0) continue;
        auto sp = rest.find(' ', 6);
        std::string key = rest.substr(6, sp - 6), value = rest.substr(sp + 1);
        if (time == killedIn) maybe[key].insert(value);
        else last[key] = value;
    }
    std::map<std::string, std::set<std::string>> allowed;
    for (auto& [key, value] : last) {
        allowed[key] = maybe[key];
        allowed[key].insert(value);
    }
    return allowed;
}

TEST(CrashLoop, EveryKillLeavesAnIntactStoreWithEveryCommittedWrite) {
    TempDir dir;
    const std::string data = dir.path() + "/data", db = data + "/settings.db";
    const std::string in = dir.path() + "/script", out = dir.path() + "/trace";
    std::mt19937 schedule(kSeed);
    const Place places[] = {
        {0, {"--scene", "0"}}, {1, {"--scene", "1"}}, {2, {"--scene", "1"}}, {3, {"--scene", "2"}}};
    for (int n = 0; n < kKills; ++n) {
        const Place& run = places[n % 4];
        const int delayMs = std::uniform_int_distribution<int>(20, 450)(schedule);
        SCOPED_TRACE("seed " + std::to_string(kSeed) + ", kill " + std::to_string(n) + " after " +
                     std::to_string(delayMs) + " ms in place " + std::to_string(run.place));
        if (run.place == 0) std::filesystem::remove_all(data);  // a first launch each time
        { std::ofstream(in) << Script(run.place); }
        std::vector<std::string> args{"--headless", "--trace-lines", "--script", "-", "--data-dir", data,
                                      "--seed", std::to_string(n)};
        args.insert(args.end(), run.args.begin(), run.args.end());
        pid_t pid = Start(args, in, out);
        ASSERT_GT(pid, 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
        ::kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);

        if (!std::filesystem::exists(db)) continue;  // killed before the store was made
        ASSERT_EQ(IntegrityCheck(db), "ok");
        auto store = OpenSqliteStore(db, nullptr);
        for (const auto& [key, values] : CommittedWrites(ReadAll(out), WIFSIGNALED(status))) {
            auto v = store->Get(key);
            ASSERT_TRUE(v.has_value()) << key;
            EXPECT_TRUE(values.count(FormatStoreValue(*v))) << key << " holds " << FormatStoreValue(*v)
                                                            << ", the trace wrote " << *values.rbegin();
        }
        // The first-launch set is all there or not there at all.
        if (store->HasKey("PrviPut")) {
            for (const char* k : {"jezik", "EnergijaKuhinja", "StaroVremeKuhinja", "EnergijaKupatilo",
                                  "StaroVremeKupatilo", "naocare", "OstavljenDaSpava"})
                EXPECT_TRUE(store->HasKey(k)) << k;
        }
        if (::testing::Test::HasFailure()) return;
    }
}

// Play, then the app is paused (a phone call, the home button) and the process is
// killed while paused, as a phone does to a background app: the pause must have
// saved what it wrote (the needs' time stamps), since no frame comes after it.
TEST(CrashLoop, AKillWhilePausedKeepsWhatThePauseSaved) {
    TempDir dir;
    const std::string data = dir.path() + "/data", out = dir.path() + "/trace";
    int feed[2];
    ASSERT_EQ(pipe(feed), 0);
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_adddup2(&fa, feed[0], 0);
    posix_spawn_file_actions_addclose(&fa, feed[1]);
    posix_spawn_file_actions_addopen(&fa, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<std::string> all{PURRLO_BINARY, "--headless", "--trace-lines", "--script", "-",
                                 "--data-dir", data, "--scene", "1"};
    std::vector<char*> argv;
    for (auto& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    ASSERT_EQ(posix_spawn(&pid, PURRLO_BINARY, &fa, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&fa);
    close(feed[0]);
    const std::string lines = "wait 3\npress 360 700\nwait 1\nrelease 360 700\nwait 1\napp pause\nprint scene\n";
    ASSERT_EQ(write(feed[1], lines.data(), lines.size()), static_cast<ssize_t>(lines.size()));
    // Wait for the answer that follows the pause, then kill with the script still open.
    for (int i = 0; i < 500 && ReadAll(out).find("print scene") == std::string::npos; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ::kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    close(feed[1]);
    ASSERT_TRUE(WIFSIGNALED(status));

    const std::string trace = ReadAll(out);
    ASSERT_NE(trace.find("print scene 1"), std::string::npos) << trace.substr(0, 2000);
    // The pause ran between frames, so its writes carry the time of the answer after it.
    std::vector<std::string> traced;
    std::istringstream in(trace);
    for (std::string line; std::getline(in, line);) traced.push_back(line);
    std::string pauseTime;
    for (const auto& line : traced)
        if (line.find(" print scene ") != std::string::npos) pauseTime = line.substr(0, line.find(' '));
    std::map<std::string, std::string> atPause;
    const std::string prefix = pauseTime + " store ";
    for (const auto& line : traced) {
        if (line.rfind(prefix, 0) != 0) continue;
        const std::string rest = line.substr(prefix.size());
        atPause[rest.substr(0, rest.find(' '))] = rest.substr(rest.find(' ') + 1);
    }
    ASSERT_TRUE(atPause.count("StaroVremeKuhinja")) << trace.substr(trace.size() > 3000 ? trace.size() - 3000 : 0);
    auto store = OpenSqliteStore(data + "/settings.db", nullptr);
    for (const auto& [key, value] : atPause) {
        auto v = store->Get(key);
        ASSERT_TRUE(v.has_value()) << key;
        EXPECT_EQ(FormatStoreValue(*v), value) << key;
    }
}

}  // namespace
}  // namespace purrlo::testing
