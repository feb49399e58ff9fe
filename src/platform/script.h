#pragma once
// Game scripts: one class per scene-object role.
//
// Lifecycle, in this order (all on the main thread):
//   Awake()        once, when the object is first active in the hierarchy (for objects
//                  built by a scene: after the whole scene is built, in creation order);
//   OnEnable()     each time the object becomes active (right after Awake the first time);
//   Start()        once, at the beginning of the first frame in which the script is active;
//   Update()       every frame while active and enabled (runs even at time scale 0);
//   FixedUpdate()  every fixed physics step (none at time scale 0);
//   LateUpdate()   every frame, after timed sequences, animation and physics;
//   OnDisable()    each time it becomes inactive;
//   OnDestroy()    once, when its object is removed (at the end of the frame);
//   OnApplicationPause(paused)  app paused (true) or resumed (false), between frames;
//   OnApplicationQuit()         the process is about to end (window closed, quit asked).
//
// By-name operations: a script class lists them once in a static
//   static void Messages(MessageTable& t) { t.On("PustiZvuk", &ZvuciSve::PustiZvuk); }
// and derives from ScriptOf<Self>.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/object.h"
#include "platform/sequence.h"

namespace purrlo {

class Engine;
class Store;
class Input;
class Random;
class Time;
class Log;
struct Collision;

class Script : public Component {
public:
    Script() = default;
    // Copies settings only; sequences, delayed calls and lifecycle state start fresh.
    Script(const Script& o) : Component(o) {}
    Script& operator=(const Script&) = delete;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    // Physics callbacks (delivered after the physics step, never inside it).
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnTriggerEnter(GameObject& /*other*/) {}
    virtual void OnTriggerExit(GameObject& /*other*/) {}
    virtual void OnParticleCollision(GameObject& /*other*/) {}

    virtual const MessageTable& messages() const;

    // Timed sequences owned by this script. Starting runs the body to its first wait.
    void StartSequence(const std::string& name, Sequence seq);
    void StopSequence(const std::string& name);  // stops every running sequence of that name
    void StopAllSequences();
    bool IsRunning(const std::string& name) const;

    // Named delayed calls (scaled time).
    void Invoke(const std::string& name, float delay, std::function<void()> fn);
    void CancelInvoke(const std::string& name);
    void CancelAllInvokes();
    bool IsInvoking(const std::string& name) const;

    // Shortcuts to the engine's services.
    Engine& engine() const;
    Store& store() const;
    Input& input() const;
    Random& random() const;
    Time& time() const;
    void Log(const std::string& line) const;
    // Active object by exact name, or nullptr.
    GameObject* Find(std::string_view name) const;
    // Sends to the active object of that name if it exists; returns whether it was found.
    bool Send(std::string_view object, std::string_view message, const MessageArg& arg = {}) const;
    void LoadScene(int number) const;
    void LoadScene(const std::string& name) const;

    // Engine bookkeeping (not for scripts).
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;
    void StepTimers(float scaledDt, float unscaledDt);

private:
    // Started in frame `startFrame`: the time of that frame does not count (a wait
    // counts from the moment it began). Stopped entries are only marked; they are swept when no body of this script
    // is running, so a sequence may stop itself (or its siblings) safely.
    struct Running { std::string name; std::unique_ptr<Sequence> seq; bool stopped = false; long startFrame = -1; };
    struct Delayed { std::string name; float left; std::function<void()> fn; bool cancelled = false; long startFrame = -1; };
    void Sweep();
    std::vector<Running> sequences_;
    std::vector<Delayed> invokes_;
    bool stepping_ = false;
    int resuming_ = 0;
};

// CRTP base: clone support and the per-class message table.
template <class Derived>
class ScriptOf : public Script {
public:
    std::unique_ptr<Component> Clone() const override {
        auto c = std::make_unique<Derived>(static_cast<const Derived&>(*this));
        c->ResetRuntimeState();
        return c;
    }
    const MessageTable& messages() const override {
        static const MessageTable table = [] { MessageTable t; Derived::Messages(t); return t; }();
        return table;
    }
    static void Messages(MessageTable&) {}

protected:
    ScriptOf() = default;
    ScriptOf(const ScriptOf& o) : Script(o) {}

private:
    void ResetRuntimeState() { awoken_ = started_ = enabledCalled_ = false; StopAllSequences(); CancelAllInvokes(); }
};

}  // namespace purrlo
