#pragma once
// Shared pieces of the SDL back ends (not for game code).
#include <SDL2/SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/render.h"

namespace purrlo::sdl {

// Rasterises SVG text at `scale` (output pixels per SVG pixel) into straight-alpha
// ARGB8888 pixels. False when the data is not a drawable SVG.
bool RasterizeSvg(const std::string& svg, float scale, int& width, int& height, std::vector<uint32_t>& pixels,
                  std::string& error);
// Intrinsic size of an SVG document in pixels; false when it cannot be read.
bool SvgSize(const std::string& svg, float& width, float& height);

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
    TextImage Get(const void* owner, const std::string& text, const std::string& family, bool bold, int linePx,
                  int maxWidthPx, int align = 0, int maxLines = 1);
    // Drops cached images not asked for since the previous call.
    void EndFrame();

private:
    struct Entry;
    SDL_Renderer* renderer_;
    std::vector<Entry*> entries_;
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

}  // namespace purrlo::sdl

namespace purrlo {
class Drawer;
}

namespace purrlo::sdl {

// A drawer on an existing window and renderer (the window build); `ownsWindow`
// destroys both with the drawer.
std::unique_ptr<Drawer> MakeDrawer(SDL_Window* window, SDL_Renderer* renderer, bool ownsWindow);

}  // namespace purrlo::sdl
