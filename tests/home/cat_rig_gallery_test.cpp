// Pictures of the cat in its reactions, for looking at rather than for checking:
//   test_home --gtest_also_run_disabled_tests --gtest_filter='CatGallery.*'
// writes cat_<n>.png (and a few dressed-up ones) into $PURRLO_GALLERY or the working folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <utility>

#include "game/scene_kit.h"
#include "home/cat_rig.h"
#include "platform/backend.h"
#include "platform/camera.h"
#include "platform/clock.h"
#include "platform/resources.h"
#include "platform/store.h"

namespace purrlo {
namespace {

// Builds a small scene with a perspective camera, a room background and the cat rig, then puts the
// rig through a table of reactions and saves an offscreen screenshot of each. The scene function
// runs when LoadSceneNow is called and leaves the rig in gCat, so gCat's parts can be used only
// after that. One rig serves all shots, so the loop resets glasses, outfit and animator parameters
// before each pose.
constexpr int kGalleryScene = 90;
CatRig gCat;
std::string gRoom = "art/home/bg_room0.svg";

const bool kRegistered = [] {
    SceneRegistry::Register(kGalleryScene, "cat-gallery", [](Engine& e) {
        GameObject& cam = e.world().Create("Main Camera");
        cam.tag = "MainCamera";
        cam.localPosition = {0, 1.3f, -9.3f};
        auto& c = cam.Add<Camera>();
        c.orthographic = false;
        c.fieldOfView = 60;
        GameObject& bg = e.world().Create("Pozadina");
        bg.localPosition = {0, 1.7f, 2};
        auto& r = bg.Add<SpriteRenderer>();
        r.sprite = Resources::LoadSprite(gRoom);
        r.size = {kit::kRoomBackgroundSize.x * 23.2f / 19.2f, kit::kRoomBackgroundSize.y * 23.2f / 19.2f};
        r.sortingOrder = 0;
        GameObject& holder = e.world().Create("KontrolaMacke");
        gCat = BuildCat(e, holder);
    });
    return true;
}();

TEST(CatGallery, DISABLED_Reactions) {
    Resources::SetRoot(PURRLO_SOURCE_ASSETS);
    const char* dir = std::getenv("PURRLO_GALLERY");
    std::string out = dir ? std::string(dir) + "/" : std::string();
    Engine engine(std::make_unique<MemoryStore>(), std::make_unique<ManualClock>(), 3);
    engine.LoadSceneNow(kGalleryScene);
    auto drawer = MakeOffscreenDrawer(720, 1280);
    ASSERT_NE(drawer, nullptr);
    // number, seconds into the clip, outfit (-1 none), glasses (-1 none)
    const struct { int n; float at; int outfit, glasses; } shots[] = {
        {1, 0.2f, -1, -1}, {2, 0.5f, -1, -1}, {6, 1.2f, -1, -1}, {42, 1.0f, -1, -1},
        {8, 1.8f, -1, -1}, {13, 0.4f, -1, -1}, {14, 1.0f, -1, -1}, {15, 1.0f, -1, -1},
        {19, 0.3f, -1, -1}, {21, 0.5f, -1, -1}, {24, 1.0f, -1, -1}, {25, 0.1f, -1, -1},
        {31, 0.45f, -1, -1}, {32, 1.0f, -1, -1}, {36, 0.3f, -1, -1}, {40, 0.36f, -1, -1},
        {100, 0.25f, -1, -1}, {18, 1.0f, 2, 1}, {1, 0.2f, 3, 2}, {1, 0.2f, 7, 3},
    };
    for (const auto& s : shots) {
        for (auto* g : gCat.glasses) g->SetActive(false);
        if (s.glasses >= 0) gCat.glasses[s.glasses]->SetActive(true);
        gCat.outfitMaterial->mainTexture =
            s.outfit >= 0 ? Resources::LoadTexture("Odela/Textura" + std::to_string(s.outfit)) : nullptr;
        // One frame at number 1 comes between shots, so a reaction is entered from there and not
        // straight from the previous one.
        gCat.animator->SetInteger("MackaAnimacija", 1);
        // JedeFloat opens the food mouth: the shot of 36 gets 0.8, and every other shot puts it
        // back to 0.
        gCat.animator->SetFloat("JedeFloat", s.n == 36 ? 0.8f : 0.f);
        engine.Frame(1.f / 60);
        gCat.animator->SetInteger("MackaAnimacija", s.n);
        for (float t = 0; t < s.at; t += 1.f / 60) engine.Frame(1.f / 60);
        // The outfit suffix keeps shots of the same number apart: 1 gives cat_1.png,
        // cat_1_outfit3.png and cat_1_outfit7.png. The glasses do not enter the name, so two shots
        // differing only in glasses would share a file.
        std::string name = out + "cat_" + std::to_string(s.n) +
                           (s.outfit >= 0 ? "_outfit" + std::to_string(s.outfit) : "") + ".png";
        EXPECT_TRUE(drawer->SaveScreenshot(engine, name)) << name;
    }
}

}  // namespace
}  // namespace purrlo
