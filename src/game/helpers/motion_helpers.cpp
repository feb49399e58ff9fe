/*
 * Per-frame behaviours that turn, thin out or tilt an object, or answer a pointer release. They
 * share no state; the sparkle effect alone works in stages, where showing it starts a timer, the
 * timer raises a flag, and Update counts down while the flag is up.
 */
#include "game/helpers/KriviSe.h"
#include "game/helpers/ZvezdiceEfekti.h"
#include "game/helpers/rotater.h"
#include "game/helpers/xDugme.h"
#include "game/touch.h"
#include "platform/bodies.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/particles.h"

namespace purrlo {

void rotater::Update() {
    const float dt = time().deltaTime();
    Vec3& e = gameObject().localEulerAngles;
    if (manual) {
        e.y += input().GetAxis("Horizontal") * xSpeed * dt;
        e.x += input().GetAxis("Vertical") * ySpeed * dt;
    } else {
        e.x += ySpeed * dt;
        e.y += xSpeed * dt;
        e.z += zSpeed * dt;
    }
}

ParticleSystem* ZvezdiceEfekti::Cestice() const { return gameObject().Get<ParticleSystem>(); }

void ZvezdiceEfekti::OnEnable() {
    gasi_ = false;
    if (auto* p = Cestice()) {
        p->maxParticles = kNajvise;
        p->Play();
    }
    Invoke("Gasi", kPosle, [this] { gasi_ = true; });
}

void ZvezdiceEfekti::OnDisable() {
    // A call still pending from a short showing must not raise the flag during the next one.
    CancelInvoke("Gasi");
    gasi_ = false;
}

void ZvezdiceEfekti::Update() {
    if (!gasi_) return;
    auto* p = Cestice();
    // From 100 the limit goes 97, 94 and so on to 1, then -2 is held at 0: 34 frames. Without a
    // particle system it is 0 at once.
    int limit = p ? p->maxParticles - kKorak : 0;
    if (limit < 0) limit = 0;
    if (p) {
        p->maxParticles = limit;
        if (p->particleCount() > limit) p->particles.resize(limit);
    }
    if (limit == 0) gameObject().SetActive(false);
}

void KriviSe::Update() {
    const Rigidbody* body = nullptr;
    // Starts at the parent, so a body on the object itself is ignored and the nearest ancestor's
    // wins.
    for (GameObject* o = gameObject().parent(); o && !body; o = o->parent()) body = o->Get<Rigidbody>();
    if (!body) return;
    // A speed of 10 gives 30 degrees; from 15 up it stays at 45.
    const float ugao = Clamp(kFaktor * body->velocity().y, -kNajvise, kNajvise);
    gameObject().SetEulerAngles({0, 0, ugao});
}

void xDugme::Update() {
    if (!input().GetMouseButtonUp()) return;
    if (PointerHit(*this, engine().mainCamera()) == "xDugme") LoadScene(2);
}

}  // namespace purrlo
