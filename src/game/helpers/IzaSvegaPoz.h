#pragma once
// Puts its object's renderer on the sorting layer "IzaSvega" once, when it starts.
#include "game/helpers/sorting_layer.h"

namespace purrlo {

class IzaSvegaPoz : public ScriptOf<IzaSvegaPoz> {
public:
    static constexpr const char* kLayer = "IzaSvega";
    void Start() override { SetRendererLayer(gameObject(), kLayer, std::nullopt); }
};

}  // namespace purrlo
