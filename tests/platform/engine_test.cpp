// The scene tree, the script lifecycle, messages, sequences and delayed calls.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/engine.h"
#include "platform/flags.h"
#include "platform/particles.h"
#include "platform/script.h"
#include "support/headless_game.h"

using namespace purrlo;
using purrlo::testing::GameOptions;
using purrlo::testing::HeadlessGame;

namespace {

// Drives a headless engine frame by frame and checks which script handlers run, in which order and
// on which frame. Recorder scripts append their calls to this shared list; a test loads scene 901
// or 902, clears the list, acts on the world, steps frames and compares what was added. Stepper
// does the same for sequences and delayed calls, but keeps its own notes stamped with the frame
// number. Expected counts rest on a fixed frame of 1/60 s, so 0.05 s is 3 frames. The last test
// watches particle counts instead, to see which emitters a frame stepped.
std::vector<std::string> gEvents;

// Records every lifecycle call as "<object>.<call>".
class Recorder : public ScriptOf<Recorder> {
public:
    // Binds message names to handlers that take nothing, an int or a string, so that the tests can
    // check how an argument is passed and converted.
    static void Messages(MessageTable& t) {
        t.On("Ping", &Recorder::Ping);
        t.On("Count", &Recorder::Count);
        t.On("Say", &Recorder::Say);
    }
    ObjectRef partner;  // set by the scene builder before Awake
    bool addOnUpdate = false;
    // The suffix shows whether partner was already set when Awake ran, which proves that waking
    // waits for the scene builder.
    void Awake() override { Note(std::string("Awake") + (partner ? "+partner" : "")); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        Note("Update");
        if (addOnUpdate) {
            // Cleared before the child is added, so one request makes one child however many
            // frames follow.
            addOnUpdate = false;
            gameObject().AddChild("late").Add<Recorder>();
        }
    }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool p) override { Note(p ? "Pause" : "Resume"); }
    void Ping() { Note("Ping"); }
    void Count(int n) { Note("Count " + std::to_string(n)); }
    void Say(const std::string& s) { Note("Say " + s); }

private:
    void Note(const std::string& what) { gEvents.push_back(gameObject().name + "." + what); }
};

// Keeps only the events of the given calls (Update and friends repeat every frame).
std::vector<std::string> Only(std::initializer_list<const char*> calls) {
    std::vector<std::string> out;
    // A match needs the call name at the end with a dot right before it: "Update" takes "A.Update"
    // but not "A.FixedUpdate". The size test comes first and keeps the index of that dot from
    // going below zero.
    for (auto& e : gEvents)
        for (const char* c : calls)
            if (e.size() > std::strlen(c) && e.compare(e.size() - std::strlen(c), std::string::npos, c) == 0 &&
                e[e.size() - std::strlen(c) - 1] == '.')
                out.push_back(e);
    return out;
}

// The initializer runs while the program's static objects are set up, so both scenes are
// registered before a test body loads them by number or name.
const bool kScenes = [] {
    SceneRegistry::Register(901, "lifecycle-test", [](Engine& e) {
        GameObject& a = e.world().Create("A");
        GameObject& b = e.world().Create("B");
        a.Add<Recorder>().partner = &b;
        b.Add<Recorder>();
        GameObject& hidden = a.AddChild("Hidden");
        hidden.Add<Recorder>();
        // Hidden after its script was added, yet the script must not wake: waking starts once the
        // builder has returned, and by then the object is inactive.
        hidden.SetActive(false);
    });
    SceneRegistry::Register(902, "empty-test", [](Engine& e) { e.world().Create("Other"); });
    return true;
}();

class EngineTest : public ::testing::Test {
protected:
    // The list is global and outlives a test, so events left by an earlier one must go before the
    // next begins.
    void SetUp() override { gEvents.clear(); }
    GameOptions Memory() {
        GameOptions o;
        o.memoryStore = true;
        return o;
    }
};

TEST_F(EngineTest, BuiltSceneWakesAfterTheBuilderInCreationOrder) {
    HeadlessGame game(Memory());
    game.Load(901);
    // Awake saw the reference set by the builder; the hidden child did not wake.
    EXPECT_EQ(gEvents, (std::vector<std::string>{"A.Awake+partner", "A.OnEnable", "B.Awake", "B.OnEnable"}));
    EXPECT_TRUE(game.TraceContains(" scene 901"));
    gEvents.clear();
    game.Frames(1);
    // Each phase finishes for both objects before the next phase starts. There is no FixedUpdate
    // yet, as one frame of 0.0167 s is shorter than the 0.02 s step.
    EXPECT_EQ(gEvents, (std::vector<std::string>{"A.Start", "B.Start", "A.Update", "B.Update", "A.LateUpdate",
                                                 "B.LateUpdate"}));
}

TEST_F(EngineTest, ShowingHidingAndDestroyingCallTheHandlersInOrder) {
    HeadlessGame game(Memory());
    game.Load(901);
    game.Frames(1);
    World& w = game.engine().world();
    // Find skips inactive objects, so a hidden one has to be fetched this way. The same holds for
    // B below, once it has been switched off.
    GameObject* hidden = w.FindIncludingInactive("Hidden");
    ASSERT_NE(hidden, nullptr);
    gEvents.clear();
    hidden->SetActive(true);   // first time: Awake then OnEnable
    w.Find("A")->SetActive(false);  // the child goes with its parent
    w.Find("B")->SetActive(false);
    w.FindIncludingInactive("B")->SetActive(true);
    // The parent's OnDisable comes before its child's. B woke when the scene was loaded, so
    // showing it again brings OnEnable without a second Awake.
    EXPECT_EQ(Only({"Awake", "OnEnable", "OnDisable"}),
              (std::vector<std::string>{"Hidden.Awake", "Hidden.OnEnable", "A.OnDisable", "Hidden.OnDisable",
                                        "B.OnDisable", "B.OnEnable"}));
    gEvents.clear();
    game.Frames(1);
    // B had its Start in the first frame, and being hidden and shown does not repeat it. Hidden
    // has not started: its parent went inactive before a frame could run.
    EXPECT_EQ(Only({"Start", "Update"}), (std::vector<std::string>{"B.Update"}));  // A is hidden

    gEvents.clear();
    GameObject* b = w.Find("B");
    // The reference tests false as soon as Destroy is called, before the object's handlers have
    // run.
    ObjectRef ref = b;
    w.Destroy(b);
    EXPECT_EQ(w.Find("B"), nullptr);  // gone for Find at once
    EXPECT_FALSE(ref);
    EXPECT_TRUE(gEvents.empty());      // but the handlers run at the frame's end
    game.Frames(1);
    EXPECT_EQ(Only({"OnDisable", "OnDestroy", "Update"}), (std::vector<std::string>{"B.OnDisable", "B.OnDestroy"}));
}

TEST_F(EngineTest, ScriptAddedDuringAFrameStartsTheNextFrame) {
    HeadlessGame game(Memory());
    game.Load(902);
    auto& r = game.engine().world().Create("Parent").Add<Recorder>();
    EXPECT_EQ(gEvents, (std::vector<std::string>{"Parent.Awake", "Parent.OnEnable"}));  // at once at run time
    r.addOnUpdate = true;
    gEvents.clear();
    game.Frames(1);
    // The child wakes inside Parent.Update, while this frame's Starts are already done, so it gets
    // neither Start nor Update until the next frame.
    EXPECT_EQ(Only({"Awake", "Start", "Update"}),
              (std::vector<std::string>{"Parent.Start", "Parent.Update", "late.Awake"}));
    gEvents.clear();
    game.Frames(1);
    // Every Start of the frame comes before its first Update.
    EXPECT_EQ(Only({"Start", "Update"}), (std::vector<std::string>{"late.Start", "Parent.Update", "late.Update"}));
}

TEST_F(EngineTest, FixedStepsFollowScaledTimeAndStopAtScaleZero) {
    HeadlessGame game(Memory());
    game.Load(902);
    game.engine().world().Create("F").Add<Recorder>();
    game.Frames(60);  // one second at 60 fps = 50 steps of 0.02 s
    EXPECT_EQ(Only({"FixedUpdate"}).size(), 50u);
    gEvents.clear();
    game.engine().time().SetTimeScale(0);
    game.Frames(30);
    EXPECT_TRUE(Only({"FixedUpdate"}).empty());
    EXPECT_EQ(Only({"Update"}).size(), 30u);  // Update goes on while paused
    gEvents.clear();
    game.engine().time().SetTimeScale(1);
    // At 0.02 s a step, a full second would need 50 steps; the limit keeps a slow frame from
    // causing an even slower one.
    game.engine().Frame(1.0f);  // a long frame runs at most 5 steps
    EXPECT_EQ(Only({"FixedUpdate"}).size(), 5u);
}

TEST_F(EngineTest, MessagesReachEnabledScriptsAndMissingReceiversAreSkipped) {
    HeadlessGame game(Memory());
    game.Load(901);
    Engine& e = game.engine();
    gEvents.clear();
    EXPECT_TRUE(e.Send("A", "Ping"));
    EXPECT_TRUE(e.Send("A", "Count", 3));
    EXPECT_TRUE(e.Send("A", "Count", 2.7f));  // a float to an int operation is cut
    EXPECT_TRUE(e.Send("A", "Say", std::string("mjau")));
    EXPECT_TRUE(e.Send("A", "NoSuchOperation"));  // found, nothing answers: ignored
    EXPECT_FALSE(e.Send("Nobody", "Ping"));
    EXPECT_FALSE(e.Send("Hidden", "Ping"));       // inactive objects are not found
    e.world().Find("B")->Get<Recorder>()->enabled = false;
    // The result tells whether an enabled script was there to receive, not whether it had a
    // handler: A's unknown operation gives true, while B, whose one script is disabled, gives
    // false.
    EXPECT_FALSE(e.world().Find("B")->SendMessage("Ping"));
    EXPECT_EQ(gEvents, (std::vector<std::string>{"A.Ping", "A.Count 3", "A.Count 2", "A.Say mjau"}));
}

TEST_F(EngineTest, AMessageNothingHandlesIsLoggedOnce) {
    HeadlessGame game(Memory());
    game.Load(901);
    Engine& e = game.engine();
    auto logged = [&] {
        int n = 0;
        // Adds 1 for each trace line that holds the text, so a second report of the same message
        // would make the count 2.
        for (const auto& l : game.Trace()) n += l.find("A PingPong: no script there handles it") != std::string::npos;
        return n;
    };
    e.Send("A", "PingPong");
    e.Send("A", "PingPong");
    EXPECT_EQ(logged(), 1) << "a misspelt message is reported, once";
    // A handler on a disabled script is a choice of the scene, not a misspelling.
    e.world().Find("B")->Get<Recorder>()->enabled = false;
    e.Send("B", "Ping");
    EXPECT_FALSE(game.TraceContains("B Ping: no script"));
}

TEST_F(EngineTest, MessagesToWatchedObjectsAreTraced) {
    HeadlessGame game(Memory());
    game.Load(901);
    Engine& e = game.engine();
    e.WatchMessagesTo("A");
    e.Send("A", "Ping");
    e.Send("A", "Count", 7);
    // Text arguments are traced in quotes with inner quotes escaped, so an argument that contains
    // spaces or quotes can still be told from the rest of the line.
    e.Send("A", "Say", std::string("a \"b\""));
    e.Send("B", "Ping");  // not watched
    auto ev = game.Events();
    std::vector<std::string> msgs;
    for (auto& l : ev)
        if (l.rfind("msg ", 0) == 0) msgs.push_back(l);
    EXPECT_EQ(msgs, (std::vector<std::string>{"msg A Ping", "msg A Count 7", "msg A Say \"a \\\"b\\\"\""}));
}

TEST_F(EngineTest, FindSeesOnlyLiveActiveObjectsPersistentFirst) {
    HeadlessGame game(Memory());
    game.Load(902);
    World& w = game.engine().world();
    // Made before the Keeper's twin, so a search in plain creation order would return this one.
    // Finding the other shows that persistent roots come first.
    GameObject& sceneTwin = w.Create("Twin");
    GameObject& kept = w.Create("Keeper");
    GameObject& keptTwin = kept.AddChild("Twin");
    w.DontDestroyOnLoad(&kept);
    EXPECT_EQ(w.Find("Twin"), &keptTwin);  // persistent roots are searched first
    kept.SetActive(false);
    EXPECT_EQ(w.Find("Twin"), &sceneTwin);
    EXPECT_EQ(w.Find("Keeper"), nullptr);
    EXPECT_EQ(w.FindIncludingInactive("Keeper"), &kept);
    EXPECT_EQ(kept.FindChild("Twin"), &keptTwin);  // children are found hidden or not
    kept.SetActive(true);

    game.Load(902);  // a new load keeps the persistent tree only
    EXPECT_EQ(w.Find("Twin"), &keptTwin);
    EXPECT_NE(w.Find("Other"), nullptr);
    // The Keeper and the freshly built Other. The scene's own Twin went with the old scene, so
    // sceneTwin must not be used after this load.
    EXPECT_EQ(w.roots().size(), 2u);
}

TEST_F(EngineTest, InstantiateCopiesTheTreeAndWakesTheCopy) {
    HeadlessGame game(Memory());
    game.Load(902);
    World& w = game.engine().world();
    GameObject& tpl = w.Create("Plate");
    tpl.localPosition = {1, 2, 3};
    // Has to come before the script is added: on an active object at run time, Add wakes the
    // script at once.
    tpl.SetActive(false);  // a template: hidden, its script asleep
    tpl.AddChild("Food").Add<Recorder>();
    EXPECT_TRUE(gEvents.empty());
    // The position given here replaces the template's {1, 2, 3}, while the inactive state is
    // copied, so the clone must be shown before its scripts wake.
    GameObject& copy = w.Instantiate(tpl, Vec3{5, 0, 0});
    EXPECT_EQ(copy.name, "Plate(Clone)");
    EXPECT_FALSE(copy.activeSelf());
    copy.SetActive(true);
    EXPECT_EQ(copy.position(), (Vec3{5, 0, 0}));
    ASSERT_NE(copy.FindChild("Food"), nullptr);
    // A single pair of events: the copy's script woke and the template's did not. Find then
    // returns the copy's Food because the template is still inactive.
    EXPECT_EQ(gEvents, (std::vector<std::string>{"Food.Awake", "Food.OnEnable"}));
    EXPECT_EQ(w.Find("Food"), copy.FindChild("Food"));
}

TEST_F(EngineTest, DelayedDestroyWaitsForScaledTime) {
    HeadlessGame game(Memory());
    game.Load(902);
    World& w = game.engine().world();
    GameObject& o = w.Create("Bubble");
    w.Destroy(&o, 0.5f);
    // 0.5 s is 30 frames. After 29 the object is still there, the 100 frames at scale zero add
    // nothing, and the one frame after them completes the delay.
    game.Frames(29);
    EXPECT_NE(w.Find("Bubble"), nullptr);
    game.engine().time().SetTimeScale(0);
    game.Frames(100);
    EXPECT_NE(w.Find("Bubble"), nullptr);
    game.engine().time().SetTimeScale(1);
    game.Frames(1);
    EXPECT_EQ(w.Find("Bubble"), nullptr);
}

TEST_F(EngineTest, UnknownSceneIsLoggedAndTheSceneStays) {
    HeadlessGame game(Memory());
    game.Load(902);
    game.engine().LoadScene(777);
    game.engine().LoadScene(std::string("nowhere"));
    game.Frames(1);
    EXPECT_EQ(game.engine().currentScene(), 902);
    EXPECT_TRUE(game.TraceContains("log LoadScene: scene 777 is not in the game"));
    EXPECT_NE(game.Find("Other"), nullptr);
    game.engine().LoadScene(std::string("lifecycle-test"));
    game.Frames(1);
    EXPECT_EQ(game.engine().currentScene(), 901);
}

TEST_F(EngineTest, TransformsComposeThroughParents) {
    HeadlessGame game(Memory());
    World& w = game.engine().world();
    GameObject& p = w.Create("P");
    p.localPosition = {10, 0, 0};
    p.localEulerAngles = {0, 0, 90};
    p.localScale = {2, 2, 1};
    GameObject& c = p.AddChild("C");
    c.localPosition = {1, 0, 0};
    // Scale, then turn, then move: {1,0,0} doubles to {2,0,0}, 90 degrees about z makes it
    // {0,2,0}, and the parent's place gives {10,2,0}.
    Vec3 pos = c.position();
    EXPECT_NEAR(pos.x, 10, 1e-5);
    EXPECT_NEAR(pos.y, 2, 1e-5);
    Vec3 back = p.InverseTransformPoint(pos);
    EXPECT_NEAR(back.x, 1, 1e-5);
    EXPECT_NEAR(back.y, 0, 1e-5);
    // Takes a world position, so the local one is worked back through the parent: {-10,0,0} from
    // it, turned back to {0,10,0}, halved to {0,5,0}.
    c.SetPosition({0, 0, 0});
    EXPECT_NEAR(c.position().x, 0, 1e-5);
    EXPECT_NEAR(c.right().y, 1, 1e-5);  // the parent's 90 degrees turn the child's axes
    c.SetParent(nullptr, true);
    EXPECT_NEAR(c.position().x, 0, 1e-5);
    EXPECT_EQ(w.Find("C"), &c);
}

}  // namespace

namespace {

// Timed steps and delayed calls, noted as "<step>@<frame>".
class Stepper : public ScriptOf<Stepper> {
public:
    std::vector<std::string> notes;
    // The frame number lets a test check when a step ran as well as that it ran.
    void Note(const std::string& s) { notes.push_back(s + "@" + std::to_string(time().frameCount())); }
    Sequence Blink() {
        Note("blink-start");
        for (int i = 0; i < 3; ++i) {
            co_await Wait(0.05f);  // 3 frames at 60 fps
            Note("blink");
        }
    }
    Sequence Real() {
        co_await WaitRealtime(0.05f);
        Note("real");
    }
    Sequence StopsItself() {
        co_await NextFrame();
        Note("before-stop");
        StopSequence("self");
        // StopSequence does not cut the running body short; the code goes on to this wait and is
        // not resumed from it.
        co_await Wait(0);
        Note("after-stop");  // never reached
    }
    // Has no end of its own: it runs until it is stopped by name or its object is hidden or
    // destroyed.
    Sequence Forever() {
        for (;;) {
            co_await Wait(0.1f);
            Note("tick");
        }
    }
};

class SequenceTest : public ::testing::Test {
protected:
    SequenceTest() : game(Opts()) {
        game.Load(902);
        s = &game.engine().world().Create("S").Add<Stepper>();
    }
    // Static because the constructor calls it to build game, before the fixture's members exist.
    static GameOptions Opts() {
        GameOptions o;
        o.memoryStore = true;
        return o;
    }
    long Frame() { return game.engine().time().frameCount(); }
    HeadlessGame game;
    // Points into game's world, so it is good only while game lives and the object S has not been
    // destroyed.
    Stepper* s;
};

TEST_F(SequenceTest, RunsToTheFirstWaitAtOnceThenStepsByScaledTime) {
    long f0 = Frame();
    s->StartSequence("blink", s->Blink());
    EXPECT_EQ(s->notes, (std::vector<std::string>{"blink-start@" + std::to_string(f0)}));
    EXPECT_TRUE(s->IsRunning("blink"));
    game.Frames(9);
    auto at = [&](long d) { return "blink@" + std::to_string(f0 + d); };
    EXPECT_EQ(s->notes, (std::vector<std::string>{"blink-start@" + std::to_string(f0), at(3), at(6), at(9)}));
    // The body returns right after its third blink, and the name stops counting as running in that
    // same frame.
    EXPECT_FALSE(s->IsRunning("blink"));
}

TEST_F(SequenceTest, TimeScaleZeroHoldsScaledWaitsAndDelayedCallsButNotRealtimeOnes) {
    game.engine().time().SetTimeScale(0);
    s->StartSequence("blink", s->Blink());
    s->StartSequence("real", s->Real());
    bool called = false;
    s->Invoke("later", 0.1f, [&] { called = true; });
    game.Frames(30);
    ASSERT_EQ(s->notes.size(), 2u);  // blink-start and real
    EXPECT_EQ(s->notes[1].rfind("real@", 0), 0u);
    EXPECT_FALSE(called);
    game.engine().time().SetTimeScale(1);
    // 9 frames are 0.15 s of scaled time: enough for the three blinks, which bring the notes from
    // 2 to 5, and for the call due after 0.1 s.
    game.Frames(9);
    EXPECT_EQ(s->notes.size(), 5u);
    EXPECT_TRUE(called);
}

TEST_F(SequenceTest, StopByNameCancelAndSelfStop) {
    s->StartSequence("tick", s->Forever());
    s->StartSequence("tick", s->Forever());  // two of the same name run side by side
    s->StartSequence("blink", s->Blink());
    s->StartSequence("self", s->StopsItself());
    int calls = 0;
    s->Invoke("a", 0.05f, [&] { ++calls; });
    // Adds 10 rather than 1 so that the total tells the calls apart: 1 means "a" ran once and "b"
    // not at all, 11 would mean the cancel failed.
    s->Invoke("b", 0.05f, [&] { calls += 10; });
    s->CancelInvoke("b");
    game.Frames(6);  // 0.1 s: two ticks, two blinks, one "a"
    // One stop ends both sequences of this name. Blink is untouched and still has its third wait
    // to finish, at frame 9.
    s->StopSequence("tick");
    EXPECT_FALSE(s->IsRunning("tick"));
    EXPECT_TRUE(s->IsRunning("blink"));
    game.Frames(30);
    int ticks = 0, stops = 0, afters = 0;
    for (auto& n : s->notes) {
        ticks += n.rfind("tick@", 0) == 0;
        stops += n.rfind("before-stop@", 0) == 0;
        afters += n.rfind("after-stop@", 0) == 0;
    }
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(afters, 0);
    EXPECT_EQ(calls, 1);
}

TEST_F(SequenceTest, HidingStopsSequencesButDelayedCallsGoOn) {
    s->StartSequence("tick", s->Forever());
    bool called = false;
    s->Invoke("later", 0.2f, [&] { called = true; });
    s->gameObject().SetActive(false);
    EXPECT_FALSE(s->IsRunning("tick"));
    // The body does not run even to its first wait, or "blink-start" would be in the notes:
    // calling Blink() makes the sequence and StartSequence runs it.
    s->StartSequence("blink", s->Blink());  // not on a hidden object
    EXPECT_TRUE(s->notes.empty());
    game.Frames(15);
    EXPECT_TRUE(called);
    s->gameObject().SetActive(true);
    game.Frames(15);
    EXPECT_TRUE(s->notes.empty());  // the stopped sequence does not come back
}

TEST_F(SequenceTest, SequencesDieWithTheirObject) {
    s->StartSequence("tick", s->Forever());
    game.engine().world().Destroy(&s->gameObject());
    game.Frames(30);  // the script and its coroutine frame are gone; ASan checks the rest
    EXPECT_EQ(game.Find("S"), nullptr);
}

}  // namespace

// Enables a part from its Update.
class Enabler : public ScriptOf<Enabler> {
public:
    // Not owned, and null means do nothing. It must be cleared before the part it points to is
    // destroyed, since Update writes through it every frame.
    Component* part = nullptr;
    void Update() override {
        if (part) part->enabled = true;
    }
};

// The frame's lists of animated parts are kept between frames: every way a part comes,
// goes, is shown, hidden, enabled or moved in the tree is seen by the next frame.
TEST_F(EngineTest, TheKeptFrameListsFollowPartsThatComeGoOrHide) {
    HeadlessGame game(Memory());
    game.Load(902);
    World& w = game.engine().world();
    auto emitter = [](GameObject& o) -> ParticleSystem& {
        auto& p = o.Add<ParticleSystem>();
        p.emissionRate = 600;  // ten a frame
        // No particle dies and the cap stays out of reach during the test, so the count can only
        // rise, and it rises exactly when the emitter is stepped.
        p.startLifetime = 100;
        p.maxParticles = 100000;
        return p;
    };
    GameObject& holder = w.Create("Holder");
    ParticleSystem& first = emitter(holder.AddChild("First"));
    // Whether each emitter made particles over the next frame.
    auto grows = [&](ParticleSystem& p) {
        const int before = p.particleCount();
        // Each call moves the whole world on by one frame, so the order of the checks below
        // matters.
        game.Frames(1);
        return p.particleCount() > before;
    };
    EXPECT_TRUE(grows(first));
    GameObject& later = w.Create("Later");
    ParticleSystem& second = emitter(later);
    EXPECT_TRUE(grows(second)) << "a part added after the lists were made";
    holder.SetActive(false);
    EXPECT_FALSE(grows(first)) << "its parent hidden";
    holder.SetActive(true);
    EXPECT_TRUE(grows(first)) << "shown again";
    first.enabled = false;
    EXPECT_FALSE(grows(first)) << "disabled";
    auto& enabler = w.Create("Enabler").Add<Enabler>();
    enabler.part = &first;
    EXPECT_FALSE(grows(first)) << "enabled during the frame: stepped from the next one";
    EXPECT_TRUE(grows(first)) << "enabled again";
    // Otherwise the enabler would go on writing to first after the Holder tree is destroyed
    // further down.
    enabler.part = nullptr;
    holder.SetActive(false);
    later.SetParent(&holder);
    EXPECT_FALSE(grows(second)) << "moved under a hidden parent";
    // Also takes later out of the tree that is about to be destroyed, so that removing its part is
    // tested apart from destroying its object.
    later.SetParent(nullptr);
    holder.SetActive(true);
    EXPECT_TRUE(grows(second)) << "moved back";
    later.RemoveComponent(&second);
    w.Destroy(&holder);
    game.Frames(3);  // the removed part and the destroyed tree are not stepped (the sanitizers watch)
    GameObject& again = w.Create("Again");
    EXPECT_TRUE(grows(emitter(again))) << "a part made after removals";
}
