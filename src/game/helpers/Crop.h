#pragma once
// Puts its object's renderer on the sorting layer "ispred" once, when it starts.
#include "game/helpers/sorting_layer.h"

namespace purrlo {

class Crop : public ScriptOf<Crop> {
public:
    static constexpr const char* kLayer = "ispred";
    void Start() override { SetRendererLayer(gameObject(), kLayer, std::nullopt); }
};

}  // namespace purrlo
