// The browser build's main loop: the page's canvas fills the viewport at the device
// pixel ratio and follows resizes and rotation; the browser calls one frame per
// animation frame (emscripten_set_main_loop), the mouse and touches are fingers, a
// hidden page pauses the game (web_store.cpp keeps what it commits).
#include <SDL2/SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "platform/audio.h"
#include "platform/backend.h"
#include "platform/camera.h"
#include "platform/capture.h"
#include "platform/engine.h"
#include "platform/sdl/sdl_input.h"
#include "platform/sdl/sdl_internal.h"
#include "platform/web/web_services.h"

EM_JS(void, purrlo_first_frame, (), { if (Module.purrloFirstFrame) Module.purrloFirstFrame(); });

// The phone's side of the page (web/shell.js): the safe-area insets in CSS pixels, the
// device's tilt (false while no sensor reported one), Backs taken since the last ask,
// and the screen's wake lock.
EM_JS(void, purrlo_page_insets, (float* out), {
    const d = Module.purrloDevice;
    const v = d ? d.insets() : [0, 0, 0, 0];
    for (let i = 0; i < 4; ++i) HEAPF32[(out >> 2) + i] = v[i];
});
EM_JS(int, purrlo_page_tilt, (float* out), {
    const d = Module.purrloDevice;
    if (!d || d.tilt === null) return 0;
    HEAPF32[out >> 2] = d.tilt;
    return 1;
});
EM_JS(int, purrlo_page_backs, (), {
    const d = Module.purrloDevice;
    if (!d) return 0;
    const n = d.backs;
    d.backs = 0;
    return n;
});
// The sound worklet (web/shell.js): opened (false where the browser has none), the
// frames it wants now, and the frames mixed for it.
EM_JS(int, purrlo_audio_open, (int rate), { return Module.purrloAudio && Module.purrloAudio.open(rate) ? 1 : 0; });
EM_JS(int, purrlo_audio_wanted, (), { return Module.purrloAudio ? Module.purrloAudio.wanted() : 0; });
EM_JS(void, purrlo_audio_push, (const float* samples, int n), { Module.purrloAudio.push(samples, n); });

// The browser's microphone prompt, and its answer (0 none yet, 1 granted, 2 refused).
EM_JS(void, purrlo_mic_ask, (), {
    if (!Module.purrloMic) return;
    Module.purrloMic.answer = 0;
    Module.purrloMic.ask();
});
EM_JS(int, purrlo_mic_answer, (), { return Module.purrloMic ? Module.purrloMic.answer : 0; });
EM_JS(void, purrlo_page_keep_awake, (int on), { if (Module.purrloDevice) Module.purrloDevice.keepAwake(!!on); });

namespace purrlo {

namespace {

class WebLoop {
public:
    explicit WebLoop(Engine& engine) : engine_(engine), input_(engine) {}

    int Start() {
        if (!engine_.log().sink)
            engine_.log().sink = [](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); };
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        // No keyboard element is named: SDL then listens on the window, so keys reach the
        // game wherever the page's focus is (Escape is its Back key).
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            std::fprintf(stderr, "purrlo: cannot start the canvas: %s\n", SDL_GetError());
            return 1;
        }
        double cssW = 0, cssH = 0;
        emscripten_get_element_css_size("#canvas", &cssW, &cssH);
        window_ = SDL_CreateWindow("Purrlo", 0, 0, std::max(1, static_cast<int>(cssW)), std::max(1, static_cast<int>(cssH)),
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        renderer_ = window_ ? SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED) : nullptr;
        if (!renderer_) {
            std::fprintf(stderr, "purrlo: no renderer: %s\n", SDL_GetError());
            return 1;
        }
        drawer_ = sdl::MakeDrawer(window_, renderer_, false);
        // A canvas nobody drew on keeps showing its last picture.
        drawer_->SetSkipUnchanged(true);
        drawer_->SetQuickFirstPictures(true);  // until the first frame is shown
        FitCanvas(false);
        Microphone::Instance().askPlatform = [] { purrlo_mic_ask(); };
        engine_.services().hooks = MakeBrowserHooks(std::move(engine_.services().hooks), engine_.trace(), engine_.log());
        emscripten_set_main_loop_arg([](void* self) { static_cast<WebLoop*>(self)->Frame(); }, this, 0, true);
        return 0;
    }

    // The page was hidden or shown again (web/shell.js). A hidden page gets no frames,
    // so the pause (and the commit it makes, which the store copies out) happens here.
    void PageHidden(bool hidden) {
        if (hidden == paused_) return;
        paused_ = hidden;
        engine_.ApplicationPause(hidden);
    }

    int framesHeld() const { return framesHeld_; }
    double framesSkipped() const { return static_cast<double>(drawer_->framesSkipped()); }
    // The game's own milliseconds a frame (logic and the drawing calls) since the last ask.
    double TakeWorkMs() {
        double ms = workFrames_ ? workMs_ / workFrames_ : 0;
        workMs_ = 0;
        workFrames_ = 0;
        return ms;
    }

private:
    // A frame whose art the page was still decoding was not shown: the game stands still
    // (its time, its input) and the same frame is drawn again until it can be. A frame
    // whose logic took long (a scene was built) is drawn with the next animation frame,
    // so building a scene and rasterising its art are not one long task.
    void Frame() {
        const double started = emscripten_get_now();
        FitCanvas(true);
        if (!drawer_->waitingForArt()) {
            engine_.input().BeginFrame();
            SDL_Event e;
            while (SDL_PollEvent(&e)) input_.Handle(e);
            ReadDevice();
            engine_.Frame(1.f / 60.f);
        }
        if (engine_.quitRequested) {
            engine_.ApplicationQuit();
            emscripten_cancel_main_loop();
            return;
        }
        // Never two in a row: where every frame's logic is long (a slow phone) each is drawn.
        const bool drawLater = firstFrameSaid_ && !drewLater_ && emscripten_get_now() - started > kLongLogicMs;
        drewLater_ = drawLater;
        if (!drawLater) drawer_->DrawFrame(engine_);
        if (drawer_->waitingForArt()) ++framesHeld_;
        if (!firstFrameSaid_ && !drawer_->waitingForArt()) {
            firstFrameSaid_ = true;
            purrlo_first_frame();
            // The first picture is made whole as soon as it can be (its art at half size,
            // sharpened in the next frames); later scenes' art over several frames.
            drawer_->SetPictureTimeBudget(kPictureShareMs);
            drawer_->SetQuickFirstPictures(false);
        } else if (firstFrameSaid_ && !audio_ && !worklet_) {
            // Opened after the first picture, which it would hold back (the page's audio
            // starts on the first touch in any case). SDL's output where no worklet can be.
            worklet_ = purrlo_audio_open(kSampleRate) != 0;
            if (!worklet_) audio_ = OpenAudioOutput(false);
        }
        if (worklet_) FeedWorklet();
        if (firstFrameSaid_) BakeSounds(started);
        workMs_ += emscripten_get_now() - started;
        ++workFrames_;
    }

    // The sound baker has no thread here: it gets what is left of the frame's share
    // (and a little at least), so a long clip is made over several frames; nothing
    // before the first picture, which it would hold back.
    static void BakeSounds(double frameStarted) {
        const double until = std::max(frameStarted + kFrameShareMs, emscripten_get_now() + kBakeAtLeastMs);
        BakeQueuedClips([until] { return emscripten_get_now() >= until; });
    }

    // Mixes what the worklet wants queued, in pieces of the buffer made once. Live, as
    // a device mixes: a clip still being baked is heard from its start once made.
    void FeedWorklet() {
        int wanted = purrlo_audio_wanted();
        mixed_.resize(kMixPiece);
        while (wanted > 0) {
            const int n = std::min(wanted, kMixPiece);
            Mixer::Instance().Render(mixed_.data(), n, true);
            purrlo_audio_push(mixed_.data(), n);
            wanted -= n;
        }
    }

    // Android's Back is the game's Back key; a tilt sensor that reports steers instead of
    // the arrow keys; the browser's answer about the microphone reaches the game; the
    // screen stays awake while the game asks for it.
    void ReadDevice() {
        for (int n = purrlo_page_backs(); n > 0; --n) engine_.input().Back();
        float tilt = 0;
        if (purrlo_page_tilt(&tilt)) {
            input_.SetKeysTilt(false);
            engine_.input().SetTilt(tilt);
        }
        Microphone& mic = Microphone::Instance();
        if (int answer = purrlo_mic_answer(); answer != 0) {
            auto p = answer == 1 ? Microphone::Permission::Granted : Microphone::Permission::Refused;
            if (mic.permission() != p) {
                mic.SetPermission(p);
                engine_.log().Write(answer == 1 ? "the browser lets the cat hear" : "the browser keeps the microphone closed; the cat hears nothing");
            }
        }
        if (engine_.screenNeverSleeps != keptAwake_) {
            keptAwake_ = engine_.screenNeverSleeps;
            purrlo_page_keep_awake(keptAwake_ ? 1 : 0);
        }
    }

    // The canvas's CSS box (the viewport, by the page's style) times the device pixel ratio.
    void FitCanvas(bool notify) {
        double cssW = 0, cssH = 0;
        emscripten_get_element_css_size("#canvas", &cssW, &cssH);
        int w = std::max(1, static_cast<int>(cssW)), h = std::max(1, static_cast<int>(cssH));
        double ratio = emscripten_get_device_pixel_ratio();
        const bool sameSize = w == cssW_ && h == cssH_ && ratio == ratio_;
        const bool insetsChanged = (!sameSize || ++insetFrames_ % 30 == 0) && ReadInsets(ratio);
        if (sameSize) {
            if (insetsChanged && notify && engine_.onScreenResized) engine_.onScreenResized();
            return;
        }
        cssW_ = w;
        cssH_ = h;
        ratio_ = ratio;
        SDL_SetWindowSize(window_, w, h);
        int pw = std::max(1, static_cast<int>(w * ratio)), ph = std::max(1, static_cast<int>(h * ratio));
        emscripten_set_canvas_element_size("#canvas", pw, ph);
        emscripten_set_element_css_size("#canvas", w, h);
        ScreenInfo& s = engine_.screen();
        bool changed = s.width != pw || s.height != ph || insetsChanged;
        s.width = pw;
        s.height = ph;
        s.dpiScale = static_cast<float>(ratio);
        input_.SetPixelScale(static_cast<float>(ratio));
        drawer_->Resize(pw, ph);
        if (notify && changed && engine_.onScreenResized) engine_.onScreenResized();
    }

    // The notch and the rounded corners (env(safe-area-inset-*)) in screen pixels; read
    // with each new size and now and then (the browser's bars may move them). True when changed.
    bool ReadInsets(double ratio) {
        float css[4] = {0, 0, 0, 0};
        purrlo_page_insets(css);
        const float k = static_cast<float>(ratio);
        SafeInsets safe{css[0] * k, css[1] * k, css[2] * k, css[3] * k};
        if (safe == engine_.screen().safe) return false;
        engine_.screen().safe = safe;
        return true;
    }

    Engine& engine_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<Drawer> drawer_;
    std::unique_ptr<AudioOutput> audio_;
    sdl::EventInput input_;
    int cssW_ = 0, cssH_ = 0;
    double ratio_ = 0;
    int framesHeld_ = 0, workFrames_ = 0;
    double workMs_ = 0;
    static constexpr int kMixPiece = 2048;
    static constexpr double kFrameShareMs = 10, kBakeAtLeastMs = 2, kLongLogicMs = 20, kPictureShareMs = 14;
    std::vector<float> mixed_;
    bool worklet_ = false;
    int insetFrames_ = 0;
    bool paused_ = false, firstFrameSaid_ = false, keptAwake_ = false, drewLater_ = false;
};

Engine* gEngine = nullptr;
WebLoop* gLoop = nullptr;

// Where an object shows on the canvas in CSS pixels, by the highest camera that sees it.
bool CssPointOf(const GameObject& obj, float& x, float& y) {
    const Camera* pick = nullptr;
    for (Camera* c : gEngine->cameras())
        if (obj.layer >= 0 && obj.layer < 32 && (c->cullingMask & (1u << obj.layer))) pick = c;
    if (!pick) return false;
    Vec3 s = pick->WorldToScreenPoint(obj.position());
    float ratio = static_cast<float>(emscripten_get_device_pixel_ratio());
    x = s.x / ratio;
    y = s.y / ratio;
    return true;
}

}  // namespace
}  // namespace purrlo

using purrlo::gEngine;
using purrlo::gLoop;
using purrlo::GameObject;
using purrlo::CssPointOf;

// For the page's own checks (the browser smoke test): is an object of this name active,
// and where does it show.
extern "C" EMSCRIPTEN_KEEPALIVE int purrlo_active(const char* name) {
    GameObject* o = gEngine ? gEngine->world().Find(name) : nullptr;
    return o && o->activeInHierarchy() ? 1 : 0;
}

// Opens a scene by its number, as the game's own buttons do.
extern "C" EMSCRIPTEN_KEEPALIVE void purrlo_load_scene(int number) {
    if (gEngine) gEngine->LoadScene(number);
}

// Turns an object on or off (a listening window is an object the idle cat turns on).
extern "C" EMSCRIPTEN_KEEPALIVE int purrlo_set_active(const char* name, int on) {
    GameObject* o = gEngine ? gEngine->world().FindIncludingInactive(name) : nullptr;
    if (o) o->SetActive(on != 0);
    return o ? 1 : 0;
}

// The microphone: the browser's answer (Microphone::Permission as a number) and the
// loudest sample of the capture running now (-1 when none runs).
extern "C" EMSCRIPTEN_KEEPALIVE int purrlo_mic_permission() {
    return static_cast<int>(purrlo::Microphone::Instance().permission());
}
extern "C" EMSCRIPTEN_KEEPALIVE double purrlo_mic_peak() {
    purrlo::Microphone& mic = purrlo::Microphone::Instance();
    if (!mic.IsRecording() || !mic.clip()) return -1;
    purrlo::MixerLock lock;
    float peak = 0;
    for (float v : mic.clip()->samples) peak = std::max(peak, std::abs(v));
    return peak;
}

// A stored number, and a change of it committed at once as a frame's writes are.
extern "C" EMSCRIPTEN_KEEPALIVE int purrlo_store_int(const char* key) {
    return gEngine ? gEngine->store().GetInt(key) : 0;
}
extern "C" EMSCRIPTEN_KEEPALIVE void purrlo_store_commit_int(const char* key, int value) {
    if (!gEngine) return;
    gEngine->store().SetInt(key, value);
    gEngine->store().Flush();
}

extern "C" EMSCRIPTEN_KEEPALIVE void purrlo_page_hidden(int hidden) {
    if (gLoop) gLoop->PageHidden(hidden != 0);
}

// How many frames waited for art the page was still decoding.
extern "C" EMSCRIPTEN_KEEPALIVE int purrlo_frames_held() { return gLoop ? gLoop->framesHeld() : 0; }

// How many frames looked exactly like the one before and were not drawn again.
extern "C" EMSCRIPTEN_KEEPALIVE double purrlo_frames_skipped() { return gLoop ? gLoop->framesSkipped() : 0; }

extern "C" EMSCRIPTEN_KEEPALIVE double purrlo_take_work_ms() { return gLoop ? gLoop->TakeWorkMs() : 0; }

extern "C" EMSCRIPTEN_KEEPALIVE int purrlo_object_point(const char* name, float* xy) {
    GameObject* o = gEngine ? gEngine->world().Find(name) : nullptr;
    return o && CssPointOf(*o, xy[0], xy[1]) ? 1 : 0;
}

namespace purrlo {

// The loop outlives main: set_main_loop leaves main without unwinding its frame, so the
// engine there lives on while the browser calls the frames.
int RunWindow(Engine& engine, const WindowOptions&) {
    gEngine = &engine;
    gLoop = new WebLoop(engine);
    return gLoop->Start();
}

}  // namespace purrlo
