/*
 * Builds a game engine inside the test process on a data folder, a hand-set clock and a seed, and
 * drives it with script lines through a runner. The constructor settles the folder and start time,
 * then Start makes the store, clock, engine, services and runner in that order; Restart destroys
 * the engine and calls Start again on the same folder. A shared log pointer decides where store
 * lines go at each stage. RunPurrlo instead starts the built program as a child process and
 * collects its output through files.
 */
#include "support/headless_game.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "platform/video_service.h"
#include "platform/resources.h"
#include "platform/services.h"
#include "platform/store.h"

extern char** environ;

namespace purrlo::testing {

namespace {
std::string MakeTempDir() {
    std::string base = std::filesystem::temp_directory_path().string() + "/purrlo-test-XXXXXX";
    // mkdtemp rewrites the X's in place, so it needs a writable, null-terminated copy. An empty
    // result means no folder was made.
    std::vector<char> buf(base.begin(), base.end());
    buf.push_back('\0');
    if (!mkdtemp(buf.data())) return {};
    return buf.data();
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}
}  // namespace

TempDir::TempDir() : path_(MakeTempDir()) {}
TempDir::~TempDir() {
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
}

HeadlessGame::HeadlessGame(GameOptions options) : options_(std::move(options)) {
    Resources::SetRoot(PURRLO_SOURCE_ASSETS);
    if (options_.dataDir.empty()) {
        dataDir_ = MakeTempDir();
        ownsDir_ = true;
    } else {
        dataDir_ = options_.dataDir;
        std::error_code ec;
        std::filesystem::create_directories(dataDir_, ec);
    }
    LocalDateTime t;
    if (!ParseDateTime(options_.clock, t)) {
        ADD_FAILURE() << "HeadlessGame: bad clock text " << options_.clock;
        t = LocalDateTime{};
    }
    clockStart_ = ToEpochSeconds(t);
    Start();
}

void HeadlessGame::Start() {
    // While the shared log pointer is null, the store's callback keeps its lines here. The
    // callback holds both by shared pointer, so they live as long as it does.
    auto early = std::make_shared<std::vector<std::string>>();  // lines before the engine exists
    std::unique_ptr<purrlo::Store> store;
    *storeLog_ = nullptr;
    if (options_.memoryStore) store = std::make_unique<MemoryStore>();
    else
        store = OpenSqliteStore(dataDir_ + "/settings.db", [early, to = storeLog_](const std::string& l) {
            if (*to) (*to)->Write(l);
            else early->push_back(l);
        });
    auto clock = std::make_unique<ManualClock>(clockStart_, options_.utcOffsetSeconds);
    // The engine takes ownership of the clock, so this plain pointer is valid only while that
    // engine lives.
    clock_ = clock.get();
    engine_ = std::make_unique<Engine>(std::move(store), std::move(clock), options_.seed);
    engine_->screen().width = options_.width;
    engine_->screen().height = options_.height;
    engine_->screen().safe = options_.safe;
    engine_->trace().sink = [this](const std::string& line) { trace_.push_back(line); };
    // Replayed before the pointer is switched over, so the log keeps the lines in the order they
    // came.
    for (auto& l : *early) engine_->log().Write(l);
    early->clear();
    *storeLog_ = &engine_->log();
    engine_->services() = MakeDesktopServices(engine_->trace(), engine_->log(), options_.simulatedAds);
    // Must follow the line above, which replaces the whole services object and would drop the
    // recorder.
    if (options_.videoRecorder) engine_->services().video = MakeVideoRecorder(*engine_, VideoFolder(true, dataDir_), false);
    runner_ = std::make_unique<HeadlessRunner>(*engine_, clock_, 1.f / static_cast<float>(options_.fps > 0 ? options_.fps : 60));
}

HeadlessGame::~HeadlessGame() {
    // Quit runs while the log pointer is still set. Clearing it next keeps lines written as the
    // store closes away from a log that is being destroyed. The runner refers to the engine, so it
    // goes first.
    if (engine_) engine_->ApplicationQuit();
    *storeLog_ = nullptr;
    runner_.reset();
    engine_.reset();
    if (ownsDir_ && !dataDir_.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(dataDir_, ec);
    }
}

void HeadlessGame::Restart() {
    // Read before the engine goes, because the clock goes with it.
    int64_t now = clock_->LocalSeconds();
    engine_->ApplicationQuit();
    *storeLog_ = nullptr;
    runner_.reset();
    engine_.reset();
    clockStart_ = now;
    Start();
}

void HeadlessGame::Load(int scene) { engine_->LoadSceneNow(scene); }

HeadlessRunner::Result HeadlessGame::TryRun(const std::string& line) { return runner_->RunLine(line); }

bool HeadlessGame::Run(const std::string& lines) {
    std::istringstream in(lines);
    std::string line;
    while (std::getline(in, line)) {
        auto r = runner_->RunLine(line);
        if (!r.ok()) {
            ADD_FAILURE() << "command \"" << line << "\" failed: " << r.message;
            return false;
        }
    }
    return true;
}

std::vector<std::string> HeadlessGame::Events(size_t from) const {
    std::vector<std::string> out;
    for (size_t i = from; i < trace_.size(); ++i) {
        // Cuts through the first space: "0.50 store X" becomes "store X". A line without a space
        // is kept whole.
        auto sp = trace_[i].find(' ');
        out.push_back(sp == std::string::npos ? trace_[i] : trace_[i].substr(sp + 1));
    }
    return out;
}

bool HeadlessGame::TraceContains(const std::string& substring) const {
    for (auto& l : trace_)
        if (l.find(substring) != std::string::npos) return true;
    return false;
}

ProcessResult RunPurrlo(const std::vector<std::string>& args, const std::string& stdinText) {
    ProcessResult res;
    TempDir io;
    std::string inPath = io.path() + "/stdin", outPath = io.path() + "/stdout", errPath = io.path() + "/stderr";
    {
        std::ofstream f(inPath, std::ios::binary);
        f << stdinText;
    }
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 0, inPath.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&fa, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&fa, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<std::string> argv0{PURRLO_BINARY};
    argv0.insert(argv0.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // These pointers reach into the strings of argv0, which must not change until the spawn is
    // done.
    for (auto& a : argv0) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    int rc = posix_spawn(&pid, PURRLO_BINARY, &fa, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&fa);
    // posix_spawn returns its error number directly. The exit code then keeps its initial -1.
    if (rc != 0) {
        res.err = "cannot start " PURRLO_BINARY;
        return res;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // Death by a signal is reported as a shell does: signal 9 gives 137.
    res.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    res.out = ReadFile(outPath);
    res.err = ReadFile(errPath);
    return res;
}

}  // namespace purrlo::testing
