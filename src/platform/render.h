#pragma once
// Drawable components. Each is drawn by every camera whose culling mask has the
// object's layer, ordered by sorting layer, then order in layer, then farther z first.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/math.h"
#include "platform/object.h"

namespace purrlo {

// An image made from one of our SVG files; rasterised by the drawing back end
// at the screen's scale on first use. Its world size is its SVG size / pixelsPerUnit.
struct SpriteAsset {
    std::string path;        // resource path, e.g. "art/home/bed.svg"
    std::string svgData;     // file contents
    float widthPx = 0, heightPx = 0;  // intrinsic size
    float pixelsPerUnit = 100;
    Vec2 pivot{0.5f, 0.5f};  // 0..1 of the size, from the lower-left
    Vec2 worldSize() const { return {widthPx / pixelsPerUnit, heightPx / pixelsPerUnit}; }
    // Back-end data (the texture), owned by the drawing back end.
    std::shared_ptr<void> texture;
    float textureScale = 0;  // pixels of texture per SVG pixel when rasterised
};
using Sprite = std::shared_ptr<SpriteAsset>;

// Shared material: colour, main texture and named float/colour properties
// ("_Cutoff", "_TintColor"). Several renderers may share one.
struct Material {
    std::string name;
    Color color = Color::White();
    Sprite mainTexture;
    std::map<std::string, float> floats;
    std::map<std::string, Color> colors;
    void SetFloat(const std::string& n, float v) { floats[n] = v; }
    float GetFloat(const std::string& n, float fallback = 0) const {
        auto it = floats.find(n); return it == floats.end() ? fallback : it->second;
    }
    void SetColor(const std::string& n, Color c) { colors[n] = c; }
    Color GetColor(const std::string& n, Color fallback = Color::White()) const {
        auto it = colors.find(n); return it == colors.end() ? fallback : it->second;
    }
};

class Renderer : public Component {
public:
    std::string sortingLayer = "Default";
    int sortingOrder = 0;
    bool visible = true;  // the renderer's own enable, apart from the object's
};

// A sprite. With a material, the material's colour multiplies the sprite colour and
// its main texture (when set) replaces the sprite. A "_Cutoff" float on the material
// makes the sprite a fill bar: the part right of (1 - cutoff) of the width is hidden.
class SpriteRenderer : public ComponentOf<SpriteRenderer, Renderer> {
public:
    Sprite sprite;
    Color color = Color::White();
    bool flipX = false, flipY = false;
    std::shared_ptr<Material> material;
    Vec2 size{0, 0};  // world size override; 0 = the sprite's own size
    Vec2 worldSize() const;
};

enum class TextAnchor { Center, Left, Right };

// A line of text (or several, split at '\n'). The font names a font family of the
// back end: "latin" (Noto Sans), "arabic" (Noto Sans Arabic), "thai" (Noto Sans Thai).
// Arabic text is expected already shaped into display order (see the l10n helpers).
class TextRenderer : public ComponentOf<TextRenderer, Renderer> {
public:
    std::string text;
    std::string font = "latin";
    bool bold = false;
    float characterSize = 0.5f;   // height of a line in world units
    float scale = 1;              // extra scale (the language files' per-entry scale)
    Color color = Color::Black();
    TextAnchor anchor = TextAnchor::Center;
    float maxWidth = 0;           // world units; 0 = no limit. Longer text shrinks to fit.
    // With a maxWidth, a longer text first wraps at spaces into up to this many lines
    // (Arabic in display order wraps from its right end); only then does it shrink.
    int maxLines = 1;
    // Texts of one row (the same nonzero group, drawn by one camera) are drawn at one
    // size: the smallest their fitting gives any of them, so that neighbouring buttons
    // never read in different sizes when one label is long.
    int sizeGroup = 0;
    // Material of the text (the language loaders switch it together with the font).
    std::shared_ptr<Material> material;
};

// A polyline through world points.
class LineRenderer : public ComponentOf<LineRenderer, Renderer> {
public:
    std::vector<Vec3> points;
    float width = 0.05f;
    Color color = Color::Black();
};

// A flat coloured rectangle (backgrounds, dimmers, blockers) of world size `size`.
class RectRenderer : public ComponentOf<RectRenderer, Renderer> {
public:
    Vec2 size{1, 1};
    Color color = Color::White();
    float cornerRadius = 0;
};

// Scene-wide drawing settings. The ambient light multiplies the colour of every
// sprite (white: unchanged; the bedroom's dark blue when the lights are out).
struct RenderSettings {
    static inline Color ambientLight = Color::White();
};

// Named sorting layers in drawing order; unknown names draw with "Default".
class SortingLayers {
public:
    static int Index(const std::string& name);
    static void Define(const std::vector<std::string>& orderedNames);
};

}  // namespace purrlo
