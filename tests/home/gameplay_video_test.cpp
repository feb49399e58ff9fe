// The gameplay-video buttons with the real recorder: a few seconds recorded in a
// headless run make an MP4 that ffprobe reads, titled as the language says; a video
// that cannot start never blinks.
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "game/shared_flags.h"
#include "home/pet_home.h"
#include "l10n/jezici.h"
#include "platform/render.h"

namespace purrlo::testing {
namespace {

namespace fs = std::filesystem;

// Runs ffprobe through the shell and returns its lines, such as "codec_type=video" and
// "TAG:title=...". If the command cannot be started the result is empty, and the searches in the
// tests then fail.
std::string Probe(const fs::path& file) {
    std::string out;
    std::string cmd = "ffprobe -v error -show_entries stream=codec_type:format=duration:format_tags=title "
                      "-of default=nw=1 '" + file.string() + "'";
    if (FILE* p = popen(cmd.c_str(), "r")) {
        char buf[512];
        while (fgets(buf, sizeof buf, p)) out += buf;
        pclose(p);
    }
    return out;
}

// A PetHome with the video recorder switched on, plus access to what a recording leaves behind:
// the files in the videos folder and the colour of the camera's dot.
struct Recording : PetHome {
    // Static because it is called to build the argument for the base class, before this object
    // exists.
    static GameOptions WithRecorder() {
        GameOptions o = MemoryOptions();
        o.videoRecorder = true;
        return o;
    }
    Recording() : PetHome(WithRecorder()) {}
    // The flag is static and outlives the game, so it is lowered again for the next test.
    ~Recording() { HubFlags::snimaloSpreman = false; }
    void Ready(const std::map<std::string, std::string>& extra = {}) {
        Open({}, "ne", 0, extra);
        // Must be set before the refresh below, which decides from it whether the record button is
        // shown.
        HubFlags::snimaloSpreman = true;  // the hub's readiness answer (scene 0 is skipped here)
        main().OsveziStanjeSnimalo();
        ASSERT_TRUE(active("DugmmeSnimanje"));
    }
    fs::path Videos() { return fs::path(game.dataDir()) / "videos"; }
    // A missing folder gives an error code and so an empty list, not an exception; that is the
    // normal state before the first recording.
    std::vector<fs::path> Files() {
        std::vector<fs::path> out;
        std::error_code ec;
        for (auto it = fs::directory_iterator(Videos(), ec); !ec && it != fs::directory_iterator(); ++it)
            out.push_back(it->path());
        return out;
    }
    Color Dot() { return game.engine().world().FindIncludingInactive("IkonicaKamera")->Get<SpriteRenderer>()->color; }
};

TEST(GameplayVideo, AFewSecondsRecordedMakeAFileWithPictureSoundLengthAndTitle) {
    Recording h;
    h.Ready();
    h.Tap("DugmmeSnimanje");
    EXPECT_TRUE(glavniEkran::DaLiSnimaKamkorde);
    EXPECT_TRUE(h.game.engine().services().video->IsRecording());
    EXPECT_EQ(h.Dot(), (Color{1, 0, 0, 1}));
    h.game.Wait(3);
    // The same button stops the recording. By the time the tap returns, the file must be complete,
    // since it is probed without a further wait.
    h.Tap("DugmmeSnimanje");
    EXPECT_FALSE(glavniEkran::DaLiSnimaKamkorde);
    EXPECT_EQ(h.Dot(), (Color{0, 0, 0, 1}));
    auto files = h.Files();
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].extension(), ".mp4");
    std::string p = Probe(files[0]);
    EXPECT_NE(p.find("codec_type=video"), std::string::npos) << p;
    EXPECT_NE(p.find("codec_type=audio"), std::string::npos) << p;
    auto at = p.find("duration=");
    ASSERT_NE(at, std::string::npos) << p;
    // "duration=" is nine characters long, so the number starts at +9 and stod stops at the line's
    // end. Half a second of slack covers the frames spent on the taps.
    EXPECT_NEAR(std::stod(p.substr(at + 9)), 3.0, 0.5);
    bool titled = false;
    // The title may be any of the clip names, so one match is enough.
    for (const char* t : glavniEkran::NaziviKlipova) titled = titled || p.find(std::string("TAG:title=") + t) != std::string::npos;
    EXPECT_TRUE(titled) << p;
    EXPECT_TRUE(h.game.TraceContains("service video ShowShareDialog"));
    EXPECT_TRUE(h.game.TraceContains("the video is saved as " + files[0].string()));
}

TEST(GameplayVideo, OutsideEnglishTheTitleIsTheLanguagesVideoTitle) {
    Recording h;
    h.Ready({{"jezik", "Nemacki"}});
    h.Tap("DugmmeSnimanje");
    h.game.Wait(1);
    h.Tap("DugmmeSnimanje");
    auto files = h.Files();
    ASSERT_EQ(files.size(), 1u);
    std::string p = Probe(files[0]);
    auto german = TekstUnosa(kGrupaLokalizacija, "Nemacki", 59, false);
    // Checked first because an empty text would make the title comparison below meaningless.
    ASSERT_TRUE(german && !german->empty());
    // The closing newline makes the whole title match, not just its beginning.
    EXPECT_NE(p.find("TAG:title=" + *german + "\n"), std::string::npos) << p;
    EXPECT_TRUE(h.game.TraceContains("service video SetMetadata \"Kitty\""));
}

// The game ends while a video records (Back in the pet home, the window closed, the
// end of a headless script): the video is finished and named, as if stopped.
TEST(GameplayVideo, AVideoStillRecordingWhenTheGameEndsIsFinished) {
    Recording h;
    h.Ready();
    h.Tap("DugmmeSnimanje");
    ASSERT_TRUE(h.game.engine().services().video->IsRecording());
    h.game.Wait(2);
    h.game.Restart();
    auto files = h.Files();
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].extension(), ".mp4");
    std::string p = Probe(files[0]);
    EXPECT_NE(p.find("codec_type=video"), std::string::npos) << p;
    auto at = p.find("duration=");
    ASSERT_NE(at, std::string::npos) << p;
    EXPECT_NEAR(std::stod(p.substr(at + 9)), 2.0, 0.5);
}

// The record and recorded-videos buttons stay hidden through the tour, even with the
// recorder ready, and appear once the tour's end is stored.
TEST(GameplayVideo, TheButtonsWaitForTheEndOfTheTour) {
    Recording h;
    h.Seed({});
    h.game.Store().DeleteKey("tutorijal");
    h.game.Load(1);
    h.game.Frames(2);
    HubFlags::snimaloSpreman = true;
    h.main().OsveziStanjeSnimalo();
    h.game.Frames(1);
    EXPECT_FALSE(h.active("DugmmeSnimanje"));
    EXPECT_FALSE(h.active("DugmmePlay"));
    ASSERT_TRUE(h.active("DugmmeSkip"));
    h.Tap("DugmmeSkip");
    h.game.Frames(1);
    ASSERT_TRUE(h.game.Store().HasKey("tutorijal"));
    EXPECT_TRUE(h.active("DugmmeSnimanje"));
    EXPECT_TRUE(h.active("DugmmePlay"));
}

// While a video records the lens dot turns red and black every half second, from red;
// a pet home loaded again during the recording blinks the same way from its start.
TEST(GameplayVideo, TheRecordIconBlinksEveryHalfSecondAlsoAfterTheHomeReloads) {
    Recording h;
    h.Ready();
    auto blinks = [&](const char* when) {
        SCOPED_TRACE(when);
        const Color red{1, 0, 0, 1}, black{0, 0, 0, 1};
        EXPECT_EQ(h.Dot(), red) << "red at once";
        std::vector<float> changes;
        Color last = h.Dot();
        const float start = h.game.engine().time().time();
        for (int i = 0; i < 125; ++i) {
            h.game.Frames(1);
            const Color c = h.Dot();
            ASSERT_TRUE(c == red || c == black);
            if (!(c == last)) changes.push_back(h.game.engine().time().time() - start);
            last = c;
        }
        ASSERT_EQ(changes.size(), 4u);
        for (size_t i = 0; i < changes.size(); ++i) EXPECT_NEAR(changes[i], 0.5f * (i + 1), 1.5f / 60) << i;
    };
    h.Tap("DugmmeSnimanje");
    ASSERT_TRUE(glavniEkran::DaLiSnimaKamkorde);
    blinks("recording started");
    h.game.Load(1);
    h.game.Frames(1);
    blinks("the pet home loaded again");
    h.Tap("DugmmeSnimanje");
    EXPECT_EQ(h.Dot(), (Color{0, 0, 0, 1}));
}

// The videos folder cannot be made (a file has its name): recording does not start,
// the flag stays down, nothing blinks, the reason is said once and no file appears.
TEST(GameplayVideo, ARecordingThatCannotStartNeverBlinks) {
    Recording h;
    h.Ready();
    std::ofstream(h.Videos()) << "in the way";
    for (int i = 0; i < 2; ++i) {
        h.Tap("DugmmeSnimanje");
        EXPECT_FALSE(glavniEkran::DaLiSnimaKamkorde);
        h.game.Wait(1.2f);
        EXPECT_EQ(h.Dot(), (Color{0, 0, 0, 1}));
    }
    int said = 0;
    // rfind with position 0 tests for a prefix, so the reason that follows in the log line may
    // vary.
    for (const auto& e : h.game.Events()) said += e.rfind("log gameplay video not started", 0) == 0;
    EXPECT_EQ(said, 1);
    // The blocking file must still be there, not replaced by a folder.
    EXPECT_TRUE(fs::is_regular_file(h.Videos()));
}

}  // namespace
}  // namespace purrlo::testing
