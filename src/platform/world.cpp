/*
 * Keeps the tree of game objects: it creates and clones them, searches them, and takes them out
 * again. The roots are owned in one list and children by their parents, while a second list names
 * the roots that survive a scene change and come first in every search. Destroying an object only
 * marks its tree, which hides it from searches at once; the script handlers and the unlinking wait
 * for the late removal step. Clearing the scene does both immediately. Each change to the tree is
 * announced through StructureChanged.
 */
#include "platform/world.h"

#include <algorithm>

#include "platform/script.h"

namespace purrlo {

namespace {
void MarkDestroyed(GameObject& o, std::vector<GameObject*>& out) {
    out.push_back(&o);
    for (auto& ch : o.children()) MarkDestroyed(*ch, out);
}

// OnDisable for what was enabled, then OnDestroy for what had woken, then the
// world's removal hook; children after their parent.
void NotifyRemoval(GameObject& o, World& w) {
    // Walked by index with the size read anew each time, because a handler may add components and
    // move the list's storage.
    const auto& comps = o.components();
    for (size_t i = 0; i < comps.size(); ++i) {
        auto* s = dynamic_cast<Script*>(comps[i].get());
        if (!s) continue;
        // Each flag is cleared before its handler runs, so a second visit calls neither handler
        // again. That happens when a child is destroyed and then its parent in the same frame: the
        // child is reached by itself and again through the parent's tree.
        if (s->enabledCalled_) {
            s->enabledCalled_ = false;
            s->OnDisable();
        }
        s->StopAllSequences();
        s->CancelAllInvokes();
        if (s->awoken_) {
            s->awoken_ = false;
            s->OnDestroy();
        }
    }
    if (w.onRemoved) w.onRemoved(o);
    for (size_t i = 0; i < o.children().size(); ++i) NotifyRemoval(*o.children()[i], w);
}

// Copies neither the name nor the components; the callers do that.
void CopyInto(const GameObject& src, GameObject& dst) {
    dst.tag = src.tag;
    dst.layer = src.layer;
    dst.localPosition = src.localPosition;
    dst.localEulerAngles = src.localEulerAngles;
    dst.localScale = src.localScale;
    if (!src.activeSelf()) dst.SetActive(false);
}
}  // namespace

World::~World() {
    // Free the tree without callbacks: the engine runs OnDestroy before it lets go.
    StructureChanged();
    roots_.clear();
}

// The new object starts as a root owned by roots_, so the returned reference is good until the
// object is removed.
GameObject& World::Create(std::string name) {
    auto obj = std::make_shared<GameObject>(std::move(name));
    obj->world_ = this;
    roots_.push_back(obj);
    StructureChanged();
    return *obj;
}

GameObject& World::Instantiate(const GameObject& original, GameObject* parent) {
    // Build the copy detached (no world, so no lifecycle yet), then attach and
    // announce its components in creation order.
    struct Builder {
        static void Children(const GameObject& src, GameObject& dst) {
            for (auto& ch : src.children()) {
                // A destroyed child stays in its parent's list until the late removal, so it has
                // to be skipped here.
                if (ch->destroyed()) continue;
                GameObject& c = dst.AddChild(ch->name);
                CopyInto(*ch, c);
                for (auto& comp : ch->components()) c.AttachComponent(comp->Clone());
                Children(*ch, c);
            }
        }
    };
    // Only the top of the copy gets the suffix: "Fish" with a child "Tail" becomes "Fish(Clone)"
    // with a child "Tail".
    auto copy = std::make_shared<GameObject>(original.name + "(Clone)");
    CopyInto(original, *copy);
    for (auto& comp : original.components()) copy->AttachComponent(comp->Clone());
    // The subtree is copied in full before the copy is attached, so a parent that lies inside the
    // original does not make the copy contain itself.
    Builder::Children(original, *copy);

    if (parent) {
        copy->parent_ = parent;
        parent->children_.push_back(copy);
    } else {
        roots_.push_back(copy);
    }
    StructureChanged();
    copy->SetWorldRecursive(this);
    if (onComponentAdded) {
        // The components are gathered before the first is announced, since the hook may run code
        // that adds components or children to the lists being walked.
        std::vector<Component*> comps;
        struct Collect {
            static void Run(GameObject& o, std::vector<Component*>& out) {
                for (auto& c : o.components()) out.push_back(c.get());
                for (auto& ch : o.children()) Run(*ch, out);
            }
        };
        Collect::Run(*copy, comps);
        for (Component* c : comps) onComponentAdded(*c);
    }
    return *copy;
}

GameObject& World::Instantiate(const GameObject& original, Vec3 worldPosition, GameObject* parent) {
    // Place the copy before its scripts wake, so Awake sees the final position.
    auto saved = onComponentAdded;
    std::vector<Component*> comps;
    // Stands in for the real hook during the call below, which then only collects the new
    // components.
    onComponentAdded = [&comps](Component& c) { comps.push_back(&c); };
    GameObject& copy = Instantiate(original, parent);
    onComponentAdded = std::move(saved);
    copy.SetPosition(worldPosition);
    if (onComponentAdded)
        for (Component* c : comps) onComponentAdded(*c);
    return copy;
}

void World::Destroy(GameObject* obj, float delay) {
    // Null is ignored, and so is an object already marked, alone or as part of a destroyed
    // parent's tree.
    if (!obj || obj->destroyed_) return;
    if (delay > 0) {
        pending_.push_back({ObjectRef(obj), delay});
        return;
    }
    std::vector<GameObject*> marked;
    MarkDestroyed(*obj, marked);
    for (GameObject* o : marked) o->destroyed_ = true;
    StructureChanged();
    // Keep the object alive until the end-of-frame removal, whoever else holds it.
    removing_.push_back(obj->shared_from_this());
}

void World::DontDestroyOnLoad(GameObject* obj) {
    if (!obj) return;
    while (obj->parent_) obj = obj->parent_;  // the whole tree of a child is kept
    if (std::find(persistent_.begin(), persistent_.end(), obj) == persistent_.end()) {
        persistent_.push_back(obj);
        CamerasChanged();  // kept roots come first in tree order
        StructureChanged();
    }
}

bool World::IsPersistent(const GameObject* root) const {
    return std::find(persistent_.begin(), persistent_.end(), root) != persistent_.end();
}

namespace {
// Parent first, then children; true from fn ends the whole walk. An inactive object hides
// everything below it. Children are walked by iterator, so fn must not change the child list of an
// ancestor of the object it is given.
template <class Fn>
bool VisitActive(GameObject& o, Fn& fn) {
    if (o.destroyed() || !o.activeSelf()) return false;
    if (fn(o)) return true;
    for (auto& ch : o.children())
        if (VisitActive(*ch, fn)) return true;
    return false;
}

template <class Fn>
bool VisitAll(GameObject& o, Fn& fn) {
    if (o.destroyed()) return false;
    if (fn(o)) return true;
    for (auto& ch : o.children())
        if (VisitAll(*ch, fn)) return true;
    return false;
}

// The first object called `name` that `visit` reaches, the roots kept across loads
// searched before the scene's own.
template <class Visit>
GameObject* FindNamed(const World& w, std::string_view name, Visit visit) {
    GameObject* found = nullptr;
    auto fn = [&](GameObject& o) {
        if (o.name == name) { found = &o; return true; }
        return false;
    };
    for (bool persistent : {true, false})
        for (auto& r : w.roots())
            if (w.IsPersistent(r.get()) == persistent && visit(*r, fn)) return found;
    return nullptr;
}
}  // namespace

GameObject* World::Find(std::string_view name) const {
    return FindNamed(*this, name, [](GameObject& o, auto& fn) { return VisitActive(o, fn); });
}

GameObject* World::FindIncludingInactive(std::string_view name) const {
    return FindNamed(*this, name, [](GameObject& o, auto& fn) { return VisitAll(o, fn); });
}

std::vector<GameObject*> World::FindWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    auto fn = [&](GameObject& o) {
        if (o.tag == tag) out.push_back(&o);
        // False keeps the walk going, so every match is collected.
        return false;
    };
    for (auto& r : roots_)
        if (IsPersistent(r.get())) VisitActive(*r, fn);
    for (auto& r : roots_)
        if (!IsPersistent(r.get())) VisitActive(*r, fn);
    return out;
}

void World::ForEach(const std::function<void(GameObject&)>& fn, bool includeInactive) const {
    auto visit = [&](GameObject& o) { fn(o); return false; };
    for (int pass = 0; pass < 2; ++pass)
        for (size_t i = 0; i < roots_.size(); ++i) {
            // The copied pointer keeps the root alive while fn runs, even if fn changes roots_.
            auto r = roots_[i];
            if (IsPersistent(r.get()) != (pass == 0)) continue;
            if (includeInactive) VisitAll(*r, visit);
            else VisitActive(*r, visit);
        }
}

// The script is switched off now, but its handlers and its freeing wait for RunLateRemoval.
void World::RemoveComponentLater(GameObject* owner, Component* c) {
    if (auto* s = dynamic_cast<Script*>(c)) s->enabled = false;
    pendingComponents_.push_back({ObjectRef(owner), c});
}

void World::ClearSceneObjects() {
    // OnDestroy handlers may create objects; those go too (a few passes at most).
    for (int pass = 0; pass < 4; ++pass) {
        // Holds the roots through their handlers and the erase below; the references end with the
        // pass.
        std::vector<std::shared_ptr<GameObject>> doomed;
        for (auto& r : roots_)
            if (!IsPersistent(r.get())) doomed.push_back(r);
        if (doomed.empty()) break;
        for (auto& r : doomed) {
            std::vector<GameObject*> marked;
            MarkDestroyed(*r, marked);
            for (GameObject* o : marked) o->destroyed_ = true;
        }
        StructureChanged();
        for (auto& r : doomed) NotifyRemoval(*r, *this);
        roots_.erase(std::remove_if(roots_.begin(), roots_.end(),
                                    [&](const std::shared_ptr<GameObject>& r) {
                                        return std::find(doomed.begin(), doomed.end(), r) != doomed.end();
                                    }),
                     roots_.end());
    }
    // Delays on kept objects stay queued and run on in the next scene.
    pending_.erase(std::remove_if(pending_.begin(), pending_.end(), [](const PendingDestroy& p) { return !p.obj; }),
                   pending_.end());
}

void World::RunLateRemoval(float scaledDt) {
    // Delayed destroys whose time is up join this frame's removals.
    for (size_t i = 0; i < pending_.size();) {
        if (!pending_[i].obj) {
            pending_.erase(pending_.begin() + static_cast<long>(i));
            continue;
        }
        // A delay of 0.5 with steps of 0.2 leaves 0.3, then 0.1, then falls below zero on the
        // third call. A step of zero holds the timers still.
        pending_[i].left -= scaledDt;
        if (pending_[i].left <= 0) {
            // Taken out before the erase drops its entry. Destroy puts the object in removing_,
            // which is emptied further down in this same call.
            GameObject* o = pending_[i].obj.get();
            pending_.erase(pending_.begin() + static_cast<long>(i));
            Destroy(o, 0);
            continue;
        }
        ++i;
    }

    // By index, with owner and component copied out, because a handler may queue further removals
    // and move the list.
    for (size_t i = 0; i < pendingComponents_.size(); ++i) {
        GameObject* owner = pendingComponents_[i].owner.get();
        Component* c = pendingComponents_[i].comp;
        if (!owner) continue;
        auto& comps = owner->components_;
        auto it = std::find_if(comps.begin(), comps.end(), [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
        // A component queued twice is already gone the second time.
        if (it == comps.end()) continue;
        if (auto* s = dynamic_cast<Script*>(c)) {
            if (s->enabledCalled_) { s->enabledCalled_ = false; s->OnDisable(); }
            s->StopAllSequences();
            s->CancelAllInvokes();
            if (s->awoken_) { s->awoken_ = false; s->OnDestroy(); }
        }
        // Find again: the handlers above may have added components.
        it = std::find_if(comps.begin(), comps.end(), [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
        if (it != comps.end()) comps.erase(it), StructureChanged();
    }
    pendingComponents_.clear();

    // OnDestroy handlers may destroy more objects: take turns until none is left.
    for (int pass = 0; pass < 8 && !removing_.empty(); ++pass) {
        std::vector<std::shared_ptr<GameObject>> batch;
        // Leaves removing_ empty, so what the handlers destroy forms the next batch instead of
        // growing the list being walked.
        batch.swap(removing_);
        for (auto& o : batch) NotifyRemoval(*o, *this);
        StructureChanged();
        for (auto& o : batch) {
            if (GameObject* p = o->parent_) {
                auto& sib = p->children_;
                // The batch still holds the object, so unlinking does not free it in the middle of
                // the loop.
                sib.erase(std::remove(sib.begin(), sib.end(), o), sib.end());
            } else {
                roots_.erase(std::remove(roots_.begin(), roots_.end(), o), roots_.end());
                // This list holds plain pointers, so an entry must not outlast its root.
                persistent_.erase(std::remove(persistent_.begin(), persistent_.end(), o.get()), persistent_.end());
            }
        }
    }
}

}  // namespace purrlo

namespace purrlo {

// Forgetting the kept roots first makes ClearSceneObjects take them too. Unlike the destructor,
// this runs the scripts' handlers; the queues are emptied last, as those handlers may add to them.
void World::ClearAll() {
    StructureChanged();
    persistent_.clear();
    ClearSceneObjects();
    removing_.clear();
    pending_.clear();
    pendingComponents_.clear();
}

}  // namespace purrlo
