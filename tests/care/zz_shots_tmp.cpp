/*
 * Saves pictures of the opened gift and the sleeping cat for viewing by eye; it asserts nothing
 * about how they look.
 */
#include "care/care_home.h"
namespace purrlo::testing {
TEST(ZzShots, Rooms) {
    PetHome h;
    h.game.Store().SetInt("kolicinaPotoins", 3);
    h.Open({.sleep = 40});
    h.Tap("PoklonDugme");
    h.game.Wait(0.5f);
    h.Tap("PoklonceCol");
    h.game.Wait(0.3f);
    h.Run("screenshot /tmp/care/play.png");
    h.Tap("DugmeSpavacaSoba");
    h.game.Wait(0.3f);
    h.Tap("DugmeSpavanje");
    h.game.Wait(2.5f);
    h.Run("screenshot /tmp/care/bed.png");
}
}
