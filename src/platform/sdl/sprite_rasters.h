#pragma once
// The pictures of one sprite, each rasterised for one way the sprite is drawn (its
// size on screen, its turn and mirroring, and for big art the part the screen shows),
// so a steady frame copies every sprite 1:1.
#include <SDL2/SDL.h>

#include <cstdint>
#include <string>
#include <vector>

namespace purrlo::sdl {

// Where one SVG pixel along x and along y goes on screen (pixels, y down).
struct Linear {
    float xx = 1, yx = 0, xy = 0, yy = 1;
    float det() const { return xx * yy - xy * yx; }
};

struct Raster {
    SDL_Texture* texture = nullptr;
    Linear map;                 // SVG pixels -> picture pixels ...
    float fx = 0, fy = 0;       // ... plus this offset
    int fullW = 0, fullH = 0;   // the whole picture
    SDL_Rect part{};            // the part of it the texture holds
    uint64_t lastUsed = 0;
    SDL_Rect ink{};             // where its pixels are not clear, once turned from
    bool inkKnown = false;
    std::vector<uint8_t> flat;  // where it is flat colour (FlatAreas), once turned from
    bool upright() const { return map.yx == 0 && map.xy == 0 && part.w == fullW && part.h == fullH; }
};

// A turn of the sprite made from the pixels of one of its upright pictures (while the
// sprite turns from frame to frame, before a picture of its own is worth making).
struct TurnedPicture {
    SDL_Texture* texture = nullptr;
    int texW = 0, texH = 0;    // the texture; the picture is its top-left w x h
    int w = 0, h = 0;
    Linear map;                // SVG pixels -> screen pixels
    const SDL_Texture* from = nullptr;  // the upright picture it was turned from
    int ox = 0, oy = 0;        // its top-left corner from the sprite's top-left corner
    uint64_t lastUsed = 0;
};

class SpriteRasters {
public:
    // A sprite keeps pictures for the turns of its sway, within a memory bound.
    static constexpr int kMaxRasters = 20;
    static constexpr size_t kMaxSharpTurns = 3;  // of those, turned
    static constexpr int64_t kMaxBytes = 6 << 20;  // a single larger picture is still kept
    // Beyond this, for all sprites together, pictures are made only for art that has none.
    static constexpr int64_t kMaxTotalBytes = 24 << 20;
    static int64_t totalBytes() { return total_; }
    static constexpr uint64_t kRestlessFrames = 600;
    static constexpr int kSteadyFrames = 3;

    // `readable`: the pictures' pixels can be read back (the software renderer's).
    SpriteRasters(uint64_t renderer, float svgW, float svgH, bool readable = false)
        : renderer_(renderer), svgW_(svgW), svgH_(svgH), readable_(readable) {
        rasters_.reserve(kMaxRasters + 2);
        turned_.reserve(kMaxTurned);
        pending_.reserve(kMaxPending);
    }
    ~SpriteRasters();
    SpriteRasters(const SpriteRasters&) = delete;
    SpriteRasters& operator=(const SpriteRasters&) = delete;

    uint64_t renderer() const { return renderer_; }
    bool readable() const { return readable_; }
    bool failed = false;
    bool empty() const { return rasters_.empty(); }
    // True when the sprite has had more pictures made in the last ten seconds than it
    // may keep: its turns do not come back, so new ones are not worth making.
    bool restless(uint64_t frame) const { return frame - madeSince_ <= kRestlessFrames && made_ >= kMaxRasters; }

    // A picture made through `map` (within a third of a pixel at the sprite's size)
    // whose part covers `need`; null when there is none.
    Raster* Find(const Linear& map, const SDL_Rect& need, uint64_t frame);
    // True once the sprite has been asked for through `map` in this and the previous
    // few frames in a row (worth a picture of its own).
    bool Steady(const Linear& map, uint64_t frame, int frames = kSteadyFrames);
    // The unturned pictures one after the other (start with null; null at the end).
    Raster* NextUnturned(Raster* after) {
        size_t i = after ? static_cast<size_t>(after - rasters_.data()) + 1 : 0;
        for (; i < rasters_.size(); ++i)
            if (rasters_[i].map.yx == 0 && rasters_[i].map.xy == 0) return &rasters_[i];
        return nullptr;
    }
    // The unturned, uncut picture of the largest scale (for drawing scaled or turned).
    Raster* Upright(uint64_t frame);
    // Rasterises `svg` through `map` + (fx, fy) into the `part` of a fullW x fullH
    // picture; null (and `error`) when it cannot, null with an empty `error` while the
    // art is not ready yet (the browser still decoding it).
    Raster* Make(SDL_Renderer* renderer, const std::string& svg, const Linear& map, float fx, float fy, int fullW,
                 int fullH, const SDL_Rect& part, uint64_t frame, std::string& error);
    bool Same(const Linear& a, const Linear& b) const;
    // Frees the pictures not drawn since `frame` (art of rooms and games left behind).
    void DropUnusedSince(uint64_t frame);

    // Turns kept per sprite, and for all sprites together (bytes).
    static constexpr int kMaxTurned = 4;
    static constexpr int64_t kMaxTurnedBytes = 10 << 20;
    static int64_t turnedBytes() { return turnedTotal_; }
    // The kept turn through `map` from `from`, or null.
    TurnedPicture* FindTurned(const Linear& map, const SDL_Texture* from, uint64_t frame);
    // A texture of at least w x h for a new turn (the least recently drawn turn's when
    // the sprite keeps enough), or null beyond the memory bound or when none can be made.
    TurnedPicture* NewTurned(SDL_Renderer* renderer, int w, int h, uint64_t frame);

private:
    static constexpr int kMaxPending = 8;
    struct Pending {
        Linear map;
        uint64_t first = 0, last = 0;
    };
    void Drop(size_t i);
    void DropTurned(size_t i);
    uint64_t renderer_;
    std::vector<TurnedPicture> turned_;
    static inline int64_t turnedTotal_ = 0;
    float svgW_, svgH_;
    bool readable_;
    std::vector<Raster> rasters_;
    std::vector<Pending> pending_;
    int64_t bytes_ = 0;
    static inline int64_t total_ = 0;  // drawing runs on one thread
    int made_ = 0;
    uint64_t madeSince_ = 0;
    std::string flattened_;  // the SVG text as drawn (see FlattenShapeOpacity)
};

// True while the renderer with this id exists (textures die with their renderer).
bool RendererAlive(uint64_t id);

}  // namespace purrlo::sdl
