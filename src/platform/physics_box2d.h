#pragma once
// The physics world on Box2D 2.4.1. One b2World in the x-y plane holds every body of
// the scene; see bodies.h for what the game sees. Contacts are collected by a
// b2ContactListener during the step and handed to the scripts only in
// DeliverContacts(), after the step, so a callback may destroy or move anything.
#include <memory>
#include <vector>

#include "platform/bodies.h"
#include "platform/physics.h"

class b2World;
class b2Body;
class b2Fixture;

namespace purrlo {

class Engine;

struct ColliderBinding;

struct BodyBinding {
    Box2DPhysics* world = nullptr;
    b2Body* body = nullptr;
    GameObject* object = nullptr;     // for comparison only
    ObjectRef objectRef;
    Rigidbody* rigidbody = nullptr;   // nullptr: a static body made for a lone collider
    std::vector<ColliderBinding*> colliders;
    Vec3 lastPosition;                // what the body last wrote to / read from its object
    float lastAngle = 0;
    bool teleported = false;          // a script moved the object since the last visit
};

struct ColliderBinding {
    Box2DPhysics* world = nullptr;
    Collider* collider = nullptr;
    GameObject* object = nullptr;
    ObjectRef objectRef;
    BodyBinding* body = nullptr;
    b2Fixture* fixture = nullptr;
    // The shape the fixture was made from, to notice changes.
    Vec2 madeCenter, madeSize, madeScale;
    Vec3 madeOffset;
    float madeRadius = 0;
    bool madeTrigger = false;
};

class Box2DPhysics : public PhysicsWorld {
public:
    explicit Box2DPhysics(Engine* engine = nullptr);
    ~Box2DPhysics() override;
    Box2DPhysics(const Box2DPhysics&) = delete;
    Box2DPhysics& operator=(const Box2DPhysics&) = delete;

    void Step(float dt) override;
    void DeliverContacts() override;
    void ObjectRemoved(GameObject& obj) override;
    void VisitMovingBodies(MovingBodyVisitor& visitor) override;

    void SetGravity(Vec3 g);
    Vec3 gravity() const;

    std::optional<PhysicsHit> Raycast(Vec2 origin, Vec2 direction, float distance, unsigned layerMask,
                                      bool hitTriggers);

    // Makes the bodies and fixtures of every component added since the last call,
    // and brings bodies in line with their objects (teleports, shown/hidden, enable).
    void SyncFromObjects();
    // Binds one body at once (a script asked for its velocity before the first step).
    void BindNow(Rigidbody& rb);
    // Statistics for tests and benchmarks.
    int bodyCount() const { return static_cast<int>(bodies_.size()); }
    int pendingContactCount() const { return static_cast<int>(events_.size()); }
    bool stepping() const { return stepping_; }
    // Wall time spent in Step() and DeliverContacts() since the world was made.
    double busySeconds() const { return busySeconds_; }

    // Bumped whenever a body or collider component is made: the next step looks for it.
    static inline unsigned generation = 0;

    // Component side.
    void Unbind(BodyBinding* b);
    void Unbind(ColliderBinding* c);

    struct ContactEvent {
        bool begin = true;
        bool trigger = false;
        float relativeSpeed = 0;
        ObjectRef a, b;          // the colliders' objects
        ObjectRef bodyA, bodyB;  // their bodies' objects (may equal a / b)
    };
    void Collect(ContactEvent e) { events_.push_back(std::move(e)); }
    // Gives a dynamic body the Rigidbody's mass whatever its fixtures' areas.
    void ApplyMass(BodyBinding& b);

private:
    BodyBinding* Bind(Rigidbody& rb);
    void Bind(Collider& c);
    BodyBinding* BodyFor(GameObject& obj);
    void MakeFixture(ColliderBinding& c);
    void DropFixture(ColliderBinding& c);
    void WriteBack();

    Engine* engine_;
    std::unique_ptr<b2World> world_;
    class Listener;
    std::unique_ptr<Listener> listener_;
    std::vector<std::unique_ptr<BodyBinding>> bodies_;
    std::vector<std::unique_ptr<ColliderBinding>> colliders_;
    std::vector<ContactEvent> events_;
    std::vector<ContactEvent> delivering_;  // the batch being delivered (its room is reused)
    unsigned seenGeneration_ = ~0u;
    bool stepping_ = false;
    double busySeconds_ = 0;
};

}  // namespace purrlo
