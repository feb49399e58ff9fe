// The headless runner: commands, the hit test through them, the trace, and the
// real program's replay and errors.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "platform/animation.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/flags.h"
#include "platform/render.h"
#include "platform/script.h"
#include "support/headless_game.h"

using namespace purrlo;
using purrlo::testing::GameOptions;
using purrlo::testing::HeadlessGame;
using purrlo::testing::RunPurrlo;
using purrlo::testing::TempDir;

namespace {

// A button bar in the shared hit-test style: remember the press hit name, act on a
// release over the same object.
class ButtonBar : public ScriptOf<ButtonBar> {
public:
    // Must be set before the first press or release, since Update dereferences it without a check;
    // the scene builder does so when it adds the bar.
    Camera* camera = nullptr;
    std::vector<std::string> clicks;
    void Update() override {
        // A press over nothing stores an empty name, replacing the one from an earlier press. The
        // press is handled before the release, so both can fall in the same frame and still make a
        // click.
        if (input().GetMouseButtonDown()) press_ = HitName(*camera, input().mousePosition());
        if (input().GetMouseButtonUp()) {
            std::string c = HitName(*camera, input().mousePosition());
            if (!c.empty() && c == press_) clicks.push_back(c);
        }
    }

private:
    std::string press_;
};

// These are registered by address, so a flag printed later shows the variable's value at that
// moment and not the one it had at registration.
int gFlagValue = 0;
bool gFlagBool = true;
float gFlagFloat = 2;
std::string gFlagText = "a\nb";

// The lambda runs during static initialisation, which puts the flags and scene 903 in place before
// a test asks for them. It stands below the flag variables because initialisation within a file
// goes from top to bottom.
const bool kScene = [] {
    Flags::Register("TestBrojac", &gFlagValue);
    Flags::Register("TestDaLi", &gFlagBool);
    Flags::Register("TestKoliko", &gFlagFloat);
    Flags::Register("TestTekst", &gFlagText);
    SceneRegistry::Register(903, "buttons-test", [](Engine& e) {
        GameObject& cam = e.world().Create("Main Camera");
        cam.tag = "MainCamera";
        cam.localPosition = {0, 0, -10};
        Camera& c = cam.Add<Camera>();
        c.orthographicSize = 6.4f;
        for (auto [name, x] : {std::pair{"DugmeLevo", -2.f}, std::pair{"DugmeDesno", 2.f}}) {
            GameObject& b = e.world().Create(name);
            b.localPosition = {x, 0, 0};
            // At 100 pixels a unit the left button covers x from 85 to 235 and the right one 485
            // to 635, both with y from 590 to 690. The press at 10 10 therefore misses both.
            b.Add<TouchCollider>().size = {1.5f, 1};
        }
        // With the camera at z -10 this one lies 50 units ahead.
        GameObject& far = e.world().Create("DugmeDaleko");
        far.localPosition = {0, 4, 40};  // beyond the 30-unit ray
        far.Add<TouchCollider>();
        GameObject& label = e.world().Create("Natpis");
        // The inner quotes are there to be escaped when the text is printed.
        label.Add<TextRenderer>().text = "Zdravo \"mace\"";
        e.world().Create("Bar").Add<ButtonBar>().camera = &c;
        // One float parameter and one bare state are enough for the animator test to set and print
        // a value.
        e.world().Create("Macka").Add<Animator>().controller = ParseController(
            "<controller><param name='Otvorenost' type='float' default='0'/><state name='s'/></controller>",
            "test");
    });
    return true;
}();

// Gives the options these in-process tests share; a test may change further fields before it
// builds its game, as the clock test does with fps.
GameOptions Memory() {
    GameOptions o;
    o.memoryStore = true;
    return o;
}

TEST(Headless, ButtonActsOnlyWhenPressAndReleaseHitTheSameObject) {
    HeadlessGame game(Memory());
    game.Load(903);
    // The scene has to be loaded first, since Find looks the bar up among its objects.
    auto& bar = *game.Find("Bar")->Get<ButtonBar>();
    // Press and release hit two different buttons, so the names differ and no click is recorded.
    ASSERT_TRUE(game.Run("press @DugmeLevo\nrelease @DugmeDesno"));
    EXPECT_TRUE(bar.clicks.empty());
    ASSERT_TRUE(game.Run("tap @DugmeDesno\npress 10 10\nrelease 10 10"));  // empty hit names never click
    ASSERT_TRUE(game.Run("tap @DugmeDaleko"));                             // too far for the ray
    // The list is never cleared, so this one entry also shows that the empty press and the far tap
    // added nothing.
    EXPECT_EQ(bar.clicks, (std::vector<std::string>{"DugmeDesno"}));
    // 720x1280 at half height 6.4: 100 px a unit, the centre at (360, 640).
    ASSERT_TRUE(game.Run("print screen DugmeLevo\nprint screen Dugme*\nprint screen Nema"));
    // Each print leaves one line at the end of the trace, so the last three are the answers. The
    // pattern Dugme* fits three objects but is answered once, with the place of DugmeLevo, the
    // first one made.
    auto ev = game.Events(game.TraceSize() - 3);
    EXPECT_EQ(ev, (std::vector<std::string>{"print screen DugmeLevo 160 640", "print screen Dugme* 160 640",
                                            "print screen Nema missing"}));
}

TEST(Headless, PrintAnswersUseTheTraceFormats) {
    HeadlessGame game(Memory());
    game.Load(903);
    // Changed after registration, so the expected 4 can only come from reading the variable
    // itself.
    gFlagValue = 4;
    // Marks the end of the trace so far, so that lines from loading the scene are left out of the
    // comparison.
    size_t from = game.TraceSize();
    ASSERT_TRUE(game.Run(
        "set store Broj int -3\n"
        "set store Deo float 0.25\n"
        "set store Ime string \"Mica \\\"Maca\\\"\"\n"
        "set store Rec string dva slova\n"
        "print store Broj\nprint store Deo\nprint store Ime\nprint store Rec\nprint store Nema\n"
        "delete store Broj\nprint store Broj\n"
        "print scene\nprint active Bar\nprint active Nema\nprint text Natpis\nprint text Bar\n"
        "print flag TestBrojac\nprint flag TestDaLi\nprint flag TestKoliko\nprint flag TestTekst\n"
        "print flag Nema\nprint param Nema"));
    std::vector<std::string> prints;
    // Keeps the lines that begin with "print "; the set and delete commands leave lines of their
    // own, which are not compared here. Searching backwards from position 0 can match only at the
    // start.
    for (auto& l : game.Events(from))
        if (l.rfind("print ", 0) == 0) prints.push_back(l);
    // Covers the answer formats: a whole float keeps its ".0", strings are quoted with quotes and
    // newlines escaped, and "missing" stands both for an unknown name and for an object that has
    // no text, such as Bar.
    EXPECT_EQ(prints, (std::vector<std::string>{
                          "print store Broj -3", "print store Deo 0.25", "print store Ime \"Mica \\\"Maca\\\"\"",
                          "print store Rec \"dva slova\"", "print store Nema missing", "print store Broj missing",
                          "print scene 903", "print active Bar true", "print active Nema missing",
                          "print text Natpis \"Zdravo \\\"mace\\\"\"", "print text Bar missing",
                          "print flag TestBrojac 4", "print flag TestDaLi true", "print flag TestKoliko 2.0",
                          "print flag TestTekst \"a\\nb\"", "print flag Nema missing", "print param Nema missing"}));
    EXPECT_TRUE(game.TraceContains(" store Broj -3"));  // writes are traced too
}

TEST(Headless, AnimatorFloatsReadTheSameInTheTraceAndInPrint) {
    HeadlessGame game(Memory());
    game.Load(903);
    Animator* a = game.Find("Macka")->Get<Animator>();
    for (auto [value, text] : {std::pair{1.f / 3.f, "0.33333334"}, std::pair{2.f, "2.0"},
                               std::pair{0.125f, "0.125"}, std::pair{-1e-5f, "-1e-05"}}) {
        // Taken anew for each value, so exactly two lines follow: the one SetFloat traces by
        // itself and the one from print.
        size_t from = game.TraceSize();
        a->SetFloat("Otvorenost", value);
        ASSERT_TRUE(game.Run("print param Otvorenost"));
        EXPECT_EQ(game.Events(from), (std::vector<std::string>{std::string("param Otvorenost ") + text,
                                                               std::string("print param Otvorenost ") + text}));
    }
}

TEST(Headless, WaitsAndClockFollowTheFrameTime) {
    GameOptions o = Memory();
    o.fps = 50;
    HeadlessGame game(o);
    game.Load(903);
    int64_t start = game.clock().LocalSeconds();
    long frames = game.engine().time().frameCount();
    ASSERT_TRUE(game.Run("wait 2\nframes 10\nclock +90\nclock -30"));
    // At 50 frames a second, wait 2 makes 100 frames, and the ten counted ones bring it to 110.
    // The clock commands add none.
    EXPECT_EQ(game.engine().time().frameCount() - frames, 110);
    // The clock commands move by minutes: 90 - 30 = 60, or 3600 seconds. 10 / 50 is an integer
    // division and gives 0, as ten frames last only 0.2 seconds, so the sum is 3602.
    EXPECT_EQ(game.clock().LocalSeconds() - start, 2 + 10 / 50 + 60 * 60);
}

TEST(Headless, BadLinesAreReportedNotRun) {
    HeadlessGame game(Memory());
    game.Load(903);
    using S = HeadlessRunner::Status;
    // Malformed is expected where the line itself cannot be read, Failed where it reads well but
    // names an object that the scene does not have.
    struct Case { const char* line; S status; };
    const Case cases[] = {
        {"jump 3", S::Malformed},          {"wait", S::Malformed},          {"wait -1", S::Malformed},
        {"wait soon", S::Malformed},       {"frames 1.5", S::Malformed},    {"press 10", S::Malformed},
        {"press 1 2 3 4", S::Malformed},   {"tap 10 10", S::Malformed},     {"key", S::Malformed},
        {"app sleep", S::Malformed},       {"clock 5", S::Malformed},       {"set store K int 1.5", S::Malformed},
        {"set store K bool 1", S::Malformed}, {"set store K string \"open", S::Malformed},
        {"print", S::Malformed},           {"print colour X", S::Malformed}, {"drag @A 1", S::Malformed},
        {"tap @Nobody", S::Failed},        {"drag @DugmeLevo @Nobody 1", S::Failed},
    };
    // Counted before the loop, so that a single frame run by any of the lines would show.
    long frames = game.engine().time().frameCount();
    for (const auto& c : cases) EXPECT_EQ(game.TryRun(c.line).status, c.status) << c.line;
    EXPECT_EQ(game.engine().time().frameCount(), frames);  // none of them ran a frame
    EXPECT_TRUE(game.TryRun("# a comment").ok());
    EXPECT_TRUE(game.TryRun("   ").ok());
}

TEST(HeadlessProgram, SameScriptGivesTheSameTraceTwice) {
    const std::string script =
        "wait 1.5\n"
        "set store Proba string \"x\"\n"
        "print store Proba\n"
        "clock +30\n"
        "app pause\napp resume\n"
        "wait 2\n"
        "print scene\n";
    // Each run gets its own data directory. With a shared one the second run would start with the
    // value the first had stored, and the traces could differ for that reason.
    TempDir a, b;
    auto first = RunPurrlo({"--headless", "--script", "-", "--seed", "7", "--data-dir", a.path()}, script);
    auto second = RunPurrlo({"--headless", "--script", "-", "--seed", "7", "--data-dir", b.path()}, script);
    ASSERT_EQ(first.exitCode, 0) << first.err;
    ASSERT_EQ(second.exitCode, 0) << second.err;
    EXPECT_EQ(first.out, second.out);
    // No scene is named on the command line, and the trace shows scene 0 at time zero.
    EXPECT_NE(first.out.find("0.000 scene 0\n"), std::string::npos) << first.out;
    EXPECT_NE(first.out.find(" print store Proba \"x\"\n"), std::string::npos);
}

TEST(HeadlessProgram, ErrorsStopTheRunWithTheLineNumber) {
    struct Case { std::string script; int status; std::string message; };
    const Case cases[] = {
        {"wait 0.1\n\n# fine so far\nwiat 2\nprint scene\n", 2, ":4: unknown command wiat"},
        {"frames 2\ntap @NoSuchButton\n", 3, ":2: no active object named NoSuchButton"},
    };
    for (const auto& c : cases) {
        TempDir dir;
        std::string path = dir.path() + "/run.txt";
        // The temporary stream is destroyed at the end of this statement, which writes out and
        // closes the file before the program opens it.
        std::ofstream(path) << c.script;
        auto r = RunPurrlo({"--headless", "--script", path, "--data-dir", dir.path()});
        EXPECT_EQ(r.exitCode, c.status) << c.script;
        EXPECT_NE(r.err.find(path + c.message), std::string::npos) << r.err;
        EXPECT_EQ(r.out.find("print scene"), std::string::npos);  // nothing after the bad line ran
    }
    // An option value that cannot be read also gives 2, and the message names the option.
    TempDir dir;
    auto opt = RunPurrlo({"--headless", "--size", "big", "--data-dir", dir.path()});
    EXPECT_EQ(opt.exitCode, 2);
    EXPECT_NE(opt.err.find("--size"), std::string::npos);
}

TEST(HeadlessProgram, StoreOutlivesTheRun) {
    TempDir dir;
    auto w = RunPurrlo({"--headless", "--script", "-", "--data-dir", dir.path()}, "set store Trajno int 42\n");
    ASSERT_EQ(w.exitCode, 0) << w.err;
    // A second process with the same directory: it shares no memory with the first, so the 42 must
    // have been kept under that directory.
    auto r = RunPurrlo({"--headless", "--script", "-", "--data-dir", dir.path()}, "print store Trajno\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("print store Trajno 42"), std::string::npos) << r.out;
}

}  // namespace

TEST(HeadlessProgram, TheRunEndsWhenTheGameQuitsAndSaysSo) {
    TempDir dir;
    auto r = RunPurrlo({"--headless", "--script", "-", "--data-dir", dir.path(), "--scene", "1"},
                       "wait 1\nkey back\nwait 1\nprint scene\n");
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_NE(r.out.find("quit the game quit; lines after 2 not run"), std::string::npos);
    EXPECT_EQ(r.out.find("print scene"), std::string::npos) << "nothing runs after the quit";
}

// SIGTERM ends a headless run in order, after its frame, as closing the window does
// (the game's quit runs, a video being recorded is finished), even one waiting for
// the next line of its script.
TEST(HeadlessProgram, SigtermEndsTheRunInOrder) {
    TempDir dir;
    int in[2], out[2];
    ASSERT_EQ(pipe(in), 0);
    ASSERT_EQ(pipe(out), 0);
    // Empties the stdio buffers before the fork, so the child does not start with a copy of
    // pending output.
    fflush(nullptr);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // The child reads its script from one pipe and writes its trace to the other.
        dup2(in[0], 0);
        dup2(out[1], 1);
        // If the child kept this write end, its own input could never reach end of file.
        close(in[1]);
        close(out[0]);
        execl(PURRLO_BINARY, PURRLO_BINARY, "--headless", "--script", "-", "--trace-lines", "--data-dir",
              dir.path().c_str(), "--scene", "1", static_cast<char*>(nullptr));
        // Reached only if the program could not be started. _exit leaves without running the exit
        // handlers copied from the test process, and the parent then sees the output end early.
        _exit(127);
    }
    close(in[0]);
    // The parent's copy of the write end must go, or the reading loop after the signal would never
    // see end of file. The script's write end stays open until the child has ended, so the child
    // waits for a fourth line and does not run out of script.
    close(out[1]);
    const std::string lines = "wait 1\nset store Trajno int 7\nprint scene\n";
    ASSERT_EQ(write(in[1], lines.data(), lines.size()), static_cast<ssize_t>(lines.size()));
    std::string got;
    char buf[4096];
    // A read may return part of a line, so the pieces are gathered and searched as a whole. Once
    // the answer is there, all three lines have run and the signal cannot come too early.
    while (got.find("print scene") == std::string::npos) {
        ssize_t n = read(out[0], buf, sizeof buf);
        ASSERT_GT(n, 0) << got;
        got.append(buf, static_cast<size_t>(n));
    }
    kill(pid, SIGTERM);
    // Reads until the child closes its output, before waiting for it. A child blocked on a full
    // pipe would otherwise never end.
    for (ssize_t n; (n = read(out[0], buf, sizeof buf)) > 0;) got.append(buf, static_cast<size_t>(n));
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    close(in[1]);
    close(out[0]);
    // Tells an exit of the program's own from death by the signal, which is what SIGTERM causes
    // when it is not handled.
    ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_NE(got.find("quit stopped by a signal"), std::string::npos) << got;
    // A fresh run in the same directory finds the value set before the signal, so the early end
    // did not lose it.
    auto r = RunPurrlo({"--headless", "--script", "-", "--data-dir", dir.path()}, "print store Trajno\n");
    EXPECT_NE(r.out.find("print store Trajno 7"), std::string::npos) << r.out;
}
