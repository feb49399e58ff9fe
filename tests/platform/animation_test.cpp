// Clips and controllers as data files; sampling, direct playback and the animator.
#include <gtest/gtest.h>

#include "platform/animation.h"
#include "platform/render.h"

using namespace purrlo;

namespace {

// Parses clips and controllers from short XML strings, applies them to small object trees and
// advances them by explicit Step() calls, so each pose can be worked out by hand. A parsed clip is
// sampled directly, played by Animation, or put into a controller's clips, where Animator finds
// the one for its current state. The two animator fixtures give each state's clip a different
// value, so the object itself shows which clip was applied. Their tests set parameters first and
// then call Step(), which is where the transitions are taken.
constexpr const char* kPress = R"(
<clip name="click_Button" length="0.25">
  <track path="" property="scale">
    <key t="0.25" v="0.5 0.5"/>
    <key t="0" v="1 1"/>
  </track>
</clip>)";

// Uses EXPECT_TRUE because gtest's ASSERT macros work only in functions that return void.
ClipPtr Clip(const char* xml) {
    ClipPtr c = ParseClip(xml, "test");
    EXPECT_TRUE(c) << xml;
    return c;
}

// Builds cat / Glava / Oko, with sprites on the cat and the eye but not on the head. There is no
// "Rep", which the sampling test relies on as a missing target. Callers hold the returned pointer
// while they use raw pointers into the tree.
std::shared_ptr<GameObject> MakeCat() {
    auto cat = std::make_shared<GameObject>("cat");
    GameObject& head = cat->AddChild("Glava");
    head.AddChild("Oko").Add<SpriteRenderer>();
    cat->Add<SpriteRenderer>();
    return cat;
}

// kPress lists its later key first, 0.25 before 0, so the order checked here exists only if the
// parser sorts the keys.
TEST(ParseClip, ReadsTracksInTimeOrder) {
    ClipPtr c = Clip(kPress);
    EXPECT_EQ(c->name, "click_Button");
    EXPECT_FLOAT_EQ(c->length, 0.25f);
    EXPECT_FALSE(c->loop);
    ASSERT_EQ(c->tracks.size(), 1u);
    const Track& t = c->tracks[0];
    EXPECT_EQ(t.property, "scale");
    // Two numbers in each key make two components; the third, z, is then left alone when the clip
    // is sampled.
    EXPECT_EQ(t.components, 2);
    ASSERT_EQ(t.keys.size(), 2u);
    EXPECT_FLOAT_EQ(t.keys[0].t, 0);
    EXPECT_FLOAT_EQ(t.keys[1].v[0], 0.5f);

    // Without a length the clip lasts until its last key; the name defaults to the source.
    ClipPtr d = ParseClip("<clip loop='true'><track property='position'><key t='0.7' v='1 2 3'/></track></clip>", "walk");
    ASSERT_TRUE(d);
    EXPECT_EQ(d->name, "walk");
    EXPECT_FLOAT_EQ(d->length, 0.7f);
    EXPECT_TRUE(d->loop);
}

// A refused clip is a null pointer, not a partly read clip. The cases cover broken XML, an
// unusable length, an unknown property, a key without a usable time, values that are not finite
// numbers, five values in a key, and keys of one track with different numbers of values.
TEST(ParseClip, MalformedFilesAreRefused) {
    for (const char* xml : {
             "",
             "<clip",
             "<notclip/>",
             "<clip length='abc'/>",
             "<clip length='-1'/>",
             "<clip><track property='wobble'><key t='0' v='1'/></track></clip>",
             "<clip><track property='scale'><key v='1 1 1'/></track></clip>",
             "<clip><track property='scale'><key t='x' v='1 1 1'/></track></clip>",
             "<clip><track property='scale'><key t='0' v='big'/></track></clip>",
             "<clip><track property='scale'><key t='0' v='1 2 3 4 5'/></track></clip>",
             "<clip><track property='scale'><key t='0' v='1 1 1'/><key t='1' v='1'/></track></clip>",
             "<clip><track property='color'><key t='0' v='nan 1 1 1'/></track></clip>",
         }) {
        EXPECT_EQ(ParseClip(xml, "bad"), nullptr) << xml;
    }
}

TEST(AnimationClip, SamplesObjectsByPath) {
    ClipPtr c = Clip(R"(
<clip length="1">
  <track path="Glava" property="position"><key t="0" v="0 0"/><key t="1" v="2 4"/></track>
  <track path="Glava/Oko" property="color"><key t="0" v="1 1 1 1"/><key t="1" v="0 0 0 0"/></track>
  <track path="Glava/Oko" property="active"><key t="0" v="1"/><key t="0.5" v="0"/></track>
  <track path="Rep" property="rotation"><key t="0" v="0 0 90"/></track>
  <track property="rotation"><key t="0" v="0 0 0"/><key t="1" v="0 0 -90"/></track>
</clip>)");
    auto cat = MakeCat();
    GameObject* head = cat->FindChild("Glava");
    GameObject* eye = cat->FindChild("Glava/Oko");
    head->localPosition.z = 7;

    // Values run in a straight line between keys: at 0.25 the head's x is 2 x 0.25 = 0.5 and the
    // rotation -90 x 0.25 = -22.5. Only active is stepped and holds its last key's value, so the
    // eye is still on at 0.25 and off at 0.75.
    struct Case { float t; Vec3 head; float alpha; bool eyeOn; float rotZ; } cases[] = {
        {0.25f, {0.5f, 1, 7}, 0.75f, true, -22.5f},
        {0.75f, {1.5f, 3, 7}, 0.25f, false, -67.5f},
        {5.f, {2, 4, 7}, 0, false, -90},     // clamped to the end
        {-1.f, {0, 0, 7}, 1, true, 0},       // and to the start
    };
    // All cases use the same cat and the last one goes back to the start, so a value left over
    // from an earlier sample would show.
    for (const auto& k : cases) {
        SCOPED_TRACE(k.t);
        c->Sample(*cat, k.t);  // the missing "Rep" is skipped
        EXPECT_NEAR(head->localPosition.x, k.head.x, 1e-5);
        EXPECT_NEAR(head->localPosition.y, k.head.y, 1e-5);
        EXPECT_FLOAT_EQ(head->localPosition.z, 7);  // not animated: two numbers given
        EXPECT_NEAR(eye->Get<SpriteRenderer>()->color.a, k.alpha, 1e-5);
        EXPECT_EQ(eye->activeSelf(), k.eyeOn);
        EXPECT_NEAR(cat->localEulerAngles.z, k.rotZ, 1e-4);
    }

    // The looping counterpart to the clamped case above: halfway along a track from 0 to 4 gives
    // 2.
    ClipPtr loop = Clip("<clip length='2' loop='true'><track property='position'><key t='0' v='0'/><key t='2' v='4'/></track></clip>");
    loop->Sample(*cat, 5);  // 5 wraps to 1
    EXPECT_NEAR(cat->localPosition.x, 2, 1e-5);
}

TEST(Animation, PlaysForwardsAndBackwardsAndStopsAtTheEnd) {
    auto button = std::make_shared<GameObject>("DugmeKuhinja");
    auto& anim = button->Add<Animation>();
    anim.AddClip(Clip(kPress));

    // At speed 2 a step of 0.0625 s moves the clip by 0.125 s, half its length, so the scale is
    // halfway between 1 and 0.5.
    anim.Play("click_Button", 2);
    EXPECT_TRUE(anim.IsPlaying("click_Button"));
    EXPECT_FLOAT_EQ(button->localScale.x, 1);
    anim.Step(0.0625f);  // t = 0.125
    EXPECT_NEAR(button->localScale.x, 0.75f, 1e-5);
    EXPECT_FLOAT_EQ(button->localScale.z, 1);
    // Far past the end: the clip must land on its last pose and stop, without overshooting or
    // staying at the pose of the step before.
    anim.Step(1);
    EXPECT_FLOAT_EQ(button->localScale.x, 0.5f);  // the end value, exactly
    EXPECT_FALSE(anim.isPlaying());

    // Backwards, the clip starts at t = 0.25. After 0.2 s it is at 0.05, where the scale is 1 -
    // 0.5 x 0.05 / 0.25 = 0.9; the next 0.2 s would pass the start, so it is held at 0 and
    // playback ends.
    anim.Play("click_Button", -1);  // from the end back to the start
    EXPECT_FLOAT_EQ(button->localScale.x, 0.5f);
    anim.Step(0.2f);
    EXPECT_NEAR(button->localScale.x, 0.9f, 1e-5);
    anim.Step(0.2f);
    EXPECT_FLOAT_EQ(button->localScale.x, 1);
    EXPECT_FALSE(anim.isPlaying());

    anim.Play("no_such_clip");
    EXPECT_FALSE(anim.isPlaying());

    anim.AddClip(Clip("<clip name='pulseDugme' length='1' loop='true'><track property='scale'><key t='0' v='1'/><key t='1' v='2'/></track></clip>"));
    anim.Play("pulseDugme");
    // Two and a half rounds of a 1 s loop leave t = 0.5, so the scale is 1.5; a looping clip does
    // not stop by itself.
    anim.Step(2.5f);
    EXPECT_TRUE(anim.IsPlaying("pulseDugme"));
    EXPECT_NEAR(button->localScale.x, 1.5f, 1e-5);
}

// ---- Controllers and the animator ----

constexpr const char* kCatController = R"(
<controller>
  <param name="MackaAnimacija" type="int" default="1"/>
  <param name="JedeFloat" type="float" default="0"/>
  <param name="Spava" type="bool"/>
  <param name="Skoci" type="trigger"/>
  <state name="idle" clip="idle" default="true"/>
  <state name="hungry" clip="hungry"/>
  <state name="sleep" clip="sleep" speed="0.5"/>
  <state name="jump" clip="jump"/>
  <transition from="any" to="hungry"><when param="MackaAnimacija" op="eq" value="14"/></transition>
  <transition from="any" to="sleep"><when param="Spava" op="true"/></transition>
  <transition from="idle" to="jump"><when param="Skoci"/></transition>
  <transition from="hungry" to="idle" exit="true"/>
  <transition from="jump" to="idle" exit="true"/>
  <transition from="sleep" to="idle"><when param="Spava" op="false"/><when param="JedeFloat" op="gt" value="0.5"/></transition>
  <blend param="JedeFloat" clip="mouth"/>
</controller>)";

// Runs a cat with kCatController. Each state's clip holds one x position from 1 to 4, read by
// Marker(), while the blend clip changes the head's scale, so the two effects can be told apart.
// Animator::onParamChange is static and shared with other tests, so it is replaced in SetUp() and
// put back in TearDown().
class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A copy of the parsed controller, filled below with clips under the names that its states
        // and its blend refer to.
        auto c = std::make_shared<AnimatorController>(*ParseController(kCatController, "cat"));
        // Each state's clip marks the object so the test sees which one was sampled.
        for (auto [name, x] : {std::pair{"idle", 1}, {"hungry", 2}, {"sleep", 3}, {"jump", 4}}) {
            std::string xml = std::string("<clip name='") + name + "' length='1'><track property='position'><key t='0' v='" +
                              std::to_string(x) + "'/></track></clip>";
            c->clips[name] = ParseClip(xml, name);
        }
        c->clips["mouth"] = ParseClip("<clip length='2'><track path='Glava' property='scale'><key t='0' v='1'/><key t='2' v='3'/></track></clip>", "mouth");
        cat = MakeCat();
        anim = &cat->Add<Animator>();
        anim->controller = c;
        saved = Animator::onParamChange;
        // onParamChange is a plain function pointer, so the lambda cannot capture anything and
        // reaches the list through the static Changes().
        Animator::onParamChange = [](const std::string& n, const std::string& v) { Changes().push_back(n + "=" + v); };
        // The list outlives each test, so it has to be emptied for the next one.
        Changes().clear();
    }
    void TearDown() override { Animator::onParamChange = saved; }
    static std::vector<std::string>& Changes() {
        static std::vector<std::string> c;
        return c;
    }
    float Marker() const { return cat->localPosition.x; }

    std::shared_ptr<GameObject> cat;
    Animator* anim = nullptr;
    void (*saved)(const std::string&, const std::string&) = nullptr;
};

TEST_F(AnimatorTest, ParametersStartAtTheirDefaults) {
    EXPECT_EQ(anim->GetInteger("MackaAnimacija"), 1);
    EXPECT_FLOAT_EQ(anim->GetFloat("JedeFloat"), 0);
    EXPECT_FALSE(anim->GetBool("Spava"));
    EXPECT_TRUE(anim->HasParameter("Skoci"));
    EXPECT_FALSE(anim->HasParameter("Nema"));
    // An unknown name reads as 0 and does not fail; HasParameter() is what tells a missing
    // parameter from one that is 0.
    EXPECT_EQ(anim->GetInteger("Nema"), 0);
    anim->Step(0.1f);
    EXPECT_EQ(anim->currentState(), "idle");
    EXPECT_FLOAT_EQ(Marker(), 1);
}

TEST_F(AnimatorTest, TransitionsFollowTheRules) {
    anim->Step(0.1f);
    // 14 meets the condition for hungry. The step that enters a state leaves its time at 0, so the
    // 0.1 s below are not part of the 0.5 read later.
    anim->SetInteger("MackaAnimacija", 14);
    anim->Step(0.1f);
    EXPECT_EQ(anim->currentState(), "hungry");
    EXPECT_FLOAT_EQ(Marker(), 2);
    // Still 14: "any" never re-enters the current state, so the clip plays on and ends.
    anim->Step(0.5f);
    EXPECT_EQ(anim->currentState(), "hungry");
    EXPECT_FLOAT_EQ(anim->stateTime(), 0.5f);
    // Back to 1, or the "any" transition would lead into hungry again as soon as idle is reached.
    anim->SetInteger("MackaAnimacija", 1);
    // Transitions are checked before the time advances: this step brings the 1 s clip to 1.1, and
    // the exit is taken by the next step, however short.
    anim->Step(0.6f);  // the clip has now played once
    EXPECT_EQ(anim->currentState(), "hungry");
    anim->Step(0.01f);
    EXPECT_EQ(anim->currentState(), "idle");

    // A trigger is consumed by the transition it fires.
    anim->SetTrigger("Skoci");
    anim->Step(0.1f);
    EXPECT_EQ(anim->currentState(), "jump");
    EXPECT_FALSE(anim->GetBool("Skoci"));
    anim->Step(1.f);
    // jump has run its full second, so a step of no length is enough to take the exit.
    anim->Step(0.f);
    EXPECT_EQ(anim->currentState(), "idle");
    anim->Step(0.1f);
    EXPECT_EQ(anim->currentState(), "idle");  // not fired twice

    // "any" transitions win over the current state's own ones.
    anim->SetTrigger("Skoci");
    // From idle both jump and sleep are now possible.
    anim->SetBool("Spava", true);
    anim->Step(0.1f);
    EXPECT_EQ(anim->currentState(), "sleep");
    EXPECT_TRUE(anim->GetBool("Skoci"));  // untaken triggers stay set

    // Every condition of a transition must hold.
    anim->SetBool("Spava", false);
    anim->Step(0.1f);
    EXPECT_EQ(anim->currentState(), "sleep");
    anim->SetFloat("JedeFloat", 0.75f);
    anim->Step(0.1f);
    // Skoci is still set, but this step stops at idle and does not go on to jump.
    EXPECT_EQ(anim->currentState(), "idle");
}

TEST_F(AnimatorTest, SpeedEnableAndBlend) {
    anim->SetBool("Spava", true);
    // A step of 0 s enters sleep without using up time, so stateTime() starts at 0 for the sum
    // below.
    anim->Step(0.f);
    ASSERT_EQ(anim->currentState(), "sleep");
    anim->speed = 2;
    anim->Step(0.5f);  // state speed 0.5 x controller speed 2
    EXPECT_FLOAT_EQ(anim->stateTime(), 0.5f);

    anim->enabled = false;
    anim->SetBool("Spava", false);
    anim->SetFloat("JedeFloat", 0.9f);
    // Both conditions for leaving sleep hold now, so state and time stay put only because a
    // disabled animator ignores Step().
    anim->Step(1.f);
    EXPECT_EQ(anim->currentState(), "sleep");
    EXPECT_FLOAT_EQ(anim->stateTime(), 0.5f);
    anim->enabled = true;

    // The blend clip is sampled at param x length: 0.25 of 2 s -> scale 1.5.
    anim->SetFloat("JedeFloat", 0.25f);
    anim->Step(0.1f);
    EXPECT_NEAR(cat->FindChild("Glava")->localScale.x, 1.5f, 1e-5);
    // The parameter counts as 1 at most here, which gives 2 s and the last key's scale of 3.
    anim->SetFloat("JedeFloat", 7.f);  // held to the clip
    anim->Step(0.1f);
    EXPECT_NEAR(cat->FindChild("Glava")->localScale.x, 3.f, 1e-5);
}

// A report is sent when the stored value changes, so the repeated 19 is silent. Floats are written
// with just enough digits to read back as the same value, and with a decimal point even when
// whole: 1/3 becomes 0.33333334 and 2 becomes 2.0.
TEST_F(AnimatorTest, ReportsEveryRealParameterChange) {
    anim->SetInteger("MackaAnimacija", 1);  // the default: no change
    anim->SetInteger("MackaAnimacija", 19);
    anim->SetInteger("MackaAnimacija", 19);
    anim->SetFloat("JedeFloat", 0.5f);
    anim->SetFloat("JedeFloat", 1.f / 3.f);
    anim->SetFloat("JedeFloat", 2.f);
    anim->SetBool("Spava", true);
    anim->SetTrigger("Skoci");
    anim->ResetTrigger("Skoci");
    // The declared type wins over the setter: 4.7 is cut to 4, not rounded to 5, and reported as
    // an integer.
    anim->SetFloat("MackaAnimacija", 4.7f);  // kept an int
    EXPECT_EQ(Changes(), (std::vector<std::string>{"MackaAnimacija=19", "JedeFloat=0.5", "JedeFloat=0.33333334", "JedeFloat=2.0",
                                                   "Spava=true", "Skoci=true", "Skoci=false", "MackaAnimacija=4"}));
    EXPECT_EQ(anim->GetInteger("MackaAnimacija"), 4);
}

// A controller with a cross-fade: state clips mark x, y (a stepped value: the sprite)
// and the scale, the last state asks for a hard cut.
constexpr const char* kFadingController = R"(
<controller crossfade="0.1">
  <param name="n" type="int" default="0"/>
  <state name="a" clip="a" default="true"/>
  <state name="b" clip="b"/>
  <state name="cut" clip="cut"/>
  <transition from="any" to="a"><when param="n" op="eq" value="0"/></transition>
  <transition from="any" to="b"><when param="n" op="eq" value="1"/></transition>
  <transition from="any" to="cut"><when param="n" op="eq" value="2"/></transition>
</controller>)";

// Holds one cat with three poses: a has x 0 and eye scale 1, b has 1 and 3, cut has 5 and 2; the
// eye is active where x is above 0. Because a and b are 1 apart in x, X() reads directly as the
// progress of a fade from a to b.
class FadingAnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto c = std::make_shared<AnimatorController>(*ParseController(kFadingController, "fading"));
        ASSERT_FLOAT_EQ(c->crossFade, 0.1f);
        // The last argument is pasted in as a ready attribute, so an empty string gives a clip
        // that fades and " cut='true'" one that does not.
        auto clip = [](const char* name, float x, float eye, const char* cut) {
            std::string xml = std::string("<clip name='") + name + "' length='1'" + cut +
                              "><track property='position'><key t='0' v='" + std::to_string(x) +
                              "'/></track><track path='Glava/Oko' property='scale'><key t='0' v='" +
                              std::to_string(eye) + "'/></track><track path='Glava/Oko' property='active'><key t='0' v='" +
                              (x > 0 ? "1" : "0") + "'/></track></clip>";
            return ParseClip(xml, name);
        };
        c->clips["a"] = clip("a", 0, 1, "");
        c->clips["b"] = clip("b", 1, 3, "");
        c->clips["cut"] = clip("cut", 5, 2, " cut='true'");
        cat = MakeCat();
        anim = &cat->Add<Animator>();
        anim->controller = c;
        // Enters a and applies its pose, so the first change in a test has a pose to fade from.
        anim->Step(0.f);
    }
    float X() const { return cat->localPosition.x; }
    GameObject& Eye() const { return *cat->FindChild("Glava/Oko"); }

    std::shared_ptr<GameObject> cat;
    Animator* anim = nullptr;
};

TEST_F(FadingAnimatorTest, ANewStateFadesInFromTheLastPose) {
    ASSERT_FLOAT_EQ(X(), 0);
    anim->SetInteger("n", 1);
    std::vector<float> xs;
    // The fade of 0.1 s takes six frames of 1/60 s; eight leave room to see it end and x stay at
    // 1.
    for (int i = 0; i < 8; ++i) {
        anim->Step(1.f / 60);
        xs.push_back(X());
        // Every animated value is on the same way: the eye's scale follows x (1 -> 3).
        EXPECT_NEAR(Eye().localScale.x, 1 + 2 * X(), 1e-4f) << i;
        // The stepped value changes halfway.
        EXPECT_EQ(Eye().activeSelf(), X() >= 0.5f) << i;
    }
    EXPECT_GT(xs[0], 0.f) << "the first frame already moves";
    // An even fade would move x by 1/6, about 0.17, in one frame; the limit allows that or a
    // gentler start, but not a jump.
    EXPECT_LT(xs[0], 0.2f) << "...but only a little";
    for (size_t i = 1; i < xs.size(); ++i) EXPECT_GE(xs[i], xs[i - 1]) << i;
    EXPECT_FLOAT_EQ(xs.back(), 1.f) << "over after 0.1 s";
    EXPECT_FLOAT_EQ(anim->fadeWeight(), 1.f);
}

TEST_F(FadingAnimatorTest, AChangeDuringAFadeStartsWhereTheCatIsAndACutClipJumps) {
    anim->SetInteger("n", 1);
    // Three of the fade's six frames. The asserts below make sure that it is under way, since the
    // later comparisons would mean nothing at either end.
    for (int i = 0; i < 3; ++i) anim->Step(1.f / 60);
    const float midway = X();
    ASSERT_GT(midway, 0.05f);
    ASSERT_LT(midway, 0.95f);
    anim->SetInteger("n", 0);
    // The new fade must start from the blended pose. Starting from b would put x near 1, above
    // midway, and starting from a would put it at 0, below half of midway.
    anim->Step(1.f / 60);
    EXPECT_LT(X(), midway) << "on its way back";
    EXPECT_GT(X(), midway * 0.5f) << "from where it was, not from the other pose";

    // The fade back to a is still running; the cut clip ends it and shows its full pose in one
    // step.
    anim->SetInteger("n", 2);
    anim->Step(1.f / 60);
    EXPECT_FLOAT_EQ(X(), 5.f);
    EXPECT_FLOAT_EQ(Eye().localScale.x, 2.f);
    EXPECT_FLOAT_EQ(anim->fadeWeight(), 1.f);

    // A fresh start (an object back from a pool) shows its first pose at once.
    anim->SetInteger("n", 1);
    anim->Step(1.f / 60);
    ASSERT_LT(anim->fadeWeight(), 1.f);
    // Rebind() drops the running fade and returns n to its default 0, so the next step is in a.
    // Any blend with the old pose would leave x above 0.
    anim->Rebind();
    anim->Step(1.f / 60);
    EXPECT_FLOAT_EQ(X(), 0.f);
}

// Names are resolved while parsing, so an unknown target state or an unknown parameter in a
// condition or blend refuses the whole controller. So do an "eq" without a value, an unknown
// operator or type, a parameter without a name, and a cross-fade that is negative or not a number.
TEST(ParseController, MalformedControllersAreRefused) {
    for (const char* xml : {
             "<controller",
             "<controller/>",  // no states
             "<controller><param name='a' type='colour'/><state name='s'/></controller>",
             "<controller><param type='int'/><state name='s'/></controller>",
             "<controller><state name='s'/><transition from='s' to='t'/></controller>",
             "<controller><state name='s'/><transition to='s'><when param='nope' op='true'/></transition></controller>",
             "<controller><param name='a' type='int'/><state name='s'/><transition to='s'><when param='a' op='eq'/></transition></controller>",
             "<controller><param name='a' type='int'/><state name='s'/><transition to='s'><when param='a' op='about'/></transition></controller>",
             "<controller><state name='s'/><blend param='x' clip='c'/></controller>",
             "<controller crossfade='-1'><state name='s'/></controller>",
             "<controller crossfade='soon'><state name='s'/></controller>",
         }) {
        EXPECT_EQ(ParseController(xml, "bad"), nullptr) << xml;
    }
    // The state marked as default wins over the one that comes first.
    ControllerPtr ok = ParseController("<controller><state name='a'/><state name='b' default='true'/></controller>", "ok");
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->defaultState, "b");
}

}  // namespace

namespace purrlo {
namespace {

// Uses the fixture defined further up; gtest requires all tests of one suite to share a single
// fixture class.
TEST_F(AnimatorTest, RebindStartsAfreshKeepingTheSpeed) {
    anim->speed = -1.5f;
    anim->SetInteger("MackaAnimacija", 14);
    anim->SetTrigger("Skoci");
    // The transition is taken although the speed is negative, since its condition does not depend
    // on time.
    anim->Step(0.1f);
    ASSERT_EQ(anim->currentState(), "hungry");
    // State, time and parameters are back before any further Step(); the speed is not part of what
    // is reset.
    anim->Rebind();
    EXPECT_EQ(anim->currentState(), "idle");
    EXPECT_FLOAT_EQ(anim->stateTime(), 0);
    EXPECT_EQ(anim->GetInteger("MackaAnimacija"), 1) << "parameters back to their defaults";
    EXPECT_FALSE(anim->GetBool("Skoci"));
    EXPECT_FLOAT_EQ(anim->speed, -1.5f);
}

}  // namespace
}  // namespace purrlo
