// Time from exec to the first frame shown, for every scene: the real program started
// with --time-first-frame (offscreen window, silent audio), timed from the spawn to
// its report; the median of a few starts. Budget: 150 ms for any scene.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "platform/engine.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// Milliseconds from spawning the program until it says its first frame is shown; < 0 on failure.
double OneStart(int scene, const std::string& dataDir) {
    int out[2];
    if (pipe(out) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::string sceneArg = std::to_string(scene);
    std::vector<std::string> args = {PURRLO_BINARY, "--scene", sceneArg, "--data-dir", dataDir, "--time-first-frame"};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    pid_t pid = 0;
    auto t0 = Clock::now();
    int rc = posix_spawn(&pid, PURRLO_BINARY, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (rc != 0) {
        close(out[0]);
        return -1;
    }
    char buf[256];
    ssize_t n = read(out[0], buf, sizeof buf);  // the report is the program's only output
    double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return n > 0 ? ms : -1;
}

void BM_FirstFrameAfterExec(benchmark::State& state) {
    const int scene = static_cast<int>(state.range(0));
    if (!purrlo::SceneRegistry::Find(scene)) {
        state.SkipWithError("no such scene");
        return;
    }
    auto dir = std::filesystem::temp_directory_path() / ("purrlo-bench-start-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    OneStart(scene, dir.string());  // the saved game exists from now on, as for a player
    std::vector<double> times;
    for (auto _ : state) {
        double ms = OneStart(scene, dir.string());
        if (ms < 0) {
            state.SkipWithError("the program did not show a frame");
            break;
        }
        times.push_back(ms);
    }
    std::filesystem::remove_all(dir);
    if (times.empty()) return;
    std::sort(times.begin(), times.end());
    state.counters["median_ms"] = times[times.size() / 2];
    state.counters["budget_ms"] = 150;
}

// Every scene of the game: the loader, the pet home, the mini-games and the rooms.
BENCHMARK(BM_FirstFrameAfterExec)->DenseRange(0, 8)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
