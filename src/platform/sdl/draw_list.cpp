// The frame as a list of renderer calls: run in order, hashed to spot a frame that
// looks exactly like the one before.
#include <cmath>
#include <cstring>

#include "platform/sdl/sdl_internal.h"

namespace purrlo::sdl {

namespace {

// Running 64-bit hash that xors in each byte and then multiplies, so the order of the bytes
// matters as well as their values.
struct Fnv {
    uint64_t h = 1469598103934665603ull;
    void Bytes(const void* p, size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        for (size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
    }
    template <class T>
    void Add(const T& v) {
        // Takes the raw bytes of v, so pass plain scalars: padding inside a struct could differ
        // between equal values. That is why Hash adds fields one by one.
        Bytes(&v, sizeof v);
    }
};

}  // namespace

// True when a copy puts each source pixel on exactly one target pixel. A 64x32 source drawn at
// (10, 20) in size 64x32 qualifies; at x 10.5 or width 65 it doesn't. With wholeSource the size
// comes from the texture, and a failed query gives false.
bool DrawCommand::oneToOne() const {
    if (kind != Kind::Copy || angle != 0 || flip != SDL_FLIP_NONE || !texture) return false;
    int w = src.w, h = src.h;
    if (wholeSource && SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) != 0) return false;
    return dst.w == static_cast<float>(w) && dst.h == static_cast<float>(h) && dst.x == std::floor(dst.x) &&
           dst.y == std::floor(dst.y);
}

uint64_t DrawList::Hash() const {
    Fnv f;
    for (const DrawCommand& c : commands) {
        f.Add(c.kind);
        // The texture counts by its pointer, not by its pixels.
        f.Add(c.texture);
        f.Add(c.wholeSource);
        f.Add(c.src.x), f.Add(c.src.y), f.Add(c.src.w), f.Add(c.src.h);
        f.Add(c.dst.x), f.Add(c.dst.y), f.Add(c.dst.w), f.Add(c.dst.h);
        f.Add(c.angle), f.Add(c.center.x), f.Add(c.center.y), f.Add(c.flip);
        f.Add(c.color.r), f.Add(c.color.g), f.Add(c.color.b), f.Add(c.color.a);
        f.Add(c.vertexCount), f.Add(c.indexCount);
    }
    for (const SDL_Vertex& v : vertices) {
        f.Add(v.position.x), f.Add(v.position.y);
        f.Add(v.color.r), f.Add(v.color.g), f.Add(v.color.b), f.Add(v.color.a);
        f.Add(v.tex_coord.x), f.Add(v.tex_coord.y);
    }
    for (int i : indices) f.Add(i);
    return f.h;
}

void ExecuteDrawList(SDL_Renderer* renderer, const DrawList& list) {
    for (const DrawCommand& c : list.commands) {
        switch (c.kind) {
            case DrawCommand::Kind::Clear:
                SDL_SetRenderDrawColor(renderer, c.color.r, c.color.g, c.color.b, 255);
                SDL_RenderClear(renderer);
                break;
            case DrawCommand::Kind::Geometry:
                // The vertex pointer is already moved to firstVertex, so a command's indices count
                // from its own first vertex, not from the start of the list.
                SDL_RenderGeometry(renderer, c.texture, list.vertices.data() + c.firstVertex, c.vertexCount,
                                   list.indices.data() + c.firstIndex, c.indexCount);
                break;
            case DrawCommand::Kind::Fill:
                SDL_SetRenderDrawColor(renderer, c.color.r, c.color.g, c.color.b, c.color.a);
                SDL_RenderFillRectF(renderer, &c.dst);
                break;
            case DrawCommand::Kind::Copy: {
                // Tint and alpha are state kept on the texture, so they are set for every copy;
                // otherwise an earlier command's values would carry over.
                SDL_SetTextureColorMod(c.texture, c.color.r, c.color.g, c.color.b);
                SDL_SetTextureAlphaMod(c.texture, c.color.a);
                const SDL_Rect* src = c.wholeSource ? nullptr : &c.src;
                if (c.angle == 0 && c.flip == SDL_FLIP_NONE) SDL_RenderCopyF(renderer, c.texture, src, &c.dst);
                else SDL_RenderCopyExF(renderer, c.texture, src, &c.dst, c.angle, &c.center, c.flip);
                break;
            }
        }
    }
}

}  // namespace purrlo::sdl
