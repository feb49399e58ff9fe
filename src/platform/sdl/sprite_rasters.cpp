/*
 * Keeps two bounded stores of textures for one sprite: pictures rasterised from its SVG, and
 * turned copies whose pixels come from elsewhere. A lookup that hits stamps the entry with the
 * frame number, and that stamp decides what may be evicted: making room never drops something
 * drawn in the current frame. Byte counts are kept by hand, the rasters per sprite and for all
 * sprites, the turned copies only for all sprites, so what is added on creation must be subtracted
 * on release. Entries are handed out as pointers into vectors, and an eviction shifts later ones.
 */
#include "platform/sdl/sprite_rasters.h"

#include <algorithm>
#include <cmath>

#include "platform/sdl/sdl_internal.h"

namespace purrlo::sdl {

SpriteRasters::~SpriteRasters() {
    // The totals are shared by all sprites, so they are corrected before the early return, even
    // when the textures are already gone.
    total_ -= bytes_;
    for (const TurnedPicture& t : turned_) turnedTotal_ -= static_cast<int64_t>(t.texW) * t.texH * 4;
    // Textures die with their renderer; destroying them again here would touch freed memory.
    if (!RendererAlive(renderer_)) return;
    for (Raster& r : rasters_)
        if (r.texture) SDL_DestroyTexture(r.texture);
    for (TurnedPicture& t : turned_)
        if (t.texture) SDL_DestroyTexture(t.texture);
}

TurnedPicture* SpriteRasters::FindTurned(const Linear& map, const SDL_Texture* from, uint64_t frame) {
    for (TurnedPicture& t : turned_)
        if (t.from == from && Same(t.map, map)) {
            // Stamping the hit protects it from NewTurned for the rest of this frame.
            t.lastUsed = frame;
            return &t;
        }
    return nullptr;
}

void SpriteRasters::DropTurned(size_t i) {
    if (turned_[i].texture) SDL_DestroyTexture(turned_[i].texture);
    // The size is read before the erase, after which index i is the next entry or past the end.
    turnedTotal_ -= static_cast<int64_t>(turned_[i].texW) * turned_[i].texH * 4;
    turned_.erase(turned_.begin() + static_cast<long>(i));
}

TurnedPicture* SpriteRasters::NewTurned(SDL_Renderer* renderer, int w, int h, uint64_t frame) {
    // The least recently drawn turn not drawn this frame makes room (its texture is
    // used again when it is large enough).
    size_t oldest = turned_.size();
    for (size_t i = 0; i < turned_.size(); ++i)
        if (turned_[i].lastUsed < frame && (oldest == turned_.size() || turned_[i].lastUsed < turned_[oldest].lastUsed))
            oldest = i;
    // A little larger than asked, so the next turns fit in it too.
    const int tw = (w + 15) / 16 * 16, th = (h + 15) / 16 * 16;
    // Counted from the rounded size, the same one DropTurned subtracts: a 50 x 30 turn is stored
    // as 64 x 32, or 8192 bytes.
    const int64_t bytes = static_cast<int64_t>(tw) * th * 4;
    const bool full = static_cast<int>(turned_.size()) >= kMaxTurned || turnedTotal_ + bytes > kMaxTurnedBytes;
    // Below both bounds the old turn stays and a new texture is made beside it.
    if (oldest < turned_.size() && full) {
        TurnedPicture& t = turned_[oldest];
        if (t.texW >= w && t.texH >= h) {
            // Clearing the source keeps FindTurned from matching the old pixels to a real upright
            // picture. The texture stays the same size, so the total does not change.
            t.from = nullptr;
            t.lastUsed = frame;
            return &t;
        }
        DropTurned(oldest);
    }
    // Beyond the bound for all sprites, a sprite still has one turn of its own (as the
    // software renderer needs a picture for every turned copy).
    if (static_cast<int>(turned_.size()) >= kMaxTurned || (!turned_.empty() && turnedTotal_ + bytes > kMaxTurnedBytes))
        return nullptr;
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, tw, th);
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // Counted only once the texture exists, so a failed creation leaves the total as it was.
    turnedTotal_ += bytes;
    TurnedPicture t;
    t.texture = texture;
    t.texW = tw;
    t.texH = th;
    t.lastUsed = frame;
    turned_.push_back(t);
    return &turned_.back();
}

bool SpriteRasters::Same(const Linear& a, const Linear& b) const {
    // Differences are weighed by the sprite's size: at 100 wide, a change of 0.002 in xx moves the
    // far edge 0.2 pixels and still matches, while 0.004 moves it 0.4 and does not.
    constexpr float kTolerance = 0.33f;  // pixels at the far corner
    return std::fabs(a.xx - b.xx) * svgW_ + std::fabs(a.xy - b.xy) * svgH_ < kTolerance &&
           std::fabs(a.yx - b.yx) * svgW_ + std::fabs(a.yy - b.yy) * svgH_ < kTolerance;
}

Raster* SpriteRasters::Find(const Linear& map, const SDL_Rect& need, uint64_t frame) {
    for (Raster& r : rasters_) {
        if (!Same(r.map, map)) continue;
        // A cut picture serves only a request lying wholly inside its part; touching edges count
        // as inside.
        if (need.x < r.part.x || need.y < r.part.y || need.x + need.w > r.part.x + r.part.w ||
            need.y + need.h > r.part.y + r.part.h)
            continue;
        r.lastUsed = frame;
        return &r;
    }
    return nullptr;
}

bool SpriteRasters::Steady(const Linear& map, uint64_t frame, int frames) {
    for (Pending& p : pending_) {
        if (!Same(p.map, map)) continue;
        // A skipped frame starts the run again; asking twice in one frame does not. Asked in
        // frames 10, 11 and 12, the run is 12 - 10 + 1 = 3 long. The stored map stays that of the
        // first request, so a slow turn drifts out of tolerance instead of counting as steady.
        if (p.last + 1 < frame) p.first = frame;
        p.last = frame;
        return frame - p.first + 1 >= static_cast<uint64_t>(frames);
    }
    if (pending_.size() >= kMaxPending) {
        // The map asked for longest ago gives up its slot.
        auto oldest = std::min_element(pending_.begin(), pending_.end(),
                                       [](const Pending& a, const Pending& b) { return a.last < b.last; });
        *oldest = {map, frame, frame};
    } else {
        pending_.push_back({map, frame, frame});
    }
    // A first request is a run of one frame.
    return frames <= 1;
}

Raster* SpriteRasters::Upright(uint64_t frame) {
    Raster* best = nullptr;
    for (Raster& r : rasters_)
        if (r.upright() && (!best || r.fullW > best->fullW)) best = &r;
    // Marked as drawn, so a Make later in this frame cannot evict the picture being turned or
    // scaled from.
    if (best) best->lastUsed = frame;
    return best;
}

void SpriteRasters::Drop(size_t i) {
    if (rasters_[i].texture) SDL_DestroyTexture(rasters_[i].texture);
    bytes_ -= static_cast<int64_t>(rasters_[i].part.w) * rasters_[i].part.h * 4;
    total_ -= static_cast<int64_t>(rasters_[i].part.w) * rasters_[i].part.h * 4;
    rasters_.erase(rasters_.begin() + static_cast<long>(i));
}

void SpriteRasters::DropUnusedSince(uint64_t frame) {
    // Walks backwards because Drop shifts the entries after i down by one.
    for (size_t i = rasters_.size(); i-- > 0;)
        if (rasters_[i].lastUsed < frame) Drop(i);
    for (size_t i = turned_.size(); i-- > 0;)
        if (turned_[i].lastUsed < frame) DropTurned(i);
}

// Raster pointers obtained earlier may be stale after this call, since making room erases entries.
Raster* SpriteRasters::Make(SDL_Renderer* renderer, const std::string& svg, const Linear& map, float fx, float fy,
                            int fullW, int fullH, const SDL_Rect& part, uint64_t frame, std::string& error) {
    // Room for the new picture: the least recently drawn ones not drawn this frame go.
    const int64_t adding = static_cast<int64_t>(part.w) * part.h * 4;
    // A picture larger than kMaxBytes by itself empties the list of older ones, and the empty test
    // then ends the loop.
    while (!rasters_.empty() && (static_cast<int>(rasters_.size()) >= kMaxRasters || bytes_ + adding > kMaxBytes)) {
        size_t oldest = rasters_.size();
        for (size_t i = 0; i < rasters_.size(); ++i)
            if (rasters_[i].lastUsed < frame && (oldest == rasters_.size() || rasters_[i].lastUsed < rasters_[oldest].lastUsed))
                oldest = i;
        // Everything left was drawn this frame, so the bound is exceeded rather than losing one of
        // those.
        if (oldest == rasters_.size()) break;
        Drop(oldest);
    }
    // Sharp turned pictures are for turns the sprite holds: between them it is turned
    // from its upright pixels (TurnPixels), so a few are enough.
    if (map.yx != 0 || map.xy != 0) {
        size_t turned = 0, oldest = rasters_.size();
        for (size_t i = 0; i < rasters_.size(); ++i) {
            if (rasters_[i].map.yx == 0 && rasters_[i].map.xy == 0) continue;
            ++turned;
            if (rasters_[i].lastUsed < frame && (oldest == rasters_.size() || rasters_[i].lastUsed < rasters_[oldest].lastUsed))
                oldest = i;
        }
        if (turned >= kMaxSharpTurns && oldest < rasters_.size()) Drop(oldest);
    }
    // The text is flattened once and `svg` is not read again after that, so one object must serve
    // a single SVG.
    if (flattened_.empty()) flattened_ = FlattenShapeOpacity(svg);
    SvgImage image(flattened_, true);
    if (!image.ok()) {
        error = image.waiting() ? "" : image.error();
        return nullptr;
    }
    // The document's own size may differ from the size the sprite was measured at.
    const double kx = svgW_ / image.width(), ky = svgH_ / image.height();
    // With a sprite measured 100 wide and a document 200 wide, kx is 0.5. Subtracting the part's
    // corner puts it at pixel (0, 0) of the texture.
    SvgTransform m{map.xx * kx, map.yx * kx, map.xy * ky, map.yy * ky, fx - part.x, fy - part.y};
    SDL_Texture* texture = nullptr;
    // The callback runs inside Render, while the pixel buffer still exists; SDL_UpdateTexture
    // copies from it.
    bool ok = image.Render(m, part.w, part.h, [&](const void* pixels, int stride) {
        // Streaming: the software renderer then lends its pixels, to be turned (see TurnPixels).
        texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                    readable_ ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC, part.w, part.h);
        if (!texture) return;
        SDL_UpdateTexture(texture, nullptr, pixels, stride);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    }, error);
    if (!ok || !texture) {
        if (ok) error = SDL_GetError();
        if (error.empty()) error = "the picture could not be made";  // empty would mean "not ready yet"
        return nullptr;
    }
    Raster r;
    r.texture = texture;
    r.map = map;
    r.fx = fx;
    r.fy = fy;
    r.fullW = fullW;
    r.fullH = fullH;
    r.part = part;
    r.lastUsed = frame;
    rasters_.push_back(r);
    bytes_ += adding;
    total_ += adding;
    // Counting restarts with the first picture made more than kRestlessFrames after the window
    // began; restless() reads both values.
    if (frame - madeSince_ > kRestlessFrames) madeSince_ = frame, made_ = 0;
    ++made_;
    return &rasters_.back();
}

}  // namespace purrlo::sdl
