#pragma once
// The scene-building kit: the recipes every scene builder uses, as definition structs
// with defaults, so that a call site names only what differs from the usual.
//
//   GameObject& kon = kit::Child(root, {"Kontrole", {}, kLayerUI});
//   kit::Button(kon, {.name = "DugmeSpavanje", .position = {0, 4.3f, 0}});
//   GameObject& bed = kit::Child(kon, {"Krevet", {-1.6f, -3.7f, 0.5f}});   // parent's layer
//   kit::AddSprite(bed, {.art = "art/home/bed", .size = {2.2f, 1.32f}, .fallback = kit::kViolet, .order = 5});
//   kit::AddText(label, {.text = "1", .size = 0.28f, .order = 16});
//   kit::AddParticles(sparkles, kit::Sparkles());
//
// Every recipe works without its art: a missing drawing becomes a rounded shape of the
// fallback colour (one corner rule for the whole game), so scenes stay playable.
#include <string>

#include "game/scene_layers.h"
#include "platform/camera.h"
#include "platform/math.h"
#include "platform/object.h"
#include "platform/particles.h"
#include "platform/render.h"
#include "platform/script.h"

namespace purrlo {
class World;
class Animation;
}  // namespace purrlo

namespace purrlo::kit {

// Corner radius of every fallback shape, as a fraction of its shorter side.
inline constexpr float kFallbackCorner = 0.25f;
inline constexpr Color kButtonColor{0.98f, 0.78f, 0.35f, 1};
inline constexpr Color kGrey{0.8f, 0.8f, 0.8f, 1};
// Layer value meaning "the parent's layer" (kLayerDefault for a root).
inline constexpr int kParentLayer = -1;

// A named object at a local position on a layer.
struct ChildDef {
    std::string name;
    Vec3 position{0, 0, 0};
    int layer = kParentLayer;
};
GameObject& Child(GameObject& parent, const ChildDef& d);
GameObject& Root(World& world, const ChildDef& d);

// A sprite from our art ("art/..." without extension) at a world size.
struct SpriteDef {
    std::string art;
    Vec2 size{1, 1};                // {0, 0}: the drawing's own size (a missing one: 1 x 1)
    Color fallback = kGrey;         // colour of the shape drawn when the art is missing
    int order = 0;                  // sorting order
    std::string sortingLayer = "Default";
    float corner = kFallbackCorner; // fallback corner radius / shorter side; 0: square
    Color tint = Color::White();    // sprite colour (the fallback keeps `fallback`)
    bool flipX = false, flipY = false;
};
// The sprite renderer, or the fallback RectRenderer when the art is missing.
Renderer& AddSprite(GameObject& o, const SpriteDef& d);
// World size of a room's drawing (art/home/bg_room*): its 16:9 middle of 19.2 x 10.8
// holds the room, and its walls and floor run on beyond it, so that any screen from
// 22:9 to 9:22 sees room wherever it looks.
inline constexpr Vec2 kRoomBackgroundSize{26.4f, 16.0f};
// A room's background drawn for landscape, with its portrait drawing ("<art>_portrait",
// the furniture moved in toward the cat) shown whenever the screen is taller than
// wide. Without a portrait drawing it is a plain AddSprite.
Renderer& AddRoomBackground(GameObject& o, const SpriteDef& d);

// Switches a room background between its two drawings as the screen turns.
class OkvirSobe : public ScriptOf<OkvirSobe> {
public:
    Sprite sirok, uspravan;  // landscape and portrait drawings
    void OnEnable() override { Primeni(); }
    void Update() override { Primeni(); }

private:
    void Primeni();
};

// A flat rectangle (bars, dimmers, blockers).
struct RectDef {
    Vec2 size{1, 1};
    Color color = Color::White();
    int order = 0;
    float cornerRadius = 0;         // world units
};
RectRenderer& AddRect(GameObject& o, const RectDef& d);

// Marks a text that shows entry `unos` of the pet home's language file: the scene's
// language loader fills it, again whenever the language changes.
class UnosJezika : public ComponentOf<UnosJezika> {
public:
    int unos = -1;
};

// A text renderer.
struct TextDef {
    std::string text;
    float size = 0.3f;              // line height, world units
    Color color = Color::Black();
    int order = 5;
    float maxWidth = 0;             // 0: no limit; a longer text wraps (maxLines), then shrinks
    int maxLines = 1;
    TextAnchor anchor = TextAnchor::Center;
    bool bold = false;
    int entry = -1;                 // language-file entry it shows (UnosJezika); -1: fixed text
    int row = 0;                    // texts of one row share one size (NewRow); 0: its own
};
TextRenderer& AddText(GameObject& o, const TextDef& d);
// A size group no other row uses (TextRenderer::sizeGroup): the labels of one row of
// buttons read at one size, the smallest any of them needs.
int NewRow();

// A title on a plate of its own (a room's name), so nothing behind it crosses the text.
// The object `name` carries the text (what a language loader fills); its child
// "Plocica" is the plate.
struct TitleDef {
    std::string name;
    std::string text;
    Vec3 position{0, 4.75f, 0};
    Vec2 plate{3.4f, 0.62f};
    float size = 0.36f;
    Color color{0.35f, 0.22f, 0.15f, 1};
    Color plateColor{1, 0.97f, 0.9f, 0.94f};
    int order = 15;
    int entry = -1;  // language-file entry (see UnosJezika)
};
TextRenderer& AddTitle(GameObject& parent, const TitleDef& d);

// A HUD button: its icon (art/home/buttons/<name> unless `art` is given), a touch box
// of the icon's size, and the press clips "click_Button" and "click_Button1" (see
// game/touch.h for which plays).
struct ButtonDef {
    std::string name;
    Vec3 position{0, 0, 0};
    float size = 1.05f;             // square icon and touch box
    std::string art;                // empty: "art/home/buttons/" + name
    Color fallback = kButtonColor;
    int order = 10;
    int layer = kLayerUI;
    Vec2 touchBox{0, 0};            // 0: the icon's size
};
GameObject& Button(GameObject& parent, const ButtonDef& d);
GameObject& Button(World& world, const ButtonDef& d);
// The press clips alone, for buttons drawn another way.
Animation& AddClickClips(GameObject& o);
// A touch box in the x-y plane (what the hit test finds).
TouchCollider& AddTouchBox(GameObject& o, Vec2 size);

// A particle emitter. The defaults are ParticleSystem's own; presets below fill in
// the game's usual looks and a call site overrides what differs.
struct ParticleDef {
    std::string sprite;             // art path; empty: soft round dots
    float rate = 10;                // particles per second
    float lifetime = 1;
    float speed = 1;
    float size = 0.1f;
    Color startColor = Color::White();
    Color endColor{1, 1, 1, 0};
    int maxParticles = 100;
    Vec3 gravity{0, 0, 0};
    Vec3 direction{0, 1, 0};
    float spread = 30;              // cone half angle, degrees
    Vec2 box{0, 0};                 // emission box around the object
    int order = 0;
    bool playing = true;
};
ParticleSystem& AddParticles(GameObject& o, const ParticleDef& d);

// Presets: the game's usual looks; a call site changes what differs.
//   kit::ParticleDef d = kit::Sparkles();
//   d.box = {0.3f, 0.2f};
//   kit::AddParticles(effect, d);
ParticleDef Sparkles();  // golden sparkles bursting all round (potion, gifts, new clothes)
ParticleDef Heat();      // a hot orange puff in a narrow cone (chili)
ParticleDef Flies();     // slow dark specks wandering in a box
ParticleDef Bubbles();   // light bubbles drifting up (foam, soap)

}  // namespace purrlo::kit
