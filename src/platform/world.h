#pragma once
// The world: the current scene's root objects plus the objects kept across loads.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/object.h"

namespace purrlo {

class World {
public:
    World() = default;
    ~World();
    // New root object of the current scene (or of the scene being built).
    GameObject& Create(std::string name);
    // Copy of a template object (with its children and components), as a root
    // or under `parent`. The copy is named like the template + "(Clone)".
    GameObject& Instantiate(const GameObject& original, GameObject* parent = nullptr);
    GameObject& Instantiate(const GameObject& original, Vec3 worldPosition, GameObject* parent = nullptr);
    // Marks for removal at the end of this frame (or after `delay` seconds of scaled time).
    void Destroy(GameObject* obj, float delay = 0);
    // Keeps a root object across scene loads.
    void DontDestroyOnLoad(GameObject* obj);

    // Active object by exact name (depth-first over roots in creation order), or nullptr.
    GameObject* Find(std::string_view name) const;
    // Any object (active or not) by exact name.
    GameObject* FindIncludingInactive(std::string_view name) const;
    std::vector<GameObject*> FindWithTag(std::string_view tag) const;  // active only
    // Visits every object depth-first (roots in creation order; persistent first).
    void ForEach(const std::function<void(GameObject&)>& fn, bool includeInactive = true) const;
    const std::vector<std::shared_ptr<GameObject>>& roots() const { return roots_; }

    // Engine side.
    void ClearSceneObjects();               // removes every non-persistent root (OnDestroy called)
    void ClearAll();                        // also the persistent ones (engine shutdown)
    void RunLateRemoval(float scaledDt);    // delayed destroys and the removals of this frame
    bool IsPersistent(const GameObject* root) const;
    // Lifecycle hooks the engine installs (activation of objects and scripts).
    std::function<void(GameObject&)> onActivated;   // object became active in hierarchy
    std::function<void(GameObject&)> onDeactivated;
    std::function<void(Component&)> onComponentAdded;
    std::function<void(GameObject&)> onRemoved;
    // Detaches a component at the end of the frame (never frees it inside a callback).
    void RemoveComponentLater(GameObject* owner, Component* c);
    // Number of objects waiting for removal (tests and the benchmarks).
    size_t pendingRemovals() const { return pending_.size(); }

    // Changes whenever a camera is made or destroyed anywhere, or the tree's order
    // changes (a new parent, a root kept across loads): lists of cameras in tree
    // order stay valid until it does.
    static uint64_t cameraEpoch() { return cameraEpoch_.load(std::memory_order_relaxed); }
    static void CamerasChanged() { cameraEpoch_.fetch_add(1, std::memory_order_relaxed); }
    // Changes whenever any tree changes: an object made, destroyed (marked or removed),
    // moved to a new parent or kept across loads, a component added or removed. Lists
    // of components in tree order stay valid (no pointer in them dangles) until it does.
    static uint64_t structureEpoch() { return structureEpoch_.load(std::memory_order_relaxed); }
    static void StructureChanged() { structureEpoch_.fetch_add(1, std::memory_order_relaxed); }
    // Changes whenever an object is shown or hidden (SetActive changing activeSelf).
    static uint64_t activityEpoch() { return activityEpoch_.load(std::memory_order_relaxed); }
    static void ActivityChanged() { activityEpoch_.fetch_add(1, std::memory_order_relaxed); }

private:
    friend class GameObject;
    std::vector<std::shared_ptr<GameObject>> roots_;
    std::vector<GameObject*> persistent_;
    struct PendingDestroy { ObjectRef obj; float left; };
    std::vector<PendingDestroy> pending_;
    struct PendingComponent { ObjectRef owner; Component* comp; };
    std::vector<PendingComponent> pendingComponents_;
    std::vector<std::shared_ptr<GameObject>> removing_;
    static inline std::atomic<uint64_t> cameraEpoch_{0};
    static inline std::atomic<uint64_t> structureEpoch_{0};
    static inline std::atomic<uint64_t> activityEpoch_{0};
};

}  // namespace purrlo
