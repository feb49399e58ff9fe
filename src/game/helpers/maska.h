#pragma once
// Puts its object's renderer on the sorting layer and order set in the scene, once,
// when it starts.
#include "game/helpers/sorting_layer.h"

namespace purrlo {

class maska : public ScriptOf<maska> {
public:
    std::string sortingLayer = "Default";
    int sortingOrder = 0;
    void Start() override { SetRendererLayer(gameObject(), sortingLayer, sortingOrder); }
};

}  // namespace purrlo
