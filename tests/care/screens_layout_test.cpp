// Every screen of the house a player reaches, at every screen a player holds: each
// active button and text box inside the screen, no button under another interface
// object (see support/layout_check.h). One table of screens x sizes.
#include <functional>

#include "care/care_home.h"
#include "home/kontrolaEkrana.h"
#include "platform/capture.h"
#include "shell/Komunikacija.h"
#include "shell/loader_scene.h"
#include "support/layout_check.h"

namespace purrlo::testing {
namespace {

using M = KontrolaMacke;

struct Screen_ {
    const char* name;
    std::function<void(PetHome&)> open;
    bool home = true;  // false: the loader stays (the pet home is not opened)
    std::map<std::string, std::string> store = {};
};

void Tap(PetHome& h, const char* b) {
    h.Tap(b);
    h.game.Wait(1);
}

// The first-run tour up to its bathroom step: the kitchen's meal eaten first.
void TourToTheBathroom(PetHome& h) {
    h.Seed({.sleep = 30, .play = 30, .dress = 30, .food = 30, .clean = 30});
    h.game.Store().DeleteKey("tutorijal");
    KontrolaEnergija::tutorijalUklj = true;
    h.game.Load(1);
    h.game.Frames(3);
    h.Tap("DugmeKuhinja");
    h.game.Wait(0.5f);
    ASSERT_TRUE(h.Run("press @HranaDrugiSlot*"));
    h.Move(ScreenNearMouth(h, 0.1f));
    h.Release(ScreenNearMouth(h, 0));
    h.game.Wait(4);
    h.Tap("DugmeKupatilo");
    h.game.Frames(2);
    ASSERT_TRUE(h.active("Oblak3"));
}

const Screen_ kScreens[] = {
    {"loader", [](PetHome& h) { h.game.Frames(2); }, false},
    {"microphone dialog",
     [](PetHome& h) {
         h.game.engine().Send(scene0::kHub, "MikrofonEkran", std::string("nema"));
         h.game.Frames(2);
         ASSERT_TRUE(h.active(scene0::kMikrofon));
     },
     false},
    {"playroom", [](PetHome&) {}},
    {"dress-up", [](PetHome& h) { Tap(h, "DugmeDressUp"); }},
    {"kitchen", [](PetHome& h) { Tap(h, "DugmeKuhinja"); }},
    {"bathroom", [](PetHome& h) { Tap(h, "DugmeKupatilo"); }},
    {"bathroom, dirty cat", [](PetHome& h) { Tap(h, "DugmeKupatilo"); }, true, {{"EnergijaKupatilo", "20"}}},
    {"bedroom", [](PetHome& h) { Tap(h, "DugmeSpavacaSoba"); }},
    {"music room", [](PetHome& h) { Tap(h, "PlayMusicDugme"); }},
    {"piano", [](PetHome& h) { Tap(h, "DugmeKlavirSoba"); }},
    {"hungry cat's cloud",
     [](PetHome& h) {
         h.game.engine().world().FindIncludingInactive("OblacicGladnaMacka")->SetActive(true);
         h.game.Frames(1);
     },
     true, {{"EnergijaKuhinja", "10"}}},
    {"listening cat",
     [](PetHome& h) {
         for (int i = 0; i < 600 && !h.active("SlushanjeObjekat"); ++i) h.game.Frames(1);
         ASSERT_TRUE(h.active("SlushanjeObjekat"));
     }},
    {"tour: bathroom step", &TourToTheBathroom, false},
    {"settings", [](PetHome& h) { Tap(h, "DugmeSettings"); }},
    {"settings: how to play", [](PetHome& h) { Tap(h, "DugmeSettings"), Tap(h, "DuggmmeHowToPlay"); }},
    {"settings: share and contact", [](PetHome& h) { Tap(h, "DugmeSettings"), Tap(h, "DugmmeShareContact"); }},
    {"settings: credits", [](PetHome& h) { Tap(h, "DugmeSettings"), Tap(h, "DugmmeCredits"); }},
    {"rating", [](PetHome& h) { ASSERT_TRUE(h.active("RateEkran")); }, true, {{"rate", "4"}}},
    {"rating: second step", [](PetHome& h) { Tap(h, "Happy"); }, true, {{"rate", "4"}}},
    {"video advert", [](PetHome& h) { Tap(h, "DugmeSpavacaSoba"), Tap(h, "DugmePotion"); }, true,
     {{"kolicinaPotoins", "0"}}},
    {"video watched",
     [](PetHome& h) {
         Tap(h, "DugmeSpavacaSoba"), Tap(h, "DugmePotion"), Tap(h, "WatchDuggme");
         h.game.Wait(3);
         ASSERT_TRUE(h.active("WatchedVideoDijalog"));
     },
     true, {{"kolicinaPotoins", "0"}}},
    {"mini-games hub", [](PetHome& h) { Tap(h, "MoreGamesDugme"); }},
};

// Legitimate exceptions, with their reasons.
void Allow(LayoutCheck& c) {
    for (const char* card : {"1Igra", "2Igra", "3Igra", "4Igra", "5Igra", "MasterMind", "IksOks"})
        c.Allow(card, "the hub's cards scroll: the column runs on under the header and the bottom bar");
    c.Allow("HubZaglavlje", "the hub's header runs off the top edge (its buttons stay inside)", "outside");
    c.Allow("HubDno", "the hub's bottom bar runs off the bottom edge (its buttons stay inside)", "outside");
    c.Allow("HubDno", "the hub's bottom bar runs on under the gesture bar (its buttons stay inside)", "unsafe");
    c.Allow("HubZaglavlje", "the hub's close button stands on its header", "overlaps MiniDuugmmeClose");
    c.Allow("CloseSviranjeDuggme", "the keyboard's close button is drawn on its case", "stands on Kuciste");
    c.Allow("*Kol", "the cat's touch zones overlap one another, and food and toys held in front of it", "covered");
    c.Allow("*Kol", "the cat's touch zones overlap one another", "overlaps");
}

// Phones with a notch and a gesture bar, upright and on their side.
struct WithInsets {
    ScreenSize size;
    SafeInsets safe;
};
std::vector<WithInsets> Sizes() {
    std::vector<WithInsets> out;
    for (const ScreenSize& z : kScreenSizes) out.push_back({z, {}});
    out.push_back({{1080, 2400, "1080x2400 with a notch"}, {0, 130, 0, 70}});
    out.push_back({{2400, 1080, "2400x1080 with a notch"}, {130, 0, 130, 60}});
    return out;
}

TEST(ScreensLayout, EveryScreenFitsEverySize) {
    for (const Screen_& s : kScreens)
        for (const auto& [z, safe] : Sizes()) {
            SCOPED_TRACE(std::string(s.name) + " at " + z.name);
            ResetHouseFlags();
            Komunikacija::ImaNet = false;
            GameOptions o = PetHome::MemoryOptions();
            o.width = z.w;
            o.height = z.h;
            o.simulatedAds = true;
            o.safe = safe;
            PetHome h(o);
            h.game.Store().SetString("MikrofonDozvola", "sadsa");
            h.game.Load(0);
            h.game.Frames(1);
            std::map<std::string, std::string> extra = s.store;
            if (s.home) {
                Needs n;
                if (extra.count("EnergijaKuhinja")) n.food = std::stoi(extra["EnergijaKuhinja"]);
                if (extra.count("EnergijaKupatilo")) n.clean = std::stoi(extra["EnergijaKupatilo"]);
                extra.erase("EnergijaKuhinja");
                extra.erase("EnergijaKupatilo");
                for (auto& [k, v] : extra)
                    if (k == "rate" || k == "kolicinaPotoins") h.game.Store().SetInt(k, std::stoi(v));
                h.Open(n);
            }
            s.open(h);
            LayoutCheck check(h.game.engine());
            Allow(check);
            check.KeepClear("OblacicGladnaMacka").KeepClear("Rep").KeepClear("Kuciste").KeepClear("SlushanjeObjekat");
            // Cards, the microphone dialog, the loader bar, the tour's hints, the room buttons' rings.
            for (const char* whole : {"Karta", "Panel", "Okvir", "HintSundjer", "HintRuka", "HintTus", "DugmeSobaIgraIznad",
                                      "DugmeDressUpIznad", "DugmeKuhinjaIznad", "DugmeKupatiloIznad", "DugmeSpavacaSobaIznad"})
                check.KeepWhole(whole);
            for (const std::string& p : check.Problems()) ADD_FAILURE() << p;
        }
}

}  // namespace
}  // namespace purrlo::testing

namespace purrlo::testing {
namespace {

// Windows of odd shapes (the window itself stops at 320 px a side; headless screens
// go below), and a phone turned every frame: nothing crashes, and once the screen
// holds still every button of the room, the settings and the hub is where a finger
// reaches it.
TEST(ScreensLayout, OddWindowsAndTurnsEveryFrameKeepEveryButtonReachable) {
    struct Shape {
        int w, h;
    };
    const Shape kShapes[] = {{200, 200}, {4000, 300}, {300, 4000}, {320, 320}};
    const char* kOpen[] = {"", "DugmeSettings", "MoreGamesDugme"};
    for (const char* open : kOpen) {
        SCOPED_TRACE(*open ? open : "playroom");
        ResetHouseFlags();
        Komunikacija::ImaNet = false;
        PetHome h;
        h.game.Store().SetString("MikrofonDozvola", "sadsa");
        h.game.Load(0);
        h.game.Frames(1);
        h.Open();
        if (*open) Tap(h, open);
        ScreenInfo& s = h.game.engine().screen();
        for (int i = 0; i < 90; ++i) {  // turned sixty times a second for a second and a half
            s.width = i % 2 ? 2400 : 1080;
            s.height = i % 2 ? 1080 : 2400;
            h.game.Frames(1);
        }
        for (const Shape& z : kShapes) {
            SCOPED_TRACE(std::to_string(z.w) + "x" + std::to_string(z.h));
            s.width = z.w;
            s.height = z.h;
            h.game.Frames(2);
            LayoutCheck check(h.game.engine());
            Allow(check);
            for (const std::string& p : check.Problems()) ADD_FAILURE() << p;
        }
    }
}

}  // namespace
}  // namespace purrlo::testing
