/*
 * Runs the game's 2D physics on one b2World and keeps it in line with the scene's objects.
 * Rigidbody and Collider components are tied to Box2D bodies and fixtures through heap-allocated
 * bindings, which the world owns and the components point back to. A step first pulls object
 * changes into Box2D, then simulates, then writes the resulting positions and angles back.
 * Contacts met on the way are queued as events and reach scripts when DeliverContacts runs. Values
 * set on a Rigidbody before it has a body are held in the component and applied when it is bound.
 */
#include "platform/physics_box2d.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "platform/engine.h"
#include "platform/script.h"
#include "platform/world.h"

namespace purrlo {

namespace {

// Serves as the tolerance for both positions in world units and angles in degrees, so rounding in
// the round trip through an object's transform does not count as a move.
constexpr float kMoveEpsilon = 1e-5f;
constexpr float kRadToDeg = 180.f / 3.14159265358979f;
// Ray length used when the caller passes a distance of zero or less, since Box2D needs a finite
// end point.
constexpr float kNoLimitRay = 1e4f;

b2BodyType ToB2(BodyType t) {
    switch (t) {
        case BodyType::Dynamic: return b2_dynamicBody;
        case BodyType::Kinematic: return b2_kinematicBody;
        case BodyType::Static: return b2_staticBody;
    }
    // Reached only by a value outside the enumerators, which is then treated as dynamic.
    return b2_dynamicBody;
}

// Reads back the pointer that MakeFixture stored in the fixture's user data. The binding must
// therefore stay at one address for as long as its fixture exists.
ColliderBinding* BindingOf(b2Fixture* f) {
    return reinterpret_cast<ColliderBinding*>(f->GetUserData().pointer);
}

// A mirrored object has a negative scale. Taking the absolute value keeps shape sizes positive, so
// a scale of (-2, 1) gives (2, 1).
Vec2 Abs2(Vec3 s) { return {std::fabs(s.x), std::fabs(s.y)}; }

// Calls `call` on every enabled script of `receiver`, re-checking after each call that
// the receiver and the next script still exist (a callback may remove either).
template <class F>
void ForEachScript(const ObjectRef& receiver, F call) {
    GameObject* obj = receiver.get();
    if (!obj || !obj->activeInHierarchy()) return;
    // The usual handful of scripts is listed without touching the heap.
    constexpr size_t kInline = 8;
    // The scripts are listed before the first call, because a callback may change the component
    // list while it would be iterated. A script added by a callback is therefore not called in
    // this round.
    Script* first[kInline];
    size_t n = 0;
    std::vector<Script*> more;
    for (auto& c : obj->components())
        if (auto* s = dynamic_cast<Script*>(c.get())) {
            if (n < kInline) first[n++] = s;
            else more.push_back(s);
        }
    auto deliver = [&](Script* s) {
        obj = receiver.get();
        if (!obj) return false;
        // The stored pointer is only compared by address here. It is dereferenced after a match,
        // so a script that was deleted meanwhile is never touched.
        bool still = std::any_of(obj->components().begin(), obj->components().end(),
                                 [s](const std::unique_ptr<Component>& c) { return c.get() == s; });
        if (still && s->enabled) call(*s);
        // True means carry on with the next script, even when this one was skipped. False,
        // returned above, ends the whole round because the receiver itself is gone.
        return true;
    };
    for (size_t i = 0; i < n; ++i)
        if (!deliver(first[i])) return;
    for (Script* s : more)
        if (!deliver(s)) return;
}

}  // namespace

// Turns Box2D's contact callbacks into ContactEvents. They arrive while the world is stepping and
// locked, or while a fixture is being destroyed, so nothing is called on scripts here and the
// event is only queued.
class Box2DPhysics::Listener : public b2ContactListener {
public:
    explicit Listener(Box2DPhysics& w) : w_(w) {}
    void BeginContact(b2Contact* c) override { Record(c, true); }
    void EndContact(b2Contact* c) override { Record(c, false); }

private:
    void Record(b2Contact* contact, bool begin) {
        ColliderBinding* a = BindingOf(contact->GetFixtureA());
        ColliderBinding* b = BindingOf(contact->GetFixtureB());
        if (!a || !b) return;
        ContactEvent e;
        e.begin = begin;
        e.trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
        b2Vec2 va = contact->GetFixtureA()->GetBody()->GetLinearVelocity();
        b2Vec2 vb = contact->GetFixtureB()->GetBody()->GetLinearVelocity();
        // Length of the velocity difference, not the difference of the speeds: bodies moving at
        // (3, 0) and (-1, 0) give 4.
        e.relativeSpeed = (va - vb).Length();
        e.a = a->objectRef;
        e.b = b->objectRef;
        // With reportToBody set, the object holding the body is named as well as the collider's
        // own. Otherwise both references are the same, which later stops a second delivery.
        e.bodyA = a->body && a->collider->reportToBody ? a->body->objectRef : a->objectRef;
        e.bodyB = b->body && b->collider->reportToBody ? b->body->objectRef : b->objectRef;
        w_.Collect(std::move(e));
    }
    Box2DPhysics& w_;
};

// ---- components --------------------------------------------------------------------

Rigidbody::Rigidbody() {
    // The component cannot be bound yet, as it has no object during construction. Bumping the
    // counter makes the next SyncFromObjects search the scene for it, and calling Of makes sure a
    // world exists to do so.
    ++Box2DPhysics::generation;
    if (Engine* e = Engine::current()) Physics::Of(*e);
}
// Copies the settings but neither the binding nor the pending velocity and forces, so a cloned
// object gets a body of its own at the next sync.
Rigidbody::Rigidbody(const Rigidbody& o)
    : ComponentOf<Rigidbody>(o), mass(o.mass), linearDrag(o.linearDrag), gravityScale(o.gravityScale),
      freezeRotation(o.freezeRotation), type(o.type) {
    ++Box2DPhysics::generation;
    if (Engine* e = Engine::current()) Physics::Of(*e);
}
Rigidbody::~Rigidbody() {
    if (binding_) binding_->world->Unbind(binding_);
}

// Answers whether a binding exists, and tries to make one first. It stays false without a current
// engine or during a step, and the callers then fall back on the pending values.
bool Rigidbody::Bound() const {
    if (binding_) return true;
    if (Engine* e = Engine::current()) Physics::Of(*e).BindNow(const_cast<Rigidbody&>(*this));
    return binding_ != nullptr;
}

void Rigidbody::SetType(BodyType t) {
    // Stored even without a body, because Bind reads it when the body is made.
    type = t;
    if (binding_ && binding_->body) {
        binding_->body->SetType(ToB2(t));
        binding_->body->SetAwake(true);
        binding_->world->ApplyMass(*binding_);  // Box2D resets the mass on a type change
    }
}
void Rigidbody::SetKinematic(bool on) { SetType(on ? BodyType::Kinematic : BodyType::Dynamic); }
void Rigidbody::SetGravityScale(float s) {
    gravityScale = s;
    if (binding_ && binding_->body) binding_->body->SetGravityScale(s);
}
void Rigidbody::SetFreezeRotation(bool on) {
    freezeRotation = on;
    if (binding_ && binding_->body) binding_->body->SetFixedRotation(on);
}

Vec3 Rigidbody::velocity() const {
    if (Bound() && binding_->body) {
        b2Vec2 v = binding_->body->GetLinearVelocity();
        return {v.x, v.y, 0};
    }
    return hasPendingVelocity_ ? Vec3{pendingVelocity_.x, pendingVelocity_.y, 0} : Vec3{};
}
void Rigidbody::SetVelocity(Vec3 v) {
    if (Bound() && binding_->body) {
        binding_->body->SetLinearVelocity({v.x, v.y});
        if (v.x != 0 || v.y != 0) binding_->body->SetAwake(true);
        return;
    }
    // Kept until Bind hands it to the new body. A later call replaces it, while AddForce and
    // AddImpulse add to what is already waiting.
    pendingVelocity_ = {v.x, v.y, 0};
    hasPendingVelocity_ = true;
}
float Rigidbody::angularVelocity() const {
    if (Bound() && binding_->body) return binding_->body->GetAngularVelocity() * kRadToDeg;
    return pendingAngular_;
}
void Rigidbody::SetAngularVelocity(float deg) {
    // The game works in degrees per second and Box2D in radians, so 180 becomes about 3.14.
    if (Bound() && binding_->body) { binding_->body->SetAngularVelocity(deg * kDegToRad); return; }
    pendingAngular_ = deg;
}
void Rigidbody::AddForce(Vec3 f) {
    if (Bound() && binding_->body) { binding_->body->ApplyForceToCenter({f.x, f.y}, true); return; }
    pendingForce_ = pendingForce_ + Vec3{f.x, f.y, 0};
}
void Rigidbody::AddImpulse(Vec3 j) {
    if (type != BodyType::Dynamic) return;  // kinematic and static bodies take no impulse
    if (Bound() && binding_->body) { binding_->body->ApplyLinearImpulseToCenter({j.x, j.y}, true); return; }
    // Without a body the impulse is turned into the velocity change it would cause: an impulse of
    // 6 on a mass of 2 adds 3. A mass of zero or less counts as 1, the same rule as in ApplyMass.
    float m = mass > 0 ? mass : 1;
    pendingVelocity_ = pendingVelocity_ + Vec3{j.x / m, j.y / m, 0};
    hasPendingVelocity_ = true;
}
void Rigidbody::MovePosition(Vec3 p) {
    // The object moves first, keeping its z, so that a body made by Bound() below already starts
    // at the new place.
    gameObject().SetPosition({p.x, p.y, gameObject().position().z});
    if (Bound() && binding_->body) {
        binding_->body->SetTransform({p.x, p.y}, binding_->body->GetAngle());
        binding_->body->SetAwake(true);
        // Recording the new position keeps the next SyncFromObjects from seeing a difference, so
        // this move is not flagged as a teleport.
        binding_->lastPosition = gameObject().position();
    }
}

Collider::Collider() {
    ++Box2DPhysics::generation;
    if (Engine* e = Engine::current()) Physics::Of(*e);
}
Collider::Collider(const Collider& o)
    : Component(o), isTrigger(o.isTrigger), center(o.center), friction(o.friction), bounciness(o.bounciness),
      reportToBody(o.reportToBody) {
    ++Box2DPhysics::generation;
    if (Engine* e = Engine::current()) Physics::Of(*e);
}
Collider::~Collider() {
    if (binding_) binding_->world->Unbind(binding_);
}

// ---- the world ---------------------------------------------------------------------

Box2DPhysics::Box2DPhysics(Engine* engine)
    : engine_(engine), world_(std::make_unique<b2World>(b2Vec2(0, -9.81f))),
      listener_(std::make_unique<Listener>(*this)) {
    world_->SetContactListener(listener_.get());
}

Box2DPhysics::~Box2DPhysics() {
    // The world holds a bare pointer to the listener, and listener_ is declared after world_ and
    // so destroyed before it. Detaching first leaves no dangling pointer in between.
    world_->SetContactListener(nullptr);
    // Components may outlive the world. With their binding cleared, their destructors do not call
    // Unbind on a world that is gone.
    for (auto& c : colliders_) c->collider->binding_ = nullptr;
    for (auto& b : bodies_)
        if (b->rigidbody) b->rigidbody->binding_ = nullptr;
}

void Box2DPhysics::SetGravity(Vec3 g) { world_->SetGravity({g.x, g.y}); }
Vec3 Box2DPhysics::gravity() const {
    b2Vec2 g = world_->GetGravity();
    return {g.x, g.y, 0};
}

// Makes the body for a Rigidbody from its object's current transform, or returns the existing one.
// Fixtures are not made here; they come with the colliders.
BodyBinding* Box2DPhysics::Bind(Rigidbody& rb) {
    if (rb.binding_) return rb.binding_;
    GameObject& obj = rb.gameObject();
    auto b = std::make_unique<BodyBinding>();
    b->world = this;
    b->object = &obj;
    b->objectRef = ObjectRef(&obj);
    b->rigidbody = &rb;
    b2BodyDef def;
    def.type = ToB2(rb.type);
    Vec3 p = obj.position();
    def.position.Set(p.x, p.y);
    def.angle = obj.eulerAngles().z * kDegToRad;
    def.linearDamping = rb.linearDrag;
    def.gravityScale = rb.gravityScale;
    def.fixedRotation = rb.freezeRotation;
    def.enabled = obj.activeInHierarchy();
    def.bullet = false;
    b->body = world_->CreateBody(&def);
    // Starting from the object's own transform means the first sync finds no difference and
    // reports no teleport.
    b->lastPosition = p;
    b->lastAngle = obj.eulerAngles().z;
    // Hands over what scripts asked for before the body existed, then clears it so that it is
    // applied just once.
    if (rb.hasPendingVelocity_) {
        b->body->SetLinearVelocity({rb.pendingVelocity_.x, rb.pendingVelocity_.y});
        rb.hasPendingVelocity_ = false;
    }
    if (rb.pendingAngular_ != 0) b->body->SetAngularVelocity(rb.pendingAngular_ * kDegToRad);
    if (rb.pendingForce_.x != 0 || rb.pendingForce_.y != 0)
        b->body->ApplyForceToCenter({rb.pendingForce_.x, rb.pendingForce_.y}, true);
    rb.pendingForce_ = {};
    rb.pendingAngular_ = 0;
    rb.binding_ = b.get();
    ApplyMass(*b);
    bodies_.push_back(std::move(b));
    return rb.binding_;
}

void Box2DPhysics::BindNow(Rigidbody& rb) {
    // Box2D does not allow bodies to be created while the world is locked in a step.
    if (stepping_) return;
    Bind(rb);
}

// Finds the body a collider belongs to: the nearest Rigidbody on the object itself or up its chain
// of parents. Colliders on child objects thus join into one compound body.
BodyBinding* Box2DPhysics::BodyFor(GameObject& obj) {
    for (GameObject* o = &obj; o; o = o->parent())
        if (auto* rb = o->Get<Rigidbody>()) return Bind(*rb);
    // A lone collider: a static body of its own object.
    auto b = std::make_unique<BodyBinding>();
    b->world = this;
    b->object = &obj;
    b->objectRef = ObjectRef(&obj);
    b2BodyDef def;
    def.type = b2_staticBody;
    Vec3 p = obj.position();
    def.position.Set(p.x, p.y);
    def.angle = obj.eulerAngles().z * kDegToRad;
    def.enabled = obj.activeInHierarchy();
    b->body = world_->CreateBody(&def);
    b->lastPosition = p;
    b->lastAngle = obj.eulerAngles().z;
    bodies_.push_back(std::move(b));
    return bodies_.back().get();
}

void Box2DPhysics::Bind(Collider& c) {
    if (c.binding_) return;
    GameObject& obj = c.gameObject();
    auto cb = std::make_unique<ColliderBinding>();
    cb->world = this;
    cb->collider = &c;
    cb->object = &obj;
    cb->objectRef = ObjectRef(&obj);
    cb->body = BodyFor(obj);
    cb->body->colliders.push_back(cb.get());
    c.binding_ = cb.get();
    // The binding lives on the heap, so this reference stays valid after the unique_ptr is moved
    // into the vector and when that vector grows.
    ColliderBinding& ref = *cb;
    colliders_.push_back(std::move(cb));
    if (c.enabled && obj.activeInHierarchy()) MakeFixture(ref);
}

// Builds the Box2D shape for a collider in its body's frame and remembers the values it was built
// from, so SyncFromObjects can tell when to rebuild it. Does nothing if a fixture exists or either
// object is gone.
void Box2DPhysics::MakeFixture(ColliderBinding& c) {
    if (c.fixture || !c.body || !c.body->body) return;
    GameObject* obj = c.objectRef.get();
    GameObject* bodyObj = c.body->objectRef.get();
    if (!obj || !bodyObj) return;
    Vec2 scale = Abs2(obj->lossyScale());
    // Offset of the collider's centre in the body's frame.
    Vec3 centreWorld = obj->TransformPoint({c.collider->center.x, c.collider->center.y, 0});
    Vec3 bodyPos = bodyObj->position();
    // The world offset is turned back by the body's angle, as fixtures are placed in the body's
    // own axes. With the body at 90 degrees and the collider's centre one unit above it, d is (0,
    // 1) and local becomes (1, 0).
    float ang = -bodyObj->eulerAngles().z * kDegToRad;
    Vec3 d = centreWorld - bodyPos;
    Vec2 local{d.x * std::cos(ang) - d.y * std::sin(ang), d.x * std::sin(ang) + d.y * std::cos(ang)};
    float relAngle = (obj->eulerAngles().z - bodyObj->eulerAngles().z) * kDegToRad;

    b2PolygonShape box;
    b2CircleShape circle;
    b2Shape* shape = nullptr;
    c.madeCenter = c.collider->center;
    c.madeScale = scale;
    c.madeOffset = obj->position() - bodyPos;
    c.madeTrigger = c.collider->isTrigger;
    if (auto* bc = dynamic_cast<BoxCollider*>(c.collider)) {
        // SetAsBox takes half extents: a size of 2 at scale 1.5 gives 1.5. The lower bound keeps a
        // zero size from making a degenerate polygon.
        float hx = std::max(0.005f, std::fabs(bc->size.x) * scale.x * 0.5f);
        float hy = std::max(0.005f, std::fabs(bc->size.y) * scale.y * 0.5f);
        box.SetAsBox(hx, hy, {local.x, local.y}, relAngle);
        shape = &box;
        c.madeSize = bc->size;
    } else if (auto* cc = dynamic_cast<CircleCollider*>(c.collider)) {
        // A circle cannot become an ellipse, so the larger scale wins: radius 0.5 at scale (2, 1)
        // gives 1.
        circle.m_radius = std::max(0.005f, std::fabs(cc->radius) * std::max(scale.x, scale.y));
        circle.m_p.Set(local.x, local.y);
        shape = &circle;
        c.madeRadius = cc->radius;
    } else {
        return;  // a collider kind this world does not know
    }
    b2FixtureDef fd;
    fd.shape = shape;
    fd.isSensor = c.collider->isTrigger;
    // Triggers get no density, so they do not shift the body's centre of mass or add to its
    // inertia.
    fd.density = c.collider->isTrigger ? 0.f : 1.f;
    fd.friction = c.collider->friction;
    fd.restitution = c.collider->bounciness;
    fd.userData.pointer = reinterpret_cast<uintptr_t>(&c);
    // Box2D copies the shape, so the local box and circle may go out of scope afterwards.
    c.fixture = c.body->body->CreateFixture(&fd);
    // Adding a fixture with density makes Box2D recompute the mass from the areas, so the
    // Rigidbody's own mass has to be put back.
    ApplyMass(*c.body);
}

void Box2DPhysics::DropFixture(ColliderBinding& c) {
    if (!c.fixture || !c.body || !c.body->body) { c.fixture = nullptr; return; }
    c.body->body->DestroyFixture(c.fixture);  // ends its contacts (collected as exits)
    c.fixture = nullptr;
    ApplyMass(*c.body);
}

void Box2DPhysics::ApplyMass(BodyBinding& b) {
    if (!b.rigidbody || !b.body || b.body->GetType() != b2_dynamicBody) return;
    b2MassData md;
    b.body->GetMassData(&md);
    float want = b.rigidbody->mass > 0 ? b.rigidbody->mass : 1.f;
    // Inertia is scaled along with the mass so the shape's distribution is kept. A 2 by 1 box has
    // mass 2 and inertia about 0.83; with a wanted mass of 6 the factor is 3 and the inertia 2.5.
    if (md.mass > 0) md.I *= want / md.mass;
    md.mass = want;
    // A body with no fixtures or only triggers has no inertia to scale, so a small value in
    // proportion to its mass stands in.
    if (md.I <= 0) md.I = want * 0.1f;
    b.body->SetMassData(&md);
}

void Box2DPhysics::Unbind(ColliderBinding* c) {
    if (!c) return;
    // The fixture goes while the binding still exists, because ending its contacts makes the
    // listener read the binding.
    DropFixture(*c);
    c->collider->binding_ = nullptr;
    if (BodyBinding* b = c->body) {
        auto& v = b->colliders;
        v.erase(std::remove(v.begin(), v.end(), c), v.end());
        // A static body made for this collider alone goes with it.
        if (!b->rigidbody && v.empty()) Unbind(b);
    }
    colliders_.erase(std::remove_if(colliders_.begin(), colliders_.end(),
                                    [c](const std::unique_ptr<ColliderBinding>& p) { return p.get() == c; }),
                     colliders_.end());
}

void Box2DPhysics::Unbind(BodyBinding* b) {
    if (!b) return;
    // Colliders on a removed body come loose; a living one finds a new body next step.
    for (ColliderBinding* c : b->colliders) {
        c->fixture = nullptr;  // destroyed with the body below
        c->body = nullptr;
        c->collider->binding_ = nullptr;
        colliders_.erase(std::remove_if(colliders_.begin(), colliders_.end(),
                                        [c](const std::unique_ptr<ColliderBinding>& p) { return p.get() == c; }),
                         colliders_.end());
        ++generation;
    }
    b->colliders.clear();
    if (b->body) world_->DestroyBody(b->body);
    b->body = nullptr;
    if (b->rigidbody) b->rigidbody->binding_ = nullptr;
    bodies_.erase(std::remove_if(bodies_.begin(), bodies_.end(),
                                 [b](const std::unique_ptr<BodyBinding>& p) { return p.get() == b; }),
                  bodies_.end());
}

void Box2DPhysics::ObjectRemoved(GameObject& obj) {
    // Gathers the object and all its descendants with an explicit stack, since their bindings must
    // go too.
    std::vector<GameObject*> gone;
    std::vector<GameObject*> stack{&obj};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        gone.push_back(o);
        for (auto& ch : o->children()) stack.push_back(ch.get());
    }
    auto isGone = [&](GameObject* o) { return std::find(gone.begin(), gone.end(), o) != gone.end(); };
    // Colliders go before bodies, so their contacts end while the bindings can still be read.
    // Walking backwards with a fresh bounds check copes with Unbind erasing from the vector during
    // the loop.
    for (size_t i = colliders_.size(); i-- > 0;)
        if (i < colliders_.size() && isGone(colliders_[i]->object)) Unbind(colliders_[i].get());
    for (size_t i = bodies_.size(); i-- > 0;)
        if (i < bodies_.size() && isGone(bodies_[i]->object)) Unbind(bodies_[i].get());
}

// Brings Box2D up to date with the scene in three passes: bind new components, align bodies with
// their objects, then make, rebuild or drop fixtures. Step and Raycast both start with it.
void Box2DPhysics::SyncFromObjects() {
    // The scene is walked only if a component was made since the last look. The first call finds a
    // difference too, since seenGeneration_ starts at the highest unsigned value and the counter
    // at 0. A world without an engine has no scene to search.
    if (seenGeneration_ != generation && engine_) {
        seenGeneration_ = generation;
        // Unbound components are collected first and bound after the walk, so binding does not
        // happen while the scene is being iterated.
        std::vector<Rigidbody*> rbs;
        std::vector<Collider*> cols;
        engine_->world().ForEach([&](GameObject& o) {
            if (o.destroyed()) return;
            for (auto& c : o.components()) {
                if (auto* rb = dynamic_cast<Rigidbody*>(c.get())) { if (!rb->binding_) rbs.push_back(rb); }
                else if (auto* col = dynamic_cast<Collider*>(c.get())) { if (!col->binding_) cols.push_back(col); }
            }
        });
        for (auto* rb : rbs) Bind(*rb);
        for (auto* c : cols) Bind(*c);
    }
    for (auto& bp : bodies_) {
        BodyBinding& b = *bp;
        if (!b.body) continue;
        GameObject* obj = b.objectRef.get();
        if (!obj) {
            // Destroyed this frame, removed at its end: it takes part in nothing meanwhile.
            if (b.body->IsEnabled()) b.body->SetEnabled(false);
            continue;
        }
        bool active = obj->activeInHierarchy();
        // Disabling a body destroys its contacts in Box2D, so hiding an object can queue exit
        // events.
        if (b.body->IsEnabled() != active) b.body->SetEnabled(active);
        Vec3 p = obj->position();
        float a = obj->eulerAngles().z;
        // The last values were stored by the previous sync, WriteBack or MovePosition, so a
        // difference means the object was moved by something else. An object put from x 2 to 2.5
        // takes its body along at once; a shift of 0.000005 is ignored.
        if (std::fabs(p.x - b.lastPosition.x) > kMoveEpsilon || std::fabs(p.y - b.lastPosition.y) > kMoveEpsilon ||
            std::fabs(a - b.lastAngle) > kMoveEpsilon) {
            b.body->SetTransform({p.x, p.y}, a * kDegToRad);
            b.body->SetAwake(true);
            b.teleported = true;
            b.lastPosition = p;
            b.lastAngle = a;
        }
        if (b.rigidbody && b.body->GetType() != ToB2(b.rigidbody->type)) {
            b.body->SetType(ToB2(b.rigidbody->type));
            ApplyMass(b);
        }
    }
    for (size_t i = 0; i < colliders_.size(); ++i) {
        ColliderBinding& c = *colliders_[i];
        GameObject* obj = c.objectRef.get();
        if (!obj) continue;
        bool want = c.collider->enabled && obj->activeInHierarchy();
        if (want && c.fixture) {
            // Re-make a fixture whose shape, trigger flag or scale changed.
            bool changed = c.madeTrigger != c.collider->isTrigger || !(c.madeCenter == c.collider->center) ||
                           !(c.madeScale == Abs2(obj->lossyScale()));
            if (auto* bc = dynamic_cast<BoxCollider*>(c.collider)) changed = changed || !(c.madeSize == bc->size);
            if (auto* cc = dynamic_cast<CircleCollider*>(c.collider)) changed = changed || c.madeRadius != cc->radius;
            if (c.body && c.body->object != c.object) {
                GameObject* bodyObj = c.body->objectRef.get();
                if (bodyObj) {
                    Vec3 off = obj->position() - bodyObj->position();
                    changed = changed || std::fabs(off.x - c.madeOffset.x) > kMoveEpsilon ||
                              std::fabs(off.y - c.madeOffset.y) > kMoveEpsilon;
                }
            }
            if (changed) DropFixture(c);
        }
        // A fixture dropped just above for a change is made again here in the same pass, from the
        // new values.
        if (want && !c.fixture) MakeFixture(c);
        if (!want && c.fixture) DropFixture(c);
    }
}

// Copies simulated transforms to the objects, skipping static and disabled bodies. An object's z
// and its x and y angles are left as they were, since Box2D knows nothing of them.
void Box2DPhysics::WriteBack() {
    for (auto& bp : bodies_) {
        BodyBinding& b = *bp;
        if (!b.rigidbody || !b.body || b.body->GetType() == b2_staticBody || !b.body->IsEnabled()) continue;
        GameObject* obj = b.objectRef.get();
        if (!obj) continue;
        b2Vec2 p = b.body->GetPosition();
        Vec3 cur = obj->position();
        obj->SetPosition({p.x, p.y, cur.z});
        if (!b.rigidbody->freezeRotation) {
            Vec3 e = obj->eulerAngles();
            obj->SetEulerAngles({e.x, e.y, b.body->GetAngle() * kRadToDeg});
        }
        // Read back from the object rather than taken from the body, so the next sync compares
        // like with like and does not mistake this write for a teleport.
        b.lastPosition = obj->position();
        b.lastAngle = obj->eulerAngles().z;
    }
}

// Shows the visitor each enabled, non-static Rigidbody whose object is active. The teleported flag
// is cleared by the visit, so a body that is skipped keeps it for a later one.
void Box2DPhysics::VisitMovingBodies(MovingBodyVisitor& visitor) {
    for (auto& bp : bodies_) {
        BodyBinding& b = *bp;
        if (!b.rigidbody || !b.body || b.body->GetType() == b2_staticBody || !b.body->IsEnabled()) continue;
        GameObject* obj = b.objectRef.get();
        if (!obj || !obj->activeInHierarchy()) continue;
        visitor.Visit(*obj, b.teleported);
        b.teleported = false;
    }
}

namespace {
// Adds the time between its construction and the end of the scope to a running total, whichever
// way the scope is left.
struct BusyTimer {
    double& total;
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    ~BusyTimer() { total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); }
};
}  // namespace

void Box2DPhysics::Step(float dt) {
    // Refuses a nested step and a time that does not advance.
    if (stepping_ || dt <= 0) return;
    BusyTimer timer{busySeconds_};
    SyncFromObjects();
    stepping_ = true;
    // Eight velocity and three position iterations of the solver per step. While the flag is set,
    // BindNow makes no bodies.
    world_->Step(dt, 8, 3);
    stepping_ = false;
    WriteBack();
}

void Box2DPhysics::DeliverContacts() {
    if (events_.empty()) return;
    BusyTimer timer{busySeconds_};
    // Exits caused by the callbacks themselves wait for the next delivery. The two
    // buffers trade places and keep their room, so steady contacts allocate nothing.
    std::vector<ContactEvent> spare;
    // delivering_ is non-empty only if a callback has called this method again. The inner call
    // then uses the spare buffer, as swapping delivering_ would pull the list from under the outer
    // loop.
    std::vector<ContactEvent>& events = delivering_.empty() ? delivering_ : spare;
    events.swap(events_);
    // Clearing in a destructor empties the batch even if a callback throws, and clear keeps the
    // capacity for the next swap.
    struct Done {
        std::vector<ContactEvent>& v;
        ~Done() { v.clear(); }
    } done{events};
    for (const ContactEvent& e : events) {
        // If either object has gone since the event was queued, neither side is told.
        if (!e.a || !e.b) continue;
        auto deliver = [&](const ObjectRef& self, const ObjectRef& selfBody, const ObjectRef& other,
                           const ObjectRef& otherBody) {
            auto send = [&](const ObjectRef& receiver) {
                ForEachScript(receiver, [&](Script& s) {
                    GameObject* o = other.get();
                    if (!o) return;
                    if (e.trigger) {
                        if (e.begin) s.OnTriggerEnter(*o); else s.OnTriggerExit(*o);
                    } else {
                        Collision col;
                        // Collisions name the other side's body object, whereas the trigger
                        // callbacks above name the collider's own object.
                        col.other = otherBody ? otherBody.get() : o;
                        col.relativeSpeed = e.relativeSpeed;
                        if (e.begin) s.OnCollisionEnter(col); else s.OnCollisionExit(col);
                    }
                });
            };
            send(self);
            // For a collider on a child object the body's object hears of the contact as well. If
            // both are the same object, its scripts are called once.
            if (selfBody && !(selfBody == self)) send(selfBody);
        };
        deliver(e.a, e.bodyA, e.b, e.bodyB);
        deliver(e.b, e.bodyB, e.a, e.bodyA);
    }
}

std::optional<PhysicsHit> Box2DPhysics::Raycast(Vec2 origin, Vec2 direction, float distance, unsigned layerMask,
                                                bool hitTriggers) {
    float len = direction.Length();
    if (len <= 0) return std::nullopt;
    // Lets the ray see objects that were moved, added or hidden since the last step.
    SyncFromObjects();
    Vec2 dir{direction.x / len, direction.y / len};
    float maxD = distance > 0 ? distance : kNoLimitRay;
    struct Cb : b2RayCastCallback {
        unsigned mask;
        bool triggers;
        std::optional<PhysicsHit> best;
        float maxD;
        float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float fraction) override {
            ColliderBinding* c = BindingOf(f);
            // In Box2D, returning -1 means ignore this fixture and continue the ray unchanged.
            if (!c) return -1;
            GameObject* obj = c->objectRef.get();
            if (!obj || !obj->activeInHierarchy()) return -1;
            if (f->IsSensor() && !triggers) return -1;
            // Layer 3 gives the bit value 8. A layer outside 0 to 31 gives no bit, so no mask can
            // match it.
            unsigned bit = obj->layer >= 0 && obj->layer < 32 ? (1u << obj->layer) : 0u;
            if (!(mask & bit)) return -1;
            PhysicsHit h;
            h.object = obj;
            h.collider = c->collider;
            h.point = {p.x, p.y};
            h.normal = {n.x, n.y};
            // The fraction runs over the full ray, so 0.25 of a length of 20 is a distance of 5.
            h.distance = fraction * maxD;
            // Fixtures are not reported in order of distance. Overwriting still ends with the
            // nearest, because the fraction returned below shortens the ray for the rest of the
            // search.
            best = h;
            return fraction;  // clip: only nearer fixtures are reported from now on
        }
    } cb;
    cb.mask = layerMask;
    cb.triggers = hitTriggers;
    cb.maxD = maxD;
    b2Vec2 p1(origin.x, origin.y);
    b2Vec2 p2(origin.x + dir.x * maxD, origin.y + dir.y * maxD);
    world_->RayCast(&cb, p1, p2);
    return cb.best;
}

// ---- the game's entry points ---------------------------------------------------------

namespace Physics {

// Returns the engine's Box2D world and installs a new one if the engine has none of this type. The
// first component or physics call thus creates it, with no separate setup.
Box2DPhysics& Of(Engine& engine) {
    if (auto* p = dynamic_cast<Box2DPhysics*>(engine.physics())) return *p;
    auto w = std::make_unique<Box2DPhysics>(&engine);
    // Taken before the pointer is moved away; the world itself stays at the same address.
    Box2DPhysics& ref = *w;
    engine.SetPhysics(std::move(w));
    return ref;
}

void SetGravity(Engine& engine, Vec3 g) { Of(engine).SetGravity(g); }
Vec3 Gravity(Engine& engine) { return Of(engine).gravity(); }

std::optional<PhysicsHit> Raycast2D(Engine& engine, Vec2 origin, Vec2 direction, float distance, unsigned layerMask,
                                    bool hitTriggers) {
    return Of(engine).Raycast(origin, direction, distance, layerMask, hitTriggers);
}

}  // namespace Physics

}  // namespace purrlo
