// The desktop services: the simulated advert flow through the hub's messages, the
// links handed to xdg-open, and the services the desktop does not have.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/render.h"
#include "platform/script.h"
#include "platform/notifications.h"
#include "platform/services.h"
#include "platform/utf8_safe.h"

using namespace purrlo;
namespace fs = std::filesystem;

namespace {

// Global so that the captureless onEvent lambda can append to it. SetUp clears it, since it
// outlives each test's fixture.
std::vector<AdvertEvent> gEvents;

class ServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        gEvents.clear();
        engine = std::make_unique<Engine>(std::make_unique<MemoryStore>(), std::make_unique<ManualClock>(), 1);
        // The sink keeps what follows the first space of a trace line, so tests compare text
        // without the leading field. A line with no space is kept whole, because npos + 1 wraps to
        // 0.
        engine->trace().sink = [this](const std::string& l) { trace.push_back(l.substr(l.find(' ') + 1)); };
    }
    // Matches a whole stripped line exactly, arguments and quotes included.
    bool Traced(const std::string& line) const {
        return std::find(trace.begin(), trace.end(), line) != trace.end();
    }
    // Searches only lines that begin with "log ", so text that merely appears in a service trace
    // line does not count.
    bool LogMentions(const std::string& text) const {
        return std::any_of(trace.begin(), trace.end(),
                           [&](const std::string& l) { return l.rfind("log ", 0) == 0 && l.find(text) != std::string::npos; });
    }
    std::unique_ptr<Engine> engine;
    std::vector<std::string> trace;
};


TEST_F(ServicesTest, SimulatedRewardedVideoShowsACardAndReportsItsEvents) {
    using E = AdvertEvent;
    SceneRegistry::Register(9101, "services_test_a", [](Engine& e) { e.world().Create("Camera").Add<Camera>(); });
    SceneRegistry::Register(9102, "services_test_b", [](Engine& e) {
        auto& cam = e.world().Create("HudCamera").Add<Camera>();
        // With only bit 5 set, this camera cannot see an object left on another layer, so the card
        // has to move to a layer in this mask after the scene change.
        cam.cullingMask = 1u << 5;  // draws only its own layer
        cam.depth = 3;
    });
    engine->LoadSceneNow(9101);
    // The third argument turns on the simulated advert flow; with false, as in the tests below, no
    // rewarded video is available.
    engine->services() = MakeDesktopServices(engine->trace(), engine->log(), true);
    AdvertService& ads = *engine->services().ads;
    ads.onEvent = [](AdvertEvent ev) { gEvents.push_back(ev); };
    ASSERT_TRUE(ads.RewardedVideoAvailable());

    int watched = 0;
    ads.ShowRewardedVideo([&] { ++watched; });
    EXPECT_TRUE(Traced("service ads ShowRewardedVideo"));
    // Both events arrive inside ShowRewardedVideo itself, before any frame has run.
    EXPECT_EQ(gEvents, (std::vector<E>{E::Shown, E::SoundOff}));
    GameObject* card = engine->world().Find("SimulatedAdvertCard");
    ASSERT_TRUE(card);
    EXPECT_EQ(card->parent(), nullptr);
    ASSERT_TRUE(card->Get<RectRenderer>());
    ASSERT_TRUE(card->Get<TextRenderer>());
    EXPECT_EQ(card->Get<TextRenderer>()->text, "Simulated advert");

    // Unscaled time counts: a paused game still sees the advert end.
    engine->time().SetTimeScale(0);
    // Sixty steps of 1/60 s bring the unscaled clock to about 1 s, part of the way through the
    // advert.
    for (int i = 0; i < 60; ++i) engine->Frame(1.f / 60);
    // Adding 100 instead of 1 makes a wrongly kept callback obvious: watched would reach 100 or
    // 101, not the 1 expected below.
    ads.ShowRewardedVideo([&] { watched += 100; });  // a second request while showing is ignored
    engine->LoadSceneNow(9102);  // the card stays over a scene change
    card = engine->world().Find("SimulatedAdvertCard");
    ASSERT_TRUE(card);
    // One frame in the new scene lets the card adapt to the new camera before its layer, position
    // and size are checked.
    engine->Frame(1.f / 60);
    Camera* hud = engine->cameras().back();
    EXPECT_TRUE(hud->cullingMask & (1u << card->layer));  // the camera that draws last sees the card
    EXPECT_NEAR(card->position().x, hud->gameObject().position().x, 1e-4);
    // orthographicSize is half the view's height, so the card must be at least twice that to cover
    // the screen from top to bottom.
    EXPECT_GE(card->Get<RectRenderer>()->size.y, 2 * hud->orthographicSize);

    // Stops on the frame that reports the video watched, so the clock read next is the advert's
    // end. About 61 frames have passed already, leaving about 119 to reach 3 s; the cap of 300
    // ends the loop if the callback never comes.
    for (int i = 0; i < 300 && !watched; ++i) engine->Frame(1.f / 60);
    EXPECT_NEAR(engine->time().realtimeSinceStartup(), 3.0, 0.02);
    EXPECT_EQ(watched, 1);
    // The order matters: the video counts as watched first, then sound returns, and the close
    // comes last.
    EXPECT_EQ(gEvents, (std::vector<E>{E::Shown, E::SoundOff, E::Watched, E::SoundOn, E::Closed}));
    // The card is only required to be gone one frame after the closing event, not at the event
    // itself.
    engine->Frame(1.f / 60);
    EXPECT_EQ(engine->world().Find("SimulatedAdvertCard"), nullptr);
    // 400 frames are about 6.7 s, longer than two adverts, so a second request that had been
    // queued rather than dropped would show up in watched.
    for (int i = 0; i < 400; ++i) engine->Frame(1.f / 60);
    EXPECT_EQ(watched, 1);

    // Without a listener the flow still ends and reports the watched video.
    ads.onEvent = nullptr;
    gEvents.clear();
    ads.ShowRewardedVideo([&] { ++watched; });
    // 200 frames are about 3.3 s, just past the advert's 3 s. The time scale is still 0 here.
    for (int i = 0; i < 200; ++i) engine->Frame(1.f / 60);
    EXPECT_EQ(watched, 2);
    EXPECT_TRUE(gEvents.empty());
}

// Each call must leave its trace line even though nothing is carried out, so the trace shows what
// the game asked for and the log says why it did not happen.
TEST_F(ServicesTest, TheDesktopHasNoAdvertsRecordingOrNotifications) {
    engine->services() = MakeDesktopServices(engine->trace(), engine->log(), false);
    Services& s = engine->services();
    bool fired = false;
    // Any call sets the flag, whatever the bool says, so the check below means onReady was not
    // called at all.
    s.video->onReady = [&](bool) { fired = true; };
    int watched = 0;

    EXPECT_FALSE(s.ads->RewardedVideoAvailable());
    s.ads->ShowRewardedVideo([&] { ++watched; });
    s.ads->ShowNative();
    s.ads->ShowPrivacyDialog();
    EXPECT_FALSE(s.video->IsSupported());
    EXPECT_FALSE(s.video->IsRecordingSupported());
    s.video->StartRecording();
    EXPECT_FALSE(s.video->IsRecording());
    s.video->SetMetadata("title", "Purrlo");
    s.video->ShowShareDialog();
    s.hooks->CheckInternet();
    s.hooks->SetFloatingHead(true);
    s.hooks->CancelNotification();
    s.hooks->ScheduleNotification(120, "Mjau!");
    s.hooks->SubmitScore("Flappy", 12);
    s.hooks->AnalyticsEvent("Popoio Potion");
    // 300 frames are 5 s, longer than the 3 s simulated advert, so a callback that is merely
    // delayed would be caught too.
    for (int i = 0; i < 300; ++i) engine->Frame(1.f / 60);

    EXPECT_EQ(watched, 0);
    EXPECT_FALSE(fired);
    EXPECT_EQ(engine->world().Find("SimulatedAdvertCard"), nullptr);
    // The trace format is the group, the method, then the arguments: strings in quotes, numbers
    // and bools bare.
    for (const char* line : {
             "service ads ShowRewardedVideo", "service ads ShowNative", "service ads ShowPrivacyDialog",
             "service video StartRecording", "service video SetMetadata \"title\" \"Purrlo\"",
             "service video ShowShareDialog", "service hooks CheckInternet", "service hooks SetFloatingHead true",
             "service hooks CancelNotification", "service hooks ScheduleNotification 120 \"Mjau!\"",
             "service hooks SubmitScore \"Flappy\" 12", "service hooks AnalyticsEvent \"Popoio Potion\"",
         })
        EXPECT_TRUE(Traced(line)) << line;
    EXPECT_TRUE(LogMentions("no advert network on the desktop"));
    EXPECT_TRUE(LogMentions("recording is not available on this build"));
    EXPECT_TRUE(LogMentions("not available on the desktop"));
    EXPECT_TRUE(LogMentions("no internet check"));
    EXPECT_TRUE(LogMentions("reminders are not scheduled in a headless run"));
}

TEST(Links, OnlyWebAndMailLinksAreOpenable) {
    // The scheme is matched without regard to case but must be exactly https or mailto, so httpsx
    // fails. Blanks and line breaks refuse a link, as does a leading option such as "-e". A
    // semicolon alone does not: the xdg-open test below opens a link that has one.
    struct Case { const char* url; bool ok; } cases[] = {
        {"https://example.com/purrlo", true}, {"http://example.com", false}, {"HTTPS://EXAMPLE.COM", true},
        {"mailto:hello@example.com?subject=Purrlo", true}, {"https://x.test/?a=1;rm -rf ~", false},
        {"file:///etc/passwd", false}, {"javascript:alert(1)", false}, {"-e https://x", false},
        {"", false}, {"https://x.test/\nsecond", false}, {"market://details?id=x", false}, {"httpsx://y", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsOpenableLink(c.url), c.ok) << c.url;
}

TEST(Links, MailLinksKeepOnlyTheirSubjectAndBody) {
    // Parameter names match in any case and keep their spelling, and %26 stays encoded, so it
    // cannot split a body in two. When no parameter survives, the question mark goes as well; a
    // fragment is dropped. Web links pass unchanged, even with an attach parameter.
    struct Case { const char* url; const char* opened; } cases[] = {
        {"mailto:a@b.test?subject=Hi&attach=/home/x/.ssh/id_rsa&body=Yo", "mailto:a@b.test?subject=Hi&body=Yo"},
        {"MAILTO:a@b.test?Attach=~/x&CC=c@d.test", "MAILTO:a@b.test"},
        {"mailto:a@b.test?BODY=x%26y#frag", "mailto:a@b.test?BODY=x%26y"},
        {"mailto:a@b.test", "mailto:a@b.test"},
        {"https://example.com/?attach=1", "https://example.com/?attach=1"},
    };
    for (const auto& c : cases) EXPECT_EQ(LinkAsOpened(c.url), c.opened) << c.url;
}

TEST_F(ServicesTest, LinksGoToXdgOpenAsOneArgumentOnlyInTheWindowBuild) {
    // mkdtemp writes the final name over the X's, so it needs this string's own writable buffer.
    std::string tmpl = (fs::temp_directory_path() / "purrlo-links-XXXXXX").string();
    std::string dir = mkdtemp(tmpl.data());
    {
        std::ofstream script(dir + "/xdg-open");
        // The fake xdg-open writes the argument count, then one argument a line. It writes to
        // args.tmp and renames it, so the wait loop below never finds a half-written args file.
        script << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"" << dir << "/args.tmp\"\nmv \"" << dir
               << "/args.tmp\" \"" << dir << "/args\"\n";
    }
    fs::permissions(dir + "/xdg-open", fs::perms::owner_all);
    std::string savedPath = getenv("PATH") ? getenv("PATH") : "";
    // The folder goes in front, so the fake is found before a real xdg-open, while the script can
    // still find mv further along the path.
    setenv("PATH", (dir + ":" + savedPath).c_str(), 1);

    // Headless: traced and logged, nothing started.
    auto headless = MakeDesktopServices(engine->trace(), engine->log(), false, false);
    headless.hooks->OpenLink("RateLink", "https://example.com/rate");
    EXPECT_TRUE(Traced("service hooks OpenLink \"RateLink\" \"https://example.com/rate\""));
    // A helper started by mistake would run on its own; the pause gives it time to leave its args
    // file before the check.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(fs::exists(dir + "/args"));

    auto window = MakeDesktopServices(engine->trace(), engine->log(), false, true);
    window.hooks->OpenLink("MailUS", "file:///etc/passwd");
    EXPECT_TRUE(LogMentions("refused"));
    // A shell would expand or split this text. One argument, equal to the link byte for byte,
    // shows that it reached the program without passing through a shell.
    const std::string url = "https://example.com/share?text=a$(id)&b=`x`;c";
    window.hooks->OpenLink("Share", url);
    // OpenLink need not wait for the program, so the test polls for up to 2 s.
    for (int i = 0; i < 200 && !fs::exists(dir + "/args"); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    setenv("PATH", savedPath.c_str(), 1);

    std::ifstream in(dir + "/args");
    std::string count, arg;
    std::getline(in, count);
    std::getline(in, arg);
    EXPECT_EQ(count, "1");
    EXPECT_EQ(arg, url);
    std::error_code ec;
    fs::remove_all(dir, ec);
}

// A folder of stand-in programs on PATH that write their arguments, one a line,
// to NAME.args (appending, so several runs stay apart: "--" separates them).
struct FakePrograms {
    std::string dir, savedPath;
    explicit FakePrograms(std::initializer_list<const char*> names) {
        std::string tmpl = (fs::temp_directory_path() / "purrlo-progs-XXXXXX").string();
        dir = mkdtemp(tmpl.data());
        for (const char* n : names) {
            std::ofstream script(dir + "/" + n);
            // Each run appends its arguments and then a line "====", which is how runs are told
            // apart. An argument that contains a line break takes several lines.
            script << "#!/bin/sh\nprintf '%s\\n' \"$@\" '====' >> \"" << dir << "/" << n << ".args\"\n";
            // Closed before any run: the text must be on disk, and Linux refuses to execute a file
            // that is still open for writing.
            script.close();
            fs::permissions(dir + "/" + n, fs::perms::owner_all);
        }
        savedPath = getenv("PATH") ? getenv("PATH") : "";
        setenv("PATH", (dir + ":" + savedPath).c_str(), 1);
    }
    ~FakePrograms() {
        setenv("PATH", savedPath.c_str(), 1);
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    // A program that never ran has no file, which reads as an empty list.
    std::vector<std::string> Args(const std::string& name) const {
        std::vector<std::string> out;
        std::ifstream in(dir + "/" + name + ".args");
        for (std::string l; std::getline(in, l);) out.push_back(l);
        return out;
    }
};

TEST(Reminders, TheTimerRunsNotifySendWithTheTextAsPlainArguments) {
    // The first line of the text becomes the notification's title and the rest its body. The first
    // "--" ends systemd-run's options and the second ends notify-send's, so text that starts with
    // a dash is not taken for an option.
    auto argv = ReminderTimerCommand(301, "Purrlo is hungry. $HOME %n\nCome back!", "purrlo-reminder-1");
    std::vector<std::string> want{"systemd-run", "--user", "--quiet", "--collect", "--unit=purrlo-reminder-1",
                                  "--on-active=301s", "--timer-property=AccuracySec=1s",
                                  "--timer-property=RemainAfterElapse=no", "--", "notify-send", "--app-name=Purrlo",
                                  "--", "Purrlo is hungry. $HOME %n", "Come back!"};
    EXPECT_EQ(argv, want);
    // The pattern stops timers by the purrlo-reminder- prefix, whatever their suffix, so the unit
    // names given when scheduling must keep that prefix.
    EXPECT_EQ(ReminderCancelCommand(),
              (std::vector<std::string>{"systemctl", "--user", "--quiet", "stop", "purrlo-reminder-*.timer"}));
}

TEST(Reminders, TheTitleIsTheFirstLineThatSaysSomething) {
    auto argv = ReminderTimerCommand(60, "\n\nPurrlo misses you\nCome back!", "u");
    // Guards the index below: size() - 2 would wrap around on a shorter list.
    ASSERT_GE(argv.size(), 2u);
    EXPECT_EQ(argv[argv.size() - 2], "Purrlo misses you");
    EXPECT_EQ(argv.back(), "Come back!");
}

TEST(Utf8, ACutNeverEndsInsideACharacter) {
    // The limit and the result are in bytes. With "a", a two-byte letter and "b", a limit of 2
    // falls inside the letter and backs up to 1, while 3 keeps it whole. A four-byte character
    // under a limit of 3 leaves 0. The literals are split because "b" would otherwise be read as
    // part of the hex escape.
    struct Case { std::string text; size_t max, length; } cases[] = {
        {"abc", 10, 3}, {"abcdef", 4, 4}, {"a\xC3\xA9" "b", 2, 1}, {"a\xC3\xA9" "b", 3, 3},
        {"\xE0\xB8\x9C\xE0\xB8\xB9", 5, 3}, {"\xF0\x9F\x90\xB1x", 3, 0}, {"", 0, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(Utf8CutLength(c.text, c.max), c.length) << c.text << " max " << c.max;
}

TEST_F(ServicesTest, TheWindowBuildSchedulesAndCancelsThroughTheUserTimer) {
    FakePrograms progs({"systemd-run", "systemctl", "notify-send"});
    const char* savedRuntime = getenv("XDG_RUNTIME_DIR");
    // Copied at once, because the later setenv may invalidate the pointer from getenv; after that
    // the pointer serves only as a null check.
    std::string runtime = savedRuntime ? savedRuntime : "";
    // Points at a folder that exists, so the result does not depend on whether the machine running
    // the test has a user session.
    setenv("XDG_RUNTIME_DIR", progs.dir.c_str(), 1);
    {
        auto window = MakeDesktopServices(engine->trace(), engine->log(), false, true);
        window.hooks->CancelNotification();
        window.hooks->ScheduleNotification(7200, "Purrlo is sleepy. $PATH\nCome back soon!");
    }  // the services wait for their helpers when they end
    if (savedRuntime) setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    else unsetenv("XDG_RUNTIME_DIR");

    auto run = progs.Args("systemd-run");
    // The fakes do not record their own name, so each index is one less than in the list
    // ReminderTimerCommand returns: the unit is 4 there and 3 here.
    ASSERT_GE(run.size(), 13u);  // the arguments after the program's name
    EXPECT_EQ(run[3].rfind("--unit=purrlo-reminder-", 0), 0u) << run[3];
    EXPECT_EQ(run[4], "--on-active=7200s");
    EXPECT_EQ(run[11], "Purrlo is sleepy. \xEF\xBC\x84PATH");  // systemd would expand $PATH
    EXPECT_EQ(run[12], "Come back soon!");
    EXPECT_EQ(progs.Args("systemctl"),
              (std::vector<std::string>{"--user", "--quiet", "stop", "purrlo-reminder-*.timer", "===="}));
    EXPECT_TRUE(Traced("service hooks CancelNotification"));
    // The trace keeps the text as the game gave it, with the dollar sign intact and the line break
    // written as \n. Only the timer's argument has the sign replaced.
    EXPECT_TRUE(Traced("service hooks ScheduleNotification 7200 \"Purrlo is sleepy. $PATH\\nCome back soon!\""));
}

TEST_F(ServicesTest, WithoutSystemdNothingIsScheduledAndTheLogSaysSoOnce) {
    FakePrograms progs({"notify-send"});
    std::string savedPath = progs.savedPath;
    // Replaces the whole path, not just its front, so that a real systemd-run cannot be found. The
    // destructor of progs puts the old path back.
    setenv("PATH", progs.dir.c_str(), 1);  // no systemd-run anywhere
    auto window = MakeDesktopServices(engine->trace(), engine->log(), false, true);
    window.hooks->ScheduleNotification(60, "a");
    window.hooks->ScheduleNotification(60, "b");
    window.hooks->CancelNotification();
    // Two schedules and one cancel all meet the missing program, yet the line may appear only
    // once.
    long lines = std::count_if(trace.begin(), trace.end(),
                               [](const std::string& l) { return l.find("no systemd on this desktop") != std::string::npos; });
    EXPECT_EQ(lines, 1);
}

TEST_F(ServicesTest, TheClipboardTakesTheTextOrSaysItCouldNot) {
    auto s = MakeDesktopServices(engine->trace(), engine->log(), false, false);
    // With no systemClipboard set, the copy succeeds and the text is kept in copiedText.
    EXPECT_TRUE(s.hooks->CopyToClipboard("Play with Purrlo!"));
    EXPECT_EQ(s.hooks->copiedText, "Play with Purrlo!");
    EXPECT_TRUE(Traced("service hooks CopyToClipboard \"Play with Purrlo!\""));
    std::string got;
    // Once set, this function receives the text and its result decides the call's: false makes
    // CopyToClipboard fail and log the refusal.
    s.hooks->systemClipboard = [&](const std::string& t) { got = t; return false; };
    EXPECT_FALSE(s.hooks->CopyToClipboard("x"));
    EXPECT_EQ(got, "x");
    EXPECT_TRUE(LogMentions("the clipboard refused"));
}

}  // namespace
