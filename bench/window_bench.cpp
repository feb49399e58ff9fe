// The window build as a player's machine runs it, under a virtual X display (Xvfb)
// with the default renderer: the whole process's CPU (every thread: drawing, audio,
// the sound baker) as a share of one core, and its resident memory, over ten seconds
// of the pet home, of the music room with a song and of the piano played (tapped and
// glided by xdotool); and the time from exec to the first frame shown in the window.
// Budgets: <= 80 MB resident; first frame <= 150 ms. Skipped, with the reason, where
// there is no Xvfb (or, for the rooms, no xdotool). BM_WindowSceneMemory measures every
// scene the same way, reached as a player reaches it: the rooms by a click on their door
// (xdotool), the piano with a finger gliding over the keys, the mini-games clicked in
// their middle twice a second, the loader in its first seconds, and the pet home while
// a gameplay video records (budget 100 MB). PURRLO_BENCH_GAME runs another build of the
// game instead of this one's.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "bench/bench_scenes.h"
#include "care/KontrolaEnergija.h"
#include "platform/headless.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

pid_t Spawn(const std::vector<std::string>& args, int out, const std::vector<std::string>& env) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (out >= 0) posix_spawn_file_actions_adddup2(&actions, out, 1);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    std::vector<std::string> a = args;
    for (auto& s : a) argv.push_back(s.data());
    argv.push_back(nullptr);
    std::vector<std::string> e = env;
    for (char** p = environ; *p; ++p) e.emplace_back(*p);
    std::vector<char*> envp;
    for (auto& s : e) envp.push_back(s.data());
    envp.push_back(nullptr);
    pid_t pid = 0;
    int rc = posix_spawn(&pid, a[0].c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    return rc == 0 ? pid : -1;
}

// A virtual display for as long as it lives (its number chosen by the server).
struct VirtualDisplay {
    VirtualDisplay() {
        if (access("/usr/bin/Xvfb", X_OK) != 0) {
            why = "no Xvfb (/usr/bin/Xvfb; Debian package xvfb) to run the window on";
            return;
        }
        int fds[2];
        if (pipe(fds) != 0) return;
        pid = Spawn({"/usr/bin/Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", "1080x1920x24", "-nolisten",
                     "tcp"},
                    -1, {});
        close(fds[1]);
        char buf[32] = {};
        ssize_t n = pid > 0 ? read(fds[0], buf, sizeof buf - 1) : -1;
        close(fds[0]);
        if (n <= 0) {
            why = "Xvfb did not start";
            return;
        }
        display = ":" + std::string(buf, static_cast<size_t>(n)).substr(0, std::string(buf).find('\n'));
    }
    ~VirtualDisplay() {
        if (pid > 0) kill(pid, SIGTERM), waitpid(pid, nullptr, 0);
    }
    pid_t pid = -1;
    std::string display, why;
};

// Ticks of CPU (user + system, every thread) and resident kB of a running process.
bool Usage(pid_t pid, long& ticks, long& residentKb) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line)) return false;
    std::istringstream rest(line.substr(line.rfind(')') + 2));
    std::string field;
    long utime = 0, stime = 0;
    for (int i = 3; i <= 15 && rest >> field; ++i) {
        if (i == 14) utime = std::stol(field);
        if (i == 15) stime = std::stol(field);
    }
    ticks = utime + stime;
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) residentKb = std::stol(line.substr(6));
    return true;
}

std::vector<std::string> GameEnv(const VirtualDisplay& x, const std::filesystem::path& home) {
    // Before the bench's own environment (the first of a name counts): the game's window
    // is on the virtual display even where the bench runs with SDL_VIDEODRIVER=offscreen.
    return {"DISPLAY=" + x.display, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy", "XDG_DATA_HOME=" + home.string(),
            "XDG_CONFIG_HOME=" + home.string(), "XDG_STATE_HOME=" + home.string(), "XDG_CACHE_HOME=" + home.string(),
            "XDG_VIDEOS_DIR=" + (home / "videos").string()};
}

std::string Game() {
    const char* other = std::getenv("PURRLO_BENCH_GAME");
    return other && *other ? other : PURRLO_BINARY;
}

// Runs a command to its end (its output dropped); false when it could not.
bool RunToEnd(const std::vector<std::string>& args, const std::vector<std::string>& env) {
    int null = open("/dev/null", O_WRONLY);
    pid_t pid = Spawn(args, null, env);
    if (null >= 0) close(null);
    int status = 0;
    return pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Where the player goes in the window: the pet home as it starts, the music room with
// its song (the music button tapped), or the piano with a finger gliding over its keys
// and back (a move each frame). Points are those of a 720 x 1280 window.
enum class Room { PetHome, MusicRoomWithSong, PianoGlissando };

const char* RoomName(Room r) {
    return r == Room::PetHome ? "pet home" : r == Room::MusicRoomWithSong ? "music room, song" : "piano, glissando";
}

// The xdotool commands (one process) that take the player there and, for the piano,
// keep the finger gliding for `seconds`.
std::vector<std::string> Moves(Room r, double seconds) {
    std::vector<std::string> a = {"/usr/bin/xdotool", "search", "--sync", "--onlyvisible", "--name", "^Purrlo$"};
    auto add = [&](std::initializer_list<std::string> more) { a.insert(a.end(), more); };
    auto at = [&](int x, int y) { add({"mousemove", "--window", "%1", std::to_string(x), std::to_string(y)}); };
    // A tap: down, and up a few frames later.
    auto tap = [&](int x, int y) { at(x, y), add({"mousedown", "1", "sleep", "0.1", "mouseup", "1"}); };
    if (r == Room::MusicRoomWithSong) tap(648, 470);
    if (r == Room::PianoGlissando) {
        tap(648, 730), add({"sleep", "1"});
        constexpr int kSweep = 90;  // frames from the lowest key to the highest
        const int frames = static_cast<int>(seconds * 60);
        at(45, 1215), add({"mousedown", "1"});
        for (int i = 1; i < frames; ++i) {
            const int k = i % (2 * kSweep);
            at(45 + (675 - 45) * (k < kSweep ? k : 2 * kSweep - k) / kSweep, 1215);
            add({"sleep", "0.0166"});
        }
        add({"mouseup", "1"});
    }
    return a;
}

// The whole process's CPU over ten seconds in the room, and its resident memory.
void MeasureRoom(benchmark::State& state, Room room) {
    VirtualDisplay x;
    if (x.display.empty()) {
        state.SkipWithError(x.why.c_str());
        return;
    }
    if (room != Room::PetHome && access("/usr/bin/xdotool", X_OK) != 0) {
        state.SkipWithError("no xdotool (Debian package xdotool) to tap in the window");
        return;
    }
    auto home = std::filesystem::temp_directory_path() / ("purrlo-bench-window-" + std::to_string(getpid()));
    std::filesystem::create_directories(home);
    const std::string data = (home / "data").string();
    // A player past the tutorial whose cat is willing (its needs at 70, as the other
    // benches have it), saved at the window's own time.
    if (room != Room::PetHome) {
        std::ofstream script(home / "willing-cat.txt");
        script << "set store tutorijal string sadsadasdsad\n";
        for (const char* need : {"EnergijaSpavacaSoba", "EnergijaSobaIgra", "EnergijaSobaDress", "EnergijaKuhinja",
                                 "EnergijaKupatilo"})
            script << "set store " << need << " int 70\n";
        script << "frames 1\n";
        script.close();
        char now[32];
        const std::time_t t = std::time(nullptr);
        std::strftime(now, sizeof now, "%Y-%m-%dT%H:%M:%S", std::localtime(&t));
        RunToEnd({Game(), "--headless", "--data-dir", data, "--clock", now, "--script",
                  (home / "willing-cat.txt").string()},
                 GameEnv(x, home));
    }
    double share = 0, mb = 0;
    for (auto _ : state) {
        pid_t game = Spawn({Game(), "--scene", "1", "--data-dir", data, "--size", "720x1280"}, -1, GameEnv(x, home));
        if (game <= 0) {
            state.SkipWithError("the game did not start");
            break;
        }
        std::this_thread::sleep_for(std::chrono::seconds(4));  // started, sounds baked
        pid_t mover = -1;
        if (room != Room::PetHome) {
            mover = Spawn(Moves(room, 13), -1, GameEnv(x, home));
            std::this_thread::sleep_for(std::chrono::seconds(room == Room::PianoGlissando ? 3 : 2));  // in the room
        }
        long t0 = 0, t1 = 0, kb = 0;
        auto w0 = Clock::now();
        bool ok = Usage(game, t0, kb);
        std::this_thread::sleep_for(std::chrono::seconds(10));
        ok = ok && Usage(game, t1, kb);
        double seconds = std::chrono::duration<double>(Clock::now() - w0).count();
        if (mover > 0) kill(mover, SIGTERM), waitpid(mover, nullptr, 0);
        kill(game, SIGTERM);
        waitpid(game, nullptr, 0);
        if (!ok) {
            state.SkipWithError("the game ended early");
            break;
        }
        share = static_cast<double>(t1 - t0) / static_cast<double>(sysconf(_SC_CLK_TCK)) / seconds;
        mb = static_cast<double>(kb) / 1024;
    }
    std::filesystem::remove_all(home);
    state.counters["process_cpu_share_of_a_core"] = share;
    state.counters["resident_mb"] = mb;
    std::fprintf(stderr, "window, %s: %.1f %% of a core (the whole process), %.1f MB resident (budget 80%s)\n",
                 RoomName(room), share * 100, mb, mb <= 80 ? "" : ": OVER");
}

void BM_WindowPetHomeProcessCpuAndMemory(benchmark::State& state) { MeasureRoom(state, Room::PetHome); }
BENCHMARK(BM_WindowPetHomeProcessCpuAndMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_WindowRoomProcessCpuAndMemory(benchmark::State& state) {
    MeasureRoom(state, static_cast<Room>(state.range(0)));
}
BENCHMARK(BM_WindowRoomProcessCpuAndMemory)
    ->Arg(static_cast<int>(Room::MusicRoomWithSong))
    ->Arg(static_cast<int>(Room::PianoGlissando))
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

void BM_WindowFirstFrameAfterExec(benchmark::State& state) {
    VirtualDisplay x;
    if (x.display.empty()) {
        state.SkipWithError(x.why.c_str());
        return;
    }
    auto home = std::filesystem::temp_directory_path() / ("purrlo-bench-window-first-" + std::to_string(getpid()));
    std::filesystem::create_directories(home);
    const std::string data = (home / "data").string();
    std::vector<double> times;
    for (int i = -1; i < 0 || state.KeepRunning(); ++i) {  // one start first: the saved game exists then
        int out[2];
        if (pipe(out) != 0) break;
        auto t0 = Clock::now();
        pid_t game = Spawn({Game(), "--scene", "1", "--data-dir", data, "--time-first-frame"}, out[1],
                           GameEnv(x, home));
        close(out[1]);
        char buf[256];
        ssize_t n = game > 0 ? read(out[0], buf, sizeof buf) : -1;
        double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
        close(out[0]);
        if (game > 0) waitpid(game, nullptr, 0);
        if (n <= 0) {
            state.SkipWithError("the window showed no frame");
            break;
        }
        if (i >= 0) times.push_back(ms);
    }
    std::filesystem::remove_all(home);
    if (times.empty()) return;
    std::sort(times.begin(), times.end());
    state.counters["median_ms"] = times[times.size() / 2];
    state.counters["worst_ms"] = times.back();
    std::fprintf(stderr, "window, pet home: first frame median %.1f ms, worst %.1f ms (budget 150)\n",
                 times[times.size() / 2], times.back());
}
BENCHMARK(BM_WindowFirstFrameAfterExec)->Iterations(5)->Unit(benchmark::kMillisecond);

// ---- Every scene's resident memory in the window ----

enum class WindowScene {
    Loader, PetHome, Kitchen, Bathroom, Bedroom, DressUp, MusicRoomWithSong, Piano,
    Flappy, FoodDrop, CatVsDog, Spikes, Jumping, MasterMind, TicTacToe, Recording
};
constexpr int kWindowScenes = static_cast<int>(WindowScene::Recording) + 1;

const char* NameOf(WindowScene s) {
    static const char* const kNames[] = {"loader",        "pet home",     "kitchen",        "bathroom",
                                         "bedroom",       "dress-up",     "music room, song", "piano, glissando",
                                         "Flappy Kitty",  "Food Drop",    "Cat vs. Dog",    "Cat vs. Spikes",
                                         "Jumping Kitty", "MasterMind",   "Tic Tac Toe",    "pet home, recording"};
    return kNames[static_cast<int>(s)];
}

// Where a button of the pet home lies in a 720x1280 window, as the game lays it out.
std::optional<purrlo::Vec2> PointOf(purrlo::bench::HomeRoom room, const char* object) {
    purrlo::bench::HomeRoomRun run(room);
    purrlo::HeadlessRunner runner(*run.engine, nullptr, purrlo::bench::kFrame);
    purrlo::GameObject* o = run.engine->world().FindIncludingInactive(object);
    return o ? runner.ScreenPointOf(*o) : std::nullopt;
}

// xdotool's commands, run to their end (at most ten seconds) unless `wait` is false.
// Pointer commands go through the X test extension, as a real mouse's would.
pid_t Xdo(const VirtualDisplay& x, const std::string& commands, bool wait = true, int out = -1) {
    std::vector<std::string> args = {"/usr/bin/xdotool"};
    std::istringstream words(commands);
    for (std::string w; words >> w;) args.push_back(w);
    pid_t pid = Spawn(args, out, {"DISPLAY=" + x.display});
    if (!wait || pid <= 0) return pid;
    for (int i = 0; i < 1000; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) return pid;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    return pid;
}

// The screen position of the game's window (once it is shown).
std::optional<purrlo::Vec2> WindowOrigin(const VirtualDisplay& x, pid_t game) {
    int fds[2];
    if (pipe(fds) != 0) return std::nullopt;
    // Focused first: without a window manager nothing else gives it the keyboard and pointer.
    Xdo(x, "search --sync --all --pid " + std::to_string(game) + " --name Purrlo windowfocus --sync %1 getwindowgeometry --shell %1",
        true, fds[1]);
    close(fds[1]);
    std::string text;
    char buf[256];
    for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) text.append(buf, static_cast<size_t>(n));
    close(fds[0]);
    auto value = [&](const char* key) -> std::optional<float> {
        const size_t at = text.find(key);
        if (at == std::string::npos) return std::nullopt;
        return std::stof(text.substr(at + std::strlen(key)));
    };
    auto wx = value("\nX="), wy = value("\nY=");
    if (!wx || !wy) return std::nullopt;
    return purrlo::Vec2{*wx, *wy};
}

std::string At(purrlo::Vec2 origin, purrlo::Vec2 p) {
    return std::to_string(std::lround(origin.x + p.x)) + " " + std::to_string(std::lround(origin.y + p.y));
}
// A tap: pressed, held a tenth of a second (a few frames), released.
std::string Tap(purrlo::Vec2 origin, purrlo::Vec2 p) {
    return "mousemove " + At(origin, p) + " mousedown 1 sleep 0.1 mouseup 1 ";
}

void BM_WindowSceneMemory(benchmark::State& state) {
    using purrlo::Vec2;
    using purrlo::bench::HomeRoom;
    using purrlo::bench::HomeRoomRun;
    const auto scene = static_cast<WindowScene>(state.range(0));
    VirtualDisplay x;
    if (x.display.empty()) {
        state.SkipWithError(x.why.c_str());
        return;
    }
    if (access("/usr/bin/xdotool", X_OK) != 0) {
        state.SkipWithError("no xdotool (Debian package xdotool) to click the window's buttons");
        return;
    }
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    // The taps the scene needs, worked out before the game starts: one that opens it,
    // and what goes on while it is measured (in window coordinates, made screen ones
    // once the window is there).
    std::optional<Vec2> open;
    bool needsOpen = false;
    std::function<std::string(Vec2)> during;
    double before = 3, settle = 4, seconds = 10;  // before the tap, after it, measured
    int start = 1;
    auto door = [&](const char* button) {
        needsOpen = true;
        open = PointOf(HomeRoom::PetHome, button);
    };
    switch (scene) {
        case WindowScene::Loader: start = 0, before = 0, settle = 1.5, seconds = 2.5; break;
        case WindowScene::PetHome: break;
        case WindowScene::Kitchen: door(HomeRoomRun::Door(HomeRoom::Kitchen)); break;
        case WindowScene::Bathroom: door(HomeRoomRun::Door(HomeRoom::Bathroom)); break;
        case WindowScene::Bedroom: door(HomeRoomRun::Door(HomeRoom::Bedroom)); break;
        case WindowScene::DressUp: door(HomeRoomRun::Door(HomeRoom::DressUp)); break;
        case WindowScene::MusicRoomWithSong: door("PlayMusicDugme"); break;
        case WindowScene::Piano: {
            door("DugmeKlavirSoba");
            HomeRoomRun piano(HomeRoom::PianoGlissando);
            const Vec2 from = piano.from, to = piano.to;
            during = [from, to](Vec2 o) {
                std::string c = "mousemove " + At(o, from) + " mousedown 1 ";
                for (int sweep = 0; sweep < 8; ++sweep)
                    for (int i = 0; i <= 45; ++i) {
                        const float t = static_cast<float>(sweep % 2 ? 45 - i : i) / 45;
                        c += "mousemove " + At(o, {from.x + (to.x - from.x) * t, from.y}) + " sleep 0.033 ";
                    }
                return c + "mouseup 1";
            };
            break;
        }
        case WindowScene::Recording: start = 0, before = 8, door("DugmmeSnimanje"); break;
        default:  // the mini-games, scenes 2 to 8
            start = static_cast<int>(scene) - static_cast<int>(WindowScene::Flappy) + 2;
            during = [n = 2 * static_cast<int>(settle + seconds)](Vec2 o) {
                std::string c;
                for (int i = 0; i < n; ++i) c += Tap(o, {360, 640}) + "sleep 0.4 ";
                return c;
            };
    }
    if (needsOpen && !open) {
        state.SkipWithError("the button that opens the scene was not found");
        return;
    }
    auto home = std::filesystem::temp_directory_path() / ("purrlo-bench-window-scene-" + std::to_string(getpid()));
    std::filesystem::create_directories(home);
    const std::string data = (home / "data").string();
    // A saved game past the tutorial, every first-time screen seen, the microphone
    // agreed to and the rating dialog behind it.
    {
        int in[2];
        if (pipe(in) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in[0], 0);
        posix_spawn_file_actions_addclose(&actions, in[1]);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        pid_t seed = 0;
        // The seeding run's clock is now, so the needs it leaves have not run down by the
        // time the window opens.
        char now[32];
        const time_t t = time(nullptr);
        tm local{};
        localtime_r(&t, &local);
        strftime(now, sizeof now, "%Y-%m-%dT%H:%M:%S", &local);
        std::vector<std::string> a = {Game(), "--headless", "--scene", "0", "--data-dir", data, "--clock", now,
                                      "--script", "-"};
        std::vector<char*> argv;
        for (auto& w : a) argv.push_back(w.data());
        argv.push_back(nullptr);
        posix_spawn(&seed, a[0].c_str(), &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(in[0]);
        std::string script =
            "set store tutorijal string sad\nset store tutWatch string aa\nset store Tutorijal string aa\n"
            "set store MasterPrvi string aa\nset store MikrofonDozvola string sadsa\nset store upaliorejt string aa\n";
        for (const char* need : purrlo::KontrolaEnergija::kKljuceviEnergije)
            script += std::string("set store ") + need + " int 70\n";
        script += "wait 0.1\n";
        (void)!write(in[1], script.data(), script.size());
        close(in[1]);
        if (seed > 0) waitpid(seed, nullptr, 0);
    }
    const double budget = scene == WindowScene::Recording ? 100 : 80;
    double share = 0, mb = 0;
    for (auto _ : state) {
        pid_t game = Spawn({Game(), "--scene", std::to_string(start), "--data-dir", data, "--size", "720x1280"}, -1,
                           GameEnv(x, home));
        if (game <= 0) {
            state.SkipWithError("the game did not start");
            break;
        }
        std::this_thread::sleep_for(std::chrono::duration<double>(before));
        const std::optional<Vec2> origin = WindowOrigin(x, game);
        if (!origin) {
            kill(game, SIGTERM);
            waitpid(game, nullptr, 0);
            state.SkipWithError("the game's window was not found");
            break;
        }
        if (open) Xdo(x, Tap(*origin, *open));
        pid_t helper = during ? Xdo(x, during(*origin), false) : -1;
        std::this_thread::sleep_for(std::chrono::duration<double>(settle));
        long t0 = 0, t1 = 0, kb = 0;
        auto w0 = Clock::now();
        bool ok = Usage(game, t0, kb);
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
        ok = ok && Usage(game, t1, kb);
        const double elapsed = std::chrono::duration<double>(Clock::now() - w0).count();
        if (helper > 0) kill(helper, SIGTERM), waitpid(helper, nullptr, 0);
        kill(game, SIGTERM);
        waitpid(game, nullptr, 0);
        if (!ok) {
            state.SkipWithError("the game ended early");
            break;
        }
        share = static_cast<double>(t1 - t0) / static_cast<double>(sysconf(_SC_CLK_TCK)) / elapsed;
        mb = static_cast<double>(kb) / 1024;
    }
    std::filesystem::remove_all(home);
    state.counters["process_cpu_share_of_a_core"] = share;
    state.counters["resident_mb"] = mb;
    std::fprintf(stderr, "window, %s: %.1f %% of a core (the whole process), %.1f MB resident (budget %.0f%s)\n",
                 NameOf(scene), share * 100, mb, budget, mb <= budget ? "" : ": OVER");
}
BENCHMARK(BM_WindowSceneMemory)->DenseRange(0, kWindowScenes - 1)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
