/*
 * One-shot placements that the helper scripts call from Start: one moves an object to an edge of
 * the camera's safe view, the other writes sorting settings onto its renderers. Neither keeps any
 * state or follows later screen changes.
 */
#include "game/helpers/pin_to_edge.h"
#include "game/layout.h"
#include "game/helpers/sorting_layer.h"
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
    // A perspective view widens with depth, so the edge is taken at the object's own depth,
    // measured along world z.
    const float dist = p.z - camera->gameObject().position().z;
    // The edge a player can see and touch: inside the screen's safe insets.
    const layout::Rect r = layout::SafeWorldRect(*camera, dist);
    Vec3 p2 = p;
    switch (edge) {
        case ScreenEdge::Levo: p2.x = r.x0; break;
        case ScreenEdge::Desno: p2.x = r.x1; break;
        case ScreenEdge::Dole: p2.y = r.y0; break;
        case ScreenEdge::Gore: p2.y = r.y1; break;
    }
    o.SetPosition(p2);
}

void SetRendererLayer(GameObject& obj, const std::string& layer, std::optional<int> order) {
    for (auto& c : obj.components())
        if (auto* r = dynamic_cast<Renderer*>(c.get())) {
            r->sortingLayer = layer;
            // No order keeps the renderer's own; 0 is a real order and is written.
            if (order) r->sortingOrder = *order;
        }
}

}  // namespace purrlo
