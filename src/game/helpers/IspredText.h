#pragma once
// Puts its object's renderer on the sorting layer "TextMeni" once, when it starts.
#include "game/helpers/sorting_layer.h"

namespace purrlo {

class IspredText : public ScriptOf<IspredText> {
public:
    static constexpr const char* kLayer = "TextMeni";
    void Start() override { SetRendererLayer(gameObject(), kLayer, std::nullopt); }
};

}  // namespace purrlo
