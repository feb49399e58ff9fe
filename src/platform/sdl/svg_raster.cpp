// SVG art through librsvg into cairo image surfaces, handed to SDL as straight alpha
// (the software renderer has no premultiplied blend mode, so we un-premultiply once,
// in place, in cairo's own buffer).
#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>

#include "platform/sdl/sdl_internal.h"

namespace purrlo::sdl {

namespace {

// On success the caller owns the handle and must unref it; on failure `error` is filled and null
// returned.
RsvgHandle* Open(const std::string& svg, std::string& error) {
    GError* err = nullptr;
    RsvgHandle* h = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &err);
    if (!h) {
        error = err ? err->message : "unreadable SVG";
        if (err) g_error_free(err);
    }
    return h;
}

bool SizeOf(RsvgHandle* h, double& w, double& hh) {
    if (rsvg_handle_get_intrinsic_size_in_pixels(h, &w, &hh) && w > 0 && hh > 0) return true;
    RsvgRectangle ink{}, logical{};
    // A null id measures the whole document, for art that gives no usable size in pixels.
    if (rsvg_handle_get_geometry_for_element(h, nullptr, &ink, &logical, nullptr)) {
        w = logical.width;
        hh = logical.height;
    }
    return w > 0 && hh > 0;
}

void Unpremultiply(unsigned char* data, int width, int height, int stride) {
    for (int y = 0; y < height; ++y) {
        // Rows are found by stride, which may be wider than width * 4.
        auto* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < width; ++x) {
            uint32_t p = row[x];
            uint32_t a = p >> 24;
            // Clear pixels are zeroed apart, since the division below needs a nonzero alpha.
            if (a == 0) {
                row[x] = 0;
            } else if (a != 255) {
                // Scales colour back up by alpha: a stored 64 at alpha 128 becomes 64 * 255 / 128
                // = 127. The clamp to 255 keeps a channel larger than its alpha from spilling into
                // its neighbour.
                uint32_t r = ((p >> 16) & 255) * 255 / a, g = ((p >> 8) & 255) * 255 / a, b = (p & 255) * 255 / a;
                row[x] = (a << 24) | (std::min(r, 255u) << 16) | (std::min(g, 255u) << 8) | std::min(b, 255u);
            }
        }
    }
}

bool Has(const std::string& attrs, const char* name) {
    for (size_t at = attrs.find(name); at != std::string::npos; at = attrs.find(name, at + 1)) {
        char before = at > 0 ? attrs[at - 1] : ' ';
        size_t end = at + std::strlen(name);
        // Both ends are checked, so "opacity" is not found within "fill-opacity", nor "stroke"
        // within "stroke-width".
        if ((before == ' ' || before == '\t' || before == '\n') && end < attrs.size() && (attrs[end] == '=' || attrs[end] == ' '))
            return true;
    }
    return false;
}

// A path of one straight piece ("M0,704 H1920"): it has no area to fill.
bool SingleSegment(const std::string& attrs) {
    // The leading space keeps the end of an id attribute from passing for the path data.
    size_t d = attrs.find(" d=\"");
    if (d == std::string::npos) return false;
    size_t end = attrs.find('"', d + 4);
    if (end == std::string::npos) return false;
    int commands = 0;
    for (size_t k = d + 4; k < end; ++k) {
        char c = attrs[k];
        // The letter e is skipped because it can be the exponent of a number such as 1e3. The
        // first command must be a move and the next a line; "M0,704 H1920" counts two and passes.
        if (std::isalpha(static_cast<unsigned char>(c)) && c != 'e' && c != 'E') {
            if (++commands == 1 ? (c != 'M' && c != 'm') : !std::strchr("HhVvLl", c)) return false;
        }
    }
    return commands == 2;
}

}  // namespace

// librsvg draws an element with `opacity` through a scratch surface as large as the
// whole picture; on a lone unstroked shape the same look is its fill's opacity, drawn
// straight (a wall sprinkled with faint dots rasterises many times faster).
std::string FlattenShapeOpacity(const std::string& svg) {
    static const char* const kShapes[] = {"circle", "ellipse", "rect", "path", "polygon", "polyline"};
    std::string out;
    out.reserve(svg.size());
    size_t i = 0;
    while (i < svg.size()) {
        size_t lt = svg.find('<', i);
        if (lt == std::string::npos) break;
        size_t gt = svg.find('>', lt);
        if (gt == std::string::npos) break;
        // Text between tags is copied unchanged.
        out.append(svg, i, lt - i);
        std::string tag = svg.substr(lt, gt - lt + 1);
        i = gt + 1;
        // Only self-closed tags qualify, as a shape with a separate closing tag may hold children
        // that its opacity also covers.
        bool leaf = tag.size() > 2 && tag[tag.size() - 2] == '/';
        // In a closing tag the slash is found at once, which leaves an empty name that matches no
        // shape.
        size_t nameEnd = tag.find_first_of(" \t\n/>", 1);
        std::string name = tag.substr(1, nameEnd - 1);
        bool shape = std::any_of(std::begin(kShapes), std::end(kShapes), [&](const char* s) { return name == s; });
        std::string attrs = nameEnd == std::string::npos ? "" : tag.substr(nameEnd);
        // An existing fill or stroke opacity would have to be multiplied with this one, and a
        // style, filter, mask or clip can change what the opacity applies to, so such tags stay as
        // they are.
        bool plain = leaf && shape && Has(attrs, "opacity") && !Has(attrs, "fill-opacity") &&
                     !Has(attrs, "stroke-opacity") && !Has(attrs, "style") && !Has(attrs, "filter") &&
                     !Has(attrs, "mask") && !Has(attrs, "clip-path");
        // Only the fill shows, or only the stroke (no fill, or a single straight segment).
        const char* to = nullptr;
        // A circle with opacity="0.3" and no stroke ends up with fill-opacity="0.3". With both a
        // visible fill and a stroke, the two overlap, and separate opacities would let the fill
        // show through the stroke.
        if (plain && !Has(attrs, "stroke")) to = "fill-";
        else if (plain && (attrs.find("fill=\"none\"") != std::string::npos || SingleSegment(attrs))) to = "stroke-";
        if (to) {
            // Looks for the occurrence that starts an attribute, passing over the word inside
            // another name. The tag begins with its bracket, so at - 1 is a valid index.
            for (size_t at = tag.find("opacity"); at != std::string::npos; at = tag.find("opacity", at + 1)) {
                char before = tag[at - 1];
                if (before == ' ' || before == '\t' || before == '\n') {
                    tag.insert(at, to);
                    break;
                }
            }
        }
        out += tag;
    }
    // After an early break this copies the remainder whole, including a tag that is never closed.
    out.append(svg, i, std::string::npos);
    return out;
}

SvgImage::SvgImage(const std::string& svg, bool flattened) {
    // Asked before parsing, so held-back art ends with neither a handle nor a parse error, only
    // the waiting flag.
    if (SvgHeldBack(svg)) {
        waiting_ = true;
        return;
    }
    auto* h = Open(flattened ? svg : FlattenShapeOpacity(svg), error_);
    if (!h) return;
    double w = 0, hh = 0;
    if (!SizeOf(h, w, hh)) {
        error_ = "the SVG has no size";
        g_object_unref(h);
        return;
    }
    // The handle is stored only once the size is known to be above zero; a document without one is
    // released above.
    handle_ = h;
    width_ = static_cast<float>(w);
    height_ = static_cast<float>(hh);
}

SvgImage::~SvgImage() {
    if (handle_) g_object_unref(static_cast<RsvgHandle*>(handle_));
}

// `use` is called at most once, and only after a successful render. Its pointer is valid during
// that call alone, so the callback must copy what it keeps.
bool SvgImage::Render(const SvgTransform& m, int width, int height, const PixelSink& use, std::string& error) const {
    if (!handle_) {
        error = error_;
        return false;
    }
    // At the limit of 8192 x 8192 the surface takes 256 MiB.
    if (width < 1 || height < 1 || width > 8192 || height > 8192) {
        error = "the image size is out of range";
        return false;
    }
    for (double v : {m.xx, m.yx, m.xy, m.yy, m.x0, m.y0})
        if (!std::isfinite(v)) {
            error = "the SVG's placement is not finite";
            return false;
        }
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    // Cairo reports failure through a surface in an error state rather than null, and that surface
    // is still released.
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        error = "out of memory for the image";
        cairo_surface_destroy(surface);
        return false;
    }
    cairo_t* cr = cairo_create(surface);
    cairo_matrix_t cm;
    // Cairo takes the values in this same order: x becomes xx * x + xy * y + x0, and y becomes yx
    // * x + yy * y + y0.
    cairo_matrix_init(&cm, m.xx, m.yx, m.xy, m.yy, m.x0, m.y0);
    cairo_set_matrix(cr, &cm);
    // The viewport is the document's own size, so all scaling, turning and cutting comes from the
    // matrix.
    RsvgRectangle viewport{0, 0, width_, height_};
    GError* err = nullptr;
    bool ok = rsvg_handle_render_document(static_cast<RsvgHandle*>(handle_), cr, &viewport, &err);
    if (!ok) {
        error = err ? err->message : "the SVG did not render";
        if (err) g_error_free(err);
    }
    cairo_destroy(cr);
    // Pending drawing must reach the buffer before its pixels are read and changed directly.
    cairo_surface_flush(surface);
    if (ok) {
        unsigned char* data = cairo_image_surface_get_data(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        Unpremultiply(data, width, height, stride);
        use(data, stride);
    }
    cairo_surface_destroy(surface);
    return ok;
}

// True means that the text could be parsed; the size may still be zero when the document gives
// none.
bool SvgSize(const std::string& svg, float& width, float& height, std::string& error) {
    RsvgHandle* h = Open(svg, error);
    if (!h) return false;
    gdouble w = 0, hh = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(h, &w, &hh)) {
        // No absolute size (only a viewBox): use the viewBox as pixels.
        gboolean hasW, hasH, hasViewBox;
        RsvgLength lw, lh;
        RsvgRectangle vb;
        rsvg_handle_get_intrinsic_dimensions(h, &hasW, &lw, &hasH, &lh, &hasViewBox, &vb);
        // A viewBox of 64 by 32 units gives a size of 64 x 32 pixels.
        if (hasViewBox) {
            w = vb.width;
            hh = vb.height;
        }
    }
    g_object_unref(h);
    width = static_cast<float>(w);
    height = static_cast<float>(hh);
    return true;
}

bool RasterizeSvg(const std::string& svg, float scale, int& width, int& height, std::vector<uint32_t>& pixels,
                  std::string& error) {
    SvgImage image(svg);
    if (!image.ok()) {
        error = image.error();
        return false;
    }
    // Written as a negated comparison so that NaN is refused too.
    if (!(scale > 0) || !std::isfinite(scale)) {
        error = "the SVG has no size";
        return false;
    }
    width = std::clamp(static_cast<int>(std::lround(image.width() * scale)), 1, 8192);
    height = std::clamp(static_cast<int>(std::lround(image.height() * scale)), 1, 8192);
    const int w = width, h = height;
    // The scale is worked out again from the rounded size, so the art fills the picture exactly:
    // 33 wide at 0.5 rounds to 17 pixels, drawn at 17 / 33. The two axes can therefore differ
    // slightly.
    SvgTransform m{w / image.width(), 0, 0, h / image.height(), 0, 0};
    // Rows are copied one by one to drop any stride padding, leaving w * h packed pixels. If
    // rendering fails, `pixels` is untouched although width and height are already set.
    return image.Render(m, w, h, [&](const void* data, int stride) {
        pixels.resize(static_cast<size_t>(w) * h);
        for (int y = 0; y < h; ++y)
            std::copy_n(reinterpret_cast<const uint32_t*>(static_cast<const unsigned char*>(data) + static_cast<size_t>(y) * stride),
                        w, pixels.data() + static_cast<size_t>(y) * w);
    }, error);
}

}  // namespace purrlo::sdl
