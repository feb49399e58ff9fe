// The piano room: keys played by up to ten fingers, sliding across keys, key images,
// the cat's short pose pulse, the particles, the keyboard's scale, and leaving.
#include "care/care_home.h"
#include "care/piano/SviranjeSoba.h"
#include "game/shared_flags.h"
#include "platform/input.h"
#include "support/screen_box.h"

namespace purrlo::testing {
namespace {

using M = KontrolaMacke;

struct Piano : PetHome {
    explicit Piano(GameOptions o = MemoryOptions()) : PetHome(o) {}
    void Enter() {
        Open();
        Tap("DugmeKlavirSoba");
        game.Wait(0.6f);
        ASSERT_TRUE(M::klavirSoba);
    }
    SviranjeSoba& room() { return Script<SviranjeSoba>("SviranjeSoba"); }
    // A point on key n: its centre, or `dx` of its width to the side, lower on the key
    // where no black key lies over a white one.
    Vec2 Key(int n, float dx = 0) {
        GameObject* k = AnyObject(*this, "Nota" + std::to_string(n));
        Vec2 c = game.runner().ScreenPointOf(*k).value();
        float w = k->Get<TouchCollider>()->size.x * 100 * k->parent()->localScale.x;  // 100 px a unit at 720x1280
        return {c.x + dx * w, c.y + 60};
    }
    void Down(Vec2 p, int f) { game.Run("press " + Num(p.x) + " " + Num(p.y) + " " + std::to_string(f)); }
    void Slide(Vec2 p, int f) { game.Run("move " + Num(p.x) + " " + Num(p.y) + " " + std::to_string(f)); }
    void Up(Vec2 p, int f) { game.Run("release " + Num(p.x) + " " + Num(p.y) + " " + std::to_string(f)); }
    int Played(int n, size_t from = 0) {
        int c = 0;
        for (const auto& e : game.Events(from)) c += e == "sound SviranjeSoba " + std::to_string(n) + " play";
        return c;
    }
    bool Pressed(int n) {
        return room().NoteAktivne[n - 1]->activeSelf() && !room().NoteNeaktivne[n - 1]->activeSelf();
    }
};

TEST(Piano, OpeningHidesTheHouseCatAndBarsAndClosingBringsThemBack) {
    Piano h;
    h.Enter();
    EXPECT_EQ(h.main().MackaCela->localPosition.z, 2.f);
    EXPECT_FALSE(h.active("KontrolaMacke"));
    EXPECT_FALSE(h.active("DugmiciGlavni"));
    EXPECT_FALSE(h.active("DugmiciGlavniIznad"));
    EXPECT_FALSE(h.room().KucheAnim->enabled) << "the cat at the piano holds its pose";
    int pose = h.room().KucheAnim->GetInteger("MackaAnimacija");
    EXPECT_TRUE(pose == 100 || pose == 101);
    h.Tap("DugmeBackSviranje");
    h.game.Wait(0.6f);
    EXPECT_FALSE(M::klavirSoba);
    EXPECT_EQ(h.main().MackaCela->localPosition.z, 0.f);
    EXPECT_TRUE(h.active("KontrolaMacke"));
    EXPECT_TRUE(h.active("DugmeSobaIgra"));
    EXPECT_TRUE(h.room().KucheAnim->enabled);
}

// One finger holds key 3; a second slides from 5 to 6: 3, 5 and 6 sound once each,
// 3 and 6 show pressed until their fingers lift, and both lifting at once releases
// every key in the same frame.
TEST(Piano, HoldingOneKeyAndSlidingAnotherFingerPlaysEachKeyOnce) {
    Piano h;
    h.Enter();
    size_t from = h.game.TraceSize();
    h.Down(h.Key(3), 0);
    h.Down(h.Key(5), 1);
    h.Slide(h.Key(5, 0.3f), 1);  // within key 5: nothing new
    h.Slide(h.Key(6), 1);
    h.Slide(h.Key(6, -0.2f), 1);
    h.game.Frames(2);
    EXPECT_EQ(h.Played(3, from), 1);
    EXPECT_EQ(h.Played(5, from), 1);
    EXPECT_EQ(h.Played(6, from), 1);
    EXPECT_TRUE(h.Pressed(3));
    EXPECT_TRUE(h.Pressed(6));
    EXPECT_FALSE(h.Pressed(5));
    // Both fingers lift in one frame: the keys go up together, in the next frame.
    auto& in = h.game.engine().input();
    in.PointerUp(0, h.Key(3));
    in.PointerUp(1, h.Key(6));
    h.room().Update();
    EXPECT_TRUE(h.Pressed(3) && h.Pressed(6));
    h.game.Frames(1);
    for (int n = 1; n <= 13; ++n) EXPECT_FALSE(h.Pressed(n)) << n;
    for (int f = 0; f < SviranjeSoba::kPrsti; ++f) EXPECT_EQ(h.room().pomNote[f], -1);
}

// A struck string rings while its key is held; a key that comes up damps it, the
// note fading out within a fifth of a second, and the next strike is at full level.
TEST(Piano, AKeyThatComesUpDampsItsNoteAndAHeldOneRingsOn) {
    Piano h;
    h.Enter();
    AudioSource& held = *h.room().Note[7].get();
    AudioSource& lifted = *h.room().Note[2].get();
    h.Down(h.Key(8), 1);
    h.Down(h.Key(3), 0);
    h.game.Frames(5);
    ASSERT_TRUE(lifted.isPlaying() && held.isPlaying());
    h.Up(h.Key(3), 0);
    h.game.Frames(2);
    EXPECT_TRUE(lifted.isPlaying());
    EXPECT_LT(static_cast<float>(lifted.volume), 1.f) << "the damper is on";
    h.game.Wait(0.2f);
    EXPECT_FALSE(lifted.isPlaying()) << "damped";
    EXPECT_TRUE(held.isPlaying()) << "a held key rings on";
    EXPECT_EQ(static_cast<float>(held.volume), 1.f);
    h.Down(h.Key(3), 0);
    h.game.Frames(1);
    EXPECT_TRUE(lifted.isPlaying());
    EXPECT_EQ(static_cast<float>(lifted.volume), 1.f) << "struck afresh";
    h.Up(h.Key(3), 0);
    h.Up(h.Key(8), 1);
    h.game.Wait(0.2f);
    EXPECT_FALSE(lifted.isPlaying() || held.isPlaying());
}

// Two fingers hold keys 3 and 6; one lifts. In the next frame only its key goes up, the
// other finger still holds its key, and that finger's later slide still plays.
TEST(Piano, LiftingOneOfTwoFingersReleasesOnlyItsKey) {
    struct Case { int lifted, kept, keptKey, liftedKey; };
    for (const Case c : {Case{1, 0, 3, 6}, Case{0, 1, 6, 3}}) {
        SCOPED_TRACE("finger " + std::to_string(c.lifted) + " lifts");
        Piano h;
        h.Enter();
        h.Down(h.Key(3), 0);
        h.Down(h.Key(6), 1);
        h.game.Frames(1);
        ASSERT_TRUE(h.Pressed(3) && h.Pressed(6));
        auto& in = h.game.engine().input();
        in.PointerUp(c.lifted, h.Key(c.liftedKey));
        h.game.Frames(1);
        h.game.Frames(1);
        EXPECT_FALSE(h.Pressed(c.liftedKey));
        EXPECT_TRUE(h.Pressed(c.keptKey));
        EXPECT_EQ(h.room().pomNote[c.lifted], -1);
        EXPECT_EQ(h.room().pomNote[c.kept], c.keptKey);
        size_t from = h.game.TraceSize();
        h.Slide(h.Key(10), c.kept);
        h.game.Frames(1);
        EXPECT_EQ(h.Played(10, from), 1);
        EXPECT_TRUE(h.Pressed(10));
        EXPECT_FALSE(h.Pressed(c.keptKey));
    }
}

TEST(Piano, ANoteMovesTheCatForAMomentAndThrowsTwoParticles) {
    Piano h;
    h.Enter();
    auto& r = h.room();
    h.Down(h.Key(8), 0);
    h.Up(h.Key(8), 0);
    EXPECT_TRUE(r.KucheAnim->enabled);
    EXPECT_EQ(r.parLevo->particleCount(), 1);
    EXPECT_EQ(r.parDesno->particleCount(), 1);
    h.game.Wait(0.3f);
    h.Down(h.Key(9), 0);  // a second note restarts the wait
    h.Up(h.Key(9), 0);
    h.game.Wait(0.35f);
    EXPECT_TRUE(r.KucheAnim->enabled);
    h.game.Wait(0.15f);
    EXPECT_FALSE(r.KucheAnim->enabled);
    for (auto* p : {r.parLevo.get(), r.parDesno.get()}) {
        ASSERT_GE(p->particleCount(), 1);
        Color c = p->particles.back().birthColor;
        bool fromGradient = false;
        for (float t = 0; t <= 1.0001f && !fromGradient; t += 0.001f) {
            Color g = r.gradientPar.Evaluate(t);
            fromGradient = std::fabs(g.r - c.r) + std::fabs(g.g - c.g) + std::fabs(g.b - c.b) < 0.01f;
        }
        EXPECT_TRUE(fromGradient);
    }
}

TEST(Piano, KeysAreNotaAndANumberOfAKeyAndNothingElse) {
    Piano h;
    h.Enter();
    struct Case { const char* name; int key; };
    for (const Case& c : {Case{"Nota1", 1}, Case{"Nota13", 13}, Case{"Nota14", 0}, Case{"Nota0", 0},
                          Case{"Nota", 0}, Case{"Notax", 0}, Case{"Nota3b", 0}, Case{"MojaNota3", 0},
                          Case{"Nota-1", 0}, Case{"Nota0000000003", 0}})
        EXPECT_EQ(h.room().BrojNote(c.name), c.key) << c.name;
}

// Finger ids and touch indices index tables of ten: an eleventh touch plays nothing.
TEST(Piano, TouchesBeyondTenFingersAreIgnored) {
    Piano h;
    h.Enter();
    for (int f = 0; f < 10; ++f) h.Down(h.Key(f + 1), f);
    size_t from = h.game.TraceSize();
    auto& in = h.game.engine().input();
    in.PointerDown(10, h.Key(12));
    in.PointerDown(23, h.Key(13));
    h.room().Update();
    EXPECT_EQ(h.Played(12, from) + h.Played(13, from), 0);
    EXPECT_FALSE(h.Pressed(12));
    EXPECT_FALSE(h.Pressed(13));
    for (int f = 0; f < 10; ++f) EXPECT_TRUE(h.Pressed(f + 1)) << f;
}

TEST(Piano, ThePianosCloseButtonLeavesTheRoomLikeItsBackButton) {
    Piano h;
    h.Open();
    h.Tap("DugmeKuhinja");
    h.Tap("DugmeKlavirSoba");
    h.game.Wait(0.6f);
    ASSERT_TRUE(M::klavirSoba);
    GameObject* x = AnyObject(h, "CloseSviranjeDuggme");
    Vec2 p = h.game.runner().ScreenPointOf(*x).value();
    h.Press(p);
    h.Release(p);
    h.game.Wait(0.6f);
    EXPECT_FALSE(M::klavirSoba);
    EXPECT_EQ(h.main().trenutnaSoba, 3);
}

TEST(Piano, TheKeyboardScalesWithTheScreensShape) {
    struct Case { int w, h; float x, y; };
    for (const Case& c : {Case{9, 16, 1, 1}, Case{3, 4, 0.75f / 0.5625f, SviranjeSoba::kVisinaNajvise}, Case{720, 1280, 1, 1},
                          Case{1280, 720, 1280.f / 720 / 0.5625f, SviranjeSoba::kVisinaNajvise}, Case{0, 0, 1, 1},
                          Case{1080, 2400, 1, 1}}) {  // a tall phone's view keeps the 9:16 width
        Vec3 s = SviranjeSoba::Razmera(c.w, c.h);
        EXPECT_NEAR(s.x, c.x, 1e-4f) << c.w << "x" << c.h;
        EXPECT_NEAR(s.y, c.y, 1e-4f) << c.w << "x" << c.h;
        EXPECT_EQ(s.z, 1.f);
    }
    GameOptions o = PetHome::MemoryOptions();
    o.width = 960;
    o.height = 1280;
    Piano h(o);
    h.Enter();
    EXPECT_NEAR(h.room().HolderPiano->localScale.x, 1.3333f, 1e-3f);
    EXPECT_NEAR(h.room().HolderPiano->localScale.y, SviranjeSoba::kVisinaNajvise, 1e-3f);
}

// The right column stays in the piano room: every button of it that shows (the
// gameplay-video pair and the voice recording's included) stands on the screen, clear
// of the keyboard's case and keys, on tall, square and wide screens and after a turn;
// leaving the room puts the recorded-videos button back on the floor.
TEST(Piano, TheButtonsThatStayShownStandClearOfTheKeyboard) {
    struct Screen2 { int w, h; };
    const char* kDugmad[] = {"DugmeSettings", "MoreGamesDugme", "PlayMusicDugme", "DugmmeSnimanje", "DugmeKlavirSoba",
                             "DugmeSnimaj",   "DugmmePlay",     "DugmeBackSviranje"};
    for (const Screen2 sc : {Screen2{720, 1280}, Screen2{1280, 720}, Screen2{960, 1280}, Screen2{1080, 2400}}) {
        SCOPED_TRACE(std::to_string(sc.w) + "x" + std::to_string(sc.h));
        GameOptions o = PetHome::MemoryOptions();
        o.videoRecorder = true;
        o.width = sc.w;
        o.height = sc.h;
        Piano h(o);
        h.Open();
        HubFlags::snimaloSpreman = true;
        h.main().OsveziStanjeSnimalo();
        // A build that writes no video files (the browser's) shows no video buttons.
        auto* video = h.game.engine().services().video.get();
        const bool videos = video && video->IsRecordingSupported();
        const Vec2 naPodu = videos ? h.ScreenOf("DugmmePlay") : Vec2{};
        h.Tap("DugmeKlavirSoba");
        h.game.Wait(0.6f);
        ASSERT_TRUE(M::klavirSoba);
        const Camera& cam = *h.main().HudCamera.get();
        auto check = [&](int w, int hgt) {
            const ScreenBox kuciste = BoxOf(cam, *AnyObject(h, "Kuciste"));
            for (const char* ime : kDugmad) {
                if (!videos && (std::string(ime) == "DugmmeSnimanje" || std::string(ime) == "DugmmePlay")) continue;
                SCOPED_TRACE(ime);
                GameObject* d = AnyObject(h, ime);
                ASSERT_TRUE(d && d->activeInHierarchy());
                const ScreenBox b = BoxOf(cam, *d);
                EXPECT_TRUE(b.Inside(Screen(w, hgt))) << b;
                EXPECT_FALSE(b.Overlaps(kuciste)) << b << " case " << kuciste;
                for (int n = 1; n <= 13; ++n)
                    EXPECT_FALSE(b.Overlaps(BoxOf(cam, *AnyObject(h, "Nota" + std::to_string(n))))) << n;
            }
        };
        check(sc.w, sc.h);
        h.game.engine().screen() = {sc.h, sc.w};  // the device turns
        h.game.Frames(2);
        check(sc.h, sc.w);
        h.game.engine().screen() = {sc.w, sc.h};
        h.game.Frames(2);
        if (!videos) {
            HubFlags::snimaloSpreman = false;
            continue;
        }
        h.Tap("DugmmePlay");
        EXPECT_TRUE(h.game.TraceContains("service video ShowRecordedVideos"));
        h.Tap("DugmeBackSviranje");
        h.game.Wait(0.6f);
        const Vec2 nazad = h.ScreenOf("DugmmePlay");
        EXPECT_NEAR(nazad.x, naPodu.x, 1);
        EXPECT_NEAR(nazad.y, naPodu.y, 1);
        HubFlags::snimaloSpreman = false;
    }
}

}  // namespace
}  // namespace purrlo::testing
