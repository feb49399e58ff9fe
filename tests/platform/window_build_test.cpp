// The program itself from the outside: its options and messages, the window build's
// first frame in an offscreen window, the kept window size, and no display at all.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

struct Outcome {
    // Stays -1 when the program could not be started or did not exit normally, so it matches no
    // expected exit status.
    int status = -1;
    std::string out;  // standard output and error together
};

// Runs the program through the shell. The env text goes in front of the binary, so it can be
// variable assignments or a whole env command.
Outcome Program(const std::string& env, const std::string& args) {
    std::string cmd = env + " " + PURRLO_BINARY + " " + args + " 2>&1";
    Outcome r;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) r.out.append(buf, n);
    // The output has been read to its end before this waits, so the program cannot hang on a full
    // pipe.
    int st = pclose(p);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
}

// Each test gets a fresh data folder, so a window size kept by one cannot affect another.
class WindowBuildTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string tmpl = (fs::temp_directory_path() / "purrlo-window-XXXXXX").string();
        // mkdtemp replaces the X's in place and needs a writable buffer, hence the local string.
        dir_ = mkdtemp(tmpl.data());
    }
    void TearDown() override { fs::remove_all(dir_); }
    std::string dir_;
};

TEST_F(WindowBuildTest, HelpNamesEveryOptionAndVersionSaysWhereTheAssetsAre) {
    Outcome help = Program("", "--help");
    EXPECT_EQ(help.status, 0);
    for (const char* o : {"--scene", "--data-dir", "--seed", "--clock", "--size", "--fullscreen", "--show-fps",
                          "--renderer", "--ads", "--headless", "--script", "--fps", "--trace-lines",
                          "--time-first-frame", "--version", "--help"})
        EXPECT_NE(help.out.find(o), std::string::npos) << o;
    Outcome version = Program("", "--version");
    EXPECT_EQ(version.status, 0);
    // rfind from position 0 can only match at the very start, so this means "begins with".
    EXPECT_EQ(version.out.rfind("purrlo ", 0), 0u) << version.out;
    EXPECT_NE(version.out.find("assets: /"), std::string::npos) << version.out;
    Outcome bad = Program("", "--renderer fast");
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(bad.out.find("--renderer takes auto, software or accelerated"), std::string::npos) << bad.out;
}

TEST_F(WindowBuildTest, WithoutADisplayItSaysSoAndExitsWithItsOwnStatus) {
    // The variables are removed, not just left unset here, because the machine running the test
    // may have a display or a chosen video driver.
    Outcome r = Program("env -u SDL_VIDEODRIVER -u DISPLAY -u WAYLAND_DISPLAY SDL_AUDIODRIVER=dummy",
                    "--data-dir " + dir_ + " --time-first-frame");
    EXPECT_EQ(r.status, 4) << r.out;
    EXPECT_NE(r.out.find("there is no display to open the window on"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("--headless"), std::string::npos) << r.out;
}

TEST_F(WindowBuildTest, TheWindowShowsAFrameAndKeepsItsSizeForNextTime) {
    // The offscreen and dummy drivers let the window build run on a machine with neither screen
    // nor sound.
    Outcome r = Program("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy",
                    "--data-dir " + dir_ + " --size 400x700 --renderer software --time-first-frame");
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("first frame "), std::string::npos) << r.out;
    std::ifstream kept(dir_ + "/window.txt");
    int x = 0, y = 0, w = 0, h = 0;
    // The file holds position first, then size; x and y are read only to reach the two numbers
    // checked.
    ASSERT_TRUE(kept >> x >> y >> w >> h);
    EXPECT_EQ(w, 400);
    EXPECT_EQ(h, 700);
    // A damaged file is no reason not to start.
    std::ofstream(dir_ + "/window.txt") << "garbage -1";
    // No size is given this time, so the program cannot take one from its options in place of the
    // damaged file.
    r = Program("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy", "--data-dir " + dir_ + " --time-first-frame");
    EXPECT_EQ(r.status, 0) << r.out;
}

}  // namespace
