#pragma once
// The one layout rule of every screen, overlay and mini-game:
//
//  - panels and button rows fit the screen: they are drawn for a 9:16 portrait
//    screen and scaled down (never up, never cut) until they lie inside the safe part
//    of whatever the screen is (FitScale, FitToScreen);
//  - edge-pinned objects stand inside the safe insets (a notch, rounded corners, the
//    gesture bar; ScreenInfo::safe): SafeWorldRect, and the pin helpers of
//    game/helpers/ use it;
//  - art backgrounds cover the whole screen at every shape from 9:22 to 22:9:
//    CoverScale gives the uniform scale that does (never a stretch), and a room whose
//    furniture must keep its size draws a wider or taller drawing instead;
//  - overlays over the pet home dim and block it: AddBlocker;
//  - a screen narrower than 9:16 (a tall phone) shows what a 9:16 screen shows across
//    and more above and below, never less across: FitCameraWidth on the cameras, and
//    FollowScreenEdge on the bars that belong at the top and bottom edges.
//
//   // a settings card of 6.6 x 9 world units, with 0.2 to spare on each side:
//   card.Add<FitToScreen>().size = {6.6f, 9};
//   // a dim behind an overlay that takes every touch meant for the rooms:
//   layout::AddBlocker(root, {.order = 1400});
//
// Screen changes (a turn, a resized window) are followed by the scripts below,
// which look at the screen once a frame and act only when it changed.
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/math.h"
#include "platform/object.h"
#include "platform/script.h"

namespace purrlo::layout {

// A rectangle in world units, y up.
struct Rect {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    float w() const { return x1 - x0; }
    float h() const { return y1 - y0; }
    Vec2 center() const { return {(x0 + x1) / 2, (y0 + y1) / 2}; }
};

// What `cam` shows of the whole screen at `distance` in front of it.
Rect WorldRect(const Camera& cam, float distance = 10);
// The same without the screen's safe insets.
Rect SafeWorldRect(const Camera& cam, float distance = 10);

// The uniform scale, at most 1, at which a panel of `size` world units with `margin`
// to spare on each side lies inside the safe part of the screen.
float FitScale(const Camera& cam, Vec2 size, float margin = 0.2f, float distance = 10);
// The uniform scale at which a background of `size` world units, centred on the
// camera, covers the whole screen (the larger of the two ratios).
float CoverScale(const Camera& cam, Vec2 size, float distance = 10);

// The shift that moves a box of `size` centred at `center` (world units) inside the
// safe part of the screen with `margin` to spare; zero when it already is. A box
// larger than the screen is centred on it.
Vec2 ShiftInside(const Camera& cam, Vec2 center, Vec2 size, float margin = 0.1f, float distance = 10);

// A full-screen dim for an overlay: drawn at any screen shape, with a touch box that
// takes the touches meant for what lies behind.
struct BlockerDef {
    const char* name = "Zatamnjenje";
    Vec3 position{0, 0, 0.5f};
    Color color{0.12f, 0.08f, 0.16f, 0.6f};
    int order = 0;
};
GameObject& AddBlocker(GameObject& parent, const BlockerDef& d);
// World size of that dim: wider and taller than any view of the game's cameras.
inline constexpr float kBlockerSize = 400;

// The camera a script lays its object out for: `set`, else the HUD camera when the
// object is on the interface layer, else the main camera.
const Camera* CameraFor(const Script& s, const Camera* set);

// The width / height of the screen the scenes are drawn for (9:16 portrait).
inline constexpr float kDesignAspect = 9.f / 16.f;
// A camera's half height / field of view on the current screen: unchanged on a screen
// at least as wide as `aspect`; on a narrower one, grown so that the view keeps the
// width it has at `aspect`.
float FittedHalfHeight(float halfHeight, float aspect = kDesignAspect);
float FittedFieldOfView(float degrees, float aspect = kDesignAspect);

// Whether the screen changed since `seen` (and, when it did, remembers it).
bool ScreenChanged(const ScreenInfo& now, ScreenInfo& seen);

}  // namespace purrlo::layout

namespace purrlo {

// Scales its object (from the scale it had when it started) so that a panel of
// `size` world units at that scale fits the screen with `margin` to spare, again
// whenever the screen changes.
class FitToScreen : public ScriptOf<FitToScreen> {
public:
    Vec2 size{7, 12};
    float margin = 0.2f;
    Ref<Camera> kamera;  // unset: see layout::CameraFor
    void Start() override;
    void Update() override;

private:
    void Apply();
    Vec3 base_{1, 1, 1};
    ScreenInfo seen_{0, 0};
};

// Keeps its camera's view at least as wide as at 9:16 (see FittedHalfHeight); the
// size or field of view the camera has when this is first applied (it wakes) is
// the 9:16 one. Code that
// lays out from the camera on a screen change calls Apply() first.
class FitCameraWidth : public ScriptOf<FitCameraWidth> {
public:
    float aspect = layout::kDesignAspect;
    void Awake() override;
    void Update() override { Apply(); }
    void Apply();

private:
    float base_ = 0;  // half height, or field of view
    ScreenInfo seen_{0, 0};
};
// Applies the FitCameraWidth of `cam`'s object, when it has one.
void FitCamera(Camera* cam);

// Keeps its object at its distance from the top or bottom safe edge of an
// orthographic camera's view as that view grows or shrinks or the insets change
// (from the half height `designHalf` its place was set for, without insets). Checked
// after every Update, so a camera changed in the frame is followed in the same frame.
class FollowScreenEdge : public ScriptOf<FollowScreenEdge> {
public:
    bool top = true;
    float designHalf = 6.4f;
    Ref<Camera> kamera;  // unset: see layout::CameraFor
    void Start() override;
    void LateUpdate() override;

private:
    float y0_ = 0, seenSize_ = -1;
    ScreenInfo seenScreen_{0, 0};
};

// Scales its object uniformly (from its starting scale) so that a background of
// `size` world units at that scale covers the whole screen, never below the start.
class CoverScreen : public ScriptOf<CoverScreen> {
public:
    Vec2 size{7.2f, 12.8f};
    Ref<Camera> kamera;
    void Start() override;
    void Update() override;

private:
    void Apply();
    Vec3 base_{1, 1, 1};
    ScreenInfo seen_{0, 0};
};

}  // namespace purrlo
