/*
 * Builds scene objects from the kit's definition structs. Child and Root create and place an
 * object, the Add functions attach components to an existing one and return the main one for
 * further changes, and Button and AddTitle chain these steps. When a sprite fails to load,
 * AddSprite supplies a coloured rectangle instead, so callers get a Renderer either way. The
 * particle presets only return definitions; nothing is emitted until one is passed to
 * AddParticles.
 */
#include "game/scene_kit.h"

#include <algorithm>

#include "platform/animation.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/resources.h"
#include "platform/world.h"

namespace purrlo::kit {

namespace {
// The layer is resolved once, at creation: a child left at kParentLayer under a parent on layer 5
// gets 5. Root has no parent and passes kLayerDefault instead.
void Place(GameObject& o, const ChildDef& d, int parentLayer) {
    o.localPosition = d.position;
    o.layer = d.layer == kParentLayer ? parentLayer : d.layer;
}

void Fill(GameObject& o, const ButtonDef& d) {
    AddSprite(o, {.art = d.art.empty() ? "art/home/buttons/" + d.name : d.art,
                  .size = {d.size, d.size},
                  .fallback = d.fallback,
                  .order = d.order});
    // Only x decides: a box with x above 0 is taken whole, so a caller that sets one side must set
    // both.
    AddTouchBox(o, d.touchBox.x > 0 ? d.touchBox : Vec2{d.size, d.size});
    AddClickClips(o);
}
}  // namespace

GameObject& Child(GameObject& parent, const ChildDef& d) {
    GameObject& o = parent.AddChild(d.name);
    Place(o, d, parent.layer);
    return o;
}

GameObject& Root(World& world, const ChildDef& d) {
    GameObject& o = world.Create(d.name);
    Place(o, d, kLayerDefault);
    return o;
}

Renderer& AddSprite(GameObject& o, const SpriteDef& d) {
    if (auto s = Resources::LoadSprite(d.art)) {
        auto& r = o.Add<SpriteRenderer>();
        r.sprite = s;
        r.size = d.size;
        r.color = d.tint;
        r.flipX = d.flipX;
        r.flipY = d.flipY;
        r.sortingOrder = d.order;
        r.sortingLayer = d.sortingLayer;
        return r;
    }
    // {0, 0} asks for the drawing's own size, which is unknown here, so the shape becomes 1 x 1.
    // One side at 0 has the same effect.
    const Vec2 size = (d.size.x > 0 && d.size.y > 0) ? d.size : Vec2{1, 1};
    // The radius follows the shorter side: 2.2 x 1.32 with corner 0.25 gives 0.33. Tint and flips
    // do not apply to the shape.
    auto& r = AddRect(o, {.size = size, .color = d.fallback, .order = d.order,
                          .cornerRadius = std::min(size.x, size.y) * d.corner});
    r.sortingLayer = d.sortingLayer;
    return r;
}

Renderer& AddRoomBackground(GameObject& o, const SpriteDef& d) {
    Renderer& r = AddSprite(o, d);
    // A null cast means AddSprite fell back to a rectangle; then no portrait drawing is looked up
    // and no switching script is added.
    auto* sr = dynamic_cast<SpriteRenderer*>(&r);
    Sprite uspravan = sr ? Resources::LoadSprite(d.art + "_portrait") : nullptr;
    if (uspravan) {
        auto& okvir = o.Add<OkvirSobe>();
        okvir.sirok = sr->sprite;
        okvir.uspravan = uspravan;
    }
    return r;
}

void OkvirSobe::Primeni() {
    auto* sr = gameObject().Get<SpriteRenderer>();
    if (!sr) return;
    // A square screen counts as landscape. Only the sprite is swapped, so both drawings share the
    // renderer's size, order and tint.
    const bool portret = engine().screen().height > engine().screen().width;
    const Sprite& zeljen = portret ? uspravan : sirok;
    // An unset drawing leaves the current sprite alone, which covers a run before both fields are
    // filled.
    if (zeljen && sr->sprite != zeljen) sr->sprite = zeljen;
}

RectRenderer& AddRect(GameObject& o, const RectDef& d) {
    auto& r = o.Add<RectRenderer>();
    r.size = d.size;
    r.color = d.color;
    r.sortingOrder = d.order;
    r.cornerRadius = d.cornerRadius;
    return r;
}

TextRenderer& AddText(GameObject& o, const TextDef& d) {
    auto& t = o.Add<TextRenderer>();
    t.text = d.text;
    t.characterSize = d.size;
    t.color = d.color;
    t.sortingOrder = d.order;
    t.maxWidth = d.maxWidth;
    t.maxLines = d.maxLines;
    t.anchor = d.anchor;
    t.bold = d.bold;
    t.sizeGroup = d.row;
    // Entry 0 is a real entry, so only negative values mean fixed text.
    if (d.entry >= 0) o.Add<UnosJezika>().unos = d.entry;
    return t;
}

int NewRow() {
    static int last = 0;
    // The first row is 1, because 0 means a text keeps its own size.
    return ++last;
}

// The plate sorts one below the text (14 under 15 by default), and half its height as radius gives
// round ends. The text limit is 0.3 less than the plate, 3.1 for 3.4; keep plates wider than 0.3,
// since a limit of 0 means none.
TextRenderer& AddTitle(GameObject& parent, const TitleDef& d) {
    GameObject& o = Child(parent, {d.name, d.position});
    AddRect(Child(o, {"Plocica", {0, 0, 0.05f}}),
            {.size = d.plate, .color = d.plateColor, .order = d.order - 1, .cornerRadius = d.plate.y * 0.5f});
    return AddText(o, {.text = d.text, .size = d.size, .color = d.color, .order = d.order,
                       .maxWidth = d.plate.x - 0.3f, .entry = d.entry});
}

GameObject& Button(GameObject& parent, const ButtonDef& d) {
    GameObject& o = Child(parent, {d.name, d.position, d.layer});
    Fill(o, d);
    return o;
}

GameObject& Button(World& world, const ButtonDef& d) {
    GameObject& o = Root(world, {d.name, d.position, d.layer});
    Fill(o, d);
    return o;
}

Animation& AddClickClips(GameObject& o) {
    auto* a = o.Get<Animation>();
    // An Animation already on the object is reused, so the clips join it instead of landing on a
    // second component.
    if (!a) a = &o.Add<Animation>();
    a->AddClip(Resources::LoadClip("anim/home/click_Button"));
    a->AddClip(Resources::LoadClip("anim/home/click_Button1"));
    return *a;
}

TouchCollider& AddTouchBox(GameObject& o, Vec2 size) {
    auto& c = o.Add<TouchCollider>();
    c.size = size;
    return c;
}

ParticleSystem& AddParticles(GameObject& o, const ParticleDef& d) {
    auto& p = o.Add<ParticleSystem>();
    if (!d.sprite.empty()) p.sprite = Resources::LoadSprite(d.sprite);
    p.emissionRate = d.rate;
    p.startLifetime = d.lifetime;
    p.startSpeed = d.speed;
    p.startSize = d.size;
    p.startColor = d.startColor;
    p.endColor = d.endColor;
    p.maxParticles = d.maxParticles;
    p.gravity = d.gravity;
    p.direction = d.direction;
    p.spreadDegrees = d.spread;
    p.emitBox = d.box;
    p.sortingOrder = d.order;
    p.playing = d.playing;
    return p;
}

// About 40 x 0.8 = 32 particles live at once, below the cap of 50; raising rate or lifetime should
// keep that product under it.
ParticleDef Sparkles() {
    return {.sprite = "art/home/sparkle", .rate = 40, .lifetime = 0.8f, .speed = 0.7f, .size = 0.16f,
            .startColor = {1, 0.95f, 0.5f, 1}, .endColor = {1, 1, 1, 0}, .maxParticles = 50, .spread = 180,
            .order = 975};
}

ParticleDef Heat() {
    return {.rate = 30, .lifetime = 0.8f, .speed = 0.8f, .size = 0.12f, .startColor = {1, 0.45f, 0.1f, 1},
            .endColor = {1, 0.1f, 0.05f, 0}, .spread = 40, .order = 950};
}

// About 2 x 5 = 10 live at once, under the cap of 12. They end at alpha 0.6, so they stay visible
// for their whole life.
ParticleDef Flies() {
    return {.sprite = "art/home/fly", .rate = 2, .lifetime = 5, .speed = 0.35f, .size = 0.16f,
            .startColor = {0.15f, 0.15f, 0.18f, 1}, .endColor = {0.15f, 0.15f, 0.18f, 0.6f}, .maxParticles = 12,
            .spread = 180, .box = {1.6f, 1.8f}, .order = 900};
}

ParticleDef Bubbles() {
    return {.sprite = "art/care/bubble", .rate = 14, .lifetime = 1.4f, .speed = 0.7f, .size = 0.16f,
            .startColor = {1, 1, 1, 0.9f}, .maxParticles = 30, .spread = 40, .box = {0.4f, 0.2f}, .order = 995};
}

}  // namespace purrlo::kit
