// The drawer: every camera by depth, every visible renderer in its culling mask, in
// sorting-layer / order / distance / tree order, through the SDL 2D renderer.
//
// A frame is first built as a list of renderer calls and then run. Sprites are
// rasterised for the way they are drawn (see sprite_rasters.h): once a sprite has kept
// its size for a few frames (a turn: for two seconds) it gets a picture of its own,
// copied 1:1 at whole pixels. Meanwhile a turning sprite is turned from its upright
// picture's pixels by the drawer itself into a kept texture (the last few turns are
// kept; see turn_pixels.h) and copied 1:1, with the software renderer; otherwise, and
// for a sprite changing size, its upright picture is scaled and turned by SDL.
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>

#include "platform/backend.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/particles.h"
#include "platform/render.h"
#include "platform/sdl/sdl_internal.h"
#include "platform/sdl/sprite_rasters.h"
#include "platform/sdl/turn_pixels.h"

namespace purrlo {

namespace sdl {

namespace {
std::set<uint64_t>& LiveRenderers() {
    static auto* live = new std::set<uint64_t>();
    return *live;
}
}  // namespace

bool RendererAlive(uint64_t id) { return LiveRenderers().count(id) != 0; }

}  // namespace sdl

namespace {

using sdl::DrawCommand;
using sdl::Linear;
using sdl::Raster;
using sdl::SpriteRasters;

Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(std::isfinite(v) ? v : 1.f, 0.f, 1.f) * 255)); }
SDL_Color ToSdl(Color c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }
Color Mul(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

struct Item {
    Renderer* renderer;
    int layer;
    int order;
    float distance;
    size_t tree;
};

// A rounded corner's kept picture (see CopyCorner): the fan's points from the
// picture's top-left corner, and its colour.
struct Corner {
    static constexpr size_t kMaxPoints = 12;
    SDL_FPoint fan[kMaxPoints];
    int points = 0;
    SDL_Color colour{};
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
    uint64_t lastUsed = 0;
    bool Same(const Corner& o) const {
        if (points != o.points || colour.r != o.colour.r || colour.g != o.colour.g || colour.b != o.colour.b ||
            colour.a != o.colour.a)
            return false;
        for (int i = 0; i < points; ++i)
            if (fan[i].x != o.fan[i].x || fan[i].y != o.fan[i].y) return false;
        return true;
    }
};
constexpr size_t kMaxCorners = 32;

constexpr int kMaxTextureSide = 4096;
constexpr uint64_t kSweepFrames = 300;  // five seconds at 60 frames a second
// Pictures made per frame for sprites that settled at a new size or turn (first
// pictures of new art are always made).
constexpr int kRasterBudget = 3;
constexpr int kHeldTurnFrames = 120;

// A turn is nil when it moves no pixel of the image by half a pixel, or is under a
// quarter of a degree.
bool NilTurn(const Linear& m, float w, float h) {
    float lx = std::hypot(m.xx, m.yx), ly = std::hypot(m.xy, m.yy);
    if (!(lx > 0) || !(ly > 0)) return false;
    float sx = std::fabs(m.yx) / lx, sy = std::fabs(m.xy) / ly;  // sines of the axes' turns
    float extent = std::max(lx * w, ly * h);
    return std::max(sx, sy) * extent < 0.5f || std::max(sx, sy) < 0.00436f;
}

// The map turned to the nearest quarter of a degree: a swaying sprite then comes back
// to the same few turns, each rasterised once (a quarter of a degree moves the far
// corner of a 300 px sprite by two thirds of a pixel).
Linear QuarterDegrees(const Linear& m) {
    constexpr float kStep = 0.25f * 3.14159265f / 180;
    float a = std::atan2(m.yx, m.xx);
    float d = std::round(a / kStep) * kStep - a;
    float c = std::cos(d), s = std::sin(d);
    return {c * m.xx - s * m.yx, s * m.xx + c * m.yx, c * m.xy - s * m.yy, s * m.xy + c * m.yy};
}

Linear Unturned(const Linear& m) {
    return {std::copysign(std::hypot(m.xx, m.yx), m.xx), 0, 0, std::copysign(std::hypot(m.xy, m.yy), m.yy)};
}

class SdlDrawer final : public Drawer {
public:
    SdlDrawer(SDL_Window* window, SDL_Renderer* renderer, bool owns)
        : window_(window), renderer_(renderer), owns_(owns), text_(renderer) {
        static uint64_t next = 1;
        id_ = next++;
        sdl::LiveRenderers().insert(id_);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        SDL_RendererInfo info{};
        software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
        items_.reserve(256);
        corners_.reserve(kMaxCorners);
        rows_.reserve(16);
        cams_.reserve(4);
        list_.commands.reserve(256);
        list_.vertices.reserve(512);
        list_.indices.reserve(1024);
        local_.reserve(64);
        pts_.reserve(64);
    }
    ~SdlDrawer() override {
        // The pictures made here go with the renderer (and stop counting against the
        // memory bound of all pictures).
        for (auto& w : known_)
            if (auto rs = w.lock()) rs->DropUnusedSince(UINT64_MAX);
        if (dot_) SDL_DestroyTexture(dot_);
        for (Corner& c : corners_) SDL_DestroyTexture(c.texture);
        text_.Clear();  // its textures die with the renderer: free them first
        sdl::LiveRenderers().erase(id_);
        if (owns_) {
            SDL_DestroyRenderer(renderer_);
            SDL_DestroyWindow(window_);
        }
    }

    void DrawFrame(Engine& engine) override {
        Build(engine);
        if (waitingForArt_) {
            hashValid_ = false;
            return;
        }
        uint64_t hash = list_.Hash() ^ (text_.made() * 0x9E3779B97F4A7C15ull);
        // A recording that wants this frame gets it drawn, changed or not.
        const bool wanted = engine.frameSink && engine.frameSink->WantsFrame(engine.time().realtimeSinceStartup());
        if (skipUnchanged_ && !contentChanged_ && hashValid_ && hash == lastHash_ && !wanted) {
            ++skipped_;
            return;
        }
        lastHash_ = hash;
        hashValid_ = true;
        sdl::ExecuteDrawList(renderer_, list_);
        if (wanted) Capture(engine);
        SDL_RenderPresent(renderer_);
    }

    bool SaveScreenshot(Engine& engine, const std::string& path) override {
        exact_ = true;
        Build(engine);
        exact_ = false;
        sdl::ExecuteDrawList(renderer_, list_);
        hashValid_ = false;
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer_, &w, &h);
        SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        bool ok = shot && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0 &&
                  IMG_SavePNG(shot, path.c_str()) == 0;
        if (!ok) engine.log().Write("screenshot " + path + " failed: " + SDL_GetError());
        if (shot) SDL_FreeSurface(shot);
        SDL_RenderPresent(renderer_);
        return ok;
    }

    void Resize(int width, int height) override {
        hashValid_ = false;
        if (owns_ && width > 0 && height > 0) SDL_SetWindowSize(window_, width, height);
    }

    void SetSkipUnchanged(bool skip) override { skipUnchanged_ = skip; }
    void Invalidate() override { hashValid_ = false; }
    uint64_t framesSkipped() const override { return skipped_; }
    bool waitingForArt() const override { return waitingForArt_; }
    void SetOverlay(const std::string& text) override { overlay_ = text; }
    void SetPictureTimeBudget(double ms) override { pictureBudgetMs_ = ms; }
    void SetQuickFirstPictures(bool quick) override { quickFirst_ = quick; }

    SDL_Renderer* renderer() const { return renderer_; }
    const sdl::DrawList& list() const { return list_; }

private:
    // Hands the drawn frame to the recording that wants it (read before presenting): the
    // software renderer's own picture as it stands, else a copy read back.
    void Capture(Engine& engine) {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer_, &w, &h);
        if (w <= 0 || h <= 0) return;
        const double at = engine.time().realtimeSinceStartup();
        if (SDL_Surface* drawn = DrawnSurface(w, h)) {
            engine.frameSink->TakeFrame(static_cast<const uint8_t*>(drawn->pixels), drawn->pitch, w, h, at);
            return;
        }
        capture_.resize(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
        if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, capture_.data(), w * 4) != 0) return;
        engine.frameSink->TakeFrame(capture_.data(), w * 4, w, h, at);
    }

    // The window's picture the software renderer draws into, when its pixels can be read
    // as they are (B, G, R and a fourth byte each).
    SDL_Surface* DrawnSurface(int w, int h) {
        if (!software_ || SDL_GetRenderTarget(renderer_) || SDL_RenderFlush(renderer_) != 0) return nullptr;
        SDL_Surface* s = SDL_GetWindowSurface(window_);
        if (!s || !s->pixels || s->w != w || s->h != h || SDL_MUSTLOCK(s)) return nullptr;
        const Uint32 f = s->format->format;
        return f == SDL_PIXELFORMAT_ARGB8888 || f == SDL_PIXELFORMAT_RGB888 ? s : nullptr;
    }

    void Build(Engine& engine) {
        if (owns_) {  // offscreen: the picture follows the engine's screen size
            int w = 0, h = 0;
            SDL_GetWindowSize(window_, &w, &h);
            if (w != engine.screen().width || h != engine.screen().height) Resize(engine.screen().width, engine.screen().height);
        }
        log_ = &engine.log();
        // Bodies and cameras where the frame's time shows them, between physics steps.
        Engine::DrawnPositions drawn(engine);
        ++frame_;
        budget_ = kRasterBudget;
        picturesStarted_ = std::chrono::steady_clock::now();
        picturesMade_ = 0;
        contentChanged_ = false;
        waitingForArt_ = false;
        SDL_GetRendererOutputSize(renderer_, &screenW_, &screenH_);
        list_.Clear();
        Clear({0, 0, 0, 255});
        engine.CamerasInto(cams_);
        for (Camera* cam : cams_) {
            if (!cam || !cam->enabled || !cam->gameObject().activeInHierarchy()) continue;
            if (cam->clearBackground) Clear(ToSdl({cam->background.r, cam->background.g, cam->background.b, 1}));
            DrawCamera(engine, *cam);
        }
        DrawOverlay();
        text_.EndFrame();
        if (frame_ % kSweepFrames == 0) Sweep();
    }

    // Pictures not drawn for five seconds are freed (their art is rasterised again if it
    // comes back), so memory follows what is on screen, not every scene visited.
    void Sweep() {
        if (frame_ < kSweepFrames) return;
        size_t kept = 0;
        for (auto& w : known_)
            if (auto rs = w.lock()) {
                rs->DropUnusedSince(frame_ - kSweepFrames);
                known_[kept++] = w;
            }
        known_.resize(kept);
    }

    void DrawOverlay() {
        if (overlay_.empty()) return;
        int line = std::max(14, screenH_ / 60);
        sdl::TextImage img = text_.Get(&overlay_, overlay_, "latin", false, line, 0, -1);
        if (!img.texture) return;
        const float pad = line * 0.4f;
        pts_.clear();
        float w = img.width + 2 * pad, h = img.height + 2 * pad;
        pts_.insert(pts_.end(), {{0, 0}, {w, 0}, {w, h}, {0, h}});
        Polygon(pts_, {0, 0, 0, 0.6f});
        CopyPlaced(img.texture, img.width, img.height, {}, {pad, pad}, {255, 255, 255, 255});
    }

    void Clear(SDL_Color c) {
        DrawCommand cmd;
        cmd.kind = DrawCommand::Kind::Clear;
        cmd.color = c;
        list_.commands.push_back(cmd);
    }

    void Collect(GameObject& o) {
        ++tree_;
        if (o.layer < 0 || o.layer > 31 || !((cam_->cullingMask >> o.layer) & 1u)) return;
        for (auto& c : o.components()) {
            auto* r = dynamic_cast<Renderer*>(c.get());
            if (!r || !r->enabled || !r->visible) continue;
            items_.push_back({r, SortingLayers::Index(r->sortingLayer), r->sortingOrder, o.position().z - camZ_, tree_});
        }
    }

    void DrawCamera(Engine& engine, const Camera& cam) {
        items_.clear();
        cam_ = &cam;
        camZ_ = cam.gameObject().position().z;
        tree_ = 0;
        engine.world().ForEach([this](GameObject& o) { Collect(o); }, false);
        std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
            if (a.layer != b.layer) return a.layer < b.layer;
            if (a.order != b.order) return a.order < b.order;
            if (a.distance != b.distance) return a.distance > b.distance;
            return a.tree < b.tree;
        });
        MeasureRows(cam);
        for (const Item& it : items_) {
            if (!cam.orthographic && it.distance < cam.nearClip) continue;
            if (auto* s = dynamic_cast<SpriteRenderer*>(it.renderer)) DrawSprite(cam, *s);
            else if (auto* t = dynamic_cast<TextRenderer*>(it.renderer)) DrawText(cam, *t);
            else if (auto* r = dynamic_cast<RectRenderer*>(it.renderer)) DrawRect(cam, *r);
            else if (auto* l = dynamic_cast<LineRenderer*>(it.renderer)) DrawLine(cam, *l);
            else if (auto* p = dynamic_cast<ParticleSystem*>(it.renderer)) DrawParticles(cam, *p);
        }
    }

    // Screen frame of an object: its origin and its local x and y unit axes, in pixels.
    struct Frame {
        Vec2 origin, ax, ay;
    };
    static Frame FrameOf(const Camera& cam, const GameObject& o) {
        Vec3 p0 = o.position();
        Vec3 s0 = cam.WorldToScreenPoint(p0);
        Vec3 sx = cam.WorldToScreenPoint(o.TransformPoint({1, 0, 0}));
        Vec3 sy = cam.WorldToScreenPoint(o.TransformPoint({0, 1, 0}));
        return {{s0.x, s0.y}, {sx.x - s0.x, sx.y - s0.y}, {sy.x - s0.x, sy.y - s0.y}};
    }

    // Where the pixels of a w x h image (y down) land when the image fills a box of
    // `size` local units whose `pivot` (0..1 from the lower-left) sits on the frame's
    // origin: `m` per pixel, `p0` for the image's top-left corner.
    static void ImagePlacement(const Frame& f, Vec2 size, Vec2 pivot, float w, float h, bool flipX, bool flipY,
                               Linear& m, Vec2& p0) {
        float kx = size.x / w * (flipX ? -1.f : 1.f), ky = -size.y / h * (flipY ? -1.f : 1.f);
        m = {f.ax.x * kx, f.ax.y * kx, f.ay.x * ky, f.ay.y * ky};
        float u = ((flipX ? 1.f : 0.f) - pivot.x) * size.x, v = ((flipY ? 0.f : 1.f) - pivot.y) * size.y;
        p0 = {f.origin.x + f.ax.x * u + f.ay.x * v, f.origin.y + f.ax.y * u + f.ay.y * v};
    }

    // Copies a tw x th texture placed by (m, p0); `visible` keeps the left part only.
    // Unturned and within a pixel of its own size it goes 1:1 at whole pixels.
    void CopyPlaced(SDL_Texture* tex, int tw, int th, Linear m, Vec2 p0, SDL_Color tint, float visible = 1) {
        if (!tex || visible <= 0) return;
        DrawCommand c;
        c.texture = tex;
        c.color = tint;
        int srcW = std::max(1, static_cast<int>(std::lround(tw * std::min(visible, 1.f))));
        if (srcW < tw) c.wholeSource = false, c.src = {0, 0, srcW, th};
        float cut = static_cast<float>(srcW) / tw;
        if (NilTurn(m, static_cast<float>(tw), static_cast<float>(th))) {
            m = Unturned(m);
            float W = m.xx * tw, H = m.yy * th;  // signed
            float x0 = std::min(p0.x, p0.x + W), y0 = std::min(p0.y, p0.y + H);
            W = std::fabs(W);
            H = std::fabs(H);
            bool fx = m.xx < 0, fy = m.yy < 0;
            if (!fx && !fy && std::fabs(W - tw) < 1.f && std::fabs(H - th) < 1.f) {
                c.dst = {std::round(x0), std::round(y0), static_cast<float>(srcW), static_cast<float>(th)};
            } else {
                c.dst = {x0 + (fx ? W * (1 - cut) : 0), y0, W * cut, H};
                c.flip = static_cast<SDL_RendererFlip>((fx ? SDL_FLIP_HORIZONTAL : 0) | (fy ? SDL_FLIP_VERTICAL : 0));
            }
        } else {
            // Turned: SDL turns the box about its top-left corner; a mirrored image
            // starts from its bottom-left corner and is flipped upside down.
            float W = std::hypot(m.xx, m.yx) * tw, H = std::hypot(m.xy, m.yy) * th;
            // Within a pixel of the texture's size SDL only turns it, without a scaling pass.
            if (std::fabs(W - tw) < 1.f && std::fabs(H - th) < 1.f) W = static_cast<float>(tw), H = static_cast<float>(th);
            bool mirrored = m.det() < 0;
            Vec2 start = mirrored ? Vec2{p0.x + m.xy * th, p0.y + m.yy * th} : p0;
            c.dst = {start.x, start.y, W * cut, H};
            c.angle = std::atan2(m.yx, m.xx) * 57.29577951308232;
            c.center = {0, 0};
            c.flip = mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE;
            if (c.angle == 0 && c.flip == SDL_FLIP_NONE) c.angle = 1e-9;  // keep the turned path's placement
        }
        if (!(c.dst.w > 0.01f) || !(c.dst.h > 0.01f) || !std::isfinite(c.dst.x + c.dst.y + c.dst.w + c.dst.h)) return;
        if (OffScreen(m, p0, static_cast<float>(tw), static_cast<float>(th))) return;
        list_.commands.push_back(c);
    }

    // True when the placed w x h image misses the screen.
    bool OffScreen(const Linear& m, Vec2 p0, float w, float h) const {
        float xs[4] = {0, m.xx * w, m.xy * h, m.xx * w + m.xy * h};
        float ys[4] = {0, m.yx * w, m.yy * h, m.yx * w + m.yy * h};
        return p0.x + *std::max_element(xs, xs + 4) < 0 || p0.x + *std::min_element(xs, xs + 4) > screenW_ ||
               p0.y + *std::max_element(ys, ys + 4) < 0 || p0.y + *std::min_element(ys, ys + 4) > screenH_;
    }

    SpriteRasters* RastersFor(SpriteAsset& sp) {
        auto* r = static_cast<SpriteRasters*>(sp.texture.get());
        if (r && r->renderer() == id_) return r->failed ? nullptr : r;
        auto fresh = std::make_shared<SpriteRasters>(id_, std::max(sp.widthPx, 1.f), std::max(sp.heightPx, 1.f), software_);
        if (sp.svgData.empty()) Fail(sp, *fresh, "no SVG data");
        known_.push_back(fresh);
        sp.texture = fresh;
        return fresh->failed ? nullptr : fresh.get();
    }

    void Fail(SpriteAsset& sp, SpriteRasters& r, const std::string& why) {
        r.failed = true;
        if (log_) log_->Once("sprite-raster:" + sp.path, "sprite " + sp.path + " cannot be drawn: " + why);
    }

    Raster* Make(SpriteAsset& sp, SpriteRasters& rs, const Linear& map, float fx, float fy, int fullW, int fullH,
                 const SDL_Rect& part) {
        if (rs.empty() && OutOfPictureTime()) {
            waitingForArt_ = true;  // new art: the rest next frame
            return nullptr;
        }
        std::string error;
        Raster* r = rs.Make(renderer_, sp.svgData, map, fx, fy, fullW, fullH, part, frame_, error);
        ++picturesMade_;
        if (!r && error.empty()) {
            waitingForArt_ = true;
            return nullptr;
        }
        if (!r) {
            Fail(sp, rs, error);
            return nullptr;
        }
        contentChanged_ = true;
        sp.textureScale = std::hypot(map.xx, map.yx);
        return r;
    }

    // With a time budget, a frame whose pictures took it up makes no more (one at least):
    // new art waits (the frame is held), art already pictured is drawn from what it has.
    bool OutOfPictureTime() const {
        if (!(pictureBudgetMs_ > 0) || exact_ || picturesMade_ == 0) return false;
        const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - picturesStarted_;
        return spent.count() > pictureBudgetMs_;
    }

    // Whether to make a picture for `map` now: always for new art and screenshots;
    // otherwise once the sprite held it for a few frames, within the frame's budget, and
    // not for a sprite whose sizes and turns never come back (it is drawn scaled).
    bool MayMake(SpriteRasters& rs, const Linear& map, int steadyFrames = SpriteRasters::kSteadyFrames) {
        if (rs.empty() || exact_) return true;
        if (rs.restless(frame_) || SpriteRasters::totalBytes() > SpriteRasters::kMaxTotalBytes ||
            !rs.Steady(map, frame_, steadyFrames) || budget_ <= 0 || OutOfPictureTime())
            return false;
        --budget_;
        return true;
    }

    // The sprite's upright picture, made (again) when there is none or it is clearly
    // smaller than the sprite is drawn.
    Raster* UprightFor(SpriteAsset& sp, SpriteRasters& rs, float scale, const Linear* drawn = nullptr) {
        Raster* u = rs.Upright(frame_);
        float have = u ? static_cast<float>(u->fullW) / std::max(sp.widthPx, 1.f) : 0;
        if (u && drawn) {
            // Turning but keeping its size (a swaying cat): an upright picture of exactly
            // that size is turned without a scaling pass.
            int w = static_cast<int>(std::lround(std::hypot(drawn->xx, drawn->yx) * std::max(sp.widthPx, 1.f)));
            int h = static_cast<int>(std::lround(std::hypot(drawn->xy, drawn->yy) * std::max(sp.heightPx, 1.f)));
            Linear size{w / std::max(sp.widthPx, 1.f), 0, 0, h / std::max(sp.heightPx, 1.f)};
            if ((w != u->fullW || h != u->fullH) && w <= kMaxTextureSide && h <= kMaxTextureSide && w > 0 && h > 0 &&
                MayMake(rs, size))
                return Make(sp, rs, size, 0, 0, w, h, {0, 0, w, h});
            return u;
        }
        if (u && (scale <= have * 1.25f || budget_ <= 0 || OutOfPictureTime())) return u;
        float maxScale = kMaxTextureSide / std::max({sp.widthPx, sp.heightPx, 1.f});
        scale = std::clamp(scale, 1.f / std::max({sp.widthPx, sp.heightPx, 1.f}), maxScale);
        int w = std::max(1, static_cast<int>(std::lround(sp.widthPx * scale)));
        int h = std::max(1, static_cast<int>(std::lround(sp.heightPx * scale)));
        if (u) --budget_;
        Linear m{w / std::max(sp.widthPx, 1.f), 0, 0, h / std::max(sp.heightPx, 1.f)};
        return Make(sp, rs, m, 0, 0, w, h, {0, 0, w, h});
    }

    // Where the pixels of an upright picture go for the sprite placed by (m, p0): `pm`
    // per picture pixel, `start` for its top-left corner (the picture may hold the SVG
    // mirrored).
    static void UprightPlacement(const SpriteAsset& sp, const Raster& u, const Linear& m, Vec2 p0, Linear& pm,
                                 Vec2& start) {
        float kx = std::max(sp.widthPx, 1.f) / u.fullW, ky = std::max(sp.heightPx, 1.f) / u.fullH;
        bool ux = u.map.xx < 0, uy = u.map.yy < 0;
        pm = {m.xx * kx * (ux ? -1.f : 1.f), m.yx * kx * (ux ? -1.f : 1.f), m.xy * ky * (uy ? -1.f : 1.f),
              m.yy * ky * (uy ? -1.f : 1.f)};
        start = p0;
        if (ux) start = {start.x + m.xx * sp.widthPx, start.y + m.yx * sp.widthPx};
        if (uy) start = {start.x + m.xy * sp.heightPx, start.y + m.yy * sp.heightPx};
    }

    // Draws the sprite's upright picture scaled and turned into place.
    void DrawScaled(SpriteAsset& sp, SpriteRasters& rs, const Linear& m, Vec2 p0, SDL_Color tint, float visible) {
        float scale = std::max(std::hypot(m.xx, m.yx), std::hypot(m.xy, m.yy));
        Raster* u = UprightFor(sp, rs, scale, &m);
        if (!u) return;
        Linear pm;
        Vec2 start;
        UprightPlacement(sp, *u, m, p0, pm, start);
        CopyPlaced(u->texture, u->fullW, u->fullH, pm, start, tint, visible);
    }

    // A turning sprite between pictures of its own: its upright picture's pixels turned
    // into a kept texture (the last few turns are kept) and copied 1:1 at whole pixels.
    // Only where the pictures' pixels can be read (the software renderer), for turns
    // that scale by at most 2 either way.
    bool DrawTurnedFromUpright(SpriteAsset& sp, SpriteRasters& rs, const Linear& m, Vec2 p0, SDL_Color tint,
                               float visible) {
        if (visible < 1 || !rs.readable()) return false;
        float scale = std::max(std::hypot(m.xx, m.yx), std::hypot(m.xy, m.yy));
        Raster* u = UprightFor(sp, rs, scale, &m);
        if (!u) return false;
        Linear pm;
        Vec2 start;
        UprightPlacement(sp, *u, m, p0, pm, start);
        const float sx = std::hypot(pm.xx, pm.yx), sy = std::hypot(pm.xy, pm.yy), det = pm.det();
        if (!(sx > 0.5f && sx < 2 && sy > 0.5f && sy < 2) || !(std::fabs(det) > 1e-6f)) return false;
        // Placed like a picture of its own: from the sprite's origin at whole pixels.
        const Vec2 base{std::round(p0.x), std::round(p0.y)}, d{start.x - p0.x, start.y - p0.y};
        if (!EnsureInk(*u)) return false;
        if (u->ink.w <= 0 || u->ink.h <= 0) return true;  // nothing to draw
        // The box of the inked part, turned.
        const float ix = static_cast<float>(u->ink.x), iy = static_cast<float>(u->ink.y);
        const float W = static_cast<float>(u->ink.w), H = static_cast<float>(u->ink.h);
        const Vec2 c0{d.x + pm.xx * ix + pm.xy * iy, d.y + pm.yx * ix + pm.yy * iy};
        float xs[4] = {c0.x, c0.x + pm.xx * W, c0.x + pm.xy * H, c0.x + pm.xx * W + pm.xy * H};
        float ys[4] = {c0.y, c0.y + pm.yx * W, c0.y + pm.yy * H, c0.y + pm.yx * W + pm.yy * H};
        const int ox = static_cast<int>(std::floor(*std::min_element(xs, xs + 4))) - 1;
        const int oy = static_cast<int>(std::floor(*std::min_element(ys, ys + 4))) - 1;
        const int tw = static_cast<int>(std::ceil(*std::max_element(xs, xs + 4))) + 1 - ox;
        const int th = static_cast<int>(std::ceil(*std::max_element(ys, ys + 4))) + 1 - oy;
        if (tw > kMaxTextureSide || th > kMaxTextureSide) return false;
        if (base.x + ox > screenW_ || base.y + oy > screenH_ || base.x + ox + tw < 0 || base.y + oy + th < 0) return true;
        sdl::TurnedPicture* t = rs.FindTurned(m, u->texture, frame_);
        if (!t) {
            t = rs.NewTurned(renderer_, tw, th, frame_);
            if (!t || !Turn(*u, pm, ox - d.x, oy - d.y, tw, th, *t)) return false;
            t->map = m;
            t->from = u->texture;
            t->ox = ox, t->oy = oy;
            contentChanged_ = true;  // the same texture may now hold another turn
        }
        DrawCommand c;
        c.texture = t->texture;
        c.color = tint;
        c.wholeSource = false;
        c.src = {0, 0, t->w, t->h};
        c.dst = {base.x + t->ox, base.y + t->oy, static_cast<float>(t->w), static_cast<float>(t->h)};
        u->lastUsed = frame_;
        list_.commands.push_back(c);
        return true;
    }

    // Finds (once) where the upright picture's pixels are not clear, and where flat.
    static bool EnsureInk(Raster& u) {
        if (u.inkKnown) return true;
        void* pixels = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(u.texture, nullptr, &pixels, &pitch) != 0) return false;
        int x0, y0, x1, y1;
        sdl::InkBounds(static_cast<const uint32_t*>(pixels), u.fullW, u.fullH, pitch, x0, y0, x1, y1);
        sdl::FlatAreas(static_cast<const uint32_t*>(pixels), u.fullW, u.fullH, pitch, u.flat);
        SDL_UnlockTexture(u.texture);
        u.ink = {x0, y0, x1 - x0, y1 - y0};
        u.inkKnown = true;
        return true;
    }

    // Turns the upright picture's pixels through `pm` into the top-left tw x th of `t`,
    // whose (0, 0) lies at (ox, oy) from where the picture's top-left corner goes.
    bool Turn(Raster& u, const Linear& pm, float ox, float oy, int tw, int th, sdl::TurnedPicture& t) {
        void* from = nullptr;
        void* to = nullptr;
        int fromPitch = 0, toPitch = 0;
        if (SDL_LockTexture(u.texture, nullptr, &from, &fromPitch) != 0) return false;
        SDL_Rect area{0, 0, tw, th};
        if (SDL_LockTexture(t.texture, &area, &to, &toPitch) != 0) {
            SDL_UnlockTexture(u.texture);
            return false;
        }
        const double det = pm.det();
        sdl::PixelMap map;
        map.dux = pm.yy / det, map.duy = -pm.xy / det;
        map.dvx = -pm.yx / det, map.dvy = pm.xx / det;
        map.u0 = map.dux * ox + map.duy * oy;
        map.v0 = map.dvx * ox + map.dvy * oy;
        map.inkX0 = u.ink.x, map.inkY0 = u.ink.y, map.inkX1 = u.ink.x + u.ink.w, map.inkY1 = u.ink.y + u.ink.h;
        map.flat = u.flat.empty() ? nullptr : u.flat.data();
        sdl::TurnPixels(static_cast<const uint32_t*>(from), u.fullW, u.fullH, fromPitch, static_cast<uint32_t*>(to), tw, th,
                        toPitch, map);
        SDL_UnlockTexture(t.texture);
        SDL_UnlockTexture(u.texture);
        t.w = tw, t.h = th;
        return true;
    }

    void DrawSprite(const Camera& cam, SpriteRenderer& sr) {
        const Sprite& sp = (sr.material && sr.material->mainTexture) ? sr.material->mainTexture : sr.sprite;
        if (!sp) return;
        Vec2 ws = sr.worldSize();
        if (!(ws.x > 0) || !(ws.y > 0)) return;
        Color c = Mul(sr.color, RenderSettings::ambientLight);
        if (sr.material) c = Mul(c, sr.material->color);
        if (c.a <= 0) return;
        float visible = 1;
        if (sr.material) {
            auto it = sr.material->floats.find("_Cutoff");
            if (it != sr.material->floats.end()) visible = 1 - std::clamp(std::isfinite(it->second) ? it->second : 0.f, 0.f, 1.f);
        }
        if (visible <= 0) return;
        SpriteRasters* rs = RastersFor(*sp);
        if (!rs) return;
        const float sw = std::max(sp->widthPx, 1.f), sh = std::max(sp->heightPx, 1.f);
        Frame f = FrameOf(cam, sr.gameObject());
        Linear m;
        Vec2 p0;
        ImagePlacement(f, ws, sp->pivot, sw, sh, sr.flipX, sr.flipY, m, p0);
        float W = std::hypot(m.xx, m.yx) * sw, H = std::hypot(m.xy, m.yy) * sh;
        if (!(W > 0.01f) || !(H > 0.01f) || !std::isfinite(W + H + p0.x + p0.y)) return;
        SDL_Color tint = ToSdl(c);
        const bool turned = !NilTurn(m, sw, sh);
        bool done = turned ? DrawTurned(*sp, *rs, QuarterDegrees(m), p0, tint, visible)
                           : DrawUnturned(*sp, *rs, Unturned(m), p0, tint, visible);
        if (!done && turned) done = DrawTurnedFromUpright(*sp, *rs, QuarterDegrees(m), p0, tint, visible);
        if (!done) DrawScaled(*sp, *rs, m, p0, tint, visible);
    }

    // A picture at the sprite's whole-pixel size on screen; for art larger than the
    // screen only the part on screen (and a margin) is rasterised.
    bool DrawUnturned(SpriteAsset& sp, SpriteRasters& rs, const Linear& m, Vec2 p0, SDL_Color tint, float visible) {
        const float sw = std::max(sp.widthPx, 1.f), sh = std::max(sp.heightPx, 1.f);
        float W = std::fabs(m.xx) * sw, H = std::fabs(m.yy) * sh;
        int Wi = std::max(1, static_cast<int>(std::lround(W))), Hi = std::max(1, static_cast<int>(std::lround(H)));
        if (Wi > 8192 || Hi > 8192) return false;
        Linear map{std::copysign(Wi / sw, m.xx), 0, 0, std::copysign(Hi / sh, m.yy)};
        float fx = m.xx < 0 ? static_cast<float>(Wi) : 0.f, fy = m.yy < 0 ? static_cast<float>(Hi) : 0.f;
        int ox = static_cast<int>(std::lround(p0.x - fx)), oy = static_cast<int>(std::lround(p0.y - fy));
        int shownW = std::max(1, static_cast<int>(std::lround(Wi * visible)));
        // The part of the picture on screen.
        int x0 = std::max(0, -ox), y0 = std::max(0, -oy);
        int x1 = std::min(m.xx < 0 ? Wi : shownW, screenW_ - ox), y1 = std::min(Hi, screenH_ - oy);
        if (m.xx < 0) x0 = std::max(x0, Wi - shownW);
        if (x1 <= x0 || y1 <= y0) return true;  // off screen
        SDL_Rect need{x0, y0, x1 - x0, y1 - y0};
        const bool big = static_cast<int64_t>(Wi) * Hi > static_cast<int64_t>(screenW_) * screenH_;
        if (!big && (Wi > kMaxTextureSide || Hi > kMaxTextureSide)) return false;
        Raster* r = rs.Find(map, big ? need : SDL_Rect{0, 0, Wi, Hi}, frame_);
        if (!r && big) {
            // Big art: the part on screen and a margin. Its first picture is made at half
            // the size (a quarter of the work, for a quick first frame) and replaced by a
            // sharp one a few frames later; a moving one is drawn from the last picture
            // until it holds still.
            const bool first = rs.empty();
            if (!exact_ && !first && DrawCovering(rs, map, fx, fy, need, ox, oy, tint) && !MayMake(rs, map, 2)) return true;
            const float k = first && !exact_ ? 0.5f : 1.f;
            int mx = screenW_ / 16, my = screenH_ / 16;
            SDL_Rect part{static_cast<int>(std::max(0, x0 - mx) * k), static_cast<int>(std::max(0, y0 - my) * k), 0, 0};
            int fullW = static_cast<int>(std::ceil(Wi * k)), fullH = static_cast<int>(std::ceil(Hi * k));
            part.w = std::min(fullW, static_cast<int>(std::ceil((x1 + mx) * k))) - part.x;
            part.h = std::min(fullH, static_cast<int>(std::ceil((y1 + my) * k))) - part.y;
            r = Make(sp, rs, {map.xx * k, 0, 0, map.yy * k}, fx * k, fy * k, fullW, fullH, part);
            if (r && k < 1) return DrawCovering(rs, map, fx, fy, need, ox, oy, tint);
        } else if (!r && quickFirst_ && rs.empty() && !exact_) {
            // New art at half the size (a quarter of the work), sharpened in the frames after.
            const int hw = std::max(1, (Wi + 1) / 2), hh = std::max(1, (Hi + 1) / 2);
            const float kx = static_cast<float>(hw) / Wi, ky = static_cast<float>(hh) / Hi;
            if (!Make(sp, rs, {map.xx * kx, 0, 0, map.yy * ky}, fx * kx, fy * ky, hw, hh, {0, 0, hw, hh})) return false;
            return DrawCovering(rs, map, fx, fy, need, ox, oy, tint);
        } else if (!r && MayMake(rs, map)) {
            r = Make(sp, rs, map, fx, fy, Wi, Hi, {0, 0, Wi, Hi});
        }
        if (!r) return false;
        DrawCommand c;
        c.texture = r->texture;
        c.color = tint;
        c.wholeSource = need.x == r->part.x && need.y == r->part.y && need.w == r->part.w && need.h == r->part.h;
        c.src = {need.x - r->part.x, need.y - r->part.y, need.w, need.h};
        c.dst = {static_cast<float>(ox + need.x), static_cast<float>(oy + need.y), static_cast<float>(need.w),
                 static_cast<float>(need.h)};
        list_.commands.push_back(c);
        return true;
    }

    // Draws the `need` part of an unturned sprite (placed at ox, oy through `map` plus
    // fx, fy) from any unturned picture of it that holds that part, scaled; false when
    // none does.
    bool DrawCovering(SpriteRasters& rs, const Linear& map, float fx, float fy, const SDL_Rect& need, int ox, int oy,
                      SDL_Color tint) {
        for (Raster* r = rs.NextUnturned(nullptr); r; r = rs.NextUnturned(r)) {
            if ((r->map.xx < 0) != (map.xx < 0) || (r->map.yy < 0) != (map.yy < 0)) continue;
            float kx = r->map.xx / map.xx, ky = r->map.yy / map.yy;  // picture pixels per final pixel
            float u0 = (need.x - fx) * kx + r->fx - r->part.x, u1 = (need.x + need.w - fx) * kx + r->fx - r->part.x;
            float v0 = (need.y - fy) * ky + r->fy - r->part.y, v1 = (need.y + need.h - fy) * ky + r->fy - r->part.y;
            if (u0 < -0.5f || v0 < -0.5f || u1 > r->part.w + 0.5f || v1 > r->part.h + 0.5f) continue;
            int sx0 = std::max(0, static_cast<int>(std::floor(u0))), sy0 = std::max(0, static_cast<int>(std::floor(v0)));
            int sx1 = std::min(r->part.w, static_cast<int>(std::ceil(u1))), sy1 = std::min(r->part.h, static_cast<int>(std::ceil(v1)));
            if (sx1 <= sx0 || sy1 <= sy0) return true;
            DrawCommand c;
            c.texture = r->texture;
            c.color = tint;
            c.wholeSource = false;
            c.src = {sx0, sy0, sx1 - sx0, sy1 - sy0};
            c.dst = {ox + (sx0 + r->part.x - r->fx) / kx + fx, oy + (sy0 + r->part.y - r->fy) / ky + fy, (sx1 - sx0) / kx,
                     (sy1 - sy0) / ky};
            r->lastUsed = frame_;
            list_.commands.push_back(c);
            return true;
        }
        return false;
    }

    // A picture of the sprite already turned, placed at whole pixels.
    bool DrawTurned(SpriteAsset& sp, SpriteRasters& rs, const Linear& m, Vec2 p0, SDL_Color tint, float visible) {
        if (visible < 1) return false;
        const float sw = std::max(sp.widthPx, 1.f), sh = std::max(sp.heightPx, 1.f);
        float xs[4] = {0, m.xx * sw, m.xy * sh, m.xx * sw + m.xy * sh};
        float ys[4] = {0, m.yx * sw, m.yy * sh, m.yx * sw + m.yy * sh};
        float minX = *std::min_element(xs, xs + 4), maxX = *std::max_element(xs, xs + 4);
        float minY = *std::min_element(ys, ys + 4), maxY = *std::max_element(ys, ys + 4);
        int ox = static_cast<int>(std::floor(minX)) - 1, oy = static_cast<int>(std::floor(minY)) - 1;
        int tw = static_cast<int>(std::ceil(maxX)) + 1 - ox, th = static_cast<int>(std::ceil(maxY)) + 1 - oy;
        if (tw > kMaxTextureSide || th > kMaxTextureSide) return false;
        Raster* r = rs.Find(m, {0, 0, tw, th}, frame_);
        // Turns come and go with the animation: two frames at a turn earn it a picture;
        // where the drawer turns sprites itself, a turn held for two seconds.
        if (!r && MayMake(rs, m, rs.readable() ? kHeldTurnFrames : 2)) r = Make(sp, rs, m, static_cast<float>(-ox), static_cast<float>(-oy), tw, th, {0, 0, tw, th});
        if (!r) return false;
        DrawCommand c;
        c.texture = r->texture;
        c.color = tint;
        c.dst = {std::round(p0.x - r->fx), std::round(p0.y - r->fy), static_cast<float>(r->part.w),
                 static_cast<float>(r->part.h)};
        list_.commands.push_back(c);
        return true;
    }

    // A text's line height and width limit in pixels as `cam` draws it; false when it is
    // not drawn at all.
    bool TextPixels(const Camera& cam, const TextRenderer& tr, Frame& f, float& lineWorld, int& line, int& maxPx) {
        f = FrameOf(cam, tr.gameObject());
        float sy = std::hypot(f.ay.x, f.ay.y), sx = std::hypot(f.ax.x, f.ax.y);
        lineWorld = tr.characterSize * tr.scale;
        float linePx = lineWorld * sy;
        if (!(linePx >= 0.5f) || !std::isfinite(linePx) || linePx > 4096) return false;
        line = std::max(1, static_cast<int>(std::lround(linePx)));
        maxPx = tr.maxWidth > 0 ? std::max(1, static_cast<int>(tr.maxWidth * sx)) : 0;
        return true;
    }

    // The common line height of each row of texts this camera draws (TextRenderer::sizeGroup).
    void MeasureRows(const Camera& cam) {
        rows_.clear();
        for (const Item& it : items_) {
            auto* tr = dynamic_cast<TextRenderer*>(it.renderer);
            if (!tr || tr->sizeGroup == 0 || tr->text.empty()) continue;
            Frame f;
            float lineWorld = 0;
            int line = 0, maxPx = 0;
            if (!TextPixels(cam, *tr, f, lineWorld, line, maxPx)) continue;
            const int px = text_.FittedLinePx(tr, tr->text, tr->font, tr->bold, line, maxPx, tr->maxLines);
            auto row = std::find_if(rows_.begin(), rows_.end(), [&](const auto& r) { return r.first == tr->sizeGroup; });
            if (row == rows_.end()) rows_.push_back({tr->sizeGroup, px});
            else row->second = std::min(row->second, px);
        }
    }

    int RowPx(const TextRenderer& tr) const {
        if (tr.sizeGroup == 0) return 0;
        for (const auto& r : rows_)
            if (r.first == tr.sizeGroup) return r.second;
        return 0;
    }

    void DrawText(const Camera& cam, TextRenderer& tr) {
        if (tr.text.empty()) return;
        Color c = tr.color;
        if (tr.material) c = Mul(c, tr.material->color);
        if (c.a <= 0) return;
        Frame f;
        float lineWorld = 0;
        int line = 0, maxPx = 0;
        if (!TextPixels(cam, tr, f, lineWorld, line, maxPx)) return;
        int align = tr.anchor == TextAnchor::Left ? -1 : tr.anchor == TextAnchor::Right ? 1 : 0;
        sdl::TextImage img = text_.Get(&tr, tr.text, tr.font, tr.bold, line, maxPx, align, tr.maxLines, RowPx(tr));
        if (!img.texture) return;
        // Image pixels -> local units (the image was made at the rounded line height).
        float unit = lineWorld / static_cast<float>(line);
        float w = img.width * unit, h = img.height * unit;
        if (tr.maxWidth > 0 && w > tr.maxWidth) {
            h *= tr.maxWidth / w;
            w = tr.maxWidth;
        }
        float px = tr.anchor == TextAnchor::Left ? 0.f : tr.anchor == TextAnchor::Right ? 1.f : 0.5f;
        Linear m;
        Vec2 p0;
        ImagePlacement(f, {w, h}, {px, 0.5f}, static_cast<float>(img.width), static_cast<float>(img.height), false,
                       false, m, p0);
        CopyPlaced(img.texture, img.width, img.height, m, p0, ToSdl(c));
    }

    void Polygon(const std::vector<SDL_FPoint>& pts, Color c) {
        if (pts.size() < 3) return;
        SDL_Color col = ToSdl(c);
        DrawCommand cmd;
        cmd.kind = DrawCommand::Kind::Geometry;
        cmd.firstVertex = static_cast<int>(list_.vertices.size());
        cmd.firstIndex = static_cast<int>(list_.indices.size());
        for (const auto& p : pts) list_.vertices.push_back({p, col, {0, 0}});
        for (int i = 1; i + 1 < static_cast<int>(pts.size()); ++i) {
            list_.indices.push_back(0);
            list_.indices.push_back(i);
            list_.indices.push_back(i + 1);
        }
        cmd.vertexCount = static_cast<int>(pts.size());
        cmd.indexCount = static_cast<int>(list_.indices.size()) - cmd.firstIndex;
        list_.commands.push_back(cmd);
    }

    void Fill(float x, float y, float w, float h, SDL_Color col) {
        if (!(w > 0) || !(h > 0)) return;
        DrawCommand c;
        c.kind = DrawCommand::Kind::Fill;
        c.dst = {x, y, w, h};
        c.color = col;
        list_.commands.push_back(c);
    }

    // An unturned rect as plain fills (the software renderer fills boxes far faster
    // than it draws triangles); rounded corners as small fans.
    bool FillUnturned(const Camera& cam, const RectRenderer& rr, float hx, float hy, float r) {
        const GameObject& o = rr.gameObject();
        Vec3 a = cam.WorldToScreenPoint(o.TransformPoint({-hx, hy, 0}));
        Vec3 b = cam.WorldToScreenPoint(o.TransformPoint({hx, -hy, 0}));
        Vec3 c = cam.WorldToScreenPoint(o.TransformPoint({hx, hy, 0}));
        if (std::fabs(c.y - a.y) > 0.25f || std::fabs(b.x - c.x) > 0.25f) return false;  // turned
        float x0 = std::round(std::min(a.x, b.x)), x1 = std::round(std::max(a.x, b.x));
        float y0 = std::round(std::min(a.y, b.y)), y1 = std::round(std::max(a.y, b.y));
        float rx = std::round(r / hx * (x1 - x0) / 2), ry = std::round(r / hy * (y1 - y0) / 2);
        if (x1 < 0 || y1 < 0 || x0 > screenW_ || y0 > screenH_) return true;
        SDL_Color col = ToSdl(rr.color);
        Fill(x0, y0 + ry, x1 - x0, y1 - y0 - 2 * ry, col);
        Fill(x0 + rx, y0, x1 - x0 - 2 * rx, ry, col);
        Fill(x0 + rx, y1 - ry, x1 - x0 - 2 * rx, ry, col);
        if (rx <= 0 || ry <= 0) return true;
        // Corners in the order of their quarter turns on screen (y down).
        const Vec2 centers[4] = {{x1 - rx, y1 - ry}, {x0 + rx, y1 - ry}, {x0 + rx, y0 + ry}, {x1 - rx, y0 + ry}};
        constexpr int kSteps = 8;
        for (int k = 0; k < 4; ++k) {
            pts_.clear();
            pts_.push_back({centers[k].x, centers[k].y});
            for (int i = 0; i <= kSteps; ++i) {
                float t = (90.f * k + 90.f * i / kSteps) * kDegToRad;
                pts_.push_back({centers[k].x + rx * std::cos(t), centers[k].y + ry * std::sin(t)});
            }
            if (!CopyCorner(pts_, col)) Polygon(pts_, rr.color);
        }
        return true;
    }

    // A rounded corner (a fan about a whole-pixel centre) drawn once into a kept
    // picture and copied 1:1 from then on: the software renderer blends each triangle
    // through a scratch picture of its own. The fan lands in the picture moved by whole
    // pixels, which the rasteriser draws alike, and blends onto the screen the way the
    // triangles' scratch pictures do. False where it is not worth it (another renderer,
    // a new corner beyond the frame's few: a rect that changes size every frame).
    bool CopyCorner(const std::vector<SDL_FPoint>& fan, SDL_Color col) {
        if (!software_ || fan.size() > Corner::kMaxPoints) return false;
        float x0 = fan[0].x, y0 = fan[0].y, x1 = x0, y1 = y0;
        for (const SDL_FPoint& p : fan) {
            x0 = std::min(x0, p.x), y0 = std::min(y0, p.y);
            x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
        }
        const int ox = static_cast<int>(std::floor(x0)) - 1, oy = static_cast<int>(std::floor(y0)) - 1;
        Corner key;
        key.colour = col;
        key.points = static_cast<int>(fan.size());
        for (size_t i = 0; i < fan.size(); ++i)
            key.fan[i] = {fan[i].x - static_cast<float>(ox), fan[i].y - static_cast<float>(oy)};
        Corner* c = nullptr;
        for (Corner& k : corners_)
            if (k.Same(key)) c = &k;
        if (!c) c = MakeCorner(key, static_cast<int>(std::ceil(x1)) + 2 - ox, static_cast<int>(std::ceil(y1)) + 2 - oy);
        if (!c) return false;
        c->lastUsed = frame_;
        DrawCommand cmd;
        cmd.texture = c->texture;
        cmd.dst = {static_cast<float>(ox), static_cast<float>(oy), static_cast<float>(c->w), static_cast<float>(c->h)};
        list_.commands.push_back(cmd);
        return true;
    }

    Corner* MakeCorner(const Corner& key, int w, int h) {
        // A rect's four a frame (all of them for a screenshot).
        if (cornersFrame_ != frame_) cornersFrame_ = frame_, cornersMade_ = 0;
        if ((cornersMade_ >= 4 && !exact_) || w <= 0 || h <= 0 || w > 512 || h > 512) return nullptr;
        ++cornersMade_;
        if (corners_.size() >= kMaxCorners) {
            auto oldest = std::min_element(corners_.begin(), corners_.end(),
                                           [](const Corner& a, const Corner& b) { return a.lastUsed < b.lastUsed; });
            if (oldest->lastUsed == frame_) return nullptr;
            SDL_DestroyTexture(oldest->texture);
            corners_.erase(oldest);
        }
        SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
        if (!t) return nullptr;
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_Texture* was = SDL_GetRenderTarget(renderer_);
        bool ok = SDL_SetRenderTarget(renderer_, t) == 0;
        if (ok) {
            // The fan's colour and alpha as they are, over clear: the copy blends them.
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
            SDL_RenderClear(renderer_);
            SDL_Vertex v[Corner::kMaxPoints];
            int idx[3 * Corner::kMaxPoints];
            int n = 0;
            for (int i = 0; i < key.points; ++i) v[i] = {key.fan[i], key.colour, {0, 0}};
            for (int i = 1; i + 1 < key.points; ++i) idx[n++] = 0, idx[n++] = i, idx[n++] = i + 1;
            ok = SDL_RenderGeometry(renderer_, nullptr, v, key.points, idx, n) == 0;
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
            SDL_SetRenderTarget(renderer_, was);
        }
        if (!ok) {
            SDL_DestroyTexture(t);
            return nullptr;
        }
        Corner c = key;
        c.texture = t;
        c.w = w, c.h = h;
        corners_.push_back(c);
        contentChanged_ = true;
        return &corners_.back();
    }

    void DrawRect(const Camera& cam, RectRenderer& rr) {
        if (rr.color.a <= 0 || !(rr.size.x > 0) || !(rr.size.y > 0)) return;
        const GameObject& o = rr.gameObject();
        float hx = rr.size.x / 2, hy = rr.size.y / 2;
        float r = std::clamp(rr.cornerRadius, 0.f, std::min(hx, hy));
        if (FillUnturned(cam, rr, hx, hy, r)) return;
        local_.clear();
        if (r <= 0) {
            local_.insert(local_.end(), {{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}});
        } else {
            const Vec2 centers[4] = {{hx - r, -hy + r}, {hx - r, hy - r}, {-hx + r, hy - r}, {-hx + r, -hy + r}};
            constexpr int kSteps = 8;
            for (int k = 0; k < 4; ++k)
                for (int i = 0; i <= kSteps; ++i) {
                    float a = (k * 90.f - 90.f + 90.f * i / kSteps) * kDegToRad;
                    local_.push_back({centers[k].x + r * std::cos(a), centers[k].y + r * std::sin(a)});
                }
        }
        pts_.clear();
        for (Vec2 p : local_) {
            Vec3 s = cam.WorldToScreenPoint(o.TransformPoint({p.x, p.y, 0}));
            pts_.push_back({s.x, s.y});
        }
        Polygon(pts_, rr.color);
    }

    float PixelsPerUnit(const Camera& cam, Vec3 at) const {
        Vec3 a = cam.WorldToScreenPoint(at), b = cam.WorldToScreenPoint(at + Vec3{1, 0, 0});
        return std::fabs(b.x - a.x);
    }

    void DrawLine(const Camera& cam, LineRenderer& lr) {
        if (lr.points.size() < 2 || lr.color.a <= 0) return;
        for (size_t i = 0; i + 1 < lr.points.size(); ++i) {
            Vec3 a = cam.WorldToScreenPoint(lr.points[i]), b = cam.WorldToScreenPoint(lr.points[i + 1]);
            float half = lr.width * PixelsPerUnit(cam, lr.points[i]) / 2;
            float dx = b.x - a.x, dy = b.y - a.y, len = std::sqrt(dx * dx + dy * dy);
            if (len < 1e-4f || !(half > 0)) continue;
            float nx = -dy / len * half, ny = dx / len * half;
            // Segments overlap by half a width so the joints show no notch.
            float ex = dx / len * half, ey = dy / len * half;
            pts_.clear();
            pts_.insert(pts_.end(), {{a.x + nx - (i ? ex : 0), a.y + ny - (i ? ey : 0)},
                                     {b.x + nx + ex, b.y + ny + ey},
                                     {b.x - nx + ex, b.y - ny + ey},
                                     {a.x - nx - (i ? ex : 0), a.y - ny - (i ? ey : 0)}});
            Polygon(pts_, lr.color);
        }
    }

    SDL_Texture* Dot() {
        if (dot_) return dot_;
        constexpr int kSize = 32;
        std::vector<uint32_t> px(kSize * kSize);
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                float dx = (x + 0.5f) / kSize * 2 - 1, dy = (y + 0.5f) / kSize * 2 - 1;
                float d = std::sqrt(dx * dx + dy * dy);
                float a = std::clamp(1 - d, 0.f, 1.f);
                a = a * a * (3 - 2 * a);  // soft edge
                px[y * kSize + x] = (static_cast<uint32_t>(a * 255) << 24) | 0xFFFFFF;
            }
        dot_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kSize, kSize);
        if (dot_) {
            SDL_UpdateTexture(dot_, nullptr, px.data(), kSize * 4);
            SDL_SetTextureBlendMode(dot_, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(dot_, SDL_ScaleModeLinear);
            contentChanged_ = true;
        }
        return dot_;
    }

    void DrawParticles(const Camera& cam, ParticleSystem& ps) {
        if (ps.particles.empty()) return;
        SDL_Texture* tex = nullptr;
        int tw = 0, th = 0;
        if (ps.sprite) {
            if (SpriteRasters* rs = RastersFor(*ps.sprite)) {
                float ppu = PixelsPerUnit(cam, ps.gameObject().position());
                float need = ps.startSize * ppu / std::max(ps.sprite->widthPx, 1.f);
                if (Raster* u = UprightFor(*ps.sprite, *rs, need)) tex = u->texture, tw = u->fullW, th = u->fullH;
            }
        }
        if (!tex) tex = Dot();
        if (!tex) return;
        if (!ps.sprite) tw = th = 32;
        float aspect = tw > 0 ? static_cast<float>(th) / tw : 1;
        for (const Particle& p : ps.particles) {
            Vec3 s = cam.WorldToScreenPoint(p.position);
            float size = p.size * PixelsPerUnit(cam, p.position);
            if (!(size > 0.2f) || p.color.a <= 0) continue;
            DrawCommand c;
            c.texture = tex;
            c.color = ToSdl(ps.sprite ? Mul(p.color, RenderSettings::ambientLight) : p.color);
            c.dst = {s.x - size / 2, s.y - size * aspect / 2, size, size * aspect};
            list_.commands.push_back(c);
        }
    }

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    bool owns_;
    std::vector<uint8_t> capture_;
    uint64_t id_ = 0;
    sdl::TextDrawer text_;
    SDL_Texture* dot_ = nullptr;
    Log* log_ = nullptr;
    std::vector<Item> items_;
    std::vector<std::pair<int, int>> rows_;  // size group -> common line height, this camera
    std::vector<Camera*> cams_;
    std::vector<Vec2> local_;
    std::vector<SDL_FPoint> pts_;
    sdl::DrawList list_;
    std::vector<std::weak_ptr<SpriteRasters>> known_;
    std::vector<Corner> corners_;
    uint64_t cornersFrame_ = ~0ull;
    int cornersMade_ = 0;
    const Camera* cam_ = nullptr;
    float camZ_ = 0;
    size_t tree_ = 0;
    int screenW_ = 0, screenH_ = 0;
    uint64_t frame_ = 0;
    int budget_ = 0;
    double pictureBudgetMs_ = 0;
    bool quickFirst_ = false;
    std::chrono::steady_clock::time_point picturesStarted_;
    int picturesMade_ = 0;
    bool exact_ = false;
    bool software_ = false;  // pictures' pixels can be read back (turned by us)
    bool contentChanged_ = false;
    bool skipUnchanged_ = false;
    bool waitingForArt_ = false;
    bool hashValid_ = false;
    uint64_t lastHash_ = 0;
    uint64_t skipped_ = 0;
    std::string overlay_;
};

}  // namespace

SDL_Renderer* sdl::RendererOf(Drawer& drawer) {
    auto* d = dynamic_cast<SdlDrawer*>(&drawer);
    return d ? d->renderer() : nullptr;
}

const sdl::DrawList* sdl::LastDrawList(Drawer& drawer) {
    auto* d = dynamic_cast<SdlDrawer*>(&drawer);
    return d ? &d->list() : nullptr;
}

std::unique_ptr<Drawer> sdl::MakeDrawer(SDL_Window* window, SDL_Renderer* renderer, bool ownsWindow) {
    return std::make_unique<SdlDrawer>(window, renderer, ownsWindow);
}

std::unique_ptr<Drawer> MakeOffscreenDrawer(int width, int height) {
    // Both hints must be in place before video starts: no display, and no detour of
    // every frame through an OpenGL texture.
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (!driver || std::string(driver) != "dummy") setenv("SDL_VIDEODRIVER", "offscreen", 1);
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "purrlo: no offscreen video: %s\n", SDL_GetError());
        return nullptr;
    }
    width = std::clamp(width, 1, 8192);
    height = std::clamp(height, 1, 8192);
    SDL_Window* window = SDL_CreateWindow("purrlo", 0, 0, width, height, 0);
    if (!window) {
        std::fprintf(stderr, "purrlo: no offscreen window: %s\n", SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        std::fprintf(stderr, "purrlo: no software renderer: %s\n", SDL_GetError());
        SDL_DestroyWindow(window);
        return nullptr;
    }
    return sdl::MakeDrawer(window, renderer, true);
}

}  // namespace purrlo
