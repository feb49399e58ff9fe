// The first-run tour played through (kitchen, bathroom, end) and skipped, with the
// bottom bar it offers at each step and the state it leaves.
#include <algorithm>
#include <cmath>

#include "care/Kupatilo.h"
#include "care/care_home.h"
#include "care/kuhinja.h"

namespace purrlo::testing {
namespace {

using M = KontrolaMacke;
const char* kBottom[] = {"DugmeSobaIgra", "DugmeDressUp", "DugmeKuhinja", "DugmeKupatilo", "DugmeSpavacaSoba"};

struct Tour {
    PetHome h;
    Tour() {
        h.Seed({.sleep = 30, .play = 30, .dress = 30, .food = 30, .clean = 30});
        h.game.Store().DeleteKey("tutorijal");
        KontrolaEnergija::tutorijalUklj = true;
        h.game.Load(1);
        h.game.Frames(3);
    }
    // Which bottom buttons show, as a string of 0/1.
    std::string Bar() {
        std::string s;
        for (auto* b : kBottom) s += h.active(b) ? '1' : '0';
        return s;
    }
    // Which bottom buttons are highlighted.
    std::string Highlights() {
        std::string s;
        for (auto* b : kBottom) s += h.active((std::string(b) + "Iznad").c_str()) ? '1' : '0';
        return s;
    }
    bool ColumnsHidden() {
        for (auto* b : {"DugmeSettings", "MoreGamesDugme", "PlayMusicDugme", "DugmeKlavirSoba", "PoljubacDugme",
                        "PoklonDugme", "IgraDugme", "KlupkoDugme"})
            if (h.active(b)) return false;
        return true;
    }
    void ExpectEndState() {
        EXPECT_TRUE(h.game.Store().HasKey("tutorijal"));
        EXPECT_FALSE(h.main().aktivantutorijal);
        EXPECT_EQ(Bar(), "11111");
        EXPECT_EQ(Highlights(), "11111") << "all five until the next room switch";
        EXPECT_TRUE(h.active("TryThesePosleTutorijala"));
        EXPECT_FALSE(h.active("DugmmeSkip"));
        for (int i = 0; i < 4; ++i) EXPECT_FALSE(h.active(("Oblak" + std::to_string(i)).c_str())) << i;
        EXPECT_TRUE(h.active("GameRoom"));
        EXPECT_TRUE(h.active("DugmeSettings"));
        EXPECT_EQ(h.storeInt("EnergijaSpavacaSoba"), 85);
        EXPECT_EQ(h.storeInt("EnergijaSobaIgra"), 45);
        EXPECT_EQ(h.storeInt("EnergijaSobaDress"), 100);
        EXPECT_EQ(h.storeInt("EnergijaKuhinja"), 55);
        EXPECT_EQ(h.storeInt("EnergijaKupatilo"), 65);
    }
};

TEST(Tutorial, PlayedThroughKitchenAndBathroom) {
    Tour t;
    // Step 0: only the kitchen is offered, with cloud 0 and the hand.
    EXPECT_EQ(t.Bar(), "00100");
    EXPECT_TRUE(t.ColumnsHidden());
    EXPECT_TRUE(t.h.active("Oblak0"));
    EXPECT_TRUE(t.h.active("RukaPokazivac0"));
    EXPECT_TRUE(t.h.active("DugmmeSkip"));
    EXPECT_TRUE(t.h.main().aktivantutorijal);

    // Kitchen: only the second plate, never refilled.
    t.h.Tap("DugmeKuhinja");
    t.h.game.Wait(0.5f);
    EXPECT_EQ(t.Bar(), "00100");
    EXPECT_TRUE(t.h.active("Oblak1"));
    EXPECT_FALSE(t.h.active("Oblak0"));
    EXPECT_EQ(ShownFood(t.h, 0), -1);
    EXPECT_EQ(ShownFood(t.h, 2), -1);
    ASSERT_GE(ShownFood(t.h, 1), 0);
    ASSERT_TRUE(t.h.Run("press @HranaDrugiSlot*"));
    t.h.Move(ScreenNearMouth(t.h, 0.1f));
    t.h.Release(ScreenNearMouth(t.h, 0));
    ASSERT_EQ(ShownFood(t.h, 1), -1);
    t.h.game.Wait(4);
    EXPECT_EQ(ShownFood(t.h, 1), -1) << "no refill during the tour";
    // After the meal the bathroom is offered too.
    EXPECT_EQ(t.Bar(), "00110");
    EXPECT_TRUE(t.h.active("Oblak2"));
    EXPECT_TRUE(t.h.active("RukaPokazivac1"));

    // Bathroom: cloud 3 and, at cleanliness 50 or less, the flies.
    t.h.Tap("DugmeKupatilo");
    t.h.game.Frames(2);
    EXPECT_EQ(t.Bar(), "00110");
    EXPECT_TRUE(t.h.active("Oblak3"));
    EXPECT_TRUE(t.h.active("Muve"));
    EXPECT_TRUE(t.ColumnsHidden());
    Kupatilo& k = *AnyObject(t.h, "KupatiloStvari")->parent()->Get<Kupatilo>();
    auto at = [&](float x, float y) { return ScreenOfWorld(t.h, {x, y, -1.5f}); };
    ASSERT_TRUE(t.h.Run("press @Sundjer"));
    for (int i = 0; i < 80; ++i) t.h.Move(at(0.2f * std::sin(i * 0.35f), 0.7f + 0.5f * std::cos(i * 0.25f)));
    t.h.Release(at(0, 0.7f));
    t.h.game.Wait(1);
    ASSERT_TRUE(t.h.Run("press @Tus"));
    for (int i = 0; i < 900 && k.brojPene() > 0; ++i)
        t.h.Move(at(0.42f * std::sin(i * 0.08f), 1.75f + 0.25f * std::sin(i * 0.03f)));
    ASSERT_EQ(k.brojPene(), 0);
    t.h.Release(at(0, 1.7f));
    EXPECT_FALSE(t.h.game.Store().HasKey("tutorijal"));
    t.h.game.Wait(3.2f);
    t.ExpectEndState();
}

TEST(Tutorial, SkippedFromTheFirstStepEndsTheSame) {
    Tour t;
    ASSERT_TRUE(t.h.active("DugmmeSkip"));
    t.h.Tap("DugmmeSkip");
    t.h.game.Frames(2);
    t.ExpectEndState();
    // Later steps are ignored once the tour is over.
    t.h.main().ProveriTutorijal(4);
    EXPECT_EQ(t.Bar(), "11111");
    EXPECT_FALSE(t.h.active("Oblak2"));
    // The first switch shows only the room's own highlight, also back in room 0.
    t.h.Tap("TryThesePosleTutorijala");
    t.h.Tap("DugmeKuhinja");
    EXPECT_EQ(t.Highlights(), "00100");
    t.h.Tap("DugmeSobaIgra");
    EXPECT_EQ(t.Highlights(), "10000");
}

TEST(Tutorial, RoomsWithoutAStepOnlyShowTheSkipButton) {
    Tour t;
    t.h.main().ProveriTutorijal(6);
    EXPECT_EQ(t.Bar(), "00100");
    EXPECT_TRUE(t.h.active("DugmmeSkip"));
    EXPECT_TRUE(t.h.active("Oblak0"));
}

}  // namespace
}  // namespace purrlo::testing
