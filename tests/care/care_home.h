#pragma once
// Shared pieces of the care-room tests: the pet home fixture plus screen points
// around the cat's mouth and the body, and finding a plate's shown food.
#include <string>

#include "home/pet_home.h"
#include "platform/camera.h"
#include "platform/world.h"

namespace purrlo::testing {

inline GameObject* AnyObject(PetHome& h, const std::string& name) {
    return h.game.engine().world().FindIncludingInactive(name);
}

// The screen point `dx` units right of the mouth point, at the food's depth.
inline Vec2 ScreenNearMouth(PetHome& h, float dx, float dy = 0) {
    Camera* cam = h.game.engine().mainCamera();
    Vec3 m = AnyObject(h, "UstaTacka")->position();
    Vec3 s = cam->WorldToScreenPoint({m.x + dx, m.y + dy, -0.5f});
    return {s.x, s.y};
}

// The screen point of a world point in the plane z (main camera).
inline Vec2 ScreenOfWorld(PetHome& h, Vec3 p) {
    Vec3 s = h.game.engine().mainCamera()->WorldToScreenPoint(p);
    return {s.x, s.y};
}

// Index of the child shown on a plate (-1: none), ignoring the plate drawing.
inline int ShownFood(PetHome& h, int plate) {
    GameObject* holder = AnyObject(h, "HolderHranaSve");
    GameObject* t = holder ? holder->child(plate) : nullptr;
    if (!t) return -1;
    for (int i = 0; i < 17 && i < t->childCount(); ++i)
        if (i != 1 && t->child(i)->activeSelf()) return i;
    return -1;
}

}  // namespace purrlo::testing
