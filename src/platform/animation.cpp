/*
 * Reads keyframe clips and state-machine controllers from XML and plays them by writing sampled
 * values straight into a tree of GameObjects. The parsers build sorted tracks and checked states
 * once, and log a problem and return null for input they reject. AnimationClip::Sample then turns
 * a time into a pose. Animator::Step takes at most one transition, samples the state's clip, mixes
 * in the pose recorded when a fade began, and lays the blend clips on top; each stage works on
 * what the previous one left on the objects, so their order matters. Animation is the simpler
 * player, holding one clip at a time.
 */
#include "platform/animation.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "platform/render.h"
#include "platform/resources.h"
#include "platform/trace.h"

namespace purrlo {

namespace {

// The kinds of value a track can drive. Position, rotation, scale and color are interpolated
// between keys; active and sprite switch at a key and hold until the next.
enum class Prop { Position, Rotation, Scale, Color, Active, Sprite, Unknown };

Prop PropOf(const std::string& p) {
    // Called for every track of every playing clip each frame: the first letter
    // settles it before any string is compared.
    if (p.empty()) return Prop::Unknown;
    switch (p[0]) {
    case 'p': return p == "position" ? Prop::Position : Prop::Unknown;
    case 'r': return p == "rotation" ? Prop::Rotation : Prop::Unknown;
    case 's': return p == "scale" ? Prop::Scale : p == "sprite" ? Prop::Sprite : Prop::Unknown;
    case 'c': return p == "color" ? Prop::Color : Prop::Unknown;
    case 'a': return p == "active" ? Prop::Active : Prop::Unknown;
    default: return Prop::Unknown;
    }
}

// Reads up to four numbers; returns how many, or -1 when the text is not numbers.
int ParseNumbers(const char* text, float out[4]) {
    int n = 0;
    const char* p = text;
    while (*p) {
        while (*p == ' ' || *p == '\t' || *p == ',' || *p == '\n' || *p == '\r') ++p;
        if (!*p) break;
        // A fifth number makes the whole text invalid. Separators are skipped before this test, so
        // "1 2 3 4 " with a trailing space still gives 4.
        if (n == 4) return -1;
        char* end = nullptr;
        float v = std::strtof(p, &end);
        // strtof leaves end at p when it finds no number, which would otherwise loop forever. It
        // also accepts "inf" and "nan", and those must not reach the interpolation.
        if (end == p || !std::isfinite(v)) return -1;
        out[n++] = v;
        p = end;
    }
    return n;
}

// Succeeds only for exactly one number, so "1 2" and an empty value both fail. On failure `out`
// keeps its value, which lets callers leave a default in place.
bool ParseFloatAttr(const pugi::xml_attribute& a, float& out) {
    if (!a) return false;
    float v[4];
    if (ParseNumbers(a.value(), v) != 1) return false;
    out = v[0];
    return true;
}

// Index of the last key at or before t (0 before the first key).
size_t KeyAt(const std::vector<Keyframe>& keys, float t) {
    // The binary search needs keys sorted by time, as ParseClip leaves them. Of several keys at
    // the same time the last one wins: with keys at 0, 1, 1 and 2, t = 1 gives index 2.
    auto it = std::upper_bound(keys.begin(), keys.end(), t, [](float x, const Keyframe& k) { return x < k.t; });
    return it == keys.begin() ? 0 : static_cast<size_t>(it - keys.begin() - 1);
}

// Needs at least one key. All four slots are filled whatever the track's size; the Apply functions
// then use only the first tr.components of them.
void Interpolate(const Track& tr, float t, float out[4]) {
    const auto& keys = tr.keys;
    size_t i = KeyAt(keys, t);
    const Keyframe& a = keys[i];
    // Before the first key and after the last one the nearest key's value is held, with no
    // extrapolation.
    if (i + 1 >= keys.size() || t <= a.t) {
        std::memcpy(out, a.v, sizeof a.v);
        return;
    }
    const Keyframe& b = keys[i + 1];
    float span = b.t - a.t;
    // Share of the way from a to b. With value 2 at 1 s and 6 at 3 s, t = 1.5 gives u = 0.25 and a
    // result of 3.
    float u = span > 0 ? (t - a.t) / span : 1.f;
    for (int c = 0; c < 4; ++c) out[c] = a.v[c] + (b.v[c] - a.v[c]) * u;
}

// Writes only the first n components, so a track with two numbers moves x and y and leaves z as
// other code set it.
void ApplyVec(Vec3& target, const float v[4], int n) {
    if (n > 0) target.x = v[0];
    if (n > 1) target.y = v[1];
    if (n > 2) target.z = v[2];
}

void ApplyColor(Color& c, const float v[4], int n) {
    if (n > 0) c.r = v[0];
    if (n > 1) c.g = v[1];
    if (n > 2) c.b = v[2];
    if (n > 3) c.a = v[3];
}

std::string FormatParam(const std::variant<int, float, bool>& v) {
    if (auto* i = std::get_if<int>(&v)) return std::to_string(*i);
    if (auto* f = std::get_if<float>(&v)) return FormatFloatForTrace(*f);
    return std::get<bool>(v) ? "true" : "false";
}

// True when `sp` was loaded from `path` (named with or without ".svg") at the
// default 100 pixels a unit, which is what a sprite track asks for.
bool ShowsFile(const Sprite& sp, const std::string& path) {
    // A sprite loaded at another scale does not count as a match even if the file is the same, so
    // Sample goes on to load it at the default scale.
    if (!sp || sp->pixelsPerUnit != 100.f) return false;
    const std::string& have = sp->path;
    if (have == path) return true;
    constexpr std::string_view kExt = ".svg";
    return have.size() == path.size() + kExt.size() && have.compare(0, path.size(), path) == 0 &&
           have.compare(path.size(), kExt.size(), kExt) == 0;
}

}  // namespace

// Writes the pose at time t into root and its children. Nothing is remembered between calls, so
// any t may follow any other; tracks whose target cannot be found are skipped.
void AnimationClip::Sample(GameObject& root, float t) const {
    if (loop && length > 0) {
        // fmod keeps the sign of t, so a negative time needs one length added: with length 2, t =
        // -0.5 becomes 1.5. A time equal to the length wraps to 0. Zero length takes the other
        // branch, because fmod by zero gives NaN.
        t = std::fmod(t, length);
        if (t < 0) t += length;
    } else {
        t = Clamp(t, 0.f, length);
    }
    for (const Track& tr : tracks) {
        if (tr.keys.empty()) continue;
        GameObject* target = tr.path.empty() ? &root : root.FindChild(tr.path);
        if (!target) continue;
        switch (PropOf(tr.property)) {
        case Prop::Position: {
            float v[4];
            Interpolate(tr, t, v);
            ApplyVec(target->localPosition, v, tr.components);
            break;
        }
        case Prop::Rotation: {
            float v[4];
            Interpolate(tr, t, v);
            ApplyVec(target->localEulerAngles, v, tr.components);
            break;
        }
        case Prop::Scale: {
            float v[4];
            Interpolate(tr, t, v);
            ApplyVec(target->localScale, v, tr.components);
            break;
        }
        case Prop::Color: {
            float v[4];
            Interpolate(tr, t, v);
            // One color track drives each of these renderers the target has, not just the first
            // one found.
            if (auto* s = target->Get<SpriteRenderer>()) ApplyColor(s->color, v, tr.components);
            if (auto* x = target->Get<TextRenderer>()) ApplyColor(x->color, v, tr.components);
            if (auto* r = target->Get<RectRenderer>()) ApplyColor(r->color, v, tr.components);
            break;
        }
        case Prop::Active: {
            // On and off cannot be interpolated, so the last key reached decides, with 0.5 as the
            // threshold. SetActive is called only on a real change, not every frame.
            bool on = tr.keys[KeyAt(tr.keys, t)].v[0] >= 0.5f;
            if (target->activeSelf() != on) target->SetActive(on);
            break;
        }
        case Prop::Sprite: {
            auto* s = target->Get<SpriteRenderer>();
            if (!s) break;
            const std::string& path = tr.keys[KeyAt(tr.keys, t)].text;
            // A key with empty text deliberately shows no sprite. That differs from a load that
            // yields nothing, which leaves the current sprite in place.
            if (path.empty()) {
                s->sprite = nullptr;
            } else if (ShowsFile(s->sprite, path)) {
                // Already this file at the default scale: asking the resource cache
                // again would only build its lookup key (an allocation) every frame.
            } else if (Sprite sp = Resources::LoadSprite(path)) {
                if (sp != s->sprite) s->sprite = sp;
            }
            break;
        }
        case Prop::Unknown: break;
        }
    }
}

// Any error rejects the whole clip, so a caller gets either a complete clip or null, not one with
// some tracks missing.
ClipPtr ParseClip(const std::string& xml, const std::string& sourceName) {
    auto bad = [&](const std::string& why) -> ClipPtr {
        LogResourceProblem("clip:" + sourceName, "animation clip " + sourceName + " is unusable: " + why);
        return nullptr;
    };
    pugi::xml_document doc;
    auto res = doc.load_buffer(xml.data(), xml.size());
    if (!res) return bad(res.description());
    pugi::xml_node root = doc.child("clip");
    if (!root) return bad("no <clip> element");
    auto clip = std::make_shared<AnimationClip>();
    clip->name = root.attribute("name") ? root.attribute("name").value() : sourceName;
    clip->loop = root.attribute("loop").as_bool(false);
    clip->hardCut = root.attribute("cut").as_bool(false);
    float maxT = 0;
    for (pugi::xml_node tn : root.children("track")) {
        Track tr;
        tr.path = tn.attribute("path").value();
        tr.property = tn.attribute("property").value();
        Prop prop = PropOf(tr.property);
        if (prop == Prop::Unknown) return bad("unknown property \"" + tr.property + "\"");
        tr.components = 0;
        for (pugi::xml_node kn : tn.children("key")) {
            Keyframe k;
            if (!ParseFloatAttr(kn.attribute("t"), k.t) || k.t < 0) return bad("a key without a usable time");
            pugi::xml_attribute va = kn.attribute("v");
            if (prop == Prop::Sprite) {
                // A missing v attribute reads as empty text, which Sample takes as "no sprite", so
                // sprite keys need no further check here.
                k.text = va.value();
            } else {
                int n = ParseNumbers(va.value(), k.v);
                // Zero covers a missing or blank v, and -1 covers text that is not numbers or has
                // more than four.
                if (n <= 0) return bad("a key of \"" + tr.property + "\" without numbers");
                // The first key in the file fixes the track's size. Later keys must supply at
                // least that many numbers, since Interpolate reads them from both neighbours.
                if (tr.components == 0) tr.components = n;
                if (n < tr.components) return bad("keys of one track with different sizes");
            }
            maxT = std::max(maxT, k.t);
            tr.keys.push_back(k);
        }
        if (tr.keys.empty()) continue;
        if (prop == Prop::Sprite) tr.components = 1;
        // KeyAt searches by time, while the file may list keys in any order. A stable sort keeps
        // file order for equal times, so two keys at 1 s make a jump: the value runs up to the
        // first and takes the second from 1 s on.
        std::stable_sort(tr.keys.begin(), tr.keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.t < b.t; });
        clip->tracks.push_back(std::move(tr));
    }
    // An explicit length may differ from the last key's time. A longer one holds the last pose
    // until the end or the loop; a shorter one cuts off the later keys.
    if (root.attribute("length")) {
        if (!ParseFloatAttr(root.attribute("length"), clip->length) || clip->length < 0)
            return bad("length is not a number");
    } else {
        clip->length = maxT;
    }
    return clip;
}

// Parameters are read first, then states, then transitions and blends, because the later groups
// are checked against the earlier ones. The order of these groups in the XML itself does not
// matter.
ControllerPtr ParseController(const std::string& xml, const std::string& sourceName) {
    auto bad = [&](const std::string& why) -> ControllerPtr {
        LogResourceProblem("controller:" + sourceName, "animation controller " + sourceName + " is unusable: " + why);
        return nullptr;
    };
    pugi::xml_document doc;
    auto res = doc.load_buffer(xml.data(), xml.size());
    if (!res) return bad(res.description());
    pugi::xml_node root = doc.child("controller");
    if (!root) return bad("no <controller> element");
    auto c = std::make_shared<AnimatorController>();
    // Without the attribute, crossFade keeps the value the controller was constructed with.
    if (root.attribute("crossfade") && (!ParseFloatAttr(root.attribute("crossfade"), c->crossFade) || c->crossFade < 0))
        return bad("crossfade is not a number of seconds");
    for (pugi::xml_node p : root.children("param")) {
        std::string name = p.attribute("name").value();
        std::string type = p.attribute("type").as_string("float");
        if (name.empty()) return bad("a parameter without a name");
        // The alternative stored here also fixes the parameter's type: SetParam later converts
        // what it is given to it. A trigger is a bool that is also listed in triggers.
        if (type == "int") c->defaults[name] = p.attribute("default").as_int(0);
        else if (type == "float") c->defaults[name] = p.attribute("default").as_float(0);
        else if (type == "bool") c->defaults[name] = p.attribute("default").as_bool(false);
        else if (type == "trigger") { c->defaults[name] = false; c->triggers.push_back(name); }
        else return bad("parameter " + name + " of unknown type \"" + type + "\"");
    }
    for (pugi::xml_node s : root.children("state")) {
        ControllerState st;
        st.name = s.attribute("name").value();
        // "any" is reserved, since a transition's from uses it to mean every state.
        if (st.name.empty() || st.name == "any") return bad("a state without a usable name");
        st.clip = s.attribute("clip").value();
        st.speed = s.attribute("speed").as_float(1);
        // If several states are marked as default, the first one wins; if none is, the first state
        // listed is used.
        if (s.attribute("default").as_bool(false) && c->defaultState.empty()) c->defaultState = st.name;
        c->states.push_back(st);
    }
    if (c->states.empty()) return bad("no states");
    if (c->defaultState.empty()) c->defaultState = c->states.front().name;
    auto hasState = [&](const std::string& n) {
        return std::any_of(c->states.begin(), c->states.end(), [&](const ControllerState& s) { return s.name == n; });
    };
    for (pugi::xml_node t : root.children("transition")) {
        Transition tr;
        tr.from = t.attribute("from").as_string("any");
        tr.to = t.attribute("to").value();
        tr.exitTime = t.attribute("exit").as_bool(false);
        // Checking both ends here is what lets Animator::Step use the state it finds after a
        // transition without testing for null.
        if (!hasState(tr.to) || (tr.from != "any" && !hasState(tr.from)))
            return bad("a transition between unknown states (" + tr.from + " -> " + tr.to + ")");
        for (pugi::xml_node w : t.children("when")) {
            Condition cond;
            cond.param = w.attribute("param").value();
            cond.op = w.attribute("op").value();
            auto def = c->defaults.find(cond.param);
            if (def == c->defaults.end()) return bad("a condition on unknown parameter \"" + cond.param + "\"");
            bool isTrigger = std::find(c->triggers.begin(), c->triggers.end(), cond.param) != c->triggers.end();
            // A trigger ignores whatever op was written, because Take resets only conditions whose
            // op is "trigger". For other parameters an empty op means "true", that is, not zero.
            if (isTrigger || cond.op.empty()) cond.op = isTrigger ? "trigger" : "true";
            if (cond.op == "eq" || cond.op == "ne" || cond.op == "gt" || cond.op == "lt") {
                if (!ParseFloatAttr(w.attribute("value"), cond.value))
                    return bad("a condition on " + cond.param + " without a number");
            } else if (cond.op != "true" && cond.op != "false" && cond.op != "trigger") {
                return bad("unknown condition \"" + cond.op + "\"");
            }
            tr.conditions.push_back(cond);
        }
        c->transitions.push_back(std::move(tr));
    }
    for (pugi::xml_node b : root.children("blend")) {
        BlendLayer bl{b.attribute("param").value(), b.attribute("clip").value()};
        if (!c->defaults.count(bl.param) || bl.clip.empty()) return bad("a blend without parameter or clip");
        c->blends.push_back(bl);
    }
    return c;
}

// ---- Animator ----

void Animator::EnsureInit() {
    // Cheap enough to call from each setter and step: it does its work only when the controller is
    // a different one from last time.
    if (!controller || initFor_ == controller.get()) return;
    initFor_ = controller.get();
    init_ = true;
    // try_emplace keeps values that are already there, so a parameter set before the controller
    // was assigned is not overwritten by its default.
    for (auto& [name, value] : controller->defaults) params_.try_emplace(name, value);
    state_ = controller->defaultState;
    stateTime_ = 0;
}

// Clearing the parameters first is what returns them all to their defaults, as EnsureInit alone
// would keep the current values. A running fade is dropped too.
void Animator::Rebind() {
    params_.clear();
    fadeFrom_.clear();
    fadeTime_ = fadeLength_ = 0;
    initFor_ = nullptr;
    EnsureInit();
}

// Shared by all the setters. A name the controller does not declare is stored too, with the type
// of the first call.
template <class T>
void Animator::SetParam(const std::string& name, T v) {
    EnsureInit();
    auto it = params_.find(name);
    std::variant<int, float, bool> value = v;
    // For example, 2.7 written to an int parameter is stored as 2, and compared as 2 in the test
    // for a change below.
    if (it != params_.end() && it->second.index() != value.index()) {
        // Keep the declared type: a float written to an int parameter is truncated, etc.
        if (std::holds_alternative<int>(it->second)) value = static_cast<int>(v);
        else if (std::holds_alternative<float>(it->second)) value = static_cast<float>(v);
        else value = static_cast<bool>(v);
    }
    // onParamChange fires only for a real change, so setting the same value every frame, or a
    // trigger that is still pending, reports nothing.
    if (it != params_.end() && it->second == value) return;
    params_[name] = value;
    if (onParamChange) onParamChange(name, FormatParam(value));
}

void Animator::SetInteger(const std::string& name, int v) { SetParam(name, v); }
void Animator::SetFloat(const std::string& name, float v) { SetParam(name, v); }
void Animator::SetBool(const std::string& name, bool v) { SetParam(name, v); }
void Animator::SetTrigger(const std::string& name) { SetParam(name, true); }
void Animator::ResetTrigger(const std::string& name) { SetParam(name, false); }

// A parameter never set reads as its controller's default, an unknown one as zero.
int Animator::GetInteger(const std::string& name) const {
    const auto* v = FindParameter(name);
    return v ? std::visit([](auto x) { return static_cast<int>(x); }, *v) : 0;
}

float Animator::GetFloat(const std::string& name) const {
    const auto* v = FindParameter(name);
    return v ? std::visit([](auto x) { return static_cast<float>(x); }, *v) : 0.f;
}

bool Animator::GetBool(const std::string& name) const {
    const auto* v = FindParameter(name);
    return v ? std::visit([](auto x) { return x != 0; }, *v) : false;
}

// The getters are const and cannot run EnsureInit, so the controller's defaults are consulted here
// for reads that come before the first step. The pointer leads into one of the two maps; read it
// at once rather than keep it.
const std::variant<int, float, bool>* Animator::FindParameter(const std::string& name) const {
    auto it = params_.find(name);
    if (it != params_.end()) return &it->second;
    if (controller) {
        auto d = controller->defaults.find(name);
        if (d != controller->defaults.end()) return &d->second;
    }
    return nullptr;
}

bool Animator::HasParameter(const std::string& name) const {
    return params_.count(name) != 0 || (controller && controller->defaults.count(name) != 0);
}

// Needs a controller, as ClipNamed does; Step checks for one before calling either.
const ControllerState* Animator::FindState(const std::string& name) const {
    for (const auto& s : controller->states)
        if (s.name == name) return &s;
    return nullptr;
}

ClipPtr Animator::ClipNamed(const std::string& name) const {
    if (name.empty()) return nullptr;
    auto it = controller->clips.find(name);
    return it == controller->clips.end() ? nullptr : it->second;
}

// All conditions must hold, and an empty list holds at once. Only params_ is searched, which works
// because EnsureInit has copied the declared defaults into it.
bool Animator::ConditionsHold(const Transition& t) const {
    for (const Condition& c : t.conditions) {
        auto it = params_.find(c.param);
        if (it == params_.end()) return false;
        // Values of every type are compared as floats, with true as 1 and false as 0, so "gt" with
        // 0.5 also works on a bool.
        float v = std::visit([](auto x) { return static_cast<float>(x); }, it->second);
        bool ok = false;
        if (c.op == "eq") ok = v == c.value;
        else if (c.op == "ne") ok = v != c.value;
        else if (c.op == "gt") ok = v > c.value;
        else if (c.op == "lt") ok = v < c.value;
        else if (c.op == "false") ok = v == 0;
        else ok = v != 0;  // true, trigger
        if (!ok) return false;
    }
    return true;
}

// Resets the triggers directly in params_, so onParamChange is not called for them. Triggers
// tested by transitions that were not taken stay set for a later step.
void Animator::Take(const Transition& t) {
    for (const Condition& c : t.conditions)
        if (c.op == "trigger") params_[c.param] = false;  // consumed by the transition
    state_ = t.to;
    stateTime_ = 0;
}

void Animator::Step(float dt) {
    if (!enabled || !controller) return;
    EnsureInit();
    const ControllerState* st = FindState(state_);
    // The current name may be missing from the controller's list; playback then restarts in the
    // default state.
    if (!st) {
        state_ = controller->defaultState;
        stateTime_ = 0;
        st = FindState(state_);
        if (!st) return;
    }
    ClipPtr clip = ClipNamed(st->clip);
    float clipLength = clip ? clip->length : 0.f;
    // stateTime_ is not wrapped for looping clips, so this stays true after the first pass. A
    // state without a clip has length 0 and counts as played at once.
    bool playedOnce = stateTime_ >= clipLength;

    // One transition a step: those from any state first, then those of the current one.
    const Transition* taken = nullptr;
    // Listing order is priority. Excluding the current state keeps a condition that stays true
    // from restarting that state on every step; a transition that names its from state may still
    // lead back to itself.
    for (const Transition& t : controller->transitions)
        if (t.from == "any" && t.to != state_ && (!t.exitTime || playedOnce) && ConditionsHold(t)) {
            taken = &t;
            break;
        }
    if (!taken)
        for (const Transition& t : controller->transitions)
            if (t.from == state_ && (!t.exitTime || playedOnce) && ConditionsHold(t)) {
                taken = &t;
                break;
            }
    if (taken) {
        Take(*taken);
        st = FindState(state_);
        clip = ClipNamed(st->clip);
        fadeFrom_.clear();
        fadeTime_ = fadeLength_ = 0;
        // Must come before the new clip is sampled below, because it records the pose still on the
        // objects. A clip marked hardCut, or a crossFade of 0, switches at once.
        if (clip && !clip->hardCut && controller->crossFade > 0) BeginFade(*clip);
    } else {
        // Only a step without a transition advances the time, so a new state is first sampled at
        // exactly 0.
        stateTime_ += dt * speed * st->speed;
    }
    if (clip) clip->Sample(gameObject(), stateTime_);
    if (fadeLength_ > 0) {
        // The step that changes the clip already shows a first part of the way.
        fadeTime_ += dt * std::fabs(speed);
        ApplyFade();
    }
    // Here a parameter serves as the position in a clip: 0.25 on a clip of 2 seconds samples 0.5.
    // These run after the fade, so they win wherever both drive the same property.
    for (const BlendLayer& b : controller->blends)
        if (ClipPtr bc = ClipNamed(b.clip)) bc->Sample(gameObject(), Clamp(GetFloat(b.param), 0.f, 1.f) * bc->length);
}

namespace {
// Mixes in place: w = 0 gives `from` and w = 1 leaves `into` as it was. From 2 towards 6 with w =
// 0.25 gives 3.
void BlendInto(float* into, const float from[4], int n, float w) {
    for (int c = 0; c < n && c < 4; ++c) into[c] = from[c] + (into[c] - from[c]) * w;
}
void BlendInto(Vec3& into, const float from[4], int n, float w) {
    float v[4] = {into.x, into.y, into.z, 0};
    BlendInto(v, from, std::min(n, 3), w);
    into = {v[0], v[1], v[2]};
}
void Store(float out[4], Vec3 v) { out[0] = v.x, out[1] = v.y, out[2] = v.z; }
}  // namespace

// Reads 1 when no fade is running, the same as for a finished one. This is the linear share of the
// time, not the eased weight ApplyFade uses.
float Animator::fadeWeight() const {
    return fadeLength_ > 0 ? Clamp(fadeTime_ / fadeLength_, 0.f, 1.f) : 1.f;
}

// Records the current value of each property the new clip will drive. Properties it has no track
// for are not faded and stay as they are.
void Animator::BeginFade(const AnimationClip& clip) {
    GameObject& root = gameObject();
    for (const Track& tr : clip.tracks) {
        if (tr.keys.empty()) continue;
        GameObject* target = tr.path.empty() ? &root : root.FindChild(tr.path);
        if (!target) continue;
        FadeStart f;
        f.target = ObjectRef(target);
        Prop prop = PropOf(tr.property);
        // Kept as a plain int, which ApplyFade casts back, since Prop is local to this source
        // file.
        f.prop = static_cast<int>(prop);
        f.components = tr.components;
        switch (prop) {
        case Prop::Position: Store(f.v, target->localPosition); break;
        case Prop::Rotation: Store(f.v, target->localEulerAngles); break;
        case Prop::Scale: Store(f.v, target->localScale); break;
        case Prop::Color: {
            Color c;
            // One start color is kept per track, from the first renderer found in this order.
            // Without any renderer the continue skips the track, so no entry is added.
            if (auto* s = target->Get<SpriteRenderer>()) c = s->color;
            else if (auto* x = target->Get<TextRenderer>()) c = x->color;
            else if (auto* r = target->Get<RectRenderer>()) c = r->color;
            else continue;
            f.v[0] = c.r, f.v[1] = c.g, f.v[2] = c.b, f.v[3] = c.a;
            break;
        }
        case Prop::Active: f.v[0] = target->activeSelf() ? 1.f : 0.f; break;
        case Prop::Sprite: {
            auto* s = target->Get<SpriteRenderer>();
            if (!s) continue;
            f.sprite = s->sprite;
            break;
        }
        case Prop::Unknown: continue;
        }
        fadeFrom_.push_back(std::move(f));
    }
    fadeLength_ = controller->crossFade;
    fadeTime_ = 0;
}


// Expects the clip to have been sampled in the same step: the objects must hold the new pose, not
// the mixture from the step before, or the weight would be applied twice. Needs fadeLength_ above
// zero, as it divides by it.
void Animator::ApplyFade() {
    const float u = Clamp(fadeTime_ / fadeLength_, 0.f, 1.f);
    // With a fade of 0.2 s and 0.05 s gone, u is 0.25 and w is 0.0625 * 2.5, about 0.16; halfway
    // both are 0.5.
    const float w = u * u * (3 - 2 * u);  // eased at both ends
    for (FadeStart& f : fadeFrom_) {
        // The target is looked up again each step and may be gone by now.
        GameObject* t = f.target.get();
        if (!t) continue;
        switch (static_cast<Prop>(f.prop)) {
        case Prop::Position: BlendInto(t->localPosition, f.v, f.components, w); break;
        case Prop::Rotation: BlendInto(t->localEulerAngles, f.v, f.components, w); break;
        case Prop::Scale: BlendInto(t->localScale, f.v, f.components, w); break;
        case Prop::Color: {
            auto blend = [&](Color& c) {
                float v[4] = {c.r, c.g, c.b, c.a};
                BlendInto(v, f.v, f.components, w);
                c = {v[0], v[1], v[2], v[3]};
            };
            if (auto* s = t->Get<SpriteRenderer>()) blend(s->color);
            if (auto* x = t->Get<TextRenderer>()) blend(x->color);
            if (auto* r = t->Get<RectRenderer>()) blend(r->color);
            break;
        }
        case Prop::Active:
            // On/off and sprites cannot be mixed, so the old value is put back over the sampled
            // one for the first half, and the new one shows from the middle on.
            if (u < 0.5f && t->activeSelf() != (f.v[0] >= 0.5f)) t->SetActive(f.v[0] >= 0.5f);
            break;
        case Prop::Sprite:
            if (u < 0.5f)
                if (auto* s = t->Get<SpriteRenderer>()) s->sprite = f.sprite;
            break;
        case Prop::Unknown: break;
        }
    }
    // At u = 1 the weight is 1 and the sampled pose stands unchanged, so the start values can be
    // released.
    if (u >= 1) {
        fadeFrom_.clear();
        fadeLength_ = fadeTime_ = 0;
    }
}

// ---- Animation ----

void Animation::Play(const std::string& name, float speed) {
    auto it = clips.find(name);
    if (it == clips.end() || !it->second) {
        LogResourceProblem("animation:" + name, "animation \"" + name + "\" is not on " + gameObject().name);
        return;
    }
    // hold_ shares ownership, so the clip outlives its removal from clips while it plays. current_
    // points into it, so the two must be set and cleared together.
    hold_ = it->second;
    current_ = hold_.get();
    speed_ = speed;
    // Backward playback starts at the end. The first pose is written right away instead of waiting
    // for the next Step.
    t_ = speed < 0 ? current_->length : 0;
    current_->Sample(gameObject(), t_);
}

// Leaves the objects in the pose they have; nothing is put back.
void Animation::Stop() {
    current_ = nullptr;
    hold_.reset();
}

void Animation::Step(float dt) {
    if (!current_ || !enabled) return;
    t_ += dt * speed_;
    float len = current_->length;
    // A looping clip of zero length falls through to the code below and ends there, which also
    // keeps fmod from dividing by zero.
    if (current_->loop && len > 0) {
        t_ = std::fmod(t_, len);
        if (t_ < 0) t_ += len;
        current_->Sample(gameObject(), t_);
        return;
    }
    bool ended = (speed_ >= 0 && t_ >= len) || (speed_ < 0 && t_ <= 0);
    // Clamping before the sample makes the clip finish exactly on its last pose, or on its first
    // when played backwards, however far the step overshot.
    t_ = Clamp(t_, 0.f, len);
    current_->Sample(gameObject(), t_);
    if (ended) Stop();
}

}  // namespace purrlo
