#include "minigames/mastermind/pogodak.h"

#include "minigames/common/konvencije.h"
#include "platform/engine.h"
#include "platform/input.h"

namespace purrlo::mastermind {

GameObject* PustenNa(const Script& s, const Ref<Camera>& kamera) {
    const Input& in = s.input();
    if (!in.GetMouseButtonUp()) return nullptr;
    Camera* cam = mini::KameraZa(s, kamera);
    if (!cam) return nullptr;
    auto hit = Raycast(s.engine().world(), cam->ScreenPointToRay(in.mousePosition()), 0, cam->cullingMask);
    return hit ? hit->object : nullptr;
}

}  // namespace purrlo::mastermind
