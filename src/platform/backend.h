#pragma once
// Drawing and platform back ends. The same game code runs in a window (SDL2, GPU
// renderer, audio device, mouse and touch) or headless (fixed frame time, scripted
// input, trace, screenshots through an offscreen software renderer).
#include <cstdint>
#include <memory>
#include <string>

namespace purrlo {

class Engine;
class Store;

// Draws the world through its cameras with an SDL renderer.
class Drawer {
public:
    virtual ~Drawer() = default;
    virtual void DrawFrame(Engine& engine) = 0;
    // Renders the current frame and writes it as PNG; false (and a log line) on failure.
    virtual bool SaveScreenshot(Engine& engine, const std::string& path) = 0;
    virtual void Resize(int width, int height) = 0;
    // With `skip`, DrawFrame leaves the screen alone when the frame would look exactly
    // like the one drawn last (the window build; offscreen drawers always draw).
    virtual void SetSkipUnchanged(bool /*skip*/) {}
    // The next frame is drawn even if unchanged (the window was uncovered or resized).
    virtual void Invalidate() {}
    virtual uint64_t framesSkipped() const { return 0; }
    // The last DrawFrame left the screen as it was because some art was not ready yet
    // (the browser build decodes its SVGs in the background); the caller holds the game
    // still and draws again.
    virtual bool waitingForArt() const { return false; }
    // Once the pictures a frame made (rasterised art) took `ms`, it makes no more and is
    // held as if waiting for art, the rest made in the frames after: a scene's arrival
    // is then several short tasks, not one long one. 0: no limit.
    virtual void SetPictureTimeBudget(double /*ms*/) {}
    // With `quick`, new art is pictured at half its size first (a quarter of the work)
    // and sharpened in the frames after: a first frame comes sooner.
    virtual void SetQuickFirstPictures(bool /*quick*/) {}
    // A line or two drawn over the top-left corner of every frame ("" = none).
    virtual void SetOverlay(const std::string& /*text*/) {}
};

// Audio output: opens the default device (or goes on silently, saying so once).
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    virtual bool open() const = 0;
};

enum class RendererChoice { Automatic, Software, Accelerated };

struct WindowOptions {
    int width = 0, height = 0;  // 0 = the size kept from last time, else fit the display, portrait
    bool fullscreen = false;
    bool showFps = false;        // the frame-time overlay (F3 toggles it)
    RendererChoice renderer = RendererChoice::Automatic;
    std::string stateFile;       // where the window keeps its size and place ("" = nowhere)
    bool timeFirstFrame = false; // print the ms from exec to the first frame shown, then quit
};

// Exit status of the window build when there is no display to open a window on.
constexpr int kExitNoDisplay = 4;

// The window build's main loop; returns the process exit status.
int RunWindow(Engine& engine, const WindowOptions& options);

// The settings store as this back end keeps it: the browser also mirrors each commit
// into the page's own storage, which a closing tab cannot cut short; elsewhere the
// store is returned as it is.
std::unique_ptr<Store> KeepStoreForThisPlatform(std::unique_ptr<Store> store);

// Offscreen drawer for headless runs (software renderer, SDL offscreen video driver).
std::unique_ptr<Drawer> MakeOffscreenDrawer(int width, int height);
std::unique_ptr<AudioOutput> OpenAudioOutput(bool headless);

}  // namespace purrlo
