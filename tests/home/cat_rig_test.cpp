// The cat rig: every reaction number has a clip on the real rig, the controller
// plays it, and the mouths follow their parameters.
#include "home/cat_rig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>

#include "platform/camera.h"
#include "platform/clock.h"
#include "platform/resources.h"
#include "platform/store.h"

namespace purrlo {
namespace {

// Checks the rig made by BuildCat against the real assets: states and clips for the reaction
// numbers, the parts and sprites the clips name, poses, mouths, touch zones, glasses and outfits.
// The fixture builds a new engine and rig for each test; Play sets MackaAnimacija and runs frames,
// after which the tests read parts, rays or the animator's state. The number sets below are the
// expected list, so adding or removing a reaction means changing them too. The last test works
// without the fixture, because it points the shared asset root at a folder that does not exist.
const std::set<int> kNumbers = {1,  2,  3,  5,  6,  7,  8,  12, 13, 14, 15, 16, 17, 18, 19, 20,
                                21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 34, 35, 36, 40,
                                42, 100, 101};
// A subset of kNumbers: these clips must loop, and every other number's clip must not.
const std::set<int> kLooping = {1, 2, 3, 16, 19, 35, 36, 42, 100, 101};

class CatRigTest : public ::testing::Test {
protected:
    void SetUp() override {
        Resources::SetRoot(PURRLO_SOURCE_ASSETS);
        engine_ = std::make_unique<Engine>(std::make_unique<MemoryStore>(),
                                           std::make_unique<ManualClock>(), 7);
        holder_ = &engine_->world().Create("KontrolaMacke");
        rig_ = BuildCat(*engine_, *holder_);
        ASSERT_NE(rig_.root, nullptr);
        ASSERT_NE(rig_.animator, nullptr);
        ASSERT_NE(rig_.animator->controller, nullptr);
    }

    // Runs whole frames until the summed steps reach the asked time, so it can end up to about a
    // frame late; zero seconds runs none.
    void Advance(float seconds) {
        for (float t = 0; t < seconds; t += 1.f / 60) engine_->Frame(1.f / 60);
    }
    void Play(int n, float seconds) {
        rig_.animator->SetInteger("MackaAnimacija", n);
        Advance(seconds);
    }
    // A missing part fails the test but yields the root, so callers always get a valid reference
    // and the remaining checks still run.
    GameObject& Part(const std::string& path) {
        GameObject* g = rig_.root->FindChild(path);
        EXPECT_NE(g, nullptr) << path;
        return g ? *g : *rig_.root;
    }
    // Looks the state up through the controller's own transitions: one from "any" with the
    // condition MackaAnimacija eq n names the target, and lround turns the stored value into a
    // whole number for the comparison. The first match wins; null means no such transition leads
    // to an existing state. The pointer refers into the controller, so it must not outlive the
    // rig.
    const ControllerState* StateFor(int n) const {
        for (const Transition& t : rig_.animator->controller->transitions)
            for (const Condition& c : t.conditions)
                if (t.from == "any" && c.param == "MackaAnimacija" && c.op == "eq" && std::lround(c.value) == n)
                    for (const ControllerState& s : rig_.animator->controller->states)
                        if (s.name == t.to) return &s;
        return nullptr;
    }

    std::unique_ptr<Engine> engine_;
    GameObject* holder_ = nullptr;
    CatRig rig_;
};

TEST_F(CatRigTest, EveryAnimationNumberHasAClipWithItsLength) {
    // Indices run from 0 to 101, the highest reaction, so a number can be used directly as an
    // index. The loop depends on this size, hence the assert.
    ASSERT_EQ(rig_.clipLengths.size(), 102u);
    for (int n = 0; n < 102; ++n) {
        const ControllerState* state = StateFor(n);
        // Gaps such as 4 and 9 must have neither a state nor a length; a length of 0 marks them.
        if (!kNumbers.count(n)) {
            EXPECT_EQ(state, nullptr) << n;
            EXPECT_EQ(rig_.clipLengths[n], 0.f) << n;
            continue;
        }
        ASSERT_NE(state, nullptr) << "no state for " << n;
        ClipPtr clip = Resources::LoadClip("anim/cat/" + state->clip);
        ASSERT_NE(clip, nullptr) << state->clip;
        EXPECT_GT(clip->length, 0.f) << n;
        EXPECT_FLOAT_EQ(rig_.clipLengths[n], clip->length) << n;
        EXPECT_EQ(clip->loop, kLooping.count(n) == 1) << n;
    }
}

TEST_F(CatRigTest, EveryTrackOfEveryClipMovesAPartOfTheRig) {
    // cat_rest and the blend layers' clips join those of the states. A clip named twice is simply
    // checked twice.
    std::vector<std::string> clips = {"cat_rest"};
    for (const ControllerState& s : rig_.animator->controller->states) clips.push_back(s.clip);
    for (const BlendLayer& b : rig_.animator->controller->blends) clips.push_back(b.clip);
    const std::set<std::string> props = {"position", "rotation", "scale", "color", "active", "sprite"};
    for (const std::string& name : clips) {
        ClipPtr clip = Resources::LoadClip("anim/cat/" + name);
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_FALSE(clip->tracks.empty()) << name;
        for (const Track& t : clip->tracks) {
            // Tracks refer to rig parts by path, so renaming a part without its clips fails here.
            EXPECT_NE(rig_.root->FindChild(t.path), nullptr) << name << ": " << t.path;
            EXPECT_TRUE(props.count(t.property)) << name << ": " << t.property;
            for (const Keyframe& k : t.keys) {
                EXPECT_GE(k.t, 0.f) << name;
                // The small margin forgives rounding in a key placed right at the clip's end.
                EXPECT_LE(k.t, clip->length + 1e-4f) << name;
                if (t.property == "sprite") {
                    EXPECT_NE(Resources::LoadSprite(k.text), nullptr) << name << ": " << k.text;
                }
            }
        }
    }
}

TEST_F(CatRigTest, SettingTheNumberPlaysItsStateAndHoldsOneShotsAtTheirEnd) {
    for (int n : kNumbers) {
        // 0.05 s is enough for the animator to name the new state, though the pose may still be
        // fading in.
        Play(n, 0.05f);
        const ControllerState* state = StateFor(n);
        ASSERT_NE(state, nullptr);
        EXPECT_EQ(rig_.animator->currentState(), state->name) << n;
    }
    // Lying down ends lying: it must stay down until the sleep loop takes over.
    Play(1, 0.5f);
    // The clip of 7 does not loop, so after 2 s the body should still be squashed to 0.68 of its
    // height.
    Play(7, 2.0f);
    EXPECT_EQ(rig_.animator->currentState(), StateFor(7)->name);
    EXPECT_NEAR(Part("Rig/Telo").localScale.y, 0.68f, 0.01f);
    // Nothing a reaction bent is left bent in the next one, once the fade into it is over.
    Play(1, 0.2f);
    // These are the standing values: body at full height, left paw at 8 degrees, head at 1.3.
    EXPECT_NEAR(Part("Rig/Telo").localScale.y, 1.f, 0.01f);
    EXPECT_NEAR(Part("Rig/RukaL").localEulerAngles.z, 8.f, 0.5f);
    EXPECT_NEAR(Part("Rig/Glava").localPosition.y, 1.3f, 0.01f);
}

TEST_F(CatRigTest, MouthsOpenWithTheirParametersOnlyInTheirOwnReactions) {
    GameObject& food = Part("Rig/Glava/UstaHrana");
    GameObject& foodOpen = Part("Rig/Glava/UstaHrana/Otvor");
    Play(36, 0.1f);
    for (float jede : {0.f, 0.5f, 1.f}) {
        rig_.animator->SetFloat("JedeFloat", jede);
        // The parameter takes effect as frames run, so some must pass before the scale is read.
        // The opening follows JedeFloat one to one on both axes.
        Advance(0.05f);
        EXPECT_TRUE(food.activeInHierarchy());
        EXPECT_NEAR(foodOpen.localScale.x, jede, 0.01f) << jede;
        EXPECT_NEAR(foodOpen.localScale.y, jede, 0.01f) << jede;
    }
    // Chewing follows a drag that left JedeFloat high: the food mouth is gone.
    Play(40, 0.1f);
    EXPECT_FALSE(food.activeInHierarchy());

    GameObject& talk = Part("Rig/Glava/UstaPrica");
    GameObject& talkOpen = Part("Rig/Glava/UstaPrica/Otvor");
    Play(35, 0.1f);
    // This mouth is fully open at 0.8 already, so the height is pricanje / 0.8: 0.4 gives 0.5.
    for (auto [pricanje, open] : {std::pair{0.f, 0.f}, {0.4f, 0.5f}, {0.8f, 1.f}}) {
        rig_.animator->SetFloat("PricanjeFloat", pricanje);
        Advance(0.05f);
        EXPECT_TRUE(talk.activeInHierarchy());
        EXPECT_NEAR(talkOpen.localScale.y, open, 0.01f) << pricanje;
    }
    Play(1, 0.1f);
    EXPECT_FALSE(talk.activeInHierarchy());
}

// The points are world x and y; an empty zone name means that the ray must hit nothing, as above
// the head or beside the body.
TEST_F(CatRigTest, TouchZonesLieWhereTheCatIsDrawn) {
    struct Case { Vec2 point; const char* zone; };
    const Case cases[] = {
        {{0, 2.3f}, "GlavaKol"},  {{0.5f, 1.8f}, "GlavaKol"}, {{0, 0.55f}, "StomakKol"},
        {{0.2f, 0.15f}, "StomakKol"}, {{-0.62f, 0.75f}, "LevaRukaKol"}, {{0.62f, 0.75f}, "DesnaRukaKol"},
        {{0.5f, 0.9f}, "DesnaRukaKol"}, {{-0.3f, -0.3f}, "NogaKol"}, {{0.3f, -0.3f}, "NogaKol"},
        {{0, 3.3f}, ""}, {{1.4f, 0.5f}, ""},
    };
    auto hitName = [&](Vec2 p) {
        // The ray runs parallel to the z axis, so the point's x and y hold at every depth, with no
        // perspective shift. A miss becomes an empty string to match the table.
        auto hit = Raycast(engine_->world(), Ray{{p.x, p.y, -9.3f}, {0, 0, 1}}, 50);
        return hit ? hit->object->name : std::string();
    };
    for (const Case& c : cases) EXPECT_EQ(hitName(c.point), c.zone) << c.point.x << "," << c.point.y;
    // Paws laid on the belly (tickles, purring, hunger) leave the belly touchable.
    for (int n : {14, 19, 21, 22, 40}) {
        // Half a second lets the fade finish, so the paws lie in the reaction's own pose when the
        // rays are sent.
        Play(n, 0.5f);
        EXPECT_EQ(hitName({0, 0.6f}), "StomakKol") << n;
        EXPECT_EQ(hitName({0.15f, 0.9f}), "StomakKol") << n;
    }
    Play(1, 0.05f);
    // The bathroom's foam zone is all belly.
    for (float x : {-0.29f, 0.f, 0.29f})
        for (float y : {0.15f, 0.7f, 1.1f}) {
            auto hit = Raycast(engine_->world(), Ray{{x, y, -9.3f}, {0, 0, 1}}, 50);
            ASSERT_TRUE(hit.has_value()) << x << "," << y;
        }
    // The mouth marker sits on the drawn mouth, behind the plane food is held in.
    ASSERT_NE(rig_.mouthPoint, nullptr);
    Vec3 mouth = rig_.mouthPoint->position();
    Vec3 drawn = Part("Rig/Glava/Usta").position();
    // Depth is zeroed on both sides so that only the offset in the picture counts; depth has its
    // own check next.
    EXPECT_LT(Vec3::Distance({mouth.x, mouth.y, 0}, {drawn.x, drawn.y, 0}), 0.1f);
    // Larger z is farther from the viewer at -9.3, so a marker beyond -0.5 lies behind that plane.
    EXPECT_GT(mouth.z, -0.5f);
}

TEST_F(CatRigTest, GlassesStartHiddenAndEveryOutfitFitsTheBody) {
    ASSERT_GE(rig_.glasses.size(), 3u);
    for (GameObject* g : rig_.glasses) {
        EXPECT_FALSE(g->activeSelf());
        EXPECT_NE(g->Get<SpriteRenderer>()->sprite, nullptr);
    }
    // A null texture means that no outfit is worn.
    EXPECT_EQ(rig_.outfitMaterial->mainTexture, nullptr);
    Sprite body = Resources::LoadSprite("art/cat/body.svg");
    ASSERT_NE(body, nullptr);
    for (int i = 0; i <= 10; ++i) {
        Sprite outfit = Resources::LoadTexture("Odela/Textura" + std::to_string(i));
        ASSERT_NE(outfit, nullptr) << i;
        // The sizes must be equal, not just close, since the outfit is fitted over the body
        // drawing.
        EXPECT_EQ(outfit->worldSize(), body->worldSize()) << i;
    }
}

// Root and cache are shared by all tests in the program. The cache is cleared first, or assets
// loaded earlier would stand in for the missing files, and both are put back at the end for the
// tests that follow.
TEST(CatRigMissingAssets, BuildsAStillCatWithoutCrashing) {
    Resources::SetRoot("/nonexistent-purrlo-assets");
    Resources::ClearCache();
    Engine engine(std::make_unique<MemoryStore>(), std::make_unique<ManualClock>(), 1);
    GameObject& holder = engine.world().Create("KontrolaMacke");
    CatRig rig = BuildCat(engine, holder);
    ASSERT_NE(rig.root, nullptr);
    ASSERT_NE(rig.animator, nullptr);
    // The table keeps its 102 entries even without clips, so indexing by reaction number stays
    // valid.
    EXPECT_EQ(rig.clipLengths, std::vector<float>(102, 0.f));
    // 24 is a real reaction, so this asks the animator for something it has no clip for and runs
    // ten frames on it.
    rig.animator->SetInteger("MackaAnimacija", 24);
    for (int i = 0; i < 10; ++i) engine.Frame(1.f / 60);
    Resources::SetRoot(PURRLO_SOURCE_ASSETS);
    Resources::ClearCache();
}

}  // namespace
}  // namespace purrlo
