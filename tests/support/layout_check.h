#pragma once
// The layout check of a screen as a player holds it: after a screen is opened at a
// size, every active button (an object with a touch box and the press clips, or a
// touch box named like one: "Dugme", "Dugmme", ...) and every other small touch
// target (a sponge, a shower head) lies inside the screen, and inside its safe insets;
// every text box with a width limit lies inside the screen; and no button's touch
// box is covered by another interface object, that is: a touch at its centre reaches
// it (no nearer touch box and no touch box of a camera drawn later is hit there), and
// no other target's touch box overlaps it by more than a quarter of the smaller one.
// Targets behind an open overlay's backdrop (a touch box that is no button and
// either covers a quarter of the screen or spans it as a bar) are left out: the
// overlay takes their touches.
//
//   LayoutCheck check(game.engine());
//   check.Allow("HubKarta*", "a hub card scrolls: it may stand partly under the bars");
//   for (const std::string& p : check.Problems()) ADD_FAILURE() << p;
//
// A box is measured through the highest-depth camera that draws its object's layer
// (as the headless runner's `@Name`). Problems read "<object>: <what> <box>".
#include <string>
#include <vector>

#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/object.h"
#include "support/screen_box.h"

namespace purrlo::testing {

class LayoutCheck {
public:
    explicit LayoutCheck(Engine& e) : engine_(e) {}

    // Objects that may legitimately break a rule, with the reason. `pattern` is an
    // exact name, a prefix ending in '*' or a suffix starting with '*'. `rule` limits the exception to problems
    // whose text contains it ("outside", "covered", "overlaps", "unsafe"); empty: any.
    // An exception for an object also covers the objects under it.
    LayoutCheck& Allow(std::string pattern, std::string reason, std::string rule = "");

    // An object (a thought cloud, a cat's tail) no button may stand on: when it is
    // active, its drawing's box overlaps no button's touch box by more than a quarter
    // of the smaller one.
    LayoutCheck& KeepClear(std::string name);
    // Objects (a dialog's panel, a menu's card) whose every active copy's drawing lies
    // whole on the screen.
    LayoutCheck& KeepWhole(std::string name);

    std::vector<std::string> Problems() const;

    // What the check counts as a touch target and as the camera that shows an object.
    static bool IsButton(const GameObject& o);
    const Camera* CameraOf(const GameObject& o) const;
    // The object's touch box on the screen (its collider's size and centre).
    ScreenBox TouchBoxOf(const GameObject& o) const;

private:
    struct Exception {
        std::string pattern, reason, rule;
    };
    bool Allowed(const GameObject& o, const std::string& problem) const;
    bool AllowedItself(const GameObject& o, const std::string& problem) const;
    bool IsTarget(const GameObject& o) const;
    std::vector<GameObject*> Over(const GameObject& o) const;
    std::vector<GameObject*> Targets() const;
    void CheckInside(const std::vector<GameObject*>& targets, std::vector<std::string>& out) const;
    void CheckReached(const std::vector<GameObject*>& targets, std::vector<std::string>& out) const;
    void CheckOverlaps(const std::vector<GameObject*>& targets, std::vector<std::string>& out) const;
    void CheckClear(const std::vector<GameObject*>& targets, std::vector<std::string>& out) const;
    void CheckWhole(std::vector<std::string>& out) const;
    Engine& engine_;
    std::vector<Exception> exceptions_;
    std::vector<std::string> clear_, whole_;
};

// The screen sizes a player holds: phones (9:16, the tall 20:9 and 19.5:9 ones),
// a 3:4 tablet and landscape windows and phones.
struct ScreenSize {
    int w, h;
    const char* name;
};
inline constexpr ScreenSize kScreenSizes[] = {
    {720, 1280, "720x1280"},   {1080, 2400, "1080x2400"}, {1080, 2340, "1080x2340"}, {1440, 3200, "1440x3200"},
    {900, 1200, "900x1200"},   {1280, 720, "1280x720"},   {2400, 1080, "2400x1080"},
};

}  // namespace purrlo::testing
