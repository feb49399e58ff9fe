// The drawer, through real offscreen screenshots: SVG colours, tints, the fill bar,
// draw order, turning and mirroring, text without missing-glyph boxes, rounded rects.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/frame_capture.h"
#include "platform/particles.h"
#include "platform/render.h"
#include "platform/sdl/sdl_internal.h"
#include "platform/sdl/sprite_rasters.h"
#include "platform/text_shaping.h"

using namespace purrlo;

namespace {

struct Rgb {
    int r, g, b;
};

std::string SquareSvg(const std::string& fill, const std::string& extra = "") {
    return "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100'><rect width='100' height='100' fill='" +
           fill + "' " + extra + "/></svg>";
}
// Left half red, right half green: shows mirroring and turning.
const char* kHalves =
    "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100'>"
    "<rect width='50' height='100' fill='#ff0000'/><rect x='50' width='50' height='100' fill='#00ff00'/></svg>";

Sprite MakeSprite(const std::string& svg, float w = 100, float h = 100) {
    auto s = std::make_shared<SpriteAsset>();
    s->path = "test.svg";
    s->svgData = svg;
    s->widthPx = w;
    s->heightPx = h;
    return s;
}

class RenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        RenderSettings::ambientLight = Color::White();
        drawer.reset();
        engine.reset();
        engine = std::make_unique<Engine>(std::make_unique<MemoryStore>(), std::make_unique<ManualClock>(), 1);
        engine->screen().width = 200;
        engine->screen().height = 200;
        GameObject& c = engine->world().Create("Main Camera");
        c.tag = "MainCamera";
        c.localPosition = {0, 0, -10};
        cam = &c.Add<Camera>();
        cam->orthographicSize = 1;  // 100 px per world unit on a 200 px screen
        cam->background = {0, 0, 1, 1};
        drawer = MakeOffscreenDrawer(200, 200);
        ASSERT_NE(drawer, nullptr);
        path = (std::filesystem::temp_directory_path() / ("purrlo_render_" + std::to_string(::getpid()) + ".png")).string();
    }
    void TearDown() override {
        RenderSettings::ambientLight = Color::White();
        std::remove(path.c_str());
    }

    SpriteRenderer& AddSprite(const std::string& name, const std::string& svg, Vec3 at = {0, 0, 0}) {
        GameObject& o = engine->world().Create(name);
        o.localPosition = at;
        auto& sr = o.Add<SpriteRenderer>();
        sr.sprite = MakeSprite(svg);
        return sr;
    }

    // Draws the frame and reads the PNG back.
    void Shoot() {
        ASSERT_TRUE(drawer->SaveScreenshot(*engine, path));
        SDL_Surface* raw = IMG_Load(path.c_str());
        ASSERT_NE(raw, nullptr);
        if (shot) SDL_FreeSurface(shot);
        shot = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(raw);
        ASSERT_NE(shot, nullptr);
    }
    Rgb At(int x, int y) const {
        uint32_t p = static_cast<const uint32_t*>(shot->pixels)[y * (shot->pitch / 4) + x];
        return {static_cast<int>((p >> 16) & 255), static_cast<int>((p >> 8) & 255), static_cast<int>(p & 255)};
    }
    void ExpectNear(int x, int y, Rgb want, int tol = 6) const {
        Rgb got = At(x, y);
        EXPECT_NEAR(got.r, want.r, tol) << "at " << x << "," << y;
        EXPECT_NEAR(got.g, want.g, tol) << "at " << x << "," << y;
        EXPECT_NEAR(got.b, want.b, tol) << "at " << x << "," << y;
    }
    // Pixels of the area that differ clearly from the background colour.
    int Ink(int x0, int y0, int x1, int y1, Rgb bg) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                Rgb p = At(x, y);
                if (std::abs(p.r - bg.r) + std::abs(p.g - bg.g) + std::abs(p.b - bg.b) > 120) ++n;
            }
        return n;
    }

    std::unique_ptr<Engine> engine;
    Camera* cam = nullptr;
    std::unique_ptr<Drawer> drawer;
    std::string path;
    SDL_Surface* shot = nullptr;

public:
    ~RenderTest() override {
        if (shot) SDL_FreeSurface(shot);
    }
};

TEST_F(RenderTest, SvgSpriteIsRasterisedWithItsColoursAndTints) {
    struct Case {
        const char* what;
        std::string svg;
        Color sprite, material, ambient;
        Rgb centre;
    };
    const Color W = Color::White();
    const Case cases[] = {
        {"plain red", SquareSvg("#ff0000"), W, W, W, {255, 0, 0}},
        // Cairo hands out premultiplied pixels; half-transparent red over blue must blend evenly.
        {"half transparent", SquareSvg("#ff0000", "fill-opacity='0.5'"), W, W, W, {128, 0, 127}},
        {"sprite colour", SquareSvg("#ffffff"), {0, 1, 0, 1}, W, W, {0, 255, 0}},
        {"material colour", SquareSvg("#ffffff"), W, {1, 1, 0, 1}, W, {255, 255, 0}},
        {"dark room", SquareSvg("#ffffff"), W, W, {0.5f, 0.5f, 0.5f, 1}, {128, 128, 128}},
        {"faded", SquareSvg("#ffffff"), {1, 1, 1, 0.5f}, W, W, {128, 128, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        auto& sr = AddSprite("square", c.svg);
        sr.color = c.sprite;
        sr.material = std::make_shared<Material>();
        sr.material->color = c.material;
        RenderSettings::ambientLight = c.ambient;
        Shoot();
        ExpectNear(100, 100, c.centre);
        ExpectNear(60, 60, c.centre);
        ExpectNear(30, 100, {0, 0, 255});  // 1x1 world unit square: x 50..150
        ExpectNear(100, 170, {0, 0, 255});
    }
}

TEST_F(RenderTest, CutoffHidesTheRightPartLikeAFillBar) {
    auto& sr = AddSprite("bar", SquareSvg("#ffffff"));
    sr.material = std::make_shared<Material>();
    for (float cutoff : {0.f, 0.25f, 0.75f, 1.f}) {
        SCOPED_TRACE(cutoff);
        sr.material->SetFloat("_Cutoff", cutoff);
        Shoot();
        int edge = 50 + static_cast<int>(100 * (1 - cutoff));  // first hidden column
        if (cutoff < 1) ExpectNear(edge - 4, 100, {255, 255, 255});
        if (cutoff > 0) ExpectNear(edge + 3, 100, {0, 0, 255});
        ExpectNear(edge + 3 > 150 ? 160 : 155, 100, {0, 0, 255});
    }
}

TEST_F(RenderTest, DrawOrderFollowsLayerThenOrderThenDistanceThenTree) {
    SortingLayers::Define({"IzaSvega", "Zadnji", "Default", "ispred", "TextMeni", "UI"});
    struct Side {
        const char* layer;
        int order;
        float z;
    };
    struct Case {
        Side red, green;  // green is made second (later in the tree)
        Rgb top;
    };
    const Case cases[] = {
        {{"Default", 0, 0}, {"Default", 0, 0}, {0, 255, 0}},    // tie: tree order
        {{"ispred", 0, 0}, {"Default", 5, 0}, {255, 0, 0}},     // layer beats order
        {{"Default", 2, 0}, {"Default", 1, 0}, {255, 0, 0}},    // order
        {{"Default", 0, -1}, {"Default", 0, 2}, {255, 0, 0}},   // farther z first, nearer on top
        {{"Unknown", 0, 0}, {"Zadnji", 0, 0}, {255, 0, 0}},     // unknown layer draws as Default
    };
    for (const Case& c : cases) {
        SetUp();
        auto& r = AddSprite("red", SquareSvg("#ff0000"), {0, 0, c.red.z});
        r.sortingLayer = c.red.layer;
        r.sortingOrder = c.red.order;
        auto& g = AddSprite("green", SquareSvg("#00ff00"), {0, 0, c.green.z});
        g.sortingLayer = c.green.layer;
        g.sortingOrder = c.green.order;
        Shoot();
        SCOPED_TRACE(std::string(c.red.layer) + "/" + c.green.layer);
        ExpectNear(100, 100, c.top);
    }
}

TEST_F(RenderTest, FlipsTurnsAndMirrorsAboutThePivot) {
    struct Case {
        const char* what;
        bool flipX;
        float angleZ;
        Vec3 scale;
        Rgb left, right;
    };
    const Rgb R{255, 0, 0}, G{0, 255, 0};
    const Case cases[] = {
        {"as drawn", false, 0, {1, 1, 1}, R, G},
        {"flipX", true, 0, {1, 1, 1}, G, R},
        {"half turn", false, 180, {1, 1, 1}, G, R},
        {"negative x scale", false, 0, {-1, 1, 1}, G, R},
        {"negative y scale", false, 0, {1, -1, 1}, R, G},
        {"flip and mirror cancel", true, 0, {-1, 1, 1}, R, G},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        auto& sr = AddSprite("halves", kHalves);
        sr.flipX = c.flipX;
        sr.gameObject().localEulerAngles = {0, 0, c.angleZ};
        sr.gameObject().localScale = c.scale;
        Shoot();
        ExpectNear(70, 100, c.left);
        ExpectNear(130, 100, c.right);
    }
    // A quarter turn counter-clockwise (world y up) puts the red half at the bottom.
    engine->world().ClearSceneObjects();
    SetUp();
    AddSprite("halves", kHalves).gameObject().localEulerAngles = {0, 0, 90};
    Shoot();
    ExpectNear(100, 130, R);
    ExpectNear(100, 70, G);
    // Non-uniform scale stretches the square into a wide bar.
    engine->world().ClearSceneObjects();
    SetUp();
    AddSprite("wide", SquareSvg("#ff0000")).gameObject().localScale = {1.8f, 0.4f, 1};
    Shoot();
    ExpectNear(15, 100, R);
    ExpectNear(100, 70, {0, 0, 255});
}

// How the copies of the last drawn frame were made: 1:1 at whole pixels, or not.
struct CopyKinds {
    int oneToOne = 0, other = 0;
};
CopyKinds Copies(Drawer& d) {
    CopyKinds k;
    for (const auto& c : sdl::LastDrawList(d)->commands)
        if (c.kind == sdl::DrawCommand::Kind::Copy) (c.oneToOne() ? k.oneToOne : k.other)++;
    return k;
}

// Quick first pictures: new art is pictured at half size and drawn scaled up to its
// place, then sharpened in the frames after, once quick pictures are over.
TEST_F(RenderTest, AQuickFirstPictureIsHalfSizeAndSharpenedInTheFramesAfter) {
    auto& sr = AddSprite("square", SquareSvg("#ff0000"));
    drawer->SetQuickFirstPictures(true);
    drawer->DrawFrame(*engine);
    EXPECT_NEAR(sr.sprite->textureScale, 0.5f, 0.01f);
    EXPECT_EQ(Copies(*drawer).other, 1) << "scaled up to its place";
    drawer->SetQuickFirstPictures(false);
    for (int i = 0; i < 10; ++i) drawer->DrawFrame(*engine);
    EXPECT_NEAR(sr.sprite->textureScale, 1.f, 0.01f);
    EXPECT_EQ(Copies(*drawer).oneToOne, 1);
    Shoot();
    ExpectNear(100, 100, {255, 0, 0});
}

TEST_F(RenderTest, SpritesAreRasterisedAtTheSizeAndTurnTheyAreDrawnOnceSteady) {
    auto& sr = AddSprite("square", SquareSvg("#ff0000"), {0.003f, 0.0041f, 0});
    drawer->DrawFrame(*engine);
    EXPECT_NEAR(sr.sprite->textureScale, 1.f, 0.01f);  // 100 SVG px shown as 100 screen px
    EXPECT_EQ(Copies(*drawer).oneToOne, 1);          // at whole pixels despite the odd position
    struct Case {
        const char* what;
        float ortho, angle;
        float scale;  // of the picture made once the sprite holds still (0: one made before)
    };
    const Case cases[] = {
        {"3% bigger", 0.97f, 0, 1.031f},
        {"twice as big", 0.5f, 0, 2.f},
        {"a nil turn stays unturned", 1, 0.2f, 0},
        {"a real turn is rasterised turned", 1, 10, 1.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        cam->orthographicSize = c.ortho;
        sr.gameObject().localEulerAngles = {0, 0, c.angle};
        drawer->DrawFrame(*engine);
        bool settledAlready = Copies(*drawer).oneToOne == 1;
        for (int i = 0; i < 3; ++i) drawer->DrawFrame(*engine);
        EXPECT_EQ(Copies(*drawer).oneToOne, 1) << "settled";
        if (c.scale > 0) { EXPECT_NEAR(sr.sprite->textureScale, c.scale, 0.01f); }
        if (c.angle == 10 || c.ortho != 1) { EXPECT_FALSE(settledAlready) << "a changing sprite is scaled until it settles"; }
    }
    // Screenshots draw what a settled frame would, at once.
    sr.gameObject().localEulerAngles = {0, 0, 0};
    cam->orthographicSize = 0.8f;
    Shoot();
    EXPECT_EQ(Copies(*drawer).oneToOne, 1);
    ExpectNear(100, 100, {255, 0, 0});
    ExpectNear(100, 100 - 61, {255, 0, 0});  // 125 px tall now
    ExpectNear(100, 100 - 64, {0, 0, 255});
}

// A sprite that turns from frame to frame is drawn from its upright pixels turned by
// the drawer (copied 1:1, no temporary picture per copy): the frame looks like the
// sharp picture a screenshot makes, mirrored or not.
TEST_F(RenderTest, ATurningSpriteIsDrawnOneToOneAndLooksLikeItsSharpPicture) {
    struct Case {
        const char* what;
        float angle;
        bool flipX;
        Vec3 scale;
    };
    const Case cases[] = {
        {"a small turn", 7.25f, false, {1, 1, 1}},
        {"a large turn, mirrored", -131.5f, true, {1, 1, 1}},
        {"turned and a little smaller", 20, false, {0.8f, 0.9f, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        auto& sr = AddSprite("halves", kHalves);
        sr.flipX = c.flipX;
        sr.gameObject().localScale = c.scale;
        drawer->DrawFrame(*engine);  // the upright picture
        sr.gameObject().localEulerAngles = {0, 0, c.angle};
        drawer->DrawFrame(*engine);  // the first frame at this turn: not a picture of its own yet
        EXPECT_EQ(Copies(*drawer).other, 0) << "every copy 1:1";
        std::vector<uint32_t> frame(200 * 200);
        ASSERT_EQ(SDL_RenderReadPixels(sdl::RendererOf(*drawer), nullptr, SDL_PIXELFORMAT_ARGB8888, frame.data(), 800), 0);
        Shoot();
        int differ = 0, ink = 0;
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 200; ++x) {
                uint32_t p = frame[y * 200 + x];
                Rgb a{static_cast<int>((p >> 16) & 255), static_cast<int>((p >> 8) & 255), static_cast<int>(p & 255)};
                Rgb b = At(x, y);
                ink += b.b < 128;
                differ += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 96;
            }
        EXPECT_GT(ink, 5000) << "the sprite is on screen";
        EXPECT_LT(differ, ink / 100) << "only edge pixels may differ";
    }
}

TEST_F(RenderTest, ArtLargerThanTheScreenIsRasterisedOnlyWhereItShows) {
    auto& sr = AddSprite("wall", kHalves);
    sr.size = {10, 2};  // 1000 x 200 px on a 200 px screen: only the middle shows
    Shoot();
    ExpectNear(50, 100, {255, 0, 0});
    ExpectNear(150, 100, {0, 255, 0});
    int w = 0, h = 0;
    for (const auto& c : sdl::LastDrawList(*drawer)->commands)
        if (c.kind == sdl::DrawCommand::Kind::Copy) SDL_QueryTexture(c.texture, nullptr, nullptr, &w, &h);
    EXPECT_LT(w, 300);  // the screen and a margin, not 1000
    EXPECT_EQ(h, 200);
    sr.gameObject().localPosition = {5.5f, 0, 0};  // moved: its left end comes into view
    Shoot();
    ExpectNear(100, 100, {0, 0, 255});
    ExpectNear(180, 100, {255, 0, 0});
}

TEST_F(RenderTest, BigArtFirstShowsAQuickHalfSizePictureThenASharpOne) {
    auto& sr = AddSprite("wall", kHalves);
    sr.size = {10, 2};
    drawer->DrawFrame(*engine);
    EXPECT_EQ(Copies(*drawer).oneToOne, 0);
    EXPECT_NEAR(sr.sprite->textureScale, 5.f, 0.01f);  // 10 world units of 100 px from a 100 px SVG, halved
    for (int i = 0; i < 3; ++i) drawer->DrawFrame(*engine);
    EXPECT_EQ(Copies(*drawer).oneToOne, 1);
    EXPECT_NEAR(sr.sprite->textureScale, 10.f, 0.01f);
}

TEST_F(RenderTest, PicturesOfArtOffScreenForLongAreFreedAndMadeAgainWhenItReturns) {
    auto& sr = AddSprite("square", SquareSvg("#ff0000"));
    drawer->DrawFrame(*engine);
    auto* rasters = static_cast<sdl::SpriteRasters*>(sr.sprite->texture.get());
    ASSERT_NE(rasters, nullptr);
    EXPECT_FALSE(rasters->empty());
    sr.gameObject().SetActive(false);
    for (int i = 0; i < 1300; ++i) drawer->DrawFrame(*engine);
    EXPECT_TRUE(rasters->empty());
    sr.gameObject().SetActive(true);
    Shoot();
    ExpectNear(100, 100, {255, 0, 0});
}

TEST_F(RenderTest, AnUnchangedFrameIsNotDrawnAgainWhenAskedToSkip) {
    AddSprite("square", SquareSvg("#ff0000"));
    drawer->SetSkipUnchanged(true);
    for (int i = 0; i < 5; ++i) drawer->DrawFrame(*engine);
    EXPECT_EQ(drawer->framesSkipped(), 4u);
    engine->world().Find("square")->localPosition = {0.5f, 0, 0};
    drawer->DrawFrame(*engine);
    EXPECT_EQ(drawer->framesSkipped(), 4u);
    drawer->Invalidate();
    drawer->DrawFrame(*engine);
    EXPECT_EQ(drawer->framesSkipped(), 4u);
    drawer->DrawFrame(*engine);
    EXPECT_EQ(drawer->framesSkipped(), 5u);
}

// A recording that wants every frame; keeps the colour at the centre of each.
struct EveryFrame : FrameSink {
    bool WantsFrame(double) override { return true; }
    void TakeFrame(const uint8_t* px, int pitch, int w, int h, double) override {
        const size_t at = static_cast<size_t>(h / 2) * pitch + static_cast<size_t>(w / 2) * 4;
        centres.push_back({px[at + 2], px[at + 1], px[at]});
    }
    std::vector<Rgb> centres;
};

// While a gameplay video records, an unchanged frame is drawn and handed over all the same.
TEST_F(RenderTest, WhileAVideoRecordsNoUnchangedFrameIsSkipped) {
    AddSprite("square", SquareSvg("#ff0000"));
    drawer->SetSkipUnchanged(true);
    EveryFrame video;
    engine->frameSink = &video;
    for (int i = 0; i < 5; ++i) drawer->DrawFrame(*engine);
    engine->frameSink = nullptr;
    EXPECT_EQ(video.centres.size(), 5u);
    EXPECT_EQ(drawer->framesSkipped(), 0u);
    drawer->DrawFrame(*engine);
    EXPECT_EQ(drawer->framesSkipped(), 1u) << "the recording over, unchanged frames are skipped again";
}

// With a time budget for pictures, new art is made over several frames, each held
// (nothing half-made shown) until the last picture is made and the frame drawn whole.
TEST_F(RenderTest, NewArtPastTheFramesPictureTimeIsMadeInTheFramesAfter) {
    AddSprite("red", SquareSvg("#ff0000"), {-0.6f, 0.6f, 0});
    AddSprite("green", SquareSvg("#00ff00"), {0, 0, -1});  // in front, over the centre
    AddSprite("blue", SquareSvg("#0000ff"), {0.6f, -0.6f, 0});
    drawer->SetPictureTimeBudget(1e-9);  // one picture a frame
    EveryFrame video;
    engine->frameSink = &video;
    for (int i = 0; i < 2; ++i) {
        drawer->DrawFrame(*engine);
        EXPECT_TRUE(drawer->waitingForArt()) << "frame " << i;
    }
    EXPECT_TRUE(video.centres.empty()) << "no half-made frame";
    drawer->DrawFrame(*engine);
    EXPECT_FALSE(drawer->waitingForArt()) << "the third picture made, the frame is whole";
    ASSERT_EQ(video.centres.size(), 1u);
    EXPECT_NEAR(video.centres[0].g, 255, 6);
    engine->frameSink = nullptr;
}

// The recording gets the frame just drawn, not the one before it: the sprite moves on
// and off the centre every frame, and each recorded centre follows (background blue).
TEST_F(RenderTest, ARecordedFrameIsTheOneJustDrawn) {
    SpriteRenderer& sr = AddSprite("square", SquareSvg("#ff0000"));
    EveryFrame video;
    engine->frameSink = &video;
    for (int i = 0; i < 6; ++i) {
        sr.gameObject().localPosition = {i % 2 ? 5.f : 0.f, 0, 0};
        drawer->DrawFrame(*engine);
    }
    engine->frameSink = nullptr;
    ASSERT_EQ(video.centres.size(), 6u);
    for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR(video.centres[i].r, i % 2 ? 0 : 255, 6) << i;
        EXPECT_NEAR(video.centres[i].b, i % 2 ? 255 : 0, 6) << i;
    }
}

// A frame that needs art not ready yet is held back (not drawn, not recorded, not
// counted as skipped) and drawn once the art is ready, then skipped when steady.
TEST_F(RenderTest, AFrameHeldForArtIsDrawnOnceTheArtIsReady) {
    AddSprite("square", SquareSvg("#ff0000"));
    drawer->SetSkipUnchanged(true);
    drawer->DrawFrame(*engine);
    bool decoding = true;
    sdl::HoldSvgWhileDecoding([&](const std::string& svg) { return decoding && svg.find("#00ff00") != std::string::npos; });
    struct Release {
        ~Release() { sdl::HoldSvgWhileDecoding(nullptr); }
    } release;
    AddSprite("green", SquareSvg("#00ff00"), {0, 0, -1});  // in front, over the centre
    EveryFrame video;
    engine->frameSink = &video;
    for (int i = 0; i < 3; ++i) {
        drawer->DrawFrame(*engine);
        EXPECT_TRUE(drawer->waitingForArt());
    }
    EXPECT_TRUE(video.centres.empty()) << "no half-made frame";
    decoding = false;
    drawer->DrawFrame(*engine);
    EXPECT_FALSE(drawer->waitingForArt());
    ASSERT_EQ(video.centres.size(), 1u);
    EXPECT_NEAR(video.centres[0].g, 255, 6);
    EXPECT_NEAR(video.centres[0].r, 0, 6);
    engine->frameSink = nullptr;
    EXPECT_EQ(drawer->framesSkipped(), 0u);
    drawer->DrawFrame(*engine);
    EXPECT_EQ(drawer->framesSkipped(), 1u);
}

TEST_F(RenderTest, BrokenSvgDrawsNothingAndIsReportedOnce) {
    std::vector<std::string> lines;
    engine->log().sink = [&](const std::string& l) { lines.push_back(l); };
    AddSprite("broken", "<svg this is not");
    AddSprite("empty", "");
    Shoot();
    Shoot();
    ExpectNear(100, 100, {0, 0, 255});
    EXPECT_EQ(lines.size(), 1u);  // same path for both: one line
}

TEST_F(RenderTest, RectsLinesAndParticlesDraw) {
    GameObject& o = engine->world().Create("panel");
    auto& rr = o.Add<RectRenderer>();
    rr.size = {1.2f, 1.2f};
    rr.color = {1, 1, 1, 1};
    rr.cornerRadius = 0.4f;
    GameObject& l = engine->world().Create("line");
    auto& lr = l.Add<LineRenderer>();
    lr.points = {{-1, -0.9f, 0}, {1, -0.9f, 0}};
    lr.width = 0.1f;
    lr.color = {1, 0, 0, 1};
    GameObject& p = engine->world().Create("sparks");
    p.localPosition = {0.7f, 0.7f, 0};
    auto& ps = p.Add<ParticleSystem>();
    ps.emissionRate = 0;
    ps.startSpeed = 0;
    ps.startSize = 0.3f;
    ps.startColor = {1, 0, 0, 1};
    ps.Emit(1);
    ASSERT_EQ(ps.particleCount(), 1);
    Shoot();
    ExpectNear(100, 100, {255, 255, 255});
    ExpectNear(44, 44, {0, 0, 255});     // rounded corner left out
    ExpectNear(44, 100, {255, 255, 255});  // straight edge kept
    ExpectNear(170, 30, {255, 0, 0}, 40);  // the soft dot's middle
    ExpectNear(170, 8, {0, 0, 255}, 12);   // and its faded rim
    ExpectNear(100, 190, {255, 0, 0});   // the line at y = -0.9
    ExpectNear(100, 175, {0, 0, 255});
}

// Rounded corners are drawn once into kept pictures and copied from then on (a few
// new ones a frame): a see-through corner copied looks exactly like its triangles.
TEST_F(RenderTest, KeptRoundedCornersLookExactlyLikeTheirTriangles) {
    auto panel = [&](const char* name, Vec3 at, Color c) {
        GameObject& o = engine->world().Create(name);
        o.localPosition = at;
        auto& rr = o.Add<RectRenderer>();
        rr.size = {0.9f, 0.7f};
        rr.color = c;
        rr.cornerRadius = 0.3f;
    };
    panel("first", {-0.45f, 0.4f, 0}, {1, 0.2f, 0.1f, 0.6f});
    panel("second", {0.4f, -0.45f, 0}, {0.3f, 1, 0.4f, 0.45f});
    auto frame = [&] {
        drawer->DrawFrame(*engine);
        std::vector<uint32_t> px(200 * 200);
        EXPECT_EQ(SDL_RenderReadPixels(sdl::RendererOf(*drawer), nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), 800), 0);
        int fans = 0;
        for (const auto& c : sdl::LastDrawList(*drawer)->commands) fans += c.kind == sdl::DrawCommand::Kind::Geometry;
        return std::make_pair(px, fans);
    };
    const auto [firstFrame, fansFirst] = frame();
    const auto [later, fansLater] = frame();
    EXPECT_EQ(fansFirst, 4) << "the first panel's corners kept, the second's drawn as triangles";
    EXPECT_EQ(fansLater, 0) << "every corner kept";
    int differ = 0;
    for (size_t i = 0; i < later.size(); ++i) differ += later[i] != firstFrame[i];
    EXPECT_EQ(differ, 0);
    Shoot();
    ExpectNear(12, 27, {0, 0, 255});     // the first panel's rounded-off corner
    ExpectNear(55, 60, {153, 31, 117});  // its middle, blended over the blue
    ExpectNear(22, 37, {153, 31, 117});  // and inside its corner's arc
}

TEST_F(RenderTest, TextDrawsInEveryScriptWithoutMissingGlyphs) {
    struct Case {
        const char* family;
        std::string text;
    };
    const Case cases[] = {
        {"latin", "Hello 123"},
        {"latin", "Привет Γειά Tiếng Việt"},
        {"thai", "น้ำ แมว 12"},
        {"thai", "Ελληνικά и кириллица"},  // not in the Thai font: drawn by the fallback
        {"arabic", ShapeArabic("قطة 12")},
        {"arabic", "Ωmega Ж"},
        {"latin", "Thai แมว in Latin"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.family) + ": " + c.text);
        ASSERT_FALSE(sdl::FontFile(c.family, false).empty());
        size_t i = 0;
        std::string t = c.text;
        while (i < t.size()) {  // every code point has a glyph along the fallback path
            unsigned char b = static_cast<unsigned char>(t[i]);
            int n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
            uint32_t cp = n == 1 ? b : (b & (0xFF >> (n + 1)));
            for (int k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(t[i + k]) & 0x3F);
            i += n;
            if (cp == 0xFEFF) continue;
            EXPECT_TRUE(sdl::GlyphAvailable(c.family, false, cp)) << "U+" << std::hex << cp;
        }
        SetUp();
        cam->background = {1, 1, 1, 1};
        GameObject& o = engine->world().Create("label");
        auto& tr = o.Add<TextRenderer>();
        tr.text = c.text;
        tr.font = c.family;
        tr.characterSize = 0.3f;
        tr.color = {0, 0, 0, 1};
        Shoot();
        int ink = Ink(0, 70, 200, 130, {255, 255, 255});
        EXPECT_GT(ink, 60);                                   // something was written
        EXPECT_EQ(Ink(0, 0, 200, 60, {255, 255, 255}), 0);    // and only on its line
    }
    // The fallback is chosen per run, only where the family's own font lacks the glyph;
    // spaces stay with the run before them.
    using Runs = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(sdl::FontRuns("แมว 12 Ωx", "thai", false), (Runs{{"thai", "แมว "}, {"latin", "12 Ωx"}}));  // Noto Sans Thai has no Latin digits
    EXPECT_EQ(sdl::FontRuns("Cat แมว", "latin", false), (Runs{{"latin", "Cat "}, {"thai", "แมว"}}));
    EXPECT_EQ(sdl::FontRuns(ShapeArabic("قطة") + " ok", "latin", false).front().first, "arabic");
}

TEST_F(RenderTest, TextAnchorsAndShrinksToMaxWidth) {
    cam->background = {1, 1, 1, 1};
    GameObject& o = engine->world().Create("label");
    auto& tr = o.Add<TextRenderer>();
    tr.text = "WWWWWWWWWWWWWWWW";
    tr.characterSize = 0.4f;
    tr.color = {0, 0, 0, 1};
    tr.maxWidth = 1.0f;  // 100 px
    Shoot();
    EXPECT_GT(Ink(50, 80, 150, 120, {255, 255, 255}), 40);
    EXPECT_EQ(Ink(0, 0, 48, 200, {255, 255, 255}), 0);
    EXPECT_EQ(Ink(152, 0, 200, 200, {255, 255, 255}), 0);
    tr.maxWidth = 0;
    tr.text = "Hi";
    tr.anchor = TextAnchor::Left;
    Shoot();
    EXPECT_EQ(Ink(0, 0, 99, 200, {255, 255, 255}), 0);
    EXPECT_GT(Ink(100, 60, 200, 140, {255, 255, 255}), 20);
    tr.anchor = TextAnchor::Right;
    Shoot();
    EXPECT_EQ(Ink(101, 0, 200, 200, {255, 255, 255}), 0);
    EXPECT_GT(Ink(0, 60, 100, 140, {255, 255, 255}), 20);
    // Several lines keep to the anchored side: the short top line starts at the left edge.
    tr.anchor = TextAnchor::Left;
    tr.characterSize = 0.3f;
    tr.text = "i\nWWWW";
    Shoot();
    EXPECT_GT(Ink(100, 70, 112, 100, {255, 255, 255}), 5);
    EXPECT_EQ(Ink(125, 70, 200, 98, {255, 255, 255}), 0);
    EXPECT_GT(Ink(150, 102, 200, 130, {255, 255, 255}), 5);
}

// Arabic and Thai letters are as large as Latin ones at the same line height (their fonts'
// taller line boxes must not shrink them), and ink reaching past the block's rows (a deep
// Arabic descender, overlapped by the next line's box) is kept.
TEST_F(RenderTest, EveryScriptsLettersMatchLatinInSizeAndKeepTheirDescenders) {
    cam->background = {1, 1, 1, 1};
    auto& tr = engine->world().Create("label").Add<TextRenderer>();
    tr.color = {0, 0, 0, 1};
    // Rows [first, last] holding ink, over the whole width.
    auto inkRows = [&](const std::string& text, const char* family, float line) {
        tr.text = text;
        tr.font = family;
        tr.characterSize = line;
        Shoot();
        int first = -1, last = -1;
        for (int y = 0; y < 200; ++y)
            if (Ink(0, y, 200, y + 1, {255, 255, 255}) > 0) {
                if (first < 0) first = y;
                last = y;
            }
        return std::pair<int, int>{first, last};
    };
    auto height = [&](const std::string& text, const char* family) {
        auto [first, last] = inkRows(text, family, 0.4f);
        return last - first + 1;
    };
    struct Case {
        const char* family;
        std::string text, latin;  // letters of the same height in the two scripts
    };
    const Case cases[] = {
        {"arabic", ShapeArabic("ا ط ا ط"), "l H l H"},  // alef and taa against the ascenders
        {"thai", "น ม ก น", "n m x n"},                 // Thai letters against the x-height
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.family);
        float ratio = static_cast<float>(height(c.text, c.family)) / height(c.latin, "latin");
        EXPECT_GT(ratio, 0.85f);
        EXPECT_LT(ratio, 1.18f);
    }
    // A 60 px line centred at y = 100: the deep descender of jeem reaches below its row.
    const std::string deep = ShapeArabic("جيج");
    EXPECT_GT(inkRows(deep, "arabic", 0.6f).second, 130);
    // Under a second line, whose taller box overlaps it, the descender stays whole.
    inkRows(deep + "\n" + ShapeArabic("ــــ"), "arabic", 0.3f);
    const int underTatweel = Ink(0, 85, 200, 114, {255, 255, 255});
    inkRows(deep + "\n", "arabic", 0.3f);
    EXPECT_GT(Ink(0, 85, 200, 114, {255, 255, 255}), 10);
    EXPECT_NEAR(underTatweel, Ink(0, 85, 200, 114, {255, 255, 255}), 2);
}

TEST_F(RenderTest, CamerasDrawByDepthEachWithItsLayersAndProjection) {
    // An overlay camera (drawn later, not clearing) sees only layer 5.
    GameObject& c2 = engine->world().Create("UI Camera");
    c2.localPosition = {0, 0, -10};
    auto& ui = c2.Add<Camera>();
    ui.orthographicSize = 1;
    ui.depth = 1;
    ui.clearBackground = false;
    ui.cullingMask = 1u << 5;
    cam->cullingMask = ~(1u << 5);
    auto& back = AddSprite("back", SquareSvg("#ff0000"));
    back.gameObject().localScale = {2, 2, 1};
    auto& front = AddSprite("front", SquareSvg("#00ff00"), {0.5f, 0, 0});
    front.gameObject().layer = 5;
    front.sortingOrder = -10;  // order only counts within one camera
    Shoot();
    ExpectNear(40, 100, {255, 0, 0});
    ExpectNear(150, 100, {0, 255, 0});
    ui.depth = -1;  // now drawn first, and the main camera clears over it
    Shoot();
    ExpectNear(150, 100, {255, 0, 0});

    // Perspective: 90 degrees at 1 unit shows 100 px per unit; twice as far, half the size.
    SetUp();
    cam->orthographic = false;
    cam->fieldOfView = 90;
    cam->gameObject().localPosition = {0, 0, -1};
    AddSprite("near", SquareSvg("#ff0000"));
    Shoot();
    ExpectNear(55, 100, {255, 0, 0});
    SetUp();
    cam->orthographic = false;
    cam->fieldOfView = 90;
    cam->gameObject().localPosition = {0, 0, -1};
    AddSprite("far", SquareSvg("#ff0000"), {0, 0, 1});
    AddSprite("behind", SquareSvg("#00ff00"), {0, 0, -2});  // behind the camera: not drawn
    Shoot();
    ExpectNear(100, 100, {255, 0, 0});
    ExpectNear(70, 100, {0, 0, 255});
}

}  // namespace

// Every script stands on the Latin baseline: Thai and Arabic letters that sit on the
// line (no marks below) end on the same pixel row as Latin ones, however deep their
// fonts' line boxes are.
TEST_F(RenderTest, EveryScriptSitsOnTheLatinBaseline) {
    cam->background = {1, 1, 1, 1};
    auto& tr = engine->world().Create("label").Add<TextRenderer>();
    tr.color = {0, 0, 0, 1};
    tr.characterSize = 0.8f;
    auto lastInkRow = [&](const std::string& text, const char* family) {
        tr.text = text;
        tr.font = family;
        Shoot();
        int last = -1;
        for (int y = 0; y < 200; ++y)
            if (Ink(0, y, 200, y + 1, {255, 255, 255}) > 0) last = y;
        return last;
    };
    const int latin = lastInkRow("n m x", "latin");
    struct Case {
        const char* family;
        std::string text;
    };
    for (const Case& c : {Case{"thai", "น ม ก"}, Case{"arabic", ShapeArabic("ا ط ا")}}) {
        SCOPED_TRACE(c.family);
        EXPECT_NEAR(lastInkRow(c.text, c.family), latin, 1);
    }
}

// The labels of one row (one size group) read at one size: a short label beside one
// that must shrink to its box is drawn as small, while a label of no group keeps its own.
TEST_F(RenderTest, LabelsOfOneRowShareTheSmallestFittedSize) {
    cam->background = {1, 1, 1, 1};
    auto label = [&](const char* name, const char* text, float x) -> TextRenderer& {
        GameObject& o = engine->world().Create(name);
        o.localPosition = {x, 0.5f, 0};
        auto& t = o.Add<TextRenderer>();
        t.text = text;
        t.color = {0, 0, 0, 1};
        t.characterSize = 0.3f;
        t.maxWidth = 0.9f;
        return t;
    };
    TextRenderer& kratak = label("Kratak", "HH", -0.5f);
    TextRenderer& dug = label("Dug", "HHHHHHHHHH", 0.5f);
    auto inkHeight = [&](int x0, int x1) {
        int first = -1, last = -1;
        for (int y = 0; y < 200; ++y)
            if (Ink(x0, y, x1, y + 1, {255, 255, 255}) > 0) {
                if (first < 0) first = y;
                last = y;
            }
        return last - first + 1;
    };
    struct Case {
        int group;
        bool same;
    };
    for (const Case c : {Case{0, false}, Case{7, true}}) {
        SCOPED_TRACE(c.group);
        kratak.sizeGroup = dug.sizeGroup = c.group;
        Shoot();
        const int a = inkHeight(0, 100), b = inkHeight(100, 200);
        EXPECT_LT(b, 20) << "the long label shrinks into its box";
        if (c.same) EXPECT_NEAR(a, b, 1);
        else EXPECT_GT(a, b + 5);
    }
}
