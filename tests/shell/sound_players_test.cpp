// The three sound players' play and stop rules.
#include <gtest/gtest.h>

#include "platform/audio.h"
#include "shell/ZvuciMaster.h"
#include "shell/ZvuciSkripta.h"
#include "shell/ZvuciSve.h"
#include "shell/shell_game.h"

namespace purrlo::shelltest {
namespace {

// Valid numbers run from 0 to 15, which gives the special sound 14 a neighbour on either side and
// makes 16 the first number out of range.
constexpr int kSounds = 16;

// A scene object holding `kSounds` emitters with a second of sound each.
template <class Player>
Player& MakePlayer(ShellGame& g, const char* name) {
    GameObject& o = g.engine().world().Create(name);
    auto& p = o.Add<Player>();
    // All the emitters share one clip. It lasts a second, so the tests can move a sound to 0.5 s
    // and still have it playing.
    auto clip = std::make_shared<AudioClip>();
    clip->samples.assign(kSampleRate, 0.1f);
    for (int i = 0; i < kSounds; ++i) {
        GameObject& e = o.AddChild("Zvuk" + std::to_string(i));
        auto& s = e.Add<AudioSource>();
        s.clip = clip;
        p.Zvuci.push_back(&s);
    }
    return p;
}

// There is no range check here, so n must be from 0 to 15.
AudioSource& At(const SoundList& l, int n) { return *l[n].get(); }

TEST(SoundPlayers, ZvuciSveLeavesAPlayingSoundAlone) {
    ShellGame g;
    auto& p = MakePlayer<ZvuciSve>(g, "ZvuciSve");
    g.engine().Send("ZvuciSve", "PustiZvuk", 3);
    ASSERT_TRUE(At(p.Zvuci, 3).isPlaying());
    // A restart would put the position back to 0. No frame runs in between, so 0.5 must still be
    // there exactly.
    At(p.Zvuci, 3).SetTime(0.5f);
    for (const char* op : {"PustiZvuk", "PustiLoop"}) {
        g.engine().Send("ZvuciSve", op, 3);
        EXPECT_FLOAT_EQ(At(p.Zvuci, 3).time(), 0.5f) << op << " must not restart it";
    }
    // Play was asked for three times, but the two requests made while the sound was playing leave
    // no event.
    EXPECT_EQ(g.TraceCount("sound ZvuciSve 3 play"), 1);
    g.engine().Send("ZvuciSve", "ZaustaviLoop", 3);
    EXPECT_FALSE(At(p.Zvuci, 3).isPlaying());
    EXPECT_TRUE(g.TraceHas("sound ZvuciSve 3 stop"));
}

TEST(SoundPlayers, ZvuciSveStopAllSparesFourteen) {
    ShellGame g;
    auto& p = MakePlayer<ZvuciSve>(g, "ZvuciSve");
    // Sounds 14 and 15 both play, so a stop loop that ended at 14 instead of skipping it would
    // leave 15 running and fail.
    for (int n : {0, 5, 14, 15}) p.PustiZvuk(n);
    p.ZaustaviZvuk();
    for (int n : {0, 5, 15}) EXPECT_FALSE(At(p.Zvuci, n).isPlaying()) << n;
    EXPECT_TRUE(At(p.Zvuci, 14).isPlaying());
    EXPECT_FALSE(g.TraceHas("sound ZvuciSve 14 stop"));
}

TEST(SoundPlayers, ZvuciSkriptaPlaysOneAloneAndOutlivesLoads) {
    ShellGame g;
    auto& p = MakePlayer<ZvuciSkripta>(g, "ZvuciSkripta");
    p.PustiLoop(1);
    p.PustiLoop(2);
    // Started directly on the emitter and moved to the middle, so that PustiZvuk has to rewind a
    // sound that is already playing as well as silence loops 1 and 2.
    At(p.Zvuci, 4).Play();
    At(p.Zvuci, 4).SetTime(0.5f);
    p.PustiZvuk(4);
    EXPECT_FLOAT_EQ(At(p.Zvuci, 4).time(), 0) << "from its start";
    for (int n = 0; n < kSounds; ++n) EXPECT_EQ(At(p.Zvuci, n).isPlaying(), n == 4) << n;
    p.PustiLoop(7);
    p.ZaustaviSveLoopove();
    for (int n = 0; n < kSounds; ++n) EXPECT_FALSE(At(p.Zvuci, n).isPlaying()) << n;

    // The player was created in scene 0, so finding it after scene 1 loads shows that the load did
    // not destroy it.
    g.engine().LoadSceneNow(1);
    g.Frames(1);
    EXPECT_NE(g.FindAny("ZvuciSkripta"), nullptr);
}

TEST(SoundPlayers, ZvuciMasterAlwaysRestartsAndSaysItsVolume) {
    ShellGame g;
    auto& p = MakePlayer<ZvuciMaster>(g, "ZvuciMaster");
    // The volume is set to a value that can be recognised in the log line checked at the end.
    At(p.Zvuci, 2).volume = 0.5f;
    g.engine().Send("ZvuciMaster", "PustiZvuk", 2);
    At(p.Zvuci, 2).SetTime(0.5f);
    g.engine().Send("ZvuciMaster", "PustiZvuk", 2);
    EXPECT_FLOAT_EQ(At(p.Zvuci, 2).time(), 0);
    EXPECT_EQ(g.TraceCount("sound ZvuciMaster 2 play"), 2);
    EXPECT_TRUE(g.TraceHas("log pushtazvuk2 a volume je : 0.5"));
}

TEST(SoundPlayers, NumberOutsideTheListIsIgnoredAndLoggedOnce) {
    ShellGame g;
    auto& sve = MakePlayer<ZvuciSve>(g, "ZvuciSve");
    auto& skripta = MakePlayer<ZvuciSkripta>(g, "ZvuciSkripta");
    auto& master = MakePlayer<ZvuciMaster>(g, "ZvuciMaster");
    // One number below the list, the first one past its end and one far beyond it.
    for (int n : {-1, kSounds, 1000}) {
        for (int twice = 0; twice < 2; ++twice) {
            sve.PustiZvuk(n);
            sve.ZaustaviLoop(n);
            skripta.PustiZvuk(n);
            skripta.PustiLoop(n);
            master.PustiZvuk(n);
        }
        // The message is counted per player and number, not per method: ZvuciSve gets four calls
        // with -1, two to play and two to stop, and still logs one line.
        for (const char* who : {"ZvuciSve", "ZvuciSkripta", "ZvuciMaster"})
            EXPECT_EQ(g.TraceCount(std::string("log ") + who + " " + std::to_string(n) + ": no such sound"), 1)
                << who << " " << n;
    }
    // A refused number must not leave a play or stop event either.
    EXPECT_FALSE(g.TraceHas(" sound Zvuci"));
    sve.playGUGA();  // no gugugaga set in this scene
    EXPECT_TRUE(g.TraceHas("no gugugaga"));
}

}  // namespace
}  // namespace purrlo::shelltest
