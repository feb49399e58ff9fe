// The default microphone through SDL2's audio capture: 44100 Hz mono float. The
// device thread appends to a small queue; the game thread drains it.
#include <SDL2/SDL.h>

#include <mutex>
#include <vector>

#include "platform/capture.h"
#include "platform/engine.h"

namespace purrlo {

namespace {

class SdlCaptureDevice final : public CaptureDevice {
public:
    ~SdlCaptureDevice() override { Close(); }

    bool Open() override {
        if (device_) return true;
        if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return Fail();
        SDL_AudioSpec want{};
        want.freq = kSampleRate;
        want.format = AUDIO_F32SYS;
        want.channels = 1;
        want.samples = 512;
        want.callback = &SdlCaptureDevice::Callback;
        want.userdata = this;
        SDL_AudioSpec have{};
        device_ = SDL_OpenAudioDevice(nullptr, 1, &want, &have, 0);
        if (!device_) return Fail();
        SDL_PauseAudioDevice(device_, 0);
        return true;
    }

    void Close() override {
        if (!device_) return;
        SDL_CloseAudioDevice(device_);  // waits for the callback to finish
        device_ = 0;
        std::lock_guard<std::mutex> lock(mutex_);
        queue_.clear();
    }

    void Drain(std::vector<float>& out) override {
        std::lock_guard<std::mutex> lock(mutex_);
        out.insert(out.end(), queue_.begin(), queue_.end());
        queue_.clear();
    }

private:
    static void Callback(void* self, Uint8* stream, int len) {
        auto* d = static_cast<SdlCaptureDevice*>(self);
        const float* s = reinterpret_cast<const float*>(stream);
        const size_t n = static_cast<size_t>(len) / sizeof(float);
        std::lock_guard<std::mutex> lock(d->mutex_);
        // A game thread that stalls must not let the queue grow without end: keep
        // the newest second.
        if (d->queue_.size() + n > kMaxQueued) d->queue_.erase(d->queue_.begin(), d->queue_.begin() + std::min(d->queue_.size(), n));
        d->queue_.insert(d->queue_.end(), s, s + n);
    }

    bool Fail() {
        if (Engine* e = Engine::current())
            e->log().Once("audio-capture", std::string("no microphone (") + SDL_GetError() + "); the cat hears nothing");
        return false;
    }

    static constexpr size_t kMaxQueued = kSampleRate;
    SDL_AudioDeviceID device_ = 0;
    std::mutex mutex_;
    std::vector<float> queue_;
};

}  // namespace

std::unique_ptr<CaptureDevice> MakeSdlCaptureDevice() { return std::make_unique<SdlCaptureDevice>(); }

}  // namespace purrlo
