/*
 * Keeps the scene tree consistent while objects are shown, hidden, re-parented and given
 * components, and delivers by-name messages to scripts. Children are held by shared pointers,
 * while links up to the parent and world are raw. World positions, rotations and scales are not
 * stored but worked out along the parent chain at each call, so a changed local field counts at
 * once. World is told of structure and activity changes, and its callbacks hear when SetActive or
 * SetParent flips an object's effective visibility.
 */
#include "platform/object.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/script.h"
#include "platform/world.h"

namespace purrlo {

namespace {
Vec3 Rotate(Vec3 v, Vec3 eulerDeg) {
    // Z first, then X, then Y, about the fixed axes.
    if (eulerDeg.z != 0) {
        float a = eulerDeg.z * kDegToRad, c = std::cos(a), s = std::sin(a);
        v = {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
    }
    if (eulerDeg.x != 0) {
        float a = eulerDeg.x * kDegToRad, c = std::cos(a), s = std::sin(a);
        v = {v.x, v.y * c - v.z * s, v.y * s + v.z * c};
    }
    if (eulerDeg.y != 0) {
        float a = eulerDeg.y * kDegToRad, c = std::cos(a), s = std::sin(a);
        v = {v.x * c + v.z * s, v.y, -v.x * s + v.z * c};
    }
    return v;
}

// Undoes Rotate with negated angles in the opposite order, Y, X, Z. Keeping the same order would
// not give the vector back once two angles are set.
Vec3 Unrotate(Vec3 v, Vec3 eulerDeg) {
    if (eulerDeg.y != 0) {
        float a = -eulerDeg.y * kDegToRad, c = std::cos(a), s = std::sin(a);
        v = {v.x * c + v.z * s, v.y, -v.x * s + v.z * c};
    }
    if (eulerDeg.x != 0) {
        float a = -eulerDeg.x * kDegToRad, c = std::cos(a), s = std::sin(a);
        v = {v.x, v.y * c - v.z * s, v.y * s + v.z * c};
    }
    if (eulerDeg.z != 0) {
        float a = -eulerDeg.z * kDegToRad, c = std::cos(a), s = std::sin(a);
        v = {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
    }
    return v;
}

// An axis scaled to zero has no inverse; 0 keeps infinities and NaN from this division out of the
// local point.
float SafeDiv(float a, float b) { return b == 0 ? 0 : a / b; }
}  // namespace

GameObject::GameObject(std::string n) : name(std::move(n)) {}

GameObject::~GameObject() = default;

// One hidden or destroyed object anywhere up the chain is enough to make this one inactive.
bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (!o->activeSelf_ || o->destroyed_) return false;
    return true;
}

void GameObject::SetActive(bool on) {
    if (activeSelf_ == on) return;
    // Under an inactive parent only the flag changes: both was and now are false, so no callback
    // runs.
    bool parentActive = !parent_ || parent_->activeInHierarchy();
    bool was = activeInHierarchy();
    // Set before the callbacks, so that they already see the new state.
    activeSelf_ = on;
    World::ActivityChanged();
    bool now = parentActive && on && !destroyed_;
    if (!world_ || was == now) return;
    if (now && world_->onActivated) world_->onActivated(*this);
    if (!now && world_->onDeactivated) world_->onDeactivated(*this);
}

GameObject* GameObject::child(int i) const {
    if (i < 0 || i >= childCount()) return nullptr;
    return children_[static_cast<size_t>(i)].get();
}

// Takes the first live match at each level and does not go back to try a later sibling of the same
// name. "a/b" finds a, then b among a's children; an empty path gives nullptr.
GameObject* GameObject::FindChild(std::string_view path) const {
    const GameObject* cur = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (auto& ch : cur->children_)
            if (!ch->destroyed_ && ch->name == part) { next = ch.get(); break; }
        if (!next) return nullptr;
        cur = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return cur == this ? nullptr : const_cast<GameObject*>(cur);
}

GameObject& GameObject::AddChild(std::string childName) {
    auto obj = std::make_shared<GameObject>(std::move(childName));
    obj->parent_ = this;
    obj->world_ = world_;
    children_.push_back(obj);
    World::StructureChanged();
    return *obj;
}

void GameObject::SetWorldRecursive(World* w) {
    world_ = w;
    for (auto& ch : children_) ch->SetWorldRecursive(w);
}

void GameObject::SetParent(GameObject* newParent, bool keepWorldPosition) {
    if (newParent == parent_) return;
    for (GameObject* p = newParent; p; p = p->parent_)
        if (p == this) return;  // would make a cycle
    // World values must be read before the links change, because they are computed through the old
    // parent.
    Vec3 worldPos = position();
    Vec3 worldEuler = eulerAngles();
    bool was = activeInHierarchy();
    // Keeps the object alive: the erase below may drop the last other shared pointer to it.
    std::shared_ptr<GameObject> self = shared_from_this();
    World::CamerasChanged();  // the tree's order changes
    World::StructureChanged();
    if (parent_) {
        auto& sib = parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), self), sib.end());
    } else if (world_) {
        auto& roots = world_->roots_;
        roots.erase(std::remove(roots.begin(), roots.end(), self), roots.end());
        // An object that gets a parent is no longer a root, so it leaves the persistent list as
        // well.
        auto& pers = world_->persistent_;
        pers.erase(std::remove(pers.begin(), pers.end(), this), pers.end());
    }
    parent_ = newParent;
    if (newParent) {
        newParent->children_.push_back(self);
        // The whole subtree follows into the new parent's world, not just this object.
        if (newParent->world_ && newParent->world_ != world_) SetWorldRecursive(newParent->world_);
    } else if (world_) {
        world_->roots_.push_back(self);
    }
    if (keepWorldPosition) {
        SetPosition(worldPos);
        SetEulerAngles(worldEuler);
    }
    // Compared only after the move is complete, so callbacks find the object in its new place.
    // Moving a shown object under a hidden parent reports a deactivation.
    bool now = activeInHierarchy();
    if (world_ && was != now) {
        if (now && world_->onActivated) world_->onActivated(*this);
        if (!now && world_->onDeactivated) world_->onDeactivated(*this);
    }
}

// Scale, then rotation, then offset, level by level up to the root. With scale 2, a Z angle of 90
// and position (10,0,0), the point (1,0,0) becomes (2,0,0), (0,2,0) and then (10,2,0).
Vec3 GameObject::TransformPoint(Vec3 p) const {
    Vec3 scaled{p.x * localScale.x, p.y * localScale.y, p.z * localScale.z};
    Vec3 local = localPosition + Rotate(scaled, localEulerAngles);
    return parent_ ? parent_->TransformPoint(local) : local;
}

// Runs TransformPoint backwards: the ancestors are undone first, then this object's offset,
// rotation and scale.
Vec3 GameObject::InverseTransformPoint(Vec3 w) const {
    Vec3 q = parent_ ? parent_->InverseTransformPoint(w) : w;
    q = Unrotate(q - localPosition, localEulerAngles);
    return {SafeDiv(q.x, localScale.x), SafeDiv(q.y, localScale.y), SafeDiv(q.z, localScale.z)};
}

// localPosition is already in the parent's space, so the object's own scale and rotation play no
// part.
Vec3 GameObject::position() const { return parent_ ? parent_->TransformPoint(localPosition) : localPosition; }

void GameObject::SetPosition(Vec3 w) { localPosition = parent_ ? parent_->InverseTransformPoint(w) : w; }

// Angles are added per axis: 30 about Z on the parent and 15 here give 45. SetEulerAngles
// subtracts the same parent sum, so the two agree.
Vec3 GameObject::eulerAngles() const {
    Vec3 e = localEulerAngles;
    for (const GameObject* p = parent_; p; p = p->parent_) e = e + p->localEulerAngles;
    return e;
}

void GameObject::SetEulerAngles(Vec3 worldEuler) {
    localEulerAngles = parent_ ? worldEuler - parent_->eulerAngles() : worldEuler;
}

Vec3 GameObject::lossyScale() const {
    Vec3 s = localScale;
    for (const GameObject* p = parent_; p; p = p->parent_)
        s = {s.x * p->localScale.x, s.y * p->localScale.y, s.z * p->localScale.z};
    return s;
}

namespace {
// Applies rotations only, from the object outwards, so scale and position leave the length of a
// direction unchanged.
Vec3 WorldDirection(const GameObject* o, Vec3 v) {
    for (; o; o = o->parent()) v = Rotate(v, o->localEulerAngles);
    return v;
}
}  // namespace

Vec3 GameObject::right() const { return WorldDirection(this, {1, 0, 0}); }
Vec3 GameObject::up() const { return WorldDirection(this, {0, 1, 0}); }
Vec3 GameObject::forward() const { return WorldDirection(this, {0, 0, 1}); }

void GameObject::AttachComponent(std::unique_ptr<Component> c) {
    // The owner must be set before onComponentAdded runs, since gameObject() dereferences it.
    c->owner_ = this;
    Component& ref = *c;
    components_.push_back(std::move(c));
    World::StructureChanged();
    if (world_ && world_->onComponentAdded) world_->onComponentAdded(ref);
}

// The world carries out the removal; a null component, or an object without a world, is ignored.
void GameObject::RemoveComponent(Component* c) {
    if (!c || !world_) return;
    world_->RemoveComponentLater(this, c);
}

bool GameObject::SendMessage(std::string_view message, const MessageArg& arg) {
    if (destroyed_) return false;
    // The text is built only when the trace is on and this name is watched, which keeps ordinary
    // messages cheap. A traced line's fields look like "Cat Feed 3".
    if (Engine* e = Engine::current(); e && e->trace().enabled() && e->IsWatched(name)) {
        std::string fields = name;
        fields += ' ';
        fields += message;
        std::string a = FormatMessageArg(arg);
        if (!a.empty()) {
            fields += ' ';
            fields += a;
        }
        e->trace().Emit("msg", fields);
    }
    bool handled = false;
    // Index loop: a handler may add components to this object.
    for (size_t i = 0; i < components_.size(); ++i) {
        // Looked up afresh by index, as an added component may move the vector's storage. A script
        // added by a handler is reached in this same delivery.
        auto* s = dynamic_cast<Script*>(components_[i].get());
        // Disabled scripts neither get the message nor count as having handled it.
        if (!s || !s->enabled) continue;
        if (const auto* h = s->messages().Find(message)) {
            handled = true;
            (*h)(*s, arg);
        }
    }
    return handled;
}

}  // namespace purrlo
