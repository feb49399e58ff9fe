#pragma once
// Animation: clips are data files (assets/anim/*.xml) of keyframed tracks on the
// object and its descendants; an Animator picks clips by its parameters, an
// Animation plays named clips directly (speed may be negative: plays backwards).
//
// Clip file:
//   <clip name="click_Button" length="0.25" loop="false">
//     <track path="" property="scale">        <!-- "" = the animated object itself -->
//       <key t="0" v="1 1 1"/> <key t="0.12" v="0.9 0.9 1"/> <key t="0.25" v="1 1 1"/>
//     </track>
//   </clip>
// Properties: position, rotation (Euler degrees), scale, color (r g b a, of the sprite,
// text or rectangle), active (0/1, stepped), sprite (v is a resource path, "" = none;
// stepped). Values between keys are linear; before the first key the first holds, after
// the last the last. A track's keys may give fewer numbers than the property has
// ("0.5 0.5" for scale): the values not given are left as they are. Without a length
// attribute the clip lasts until its last key. A malformed file is refused whole.
// cut="true" on the clip: an animator switching to it jumps straight to its first
// pose instead of fading into it (see crossfade below).
//
// Controller file (assets/anim/*.controller.xml):
//   <controller crossfade="0.12">     <!-- seconds; without it clips replace each other at once -->
//     <param name="MackaAnimacija" type="int" default="1"/>
//     <param name="JedeFloat" type="float" default="0"/>
//     <param name="Skoci" type="trigger"/>                  <!-- also type="bool" -->
//     <state name="idle" clip="cat_idle" default="true"/>
//     <state name="hungry" clip="cat_hungry" speed="1"/>
//     <transition from="any" to="hungry"><when param="MackaAnimacija" op="eq" value="14"/></transition>
//     <transition from="hungry" to="idle" exit="true"/>   <!-- at the clip's end -->
//     <blend param="JedeFloat" clip="cat_mouth_open"/>   <!-- a clip sampled at t = param * length, over the state -->
//   </controller>
// Conditions: op = eq, ne, gt, lt (int/float), true, false (bool); a condition on a
// trigger needs no op and consumes the trigger when its transition is taken. One
// transition at most per step: "any" transitions are tested first (never into the
// current state), then those from the current state, each in file order. The clips are
// found by name in the controller's folder (Resources::LoadController loads them).
// With a crossfade, every value the new state's clip animates starts where the last
// pose left it and reaches the clip over that time (eased); stepped values (sprite,
// active) change halfway. A clip marked cut="true" is entered without a fade.
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/math.h"
#include "platform/object.h"
#include "platform/render.h"

namespace purrlo {

struct Keyframe {
    float t = 0;
    float v[4] = {0, 0, 0, 0};
    std::string text;  // sprite path for sprite tracks
};

struct Track {
    std::string path;      // child path from the animated object, "" = itself
    std::string property;  // position, rotation, scale, color, active, sprite
    int components = 4;    // numbers each key gives (the rest of the property is left alone)
    std::vector<Keyframe> keys;
};

struct AnimationClip {
    std::string name;
    float length = 1;
    bool loop = false;
    bool hardCut = false;  // entered without a cross-fade
    std::vector<Track> tracks;
    // Applies the clip at time t (clamped, or wrapped when looping) to `root`.
    void Sample(GameObject& root, float t) const;
};
using ClipPtr = std::shared_ptr<const AnimationClip>;

// Parses a clip file; nullptr (and a log line) when malformed.
ClipPtr ParseClip(const std::string& xml, const std::string& sourceName);

struct Condition {
    std::string param;
    std::string op;   // eq ne gt lt true false trigger
    float value = 0;
};
struct Transition {
    std::string from, to;   // "any" as from
    bool exitTime = false;  // when the clip of `from` has played once
    std::vector<Condition> conditions;
};
struct ControllerState { std::string name; std::string clip; float speed = 1; };
struct BlendLayer { std::string param; std::string clip; };

struct AnimatorController {
    std::map<std::string, std::variant<int, float, bool>> defaults;  // triggers are bools
    std::vector<std::string> triggers;
    std::vector<ControllerState> states;
    std::string defaultState;
    std::vector<Transition> transitions;
    std::vector<BlendLayer> blends;
    float crossFade = 0;  // seconds a state change fades over (0: none)
    // Clips of the states and blends, by clip name.
    std::map<std::string, std::shared_ptr<const AnimationClip>> clips;
};
using ControllerPtr = std::shared_ptr<const AnimatorController>;
ControllerPtr ParseController(const std::string& xml, const std::string& sourceName);

class Animator : public ComponentOf<Animator> {
public:
    ControllerPtr controller;
    float speed = 1;
    // enabled (Component) switches the controller on and off.

    void SetInteger(const std::string& name, int v);
    void SetFloat(const std::string& name, float v);
    void SetBool(const std::string& name, bool v);
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    int GetInteger(const std::string& name) const;
    float GetFloat(const std::string& name) const;
    bool GetBool(const std::string& name) const;
    bool HasParameter(const std::string& name) const;
    // The parameter with its type (int, float or bool; triggers are bools), or nullptr.
    const std::variant<int, float, bool>* FindParameter(const std::string& name) const;
    // Back to the default state at time 0 with the parameters' defaults (an object
    // taken from a pool starts its animation afresh).
    void Rebind();
    std::string currentState() const { return state_; }
    float stateTime() const { return stateTime_; }
    // How far the fade into the current state has come (1: none running).
    float fadeWeight() const;

    // Engine side.
    void Step(float dt);
    // Trace hook: every change of a parameter's value (int, float, bool, trigger set).
    // Values come formatted: ints in decimal, floats with up to three decimals and
    // always a point ("0.5", "2.0", "0.333"), bools and triggers as true/false.
    static inline void (*onParamChange)(const std::string& name, const std::string& value) = nullptr;

private:
    void EnsureInit();
    template <class T>
    void SetParam(const std::string& name, T v);
    const ControllerState* FindState(const std::string& name) const;
    ClipPtr ClipNamed(const std::string& name) const;
    bool ConditionsHold(const Transition& t) const;
    void Take(const Transition& t);
    // The values the new clip animates, as they stand now: where its fade starts.
    void BeginFade(const AnimationClip& clip);
    void ApplyFade();
    struct FadeStart {
        ObjectRef target;  // a part removed during the fade is skipped
        int prop = 0;
        int components = 0;
        float v[4] = {0, 0, 0, 0};
        Sprite sprite;  // sprite tracks
    };
    std::vector<FadeStart> fadeFrom_;  // its room is reused from change to change
    float fadeTime_ = 0, fadeLength_ = 0;
    const AnimatorController* initFor_ = nullptr;
    std::map<std::string, std::variant<int, float, bool>> params_;
    std::string state_;
    float stateTime_ = 0;
    bool init_ = false;
};

// Direct playback of named clips (a button's press, a pulse, a prop's swing...).
class Animation : public ComponentOf<Animation> {
public:
    std::map<std::string, ClipPtr> clips;
    void AddClip(ClipPtr clip) { if (clip) clips[clip->name] = clip; }
    bool Has(const std::string& name) const { return clips.count(name) != 0; }
    // Plays from the start (speed >= 0) or from the end (speed < 0).
    void Play(const std::string& name, float speed = 1);
    void Stop();
    bool isPlaying() const { return current_ != nullptr; }
    bool IsPlaying(const std::string& name) const { return current_ && current_->name == name; }

    void Step(float dt);  // engine side

private:
    const AnimationClip* current_ = nullptr;
    ClipPtr hold_;
    float t_ = 0, speed_ = 1;
};

}  // namespace purrlo
