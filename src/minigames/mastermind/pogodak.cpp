/*
 * Picks the object under the finger: a press may start a button's animation, and a release returns
 * what lies there, even if the press began elsewhere.
 */
#include "minigames/mastermind/pogodak.h"

#include "game/touch.h"
#include "minigames/common/konvencije.h"
#include "platform/animation.h"
#include "platform/engine.h"
#include "platform/input.h"

namespace purrlo::mastermind {

namespace {
// The camera's culling mask keeps layers it doesn't draw from being picked.
GameObject* PodPrstom(const Script& s, Camera* cam) {
    auto hit = Raycast(s.engine().world(), cam->ScreenPointToRay(s.input().mousePosition()), 0, cam->cullingMask);
    return hit ? hit->object : nullptr;
}
}  // namespace

GameObject* PustenNa(const Script& s, const Ref<Camera>& kamera) {
    const Input& in = s.input();
    // Without a usable camera there is no ray, so the result is null.
    Camera* cam = mini::KameraZa(s, kamera);
    if (!cam) return nullptr;
    if (in.GetMouseButtonDown())
        if (GameObject* o = PodPrstom(s, cam); o && o->Get<Animation>() && o->Get<Animation>()->Has("click_Button"))
            PlayPressAnimation(o);  // buttons only, not the panels behind them
    return in.GetMouseButtonUp() ? PodPrstom(s, cam) : nullptr;
}

}  // namespace purrlo::mastermind
