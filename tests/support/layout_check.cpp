#include "support/layout_check.h"

#include <algorithm>
#include <sstream>

#include "platform/animation.h"
#include "platform/render.h"
#include "platform/world.h"

namespace purrlo::testing {

namespace {

constexpr float kTargetScreenShare = 0.25f;  // a touch box larger than this share of the screen is a backdrop
constexpr float kOverlapShare = 0.25f;

bool Related(const GameObject& a, const GameObject& b) {
    for (const GameObject* p = &a; p; p = p->parent())
        if (p == &b) return true;
    for (const GameObject* p = &b; p; p = p->parent())
        if (p == &a) return true;
    return false;
}

bool ButtonName(const std::string& n) {
    for (const char* f : {"Dugme", "Dugmme", "Duggme", "Duugmme", "dugme"})
        if (n.find(f) != std::string::npos) return true;
    return false;
}

std::string Describe(const GameObject& o, const std::string& what, const ScreenBox& b) {
    std::ostringstream s;
    s << o.name << ": " << what << " " << b;
    return s.str();
}

const TouchCollider* ActiveCollider(const GameObject& o) {
    const auto* t = o.Get<TouchCollider>();
    return t && t->enabled ? t : nullptr;
}

}  // namespace

LayoutCheck& LayoutCheck::Allow(std::string pattern, std::string reason, std::string rule) {
    exceptions_.push_back({std::move(pattern), std::move(reason), std::move(rule)});
    return *this;
}

bool LayoutCheck::Allowed(const GameObject& o, const std::string& problem) const {
    for (const Exception& e : exceptions_) {
        const bool prefix = !e.pattern.empty() && e.pattern.back() == '*';
        const std::string p = prefix ? e.pattern.substr(0, e.pattern.size() - 1) : e.pattern;
        const bool name = prefix ? o.name.rfind(p, 0) == 0 : o.name == p;
        if (name && (e.rule.empty() || problem.find(e.rule) != std::string::npos)) return true;
    }
    return false;
}

bool LayoutCheck::IsButton(const GameObject& o) {
    if (!ActiveCollider(o)) return false;
    if (const auto* a = o.Get<Animation>(); a && a->Has("click_Button")) return true;
    return ButtonName(o.name);
}

const Camera* LayoutCheck::CameraOf(const GameObject& o) const {
    const Camera* best = nullptr;
    for (Camera* c : engine_.cameras())
        if ((c->cullingMask >> o.layer) & 1u)
            if (!best || c->depth >= best->depth) best = c;
    return best;
}

ScreenBox LayoutCheck::TouchBoxOf(const GameObject& o) const {
    const Camera* cam = CameraOf(o);
    const auto* t = o.Get<TouchCollider>();
    if (!cam || !t) return {};
    const Vec3 s = o.lossyScale();
    const Vec3 c = o.position() + Vec3{t->center.x * s.x, t->center.y * s.y, 0};
    const Vec2 size = t->shape == TouchCollider::Shape::Circle ? Vec2{2 * t->radius, 2 * t->radius} : t->size;
    const float hx = size.x * std::abs(s.x) / 2, hy = size.y * std::abs(s.y) / 2;
    const Vec3 a = cam->WorldToScreenPoint({c.x - hx, c.y - hy, c.z});
    const Vec3 b = cam->WorldToScreenPoint({c.x + hx, c.y + hy, c.z});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

// Buttons, and the other touch targets small enough to be something a player aims at.
std::vector<GameObject*> LayoutCheck::Targets() const {
    const ScreenInfo& s = engine_.screen();
    const float screenArea = static_cast<float>(s.width) * static_cast<float>(s.height);
    std::vector<GameObject*> out;
    engine_.world().ForEach(
        [&](GameObject& o) {
            if (!o.activeInHierarchy() || !ActiveCollider(o) || !CameraOf(o)) return;
            const ScreenBox b = TouchBoxOf(o);
            if (IsButton(o) || b.w() * b.h() <= kTargetScreenShare * screenArea) out.push_back(&o);
        },
        false);
    return out;
}

void LayoutCheck::CheckInside(std::vector<std::string>& out) const {
    const ScreenInfo& s = engine_.screen();
    const ScreenBox screen = Screen(s.width, s.height);
    const ScreenBox safe{s.safe.left, s.safe.top, s.width - s.safe.right, s.height - s.safe.bottom};
    constexpr float kSlack = 0.5f;  // rounding of the pixel conversion
    for (GameObject* o : Targets()) {
        const ScreenBox b = TouchBoxOf(*o).Shrunk(kSlack, kSlack);
        std::string p;
        if (!b.Inside(screen)) p = Describe(*o, "outside the screen", b);
        else if (!b.Inside(safe)) p = Describe(*o, "unsafe: under the screen's safe insets", b);
        if (!p.empty() && !Allowed(*o, p)) out.push_back(p);
    }
    engine_.world().ForEach(
        [&](GameObject& o) {
            const auto* t = o.Get<TextRenderer>();
            if (!t || !t->enabled || t->text.empty() || t->maxWidth <= 0 || !o.activeInHierarchy()) return;
            const Camera* cam = CameraOf(o);
            if (!cam) return;
            const ScreenBox b = TextBoxOf(*cam, o).Shrunk(kSlack, kSlack);
            const std::string p = Describe(o, "text outside the screen", b);
            if (!b.Inside(screen) && !Allowed(o, p)) out.push_back(p);
        },
        false);
}

void LayoutCheck::CheckReached(const std::vector<GameObject*>& targets, std::vector<std::string>& out) const {
    const ScreenInfo& s = engine_.screen();
    for (GameObject* o : targets) {
        const Camera* own = CameraOf(*o);
        const ScreenBox b = TouchBoxOf(*o);
        const Vec2 centre{(b.x0 + b.x1) / 2, (b.y0 + b.y1) / 2};
        if (centre.x < 0 || centre.y < 0 || centre.x > s.width || centre.y > s.height) continue;  // reported as outside
        for (Camera* c : engine_.cameras()) {
            if (c->depth < own->depth || !c->gameObject().activeInHierarchy()) continue;
            auto hit = Raycast(engine_.world(), c->ScreenPointToRay(centre), 0, c->cullingMask);
            if (!hit || Related(*hit->object, *o)) continue;
            if (c == own || c->depth > own->depth) {
                const std::string p = Describe(*o, "covered by " + hit->object->name, b);
                if (!Allowed(*o, p)) out.push_back(p);
                break;
            }
        }
    }
}

void LayoutCheck::CheckOverlaps(const std::vector<GameObject*>& targets, std::vector<std::string>& out) const {
    for (size_t i = 0; i < targets.size(); ++i)
        for (size_t j = i + 1; j < targets.size(); ++j) {
            GameObject &a = *targets[i], &b = *targets[j];
            if (Related(a, b) || (!IsButton(a) && !IsButton(b))) continue;
            const ScreenBox ba = TouchBoxOf(a), bb = TouchBoxOf(b);
            const float w = std::min(ba.x1, bb.x1) - std::max(ba.x0, bb.x0);
            const float h = std::min(ba.y1, bb.y1) - std::max(ba.y0, bb.y0);
            if (w <= 0 || h <= 0) continue;
            const float smaller = std::min(ba.w() * ba.h(), bb.w() * bb.h());
            if (w * h <= kOverlapShare * smaller) continue;
            const std::string p = Describe(a, "overlaps " + b.name, ba);
            if (!Allowed(a, p) && !Allowed(b, Describe(b, "overlaps " + a.name, bb))) out.push_back(p);
        }
}

std::vector<std::string> LayoutCheck::Problems() const {
    std::vector<std::string> out;
    CheckInside(out);
    const std::vector<GameObject*> targets = Targets();
    CheckReached(targets, out);
    CheckOverlaps(targets, out);
    return out;
}

}  // namespace purrlo::testing
