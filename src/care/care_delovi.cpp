/*
 * Creates the bare object tree in the world, to which the kitchen and bathroom builders then
 * attach their own props.
 */
#include "care/care_delovi.h"

#include "game/scene_layers.h"
#include "platform/world.h"

namespace purrlo::care {

Soba NapraviSobu(World& w, const SobaDef& d) {
    GameObject& koren = w.Create(d.name);
    GameObject& poz = kit::Child(koren, {"Pozadina", {0, 1.25f, 4}, kLayerDefault});
    // Order -100 stays below even the bathroom tap's -80, so props draw over the background.
    kit::AddRoomBackground(poz, {.art = d.background, .size = kit::kRoomBackgroundSize, .fallback = d.fallback, .order = -100});
    return {koren, kit::Child(koren, {"Kontrole", {}, kLayerUI})};
}

}  // namespace purrlo::care
