// The window build's main loop: a portrait window, mouse and touch as fingers, keys,
// tilt from the arrow keys or a real accelerometer, pause on focus loss, 60 frames a second.
#include <SDL2/SDL.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <map>

#include "platform/audio.h"
#include "platform/backend.h"
#include "platform/engine.h"
#include "platform/sdl/sdl_internal.h"

namespace purrlo {

namespace {

constexpr double kFrame = 1.0 / 60.0;

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

class WindowLoop {
public:
    WindowLoop(Engine& engine) : engine_(engine) {}

    int Run(const WindowOptions& options) {
        if (!engine_.log().sink)
            engine_.log().sink = [](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); };
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            std::fprintf(stderr, "purrlo: cannot start the window: %s\n", SDL_GetError());
            return 1;
        }
        SDL_InitSubSystem(SDL_INIT_SENSOR);
        int w = options.width, h = options.height;
        SDL_DisplayMode mode{};
        bool haveMode = SDL_GetDesktopDisplayMode(0, &mode) == 0;
        if (w <= 0 || h <= 0) {
            int dh = haveMode ? mode.h : 1080;
            h = std::max(320, static_cast<int>(dh * 0.85));
            w = h * 9 / 16;
        }
        Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        window_ = SDL_CreateWindow("Purrlo", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
        if (!window_) {
            std::fprintf(stderr, "purrlo: cannot open the window: %s\n", SDL_GetError());
            SDL_Quit();
            return 1;
        }
        // Vsync paces us only when the display really runs at 60 Hz.
        vsync_ = haveMode && mode.refresh_rate >= 59 && mode.refresh_rate <= 61;
        Uint32 rflags = SDL_RENDERER_ACCELERATED | (vsync_ ? SDL_RENDERER_PRESENTVSYNC : 0);
        renderer_ = SDL_CreateRenderer(window_, -1, rflags);
        if (!renderer_) {
            vsync_ = false;
            renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        }
        if (!renderer_) {
            std::fprintf(stderr, "purrlo: no renderer: %s\n", SDL_GetError());
            SDL_DestroyWindow(window_);
            SDL_Quit();
            return 1;
        }
        if (vsync_) {
            SDL_RendererInfo info{};
            SDL_GetRendererInfo(renderer_, &info);
            vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
        }
        drawer_ = sdl::MakeDrawer(window_, renderer_, false);
        UpdateScreen(false);
        audio_ = OpenAudioOutput(false);
        SDL_DisableScreenSaver();
        OpenAccelerometer();

        Uint64 freq = SDL_GetPerformanceFrequency();
        double next = static_cast<double>(SDL_GetPerformanceCounter()) / freq;
        while (true) {
            engine_.input().BeginFrame();
            if (!PollEvents() || engine_.quitRequested) break;
            ReadAccelerometer();
            engine_.Frame(static_cast<float>(kFrame));
            if (engine_.quitRequested) break;
            drawer_->DrawFrame(engine_);
            if (!vsync_) {
                // Sleep to the next 1/60 s slot; after a long stall start a fresh schedule.
                next += kFrame;
                double now = static_cast<double>(SDL_GetPerformanceCounter()) / freq;
                if (now > next + 0.1) next = now;
                if (next > now) SDL_Delay(static_cast<Uint32>((next - now) * 1000));
            }
        }
        engine_.ApplicationQuit();
        Shutdown();
        return 0;
    }

private:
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
        bool changed = s.width != ow || s.height != oh;
        s.width = std::max(ow, 1);
        s.height = std::max(oh, 1);
        pixelScale_ = ww > 0 ? static_cast<float>(ow) / ww : 1.f;
        s.dpiScale = pixelScale_;
        drawer_->Resize(s.width, s.height);
        if (notify && changed && engine_.onScreenResized) engine_.onScreenResized();
    }

    Vec2 MousePoint(int x, int y) const { return {x * pixelScale_, y * pixelScale_}; }
    Vec2 TouchPoint(float x, float y) const {
        return {x * static_cast<float>(engine_.screen().width), y * static_cast<float>(engine_.screen().height)};
    }

    int FingerFor(SDL_FingerID id, bool create) {
        if (auto it = fingers_.find(id); it != fingers_.end()) return it->second;
        if (!create) return -1;
        for (int n = 0;; ++n) {
            bool used = (n == 0 && mouseDown_);
            for (auto& [k, v] : fingers_) used = used || v == n;
            if (!used) return fingers_[id] = n;
        }
    }

    void SetPaused(bool paused) {
        if (paused == paused_) return;
        paused_ = paused;
        engine_.ApplicationPause(paused);
    }

    static bool IsSteeringKey(const std::string& k) {
        return k == "left" || k == "right" || k == "up" || k == "down" || k == "a" || k == "d";
    }

    void Arrow(const std::string& key, bool down) {
        arrows_[key] = down;
        float x = (arrows_["right"] ? 1.f : 0.f) - (arrows_["left"] ? 1.f : 0.f);
        float y = (arrows_["up"] ? 1.f : 0.f) - (arrows_["down"] ? 1.f : 0.f);
        engine_.input().SetAxis("Horizontal", x);
        engine_.input().SetAxis("Vertical", y);
        // A and D steer like the left and right arrows.
        float tilt = Clamp(x + (arrows_["d"] ? 1.f : 0.f) - (arrows_["a"] ? 1.f : 0.f), -1, 1);
        if (!sensor_) engine_.input().SetTilt(tilt);
    }

    bool PollEvents() {
        Input& in = engine_.input();
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            switch (e.type) {
                case SDL_QUIT: return false;
                case SDL_WINDOWEVENT:
                    switch (e.window.event) {
                        case SDL_WINDOWEVENT_SIZE_CHANGED: UpdateScreen(true); break;
                        case SDL_WINDOWEVENT_FOCUS_LOST:
                        case SDL_WINDOWEVENT_MINIMIZED: SetPaused(true); break;
                        case SDL_WINDOWEVENT_FOCUS_GAINED:
                        case SDL_WINDOWEVENT_RESTORED: SetPaused(false); break;
                        default: break;
                    }
                    break;
                case SDL_MOUSEBUTTONDOWN:
                    if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
                    mouseDown_ = true;
                    in.PointerDown(0, MousePoint(e.button.x, e.button.y));
                    break;
                case SDL_MOUSEMOTION:
                    if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
                    in.PointerMove(0, MousePoint(e.motion.x, e.motion.y));
                    break;
                case SDL_MOUSEBUTTONUP:
                    if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown_) break;
                    mouseDown_ = false;
                    in.PointerUp(0, MousePoint(e.button.x, e.button.y));
                    break;
                case SDL_FINGERDOWN: in.PointerDown(FingerFor(e.tfinger.fingerId, true), TouchPoint(e.tfinger.x, e.tfinger.y)); break;
                case SDL_FINGERMOTION: {
                    int f = FingerFor(e.tfinger.fingerId, false);
                    if (f >= 0) in.PointerMove(f, TouchPoint(e.tfinger.x, e.tfinger.y));
                    break;
                }
                case SDL_FINGERUP: {
                    int f = FingerFor(e.tfinger.fingerId, false);
                    if (f >= 0) in.PointerUp(f, TouchPoint(e.tfinger.x, e.tfinger.y));
                    fingers_.erase(e.tfinger.fingerId);
                    break;
                }
                case SDL_KEYDOWN: {
                    if (e.key.repeat) break;
                    SDL_Keycode k = e.key.keysym.sym;
                    if (k == SDLK_ESCAPE || k == SDLK_AC_BACK) in.Back();
                    if (k == SDLK_F11) {
                        fullscreen_ = !fullscreen_;
                        SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
                        break;
                    }
                    std::string name = Lower(SDL_GetKeyName(k));
                    if (name.empty()) break;
                    in.KeyDown(name);
                    if (IsSteeringKey(name)) Arrow(name, true);
                    break;
                }
                case SDL_KEYUP: {
                    std::string name = Lower(SDL_GetKeyName(e.key.keysym.sym));
                    if (name.empty() || e.key.keysym.sym == SDLK_F11) break;
                    in.KeyUp(name);
                    if (IsSteeringKey(name)) Arrow(name, false);
                    break;
                }
                default: break;
            }
        }
        return true;
    }

    void OpenAccelerometer() {
        for (int i = 0; i < SDL_NumSensors(); ++i)
            if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) {
                sensor_ = SDL_SensorOpen(i);
                if (sensor_) return;
            }
    }

    void ReadAccelerometer() {
        if (!sensor_) return;
        float d[3] = {0, 0, 0};
        if (SDL_SensorGetData(sensor_, d, 3) != 0) return;
        // SDL reports the reaction to gravity in m/s^2; the game wants the tilt as a
        // fraction of gravity, positive when the right side goes down.
        float x = -d[0] / SDL_STANDARD_GRAVITY;
        if (std::isfinite(x)) engine_.input().SetTilt(std::clamp(x, -1.f, 1.f));
    }

    Engine& engine_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<Drawer> drawer_;
    std::unique_ptr<AudioOutput> audio_;
    SDL_Sensor* sensor_ = nullptr;
    std::map<SDL_FingerID, int> fingers_;
    std::map<std::string, bool> arrows_;
    float pixelScale_ = 1;
    bool vsync_ = false, paused_ = false, mouseDown_ = false, fullscreen_ = false;
};

}  // namespace

int RunWindow(Engine& engine, const WindowOptions& options) { return WindowLoop(engine).Run(options); }

}  // namespace purrlo
