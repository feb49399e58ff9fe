#pragma once
// Fixtures for tests that put the store's files through trouble: a scratch folder,
// the lines a store logs, a child process to hold what must not touch the test run,
// and an ordinary user for runs as root (permissions do not stop root).
#include <gtest/gtest.h>

#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace purrlo::testing {

// A folder of its own under the temporary folder, removed with everything in it
// (its permissions given back first, so a test may have taken them away).
struct ScratchDir {
    explicit ScratchDir(const char* prefix = "purrlo-scratch") {
        std::string tmpl = (std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
        path = mkdtemp(tmpl.data());
        chmod(path.c_str(), 0777);
    }
    ~ScratchDir() {
        namespace fs = std::filesystem;
        std::error_code ec;
        fs::permissions(path, fs::perms::all, ec);
        for (const auto& e : fs::recursive_directory_iterator(path, ec)) fs::permissions(e.path(), fs::perms::all, ec);
        fs::remove_all(path, ec);
    }
    std::string path;
};

// The lines a store logs.
struct LogLines {
    std::vector<std::string> all;
    std::function<void(const std::string&)> fn() {
        return [this](const std::string& l) { all.push_back(l); };
    }
    int Containing(const std::string& part) const {
        int n = 0;
        for (const auto& l : all) n += l.find(part) != std::string::npos;
        return n;
    }
};

// A child's exit status that skips the test: it cannot run on this machine.
constexpr int kChildSkipped = 77;

// Runs `body` in a child process and expects it to exit 0; its failures print there.
// A child that exits kChildSkipped skips the test with `why`; a child still running
// after `alarmSeconds` is stopped, so a hang fails the test instead of the whole run.
inline void InChild(const std::function<void()>& body, const char* why = "", unsigned alarmSeconds = 60) {
    fflush(nullptr);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        if (alarmSeconds) alarm(alarmSeconds);
        body();
        _exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status)) << "child died with signal " << WTERMSIG(status);
    if (WEXITSTATUS(status) == kChildSkipped) GTEST_SKIP() << why;
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

// In a child run as root: become "nobody", whom permissions do stop.
inline void BecomeOrdinaryUser() {
    if (geteuid() != 0) return;
    struct passwd* nobody = getpwnam("nobody");
    ASSERT_EQ(setgid(nobody ? nobody->pw_gid : 65534), 0);
    ASSERT_EQ(setuid(nobody ? nobody->pw_uid : 65534), 0);
}

}  // namespace purrlo::testing
