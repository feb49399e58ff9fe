#include "platform/engine.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <typeinfo>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "platform/animation.h"
#include "platform/camera.h"
#include "platform/particles.h"
#include "platform/physics.h"
#include "platform/script.h"

namespace purrlo {

namespace {
Engine* gCurrent = nullptr;

struct SceneEntry {
    std::string name;
    SceneBuilder build;
};
std::map<int, SceneEntry>& Scenes() {
    static std::map<int, SceneEntry> scenes;
    return scenes;
}

void TraceParamChange(const std::string& name, const std::string& value) {
    if (gCurrent && gCurrent->trace().enabled()) gCurrent->trace().Emit("param", name + " " + value);
}

constexpr int kMaxFixedStepsPerFrame = 5;
}  // namespace

void SceneRegistry::Register(int number, const std::string& name, SceneBuilder build) {
    Scenes()[number] = {name, std::move(build)};
}

const SceneBuilder* SceneRegistry::Find(int number) {
    auto it = Scenes().find(number);
    return it == Scenes().end() || !it->second.build ? nullptr : &it->second.build;
}

int SceneRegistry::NumberOf(const std::string& name) {
    for (auto& [n, e] : Scenes())
        if (e.name == name) return n;
    return -1;
}

// Per-frame snapshots, kept between frames so that a steady frame allocates nothing.
struct Engine::Lists {
    std::vector<Script*> scripts;          // every script of every live object
    std::vector<Animator*> animators;      // of active objects
    std::vector<Animation*> animations;
    std::vector<ParticleSystem*> particles;
    std::vector<Camera*> cameras;          // enabled, of active objects
    struct PendingWake { ObjectRef owner; Script* script; };
    std::vector<PendingWake> pendingWake;  // scripts added while a scene builder ran
    std::vector<GameObject*> stack;
    // Every camera of the world in tree order, kept while World::cameraEpoch() stays.
    std::vector<Camera*> allCameras;
    uint64_t cameraEpoch = ~0ull;
    // What each concrete component type is to the frame loop, found once per type:
    // a dynamic_cast walk over every component each frame was most of a frame's cost.
    enum Kind : unsigned char { kOther, kScript, kAnimator, kAnimation, kParticles, kCamera };
    // The animators, animations, particles and cameras of every live object in tree
    // order, kept while World::structureEpoch() stays (scripts: `scripts`), and of
    // those the ones on objects shown, kept while World::activityEpoch() stays too.
    struct Entry { Component* comp; Kind kind; };
    std::vector<Entry> tree, shown;
    uint64_t structureEpoch = ~0ull, activityEpoch = ~0ull;
    // A game has a few dozen component types, so a flat list scanned by address
    // beats hashing. Two addresses for one type only cost an extra entry.
    struct TypeKind { const std::type_info* type; Kind kind; };
    std::vector<TypeKind> kinds;
    // Kept on the component too: the frame walk then reads a byte instead of
    // scanning the list for each of a scene's thousands of components.
    Kind KindOf(Component* c) {
        if (c->frameKind_ == 0xFF) c->frameKind_ = FindKind(c);
        return static_cast<Kind>(c->frameKind_);
    }
    Kind FindKind(Component* c) {
        const std::type_info* t = &typeid(*c);
        for (const TypeKind& tk : kinds)
            if (tk.type == t) return tk.kind;
        Kind k = kOther;
        if (dynamic_cast<Script*>(c)) k = kScript;
        else if (dynamic_cast<Animator*>(c)) k = kAnimator;
        else if (dynamic_cast<Animation*>(c)) k = kAnimation;
        else if (dynamic_cast<ParticleSystem*>(c)) k = kParticles;
        else if (dynamic_cast<Camera*>(c)) k = kCamera;
        kinds.push_back({t, k});
        return k;
    }
};

namespace {
// Large blocks (a picture's raster, a song's samples, the SVG renderer's scratch
// layers, a recording's frames) go back to the system when freed. Left to itself
// glibc raises its mapping threshold each time such a block is freed, and every later
// one lives in the heap, where the scratch of drawing a scene's art stays resident
// long after (some 27 MB in Cat vs. Dog). A steady frame allocates nothing, so this
// costs no frame anything.
void GiveLargeBlocksBack() {
#ifdef __GLIBC__
    static const bool once = mallopt(M_MMAP_THRESHOLD, 256 << 10) != 0;
    (void)once;
#endif
}
}  // namespace

Engine::Engine(std::unique_ptr<Store> store, std::unique_ptr<WallClock> clock, uint64_t seed)
    : lists_(std::make_unique<Lists>()), random_(seed), clock_(std::move(clock)), store_(std::move(store)) {
    GiveLargeBlocksBack();
    gCurrent = this;
    if (!store_) store_ = std::make_unique<MemoryStore>();
    if (!clock_) clock_ = std::make_unique<SystemClock>();
    trace_.clock = [this] { return time_.realtimeSinceStartup(); };
    log_.sink = [this](const std::string& line) {
        if (trace_.enabled()) trace_.Emit("log", line);
        else std::fprintf(stderr, "%s\n", line.c_str());
    };
    store_->onChange = [this](const std::string& key, const StoreValue& v) {
        if (trace_.enabled()) trace_.Emit("store", key + " " + FormatStoreValue(v));
    };
    Animator::onParamChange = &TraceParamChange;

    world_.onActivated = [this](GameObject& o) {
        if (!building_) ActivateScripts(o);
    };
    world_.onDeactivated = [this](GameObject& o) { DeactivateScripts(o); };
    world_.onComponentAdded = [this](Component& c) {
        auto* s = dynamic_cast<Script*>(&c);
        if (!s) return;
        if (building_) {
            lists_->pendingWake.push_back({ObjectRef(&c.gameObject()), s});
            return;
        }
        if (c.gameObject().activeInHierarchy()) WakeScript(*s);
    };
    world_.onRemoved = [this](GameObject& o) {
        if (physics_) physics_->ObjectRemoved(o);
    };
}

Engine::~Engine() {
    Engine* saved = gCurrent;
    gCurrent = this;  // OnDestroy handlers may reach the engine
    world_.ClearAll();
    store_->Flush();
    store_->onChange = nullptr;
    gCurrent = saved == this ? nullptr : saved;
}

Engine* Engine::current() { return gCurrent; }

void Engine::SetPhysics(std::unique_ptr<PhysicsWorld> p) { physics_ = std::move(p); }

void Engine::WakeScript(Script& s) {
    if (!s.awoken_) {
        s.awoken_ = true;
        s.Awake();
    }
    if (s.enabled && !s.enabledCalled_ && s.gameObject().activeInHierarchy() && !s.gameObject().destroyed()) {
        s.enabledCalled_ = true;
        s.OnEnable();
    }
}

void Engine::ActivateScripts(GameObject& o) {
    if (!o.activeInHierarchy()) return;
    // Index loops: Awake and OnEnable may add components and children.
    for (size_t i = 0; i < o.components().size(); ++i) {
        if (!o.activeInHierarchy()) return;
        if (auto* s = dynamic_cast<Script*>(o.components()[i].get())) WakeScript(*s);
    }
    for (size_t i = 0; i < o.children().size(); ++i) {
        GameObject* ch = o.children()[i].get();
        if (ch->activeSelf()) ActivateScripts(*ch);
    }
}

void Engine::DeactivateScripts(GameObject& o) {
    for (size_t i = 0; i < o.components().size(); ++i) {
        auto* s = dynamic_cast<Script*>(o.components()[i].get());
        if (!s) continue;
        if (s->enabledCalled_) {
            s->enabledCalled_ = false;
            s->OnDisable();
        }
        s->StopAllSequences();
    }
    for (size_t i = 0; i < o.children().size(); ++i) DeactivateScripts(*o.children()[i]);
}

void Engine::LoadScene(int number) {
    if (!SceneRegistry::Find(number)) {
        log_.Once("no-scene:" + std::to_string(number), "LoadScene: scene " + std::to_string(number) + " is not in the game");
        return;
    }
    pendingScene_ = number;
}

void Engine::LoadScene(const std::string& name) {
    int n = SceneRegistry::NumberOf(name);
    if (n < 0) {
        log_.Once("no-scene:" + name, "LoadScene: scene \"" + name + "\" is not in the game");
        return;
    }
    LoadScene(n);
}

void Engine::LoadSceneNow(int number) {
    if (inFrame_ || building_) {
        LoadScene(number);
        return;
    }
    const SceneBuilder* found = SceneRegistry::Find(number);
    if (!found) {
        log_.Once("no-scene:" + std::to_string(number), "LoadScene: scene " + std::to_string(number) + " is not in the game");
        return;
    }
    SceneBuilder build = *found;
    gCurrent = this;
    world_.ClearSceneObjects();
    fixedAccumulator_ = 0;
    interpolation_.Clear();
    time_.SceneLoaded();
    currentScene_ = number;
    trace_.Emit("scene", std::to_string(number));

    building_ = true;
    lists_->pendingWake.clear();
    build(*this);
    building_ = false;
    // Wake what the builder made, in creation order, now that references are set.
    auto pending = std::move(lists_->pendingWake);
    lists_->pendingWake.clear();
    for (auto& p : pending) {
        GameObject* owner = p.owner.get();
        if (!owner || !owner->activeInHierarchy()) continue;
        // The component may have been removed by an earlier Awake.
        bool present = false;
        for (auto& c : owner->components())
            if (c.get() == p.script) { present = true; break; }
        if (present) WakeScript(*p.script);
    }
    if (onSceneLoaded) onSceneLoaded();
}

void Engine::CollectFrameLists() {
    Lists& l = *lists_;
    // The tree is walked again only when it changed; which of its parts are shown,
    // only when something was shown or hidden since; what is enabled, every frame.
    if (l.structureEpoch != World::structureEpoch()) {
        l.structureEpoch = World::structureEpoch();
        l.activityEpoch = ~0ull;
        l.scripts.clear();
        l.tree.clear();
        // Depth-first, persistent roots first, then the scene's, each in creation order.
        struct Walk {
            static void Run(GameObject& o, Lists& l) {
                if (o.destroyed()) return;
                for (auto& c : o.components()) {
                    Component* comp = c.get();
                    const Lists::Kind k = l.KindOf(comp);
                    if (k == Lists::kScript) l.scripts.push_back(static_cast<Script*>(comp));
                    else if (k != Lists::kOther) l.tree.push_back({comp, k});
                }
                for (auto& ch : o.children()) Run(*ch, l);
            }
        };
        for (int pass = 0; pass < 2; ++pass)
            for (auto& r : world_.roots())
                if (world_.IsPersistent(r.get()) == (pass == 0)) Walk::Run(*r, l);
    }
    if (l.activityEpoch != World::activityEpoch()) {
        l.activityEpoch = World::activityEpoch();
        l.shown.clear();
        for (const Lists::Entry& e : l.tree)
            if (e.comp->gameObject().activeInHierarchy()) l.shown.push_back(e);
    }
    l.animators.clear();
    l.animations.clear();
    l.particles.clear();
    l.cameras.clear();
    for (const Lists::Entry& e : l.shown) {
        if (!e.comp->enabled) continue;
        if (e.kind == Lists::kAnimator) l.animators.push_back(static_cast<Animator*>(e.comp));
        else if (e.kind == Lists::kAnimation) l.animations.push_back(static_cast<Animation*>(e.comp));
        else if (e.kind == Lists::kParticles) l.particles.push_back(static_cast<ParticleSystem*>(e.comp));
        else if (e.kind == Lists::kCamera) l.cameras.push_back(static_cast<Camera*>(e.comp));
    }
}

namespace {
inline bool Runs(const Script* s) {
    const GameObject& o = s->gameObject();
    return s->enabled && s->awoken_ && !o.destroyed() && o.activeInHierarchy();
}
}  // namespace

void Engine::RunStarts() {
    for (Script* s : lists_->scripts)
        if (!s->started_ && Runs(s)) {
            s->started_ = true;
            s->Start();
        }
}

void Engine::Frame(float dt) {
    if (!(dt >= 0) || !std::isfinite(dt)) dt = 0;  // a broken clock reading is no time at all
    gCurrent = this;
    inFrame_ = true;
    time_.BeginFrame(dt);
    const float scaled = time_.deltaTime();

    // Outside services answer between frames (a simulated advert finishing...).
    if (services_.ads) services_.ads->Update(dt);
    if (services_.video) services_.video->Update(dt);

    CollectFrameLists();
    Lists& l = *lists_;

    // Start, then Update.
    RunStarts();
    for (Script* s : l.scripts)
        if (s->started_ && Runs(s)) s->Update();

    // Timed sequences and delayed calls. Disabled scripts keep theirs (hidden
    // objects have none: hiding stops them).
    for (Script* s : l.scripts)
        if (!s->gameObject().destroyed()) s->StepTimers(scaled, dt);

    // Animation and particles hold still at time scale 0.
    if (scaled > 0) {
        for (Animator* a : l.animators)
            if (a->enabled && a->gameObject().activeInHierarchy()) a->Step(scaled);
        for (Animation* a : l.animations)
            if (a->enabled && a->gameObject().activeInHierarchy()) a->Step(scaled);
        for (ParticleSystem* p : l.particles)
            if (p->enabled && p->gameObject().activeInHierarchy()) p->Simulate(scaled);
    }

    // Fixed steps for the scaled time accrued.
    const float fixedDt = time_.fixedDeltaTime > 0 ? time_.fixedDeltaTime : 0.02f;
    fixedAccumulator_ += scaled;
    int steps = 0;
    while (fixedAccumulator_ >= fixedDt - 1e-6f && steps < kMaxFixedStepsPerFrame) {
        for (Script* s : l.scripts)
            if (s->started_ && Runs(s)) s->FixedUpdate();
        if (physics_) {
            physics_->Step(fixedDt);
            physics_->DeliverContacts();
        }
        fixedAccumulator_ -= fixedDt;
        ++steps;
    }
    // A long frame does not pile up steps for the frames after it.
    if (fixedAccumulator_ >= fixedDt) fixedAccumulator_ = 0;

    for (Script* s : l.scripts)
        if (s->started_ && Runs(s)) s->LateUpdate();
    RecordDrawnPositions(steps);

    world_.RunLateRemoval(scaled);
    inFrame_ = false;
    if (pendingScene_ >= 0) {
        int n = pendingScene_;
        pendingScene_ = -1;
        LoadSceneNow(n);
    }
    store_->Flush();
}

void Engine::RecordDrawnPositions(int steps) {
    struct Bodies : MovingBodyVisitor {
        StepInterpolation* to;
        void Visit(GameObject& obj, bool teleported) override { to->Record(obj, teleported, /*body=*/true); }
    } bodies;
    bodies.to = &interpolation_;
    interpolation_.BeginRecord(steps);
    if (physics_) physics_->VisitMovingBodies(bodies);
    // A camera following a body moves with the steps too (in FixedUpdate, or after
    // them from the body's place), and is drawn in step with it.
    for (Camera* c : lists_->cameras)
        if (!c->gameObject().destroyed()) interpolation_.Record(c->gameObject());
    interpolation_.EndRecord();
}

Engine::DrawnPositions::DrawnPositions(Engine& engine) : engine_(engine) {
    if (engine_.drawing_++ > 0) return;
    const float fixedDt = engine_.time_.fixedDeltaTime > 0 ? engine_.time_.fixedDeltaTime : 0.02f;
    engine_.interpolation_.Apply(engine_.fixedAccumulator_ / fixedDt);
}

Engine::DrawnPositions::~DrawnPositions() {
    if (--engine_.drawing_ == 0) engine_.interpolation_.Restore();
}

void Engine::ApplicationPause(bool paused) {
    gCurrent = this;
    CollectFrameLists();
    auto scripts = lists_->scripts;
    for (Script* s : scripts)
        if (Runs(s)) s->OnApplicationPause(paused);
    store_->Flush();
}

void Engine::ApplicationQuit() {
    gCurrent = this;
    CollectFrameLists();
    auto scripts = lists_->scripts;
    for (Script* s : scripts)
        if (Runs(s)) s->OnApplicationQuit();
    store_->Flush();
}

std::vector<Camera*> Engine::cameras() const {
    std::vector<Camera*> out;
    CamerasInto(out);
    return out;
}

const std::vector<Camera*>& Engine::AllCameras() const {
    if (lists_->cameraEpoch == World::cameraEpoch()) return lists_->allCameras;
    lists_->cameraEpoch = World::cameraEpoch();
    std::vector<Camera*>* into = &lists_->allCameras;  // one pointer: the callback needs no heap
    into->clear();
    world_.ForEach([into](GameObject& o) {
        for (auto& c : o.components())
            if (auto* cam = dynamic_cast<Camera*>(c.get())) into->push_back(cam);
    });
    return lists_->allCameras;
}

void Engine::CamerasInto(std::vector<Camera*>& out) const {
    out.clear();
    for (Camera* cam : AllCameras())
        if (cam->enabled && cam->gameObject().activeInHierarchy()) out.push_back(cam);
    // Insertion sort keeps equal depths in order and needs no buffer (a handful of cameras).
    for (size_t i = 1; i < out.size(); ++i)
        for (size_t j = i; j > 0 && out[j]->depth < out[j - 1]->depth; --j) std::swap(out[j], out[j - 1]);
}

Camera* Engine::mainCamera() const {
    // The lowest-depth camera tagged "MainCamera", else the lowest-depth camera; equal
    // depths go by scene order, as in cameras().
    Camera* tagged = nullptr;
    Camera* any = nullptr;
    for (Camera* cam : AllCameras()) {
        if (!cam->enabled || !cam->gameObject().activeInHierarchy()) continue;
        if (!any || cam->depth < any->depth) any = cam;
        if (cam->gameObject().tag == "MainCamera" && (!tagged || cam->depth < tagged->depth)) tagged = cam;
    }
    return tagged ? tagged : any;
}

namespace {
// Whether some script of the object, enabled or not, has an operation of that name.
bool KnowsMessage(const GameObject& o, std::string_view message) {
    for (const auto& c : o.components())
        if (auto* s = dynamic_cast<const Script*>(c.get()); s && s->messages().Find(message)) return true;
    return false;
}
}  // namespace

bool Engine::Send(std::string_view object, std::string_view message, const MessageArg& arg) {
    GameObject* obj = world_.Find(object);
    if (!obj) return false;
    // A misspelt message must not vanish: say once that nothing there handles it.
    if (!obj->SendMessage(message, arg) && !KnowsMessage(*obj, message)) {
        std::string what = std::string(object) + " " + std::string(message);
        log_.Once("send-unhandled:" + what, "Send: " + what + ": no script there handles it");
    }
    return true;
}

bool Engine::IsWatched(std::string_view objectName) const {
    for (auto& w : watched_)
        if (w == objectName) return true;
    return false;
}

}  // namespace purrlo
