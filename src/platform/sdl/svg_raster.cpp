// SVG art through librsvg into cairo image surfaces, handed to SDL as straight alpha
// (the software renderer has no premultiplied blend mode, so we un-premultiply once,
// in place, in cairo's own buffer).
#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>

#include "platform/sdl/sdl_internal.h"

namespace purrlo::sdl {

namespace {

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
    if (rsvg_handle_get_geometry_for_element(h, nullptr, &ink, &logical, nullptr)) {
        w = logical.width;
        hh = logical.height;
    }
    return w > 0 && hh > 0;
}

void Unpremultiply(unsigned char* data, int width, int height, int stride) {
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < width; ++x) {
            uint32_t p = row[x];
            uint32_t a = p >> 24;
            if (a == 0) {
                row[x] = 0;
            } else if (a != 255) {
                uint32_t r = ((p >> 16) & 255) * 255 / a, g = ((p >> 8) & 255) * 255 / a, b = (p & 255) * 255 / a;
                row[x] = (a << 24) | (std::min(r, 255u) << 16) | (std::min(g, 255u) << 8) | std::min(b, 255u);
            }
        }
    }
}

}  // namespace

SvgImage::SvgImage(const std::string& svg) {
    auto* h = Open(svg, error_);
    if (!h) return;
    double w = 0, hh = 0;
    if (!SizeOf(h, w, hh)) {
        error_ = "the SVG has no size";
        g_object_unref(h);
        return;
    }
    handle_ = h;
    width_ = static_cast<float>(w);
    height_ = static_cast<float>(hh);
}

SvgImage::~SvgImage() {
    if (handle_) g_object_unref(static_cast<RsvgHandle*>(handle_));
}

bool SvgImage::Render(const SvgTransform& m, int width, int height, const PixelSink& use, std::string& error) const {
    if (!handle_) {
        error = error_;
        return false;
    }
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
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        error = "out of memory for the image";
        cairo_surface_destroy(surface);
        return false;
    }
    cairo_t* cr = cairo_create(surface);
    cairo_matrix_t cm;
    cairo_matrix_init(&cm, m.xx, m.yx, m.xy, m.yy, m.x0, m.y0);
    cairo_set_matrix(cr, &cm);
    RsvgRectangle viewport{0, 0, width_, height_};
    GError* err = nullptr;
    bool ok = rsvg_handle_render_document(static_cast<RsvgHandle*>(handle_), cr, &viewport, &err);
    if (!ok) {
        error = err ? err->message : "the SVG did not render";
        if (err) g_error_free(err);
    }
    cairo_destroy(cr);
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

bool SvgSize(const std::string& svg, float& width, float& height) {
    SvgImage image(svg);
    width = image.width();
    height = image.height();
    return image.ok();
}

bool RasterizeSvg(const std::string& svg, float scale, int& width, int& height, std::vector<uint32_t>& pixels,
                  std::string& error) {
    SvgImage image(svg);
    if (!image.ok()) {
        error = image.error();
        return false;
    }
    if (!(scale > 0) || !std::isfinite(scale)) {
        error = "the SVG has no size";
        return false;
    }
    width = std::clamp(static_cast<int>(std::lround(image.width() * scale)), 1, 8192);
    height = std::clamp(static_cast<int>(std::lround(image.height() * scale)), 1, 8192);
    const int w = width, h = height;
    SvgTransform m{w / image.width(), 0, 0, h / image.height(), 0, 0};
    return image.Render(m, w, h, [&](const void* data, int stride) {
        pixels.resize(static_cast<size_t>(w) * h);
        for (int y = 0; y < h; ++y)
            std::copy_n(reinterpret_cast<const uint32_t*>(static_cast<const unsigned char*>(data) + static_cast<size_t>(y) * stride),
                        w, pixels.data() + static_cast<size_t>(y) * w);
    }, error);
}

}  // namespace purrlo::sdl
