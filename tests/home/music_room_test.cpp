// The music room: six songs one after another, the dancing cat, the drop-down song
// list, the song titles in every language, and silence once the room is left.
#include <cmath>

#include "home/music/glavniEkranMuzika.h"
#include "home/pet_home.h"
#include "platform/audio.h"
#include "platform/resources.h"
#include "support/screen_box.h"

namespace purrlo::testing {
namespace {

using M = KontrolaMacke;

struct MusicRoom : PetHome {
    explicit MusicRoom(GameOptions o = MemoryOptions()) : PetHome(o) {}
    void Enter(const std::map<std::string, std::string>& extra = {}) {
        Open({}, "ne", 0, extra);
        Tap("PlayMusicDugme");
        game.Wait(0.7f);
    }
    glavniEkranMuzika& music() { return Script<glavniEkranMuzika>("Glavni"); }
    int dance() { return main().MackaAnim->GetInteger("MackaAnimacija"); }
    AudioSource& song(int k) { return *music().Pesmica[static_cast<size_t>(k)].get(); }
    int playing() {
        int n = -1, count = 0;
        for (int k = 0; k < 6; ++k)
            if (song(k).isPlaying()) n = k, ++count;
        return count > 1 ? -2 : n;
    }
    // The loudest sample the mixer sent out lately.
    float heard() {
        std::vector<float> out(2048);
        Mixer::Instance().GetOutputData(out);
        float p = 0;
        for (float v : out) p = std::max(p, std::fabs(v));
        return p;
    }
};

TEST(MusicRoom, OpensWithTheSecondSongTheListUpAndADance) {
    MusicRoom h;
    h.Enter();
    EXPECT_TRUE(M::MuzickaSoba);
    EXPECT_EQ(h.main().trenutnaSoba, 6);
    EXPECT_EQ(h.music().trenutnaPesma, 1);
    EXPECT_EQ(h.playing(), 1);
    EXPECT_TRUE(h.game.TraceContains("sound Pesmica 1 play"));
    EXPECT_TRUE(h.music().MeniCarolsGore);
    EXPECT_EQ(h.music().StrelicaPadajuci->localScale.y, 2.f);
    EXPECT_EQ(h.dance(), h.music().randPesme == 1 ? 100 : 101);
    EXPECT_EQ(h.Script<TextRenderer>("ImePesme").text, "Purring Song");
    EXPECT_GT(h.heard(), 0.01f);
    // The cat's idle wait does not end the dance.
    h.game.Wait(12);
    EXPECT_EQ(h.dance(), h.music().randPesme == 1 ? 100 : 101);
}

TEST(MusicRoom, OnceTheDanceStartsNoFrameShowsTheIdlePose) {
    MusicRoom h;
    h.Enter();
    Animator& anim = *h.main().MackaAnim.get();
    ASSERT_NE(anim.currentState(), "a1");
    // Frame by frame through the idle wait that ends about 1.6 s after the room opened,
    // and on into the next songs' dance changes.
    for (int frame = 0; frame < 6 * 60; ++frame) {
        h.game.Frames(1);
        ASSERT_NE(anim.currentState(), "a1") << "frame " << frame;
    }
    // Once the songs stop the cat stands again.
    h.music().UgasiCarols();
    h.game.Frames(2);
    EXPECT_EQ(anim.currentState(), "a1");
}

TEST(MusicRoom, SongsFollowEachOtherAndWrapFromTheLastToTheFirstWhileTheDanceAlternates) {
    MusicRoom h;
    h.Enter();
    std::vector<int> dances;
    for (int want : {2, 3, 4, 5, 0}) {
        int was = h.music().trenutnaPesma;
        float left = h.song(was).clip->length() - h.song(was).time();
        h.game.Wait(left + 0.3f);
        EXPECT_EQ(h.music().trenutnaPesma, was) << "not before the half second";
        EXPECT_EQ(h.playing(), -1) << "a moment of quiet between songs";
        h.game.Wait(0.3f);
        EXPECT_EQ(h.music().trenutnaPesma, want);
        EXPECT_EQ(h.playing(), want);
        dances.push_back(h.dance());
    }
    for (size_t i = 1; i < dances.size(); ++i) {
        EXPECT_NE(dances[i], dances[i - 1]);
        EXPECT_TRUE(dances[i] == 100 || dances[i] == 101);
    }
}

TEST(MusicRoom, PickingThePlayingSongKeepsItButSwitchesTheDanceAndLiftsTheList) {
    MusicRoom h;
    h.Enter();
    h.Tap("DugggmePesmaAktivna");
    h.game.Wait(0.3f);
    EXPECT_FALSE(h.music().MeniCarolsGore);
    EXPECT_EQ(h.music().StrelicaPadajuci->localScale.y, -2.f);
    ASSERT_TRUE(h.active("DugmePesma2"));
    float before = h.song(1).time();
    int danceBefore = h.dance();
    size_t mark = h.game.TraceSize();
    h.Tap("DugmePesma2");
    EXPECT_EQ(h.playing(), 1);
    EXPECT_GE(h.song(1).time(), before) << "the song went on";
    for (const auto& e : h.game.Events(mark)) EXPECT_NE(e, "sound Pesmica 1 play");
    EXPECT_NE(h.dance(), danceBefore);
    EXPECT_TRUE(h.music().MeniCarolsGore);
    h.game.Wait(0.3f);
    EXPECT_FALSE(h.active("DugmePesma2"));

    // Another song: it starts, the others stop, its title shows.
    h.Tap("ColCarrols");
    h.game.Wait(0.3f);
    h.Tap("DugmePesma6");
    EXPECT_EQ(h.playing(), 5);
    EXPECT_EQ(h.Script<TextRenderer>("ImePesme").text, "Sleepy Lullaby");
    // A release on empty space lifts an open list.
    h.Tap("ColCarrols");
    h.game.Wait(0.3f);
    ASSERT_FALSE(h.music().MeniCarolsGore);
    h.Press({360, 1000});
    h.Release({360, 1000});
    EXPECT_TRUE(h.music().MeniCarolsGore);
}

// However the room is left, no song keeps playing (the mixer's output falls silent
// apart from the house's own quiet bed, which stays under 0.1).
TEST(MusicRoom, LeavingTheRoomAnyWaySilencesTheSongs) {
    struct Way { const char* name; const char* lines; };
    const Way ways[] = {
        {"back button", "tap @DugmeBackCarols\nwait 0.6"},
        {"Back key", "key back\nwait 0.2"},
        {"piano room", "tap @DugmeKlavirSoba\nwait 0.6"},
        {"app pause", "app pause\nframes 2"},
    };
    for (const Way& w : ways) {
        SCOPED_TRACE(w.name);
        MusicRoom h;
        h.Enter();
        ASSERT_EQ(h.playing(), 1);
        h.Run(w.lines);
        h.game.Wait(0.2f);
        EXPECT_EQ(h.playing(), -1);
        EXPECT_LT(h.heard(), 0.1f);
        EXPECT_FALSE(h.game.engine().quitRequested);
        // Nothing starts again later either.
        h.game.Wait(60);
        EXPECT_EQ(h.playing(), -1);
        if (std::string(w.name) != "app pause") {
            EXPECT_FALSE(M::MuzickaSoba);
            EXPECT_EQ(h.dance() == 100 || h.dance() == 101, false);
        }
    }
}

TEST(MusicRoom, AResumedAppPlaysTheSongAgainWhileTheRoomIsOpen) {
    MusicRoom h;
    h.Enter();
    h.Run("app pause\nframes 1\napp resume\nframes 1");
    EXPECT_EQ(h.playing(), 1);
}

TEST(MusicRoom, TitlesComeFromTheLanguageShapedForArabicAndNeverStayEmpty) {
    struct Case { const char* jezik; const char* expect; };
    for (const Case& c : {Case{"Nemacki", nullptr}, Case{"Arapski", nullptr}, Case{"Klingonski", "Purring Song"}}) {
        SCOPED_TRACE(c.jezik);
        MusicRoom h;
        h.Enter({{"jezik", c.jezik}});
        const std::string& t = h.Script<TextRenderer>("ImePesme").text;
        EXPECT_FALSE(t.empty());
        if (c.expect) EXPECT_EQ(t, c.expect);
        else EXPECT_NE(t, "Purring Song");
        if (std::string(c.jezik) == "Arapski") { EXPECT_EQ(h.Script<TextRenderer>("ImePesme").font, "arabic"); }
    }
}

// The screen box of a drawing as it turns with its parents (the four corners taken
// through the object's transform).
ScreenBox TurnedBoxOf(const Camera& cam, const GameObject& o, Vec2 size) {
    ScreenBox b{1e9f, 1e9f, -1e9f, -1e9f};
    for (float sx : {-0.5f, 0.5f})
        for (float sy : {-0.5f, 0.5f}) {
            const Vec3 p = cam.WorldToScreenPoint(o.TransformPoint({size.x * sx, size.y * sy, 0}));
            b = {std::min(b.x0, p.x), std::min(b.y0, p.y), std::max(b.x1, p.x), std::max(b.y1, p.y)};
        }
    return b;
}

// Every drawing of the cat but its shadow on the floor, as the main camera shows it.
void CatBoxes(GameObject& o, const Camera& cam, std::vector<std::pair<std::string, ScreenBox>>& out) {
    if (!o.activeInHierarchy() || o.name == "Senka") return;
    if (auto* r = o.Get<SpriteRenderer>(); r && r->visible) out.emplace_back(o.name, TurnedBoxOf(cam, o, r->worldSize()));
    for (auto& c : o.children()) CatBoxes(*c, cam, out);
}

// The piano and microphone buttons the music room keeps stand clear of the dancing
// cat, its tail and its flung-out arms, through both dances, on tall, wide and phone
// screens; the room still hides every other button of the right column.
TEST(MusicRoom, TheButtonsItKeepsStandClearOfTheDancingCat) {
    struct Size { int w, h; };
    for (const Size sz : {Size{720, 1280}, Size{1280, 720}, Size{1080, 2400}, Size{2400, 1080}}) {
        SCOPED_TRACE(std::to_string(sz.w) + "x" + std::to_string(sz.h));
        GameOptions o = PetHome::MemoryOptions();
        o.width = sz.w;
        o.height = sz.h;
        MusicRoom h(o);
        h.Enter();
        for (const char* skriven : {"DugmeSettings", "MoreGamesDugme", "PlayMusicDugme", "DugmmeSnimanje", "DugmmePlay"})
            EXPECT_FALSE(h.active(skriven)) << skriven;
        const Camera& hud = *h.main().HudCamera.get();
        const Camera& cam = *h.game.engine().mainCamera();
        GameObject& macka = *h.game.engine().world().FindIncludingInactive("MackaCela");
        for (int ples = 0; ples < 2; ++ples) {
            for (int f = 0; f < 90; f += 3) {
                std::vector<std::pair<std::string, ScreenBox>> delovi;
                CatBoxes(macka, cam, delovi);
                ASSERT_GT(delovi.size(), 10u);
                for (const char* ime : {"DugmeKlavirSoba", "DugmeSnimaj"}) {
                    GameObject* d = h.game.engine().world().FindIncludingInactive(ime);
                    ASSERT_TRUE(d && d->activeInHierarchy()) << ime;
                    const ScreenBox b = BoxOf(hud, *d);
                    EXPECT_TRUE(b.Inside(Screen(sz.w, sz.h))) << ime << " " << b;
                    for (auto& [deo, k] : delovi)
                        ASSERT_FALSE(b.Overlaps(k)) << ime << " " << b << " over " << deo << " " << k << " dance "
                                                    << h.dance();
                }
                h.game.Frames(3);
            }
            h.music().PustiPesmu(3, "dugme");  // the other dance
            h.game.Frames(1);
        }
    }
}

// Without even the English file a song still has a title: one of the video titles.
TEST(MusicRoom, WithoutAnyLanguageFileASongIsTitledByAVideoTitle) {
    MusicRoom h;
    h.Enter();
    std::string root = Resources::root();
    Resources::SetRoot(::testing::TempDir());
    std::string t = h.music().NazivPesme(2);
    Resources::SetRoot(root);
    EXPECT_EQ(t, glavniEkran::NaziviKlipova[2]);
}

}  // namespace
}  // namespace purrlo::testing
