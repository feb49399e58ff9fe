/*
 * Turns sorting layer names into drawing positions from one process-wide ordered list, which
 * Define replaces whole, and picks the world size of a sprite.
 */
#include "platform/render.h"

namespace purrlo {

namespace {
std::vector<std::string>& LayerOrder() {
    static std::vector<std::string> order{"IzaSvega", "Zadnji", "Default", "ispred", "TextMeni", "UI"};
    return order;
}
}  // namespace

int SortingLayers::Index(const std::string& name) {
    const auto& order = LayerOrder();
    for (size_t i = 0; i < order.size(); ++i)
        if (order[i] == name) return static_cast<int>(i);
    // An unknown name takes the place of "Default", 2 in the built-in order, or 0 when a defined
    // list has no "Default".
    for (size_t i = 0; i < order.size(); ++i)
        if (order[i] == "Default") return static_cast<int>(i);
    return 0;
}

void SortingLayers::Define(const std::vector<std::string>& orderedNames) {
    if (!orderedNames.empty()) LayerOrder() = orderedNames;
}

Vec2 SpriteRenderer::worldSize() const {
    if (size.x > 0 || size.y > 0) return size;
    const Sprite& s = (material && material->mainTexture) ? material->mainTexture : sprite;
    return s ? s->worldSize() : Vec2{0, 0};
}

}  // namespace purrlo
