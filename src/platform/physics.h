#pragma once
// Physics world seen by the engine loop. The Box2D implementation and the body
// components (3D-style and 2D bodies on Box2D) live in physics_box2d.*; the engine only
// steps it and asks it to deliver the contacts it collected during the step.
namespace purrlo {

class GameObject;

// Told of each body the steps move (dynamic and kinematic, in play).
class MovingBodyVisitor {
public:
    virtual ~MovingBodyVisitor() = default;
    // `teleported`: a script put the body somewhere since the last visit.
    virtual void Visit(GameObject& obj, bool teleported) = 0;
};

class PhysicsWorld {
public:
    virtual ~PhysicsWorld() = default;
    virtual void Step(float dt) = 0;          // one fixed step; collects contacts
    virtual void DeliverContacts() = 0;       // calls the scripts' contact callbacks
    virtual void ObjectRemoved(GameObject&) {}  // drop bodies of a removed object
    virtual void VisitMovingBodies(MovingBodyVisitor&) {}
};

struct Collision {
    GameObject* other = nullptr;
    float relativeSpeed = 0;
};

}  // namespace purrlo
