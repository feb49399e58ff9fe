// SVG art through librsvg into cairo image surfaces, handed to SDL as straight alpha
// (the software renderer has no premultiplied blend mode, so we un-premultiply once).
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

}  // namespace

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
    RsvgHandle* h = Open(svg, error);
    if (!h) return false;
    gdouble w = 0, hh = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(h, &w, &hh) || w <= 0 || hh <= 0) {
        RsvgRectangle ink{}, logical{};
        if (rsvg_handle_get_geometry_for_element(h, nullptr, &ink, &logical, nullptr)) {
            w = logical.width;
            hh = logical.height;
        }
    }
    if (!(w > 0) || !(hh > 0) || !(scale > 0) || !std::isfinite(scale)) {
        error = "the SVG has no size";
        g_object_unref(h);
        return false;
    }
    width = std::clamp(static_cast<int>(std::ceil(w * scale)), 1, 8192);
    height = std::clamp(static_cast<int>(std::ceil(hh * scale)), 1, 8192);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        error = "out of memory for the image";
        cairo_surface_destroy(surface);
        g_object_unref(h);
        return false;
    }
    cairo_t* cr = cairo_create(surface);
    RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    GError* err = nullptr;
    bool ok = rsvg_handle_render_document(h, cr, &viewport, &err);
    if (!ok) {
        error = err ? err->message : "the SVG did not render";
        if (err) g_error_free(err);
    }
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    if (ok) {
        pixels.resize(static_cast<size_t>(width) * height);
        const unsigned char* data = cairo_image_surface_get_data(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        for (int y = 0; y < height; ++y) {
            const uint32_t* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
            uint32_t* out = pixels.data() + static_cast<size_t>(y) * width;
            for (int x = 0; x < width; ++x) {
                uint32_t p = row[x];
                uint32_t a = p >> 24;
                if (a == 0) {
                    out[x] = 0;
                } else if (a == 255) {
                    out[x] = p;
                } else {
                    uint32_t r = ((p >> 16) & 255) * 255 / a, g = ((p >> 8) & 255) * 255 / a, b = (p & 255) * 255 / a;
                    out[x] = (a << 24) | (std::min(r, 255u) << 16) | (std::min(g, 255u) << 8) | std::min(b, 255u);
                }
            }
        }
    }
    cairo_surface_destroy(surface);
    g_object_unref(h);
    return ok;
}

}  // namespace purrlo::sdl
