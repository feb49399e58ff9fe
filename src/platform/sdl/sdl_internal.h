#pragma once
// Shared pieces of the SDL back ends (not for game code).
#include <SDL2/SDL.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/render.h"

namespace purrlo {
class Drawer;
}

namespace purrlo::sdl {

// Where SVG pixels land in an image: image = (xx*x + xy*y + x0, yx*x + yy*y + y0).
struct SvgTransform {
    double xx = 1, yx = 0, xy = 0, yy = 1, x0 = 0, y0 = 0;
};
// Receives straight-alpha ARGB8888 pixels, `stride` bytes a row.
using PixelSink = std::function<void(const void* pixels, int stride)>;

// One parsed SVG document, drawn as often as needed at any placement.
class SvgImage {
public:
    // `flattened`: the text has been through FlattenShapeOpacity already.
    explicit SvgImage(const std::string& svg, bool flattened = false);
    ~SvgImage();
    SvgImage(const SvgImage&) = delete;
    SvgImage& operator=(const SvgImage&) = delete;
    bool ok() const { return handle_ != nullptr; }
    // Not drawable yet, but soon: the browser build is still decoding it (ask again).
    bool waiting() const { return waiting_; }
    const std::string& error() const { return error_; }
    float width() const { return width_; }  // intrinsic size in pixels
    float height() const { return height_; }
    // Draws the document through `m` into a width x height image and hands it to `use`.
    bool Render(const SvgTransform& m, int width, int height, const PixelSink& use, std::string& error) const;

private:
    void* handle_ = nullptr;
    std::string error_;
    float width_ = 0, height_ = 0;
    bool waiting_ = false;
};

// For tests of the native build: while `hold` says so for an SVG's text, it is not
// drawable yet, as the browser build's images are while the page decodes them (empty:
// every SVG is ready at once, as natively).
void HoldSvgWhileDecoding(std::function<bool(const std::string& svg)> hold);
// Whether the hold above keeps this SVG back now.
bool SvgHeldBack(const std::string& svg);

// The SVG text with the `opacity` of lone unstroked shapes moved to their fill
// (the same picture, drawn without a scratch surface per shape).
std::string FlattenShapeOpacity(const std::string& svg);

// Rasterises SVG text at `scale` (output pixels per SVG pixel) into straight-alpha
// ARGB8888 pixels. False when the data is not a drawable SVG.
bool RasterizeSvg(const std::string& svg, float scale, int& width, int& height, std::vector<uint32_t>& pixels,
                  std::string& error);
// Intrinsic size of an SVG document in pixels (its viewBox when it has no absolute
// size; 0 when neither); false, with the reason, when it is not a readable SVG.
bool SvgSize(const std::string& svg, float& width, float& height, std::string& error);

// Text rendered white (tinted at draw time) into one texture per block of lines.
struct TextImage {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;  // pixels
};

class TextDrawer {
public:
    explicit TextDrawer(SDL_Renderer* renderer);
    ~TextDrawer();
    TextDrawer(const TextDrawer&) = delete;
    TextDrawer& operator=(const TextDrawer&) = delete;
    // The image of `text` in `family` at a line height of `linePx` pixels, shrunk to at
    // most `maxWidthPx` wide when that is > 0. Cached under `owner` until it changes.
    // Lines are aligned within the block by `align`: -1 left, 0 centre, 1 right.
    // With maxLines > 1 a text wider than maxWidthPx wraps at spaces first.
    // `capPx` > 0 draws it at most that line height (a row's common size).
    TextImage Get(const void* owner, const std::string& text, const std::string& family, bool bold, int linePx,
                  int maxWidthPx, int align = 0, int maxLines = 1, int capPx = 0);
    // The line height `text` is drawn at after wrapping and shrinking to `maxWidthPx`
    // (what Get would use), measured without drawing and cached under `owner`.
    int FittedLinePx(const void* owner, const std::string& text, const std::string& family, bool bold, int linePx,
                     int maxWidthPx, int maxLines);
    // Drops cached images not asked for since the previous call.
    void EndFrame();
    // Drops every cached image (before the renderer that made them goes).
    void Clear();
    // How many images have been made so far (a new one means the picture changed).
    uint64_t made() const { return made_; }

private:
    struct Entry;
    struct Fit;
    SDL_Renderer* renderer_;
    std::vector<Entry*> entries_;
    std::vector<Fit*> fits_;
    uint64_t made_ = 0;
};

// Font files and glyph look-up (exposed for the tests).
// The file of a family ("latin", "arabic", "thai"; unknown names are "latin").
std::string FontFile(const std::string& family, bool bold);
// Splits UTF-8 text into runs by the family whose font draws them: the family's own
// where it has the glyph, else Noto Sans ("latin"); "latin" text borrows the Arabic
// and Thai fonts for their letters. Each run: (family, text).
std::vector<std::pair<std::string, std::string>> FontRuns(const std::string& text, const std::string& family, bool bold);
// True when the font drawing a code point of `family` has a glyph for it (after fallback).
bool GlyphAvailable(const std::string& family, bool bold, uint32_t codepoint);


// One frame as the renderer calls that draw it, in order: the drawer builds the list,
// then runs it (the benchmarks replay it by hand).
struct DrawCommand {
    enum class Kind : uint8_t { Clear, Copy, Geometry, Fill };  // Fill: dst blended with color
    Kind kind = Kind::Copy;
    SDL_Texture* texture = nullptr;
    bool wholeSource = true;
    SDL_Rect src{};
    SDL_FRect dst{};
    double angle = 0;          // degrees clockwise about `center` (relative to dst)
    SDL_FPoint center{};
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    SDL_Color color{255, 255, 255, 255};  // the tint, or the clear colour
    int firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
    // A plain copy: whole pixels, as large as its source, not turned or mirrored.
    bool oneToOne() const;
};

struct DrawList {
    std::vector<DrawCommand> commands;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    void Clear() {
        commands.clear();
        vertices.clear();
        indices.clear();
    }
    uint64_t Hash() const;  // equal lists draw equal pictures (given the same textures)
};

void ExecuteDrawList(SDL_Renderer* renderer, const DrawList& list);

// The drawer's renderer and the list of the frame it drew last (null for other drawers).
SDL_Renderer* RendererOf(Drawer& drawer);
const DrawList* LastDrawList(Drawer& drawer);

// A drawer on an existing window and renderer (the window build); `ownsWindow`
// destroys both with the drawer.
std::unique_ptr<Drawer> MakeDrawer(SDL_Window* window, SDL_Renderer* renderer, bool ownsWindow);

}  // namespace purrlo::sdl
