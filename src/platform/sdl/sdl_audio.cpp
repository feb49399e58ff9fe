// The audio device: 44100 Hz mono float, filled by the mixer from SDL's audio thread.
#include <SDL2/SDL.h>

#include <cstdio>
#include <cstdlib>

#include "platform/audio.h"
#include "platform/backend.h"
#include "platform/engine.h"

namespace purrlo {

namespace {

void Say(const std::string& line) {
    if (Engine* e = Engine::current())
        e->log().Once("audio-output", line);
    else
        std::fprintf(stderr, "purrlo: %s\n", line.c_str());
}

void Callback(void*, Uint8* stream, int len) {
    Mixer::Instance().Render(reinterpret_cast<float*>(stream), len / static_cast<int>(sizeof(float)), true);
}

class SdlAudioOutput final : public AudioOutput {
public:
    explicit SdlAudioOutput(bool headless) {
        if (headless) return;  // the headless runner mixes each frame itself (Mixer::MixFrame)
        device_ = TryOpen();
        if (!device_) {
            // No sound card (or no server): SDL's dummy driver still pulls samples at the
            // real pace, so emitters start, advance and end as they would when heard.
            std::string first = SDL_GetError();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            setenv("SDL_AUDIODRIVER", "dummy", 1);
            device_ = TryOpen();
            if (device_)
                Say("no audio device (" + first + "); sound is mixed silently");
            else
                Say("no audio output at all (" + std::string(SDL_GetError()) + "); the game goes on without sound");
        }
        if (device_) SDL_PauseAudioDevice(device_, 0);
    }
    ~SdlAudioOutput() override {
        if (device_) SDL_CloseAudioDevice(device_);
    }
    bool open() const override { return device_ != 0; }

private:
    static SDL_AudioDeviceID TryOpen() {
        if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return 0;
        SDL_AudioSpec want{};
        want.freq = kSampleRate;
        want.format = AUDIO_F32SYS;
        want.channels = 1;
        want.samples = 1024;
        want.callback = Callback;
        SDL_AudioSpec have{};
        // No changes allowed: SDL converts to whatever the device really takes.
        return SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    }
    SDL_AudioDeviceID device_ = 0;
};

}  // namespace

std::unique_ptr<AudioOutput> OpenAudioOutput(bool headless) { return std::make_unique<SdlAudioOutput>(headless); }

}  // namespace purrlo
