// SVG art drawn by the browser: the page decodes every SVG of the game into an Image
// before the game starts (web/shell.js); here an OffscreenCanvas draws the decoded image
// at the size a texture needs and hands back its pixels. No SVG is decoded in a frame.
#include <emscripten.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/sdl/sdl_internal.h"

// Draws the decoded image of `svg` at width x height into `rgba`; 0 when the page has
// no decoded image for this text.
EM_JS(int, purrlo_draw_svg, (const char* svg, int length, int width, int height, unsigned char* rgba), {
    const text = UTF8ToString(svg, length);
    const image = Module.purrloSvgImages && Module.purrloSvgImages.get(text);
    if (!image) return 0;
    const canvas = new OffscreenCanvas(width, height);
    const ctx = canvas.getContext("2d", { willReadFrequently: true });
    ctx.drawImage(image, 0, 0, width, height);
    HEAPU8.set(ctx.getImageData(0, 0, width, height).data, rgba);
    return 1;
});

namespace purrlo::sdl {

namespace {

// An SVG length in pixels: a plain number or "px"; other units and percentages are not
// absolute sizes here.
bool PixelLength(const char* text, float& out) {
    if (!text || !*text) return false;
    char* end = nullptr;
    float v = std::strtof(text, &end);
    std::string unit = end;
    if (!(unit.empty() || unit == "px") || !std::isfinite(v)) return false;
    out = v;
    return true;
}

}  // namespace

bool SvgSize(const std::string& svg, float& width, float& height, std::string& error) {
    pugi::xml_document doc;
    pugi::xml_parse_result parsed = doc.load_buffer(svg.data(), svg.size());
    pugi::xml_node root = doc.document_element();
    if (!parsed || std::string(root.name()) != "svg") {
        error = parsed ? "the document is not an SVG" : parsed.description();
        return false;
    }
    width = height = 0;
    if (PixelLength(root.attribute("width").value(), width) && PixelLength(root.attribute("height").value(), height))
        return true;
    float box[4] = {0, 0, 0, 0};
    std::string viewBox = root.attribute("viewBox").value();
    std::replace(viewBox.begin(), viewBox.end(), ',', ' ');
    const char* p = viewBox.c_str();
    for (float& v : box) {
        char* end = nullptr;
        v = std::strtof(p, &end);
        if (end == p) return true;  // no size: the caller says so
        p = end;
    }
    width = box[2];
    height = box[3];
    return true;
}

bool RasterizeSvg(const std::string& svg, float scale, int& width, int& height, std::vector<uint32_t>& pixels,
                  std::string& error) {
    float w = 0, h = 0;
    if (!SvgSize(svg, w, h, error)) return false;
    if (!(w > 0) || !(h > 0) || !(scale > 0) || !std::isfinite(scale)) {
        error = "the SVG has no size";
        return false;
    }
    width = std::clamp(static_cast<int>(std::ceil(w * scale)), 1, 8192);
    height = std::clamp(static_cast<int>(std::ceil(h * scale)), 1, 8192);
    pixels.resize(static_cast<size_t>(width) * height);
    auto* bytes = reinterpret_cast<unsigned char*>(pixels.data());
    if (!purrlo_draw_svg(svg.data(), static_cast<int>(svg.size()), width, height, bytes)) {
        error = "the browser has not decoded this SVG";
        return false;
    }
    // The canvas gives straight-alpha RGBA bytes; textures take ARGB8888 words.
    for (uint32_t& p : pixels) {
        const auto* c = reinterpret_cast<const unsigned char*>(&p);
        p = (uint32_t{c[3]} << 24) | (uint32_t{c[0]} << 16) | (uint32_t{c[1]} << 8) | c[2];
    }
    return true;
}

}  // namespace purrlo::sdl
