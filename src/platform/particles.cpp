/*
 * Moves a pool of particles in world space and reports their hits to scripts. Simulate trims the
 * pool to its limit, emits what the rate owes, gathers the tagged targets, then ages and moves
 * each particle and tests it against them. Hits are only recorded during that loop; the scripts of
 * both objects are called afterwards, through handles checked before use. Emit may also be called
 * directly and shares the same limit and random stream.
 */
#include "platform/particles.h"

#include <algorithm>
#include <cmath>

#include "platform/camera.h"
#include "platform/script.h"
#include "platform/world.h"

namespace purrlo {

namespace {

// Too short to have a direction: up is used, so a zero `direction` emits upward.
Vec3 Normalized(Vec3 v) {
    float l = v.Length();
    return l > 1e-6f ? v * (1.f / l) : Vec3{0, 1, 0};
}

Vec3 Cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }

// Whether world point p (x-y plane) is within `radius` of the object.
bool Touches(const GameObject& obj, Vec3 p, float radius) {
    if (auto* tc = obj.Get<TouchCollider>(); tc && tc->enabled) {
        Vec3 local = obj.InverseTransformPoint(p);
        // The offsets are in the object's local space; multiplying by the scale brings them back
        // to world units, in which `radius` is given.
        Vec3 s = obj.lossyScale();
        float sx = std::max(std::fabs(s.x), 1e-6f), sy = std::max(std::fabs(s.y), 1e-6f);
        float dx = local.x - tc->center.x, dy = local.y - tc->center.y;
        if (tc->shape == TouchCollider::Shape::Circle) {
            // Distance in world units, the circle's radius scaled by the larger axis.
            float wx = dx * sx, wy = dy * sy;
            float r = tc->radius * std::max(sx, sy) + radius;
            return wx * wx + wy * wy <= r * r;
        }
        // How far the point lies outside each side, 0 within it. With size.x 2, scale 1 and dx
        // 1.5, ox is 0.5, a hit for radius 0.6 if oy is 0.
        float ox = std::max(0.f, std::fabs(dx) - tc->size.x * 0.5f) * sx;
        float oy = std::max(0.f, std::fabs(dy) - tc->size.y * 0.5f) * sy;
        return ox * ox + oy * oy <= radius * radius;
    }
    Vec3 d = obj.position() - p;
    return d.x * d.x + d.y * d.y <= radius * radius;
}

void Notify(GameObject& receiver, GameObject& other) {
    if (!receiver.activeInHierarchy()) return;
    // Scripts may add components from the callback: take the list first.
    std::vector<Script*> scripts;
    for (auto& c : receiver.components())
        if (auto* s = dynamic_cast<Script*>(c.get()); s && s->enabled) scripts.push_back(s);
    ObjectRef self(&receiver), them(&other);
    for (Script* s : scripts) {
        if (!self || !them) return;
        s->OnParticleCollision(other);
    }
}

}  // namespace

float ParticleSystem::NextRandom() {
    // xorshift32: the particles' own stream, so effects never shift the game's draws.
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    // The top 24 bits fit a float exactly, so the result is at least 0 and stays below 1.
    return static_cast<float>(rng_ >> 8) / static_cast<float>(1u << 24);
}

void ParticleSystem::Reserve() {
    size_t want = static_cast<size_t>(std::max(0, maxParticles));
    if (particles.capacity() < want) particles.reserve(want);
}

void ParticleSystem::Emit(int count) {
    Reserve();
    if (count <= 0) return;
    Vec3 origin = gameObject().position();
    Vec3 d = Normalized(direction);
    // The helper axis must not be parallel to d, or the cross product would vanish; z is given up
    // when d points nearly along it.
    Vec3 u = Cross(d, std::fabs(d.z) < 0.9f ? Vec3{0, 0, 1} : Vec3{1, 0, 0});
    u = Normalized(u);
    Vec3 v = Cross(d, u);
    float spread = Clamp(spreadDegrees, 0.f, 180.f) * kDegToRad;
    for (int i = 0; i < count && particleCount() < maxParticles; ++i) {
        Particle p;
        p.position = origin + Vec3{(NextRandom() - 0.5f) * emitBox.x, (NextRandom() - 0.5f) * emitBox.y, 0};
        float theta = NextRandom() * spread;
        float phi = NextRandom() * 6.2831853f;
        Vec3 dir = d * std::cos(theta) + (u * std::cos(phi) + v * std::sin(phi)) * std::sin(theta);
        p.velocity = dir * startSpeed;
        p.lifetime = startLifetime > 0 ? startLifetime : 0.0001f;
        p.size = startSize;
        p.color = p.birthColor = startColor;
        particles.push_back(p);
    }
}

void ParticleSystem::Simulate(float dt) {
    Reserve();
    int limit = std::max(0, maxParticles);
    if (particleCount() > limit) particles.resize(static_cast<size_t>(limit));
    if (dt <= 0) return;

    if (playing && emissionRate > 0) {
        // Carries the fraction over: at rate 10 and dt 0.25 the debt is 2.5, so 2 are emitted and
        // 0.5 kept; the next step reaches 3 and emits 3.
        emitDebt_ += emissionRate * dt;
        int n = static_cast<int>(emitDebt_);
        emitDebt_ -= static_cast<float>(n);
        Emit(n);
    }

    // The objects particles can hit, gathered once per step into a reused list.
    targets_.clear();
    World* world = gameObject().world();
    if (!collidesWithTags.empty() && world) {
        for (const std::string& tag : collidesWithTags)
            world->ForEach([&](GameObject& o) {
                if (o.tag == tag && !o.destroyed() && o.activeInHierarchy() && &o != &gameObject())
                    targets_.push_back(&o);
            }, false);
    }

    hits_.clear();
    current_ = nullptr;
    for (size_t i = 0; i < particles.size();) {
        Particle& p = particles[i];
        p.age += dt;
        bool dead = p.age >= p.lifetime;
        if (!dead) {
            p.velocity = p.velocity + gravity * dt;
            p.position = p.position + p.velocity * dt;
            p.color = Color::Lerp(p.birthColor, endColor, p.age / p.lifetime);
            for (GameObject* t : targets_)
                if (Touches(*t, p.position, collisionRadius)) {
                    hits_.push_back({ObjectRef(t), p.position, p.velocity});
                    dead = true;
                    break;
                }
        }
        if (dead) {
            // The last particle fills the gap, so `i` stays put to process it next; the pool's
            // order is not kept.
            particles[i] = particles.back();
            particles.pop_back();
        } else {
            ++i;
        }
    }
    // These raw pointers are good only while no callback can run.
    targets_.clear();

    // Reported after the loop: a callback may stop, clear or destroy anything.
    if (hits_.empty()) return;
    ObjectRef self(&gameObject());
    for (size_t i = 0; i < hits_.size(); ++i) {
        GameObject* other = hits_[i].other.get();
        if (!other || !self) continue;
        current_ = &hits_[i];
        Notify(*self.get(), *other);
        // The first call may have destroyed either object, so both handles are asked again.
        if ((other = hits_[i].other.get()) && self) Notify(*other, *self.get());
    }
    current_ = nullptr;
}

}  // namespace purrlo
