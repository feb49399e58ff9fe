// SVG art drawn by the browser: the page decodes every SVG of the game into an Image
// in the background (web/shell.js); an SvgImage here is that decoded image, drawn on an
// OffscreenCanvas through the wanted placement, its pixels handed back. One the page is
// still decoding is `waiting` (and goes to the front of the page's queue): the frame
// that needs it is held back until it is ready. No SVG is decoded in a frame.
#include <emscripten.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/sdl/sdl_internal.h"

// The number of the page's decoded image of this SVG text; -1 while the page is still
// decoding it; 0 when it has none (not a file of the game, or not drawable).
EM_JS(int, purrlo_svg_find, (const char* svg, int length), {
    const svgs = Module.purrloSvg;
    if (!svgs) return 0;
    const text = UTF8ToString(svg, length);
    const image = svgs.images.get(text);
    if (!image) return svgs.want(text) ? -1 : 0;
    svgs.byId = svgs.byId || [null];
    if (!image.purrloId) {
        image.purrloId = svgs.byId.length;
        svgs.byId.push(image);
    }
    return image.purrloId;
});

// Draws image `id`, its w x h pixels placed by the matrix m (six numbers), into a
// width x height canvas; its straight-alpha RGBA bytes go to `rgba`.
EM_JS(void, purrlo_svg_draw, (int id, double w, double h, const double* m, int width, int height, unsigned char* rgba), {
    const image = Module.purrloSvg.byId[id];
    const canvas = new OffscreenCanvas(width, height);
    const ctx = canvas.getContext("2d", { willReadFrequently: true });
    const k = m >> 3;
    ctx.setTransform(HEAPF64[k], HEAPF64[k + 1], HEAPF64[k + 2], HEAPF64[k + 3], HEAPF64[k + 4], HEAPF64[k + 5]);
    ctx.drawImage(image, 0, 0, w, h);
    HEAPU8.set(ctx.getImageData(0, 0, width, height).data, rgba);
});

namespace purrlo::sdl {

namespace {

// An SVG length in pixels: a plain number or "px"; other units are not absolute sizes here.
bool PixelLength(const char* text, float& out) {
    if (!text || !*text) return false;
    char* end = nullptr;
    float v = std::strtof(text, &end);
    std::string unit = end;
    if (end == text || !(unit.empty() || unit == "px") || !std::isfinite(v)) return false;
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
    width = height = 0;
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

// The browser draws group opacity without the cost it has in cairo: the text stays as
// it is (and so matches the page's decoded images).
std::string FlattenShapeOpacity(const std::string& svg) { return svg; }

SvgImage::SvgImage(const std::string& svg, bool) {
    if (!SvgSize(svg, width_, height_, error_)) return;
    if (!(width_ > 0) || !(height_ > 0)) {
        error_ = "the SVG has no size";
        return;
    }
    if (SvgHeldBack(svg)) {
        waiting_ = true;
        error_ = "the browser is still decoding this SVG";
        return;
    }
    int id = purrlo_svg_find(svg.data(), static_cast<int>(svg.size()));
    waiting_ = id < 0;
    if (id <= 0) {
        error_ = waiting_ ? "the browser is still decoding this SVG" : "the browser has not decoded this SVG";
        return;
    }
    handle_ = reinterpret_cast<void*>(static_cast<intptr_t>(id));
}

SvgImage::~SvgImage() = default;

bool SvgImage::Render(const SvgTransform& m, int width, int height, const PixelSink& use, std::string& error) const {
    if (!handle_) {
        error = error_;
        return false;
    }
    if (width <= 0 || height <= 0 || width > 8192 || height > 8192) {
        error = "no room for the image";
        return false;
    }
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
    const double matrix[6] = {m.xx, m.yx, m.xy, m.yy, m.x0, m.y0};
    purrlo_svg_draw(static_cast<int>(reinterpret_cast<intptr_t>(handle_)), width_, height_, matrix, width, height,
                    reinterpret_cast<unsigned char*>(pixels.data()));
    // The canvas gives straight-alpha RGBA bytes; textures take ARGB8888 words.
    for (uint32_t& p : pixels) {
        const auto* c = reinterpret_cast<const unsigned char*>(&p);
        p = (uint32_t{c[3]} << 24) | (uint32_t{c[0]} << 16) | (uint32_t{c[1]} << 8) | c[2];
    }
    use(pixels.data(), width * 4);
    return true;
}

}  // namespace purrlo::sdl
