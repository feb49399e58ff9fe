// The drawer: every camera by depth, every visible renderer in its culling mask, in
// sorting-layer / order / distance / tree order, through the SDL 2D renderer.
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <set>

#include "platform/backend.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/particles.h"
#include "platform/render.h"
#include "platform/sdl/sdl_internal.h"

namespace purrlo {

namespace {

// Textures made for sprites live in the sprite assets (shared between scenes); they
// are only valid while the renderer that made them exists.
std::set<uint64_t>& LiveRenderers() {
    static auto* live = new std::set<uint64_t>();
    return *live;
}

struct SpriteTexture {
    uint64_t renderer = 0;
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    float scale = 0;
    bool failed = false;
    ~SpriteTexture() {
        if (texture && LiveRenderers().count(renderer)) SDL_DestroyTexture(texture);
    }
};

Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(std::isfinite(v) ? v : 1.f, 0.f, 1.f) * 255)); }

Color Mul(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

struct Item {
    Renderer* renderer;
    int layer;
    int order;
    float distance;
    size_t tree;
};

constexpr float kMaxTextureSide = 4096;

class SdlDrawer final : public Drawer {
public:
    SdlDrawer(SDL_Window* window, SDL_Renderer* renderer, bool owns)
        : window_(window), renderer_(renderer), owns_(owns), text_(renderer) {
        static uint64_t next = 1;
        id_ = next++;
        LiveRenderers().insert(id_);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    }
    ~SdlDrawer() override {
        if (dot_) SDL_DestroyTexture(dot_);
        LiveRenderers().erase(id_);
        if (owns_) {
            SDL_DestroyRenderer(renderer_);
            SDL_DestroyWindow(window_);
        }
    }

    void DrawFrame(Engine& engine) override {
        Render(engine);
        SDL_RenderPresent(renderer_);
    }

    bool SaveScreenshot(Engine& engine, const std::string& path) override {
        Render(engine);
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
        if (owns_ && width > 0 && height > 0) SDL_SetWindowSize(window_, width, height);
    }

private:
    void Render(Engine& engine) {
        if (owns_) {  // offscreen: the picture follows the engine's screen size
            int w = 0, h = 0;
            SDL_GetWindowSize(window_, &w, &h);
            if (w != engine.screen().width || h != engine.screen().height) Resize(engine.screen().width, engine.screen().height);
        }
        log_ = &engine.log();
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        for (Camera* cam : engine.cameras()) {
            if (!cam || !cam->enabled || !cam->gameObject().activeInHierarchy()) continue;
            if (cam->clearBackground) {
                SDL_SetRenderDrawColor(renderer_, Byte(cam->background.r), Byte(cam->background.g), Byte(cam->background.b), 255);
                SDL_RenderClear(renderer_);
            }
            DrawCamera(engine, *cam);
        }
        text_.EndFrame();
    }

    void DrawCamera(Engine& engine, const Camera& cam) {
        items_.clear();
        const float camZ = cam.gameObject().position().z;
        size_t tree = 0;
        engine.world().ForEach(
            [&](GameObject& o) {
                ++tree;
                if (o.layer < 0 || o.layer > 31 || !((cam.cullingMask >> o.layer) & 1u)) return;
                for (auto& c : o.components()) {
                    auto* r = dynamic_cast<Renderer*>(c.get());
                    if (!r || !r->enabled || !r->visible) continue;
                    items_.push_back({r, SortingLayers::Index(r->sortingLayer), r->sortingOrder, o.position().z - camZ, tree});
                }
            },
            false);
        std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
            if (a.layer != b.layer) return a.layer < b.layer;
            if (a.order != b.order) return a.order < b.order;
            if (a.distance != b.distance) return a.distance > b.distance;
            return a.tree < b.tree;
        });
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
        float sx() const { return ax.Length(); }
        float sy() const { return ay.Length(); }
    };
    static Frame FrameOf(const Camera& cam, const GameObject& o) {
        Vec3 p0 = o.position();
        Vec3 s0 = cam.WorldToScreenPoint(p0);
        Vec3 sx = cam.WorldToScreenPoint(o.TransformPoint({1, 0, 0}));
        Vec3 sy = cam.WorldToScreenPoint(o.TransformPoint({0, 1, 0}));
        return {{s0.x, s0.y}, {sx.x - s0.x, sx.y - s0.y}, {sy.x - s0.x, sy.y - s0.y}};
    }

    // Copies `tex` (or its left `visible` part) into a box whose `pivot` (0..1 from the
    // lower-left) sits on the frame's origin, turned and mirrored like the frame.
    void Blit(SDL_Texture* tex, int texW, int texH, const Frame& f, float w, float h, Vec2 pivot, bool flipX, bool flipY,
              float visible = 1) {
        float W = w * f.sx(), H = h * f.sy();
        if (!(W > 0.01f) || !(H > 0.01f) || !std::isfinite(W) || !std::isfinite(H) || visible <= 0) return;
        // Within half a pixel of the texture's own size: draw it 1:1, which spares the
        // software renderer a scaled (and filtered) copy.
        if (std::fabs(W * visible - texW * visible) < 0.5f && std::fabs(H - texH) < 0.5f) W = static_cast<float>(texW), H = static_cast<float>(texH);
        float angle = std::atan2(f.ax.y, f.ax.x) * 57.29578f;
        bool mirrored = f.ax.x * f.ay.y - f.ax.y * f.ay.x > 0;
        float py = mirrored ? 1 - pivot.y : pivot.y;
        int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | ((flipY != mirrored) ? SDL_FLIP_VERTICAL : 0);
        SDL_FRect dst{f.origin.x - pivot.x * W, f.origin.y - (1 - py) * H, W * visible, H};
        SDL_Rect src{0, 0, std::max(1, static_cast<int>(std::lround(texW * visible))), texH};
        if (std::fabs(angle) < 0.01f && flip == 0) {
            SDL_RenderCopyF(renderer_, tex, visible < 1 ? &src : nullptr, &dst);
        } else {
            SDL_FPoint center{pivot.x * W, (1 - py) * H};
            SDL_RenderCopyExF(renderer_, tex, visible < 1 ? &src : nullptr, &dst, angle, &center,
                              static_cast<SDL_RendererFlip>(flip));
        }
    }

    SpriteTexture* TextureFor(SpriteAsset& sp, float needScale) {
        auto* t = static_cast<SpriteTexture*>(sp.texture.get());
        if (t && t->renderer != id_) t = nullptr;
        if (t && (t->failed || needScale <= t->scale * 1.25f)) return t->failed ? nullptr : t;
        float maxScale = kMaxTextureSide / std::max({sp.widthPx, sp.heightPx, 1.f});
        float scale = std::clamp(needScale, 1.f / std::max({sp.widthPx, sp.heightPx, 1.f}), maxScale);
        if (t && scale <= t->scale) return t;
        auto fresh = std::make_shared<SpriteTexture>();
        fresh->renderer = id_;
        int w = 0, h = 0;
        std::vector<uint32_t> pixels;
        std::string error;
        if (sp.svgData.empty() || !sdl::RasterizeSvg(sp.svgData, scale, w, h, pixels, error)) {
            fresh->failed = true;
            if (log_) log_->Once("sprite-raster:" + sp.path, "sprite " + sp.path + " cannot be drawn: " +
                                                                 (sp.svgData.empty() ? std::string("no SVG data") : error));
        } else {
            fresh->texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
            if (fresh->texture) {
                SDL_UpdateTexture(fresh->texture, nullptr, pixels.data(), w * 4);
                SDL_SetTextureBlendMode(fresh->texture, SDL_BLENDMODE_BLEND);
                SDL_SetTextureScaleMode(fresh->texture, SDL_ScaleModeLinear);
            } else {
                fresh->failed = true;
            }
            fresh->width = w;
            fresh->height = h;
            fresh->scale = scale;
        }
        sp.texture = fresh;
        sp.textureScale = fresh->scale;
        return fresh->failed ? nullptr : fresh.get();
    }

    static void Tint(SDL_Texture* t, Color c) {
        SDL_SetTextureColorMod(t, Byte(c.r), Byte(c.g), Byte(c.b));
        SDL_SetTextureAlphaMod(t, Byte(c.a));
    }

    void DrawSprite(const Camera& cam, SpriteRenderer& sr) {
        const Sprite& sp = (sr.material && sr.material->mainTexture) ? sr.material->mainTexture : sr.sprite;
        if (!sp) return;
        Vec2 ws = sr.worldSize();
        if (!(ws.x > 0) || !(ws.y > 0)) return;
        Color c = Mul(sr.color, RenderSettings::ambientLight);
        if (sr.material) c = Mul(c, sr.material->color);
        if (c.a <= 0) return;
        Frame f = FrameOf(cam, sr.gameObject());
        float W = ws.x * f.sx(), H = ws.y * f.sy();
        if (!(W > 0.01f) || !(H > 0.01f)) return;
        float need = std::max(W / std::max(sp->widthPx, 1.f), H / std::max(sp->heightPx, 1.f));
        SpriteTexture* t = TextureFor(*sp, need);
        if (!t) return;
        float visible = 1;
        if (sr.material) {
            auto it = sr.material->floats.find("_Cutoff");
            if (it != sr.material->floats.end()) visible = 1 - std::clamp(std::isfinite(it->second) ? it->second : 0.f, 0.f, 1.f);
        }
        Tint(t->texture, c);
        Blit(t->texture, t->width, t->height, f, ws.x, ws.y, sp->pivot, sr.flipX, sr.flipY, visible);
    }

    void DrawText(const Camera& cam, TextRenderer& tr) {
        if (tr.text.empty()) return;
        Color c = tr.color;
        if (tr.material) c = Mul(c, tr.material->color);
        if (c.a <= 0) return;
        Frame f = FrameOf(cam, tr.gameObject());
        float lineWorld = tr.characterSize * tr.scale;
        float linePx = lineWorld * f.sy();
        if (!(linePx >= 0.5f) || !std::isfinite(linePx) || linePx > 4096) return;
        int line = std::max(1, static_cast<int>(std::lround(linePx)));
        int maxPx = tr.maxWidth > 0 ? std::max(1, static_cast<int>(tr.maxWidth * f.sx())) : 0;
        int align = tr.anchor == TextAnchor::Left ? -1 : tr.anchor == TextAnchor::Right ? 1 : 0;
        sdl::TextImage img = text_.Get(&tr, tr.text, tr.font, tr.bold, line, maxPx, align, tr.maxLines);
        if (!img.texture) return;
        // Image pixels -> local units (the image was made at the rounded line height).
        float unit = lineWorld / static_cast<float>(line);
        float w = img.width * unit, h = img.height * unit;
        if (tr.maxWidth > 0 && w > tr.maxWidth) {
            h *= tr.maxWidth / w;
            w = tr.maxWidth;
        }
        float px = tr.anchor == TextAnchor::Left ? 0.f : tr.anchor == TextAnchor::Right ? 1.f : 0.5f;
        Tint(img.texture, c);
        Blit(img.texture, img.width, img.height, f, w, h, {px, 0.5f}, false, false);
    }

    void Polygon(const std::vector<SDL_FPoint>& pts, Color c) {
        if (pts.size() < 3) return;
        SDL_Color col{Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)};
        verts_.clear();
        for (const auto& p : pts) verts_.push_back({p, col, {0, 0}});
        indices_.clear();
        for (int i = 1; i + 1 < static_cast<int>(pts.size()); ++i) {
            indices_.push_back(0);
            indices_.push_back(i);
            indices_.push_back(i + 1);
        }
        SDL_RenderGeometry(renderer_, nullptr, verts_.data(), static_cast<int>(verts_.size()), indices_.data(),
                           static_cast<int>(indices_.size()));
    }

    void DrawRect(const Camera& cam, RectRenderer& rr) {
        if (rr.color.a <= 0 || !(rr.size.x > 0) || !(rr.size.y > 0)) return;
        const GameObject& o = rr.gameObject();
        float hx = rr.size.x / 2, hy = rr.size.y / 2;
        float r = std::clamp(rr.cornerRadius, 0.f, std::min(hx, hy));
        std::vector<Vec2> local;
        if (r <= 0) {
            local = {{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}};
        } else {
            const Vec2 centers[4] = {{hx - r, -hy + r}, {hx - r, hy - r}, {-hx + r, hy - r}, {-hx + r, -hy + r}};
            constexpr int kSteps = 8;
            for (int k = 0; k < 4; ++k)
                for (int i = 0; i <= kSteps; ++i) {
                    float a = (k * 90.f - 90.f + 90.f * i / kSteps) * kDegToRad;
                    local.push_back({centers[k].x + r * std::cos(a), centers[k].y + r * std::sin(a)});
                }
        }
        std::vector<SDL_FPoint> pts;
        for (Vec2 p : local) {
            Vec3 s = cam.WorldToScreenPoint(o.TransformPoint({p.x, p.y, 0}));
            pts.push_back({s.x, s.y});
        }
        Polygon(pts, rr.color);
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
            Polygon({{a.x + nx - (i ? ex : 0), a.y + ny - (i ? ey : 0)},
                     {b.x + nx + ex, b.y + ny + ey},
                     {b.x - nx + ex, b.y - ny + ey},
                     {a.x - nx - (i ? ex : 0), a.y - ny - (i ? ey : 0)}},
                    lr.color);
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
        }
        return dot_;
    }

    void DrawParticles(const Camera& cam, ParticleSystem& ps) {
        if (ps.particles.empty()) return;
        SDL_Texture* tex = nullptr;
        int tw = 0, th = 0;
        if (ps.sprite) {
            float ppu = PixelsPerUnit(cam, ps.gameObject().position());
            float need = ps.startSize * ppu / std::max(ps.sprite->widthPx, 1.f);
            if (SpriteTexture* t = TextureFor(*ps.sprite, need)) tex = t->texture, tw = t->width, th = t->height;
        }
        if (!tex) tex = Dot();
        if (!tex) return;
        if (!ps.sprite) SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
        for (const Particle& p : ps.particles) {
            Vec3 s = cam.WorldToScreenPoint(p.position);
            float size = p.size * PixelsPerUnit(cam, p.position);
            if (!(size > 0.2f) || p.color.a <= 0) continue;
            Tint(tex, ps.sprite ? Mul(p.color, RenderSettings::ambientLight) : p.color);
            float aspect = tw > 0 ? static_cast<float>(th) / tw : 1;
            SDL_FRect dst{s.x - size / 2, s.y - size * aspect / 2, size, size * aspect};
            SDL_RenderCopyF(renderer_, tex, nullptr, &dst);
        }
    }

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    bool owns_;
    uint64_t id_ = 0;
    sdl::TextDrawer text_;
    SDL_Texture* dot_ = nullptr;
    Log* log_ = nullptr;
    std::vector<Item> items_;
    std::vector<SDL_Vertex> verts_;
    std::vector<int> indices_;
};

}  // namespace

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
