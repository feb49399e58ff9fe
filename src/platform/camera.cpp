#include "platform/camera.h"

#include <algorithm>
#include <cmath>

#include "platform/animation.h"
#include "platform/engine.h"
#include "platform/resources.h"
#include "platform/world.h"

namespace purrlo {

namespace {
ScreenInfo CurrentScreen() {
    if (Engine* e = Engine::current()) return e->screen();
    return {};
}

// Half the height of the visible area at that distance, in world units. Orthographic views ignore
// the distance; with a 60 degree field of view, distance 10 gives 10 * tan(30°), about 5.77.
float HalfHeightAt(const Camera& c, float distance) {
    if (c.orthographic) return c.orthographicSize;
    return distance * std::tan(c.fieldOfView * 0.5f * kDegToRad);
}
}  // namespace

float Camera::aspect() const {
    ScreenInfo s = CurrentScreen();
    return s.height > 0 ? static_cast<float>(s.width) / static_cast<float>(s.height) : 1.f;
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    ScreenInfo s = CurrentScreen();
    Vec3 cam = gameObject().position();
    float halfH = HalfHeightAt(*this, screen.z);
    float halfW = halfH * aspect();
    // Pixels become -1..1 across the view, with y flipped because screen y grows downwards. On a
    // 720x1280 screen with orthographicSize 6.4, pixel (0, 0) gives nx = -1 and ny = 1, so the
    // point lies 3.6 left of and 6.4 above the camera.
    float nx = s.width > 0 ? screen.x / static_cast<float>(s.width) * 2 - 1 : 0;
    float ny = s.height > 0 ? 1 - screen.y / static_cast<float>(s.height) * 2 : 0;
    return {cam.x + nx * halfW, cam.y + ny * halfH, cam.z + screen.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    ScreenInfo s = CurrentScreen();
    Vec3 cam = gameObject().position();
    float dist = world.z - cam.z;
    float halfH = HalfHeightAt(*this, dist);
    float halfW = halfH * aspect();
    // A perspective view has no extent at the camera's own depth, and the divisions below would be
    // by zero.
    if (halfH == 0 || halfW == 0) return {0, 0, dist};
    float nx = (world.x - cam.x) / halfW;
    float ny = (world.y - cam.y) / halfH;
    return {(nx + 1) * 0.5f * static_cast<float>(s.width), (1 - ny) * 0.5f * static_cast<float>(s.height), dist};
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    if (orthographic) {
        Vec3 o = ScreenToWorldPoint({screen.x, screen.y, 0});
        return {o, {0, 0, 1}};
    }
    Vec3 cam = gameObject().position();
    // Any positive depth would give the same direction, so 1 will do. Normalising then makes the
    // ray parameter in HitsCollider a distance in world units.
    Vec3 p = ScreenToWorldPoint({screen.x, screen.y, 1});
    Vec3 d = p - cam;
    float len = d.Length();
    return {cam, len > 0 ? d * (1 / len) : Vec3{0, 0, 1}};
}

namespace {
bool HitsCollider(const GameObject& o, const TouchCollider& c, const Ray& ray, float maxDistance, RayHit& hit) {
    Vec3 pos = o.position();
    // A ray parallel to the collider's plane has no single crossing point, and t would blow up.
    if (std::fabs(ray.direction.z) < 1e-9f) return false;
    float t = (pos.z - ray.origin.z) / ray.direction.z;
    if (t < 0) return false;
    if (maxDistance > 0 && t > maxDistance) return false;
    Vec3 p = ray.origin + ray.direction * t;
    // Into the collider's plane frame: undo the z rotation, then the scale.
    float a = -o.eulerAngles().z * kDegToRad;
    float ca = std::cos(a), sa = std::sin(a);
    float dx = p.x - pos.x, dy = p.y - pos.y;
    float lx = dx * ca - dy * sa, ly = dx * sa + dy * ca;
    Vec3 sc = o.lossyScale();
    // An object scaled to nothing on either axis cannot be hit; this also guards the two
    // divisions.
    if (sc.x == 0 || sc.y == 0) return false;
    lx = lx / sc.x - c.center.x;
    ly = ly / sc.y - c.center.y;
    bool inside = c.shape == TouchCollider::Shape::Box
                      ? std::fabs(lx) <= c.size.x * 0.5f && std::fabs(ly) <= c.size.y * 0.5f
                      : lx * lx + ly * ly <= c.radius * c.radius;
    if (!inside) return false;
    hit.object = const_cast<GameObject*>(&o);
    hit.distance = t;
    hit.point = p;
    return true;
}
}  // namespace

namespace {
// The touch colliders of the objects shown, in the order World::ForEach visits them:
// every collider of the world kept while no tree changes, and of those the shown ones
// while nothing is shown or hidden either. A ray then looks at the colliders alone, and
// a key going down (shown) looks at them, not at the whole world.
struct ShownColliders {
    const World* world = nullptr;
    uint64_t structure = ~0ull, activity = ~0ull;
    std::vector<TouchCollider*> all, shown;
};

const std::vector<TouchCollider*>& CollidersOf(World& world) {
    thread_local ShownColliders kept;
    if (kept.world != &world || kept.structure != World::structureEpoch()) {
        kept.world = &world;
        kept.structure = World::structureEpoch();
        kept.activity = ~0ull;
        kept.all.clear();
        std::vector<TouchCollider*>* into = &kept.all;  // one pointer: the callback needs no heap
        world.ForEach(
            [into](GameObject& o) {
                for (auto& comp : o.components())
                    if (auto* c = dynamic_cast<TouchCollider*>(comp.get())) into->push_back(c);
            },
            true);
    }
    if (kept.activity != World::activityEpoch()) {
        kept.activity = World::activityEpoch();
        kept.shown.clear();
        for (TouchCollider* c : kept.all)
            if (c->gameObject().activeInHierarchy()) kept.shown.push_back(c);
    }
    return kept.shown;
}

// Calls `hit` for the first collider of each object (in tree order) the ray hits.
template <class Hit>
void EachHit(World& world, const Ray& ray, float maxDistance, unsigned layerMask, Hit&& hit) {
    const GameObject* last = nullptr;
    for (TouchCollider* c : CollidersOf(world)) {
        GameObject& o = c->gameObject();
        if (&o == last || !c->enabled || o.layer < 0 || o.layer > 31 || !(layerMask & (1u << o.layer))) continue;
        RayHit h;
        if (HitsCollider(o, *c, ray, maxDistance, h)) {
            last = &o;
            hit(h);
        }
    }
}
}  // namespace

std::vector<RayHit> RaycastAll(World& world, const Ray& ray, float maxDistance, unsigned layerMask) {
    std::vector<RayHit> hits;
    EachHit(world, ray, maxDistance, layerMask, [&hits](const RayHit& h) { hits.push_back(h); });
    std::stable_sort(hits.begin(), hits.end(), [](const RayHit& a, const RayHit& b) { return a.distance < b.distance; });
    return hits;
}

std::optional<RayHit> Raycast(World& world, const Ray& ray, float maxDistance, unsigned layerMask) {
    // The nearest; of equally near ones, the first in tree order (as RaycastAll sorts).
    std::optional<RayHit> best;
    EachHit(world, ray, maxDistance, layerMask, [&best](const RayHit& h) {
        if (!best || h.distance < best->distance) best = h;
    });
    return best;
}

std::string HitName(const Camera& camera, Vec2 screen, float length) {
    World* w = camera.gameObject().world();
    if (!w) return {};
    auto hit = Raycast(*w, camera.ScreenPointToRay(screen), length, camera.cullingMask);
    return hit ? hit->object->name : std::string();
}

}  // namespace purrlo
