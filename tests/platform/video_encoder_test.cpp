// The gameplay-video file: H.264 and AAC in MP4 that ffprobe reads, pictures dropped
// (never sound) when the encoder is behind, and no half file when writing fails.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/video_encoder.h"
#include "platform/video_service.h"

using namespace purrlo;

namespace {

namespace fs = std::filesystem;

std::string Shell(const std::string& cmd) {
    std::string out;
    if (FILE* p = popen(cmd.c_str(), "r")) {
        char buf[512];
        while (fgets(buf, sizeof buf, p)) out += buf;
        pclose(p);
    }
    return out;
}

struct Folder {
    fs::path dir = fs::temp_directory_path() / ("purrlo-video-" + std::to_string(::getpid()) + "-" +
                                                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    Folder() { fs::create_directories(dir); }
    ~Folder() { fs::remove_all(dir); }
    std::vector<std::string> Files() const {
        std::vector<std::string> out;
        for (auto& e : fs::directory_iterator(dir)) out.push_back(e.path().filename().string());
        return out;
    }
};

VideoEncoder::Settings Sized(const Folder& f, const char* name, int w, int h) {
    VideoEncoder::Settings s;
    s.path = (f.dir / name).string();
    s.width = w;
    s.height = h;
    return s;
}

// A moving picture and a tone, `seconds` long at 30 pictures a second.
void Feed(VideoEncoder& enc, int w, int h, double seconds) {
    std::vector<uint8_t> px;
    std::vector<float> tone(44100 / 30);
    const int frames = static_cast<int>(seconds * 30);
    for (int f = 0; f < frames; ++f) {
        px.resize(static_cast<size_t>(w) * h * 4);
        for (int i = 0; i < w * h; ++i) {
            px[static_cast<size_t>(i) * 4 + 0] = static_cast<uint8_t>(i + f * 7);
            px[static_cast<size_t>(i) * 4 + 1] = static_cast<uint8_t>(i / w + f);
            px[static_cast<size_t>(i) * 4 + 2] = 128;
            px[static_cast<size_t>(i) * 4 + 3] = 255;
        }
        for (size_t s = 0; s < tone.size(); ++s) tone[s] = 0.3f * std::sin(2 * 3.14159f * 440 * (f * tone.size() + s) / 44100);
        enc.PushAudio(tone.data(), static_cast<int>(tone.size()));
        // Wait for room, so every picture is kept (a failed file takes nothing more).
        while (!enc.PushFrame(px.data(), w * 4, w, h, f) && enc.failure().empty()) usleep(1000);
    }
}

TEST(VideoEncoder, WritesAnMp4WithPictureSoundTitleAndLength) {
    if (!VideoEncoder::Available()) GTEST_SKIP() << "no H.264/AAC encoder";
    Folder f;
    VideoEncoder::Settings s = Sized(f, "clip.mp4", 161, 240);  // odd sizes lose a pixel
    std::string error;
    auto enc = VideoEncoder::Open(s, error);
    ASSERT_TRUE(enc) << error;
    Feed(*enc, s.width, s.height, 2.0);
    ASSERT_TRUE(enc->Finish("Purrlo - awesome talking game! #virtual pet", error)) << error;
    EXPECT_EQ(f.Files(), std::vector<std::string>{"clip.mp4"});
    std::string probe = Shell("ffprobe -v error -show_entries stream=codec_type,codec_name,width:format=duration:format_tags=title,Kitty "
                            "-of default=nw=1 '" + s.path + "'");
    EXPECT_NE(probe.find("codec_name=h264"), std::string::npos) << probe;
    EXPECT_NE(probe.find("codec_name=aac"), std::string::npos) << probe;
    EXPECT_NE(probe.find("width=160"), std::string::npos) << probe;
    EXPECT_NE(probe.find("TAG:title=Purrlo - awesome talking game! #virtual pet"), std::string::npos) << probe;
    EXPECT_NE(probe.find("TAG:Kitty=Purrlo - awesome talking game! #virtual pet"), std::string::npos) << probe;
    auto at = probe.find("duration=");
    ASSERT_NE(at, std::string::npos) << probe;
    EXPECT_NEAR(std::stod(probe.substr(at + 9)), 2.0, 0.5);
}

TEST(VideoEncoder, DropsPicturesWhileBehindAndStillMakesAFile) {
    if (!VideoEncoder::Available()) GTEST_SKIP() << "no H.264/AAC encoder";
    Folder f;
    VideoEncoder::Settings s = Sized(f, "busy.mp4", 640, 640);
    s.maxQueuedFrames = 1;
    std::string error;
    auto enc = VideoEncoder::Open(s, error);
    ASSERT_TRUE(enc) << error;
    std::vector<uint8_t> px;
    int kept = 0;
    for (int i = 0; i < 60; ++i) {
        px.assign(640 * 640 * 4, 90);
        kept += enc->PushFrame(px.data(), 640 * 4, 640, 640, i);
    }
    EXPECT_GT(enc->droppedFrames(), 0);
    EXPECT_EQ(kept + enc->droppedFrames(), 60);
    ASSERT_TRUE(enc->Finish("t", error)) << error;
    EXPECT_TRUE(fs::exists(s.path));
}

// The window turned mid-video: its pictures are scaled into the video's size between
// black bars, so the video goes on moving (and keeps its size).
TEST(VideoEncoder, PicturesOfAnotherSizeAreFittedBetweenBlackBars) {
    if (!VideoEncoder::Available()) GTEST_SKIP() << "no H.264/AAC encoder";
    Folder f;
    VideoEncoder::Settings s = Sized(f, "turned.mp4", 160, 240);
    std::string error;
    auto enc = VideoEncoder::Open(s, error);
    ASSERT_TRUE(enc) << error;
    std::vector<uint8_t> px;
    for (int i = 0; i < 20; ++i) {
        const bool turned = i >= 10;
        const int w = turned ? 240 : 160, h = turned ? 160 : 240;
        px.assign(static_cast<size_t>(w) * h * 4, 200);
        while (!enc->PushFrame(px.data(), w * 4, w, h, i) && enc->failure().empty()) usleep(1000);
    }
    ASSERT_TRUE(enc->Finish("t", error)) << error;
    EXPECT_EQ(enc->encodedFrames(), 20);
    std::string probe = Shell("ffprobe -v error -count_frames -show_entries stream=width,height,nb_read_frames -select_streams v "
                              "-of default=nw=1 '" + s.path + "'");
    EXPECT_NE(probe.find("width=160"), std::string::npos) << probe;
    EXPECT_NE(probe.find("height=240"), std::string::npos) << probe;
    EXPECT_NE(probe.find("nb_read_frames=20"), std::string::npos) << probe;
    // The last picture, as grey levels: a black bar at the top, the light picture in the middle.
    const fs::path grey = f.dir / "last.grey";
    Shell("ffmpeg -v error -sseof -0.1 -i '" + s.path + "' -frames:v 1 -f rawvideo -pix_fmt gray '" + grey.string() + "'");
    std::ifstream in(grey, std::ios::binary);
    std::string last((std::istreambuf_iterator<char>(in)), {});
    ASSERT_EQ(last.size(), 160u * 240u);
    EXPECT_LT(static_cast<unsigned char>(last[2 * 160 + 80]), 40);
    EXPECT_GT(static_cast<unsigned char>(last[120 * 160 + 80]), 150);
}

// A full disk (here: a file-size limit) ends the video with a failure and leaves
// neither the file nor its temporary part behind; so does a folder that cannot be written.
TEST(VideoEncoder, AFailedWriteLeavesNoHalfFile) {
    if (!VideoEncoder::Available()) GTEST_SKIP() << "no H.264/AAC encoder";
    Folder f;
    VideoEncoder::Settings s = Sized(f, "full.mp4", 320, 320);
    std::string error;
    auto enc = VideoEncoder::Open(s, error);
    ASSERT_TRUE(enc) << error;
    auto old = std::signal(SIGXFSZ, SIG_IGN);
    rlimit was{};
    getrlimit(RLIMIT_FSIZE, &was);
    rlimit small = was;
    small.rlim_cur = 64 * 1024;
    setrlimit(RLIMIT_FSIZE, &small);
    Feed(*enc, s.width, s.height, 3.0);
    bool ok = enc->Finish("t", error);
    setrlimit(RLIMIT_FSIZE, &was);
    std::signal(SIGXFSZ, old);
    EXPECT_FALSE(ok);
    EXPECT_NE(error.find("failed"), std::string::npos) << error;
    EXPECT_TRUE(f.Files().empty());

    s.path = (f.dir / "no-such-folder" / "x.mp4").string();
    EXPECT_EQ(VideoEncoder::Open(s, error), nullptr);
    EXPECT_NE(error.find("cannot write"), std::string::npos) << error;
    EXPECT_TRUE(f.Files().empty());
}

}  // namespace

namespace {

// Files older than a running recording's, as a leftover from an earlier run is.
void MakeOld(const fs::path& p) { fs::last_write_time(p, fs::file_time_type::clock::now() - std::chrono::minutes(5)); }

}  // namespace

// The game killed while recording: what was recorded up to the last fragment plays,
// and the next start gives the file its name; one without a picture is removed.
TEST(VideoEncoder, ARecordingCutShortByAKillPlaysAndIsNamedAtTheNextStart) {
    if (!VideoEncoder::Available()) GTEST_SKIP() << "no H.264/AAC encoder";
    Folder f;
    struct Case {
        const char* name;
        double seconds;  // recorded before the kill
        bool kept;
    } cases[] = {{"Purrlo 2026-01-01 09-00-00.mp4", 3.0, true}, {"Purrlo 2026-01-01 09-10-00.mp4", 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        VideoEncoder::Settings s = Sized(f, c.name, 160, 160);
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        fflush(nullptr);
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            std::string error;
            auto enc = VideoEncoder::Open(s, error);
            if (!enc) _exit(1);
            Feed(*enc, s.width, s.height, c.seconds);
            while (enc->encodedFrames() < static_cast<int64_t>(c.seconds * 30)) usleep(1000);
            if (write(ready[1], "k", 1) != 1) _exit(1);
            pause();
            _exit(0);
        }
        char k = 0;
        ASSERT_EQ(read(ready[0], &k, 1), 1);
        close(ready[0]);
        close(ready[1]);
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));

        const fs::path part = s.path + ".part";
        ASSERT_TRUE(fs::exists(part));
        if (c.kept) {
            std::string probe = Shell("ffprobe -v error -count_packets -show_entries stream=codec_type,nb_read_packets "
                                      "-select_streams v -of default=nw=1 '" + part.string() + "'");
            EXPECT_NE(probe.find("codec_type=video"), std::string::npos) << probe;
            auto at = probe.find("nb_read_packets=");
            ASSERT_NE(at, std::string::npos) << probe;
            EXPECT_GE(std::stoi(probe.substr(at + 16)), 60) << "at least the first two seconds play";
        }
        MakeOld(part);
        auto said = RecoverUnfinishedVideos(f.dir.string());
        ASSERT_EQ(said.size(), 1u);
        EXPECT_FALSE(fs::exists(part));
        EXPECT_EQ(fs::exists(s.path), c.kept) << said[0];
        if (c.kept) {
            std::string probe = Shell("ffprobe -v error -show_entries stream=codec_type -of default=nw=1 '" + s.path + "'");
            EXPECT_NE(probe.find("codec_type=video"), std::string::npos) << probe;
            EXPECT_NE(probe.find("codec_type=audio"), std::string::npos) << probe;
        }
    }
    // A file still being written (by another copy of the game) is left alone.
    const fs::path fresh = f.dir / "Purrlo 2026-01-01 10-00-00.mp4.part";
    std::ofstream(fresh) << "being written";
    EXPECT_TRUE(RecoverUnfinishedVideos(f.dir.string()).empty());
    EXPECT_TRUE(fs::exists(fresh));
}

// A window larger than the video's longest side is scaled down to fit, keeping its
// picture and its colours: a 720x1280 frame (halved), the window's first size on a
// 1080-line display (fitted by the scaler) and a 1080x1920 one (both), each red on the
// left, light grey on the right.
TEST(VideoEncoder, ALargeWindowIsRecordedAtTheVideosSizeWithItsPicture) {
    if (!VideoEncoder::Available()) GTEST_SKIP() << "no H.264/AAC encoder";
    struct Case {
        int w, h, videoW, videoH;
    } cases[] = {{720, 1280, 360, 640}, {516, 918, 358, 640}, {1080, 1920, 360, 640}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        Folder f;
        VideoEncoder::Settings s = Sized(f, "large.mp4", c.w, c.h);
        std::string error;
        auto enc = VideoEncoder::Open(s, error);
        ASSERT_TRUE(enc) << error;
        std::vector<uint8_t> px(static_cast<size_t>(c.w) * c.h * 4);
        for (size_t p = 0; p < px.size() / 4; ++p) {
            const bool left = static_cast<int>(p % c.w) < c.w / 2;
            px[p * 4] = left ? 40 : 230;      // B
            px[p * 4 + 1] = left ? 40 : 230;  // G
            px[p * 4 + 2] = left ? 200 : 230; // R
            px[p * 4 + 3] = 255;
        }
        for (int i = 0; i < 10; ++i)
            while (!enc->PushFrame(px.data(), c.w * 4, c.w, c.h, i) && enc->failure().empty()) usleep(1000);
        ASSERT_TRUE(enc->Finish("t", error)) << error;
        std::string probe = Shell("ffprobe -v error -show_entries stream=width,height -select_streams v -of default=nw=1 '" +
                                  s.path + "'");
        EXPECT_NE(probe.find("width=" + std::to_string(c.videoW) + "\nheight=" + std::to_string(c.videoH)),
                  std::string::npos) << probe;
        const fs::path rgb = f.dir / "large.rgb";
        Shell("ffmpeg -v error -i '" + s.path + "' -frames:v 1 -f rawvideo -pix_fmt rgb24 '" + rgb.string() + "'");
        std::ifstream in(rgb, std::ios::binary);
        std::string first((std::istreambuf_iterator<char>(in)), {});
        ASSERT_EQ(first.size(), static_cast<size_t>(c.videoW) * c.videoH * 3);
        auto at = [&](int x, int y, int ch) {
            return static_cast<unsigned char>(first[(static_cast<size_t>(y) * c.videoW + x) * 3 + ch]);
        };
        const int quarter = c.videoW / 4, middle = c.videoH / 2;
        EXPECT_NEAR(at(quarter, middle, 0), 200, 20);  // red stays red
        EXPECT_NEAR(at(quarter, middle, 1), 40, 20);
        EXPECT_NEAR(at(quarter, middle, 2), 40, 20);
        for (int ch = 0; ch < 3; ++ch) EXPECT_NEAR(at(3 * quarter, middle, ch), 230, 15) << ch;
    }
}
