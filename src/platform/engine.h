#pragma once
// The engine: scenes, the frame loop and every service the game scripts reach.
// One Engine at a time is current (Engine::current()); tests create their own.
//
// A frame, in this order:
//   1. input of the frame (from the back end or the headless script);
//   2. Start() of scripts that have not started; Update() of every active script;
//   3. timed sequences and delayed calls (scaled time), then animation and particles;
//   4. fixed physics steps for the scaled time accrued (FixedUpdate, the step, then
//      the contact callbacks collected during it);
//   5. LateUpdate();
//   6. late removal of destroyed objects, then a pending scene load;
//   7. the store's commit of the frame's writes; drawing (when a back end draws).
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/frame_capture.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/services.h"
#include "platform/step_interpolation.h"
#include "platform/store.h"
#include "platform/time.h"
#include "platform/trace.h"
#include "platform/world.h"

namespace purrlo {

class Engine;
class Camera;
class PhysicsWorld;

// A scene is built by code: it creates its objects, components and references.
using SceneBuilder = std::function<void(Engine&)>;

class SceneRegistry {
public:
    static void Register(int number, const std::string& name, SceneBuilder build);
    // Registers `build` only when no builder is registered for `number` yet, and
    // never replaces one: a real scene registered before or after it wins. Used for
    // the placeholder rooms of scenes still being built.
    static void RegisterFallback(int number, const std::string& name, SceneBuilder build);
    static const SceneBuilder* Find(int number);
    static int NumberOf(const std::string& name);  // -1 when unknown
};

// Edges of the screen a player cannot see or touch well (a notch, rounded corners, a
// gesture bar), in screen pixels from each side. The back end fills them (the browser
// from env(safe-area-inset-*)); layout keeps edge-pinned objects inside them.
struct SafeInsets {
    float left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const SafeInsets&) const = default;
};

struct ScreenInfo {
    // The smallest side a window may be given, in pixels: no button row fits a
    // smaller one, so the window back end stops a resize there.
    static constexpr int kMinSide = 320;
    int width = 720, height = 1280;
    float dpiScale = 1;
    SafeInsets safe;
    bool landscape() const { return width > height; }
};

class Engine {
public:
    Engine(std::unique_ptr<Store> store, std::unique_ptr<WallClock> clock, uint64_t seed);
    ~Engine();
    static Engine* current();

    World& world() { return world_; }
    Time& time() { return time_; }
    Input& input() { return input_; }
    Random& random() { return random_; }
    WallClock& clock() { return *clock_; }
    Store& store() { return *store_; }
    Log& log() { return log_; }
    Trace& trace() { return trace_; }
    Services& services() { return services_; }
    // Who takes the drawn frames (a gameplay recording), or nobody.
    FrameSink* frameSink = nullptr;
    ScreenInfo& screen() { return screen_; }
    PhysicsWorld* physics() { return physics_.get(); }
    void SetPhysics(std::unique_ptr<PhysicsWorld> p);

    // Scenes: the load happens between frames (step 6).
    void LoadScene(int number);
    void LoadScene(const std::string& name);
    int currentScene() const { return currentScene_; }
    // Loads immediately (at start-up, or from tests between frames).
    void LoadSceneNow(int number);

    // Runs one frame of `dt` unscaled seconds.
    void Frame(float dt);
    void ApplicationPause(bool paused);
    void ApplicationQuit();

    // Cameras of the current scene, by depth.
    std::vector<Camera*> cameras() const;
    void CamerasInto(std::vector<Camera*>& out) const;  // the same into a kept vector
    Camera* mainCamera() const;  // the camera tagged "MainCamera", else the first

    // Sends to an active object by name; returns whether the object was found.
    // Messages to watched objects (the hub, "brojacAchivement", "GooglePlay" ...) are traced.
    bool Send(std::string_view object, std::string_view message, const MessageArg& arg = {});
    void WatchMessagesTo(const std::string& objectName) { watched_.push_back(objectName); }
    bool IsWatched(std::string_view objectName) const;

    // Hooks for the back ends.
    std::function<void()> onSceneLoaded;
    // Called by the window back end after the window changed size (screen() is already updated).
    std::function<void()> onScreenResized;
    bool screenNeverSleeps = false;
    bool quitRequested = false;

    // True while a scene builder runs (objects made then wake after it returns).
    bool building() const { return building_; }
    // True between the start and the end of Frame().
    bool inFrame() const { return inFrame_; }

    // While one lives, moving bodies and the cameras stand where the frame shows them:
    // between their last two physics steps, as far as the frame's time has come (see
    // step_interpolation.h). The drawers hold one while they read the scene.
    class DrawnPositions {
    public:
        explicit DrawnPositions(Engine& engine);
        ~DrawnPositions();
        DrawnPositions(const DrawnPositions&) = delete;
        DrawnPositions& operator=(const DrawnPositions&) = delete;

    private:
        Engine& engine_;
    };
    const StepInterpolation& stepInterpolation() const { return interpolation_; }

private:
    void ActivateScripts(GameObject& obj);
    void DeactivateScripts(GameObject& obj);
    void WakeScript(class Script& s);
    void RunStarts();
    void CollectFrameLists();
    const std::vector<Camera*>& AllCameras() const;  // active or not, in tree order
    void RecordDrawnPositions(int steps);
    struct Lists;
    std::unique_ptr<Lists> lists_;
    bool inFrame_ = false;
    World world_;
    Time time_;
    Input input_;
    Random random_;
    std::unique_ptr<WallClock> clock_;
    std::unique_ptr<Store> store_;
    Log log_;
    Trace trace_;
    Services services_;
    ScreenInfo screen_;
    std::unique_ptr<PhysicsWorld> physics_;
    int currentScene_ = -1;
    int pendingScene_ = -1;
    float fixedAccumulator_ = 0;
    StepInterpolation interpolation_;
    int drawing_ = 0;  // DrawnPositions alive
    bool building_ = false;
    std::vector<std::string> watched_;
};

}  // namespace purrlo
