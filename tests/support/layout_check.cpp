/*
 * Measures the interface objects of a running engine in screen pixels and returns a line of text
 * for each layout rule that is broken. Problems first gathers the touch targets that no overlay
 * covers, then hands that one list to the checks for position, reach, overlap and kept-clear
 * objects; the check for whole drawings walks the world itself. Each check words its problem
 * before asking Allowed, because exceptions may be limited by the problem's text. Exceptions and
 * the two name lists must therefore be set before Problems is called.
 */
#include "support/layout_check.h"

#include <algorithm>
#include <sstream>

#include "platform/animation.h"
#include "platform/render.h"
#include "platform/world.h"

namespace purrlo::testing {

namespace {

// On a 720x1280 screen the limit is 230400 square pixels: a 400x500 box is still a target, a
// 500x500 one is a backdrop.
constexpr float kTargetScreenShare = 0.25f;  // a touch box larger than this share of the screen is a backdrop
// Measured against the smaller of two boxes, so a small button largely hidden by a big one still
// counts.
constexpr float kOverlapShare = 0.25f;
constexpr float kBarShare = 0.9f;  // a touch box this much of the screen across is a bar

// Both walks start at the object itself, so an object is related to itself as well as to its
// ancestors and descendants. Siblings are not related.
bool Related(const GameObject& a, const GameObject& b) {
    for (const GameObject* p = &a; p; p = p->parent())
        if (p == &b) return true;
    for (const GameObject* p = &b; p; p = p->parent())
        if (p == &a) return true;
    return false;
}

bool ButtonName(const std::string& n) {
    // Matched anywhere in the name and with case respected; the spellings are those that object
    // names may carry.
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

// The box a text may fill: its width limit from its anchor, its lines' height.
ScreenBox AnchoredTextBox(const Camera& cam, const GameObject& o, const TextRenderer& t) {
    ScreenBox b = TextBoxOf(cam, o);
    // The box is moved by half its width so that it starts or ends at the anchor: one from 100 to
    // 300 becomes 200 to 400 for left-anchored text and 0 to 200 for right-anchored text.
    const float half = b.w() / 2;
    // Screen x runs right as world x does for the game's cameras.
    if (t.anchor == TextAnchor::Left) b = {b.x0 + half, b.y0, b.x1 + half, b.y1};
    if (t.anchor == TextAnchor::Right) b = {b.x0 - half, b.y0, b.x1 - half, b.y1};
    return b;
}

}  // namespace

LayoutCheck& LayoutCheck::Allow(std::string pattern, std::string reason, std::string rule) {
    exceptions_.push_back({std::move(pattern), std::move(reason), std::move(rule)});
    return *this;
}

// An exception for an object covers what it carries (a card's texts).
bool LayoutCheck::Allowed(const GameObject& obj, const std::string& problem) const {
    for (const GameObject* o = &obj; o; o = o->parent())
        if (AllowedItself(*o, problem)) return true;
    return false;
}

bool LayoutCheck::AllowedItself(const GameObject& obj, const std::string& problem) const {
    const GameObject* o = &obj;
    for (const Exception& e : exceptions_) {
        const std::string& p = e.pattern;
        const std::string& n = o->name;
        bool name = n == p;
        // "HubKarta*" compares the first eight characters only. A lone "*" fails the size test and
        // so matches just an object of that very name.
        if (p.size() > 1 && p.back() == '*') name = n.rfind(p.substr(0, p.size() - 1), 0) == 0;
        // Runs second and overwrites the prefix result, so in a pattern with a star at both ends
        // the last star is taken literally.
        if (p.size() > 1 && p.front() == '*')
            name = n.size() >= p.size() - 1 && n.compare(n.size() - (p.size() - 1), p.size() - 1, p, 1) == 0;
        if (name && (e.rule.empty() || problem.find(e.rule) != std::string::npos)) return true;
    }
    return false;
}

bool LayoutCheck::IsButton(const GameObject& o) {
    if (!ActiveCollider(o)) return false;
    // The press clip makes a button whatever its name; the name is the fallback for objects
    // without that clip.
    if (const auto* a = o.Get<Animation>(); a && a->Has("click_Button")) return true;
    return ButtonName(o.name);
}

const Camera* LayoutCheck::CameraOf(const GameObject& o) const {
    const Camera* best = nullptr;
    // Bit n of the mask stands for layer n, so layer 5 needs the bit worth 32. With >= the later
    // camera wins when depths are equal.
    for (Camera* c : engine_.cameras())
        if ((c->cullingMask >> o.layer) & 1u)
            if (!best || c->depth >= best->depth) best = c;
    return best;
}

ScreenBox LayoutCheck::TouchBoxOf(const GameObject& o) const {
    const Camera* cam = CameraOf(o);
    const auto* t = o.Get<TouchCollider>();
    // Without a camera or a collider there is nothing to measure, and the default box is returned.
    if (!cam || !t) return {};
    const Vec3 s = o.lossyScale();
    const Vec3 c = o.position() + Vec3{t->center.x * s.x, t->center.y * s.y, 0};
    const Vec2 size = t->shape == TouchCollider::Shape::Circle ? Vec2{2 * t->radius, 2 * t->radius} : t->size;
    // A mirrored object has a negative scale, so the half size takes its absolute value: size 2 at
    // scale -1.5 gives 1.5. A circle is measured as the square around it.
    const float hx = size.x * std::abs(s.x) / 2, hy = size.y * std::abs(s.y) / 2;
    const Vec3 a = cam->WorldToScreenPoint({c.x - hx, c.y - hy, c.z});
    const Vec3 b = cam->WorldToScreenPoint({c.x + hx, c.y + hy, c.z});
    // Sorted per axis, since the lower world corner need not be the lower one in screen pixels.
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

bool LayoutCheck::IsTarget(const GameObject& o) const {
    if (!o.activeInHierarchy() || !ActiveCollider(o) || !CameraOf(o)) return false;
    // Buttons are targets at any size; the size limits below apply only to other touch boxes.
    if (IsButton(o)) return true;
    const ScreenInfo& s = engine_.screen();
    const float w = static_cast<float>(s.width), h = static_cast<float>(s.height);
    const ScreenBox b = TouchBoxOf(o);
    // A bar across the screen or a large box is a backdrop, not something aimed at.
    return b.w() < kBarShare * w && b.h() < kBarShare * h && b.w() * b.h() <= kTargetScreenShare * w * h;
}

// What lies over the centre of `o` and would take a touch there: the touch boxes of
// cameras drawn after its own, then the nearer ones of its own camera.
std::vector<GameObject*> LayoutCheck::Over(const GameObject& o) const {
    std::vector<GameObject*> out;
    // The object must have a camera, because its depth is read below. Targets and CheckReached ask
    // only about objects that passed IsTarget, which requires one.
    const Camera* own = CameraOf(o);
    const ScreenBox b = TouchBoxOf(o);
    const Vec2 centre{(b.x0 + b.x1) / 2, (b.y0 + b.y1) / 2};
    std::vector<Camera*> cams = engine_.cameras();
    // Highest depth first, so that the front of the result comes from the camera drawn last.
    std::stable_sort(cams.begin(), cams.end(), [](Camera* a, Camera* c) { return a->depth > c->depth; });
    for (Camera* c : cams) {
        if (!c->gameObject().activeInHierarchy() || c->depth < own->depth) continue;
        for (const RayHit& hit : RaycastAll(engine_.world(), c->ScreenPointToRay(centre), 0, c->cullingMask)) {
            // Reaching the object ends the search: whatever the ray meets after it cannot take its
            // touch. Related objects met earlier are passed over, so a button's own parts do not
            // count as covering it.
            if (hit.object == &o) return out;
            if (!Related(*hit.object, o)) out.push_back(hit.object);
        }
    }
    return out;
}

// Buttons and the other touch targets small enough to be something a player aims
// at, except those an overlay's backdrop covers (the overlay takes their touches).
std::vector<GameObject*> LayoutCheck::Targets() const {
    std::vector<GameObject*> out;
    engine_.world().ForEach(
        [&](GameObject& o) {
            // Only a cover that is not itself a target removes an object here. One covered by
            // another target stays in the list, so that CheckReached can report it.
            if (!IsTarget(o)) return;
            for (GameObject* over : Over(o))
                if (!IsTarget(*over)) return;  // behind an overlay
            out.push_back(&o);
        },
        false);
    return out;
}

void LayoutCheck::CheckInside(const std::vector<GameObject*>& targets, std::vector<std::string>& out) const {
    const ScreenInfo& s = engine_.screen();
    const ScreenBox screen = Screen(s.width, s.height);
    // Screen y runs down from the top here: insets of 80 above and 40 below a 1280 pixel high
    // screen leave y from 80 to 1240.
    const ScreenBox safe{s.safe.left, s.safe.top, s.width - s.safe.right, s.height - s.safe.bottom};
    constexpr float kSlack = 0.5f;  // rounding of the pixel conversion
    for (GameObject* o : targets) {
        const ScreenBox b = TouchBoxOf(*o).Shrunk(kSlack, kSlack);
        std::string p;
        // One problem at most per target: a box outside the screen is not also reported as unsafe.
        if (!b.Inside(screen)) p = Describe(*o, "outside the screen", b);
        else if (!b.Inside(safe)) p = Describe(*o, "unsafe: under the screen's safe insets", b);
        if (!p.empty() && !Allowed(*o, p)) out.push_back(p);
    }
    engine_.world().ForEach(
        [&](GameObject& o) {
            const auto* t = o.Get<TextRenderer>();
            // A width limit of zero or less means the text has no box to hold to. Unlike the
            // targets, texts behind an overlay are checked too, and only against the screen, not
            // the safe insets.
            if (!t || !t->enabled || t->text.empty() || t->maxWidth <= 0 || !o.activeInHierarchy()) return;
            const Camera* cam = CameraOf(o);
            if (!cam) return;
            const ScreenBox b = AnchoredTextBox(*cam, o, *t).Shrunk(kSlack, kSlack);
            const std::string p = Describe(o, "text outside the screen", b);
            if (!b.Inside(screen) && !Allowed(o, p)) out.push_back(p);
        },
        false);
}

void LayoutCheck::CheckReached(const std::vector<GameObject*>& targets, std::vector<std::string>& out) const {
    const ScreenInfo& s = engine_.screen();
    for (GameObject* o : targets) {
        const ScreenBox b = TouchBoxOf(*o);
        const float cx = (b.x0 + b.x1) / 2, cy = (b.y0 + b.y1) / 2;
        if (cx < 0 || cy < 0 || cx > s.width || cy > s.height) continue;  // reported as outside
        const std::vector<GameObject*> over = Over(*o);
        if (over.empty()) continue;
        // Only the first cover is named, though several may lie over the target.
        const std::string p = Describe(*o, "covered by " + over.front()->name, b);
        if (!Allowed(*o, p)) out.push_back(p);
    }
}

void LayoutCheck::CheckOverlaps(const std::vector<GameObject*>& targets, std::vector<std::string>& out) const {
    for (size_t i = 0; i < targets.size(); ++i)
        for (size_t j = i + 1; j < targets.size(); ++j) {
            GameObject &a = *targets[i], &b = *targets[j];
            // Two targets that are both no buttons may overlap freely.
            if (Related(a, b) || (!IsButton(a) && !IsButton(b))) continue;
            const ScreenBox ba = TouchBoxOf(a), bb = TouchBoxOf(b);
            // Zero or negative when the boxes only touch or lie apart on that axis.
            const float w = std::min(ba.x1, bb.x1) - std::max(ba.x0, bb.x0);
            const float h = std::min(ba.y1, bb.y1) - std::max(ba.y0, bb.y0);
            if (w <= 0 || h <= 0) continue;
            const float smaller = std::min(ba.w() * ba.h(), bb.w() * bb.h());
            // For boxes of 100x100 and 200x200 the limit is 2500 square pixels: a shared 50x50
            // passes, a shared 60x50 is reported.
            if (w * h <= kOverlapShare * smaller) continue;
            const std::string p = Describe(a, "overlaps " + b.name, ba);
            // The pair is worded from both sides, so an exception for either object excuses it. It
            // is reported once, under the first.
            if (!Allowed(a, p) && !Allowed(b, Describe(b, "overlaps " + a.name, bb))) out.push_back(p);
        }
}

LayoutCheck& LayoutCheck::KeepClear(std::string name) {
    clear_.push_back(std::move(name));
    return *this;
}

namespace {
// The larger share of the smaller box that two boxes have in common.
float SharedShare(const ScreenBox& a, const ScreenBox& b) {
    const float w = std::min(a.x1, b.x1) - std::max(a.x0, b.x0);
    const float h = std::min(a.y1, b.y1) - std::max(a.y0, b.y0);
    if (w <= 0 || h <= 0) return 0;
    // A common part of 40x50 in a smaller box of 80x50 gives 2000 / 4000 = 0.5.
    const float smaller = std::min(a.w() * a.h(), b.w() * b.h());
    return smaller > 0 ? w * h / smaller : 0;
}
}  // namespace

void LayoutCheck::CheckClear(const std::vector<GameObject*>& targets, std::vector<std::string>& out) const {
    for (const std::string& name : clear_) {
        GameObject* o = engine_.world().Find(name);
        const Camera* cam = o ? CameraOf(*o) : nullptr;
        // A name that is not found, or that no camera draws, is skipped without a problem, so one
        // list can serve several screens.
        if (!cam) continue;
        const ScreenBox box = BoxOf(*cam, *o);
        for (GameObject* t : targets)
            if (IsButton(*t) && !Related(*t, *o) && SharedShare(box, TouchBoxOf(*t)) > kOverlapShare) {
                const std::string p = Describe(*t, "stands on " + name, TouchBoxOf(*t));
                // Only an exception for the button counts here, not one for the object it stands
                // on.
                if (!Allowed(*t, p)) out.push_back(p);
            }
    }
}

LayoutCheck& LayoutCheck::KeepWhole(std::string name) {
    whole_.push_back(std::move(name));
    return *this;
}

void LayoutCheck::CheckWhole(std::vector<std::string>& out) const {
    const ScreenInfo& s = engine_.screen();
    constexpr float kSlack = 0.5f;
    engine_.world().ForEach(
        [&](GameObject& o) {
            // Names are compared exactly, without star patterns, and every active object bearing a
            // listed name is measured, not just the first.
            if (!o.activeInHierarchy() || std::find(whole_.begin(), whole_.end(), o.name) == whole_.end()) return;
            const Camera* cam = CameraOf(o);
            if (!cam) return;
            const ScreenBox b = BoxOf(*cam, o).Shrunk(kSlack, kSlack);
            const std::string p = Describe(o, "drawing outside the screen", b);
            if (!b.Inside(Screen(s.width, s.height)) && !Allowed(o, p)) out.push_back(p);
        },
        false);
}

// Nothing is kept between calls, so it can be asked again after the screen changes. An empty
// result means no unexcused problem; one object may appear under several rules.
std::vector<std::string> LayoutCheck::Problems() const {
    std::vector<std::string> out;
    const std::vector<GameObject*> targets = Targets();
    CheckInside(targets, out);
    CheckReached(targets, out);
    CheckOverlaps(targets, out);
    CheckClear(targets, out);
    CheckWhole(out);
    return out;
}

}  // namespace purrlo::testing
