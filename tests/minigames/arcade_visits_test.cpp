// Whole visits to Cat vs. Spikes, Food Drop and Cat vs. Dog: from the pet home's
// mini-games hub into the game, its launch counter, a lost game, the end screen's
// Quit and back into the hub; each visit replays to the same trace.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/shared_flags.h"
#include "home/pet_home.h"
#include "minigames/common/KrajIgrice.h"
#include "shell/Komunikacija.h"

namespace purrlo::testing {
namespace {

struct Visit {
    const char* button;
    int scene;
    const char* counterMessage;  // "" when the game has none
    const char* counterKey;
    const char* play;            // from the game's first frame to its end screen
    const char* scoreMessage;
};

const Visit kVisits[] = {
    {"5Igra", 5, "PovecajSpikes", "brojSpikes", "press 360 900\nrelease 360 900\nwait 4", "ScorezaCatSpikes"},
    {"3Igra", 3, "PovecajFood", "brojFood", "press 360 900\nrelease 360 900\nwait 3\npress 700 900\nwait 40",
     "SkorZaFoodDrop"},
    {"4Igra", 4, "", "", "wait 0.5\npress 360 500\nrelease 360 500\nwait 0.3\npress 360 500\nrelease 360 500\n"
                           "press 360 500\nrelease 360 500\npress 360 500\nrelease 360 500\nwait 3",
     "WatchOutScore"},
};

int Count(HeadlessGame& g, const std::string& event) {
    auto ev = g.Events();
    return static_cast<int>(std::count(ev.begin(), ev.end(), event));
}

std::vector<std::string> PlayVisit(const Visit& v) {
    KrajIgrice::BrojSmrti = 1;
    PetHome h(PetHome::MemoryOptions());
    Komunikacija::ImaNet = false;
    h.game.Load(0);
    h.game.Frames(1);
    h.Open();
    EXPECT_TRUE(h.game.Run("tap @MoreGamesDugme\nwait 0.45"));
    GameObject* card = h.game.engine().world().FindIncludingInactive(v.button);
    GameObject* column = card ? card->parent() : nullptr;
    if (column) column->localPosition.y = -card->localPosition.y;  // the card in the middle
    h.game.Frames(1);
    EXPECT_TRUE(h.game.Run(std::string("tap @") + v.button + "\nframes 1"));
    EXPECT_EQ(h.game.engine().currentScene(), v.scene);
    EXPECT_TRUE(h.game.Run(v.play));
    EXPECT_TRUE(CatFlags::UsaoUMiniIgricu);
    if (*v.counterMessage) {
        EXPECT_EQ(Count(h.game, "msg brojacAchivement " + std::string(v.counterMessage)), 1);
        EXPECT_EQ(h.game.Store().GetInt(v.counterKey), 1);
    } else {
        EXPECT_FALSE(h.game.TraceContains("msg brojacAchivement"));
    }
    EXPECT_TRUE(h.game.TraceContains(std::string("msg Komunikacija ") + v.scoreMessage));
    EXPECT_TRUE(CatFlags::PoceoDaIgraMiniIgricu);
    EXPECT_TRUE(h.game.TraceContains("msg Komunikacija Reklame \"KrajMiniIgrice\"")) << "the first game over";
    EXPECT_TRUE(h.game.Run("tap @Quit\nframes 3"));
    EXPECT_EQ(h.game.engine().currentScene(), 1);
    GameObject* hub = h.game.engine().world().FindIncludingInactive("MiniGamesEkran");
    EXPECT_TRUE(hub && hub->activeInHierarchy()) << "back from the game: the hub";
    EXPECT_EQ(h.game.engine().time().timeScale(), 1);
    return h.game.Events();
}

TEST(ArcadeVisits, FromTheHubIntoEachGameAndBackReplayingTheSameTrace) {
    for (const Visit& v : kVisits) {
        SCOPED_TRACE(v.button);
        const auto first = PlayVisit(v);
        const auto second = PlayVisit(v);
        EXPECT_EQ(first, second);
    }
}

}  // namespace
}  // namespace purrlo::testing
