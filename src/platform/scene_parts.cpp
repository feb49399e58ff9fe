/*
 * Keeps one process-wide map from part name to builder, where a later registration replaces an
 * earlier one of the same name.
 */
#include "platform/scene_parts.h"

#include <map>

namespace purrlo {

namespace {
std::map<std::string, PartBuilder>& Parts() {
    // Created on first use, so static initialisers elsewhere can register in any order.
    static std::map<std::string, PartBuilder> parts;
    return parts;
}
}  // namespace

bool ScenePartRegistry::Register(const std::string& part, PartBuilder build) {
    Parts()[part] = std::move(build);
    return true;
}

GameObject* ScenePartRegistry::Build(const std::string& part, Engine& engine) {
    auto it = Parts().find(part);
    if (it == Parts().end() || !it->second) return nullptr;
    return it->second(engine);
}

bool ScenePartRegistry::Has(const std::string& part) { return Parts().count(part) != 0; }

}  // namespace purrlo
