// The window build's main loop: a portrait window, mouse and touch as fingers, keys,
// tilt from the arrow keys or a real accelerometer, pause on focus loss. One game frame
// for each frame the display shows: presented in step with the display (vsync) when the
// renderer can, else slept to the display's rate (60 a second when it is not known).
#include <SDL2/SDL.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <unistd.h>

#include "platform/audio.h"
#include "platform/backend.h"
#include "platform/engine.h"
#include "platform/frame_pacer.h"
#include "platform/services.h"
#include "platform/sdl/sdl_input.h"
#include "platform/sdl/sdl_internal.h"

namespace purrlo {

namespace {

// Starting value of frame_ alone; OpenWindow replaces it with the display's own frame time before
// the loop reads it.
constexpr double kFrame = 1.0 / 60.0;

// Wall time since this process was started (its start time in /proc, in clock ticks).
double SecondsSinceExec() {
    std::ifstream stat("/proc/self/stat");
    std::string all((std::istreambuf_iterator<char>(stat)), {});
    // The process name in field 2 stands in parentheses and may itself hold spaces or ')', so
    // counting fields starts after the last ')'. Skipping two characters leaves field 3 as the
    // first one read.
    size_t close = all.rfind(')');
    if (close == std::string::npos) return 0;
    std::istringstream rest(all.substr(close + 2));
    std::string field;
    for (int i = 3; i <= 22; ++i) rest >> field;  // field 22: start time after boot
    std::ifstream up("/proc/uptime");
    double uptime = 0;
    up >> uptime;
    // Both times count from boot, but the start time is in clock ticks. With 100 ticks a second, a
    // start at tick 250000 is 2500 s; an uptime of 2500.35 then gives 0.35 s.
    return uptime - std::atof(field.c_str()) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// Owns the window, renderer, drawer, audio and sensor for one run. Run creates them in order of
// dependence, repeats input, game frame, drawing and sleep until a quit, then saves the placement
// and lets Shutdown release everything.
class WindowLoop {
public:
    WindowLoop(Engine& engine) : engine_(engine), input_(engine) {}

    int Run(const WindowOptions& options) {
        // A sink the caller has already set is kept.
        if (!engine_.log().sink)
            engine_.log().sink = [](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); };
        // SDL would otherwise invent mouse events from touches and touches from the mouse, and one
        // press would arrive twice.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        // Without a display SDL falls back to an invisible offscreen window: only
        // taken when asked for by name.
        const char* asked = std::getenv("SDL_VIDEODRIVER");
        // The driver is known only after SDL_Init, so the refusal comes after it.
        // SDL_VIDEODRIVER=dummy is accepted, while the same driver reached with the variable unset
        // or empty ends here with kExitNoDisplay.
        bool ok = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
        std::string driver = ok && SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
        if (!ok || ((driver == "offscreen" || driver == "dummy") && !(asked && *asked))) {
            std::fprintf(stderr,
                         "purrlo: there is no display to open the window on (%s).\n"
                         "Start it from a desktop session, or run it without a window: purrlo --headless --help\n",
                         ok ? "no X11 or Wayland display found" : SDL_GetError());
            if (ok) SDL_Quit();
            return kExitNoDisplay;
        }
        // Sensors are started apart from video and events because the game can do without them: if
        // this fails, no accelerometer is found and the window still opens.
        SDL_InitSubSystem(SDL_INIT_SENSOR);
        stateFile_ = options.stateFile;
        showFps_ = options.showFps;
        if (!OpenWindow(options)) {
            SDL_Quit();
            return kExitNoDisplay;
        }
        // Comes after OpenWindow, which creates window_ and decides whether vsync is to be
        // requested.
        if (!MakeRenderer(options.renderer)) {
            std::fprintf(stderr, "purrlo: no renderer for the window: %s\n", SDL_GetError());
            SDL_DestroyWindow(window_);
            SDL_Quit();
            return kExitNoDisplay;
        }
        drawer_ = sdl::MakeDrawer(window_, renderer_, false);
        drawer_->SetSkipUnchanged(true);
        // Needs the renderer and the drawer, as it measures the one and resizes the other. The
        // first size is not a change, so onScreenResized is not called for it.
        UpdateScreen(false);
        audio_ = OpenAudioOutput(false);
        SDL_DisableScreenSaver();
        OpenAccelerometer();

        Uint64 freq = SDL_GetPerformanceFrequency();
        auto now = [freq] { return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(freq); };
        // Built only now because MakeRenderer may have cleared vsync_, and the pacer is given the
        // final value.
        FramePacer pacer(frame_, vsync_, now());
        double lastStart = now();
        while (true) {
            // The order matters: input is begun, then filled from the events and the sensor, and
            // only then does the game frame run, so a press polled in this turn is there for this
            // turn's frame.
            engine_.input().BeginFrame();
            if (!PollEvents() || engine_.quitRequested) break;
            ReadAccelerometer();
            double t0 = now();
            // The step is the display's nominal frame time, not the measured one. A late frame
            // therefore advances the game by the usual amount instead of by one long jump.
            engine_.Frame(static_cast<float>(frame_));
            double t1 = now();
            if (engine_.quitRequested) break;
            // Nothing is drawn while the window cannot be seen.
            bool hidden = (SDL_GetWindowFlags(window_) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) != 0;
            // DrawFrame may skip a picture that has not changed; comparing this counter before and
            // after the call tells whether it did.
            const uint64_t skippedBefore = drawer_->framesSkipped();
            if (!hidden) drawer_->DrawFrame(engine_);
            // A hidden window does not count: the loop goes on until a frame has gone through
            // DrawFrame, then leaves by the normal shutdown path.
            if (options.timeFirstFrame && !hidden) {
                std::printf("first frame %.1f ms after exec\n", SecondsSinceExec() * 1000);
                std::fflush(stdout);
                break;
            }
            // A hidden or skipped frame presents nothing, so vsync does not hold the loop back.
            // The pacer has to know this, or the loop could run far faster than the display.
            const bool presented = !hidden && drawer_->framesSkipped() == skippedBefore;
            Measure(t1 - t0, now() - t1, !hidden, t0 - lastStart);
            lastStart = t0;
            // SDL_Delay takes whole milliseconds and the cast rounds down: 0.0126 s asks for 12
            // ms.
            if (double sleep = pacer.SleepAfter(presented, now()); sleep > 0)
                SDL_Delay(static_cast<Uint32>(sleep * 1000));
        }
        // Must precede Shutdown, which destroys the window whose position and size are read here.
        // The engine is likewise told of the quit while audio and drawer still exist.
        SavePlacement();
        engine_.ApplicationQuit();
        Shutdown();
        return 0;
    }

    bool OpenWindow(const WindowOptions& options) {
        int w = options.width, h = options.height;
        int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
        SDL_DisplayMode mode{};
        bool haveMode = SDL_GetDesktopDisplayMode(0, &mode) == 0;
        int px = 0, py = 0, pw = 0, ph = 0;
        bool kept = LoadPlacement(px, py, pw, ph);
        // Width and height go together: if either is missing, both come from the kept placement or
        // from the default. Sizes given in full win over the kept ones, and the window is then
        // centred.
        if (w <= 0 || h <= 0) {
            if (kept) {
                w = pw, h = ph, x = px, y = py;
            } else {
                int dh = haveMode ? mode.h : 1080;
                // A desktop 1080 high gives a window 918 high and, at 9:16 in whole numbers, 516
                // wide. The same height is assumed when the desktop mode cannot be read.
                h = std::max(320, static_cast<int>(dh * 0.85));
                w = h * 9 / 16;
            }
        }
        w = std::max(w, ScreenInfo::kMinSide);
        h = std::max(h, ScreenInfo::kMinSide);
        Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        fullscreen_ = options.fullscreen;
        window_ = SDL_CreateWindow("Purrlo", x, y, w, h, flags);
        if (!window_) {
            std::fprintf(stderr, "purrlo: cannot open the window: %s\n", SDL_GetError());
            return false;
        }
        SDL_SetWindowMinimumSize(window_, ScreenInfo::kMinSide, ScreenInfo::kMinSide);
        // SDL returns 0 for success, which the hook turns into true.
        if (auto* hooks = engine_.services().hooks.get())
            hooks->systemClipboard = [](const std::string& text) { return SDL_SetClipboardText(text.c_str()) == 0; };
        // One game frame per display frame, presented in step with the display.
        frame_ = DisplayFrameSeconds(haveMode ? mode.refresh_rate : 0);
        // Only a wish at this point; MakeRenderer clears it when the renderer cannot do it. An
        // unknown rate, reported as 0, leaves the timing to the pacer.
        vsync_ = haveMode && mode.refresh_rate >= 24;
        return true;
    }

    // The kept size and place, when it is sane and its top-left corner lies on a display.
    bool LoadPlacement(int& x, int& y, int& w, int& h) const {
        if (stateFile_.empty()) return false;
        std::ifstream in(stateFile_);
        // Reads the four numbers in the order SavePlacement writes them. The outputs may be partly
        // filled even on failure, so the caller uses them only after true.
        if (!(in >> x >> y >> w >> h)) return false;
        if (w < 160 || h < 160 || w > 16384 || h > 16384) return false;
        for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
            SDL_Rect b{};
            // Coordinates may be negative on a display left of or above the main one. The far
            // edges are excluded: on a display 1920 wide at 0, x = 1919 passes and 1920 does not.
            // A place on a display since unplugged is thus dropped.
            if (SDL_GetDisplayBounds(i, &b) == 0 && x >= b.x && y >= b.y && x < b.x + b.w && y < b.y + b.h) return true;
        }
        return false;
    }

    void SavePlacement() const {
        // A fullscreen, minimized or maximized window does not have the size to return to, so the
        // file keeps its earlier content.
        if (stateFile_.empty() || !window_ || fullscreen_) return;
        if (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_MAXIMIZED)) return;
        int x = 0, y = 0, w = 0, h = 0;
        SDL_GetWindowPosition(window_, &x, &y);
        SDL_GetWindowSize(window_, &w, &h);
        // Written beside the real file and renamed over it, so an interrupted write cannot leave
        // half a placement there. The inner block closes the stream, and so flushes it, before the
        // rename.
        std::string tmp = stateFile_ + ".tmp";
        {
            std::ofstream out(tmp, std::ios::trunc);
            out << x << ' ' << y << ' ' << w << ' ' << h << '\n';
            if (!out) return;
        }
        std::rename(tmp.c_str(), stateFile_.c_str());
    }

    // The accelerated renderer, unless the only OpenGL is a software one (llvmpipe and
    // the like), where SDL's own software renderer is faster and much smaller.
    bool MakeRenderer(RendererChoice choice) {
        // Automatic tests twice: NoGpu looks at the system before any renderer exists, and
        // SoftwareGl asks the one just made. An explicit accelerated choice skips both tests,
        // though it still falls back to software if creation fails.
        bool software = choice == RendererChoice::Software || (choice == RendererChoice::Automatic && NoGpu());
        if (!software) {
            renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | (vsync_ ? SDL_RENDERER_PRESENTVSYNC : 0));
            if (renderer_ && choice == RendererChoice::Automatic && SoftwareGl()) {
                // A window can have one renderer at a time, so the rejected one goes before the
                // software one is made.
                SDL_DestroyRenderer(renderer_);
                renderer_ = nullptr;
            }
        }
        if (!renderer_) {
            // Reached by choice, after a failed creation or after SoftwareGl. The software
            // renderer is made without vsync, so the pacer does the timing. The hint keeps SDL
            // from showing the software picture through an accelerated texture, which would bring
            // OpenGL back in.
            vsync_ = false;
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
            renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        }
        if (!renderer_) return false;
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(renderer_, &info);
        // The renderer may come without the vsync that was requested, so its reported flags
        // decide.
        if (vsync_) vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
        rendererName_ = info.name ? info.name : "?";
        return true;
    }

    static bool NoGpu() {
        // Set to anything but empty or "0", the variable means Mesa draws on the CPU even where a
        // graphics device exists.
        if (const char* s = std::getenv("LIBGL_ALWAYS_SOFTWARE"); s && *s && std::string(s) != "0") return true;
        std::error_code ec;
        // With the error code, a missing /dev/dri gives an empty loop instead of an exception, and
        // the answer is true. Entries such as card0 or renderD128 count as a GPU.
        for (const auto& e : std::filesystem::directory_iterator("/dev/dri", ec)) {
            std::string n = e.path().filename().string();
            if (n.rfind("renderD", 0) == 0 || n.rfind("card", 0) == 0) return false;
        }
        return true;
    }

    // True when the renderer made is OpenGL drawn by the CPU.
    bool SoftwareGl() const {
        // Other kinds of renderer are not OpenGL and are kept. The prefix test also covers names
        // such as "opengles2".
        SDL_RendererInfo info{};
        if (SDL_GetRendererInfo(renderer_, &info) != 0 || !info.name || std::string(info.name).rfind("opengl", 0) != 0)
            return false;
        using GetString = const unsigned char* (*)(unsigned);
        // glGetString answers for the current context, so this is asked right after the renderer
        // is made. Looking it up at run time avoids linking to OpenGL; if there is no answer, the
        // renderer is kept.
        auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
        const unsigned char* name = get ? get(0x1F01 /* GL_RENDERER */) : nullptr;
        if (!name) return false;
        std::string n = sdl::Lower(reinterpret_cast<const char*>(name));
        return n.find("llvmpipe") != std::string::npos || n.find("softpipe") != std::string::npos ||
               n.find("swrast") != std::string::npos || n.find("software") != std::string::npos;
    }

    // Frames a second, the time between frames (mean and longest) and the split of a
    // frame into logic and drawing, twice a second.
    void Measure(double logic, double drawing, bool drawn, double sinceLast) {
        // Sums grow with each turn of the loop and are averaged when the period ends: 30 frames
        // whose logic took 0.045 s together show as 1.5 ms each.
        statFrames_ += 1;
        statLogic_ += logic;
        statDraw_ += drawing;
        statDrawn_ += drawn;
        statInterval_ += sinceLast;
        statWorst_ = std::max(statWorst_, sinceLast);
        double at = static_cast<double>(SDL_GetTicks64()) / 1000;
        if (at - statSince_ < 0.5) return;
        if (showFps_ && statFrames_ > 0) {
            char text[256];
            uint64_t skipped = drawer_->framesSkipped();
            std::snprintf(text, sizeof text,
                          "%.0f fps  logic %.3f ms  drawing %.2f ms\n"
                          "frame %.1f ms, longest %.1f ms (display %.1f ms%s)\n%s, %llu unchanged frames not drawn",
                          statFrames_ / (at - statSince_), statLogic_ * 1000 / statFrames_,
                          statDraw_ * 1000 / statFrames_, statInterval_ * 1000 / statFrames_, statWorst_ * 1000,
                          frame_ * 1000, vsync_ ? ", vsync" : "", rendererName_.c_str(),
                          static_cast<unsigned long long>(skipped));
            drawer_->SetOverlay(text);
            if (std::getenv("PURRLO_FPS_LOG")) std::fprintf(stderr, "%s\n", text);  // for measuring scripts
        } else {
            drawer_->SetOverlay("");
        }
        // A new period starts whether or not the figures were shown, so the longest frame covers
        // one period and not the whole run.
        statSince_ = at;
        statFrames_ = statDrawn_ = 0;
        statLogic_ = statDraw_ = statInterval_ = statWorst_ = 0;
    }

private:
    // The drawer works on the renderer and the renderer on the window, so they go in that order.
    // Audio and drawer are reset by hand because their destructors would otherwise run after
    // SDL_Quit.
    void Shutdown() {
        audio_.reset();
        drawer_.reset();
        if (sensor_) SDL_SensorClose(sensor_);
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
        SDL_Quit();
    }

    void UpdateScreen(bool notify) {
        int ww = 0, wh = 0, ow = 0, oh = 0;
        SDL_GetWindowSize(window_, &ww, &wh);
        SDL_GetRendererOutputSize(renderer_, &ow, &oh);
        ScreenInfo& s = engine_.screen();
        // Compared before the new size overwrites the old one.
        bool changed = s.width != ow || s.height != oh;
        s.width = std::max(ow, 1);
        s.height = std::max(oh, 1);
        // Window size is in desktop units and output size in pixels; on a high-density display
        // 1600 pixels over 800 units give 2. Input gets the same scale, so positions can be
        // matched to the pixels drawn.
        pixelScale_ = ww > 0 ? static_cast<float>(ow) / ww : 1.f;
        s.dpiScale = pixelScale_;
        input_.SetPixelScale(pixelScale_);
        drawer_->Resize(s.width, s.height);
        // Called last, so that a handler finds the screen, the input scale and the drawer already
        // at the new size.
        if (notify && changed && engine_.onScreenResized) engine_.onScreenResized();
    }

    void SetPaused(bool paused) {
        // Minimizing can bring both a focus loss and a minimize event; the engine hears of the
        // change once.
        if (paused == paused_) return;
        paused_ = paused;
        engine_.ApplicationPause(paused);
    }

    bool PollEvents() {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            switch (e.type) {
                case SDL_QUIT: return false;
                case SDL_WINDOWEVENT:
                    switch (e.window.event) {
                        // SDL sends this for resizes by the user and by the program, so the F11
                        // switch is covered too.
                        case SDL_WINDOWEVENT_SIZE_CHANGED: UpdateScreen(true); break;
                        case SDL_WINDOWEVENT_SHOWN:
                        // Unchanged frames are not drawn, so the drawer must be told when the
                        // window's content may be lost; otherwise a still scene could stay blank.
                        case SDL_WINDOWEVENT_EXPOSED: drawer_->Invalidate(); break;
                        case SDL_WINDOWEVENT_FOCUS_LOST:
                        case SDL_WINDOWEVENT_HIDDEN:
                        // Pausing tells the engine but does not stop the loop: frames still run,
                        // and a window that is merely out of focus is still drawn.
                        case SDL_WINDOWEVENT_MINIMIZED: SetPaused(true); break;
                        case SDL_WINDOWEVENT_FOCUS_GAINED:
                        case SDL_WINDOWEVENT_RESTORED:
                            SetPaused(false);
                            drawer_->Invalidate();
                            break;
                        default: break;
                    }
                    break;
                case SDL_KEYDOWN:
                case SDL_KEYUP: {
                    SDL_Keycode k = e.key.keysym.sym;
                    // Both press and release of F3 and F11 are kept from the game, so it does not
                    // see a release without its press. Auto-repeat is ignored, so holding the key
                    // switches once.
                    if (k != SDLK_F3 && k != SDLK_F11) {
                        input_.Handle(e);
                    } else if (e.type == SDL_KEYDOWN && !e.key.repeat && k == SDLK_F3) {
                        showFps_ = !showFps_;
                        statSince_ = 0;  // shown (or gone) at once
                    } else if (e.type == SDL_KEYDOWN && !e.key.repeat) {
                        fullscreen_ = !fullscreen_;
                        SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
                    }
                    break;
                }
                default: input_.Handle(e); break;
            }
        }
        return true;
    }

    void OpenAccelerometer() {
        for (int i = 0; i < SDL_NumSensors(); ++i)
            if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) {
                sensor_ = SDL_SensorOpen(i);
                // Arrow keys tilt only while no sensor is open, so the two do not compete. If one
                // accelerometer fails to open, the keys stay on and the next is tried.
                input_.SetKeysTilt(!sensor_);
                if (sensor_) return;
            }
    }

    void ReadAccelerometer() {
        if (!sensor_) return;
        float d[3] = {0, 0, 0};
        // A failed read leaves the last tilt in place.
        if (SDL_SensorGetData(sensor_, d, 3) != 0) return;
        // SDL reports the reaction to gravity in m/s^2; the game wants the tilt as a
        // fraction of gravity, positive when the right side goes down.
        float x = -d[0] / SDL_STANDARD_GRAVITY;
        // A reading of -4.9 gives about 0.5, half of gravity. Shaking can exceed gravity, so -14.7
        // would give 1.5 and is held at 1. NaN would pass through the clamp, hence the test before
        // it.
        if (std::isfinite(x)) engine_.input().SetTilt(std::clamp(x, -1.f, 1.f));
    }

    Engine& engine_;
    // Plain pointers, released by Shutdown or on the failure paths in Run.
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<Drawer> drawer_;
    std::unique_ptr<AudioOutput> audio_;
    SDL_Sensor* sensor_ = nullptr;
    sdl::EventInput input_;
    float pixelScale_ = 1;
    bool vsync_ = false, paused_ = false, fullscreen_ = false, showFps_ = false;
    std::string stateFile_, rendererName_;
    double frame_ = kFrame;  // seconds of one display frame, and of one game frame
    double statSince_ = 0, statLogic_ = 0, statDraw_ = 0, statInterval_ = 0, statWorst_ = 0;
    int statFrames_ = 0, statDrawn_ = 0;
};

}  // namespace

int RunWindow(Engine& engine, const WindowOptions& options) { return WindowLoop(engine).Run(options); }

// On the desktop the store's own commits are all it takes.
std::unique_ptr<Store> KeepStoreForThisPlatform(std::unique_ptr<Store> store) { return store; }

}  // namespace purrlo
