#pragma once
// Named builders that add parts to a scene while it is built. The pet home is one
// scene made by several subsystems (rooms, overlays, the mini-games hub...): each
// registers its part, and the scene's builder asks for it by name. A part that is
// not registered gives nullptr, and the scene builder puts a placeholder there.
//
//   static const bool reg = ScenePartRegistry::Register("home/overlay/4", &BuildHub);
#include <functional>
#include <string>

namespace purrlo {

class Engine;
class GameObject;

using PartBuilder = std::function<GameObject*(Engine&)>;

class ScenePartRegistry {
public:
    static bool Register(const std::string& part, PartBuilder build);
    // Builds the part if registered; nullptr otherwise.
    static GameObject* Build(const std::string& part, Engine& engine);
    static bool Has(const std::string& part);
};

}  // namespace purrlo
