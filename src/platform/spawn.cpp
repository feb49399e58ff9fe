/*
 * Starts programs through posix_spawnp and later collects their exit codes by polling, so the game
 * is not blocked by a running helper. A started pid must be handed to Children, which drops it
 * once waitpid reports anything but "still running".
 */
#include "platform/spawn.h"

#include <spawn.h>
#include <sys/wait.h>
#include <time.h>

#include <algorithm>

extern char** environ;

namespace purrlo {

Spawned SpawnProgram(const std::vector<std::string>& argv) {
    Spawned s;
    if (argv.empty()) {
        s.error = EINVAL;
        return s;
    }
    // posix_spawnp wants writable char pointers; the copy must stay unchanged while args points
    // into it.
    std::vector<std::string> copy = argv;
    std::vector<char*> args;
    for (auto& a : copy) args.push_back(a.data());
    args.push_back(nullptr);
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ);
    if (rc != 0) s.error = rc;
    else s.pid = pid;
    return s;
}

namespace {
int ExitCode(int status) { return WIFEXITED(status) ? WEXITSTATUS(status) : -1; }
}  // namespace

std::vector<int> Children::Reap() {
    std::vector<int> codes;
    pids_.erase(std::remove_if(pids_.begin(), pids_.end(),
                               [&](pid_t p) {
                                   int status = 0;
                                   pid_t r = waitpid(p, &status, WNOHANG);
                                   if (r == 0) return false;
                                   // A waitpid error also gives -1 and drops the pid, so it is not
                                   // polled forever.
                                   codes.push_back(r == p ? ExitCode(status) : -1);
                                   return true;
                               }),
                pids_.end());
    return codes;
}

std::vector<int> Children::WaitAll(double seconds) {
    std::vector<int> codes;
    // Counts 10 ms sleeps: 0.25 s gives 25, and zero still gives one.
    const int steps = std::max(1, static_cast<int>(seconds * 100));
    for (int i = 0; i < steps && !pids_.empty(); ++i) {
        auto done = Reap();
        codes.insert(codes.end(), done.begin(), done.end());
        if (pids_.empty()) break;
        timespec ts{0, 10'000'000};
        nanosleep(&ts, nullptr);
    }
    auto done = Reap();
    codes.insert(codes.end(), done.begin(), done.end());
    return codes;
}

}  // namespace purrlo
