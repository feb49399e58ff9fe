#pragma once
// Setting the sorting layer (and, where the scene gives one, the order) of the
// renderers on an object.
#include <optional>
#include <string>

#include "platform/object.h"
#include "platform/script.h"

namespace purrlo {

void SetRendererLayer(GameObject& obj, const std::string& layer, std::optional<int> order);

}  // namespace purrlo
