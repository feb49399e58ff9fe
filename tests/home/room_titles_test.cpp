// The rooms' titles: every room's name on a plate of its own, at one size in every
// language, inside its plate, on tall and wide screens.
#include "game/scene_kit.h"
#include "home/pet_home.h"
#include "support/screen_box.h"

namespace purrlo::testing {
namespace {

TEST(RoomTitles, EveryRoomNameSitsOnItsPlateAtTheTitleSize) {
    struct Size { int w, h; };
    const float kVelicina = kit::TitleDef{}.size;
    for (const char* jezik : {"Arapski", "Tajlandski", "Francuski", "Ruski", "Engleski"}) {
        for (const Size sz : {Size{720, 1280}, Size{1280, 720}}) {
            SCOPED_TRACE(std::string(jezik) + " " + std::to_string(sz.w) + "x" + std::to_string(sz.h));
            GameOptions o = PetHome::MemoryOptions();
            o.width = sz.w;
            o.height = sz.h;
            PetHome h(o);
            h.Open({}, "ne", 0, {{"jezik", jezik}});
            const Camera& hud = *h.main().HudCamera.get();
            for (int soba : {0, 1, 2, 3, 4, 6, 7}) {
                const std::string ime = "NaslovSobe" + std::to_string(soba);
                SCOPED_TRACE(ime);
                GameObject* naslov = h.game.engine().world().FindIncludingInactive(ime);
                ASSERT_TRUE(naslov);
                const auto* t = naslov->Get<TextRenderer>();
                ASSERT_TRUE(t);
                EXPECT_FALSE(t->text.empty());
                // Only the text's own fit may shrink a long name, never the language file.
                EXPECT_FLOAT_EQ(t->characterSize * t->scale, kVelicina);
                GameObject* ploca = naslov->FindChild("Plocica");
                ASSERT_TRUE(ploca && ploca->Get<RectRenderer>()) << "on a plate";
                const ScreenBox p = BoxOfSize(hud, *ploca, ploca->Get<RectRenderer>()->size);
                const ScreenBox b = BoxOfSize(hud, *naslov, {t->maxWidth, t->characterSize * t->scale});
                EXPECT_GT(t->maxWidth, 0.f);
                EXPECT_TRUE(b.Inside(p)) << b << " on " << p;
                EXPECT_TRUE(p.Inside(Screen(sz.w, sz.h))) << p;
            }
        }
    }
}

}  // namespace
}  // namespace purrlo::testing
