#pragma once
// The scene tree: named game objects with a transform, a tag, shown/hidden state,
// children and components. Objects are owned by their parent (or by the world
// for roots); everything else holds an ObjectRef, which knows when the object is gone.
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/math.h"
#include "platform/message.h"

namespace purrlo {

class GameObject;
class Component;
class World;

// Weak handle to a game object; empty or expired handles give nullptr.
class ObjectRef {
public:
    ObjectRef() = default;
    ObjectRef(GameObject* obj);  // NOLINT: implicit on purpose, like a pointer
    GameObject* get() const;
    GameObject* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const ObjectRef& o) const { return get() == o.get(); }

private:
    std::weak_ptr<GameObject> ptr_;
};

// Weak handle to a component of type T on some object.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* c);  // NOLINT
    T* get() const { return obj_ ? comp_ : nullptr; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    ObjectRef obj_;
    T* comp_ = nullptr;
};

// Base of every component (scripts, renderers, colliders, emitters...).
class Component {
public:
    virtual ~Component() = default;
    GameObject& gameObject() const { return *owner_; }
    // Copy used when a template object is instantiated. Reference fields are copied
    // as they are; clones find their own children by name where they need them.
    virtual std::unique_ptr<Component> Clone() const = 0;
    // Component-level enable (like a script's "enabled"); object visibility is separate.
    bool enabled = true;

private:
    friend class GameObject;
    friend class Engine;
    GameObject* owner_ = nullptr;
    unsigned char frameKind_ = 0xFF;  // the frame loop's kind of this type, once known
};

template <class Derived, class Base = Component>
class ComponentOf : public Base {
public:
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

class GameObject : public std::enable_shared_from_this<GameObject> {
public:
    explicit GameObject(std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;  // 0 = Default; cameras pick layers by culling mask

    // Shown/hidden.
    void SetActive(bool on);
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    bool destroyed() const { return destroyed_; }

    // Tree.
    GameObject* parent() const { return parent_; }
    // Re-parents keeping the local transform (world position changes with the new parent).
    void SetParent(GameObject* newParent, bool keepWorldPosition = false);
    const std::vector<std::shared_ptr<GameObject>>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    GameObject* child(int i) const;
    // Direct child by exact name ("a/b" walks down), active or not.
    GameObject* FindChild(std::string_view path) const;
    // Creates a child object.
    GameObject& AddChild(std::string childName);

    // Transform (rotation as Euler angles in degrees, applied Z then X then Y like Unity).
    Vec3 localPosition{0, 0, 0};
    Vec3 localEulerAngles{0, 0, 0};
    Vec3 localScale{1, 1, 1};
    Vec3 position() const;
    void SetPosition(Vec3 world);
    Vec3 eulerAngles() const;             // world rotation (sum of Euler angles along the chain)
    void SetEulerAngles(Vec3 worldEuler);
    Vec3 lossyScale() const;
    Vec3 TransformPoint(Vec3 local) const;        // local -> world
    Vec3 InverseTransformPoint(Vec3 world) const; // world -> local
    Vec3 right() const;
    Vec3 up() const;
    Vec3 forward() const;
    void Translate(Vec3 delta) { localPosition = localPosition + delta; }

    // Components.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *c;
        AttachComponent(std::move(c));
        return ref;
    }
    template <class T>
    T* Get() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    T* GetInChildren(bool includeInactive = false) const {
        if (auto* t = Get<T>()) return t;
        for (auto& ch : children_)
            if (includeInactive || ch->activeSelf())
                if (auto* t = ch->GetInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void GetAllInChildren(std::vector<T*>& out, bool includeInactive = true) const {
        if (auto* t = Get<T>()) out.push_back(t);
        for (auto& ch : children_)
            if (includeInactive || ch->activeSelf()) ch->GetAllInChildren<T>(out, includeInactive);
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    void RemoveComponent(Component* c);

    // Delivers a by-name message to every enabled script on this object.
    // Returns true when some script had an operation of that name.
    bool SendMessage(std::string_view message, const MessageArg& arg = {});

    World* world() const { return world_; }

private:
    friend class World;
    void AttachComponent(std::unique_ptr<Component> c);
    void SetWorldRecursive(World* w);

    bool activeSelf_ = true;
    bool destroyed_ = false;
    GameObject* parent_ = nullptr;
    World* world_ = nullptr;
    std::vector<std::shared_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

inline ObjectRef::ObjectRef(GameObject* obj) {
    if (obj) ptr_ = obj->weak_from_this();
}
inline GameObject* ObjectRef::get() const {
    auto p = ptr_.lock();
    return (p && !p->destroyed()) ? p.get() : nullptr;
}
template <class T>
Ref<T>::Ref(T* c) : obj_(c ? &c->gameObject() : nullptr), comp_(c) {}

}  // namespace purrlo
