// The screen switcher: one overlay at a time, the mini-game return, bad numbers.
#include "home/pet_home.h"

namespace purrlo::testing {
namespace {

TEST(Switcher, ReturnFromAMiniGameOpensTheHubOnceThenBehavesNormally) {
    PetHome h;
    kontrolaEkrana::izIgrica = true;  // what a mini-game sets before loading scene 1
    h.Open();
    EXPECT_EQ(h.main().trenutnaSoba, 0);
    EXPECT_TRUE(h.screenShown(4));
    EXPECT_TRUE(KontrolaMacke::paliMiniGamesizLevoMenija);
    // Opening the home uses up the flag, so the hub comes up by itself only this once and the
    // UpaliEkran calls below replace one another as usual.
    EXPECT_FALSE(kontrolaEkrana::izIgrica);
    h.screens().UpaliEkran(7);
    EXPECT_TRUE(h.screenShown(7));
    EXPECT_FALSE(h.screenShown(4));
    h.screens().UpaliEkran(5);
    EXPECT_FALSE(h.screenShown(7));
    EXPECT_TRUE(h.active("Ekran5"));
}

TEST(Switcher, NumberOutsideTheListShowsNothingAndIsLogged) {
    PetHome h;
    h.Open();
    h.screens().UpaliEkran(2);
    // 0 and -3 lie below the list, 10 and 42 above it. Screen 2 was opened first, so the pass for
    // 0 also proves that a bad number hides the screen that was showing.
    for (int n : {0, -3, 10, 42}) {
        h.screens().UpaliEkran(n);
        for (int k = 1; k <= 9; ++k) EXPECT_FALSE(h.screenShown(k)) << n << " " << k;
    }
    EXPECT_TRUE(h.game.TraceContains("UpaliEkran"));
}

TEST(Switcher, VideoWatchedDialogShowsAndCloses) {
    PetHome h;
    h.Open();
    h.game.engine().Send("KontrolaEkrana", "UpaliOdgledaoVideo");
    EXPECT_TRUE(h.active("WatchedVideoDijalog"));
    h.Tap("OKDuggme");
    EXPECT_FALSE(h.active("WatchedVideoDijalog"));
}

}  // namespace
}  // namespace purrlo::testing
