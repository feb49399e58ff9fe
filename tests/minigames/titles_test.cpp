// The mini-games whose names the hub translates show the same names on their own
// title screens, in every script.
#include <gtest/gtest.h>

#include <string>

#include "game/numbers.h"
#include "home/pet_home.h"
#include "l10n/jezici.h"
#include "platform/render.h"
#include "platform/world.h"
#include "support/headless_game.h"

namespace purrlo::testing {
namespace {

// Checks that four mini-games show on their title screens the text the hub's entries hold for
// them, in four languages. Each pair of game and language gets its own HeadlessGame; the expected
// text is looked up first and then compared with the title object of the loaded scene.
TEST(MiniGameTitles, TitleScreensShowTheHubsNameInThePlayersLanguage) {
    struct Naslov { int scena; const char* putanja; int redUHubu; };
    const Naslov naslovi[] = {
        {2, "Objashnjenje/Naslov", 1},
        {3, "Uputstvo/ObjasnjenjeSve/Naslov", 2},
        {4, "ObjasnjenjeWatch/Sredina/Naslov", 3},
        {5, "Objashnjenje/Naslov", 4},
    };
    for (const Naslov& n : naslovi)
        for (const char* jezik : {"Nemacki", "Tajlandski", "Arapski", "Engleski"}) {
            SCOPED_TRACE(std::to_string(n.scena) + " " + jezik);
            const std::optional<std::string> ime = TekstUnosa("Lokalizacija/", jezik, tekst::PrvaIgra + n.redUHubu, true);
            ASSERT_TRUE(ime.has_value());
            GameOptions o;
            o.memoryStore = true;
            HeadlessGame g(o);
            ResetHouseFlags();
            g.Load(0);
            g.Frames(1);
            // Set before the mini-game loads, so that its texts are chosen in this language.
            g.Store().SetString("jezik", jezik);
            g.Load(n.scena);
            g.Frames(2);
            // Cut at the first slash: "Uputstvo/ObjasnjenjeSve/Naslov" gives the root Uputstvo,
            // found even while inactive, and the rest is searched below it.
            const std::string koren(n.putanja, std::string(n.putanja).find('/'));
            GameObject* r = g.engine().world().FindIncludingInactive(koren);
            ASSERT_NE(r, nullptr) << koren;
            GameObject* t = r->FindChild(std::string(n.putanja).substr(koren.size() + 1));
            ASSERT_NE(t, nullptr) << n.putanja;
            EXPECT_EQ(t->Get<TextRenderer>()->text, *ime);
        }
}

}  // namespace
}  // namespace purrlo::testing
