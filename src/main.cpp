// The purrlo program: the game in a window, or headless driven by a script.
#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <random>
#include <string>
#include <unistd.h>

#include "platform/backend.h"
#include "platform/capture.h"
#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/headless.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "platform/services.h"
#include "platform/store.h"
#include "platform/video_service.h"
#include "platform/wav.h"

using namespace purrlo;

namespace {

// Filled by ParseOptions and only read afterwards. hasSeed and sizeGiven record that the option
// was present, because the defaults beside them cannot tell: without --seed a window run draws a
// random seed, and without --size the window keeps the defaults of WindowOptions.
struct Options {
    bool headless = false;
    std::string script;  // "-" = standard input
    bool hasSeed = false;
    uint64_t seed = 1;
    std::string clock;  // local date and time
    int width = 720, height = 1280;
    bool sizeGiven = false;
    SafeInsets safe;  // screen edges a player cannot see or touch well, pixels
    int fps = 60;
    std::string dataDir;
    int scene = 0;
    bool simulatedAds = false;
    std::string renderSounds;  // write every sound as WAV into this folder and quit
    bool fullscreen = false, showFps = false, timeFirstFrame = false;
    RendererChoice renderer = RendererChoice::Automatic;
    bool traceLines = false;  // each trace line written out at once
};

// The art and texts: PURRLO_ASSETS when set, else those installed with the program
// (PREFIX/share/purrlo/assets beside PREFIX/bin), else the source tree it was built from.
std::string AssetsRoot() {
    namespace fs = std::filesystem;
    // Passing an error code makes the filesystem calls report failure instead of throwing, so an
    // unreadable path just moves the search on. A PURRLO_ASSETS that is not a directory is passed
    // over in the same way.
    std::error_code ec;
    if (const char* env = std::getenv("PURRLO_ASSETS"); env && *env && fs::is_directory(env, ec)) return env;
    auto exe = fs::read_symlink("/proc/self/exe", ec);
    // For a program at /usr/bin/purrlo the candidates are /usr/share/purrlo/assets, then
    // /usr/bin/assets beside the program itself.
    if (!ec) {
        for (const fs::path& p : {exe.parent_path().parent_path() / "share" / "purrlo" / "assets", exe.parent_path() / "assets"})
            if (fs::is_directory(p, ec)) return p.string();
    }
    return PURRLO_SOURCE_ASSETS;
}

// The stream is a parameter because --help prints to standard output, while a bad option prints
// the same text to standard error after its message.
void Usage(FILE* to) {
    std::fprintf(to,
                 "usage: purrlo [OPTION]...\n"
                 "Purrlo, a virtual pet: a cat in a small house, and seven mini-games.\n"
                 "\n"
                 "  --scene N            start in scene N (default 0, the loader)\n"
                 "  --data-dir DIR       keep the saved game in DIR (default $XDG_DATA_HOME/purrlo,\n"
                 "                       else ~/.local/share/purrlo)\n"
                 "  --seed N             seed of the game's random source\n"
                 "  --clock YYYY-MM-DDTHH:MM:SS   start the game's clock at that local time\n"
                 "  --size WxH           window (or headless screen) size in pixels, e.g. 720x1280\n"
                 "  --safe-insets L,T,R,B  pixels of the screen's left, top, right and bottom edges\n"
                 "                       a player cannot see or touch (a notch, a gesture bar)\n"
                 "  --fullscreen         start in full screen (F11 toggles it)\n"
                 "  --show-fps           show frames a second and the ms of logic and drawing (F3 toggles it)\n"
                 "  --renderer auto|software|accelerated\n"
                 "                       how the window draws (auto: the GPU, or software where the only\n"
                 "                       OpenGL is drawn by the CPU)\n"
                 "  --ads simulated      the simulated advert service instead of none\n"
                 "  --headless           no window and no audio device, a fixed frame time\n"
                 "  --script FILE|-      with --headless: the commands to run (- = standard input)\n"
                 "  --fps N              with --headless: frames a second (default 60)\n"
                 "  --trace-lines        with --headless: write each trace line out at once\n"
                 "  --time-first-frame   print the ms from start to the first frame shown, and exit\n"
                 "  --version            print the version and exit\n"
                 "  --render-sounds DIR  write every synthesised sound as a WAV file into DIR, and exit\n"
                 "  --help, -h           print this help and exit\n"
                 "\n"
                 "Exit status: 0 done, 2 bad option or script, 3 a script check failed, 4 no display.\n");
}

// Reads the arguments from left to right, so a repeated option keeps its last value. On false,
// `error` holds the message and `o` may be partly filled. --help and --version exit on the spot,
// before any later argument is looked at.
bool ParseOptions(int argc, char** argv, Options& o, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Advancing i here makes the loop step over the value. The next argument is taken whatever
        // it looks like: "--script --headless" names a script called "--headless".
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                error = a + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string v;
        char* end = nullptr;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--script") {
            if (!value(o.script)) return false;
        } else if (a == "--seed") {
            if (!value(v)) return false;
            // strtoull reports overflow only through errno, which it never clears itself, so an
            // old error must be wiped first. It also accepts a minus sign and wraps the result,
            // hence the test for '-'. An empty value leaves *end at zero and needs its own test.
            errno = 0;
            o.seed = std::strtoull(v.c_str(), &end, 10);
            if (v.empty() || *end || errno || v[0] == '-') { error = "--seed needs a whole number"; return false; }
            o.hasSeed = true;
        } else if (a == "--clock") {
            if (!value(o.clock)) return false;
            LocalDateTime t;
            // Only the check happens here; the text is kept, and main parses it again without
            // looking at the result. A looser check here would let main go on with a date it
            // failed to read.
            if (!ParseDateTime(o.clock, t)) { error = "--clock needs a date like 2026-01-01T09:00:00"; return false; }
        } else if (a == "--size") {
            if (!value(v)) return false;
            int w = 0, h = 0, used = 0;
            // %n stores how many characters were read and does not count towards the result, so
            // two matches are expected. Comparing it with the length rejects trailing text:
            // "720x1280px" gives 8 against a size of 10.
            if (std::sscanf(v.c_str(), "%dx%d%n", &w, &h, &used) != 2 || static_cast<size_t>(used) != v.size() ||
                w < 16 || h < 16 || w > 8192 || h > 8192) {
                error = "--size needs WIDTHxHEIGHT, e.g. 720x1280";
                return false;
            }
            o.width = w;
            o.height = h;
            o.sizeGiven = true;
        } else if (a == "--safe-insets") {
            if (!value(v)) return false;
            float l = 0, t = 0, r = 0, b = 0;
            int used = 0;
            if (std::sscanf(v.c_str(), "%f,%f,%f,%f%n", &l, &t, &r, &b, &used) != 4 ||
                static_cast<size_t>(used) != v.size() || l < 0 || t < 0 || r < 0 || b < 0 || l > 4096 || t > 4096 ||
                r > 4096 || b > 4096) {
                error = "--safe-insets needs four pixel counts LEFT,TOP,RIGHT,BOTTOM, e.g. 0,80,0,40";
                return false;
            }
            o.safe = {l, t, r, b};
        } else if (a == "--fps") {
            if (!value(v)) return false;
            // No errno test is needed: on overflow strtol returns the largest or smallest long,
            // and both fall outside 1 to 1000.
            long f = std::strtol(v.c_str(), &end, 10);
            if (v.empty() || *end || f < 1 || f > 1000) { error = "--fps needs a number from 1 to 1000"; return false; }
            o.fps = static_cast<int>(f);
        } else if (a == "--data-dir") {
            if (!value(o.dataDir)) return false;
        } else if (a == "--scene") {
            if (!value(v)) return false;
            long s = std::strtol(v.c_str(), &end, 10);
            // This bounds the number only; whether such a scene exists is not checked here.
            if (v.empty() || *end || s < 0 || s > 1000) { error = "--scene needs a scene number"; return false; }
            o.scene = static_cast<int>(s);
        } else if (a == "--ads") {
            if (!value(v)) return false;
            if (v != "simulated") { error = "--ads knows only \"simulated\""; return false; }
            o.simulatedAds = true;
        } else if (a == "--render-sounds") {
            if (!value(o.renderSounds)) return false;
        } else if (a == "--fullscreen") {
            o.fullscreen = true;
        } else if (a == "--time-first-frame") {
            o.timeFirstFrame = true;
        } else if (a == "--show-fps") {
            o.showFps = true;
        } else if (a == "--renderer") {
            if (!value(v)) return false;
            if (v == "auto") o.renderer = RendererChoice::Automatic;
            else if (v == "software") o.renderer = RendererChoice::Software;
            else if (v == "accelerated") o.renderer = RendererChoice::Accelerated;
            else { error = "--renderer takes auto, software or accelerated"; return false; }
        } else if (a == "--version") {
            std::printf("purrlo %s (assets: %s)\n", PURRLO_VERSION, AssetsRoot().c_str());
            std::exit(0);
        } else if (a == "--trace-lines") {
            o.traceLines = true;
        } else if (a == "--help" || a == "-h") {
            Usage(stdout);
            std::exit(0);
        } else {
            error = "unknown option " + a;
            return false;
        }
    }
    // Checked after the loop so that --script and --headless may come in either order.
    if (!o.script.empty() && !o.headless) {
        error = "--script needs --headless";
        return false;
    }
    return true;
}

// A variable that is set but empty counts as unset. With neither variable the folder is relative
// to the directory the program was started from.
std::string DefaultDataDir() {
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return std::string(x) + "/purrlo";
    if (const char* h = std::getenv("HOME"); h && *h) return std::string(h) + "/.local/share/purrlo";
    return ".purrlo";
}

// Where the settings store's lines go: held until the engine's log exists, then
// written as they come. Detached before the engine (and its log) go away.
struct StoreLog {
    std::vector<std::string> early;
    Log* log = nullptr;
    bool detached = false;
    // There are three phases: before Attach lines are queued, while attached they go to the
    // engine's log, and after it they go to standard error, since no later Attach would empty the
    // queue.
    void Say(const std::string& line) {
        if (log) log->Write(line);
        else if (detached) std::fprintf(stderr, "%s\n", line.c_str());
        else early.push_back(line);
    }
    struct Attach {
        // The waiting lines are written in the order they came, before the store can add new ones,
        // so the log keeps the true sequence.
        Attach(StoreLog& s, Log& l) : s_(s) {
            s_.log = &l;
            for (auto& line : s_.early) l.Write(line);
            s_.early.clear();
        }
        // Clearing the pointer matters because the store belongs to the engine and may still speak
        // while the engine is being destroyed, when the log can no longer be relied on.
        ~Attach() {
            s_.log = nullptr;
            s_.detached = true;
        }
        StoreLog& s_;
    };
};

// The system clock moved to a chosen start (the window build with --clock).
class ShiftedClock : public WallClock {
public:
    // The shift is fixed once, so the clock runs on at normal speed. With the system at 100000 and
    // a start of 40000 the shift is -60000, and five seconds later the clock reads 40005.
    explicit ShiftedClock(int64_t startLocal) : shift_(startLocal - sys_.LocalSeconds()) {}
    int64_t LocalSeconds() const override { return sys_.LocalSeconds() + shift_; }
    int64_t UtcOffsetSeconds() const override { return sys_.UtcOffsetSeconds(); }

private:
    // Must stay declared before shift_: members are initialised in declaration order, and shift_
    // is computed by calling sys_.
    SystemClock sys_;
    int64_t shift_;
};

}  // namespace

// Options come first, then the sound export, which needs no saved game, then the store, clock and
// engine, and last either the headless run or the window. Objects are destroyed in reverse order
// of declaration, and the logging set up below depends on that.
int main(int argc, char** argv) {
    Options opt;
    std::string error;
    if (!ParseOptions(argc, argv, opt, error)) {
        std::fprintf(stderr, "purrlo: %s\n", error.c_str());
        Usage(stderr);
        return 2;
    }

    Resources::SetRoot(AssetsRoot());
    // This mode ends before the data folder, store or engine is created. Any reported problem
    // makes the exit status 1, even if some sounds were written.
    if (!opt.renderSounds.empty()) {
        std::vector<std::string> problems;
        int n = RenderAllSounds(Resources::root(), opt.renderSounds, problems);
        for (const auto& p : problems) std::fprintf(stderr, "purrlo: %s\n", p.c_str());
        std::printf("%d sounds written to %s\n", n, opt.renderSounds.c_str());
        return problems.empty() ? 0 : 1;
    }

    std::string dataDir = opt.dataDir.empty() ? DefaultDataDir() : opt.dataDir;
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    // The store speaks before the engine exists (at open) and all through the run
    // (a write the disk refuses): early lines wait, later ones go to the log at once.
    auto storeLog = std::make_shared<StoreLog>();
    // A failure here does not stop the program; the line waits in the queue until the log exists.
    if (ec) storeLog->early.push_back("Cannot create the data folder " + dataDir + ": " + ec.message());
    auto store = KeepStoreForThisPlatform(
        OpenSqliteStore(dataDir + "/settings.db", [storeLog](const std::string& l) { storeLog->Say(l); }));

    // A plain pointer to a clock the engine will own, kept so that the headless runner can be
    // given it. It stays null in a window run.
    ManualClock* manual = nullptr;
    std::unique_ptr<WallClock> clock;
    // A headless run without --clock begins at this fixed time, so its dates do not depend on the
    // day it is run. A window run uses `start` only when --clock was given.
    LocalDateTime start{2026, 1, 1, 9, 0, 0};
    if (!opt.clock.empty()) ParseDateTime(opt.clock, start);
    if (opt.headless) {
        auto m = std::make_unique<ManualClock>(ToEpochSeconds(start));
        manual = m.get();
        clock = std::move(m);
    } else if (!opt.clock.empty()) {
        clock = std::make_unique<ShiftedClock>(ToEpochSeconds(start));
    } else {
        clock = std::make_unique<SystemClock>();
    }
    // An explicit seed wins in both modes. Without one, headless runs use 1 and so repeat, while
    // window runs differ from each other.
    uint64_t seed = opt.hasSeed ? opt.seed : (opt.headless ? 1 : std::random_device{}());

    // Ownership of the store and clock passes to the engine, so the local pointers are empty from
    // here on. The screen and time settings that follow are made before the first scene loads.
    Engine engine(std::move(store), std::move(clock), seed);
    engine.screen().width = opt.width;
    engine.screen().height = opt.height;
    engine.screen().safe = opt.safe;
    engine.time().fixedDeltaTime = 0.02f;

    int status = 0;
    if (opt.headless) {
        // The trace is the headless run's output; fully buffered, flushed at the end.
        // --trace-lines writes each line at once, for a tool that watches the run live.
        static char buffer[1 << 16];
        // The buffer is static because stdout goes on using it until the program exits, after
        // main's locals are gone. setvbuf must also come before anything is written to the stream.
        std::setvbuf(stdout, buffer, opt.traceLines ? _IOLBF : _IOFBF, sizeof buffer);
        engine.trace().sink = [](const std::string& line) {
            std::fwrite(line.data(), 1, line.size(), stdout);
            std::fputc('\n', stdout);
        };
    }
    // Declared after the engine so that it is destroyed first, on every return path, while the log
    // still exists.
    StoreLog::Attach attach(*storeLog, engine.log());
    // The window build makes the scenes' sounds on a background thread, so the first
    // frame does not wait for synthesis; headless runs make each when first played.
    Resources::BakeSoundsAhead(!opt.headless);
    engine.services() = MakeDesktopServices(engine.trace(), engine.log(), opt.simulatedAds, /*openLinks=*/ !opt.headless);
    // Must follow the line above, which assigns the whole services object and would overwrite a
    // recorder set earlier.
    engine.services().video = MakeVideoRecorder(engine, VideoFolder(opt.headless, dataDir), /*openFolders=*/ !opt.headless);
    engine.LoadSceneNow(opt.scene);

    if (opt.headless) {
        // SIGTERM ends the run after its frame, in order, as the window's close does.
        // No SA_RESTART: a script read from a pipe stops waiting for its next line.
        struct sigaction term {};
        // The handler only sets a flag, because little else is allowed inside a signal handler;
        // the actual ending is left to the runner.
        term.sa_handler = [](int) { HeadlessRunner::stopAsked = 1; };
        sigaction(SIGTERM, &term, nullptr);
        HeadlessRunner runner(engine, manual, 1.f / static_cast<float>(opt.fps));
        // Without a script the run goes straight from the loaded scene to quitting.
        if (!opt.script.empty()) {
            std::ifstream file;
            std::istream* in = &std::cin;
            if (opt.script != "-") {
                file.open(opt.script);
                if (!file) {
                    // stdout is normally fully buffered here, so it is flushed first to keep the
                    // trace ahead of the error message when both go to the same place.
                    std::fflush(stdout);
                    std::fprintf(stderr, "purrlo: cannot read the script %s\n", opt.script.c_str());
                    return 2;
                }
                in = &file;
            }
            int line = 0;
            // RunScript sets `line` to the place where it stopped, which the message below prints
            // as file:line.
            auto r = runner.RunScript(*in, line);
            if (!r.ok()) {
                std::fflush(stdout);
                std::fprintf(stderr, "purrlo: %s:%d: %s\n", opt.script == "-" ? "<stdin>" : opt.script.c_str(), line,
                             r.message.c_str());
                // A script that cannot be understood shares status 2 with bad options; any other
                // failure gives 3, so a caller can tell a broken script from a failed check.
                status = r.status == HeadlessRunner::Status::Malformed ? 2 : 3;
            }
        }
        // Only a run that succeeded gets the quit step; after a failed script the engine is simply
        // destroyed on return.
        if (status == 0) engine.ApplicationQuit();
        std::fflush(stdout);
        return status;
    }

    // The default microphone, asked for (through the hub's dialog) at start.
    Microphone::Instance().SetDevice(MakeSdlCaptureDevice());
    Microphone::Instance().asksPermissionAtStart = true;
    WindowOptions win;
    // Without --size the window's own defaults stand, although the engine's screen was already
    // given 720x1280 above.
    if (opt.sizeGiven) {
        win.width = opt.width;
        win.height = opt.height;
    }
    win.fullscreen = opt.fullscreen;
    win.showFps = opt.showFps;
    win.timeFirstFrame = opt.timeFirstFrame;
    win.renderer = opt.renderer;
    // Kept beside settings.db, so a different --data-dir also has its own window state.
    win.stateFile = dataDir + "/window.txt";
    return RunWindow(engine, win);
}
