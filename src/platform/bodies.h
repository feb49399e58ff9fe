#pragma once
// Physics bodies as components. Every body lives in the x-y plane of one Box2D world:
// the mini-games that think in 3D (Flappy Kitty, Cat vs. Spikes, Cat vs. Dog) ignore z,
// the 2D ones (Jumping Kitty) never had it.
//
// - A Rigidbody makes its object a simulated body (dynamic, kinematic or static).
// - A Collider (BoxCollider, CircleCollider) gives shape to the nearest Rigidbody on
//   its object or an ancestor; a collider with no Rigidbody above it is a static body
//   of its own object.
// - Scripts moving an object (a teleport, a kinematic body) move its body at the next
//   step; after each step dynamic bodies write their position and rotation back.
// - Contacts are collected during the step and delivered after it to the scripts of
//   both colliders' objects (and of their bodies' objects): OnTriggerEnter/Exit when
//   either collider is a trigger, OnCollisionEnter/Exit otherwise.
// - A collider's `enabled` switches it; a hidden object takes part in nothing.
// - Box2D's rule holds: contacts (triggers too) need a dynamic body on one side, so a
//   kinematic or static body meets only dynamic ones.
// - The world, and its gravity, live as long as the engine: a scene that needs its own
//   gravity sets it when it starts.
#include <optional>

#include "platform/math.h"
#include "platform/object.h"

namespace purrlo {

class Engine;
class Box2DPhysics;
struct BodyBinding;
struct ColliderBinding;

enum class BodyType { Dynamic, Kinematic, Static };

class Rigidbody : public ComponentOf<Rigidbody> {
public:
    Rigidbody();
    Rigidbody(const Rigidbody& o);
    ~Rigidbody() override;
    Rigidbody& operator=(const Rigidbody&) = delete;

    // Settings (read when the body is made, and applied at once when changed by the setters).
    float mass = 1;
    float linearDrag = 0;
    float gravityScale = 1;
    bool freezeRotation = false;
    BodyType type = BodyType::Dynamic;

    bool isKinematic() const { return type == BodyType::Kinematic; }
    void SetKinematic(bool on);
    void SetType(BodyType t);
    void SetGravityScale(float s);
    void SetFreezeRotation(bool on);

    // Velocity in world units per second; z is ignored and reads 0.
    Vec3 velocity() const;
    void SetVelocity(Vec3 v);
    float angularVelocity() const;  // degrees per second about z
    void SetAngularVelocity(float degPerSecond);
    // A force over the next steps (units: mass * units / s^2), or an instant change of
    // momentum (velocity change = impulse / mass).
    void AddForce(Vec3 f);
    void AddImpulse(Vec3 impulse);
    // Puts the body (and its object) somewhere at once.
    void MovePosition(Vec3 p);

    // Engine side.
    BodyBinding* binding_ = nullptr;

private:
    friend class Box2DPhysics;
    bool Bound() const;
    // Values asked for before the body exists; applied when it is made.
    Vec3 pendingVelocity_;
    Vec3 pendingForce_;
    bool hasPendingVelocity_ = false;
    float pendingAngular_ = 0;
};

class Collider : public Component {
public:
    Collider();
    Collider(const Collider& o);
    ~Collider() override;
    Collider& operator=(const Collider&) = delete;

    bool isTrigger = false;
    Vec2 center{0, 0};     // in the object's local x-y plane
    float friction = 0.2f;
    float bounciness = 0;
    // false: only this collider's own object hears its contacts, not the body it belongs
    // to (a wide pick-up trigger on a child of the player that must not count as the player).
    bool reportToBody = true;
    // `enabled` (Component) switches the collider on and off; checked at every step.

    // Engine side.
    ColliderBinding* binding_ = nullptr;
};

class BoxCollider : public ComponentOf<BoxCollider, Collider> {
public:
    Vec2 size{1, 1};  // local units, scaled by the object's scale
};

class CircleCollider : public ComponentOf<CircleCollider, Collider> {
public:
    float radius = 0.5f;  // local units, scaled by the larger of the object's x/y scale
};

struct PhysicsHit {
    GameObject* object = nullptr;    // the collider's object
    Collider* collider = nullptr;
    Vec2 point;
    Vec2 normal;
    float distance = 0;
};

// The game's way to the physics world of an engine (made and installed on first use).
namespace Physics {
Box2DPhysics& Of(Engine& engine);
void SetGravity(Engine& engine, Vec3 g);
Vec3 Gravity(Engine& engine);
// Nearest collider along the ray within `distance` (<= 0: no limit), on the layers of
// `layerMask`. Triggers count when `hitTriggers` is set, like the engine's default.
std::optional<PhysicsHit> Raycast2D(Engine& engine, Vec2 origin, Vec2 direction, float distance,
                                    unsigned layerMask = ~0u, bool hitTriggers = true);
}  // namespace Physics

}  // namespace purrlo
