// Fallback scene builders: placeholders for scenes that are not built yet. A
// fallback is put in only when the number is free; a real registration made later
// replaces it like any re-registration does.
#include "platform/engine.h"

namespace purrlo {

void SceneRegistry::RegisterFallback(int number, const std::string& name, SceneBuilder build) {
    if (Find(number)) return;
    Register(number, name, std::move(build));
}

}  // namespace purrlo
