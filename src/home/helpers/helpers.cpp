/*
 * Places an object against a screen edge and puts an object's renderers on a sorting layer, for
 * small scripts that call these from Start. Neither function keeps state, so a pinned object does
 * not follow a later resize by itself.
 */
#include "home/helpers/pin_to_edge.h"
#include "home/helpers/sorting_layer.h"
#include "platform/engine.h"
#include "platform/render.h"

namespace purrlo {

void PinToScreenEdge(Script& script, const Camera* camera, ScreenEdge edge) {
    Engine& e = script.engine();
    if (!camera) camera = e.mainCamera();
    if (!camera) {
        e.log().Once("pin-no-camera", "PinToScreenEdge: no camera in the scene, object left in place");
        return;
    }
    GameObject& o = script.gameObject();
    const Vec3 p = o.position();
    // Depth along z from the camera to the object, so that the converted point falls at the
    // object's own distance.
    const float dist = p.z - camera->gameObject().position().z;
    const float w = static_cast<float>(e.screen().width), h = static_cast<float>(e.screen().height);
    Vec3 p2 = p;
    switch (edge) {
        case ScreenEdge::Levo: p2.x = camera->ScreenToWorldPoint({0, h / 2, dist}).x; break;
        case ScreenEdge::Desno: p2.x = camera->ScreenToWorldPoint({w, h / 2, dist}).x; break;
        // Screen y grows downward here: the bottom edge is y = h, the top edge y = 0.
        case ScreenEdge::Dole: p2.y = camera->ScreenToWorldPoint({w / 2, h, dist}).y; break;
        case ScreenEdge::Gore: p2.y = camera->ScreenToWorldPoint({w / 2, 0, dist}).y; break;
    }
    o.SetPosition(p2);
}

void SetRendererLayer(GameObject& obj, const std::string& layer, std::optional<int> order) {
    for (auto& c : obj.components())
        if (auto* r = dynamic_cast<Renderer*>(c.get())) {
            r->sortingLayer = layer;
            // With no order given, the renderer keeps the one it has.
            if (order) r->sortingOrder = *order;
        }
}

}  // namespace purrlo
