#pragma once
// A simple particle system: particles born at the object (within a box, in a cone
// around a world-space direction), moving in world space, drawn as tinted sprites or
// soft dots. Lowering maxParticles below the count drops the excess at the next step.
#include <cstdint>
#include <vector>

#include "platform/render.h"

namespace purrlo {

struct Particle {
    Vec3 position, velocity;
    float age = 0, lifetime = 1, size = 0.1f;
    Color color;
    Color birthColor;  // the start colour when it was emitted (it fades from this one)
};

// A particle's hit on an object, as reported after the step.
struct ParticleCollisionEvent {
    ObjectRef other;   // the object hit
    Vec3 position;     // where the particle was when it hit (world)
    Vec3 velocity;
};

class ParticleSystem : public ComponentOf<ParticleSystem, Renderer> {
public:
    bool playing = true;
    bool loop = true;
    float emissionRate = 10;      // particles per second while playing
    float startLifetime = 1;
    float startSpeed = 1;
    float startSize = 0.1f;
    Color startColor = Color::White();
    Color endColor{1, 1, 1, 0};   // colour at the end of life (fades by default)
    int maxParticles = 100;
    Vec3 gravity{0, 0, 0};        // world units / s^2
    Vec3 direction{0, 1, 0};      // main direction of emission
    float spreadDegrees = 30;     // cone half angle
    Vec2 emitBox{0, 0};           // random offset box around the object
    Sprite sprite;                // nullptr: soft round dot
    // Collisions: particles that come within `collisionRadius` of an active object
    // with one of these tags (of its world position, or of its TouchCollider shape,
    // measured in the x-y plane) die and report OnParticleCollision to that object's
    // scripts (other = this object) and to this object's scripts (other = the object
    // hit), after the step.
    std::vector<std::string> collidesWithTags;
    float collisionRadius = 0.1f;

    void Play() { playing = true; }
    void Stop() { playing = false; }
    void Clear() { particles.clear(); }
    void Emit(int count);
    int particleCount() const { return static_cast<int>(particles.size()); }
    // The hits of the latest step (kept until the next one). While OnParticleCollision
    // runs, `currentCollision()` is the hit being reported (the splash of a water drop
    // needs the drop's position); nullptr outside the callbacks.
    const std::vector<ParticleCollisionEvent>& collisionEvents() const { return hits_; }
    const ParticleCollisionEvent* currentCollision() const { return current_; }

    // Engine side: advance by scaled dt (allocation-free once the pool is full).
    void Simulate(float dt);
    std::vector<Particle> particles;

private:
    float NextRandom();
    void Reserve();
    float emitDebt_ = 0;
    uint32_t rng_ = 0x9E3779B9u;
    std::vector<GameObject*> targets_;
    std::vector<ParticleCollisionEvent> hits_;
    const ParticleCollisionEvent* current_ = nullptr;
};

}  // namespace purrlo
