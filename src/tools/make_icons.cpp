// Build step: the program's icon as PNG files of the usual theme sizes, drawn from
// its SVG with the game's own rasteriser. usage: make_icons ICON.svg OUTDIR SIZE...
// writes OUTDIR/SIZExSIZE/apps/<name of the SVG>.png for each size.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/sdl/sdl_internal.h"

// Loads one SVG and renders it afresh for each size asked for, saving each result as a PNG in its
// own folder. Wrong usage returns 2; a drawing that cannot be read or an icon that cannot be made
// or saved returns 1 at once, leaving the icons already written in place.
int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    if (argc < 4) {
        std::fprintf(stderr, "usage: make_icons ICON.svg OUTDIR SIZE...\n");
        return 2;
    }
    std::ifstream in(argv[1]);
    std::stringstream text;
    text << in.rdbuf();
    purrlo::sdl::SvgImage svg(text.str());
    if (!svg.ok()) {
        std::fprintf(stderr, "make_icons: %s: %s\n", argv[1], svg.error().c_str());
        return 1;
    }
    const std::string name = fs::path(argv[1]).stem().string();
    for (int i = 3; i < argc; ++i) {
        int size = std::atoi(argv[i]);
        // std::atoi gives 0 for text that is not a number, so such an argument is skipped here
        // too.
        if (size < 8 || size > 1024) continue;
        fs::path dir = fs::path(argv[2]) / (std::to_string(size) + "x" + std::to_string(size)) / "apps";
        fs::create_directories(dir);
        std::string path = (dir / (name + ".png")).string();
        std::string error;
        // Each axis has its own factor, so a drawing that is not square is stretched to fill the
        // icon.
        purrlo::sdl::SvgTransform m{size / svg.width(), 0, 0, size / svg.height(), 0, 0};
        bool saved = false;
        bool ok = svg.Render(m, size, size, [&](const void* pixels, int stride) {
            // The surface borrows the rasteriser's pixels instead of copying them, so it is saved
            // and freed before the callback returns.
            SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<void*>(pixels), size, size, 32, stride,
                                                                SDL_PIXELFORMAT_ARGB8888);
            saved = s && IMG_SavePNG(s, path.c_str()) == 0;
            if (s) SDL_FreeSurface(s);
        }, error);
        if (!ok || !saved) {
            std::fprintf(stderr, "make_icons: %s: %s\n", path.c_str(), ok ? SDL_GetError() : error.c_str());
            return 1;
        }
    }
    return 0;
}
