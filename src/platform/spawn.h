#pragma once
// Starting a helper program (xdg-open, systemd-run...) without a shell: the arguments
// go to the program as they are, so no text of ours is ever parsed as a command.
#include <sys/types.h>

#include <string>
#include <vector>

namespace purrlo {

struct Spawned {
    pid_t pid = 0;   // 0 when it did not start
    int error = 0;   // errno-style code from posix_spawnp when it did not start
    bool started() const { return pid > 0; }
};

// Looks the program (argv[0]) up on PATH and starts it with the game's environment.
Spawned SpawnProgram(const std::vector<std::string>& argv);

// Children started by SpawnProgram that are collected when they end, so none stays
// behind as a zombie. `onExit` (if set) is told each one's exit status.
class Children {
public:
    ~Children() { Reap(); }
    void Add(pid_t pid) { if (pid > 0) pids_.push_back(pid); }
    // Collects the ones that have ended; returns their exit statuses (-1: killed).
    std::vector<int> Reap();
    // Waits at most `seconds` for every child to end, then collects what has ended.
    std::vector<int> WaitAll(double seconds);
    bool empty() const { return pids_.empty(); }

private:
    std::vector<pid_t> pids_;
};

}  // namespace purrlo
