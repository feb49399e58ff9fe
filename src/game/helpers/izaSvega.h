#pragma once
// Puts its object's renderer on the sorting layer "Zadnji" once, when it starts.
#include "game/helpers/sorting_layer.h"

namespace purrlo {

class izaSvega : public ScriptOf<izaSvega> {
public:
    static constexpr const char* kLayer = "Zadnji";
    void Start() override { SetRendererLayer(gameObject(), kLayer, std::nullopt); }
};

}  // namespace purrlo
