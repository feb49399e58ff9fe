/*
 * Turns the screen's pixel size and insets into world rectangles seen by a camera, and derives
 * scales, shifts and camera sizes from them. The scripts at the end apply those results: each
 * keeps the value its object or camera began with and computes from that, so repeated screen
 * changes don't compound. Each also remembers the last screen it handled, which lets the per-frame
 * check return early. Cameras should be fitted before anything is laid out from their view.
 */
#include "game/layout.h"

#include <algorithm>
#include <cmath>

#include "game/scene_kit.h"
#include "game/scene_layers.h"

namespace purrlo::layout {

namespace {
Rect Between(const Camera& cam, float x0, float y0, float x1, float y1, float distance) {
    // Screen y runs down, world y up.
    const Vec3 a = cam.ScreenToWorldPoint({x0, y1, distance});
    const Vec3 b = cam.ScreenToWorldPoint({x1, y0, distance});
    return {a.x, a.y, b.x, b.y};
}

const ScreenInfo& Screen() {
    // Stands in when no engine is current, so callers can always read a screen.
    static const ScreenInfo kNone{};
    Engine* e = Engine::current();
    return e ? e->screen() : kNone;
}
}  // namespace

Rect WorldRect(const Camera& cam, float distance) {
    const ScreenInfo& s = Screen();
    return Between(cam, 0, 0, static_cast<float>(s.width), static_cast<float>(s.height), distance);
}

Rect SafeWorldRect(const Camera& cam, float distance) {
    const ScreenInfo& s = Screen();
    const float w = static_cast<float>(s.width), h = static_cast<float>(s.height);
    // Insets that leave nothing (bad values from a back end) are ignored.
    const float l = std::clamp(s.safe.left, 0.f, w / 2), r = std::clamp(s.safe.right, 0.f, w / 2);
    // Each inset is held to half its side, so opposite ones can at most meet in the middle and
    // never cross: with a height of 1000, a top inset of 700 counts as 500.
    const float t = std::clamp(s.safe.top, 0.f, h / 2), b = std::clamp(s.safe.bottom, 0.f, h / 2);
    return Between(cam, l, t, w - r, h - b, distance);
}

float FitScale(const Camera& cam, Vec2 size, float margin, float distance) {
    const Rect r = SafeWorldRect(cam, distance);
    const float w = size.x + 2 * margin, h = size.y + 2 * margin;
    float k = 1;
    // A panel 7 wide with a margin of 0.2 needs 7.4; in a safe view 7.2 wide, k becomes about
    // 0.97.
    if (w > 0) k = std::min(k, r.w() / w);
    if (h > 0) k = std::min(k, r.h() / h);
    // Keeps the scale above zero even when the safe view has no area.
    return std::max(k, 0.01f);
}

float CoverScale(const Camera& cam, Vec2 size, float distance) {
    const Rect r = WorldRect(cam, distance);
    // The larger ratio wins: art of 7.2 x 12.8 in a view of 7.2 x 16 gives 1 and 1.25, so 1.25. A
    // side without size is skipped, and with neither the scale is 1.
    float k = 0;
    if (size.x > 0) k = std::max(k, r.w() / size.x);
    if (size.y > 0) k = std::max(k, r.h() / size.y);
    return k > 0 ? k : 1;
}

Vec2 ShiftInside(const Camera& cam, Vec2 center, Vec2 size, float margin, float distance) {
    const Rect r = SafeWorldRect(cam, distance);
    // One axis at a time: with limits 0 and 10, a half size of 2 and a centre at 1, the low side
    // lies at -1, so the shift is +1.
    auto axis = [](float c, float half, float lo, float hi) {
        if (hi - lo < 2 * half) return (lo + hi) / 2 - c;
        if (c - half < lo) return lo - (c - half);
        if (c + half > hi) return hi - (c + half);
        return 0.f;
    };
    return {axis(center.x, size.x / 2, r.x0 + margin, r.x1 - margin),
            axis(center.y, size.y / 2, r.y0 + margin, r.y1 - margin)};
}

GameObject& AddBlocker(GameObject& parent, const BlockerDef& d) {
    GameObject& z = kit::Child(parent, {d.name, d.position});
    kit::AddRect(z, {.size = {kBlockerSize, kBlockerSize}, .color = d.color, .order = d.order});
    kit::AddTouchBox(z, {kBlockerSize, kBlockerSize});
    return z;
}

const Camera* CameraFor(const Script& s, const Camera* set) {
    if (set) return set;
    Engine& e = s.engine();
    if (s.gameObject().layer == kLayerUI)
        if (GameObject* h = e.world().Find("HudCamera"))
            if (const auto* c = h->Get<Camera>()) return c;
    return e.mainCamera();
}

namespace {
float ScreenAspect() {
    const ScreenInfo& s = Screen();
    // A screen without height counts as the design shape, which avoids dividing by zero.
    return s.height > 0 ? static_cast<float>(s.width) / static_cast<float>(s.height) : kDesignAspect;
}
}  // namespace

float FittedHalfHeight(float halfHeight, float aspect) {
    const float a = ScreenAspect();
    // On a 9:20 screen (0.45) with a 9:16 aspect (0.5625), a half height of 6.4 becomes 8, and the
    // half width stays 3.6.
    return a > 0 && a < aspect ? halfHeight * aspect / a : halfHeight;
}

float FittedFieldOfView(float degrees, float aspect) {
    const float a = ScreenAspect();
    if (!(a > 0 && a < aspect)) return degrees;
    // View width follows the tangent of the half angle, so the tangent is scaled and not the
    // angle: 60 degrees on a 9:20 screen becomes about 71.6, not 75.
    return 2 * std::atan(std::tan(degrees * 0.5f * kDegToRad) * aspect / a) / kDegToRad;
}

bool ScreenChanged(const ScreenInfo& now, ScreenInfo& seen) {
    if (now.width == seen.width && now.height == seen.height && now.safe == seen.safe) return false;
    seen = now;
    return true;
}

}  // namespace purrlo::layout

namespace purrlo {

namespace {
float DistanceTo(const GameObject& o, const Camera& cam) {
    return o.position().z - cam.gameObject().position().z;
}
}  // namespace

void FitToScreen::Start() {
    // Taken once, before the first scaling; reading it again later would scale an already scaled
    // object.
    base_ = gameObject().localScale;
    Apply();
}

void FitToScreen::Update() {
    if (layout::ScreenChanged(engine().screen(), seen_)) Apply();
}

void FitToScreen::Apply() {
    // Start gets here without ScreenChanged, so the screen is recorded now and the next Update
    // finds nothing new.
    seen_ = engine().screen();
    const Camera* cam = layout::CameraFor(*this, kamera.get());
    if (!cam) return;
    // The size is given at the starting scale, so a 7-wide panel that starts at 0.5 is measured as
    // 3.5.
    const float k = layout::FitScale(*cam, {size.x * base_.x, size.y * base_.y}, margin, DistanceTo(gameObject(), *cam));
    gameObject().localScale = {base_.x * k, base_.y * k, base_.z};
}

void FitCameraWidth::Awake() { Apply(); }

void FitCameraWidth::Apply() {
    auto* c = gameObject().Get<Camera>();
    if (!c) return;
    if (base_ <= 0) base_ = c->orthographic ? c->orthographicSize : c->fieldOfView;  // the first call: as built
    // The remembered screen starts as 0 x 0, so the first call on a real screen counts as a
    // change.
    if (!layout::ScreenChanged(engine().screen(), seen_) || base_ <= 0) return;
    if (c->orthographic) c->orthographicSize = layout::FittedHalfHeight(base_, aspect);
    else c->fieldOfView = layout::FittedFieldOfView(base_, aspect);
}

void FitCamera(Camera* cam) {
    if (!cam) return;
    if (auto* f = cam->gameObject().Get<FitCameraWidth>()) f->Apply();
}

void FollowScreenEdge::Start() {
    y0_ = gameObject().localPosition.y;
    // Found once: the check below runs every frame.
    if (!kamera.get()) kamera = const_cast<Camera*>(layout::CameraFor(*this, nullptr));
    // Places the object at once, without waiting for the frame's own late pass.
    LateUpdate();
}

void FollowScreenEdge::LateUpdate() {
    const Camera* cam = kamera.get();
    if (!cam || !cam->orthographic) return;
    const float size = cam->orthographicSize;
    // The remembered size starts at -1, which forces the first placement. When the size differs,
    // ScreenChanged is not called, so the screen is stored by hand below.
    if (size == seenSize_ && !layout::ScreenChanged(engine().screen(), seenScreen_)) return;
    seenSize_ = size;
    seenScreen_ = engine().screen();
    // The safe edge's distance from the view's middle, against the one it was placed for.
    const layout::Rect r = layout::SafeWorldRect(*cam);
    const float middle = cam->gameObject().position().y;
    // With no insets and a half height grown from 6.4 to 8, d is 1.6: a top object moves up by
    // that much, a bottom one down.
    const float d = (top ? r.y1 - middle : middle - r.y0) - designHalf;
    gameObject().localPosition.y = y0_ + (top ? d : -d);
}

void CoverScreen::Start() {
    base_ = gameObject().localScale;
    Apply();
}

void CoverScreen::Update() {
    if (layout::ScreenChanged(engine().screen(), seen_)) Apply();
}

void CoverScreen::Apply() {
    seen_ = engine().screen();
    const Camera* cam = layout::CameraFor(*this, kamera.get());
    if (!cam) return;
    // The floor of 1 leaves a background that already covers the screen at its starting scale.
    const float k = std::max(1.f, layout::CoverScale(*cam, {size.x * base_.x, size.y * base_.y},
                                                     DistanceTo(gameObject(), *cam)));
    gameObject().localScale = {base_.x * k, base_.y * k, base_.z};
}

}  // namespace purrlo
