// The hub "Komunikacija", its persistent neighbours and the launch counters.
#include <gtest/gtest.h>

#include "home/kontrolaEkrana.h"
#include "platform/audio.h"
#include "platform/camera.h"
#include "platform/resources.h"
#include "shell/AchCounter.h"
#include "shell/Komunikacija.h"
#include "shell/links.h"
#include "shell/loader_scene.h"
#include "shell/shell_game.h"

namespace purrlo::shelltest {
namespace {

// Remembers the by-name answers it receives.
class Snimac : public ScriptOf<Snimac> {
public:
    // Ties the message name to the method, which lets the test object be reached by name like the
    // game's own scripts.
    static void Messages(MessageTable& t) { t.On("ProverioGoogle", &Snimac::ProverioGoogle); }
    // Answers are appended in order of arrival, so a test can check how many came as well as what
    // they said.
    void ProverioGoogle(const std::string& s) { odgovori.push_back(s); }
    std::vector<std::string> odgovori;
};

// Messages take effect before this returns: the tests read flags, counts and active states
// straight afterwards, without running a frame. Leaving out the argument sends an empty
// MessageArg.
void Send(ShellGame& g, const char* msg, const MessageArg& arg = {}) { g.engine().Send(scene0::kHub, msg, arg); }

TEST(Hub, ProverioNetIsTrueOnlyForIma) {
    ShellGame g;
    // The match is exact, so different capitals, a trailing space or an empty answer all count as
    // no connection.
    const std::pair<const char*, bool> cases[] = {{"ima", true}, {"nema", false}, {"", false},
                                                  {"IMA", false}, {"ima ", false}};
    for (auto [arg, expected] : cases) {
        // Starts from the opposite value, so a message that was ignored would fail the check. The
        // flag is static and would otherwise still hold the previous case's result.
        Komunikacija::ImaNet = !expected;
        Send(g, "ProverioNet", std::string(arg));
        EXPECT_EQ(Komunikacija::ImaNet, expected) << '"' << arg << '"';
    }
    EXPECT_TRUE(g.TraceHas("msg Komunikacija ProverioNet \"ima\"")) << "messages to the hub are traced";
}

TEST(Hub, WatchedVideoAddsAPotionWithOrWithoutTheSwitcher) {
    ShellGame g;
    // A new store already starts with one potion, which the counts below build on.
    ASSERT_EQ(g.store().GetInt("kolicinaPotoins"), 1);
    Send(g, "OdgledaoVideoReklame", std::string("x"));  // no "KontrolaEkrana" in the loader
    EXPECT_EQ(g.store().GetInt("kolicinaPotoins"), 2);

    GameObject& ke = g.engine().world().Create("KontrolaEkrana");
    auto& switcher = ke.Add<kontrolaEkrana>();
    GameObject& notice = g.engine().world().Create("Notice");
    notice.SetActive(false);
    switcher.odgledaoVideo = &notice;
    // With the key gone the next reward counts from 0, giving 1 and not 3.
    g.store().DeleteKey("kolicinaPotoins");
    Send(g, "OdgledaoVideoReklame", std::string("x"));
    EXPECT_EQ(g.store().GetInt("kolicinaPotoins"), 1) << "a missing count reads 0";
    EXPECT_TRUE(notice.activeSelf());
}

TEST(Hub, RewardedVideoCountsOnePotion) {
    // Both runs end with the advert flag down and the volume back at 1. Only the simulated service
    // adds a potion, taking the starting 1 to 2.
    for (bool simulated : {false, true}) {
        ShellGame g(nullptr, 0, simulated);
        g.Frames(1);
        Send(g, "PustiVideoReklame");
        g.Wait(4);
        // The desktop has no advert network: nothing shows and nothing is counted.
        EXPECT_EQ(g.store().GetInt("kolicinaPotoins"), simulated ? 2 : 1) << "simulated " << simulated;
        EXPECT_FALSE(Komunikacija::Chartboost);
        EXPECT_EQ(Mixer::Instance().masterVolume, 1);
    }
}

TEST(Hub, AdvertBlockerAndSoundFollowTheAdvertService) {
    ShellGame g;
    // FindAny also returns inactive objects, which is needed here because the blocker starts
    // hidden.
    GameObject* blok = g.FindAny(scene0::kBlokada);
    ASSERT_NE(blok, nullptr);
    EXPECT_FALSE(blok->activeSelf());
    Send(g, "ChartboostPrikazan", std::string());
    EXPECT_TRUE(Komunikacija::Chartboost);
    EXPECT_TRUE(blok->activeSelf());
    // It takes the touches meant for the buttons under it.
    g.engine().Send(scene0::kLoader, "AdsChecked", std::string("AdMob"));
    g.Run("tap @ContinueButton");
    g.engine().Send(scene0::kHub, "MikrofonEkran", std::string("nema"));
    g.Run("tap @OKDugme");
    g.Frames(2);
    EXPECT_EQ(g.engine().currentScene(), 0);
    EXPECT_TRUE(g.FindAny(scene0::kMikrofon)->activeSelf());
    Send(g, "UgasiZvukZaVideoReklame", std::string());
    EXPECT_EQ(Mixer::Instance().masterVolume, 0);

    // The pointer taken at the start is compared after the load, so the blocker must be the same
    // surviving object and not a new one with the same name.
    g.engine().LoadSceneNow(1);  // the advert may stay up across a scene load
    g.Frames(1);
    EXPECT_EQ(g.FindAny(scene0::kBlokada), blok);
    EXPECT_TRUE(blok->activeInHierarchy());
    // Whatever camera the pet home picks touches with, the blocker is hit first.
    const auto& screen = g.engine().screen();
    // Two points are tried for each camera, the middle of the screen and one near a corner, so a
    // blocker that covered just the centre would fail. The rfind from position 0 tests that the
    // name of the object hit begins with the given text.
    for (Camera* cam : g.engine().cameras())
        for (Vec2 at : {Vec2{screen.width / 2.f, screen.height / 2.f}, Vec2{40, 60}})
            EXPECT_EQ(HitName(*cam, at, 50).rfind("BlokadaKamere", 0), 0u) << cam->gameObject().name;
    // The blocker and the sound are handled by separate messages, so both must be sent to restore
    // the state from before the advert.
    Send(g, "ChartboostSklonjen", std::string());
    Send(g, "UpaliZvukZaVideoReklame", std::string());
    EXPECT_FALSE(Komunikacija::Chartboost);
    EXPECT_FALSE(blok->activeSelf());
    EXPECT_EQ(Mixer::Instance().masterVolume, 1);
}

TEST(Hub, LinksWithoutAnAddressOpenNothingAndSaySo) {
    ShellGame g;
    for (const char* m : {"RateLink", "MoreGamesLink", "FaceLike", "FollowUS", "Share", "MailUS", "RateUS"}) {
        // Cleared for each link, so that the "not configured" line of an earlier one cannot
        // satisfy the check for this one.
        g.ClearTrace();
        Send(g, m);
        EXPECT_TRUE(g.TraceHas(std::string("log Komunikacija: ") + m)) << m;
        EXPECT_TRUE(g.TraceHas("not configured")) << m;
        EXPECT_FALSE(g.TraceHas("OpenLink")) << m;
    }
}

TEST(Links, TheSettingsFileGivesOnlyHttpsAndMailAddresses) {
    std::vector<std::string> problems;
    // Spaces around the name and the address are dropped, and the line is split at its first '=',
    // so the Privacy address keeps its own "a=1;b". An empty value such as Share leaves the link
    // unset without being reported as a problem.
    Linkovi l = Linkovi::Procitaj(
        "# comment\n  FaceLike = https://social.test/purrlo \nMailUS=mailto:team@purrlo.test\n"
        "RateUS = http://store.test/x\nFollowUS = javascript:alert(1)\nShare =\nNobody = https://x.test\n"
        "no equals sign here\nPrivacy = https://purrlo.test/privacy?a=1;b\n",
        &problems);
    EXPECT_EQ(l.Adresa("FaceLike"), "https://social.test/purrlo");
    EXPECT_EQ(l.Adresa("MailUS"), "mailto:team@purrlo.test");
    EXPECT_EQ(l.Adresa("Privacy"), "https://purrlo.test/privacy?a=1;b");
    for (const char* off : {"RateUS", "FollowUS", "Share", "RateLink", "MoreGamesLink", "Nobody"})
        EXPECT_FALSE(l.Podesen(off)) << off;
    EXPECT_EQ(problems.size(), 4u);  // http, javascript, an unknown page, a line without '='

    // The shipped file configures nothing on this build.
    Linkovi::Postavi(Linkovi::Procitaj(*Resources::LoadText("settings/links.txt"), &problems));
    // Goes through kLinks itself, so a link added to that table is covered here too.
    for (const auto& e : kLinks) EXPECT_FALSE(Linkovi::Get().Podesen(e.message)) << e.message;
}

TEST(Hub, AConfiguredLinkGoesToThePlatformHook) {
    ShellGame g;
    // The addresses are held statically, outside the game object, so they can be replaced after
    // the game has started and are used by the next message.
    Linkovi::Postavi(Linkovi::Procitaj("FaceLike = https://social.test/purrlo\n", nullptr));
    Send(g, "FaceLike");
    EXPECT_TRUE(g.TraceHas("service hooks OpenLink \"social page (like)\" \"https://social.test/purrlo\""));
    g.ClearTrace();
    Send(g, "RateUS");
    EXPECT_FALSE(g.TraceHas("OpenLink"));
    // Puts back an empty set, since the static addresses would outlive this game and reach later
    // tests.
    Linkovi::Postavi(Linkovi{});
}

TEST(Hub, PlatformHooksReachTheServices) {
    ShellGame g;
    // The argument types differ on purpose: text, whole numbers and no argument at all must each
    // get through the hub to the right service call.
    const std::tuple<const char*, MessageArg, const char*> cases[] = {
        {"FlurryDogadjaj", std::string("Popoio Potion"), "AnalyticsEvent"},
        {"SkorZaFlappy", 12, "SubmitScore"},
        {"ScorezaJump", 300, "SubmitScore"},
        {"PodesiChatHead", std::string("UpaliHead"), "SetFloatingHead"},
        {"ObrisiStareNotif", MessageArg{}, "CancelNotification"},
        {"ProveraInterneta", MessageArg{}, "CheckInternet"},
    };
    for (const auto& [msg, arg, call] : cases) {
        g.ClearTrace();
        Send(g, msg, arg);
        EXPECT_TRUE(g.TraceHas(std::string("service hooks ") + call)) << msg;
    }
}

TEST(Hub, FloatingHeadAtStartFollowsKeepOnScreen) {
    for (auto [value, on] : {std::pair{1, true}, std::pair{2, false}, std::pair{0, false}}) {
        auto saved = std::make_shared<MemoryStore>();
        // The value must be in the store before the game is built, because the floating head is
        // switched during start-up.
        saved->SetInt("KeepOnScreen", value);
        ShellGame g(saved);
        g.Frames(1);
        EXPECT_TRUE(g.TraceHas(std::string("service hooks SetFloatingHead ") + (on ? "true" : "false")))
            << "KeepOnScreen " << value;
    }
    ShellGame g;
    g.Frames(1);
    // Start-up has already switched the head once, and that line would make the check below fail.
    g.ClearTrace();
    Send(g, "PodesiChatHead", std::string("upali"));  // neither command: nothing is switched
    EXPECT_FALSE(g.TraceHas("SetFloatingHead"));
}

TEST(Hub, RecordingServiceReadinessIsRemembered) {
    ShellGame g;
    g.Frames(1);
    auto* video = g.engine().services().video.get();
    ASSERT_NE(video, nullptr);
    // The hub sets this callback while starting, hence the frame run before it. The test then
    // calls it in place of the recording service, once for each answer.
    ASSERT_TRUE(video->onReady);
    video->onReady(true);
    EXPECT_TRUE(Komunikacija::snimaloSpreman);
    video->onReady(false);
    EXPECT_FALSE(Komunikacija::snimaloSpreman);
}

TEST(Hub, SecondEntryIntoTheLoaderKeepsOneOfEach) {
    ShellGame g;
    g.Frames(2);
    // Fetched before the scene changes and used again after them: the service belongs to the
    // engine and not to a scene.
    auto* video = g.engine().services().video.get();
    g.engine().LoadSceneNow(1);
    g.Frames(2);
    EXPECT_NE(g.Find(scene0::kZvuci), nullptr) << "the persistent sound player lives on in the pet home";
    g.engine().LoadSceneNow(0);
    g.Frames(2);
    // Going back to the loader builds its scene again while the persistent objects are still
    // alive, so without removal of the newcomers each of these names would be found twice.
    for (const char* name : {scene0::kHub, scene0::kBrojac, scene0::kGooglePlay, scene0::kBlokada, scene0::kZvuci})
        EXPECT_EQ(g.CountNamed(name), 1) << name;
    // The surviving hub took the new loader's objects.
    auto* hub = g.Find(scene0::kHub)->Get<Komunikacija>();
    // The first loader's dialog and loader objects went away with their scene. The surviving hub
    // must therefore point at the new ones, which comparing addresses shows.
    EXPECT_EQ(hub->micDijalog.get(), g.FindAny(scene0::kMikrofon));
    EXPECT_EQ(hub->loader.get(), g.FindAny(scene0::kLoader));
    // The callback must still lead to a living hub after the duplicate has gone.
    video->onReady(true);
    EXPECT_TRUE(Komunikacija::snimaloSpreman);
}

TEST(Hub, LateMicrophoneRequestTouchesNoDestroyedObject) {
    ShellGame g;
    // Leaving the loader destroys the objects the hub refers to, while the hub itself lives on and
    // can still receive messages about them.
    g.engine().LoadSceneNow(1);
    g.Frames(1);
    Send(g, "UcitajGlavnuScenuIzUnity");
    Send(g, "MikrofonEkran", std::string("nema"));
    EXPECT_TRUE(g.Find(scene0::kHub)->Get<Komunikacija>()->poceoUcitavanjeScene);
}

// One launch counter: the message that raises it, the store key that holds it and the achievement
// number passed on to GooglePlay.
struct CounterCase {
    const char* message;
    const char* key;
    int achievement;
};
constexpr CounterCase kCounters[] = {{"PovecajTicTac", "brojTicTac", 0},
                                     {"PovecajJump", "brojJump", 1},
                                     {"PovecajSpikes", "brojSpikes", 2},
                                     {"PovecajFlappy", "brojFlappy", 3},
                                     {"PovecajFood", "brojFood", 4}};

// The unlock belongs to the step that lands on 50: 49 becomes 50 and sends it, while 50 becomes 51
// and 0 becomes 1 without sending. Testing for 50 or more would fail the second case.
TEST(AchCounterTest, UnlocksAtExactlyFifty) {
    for (const auto& c : kCounters)
        for (auto [stored, unlocks] : {std::pair{49, true}, std::pair{50, false}, std::pair{0, false}}) {
            auto saved = std::make_shared<MemoryStore>();
            saved->SetInt(c.key, stored);
            ShellGame g(saved);
            g.engine().Send(scene0::kBrojac, c.message);
            EXPECT_EQ(g.store().GetInt(c.key), stored + 1) << c.message;
            const std::string unlock = "msg GooglePlay OtkljucajAch " + std::to_string(c.achievement);
            EXPECT_EQ(g.TraceHas(unlock), unlocks) << c.message << " from " << stored;
            // A second launch takes the first case from 50 to 51. The trace is not cleared, so a
            // count of 1 is the unlock sent before.
            g.engine().Send(scene0::kBrojac, c.message);
            EXPECT_EQ(g.TraceCount(unlock), unlocks ? 1 : 0) << "later launches send nothing more";
        }
}

TEST(AchCounterTest, MissingGooglePlayIsSkippedAndLogged) {
    auto saved = std::make_shared<MemoryStore>();
    saved->SetInt("brojFood", 49);
    ShellGame g(saved);
    g.engine().world().Destroy(g.Find(scene0::kGooglePlay));
    // The frame lets the removal finish before the counter looks for the object.
    g.Frames(1);
    g.engine().Send(scene0::kBrojac, "PovecajFood");
    EXPECT_EQ(g.store().GetInt("brojFood"), 50);
    EXPECT_FALSE(g.TraceHas("OtkljucajAch"));
    EXPECT_TRUE(g.TraceHas("achievement 4 not reported"));
}

TEST(GooglePlayTest, ReportsSignedOutHonestly) {
    ShellGame g;
    // The name matters: the request without an argument is answered to an object called
    // "SettingsEkran", and the one with an argument to the object it names. Both answers therefore
    // arrive here, making two.
    GameObject& asker = g.engine().world().Create("SettingsEkran");
    auto& rec = asker.Add<Snimac>();
    g.engine().Send(scene0::kGooglePlay, "ProveriSignIn");
    g.engine().Send(scene0::kGooglePlay, "ProveriSignIn", std::string("SettingsEkran"));
    ASSERT_EQ(rec.odgovori.size(), 2u);
    // The word is the signed-in answer, which must not be given where there is no service to sign
    // in to.
    for (auto& o : rec.odgovori) EXPECT_NE(o, "logovan");
    g.engine().Send(scene0::kGooglePlay, "LogujSenaLeaderBord");
    EXPECT_TRUE(g.TraceHas("no Google Play games service on the desktop"));
}

}  // namespace
}  // namespace purrlo::shelltest
