#pragma once
// Cameras look along +z from their object's world position (no camera rotation).
// Orthographic: orthographicSize = half the view height in world units.
// Screen points: pixels, origin top-left, y down.
#include <optional>
#include <vector>

#include "platform/math.h"
#include "platform/script.h"
#include "platform/world.h"

namespace purrlo {

struct Ray {
    Vec3 origin;
    Vec3 direction;  // unit length
};

class Camera : public ComponentOf<Camera> {
public:
    bool orthographic = true;
    float orthographicSize = 6.4f;
    float fieldOfView = 60;  // vertical, degrees
    float nearClip = 0.3f, farClip = 1000;
    float depth = 0;                 // cameras draw in increasing depth
    unsigned cullingMask = ~0u;      // bit n = layer n is drawn and hit by this camera
    bool clearBackground = true;     // false: draw over what the lower cameras drew
    Color background{0.2f, 0.3f, 0.4f, 1};

    // Screen point (x, y px) at distance z in front of the camera -> world.
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;  // z = distance from the camera
    Ray ScreenPointToRay(Vec2 screen) const;
    float aspect() const;

private:
    // Tells the engine's kept camera lists that a camera came or went (copies too).
    struct Life {
        Life() { World::CamerasChanged(); }
        Life(const Life&) { World::CamerasChanged(); }
        Life& operator=(const Life&) { return *this; }
        ~Life() { World::CamerasChanged(); }
    } life_;
};

// Touch collider of an object: a box or circle in the object's local x-y plane.
class TouchCollider : public ComponentOf<TouchCollider> {
public:
    enum class Shape { Box, Circle };
    Shape shape = Shape::Box;
    Vec2 center{0, 0};
    Vec2 size{1, 1};   // box
    float radius = 0.5f;  // circle
};

struct RayHit {
    GameObject* object = nullptr;
    float distance = 0;
    Vec3 point;
};

// Nearest active touch collider on the ray within maxDistance (<= 0: no limit),
// restricted to the layers in layerMask.
std::optional<RayHit> Raycast(World& world, const Ray& ray, float maxDistance, unsigned layerMask = ~0u);
// All hits along the ray, nearest first.
std::vector<RayHit> RaycastAll(World& world, const Ray& ray, float maxDistance, unsigned layerMask = ~0u);

// The shared hit test: the name of the first object a ray from `camera` through
// `screen` hits within `length` units; empty when nothing is hit.
std::string HitName(const Camera& camera, Vec2 screen, float length = 30);

}  // namespace purrlo
