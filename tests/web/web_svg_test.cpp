// The browser build's SVG room without a browser (under node): sizes are read from the
// document itself, and an SVG the page has not decoded is refused, never drawn empty.
#include <emscripten.h>
#include <gtest/gtest.h>

#include "platform/sdl/sdl_internal.h"

namespace purrlo::sdl {
namespace {

TEST(WebSvg, SizeComesFromPixelsOrElseTheViewBox) {
    const struct {
        const char* svg;
        bool readable;
        float w, h;
    } cases[] = {
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="120" height="80"/>)", true, 120, 80},
        {R"(<svg width="64px" height="32px"/>)", true, 64, 32},
        {R"(<svg viewBox="0 0 512 256"/>)", true, 512, 256},
        {R"(<svg viewBox="0,0,10,20" width="50%" height="2em"/>)", true, 10, 20},
        {R"(<svg width="40" viewBox="0 0 8 9"/>)", true, 8, 9},
        {R"(<svg/>)", true, 0, 0},
        {R"(<svg viewBox="0 0 5"/>)", true, 0, 0},
        {R"(<html/>)", false, 0, 0},
        {"not xml at all <", false, 0, 0},
        {"", false, 0, 0},
    };
    for (const auto& c : cases) {
        float w = -1, h = -1;
        std::string error;
        EXPECT_EQ(SvgSize(c.svg, w, h, error), c.readable) << c.svg;
        if (!c.readable) {
            EXPECT_FALSE(error.empty()) << c.svg;
            continue;
        }
        EXPECT_FLOAT_EQ(w, c.w) << c.svg;
        EXPECT_FLOAT_EQ(h, c.h) << c.svg;
    }
}

TEST(WebSvg, AnUndecodedImageIsRefusedWithTheReason) {
    SvgImage image(R"(<svg width="10" height="10"><rect width="10" height="10"/></svg>)");
    EXPECT_FALSE(image.ok());
    EXPECT_NE(image.error().find("not decoded"), std::string::npos) << image.error();
    EXPECT_FLOAT_EQ(image.width(), 10);
    std::string error;
    bool called = false;
    EXPECT_FALSE(image.Render({}, 10, 10, [&](const void*, int) { called = true; }, error));
    EXPECT_FALSE(called);
    EXPECT_FALSE(error.empty());
    SvgImage sizeless("<svg/>");
    EXPECT_FALSE(sizeless.ok());
    EXPECT_EQ(sizeless.error(), "the SVG has no size");
    EXPECT_EQ(FlattenShapeOpacity("<svg opacity='0.5'/>"), "<svg opacity='0.5'/>") << "the page's images are keyed by the text";
}

// The page decodes in the background: an image on its way is waited for (the frame that
// needs it is held back), one the page will never have is refused for good.
TEST(WebSvg, AnImageStillDecodingIsWaitedForNotRefused) {
    const std::string svg = R"(<svg width="4" height="4"><rect width="4" height="4"/></svg>)";
    EM_ASM({
        const onItsWay = UTF8ToString($0);
        const svgs = {};
        svgs.images = new Map();
        svgs.want = function(text) { return text === onItsWay; };
        Module.purrloSvg = svgs;
    }, svg.c_str());
    SvgImage waiting(svg);
    EXPECT_FALSE(waiting.ok());
    EXPECT_TRUE(waiting.waiting()) << waiting.error();
    SvgImage unknown(R"(<svg width="4" height="4"/>)");
    EXPECT_FALSE(unknown.ok());
    EXPECT_FALSE(unknown.waiting());
    EM_ASM({ delete Module.purrloSvg; });
}

}  // namespace
}  // namespace purrlo::sdl
