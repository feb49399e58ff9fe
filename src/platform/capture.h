#pragma once
// Microphone capture from the default input device, 44100 Hz mono float.
//
// The game starts a capture into a clip of its own (looping: a ring the device keeps
// overwriting; not looping: it stops when the clip is full) and reads the clip's
// samples, or plays it through an emitter, while the device writes into it. Captured
// samples live only in that clip, in memory: nothing is written, logged or sent.
//
// Back ends: SDL2's audio capture in the window build, a scripted device in headless
// runs (`mic FILE.wav`, `mic silence`, `mic none`, see docs/headless.md), or none.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/audio.h"

namespace purrlo {

// One input device. Open/Close run on the game thread; Drain hands over what the
// device heard since the last call (it may be called from the game thread only).
class CaptureDevice {
public:
    virtual ~CaptureDevice() = default;
    virtual bool Open() = 0;  // false: no device could be opened
    virtual void Close() = 0;
    virtual void Drain(std::vector<float>& out) = 0;  // appends
    // Headless devices hear `seconds` more of their script (called once a frame).
    virtual void Advance(float /*seconds*/) {}
};

class Microphone {
public:
    static Microphone& Instance();

    // nullptr: there is no capture device. An open capture continues from the new
    // device (or ends when there is none).
    void SetDevice(std::unique_ptr<CaptureDevice> device);
    CaptureDevice* device() const { return device_.get(); }
    bool hasDevice() const { return device_ != nullptr; }

    // Starts capturing into `clip` (its samples are zeroed; its length stays) from
    // position 0. False, and nothing changes, when there is no device or it fails.
    bool Start(ClipRef clip, bool loop);
    void End();
    bool IsRecording() const { return clip_ != nullptr; }
    // Samples written since Start (not wrapped): the write position is this modulo
    // the clip length for a looping capture.
    int64_t written() const { return written_; }
    int Position() const;  // where the next sample goes in the clip
    const ClipRef& clip() const { return clip_; }

    // Moves what the device heard into the clip (under the mixer lock, so an emitter
    // playing the clip never reads half a write).
    void Pump();
    // Headless: the device hears `seconds` more, then Pump.
    void Tick(float seconds);

    // The window build's platform side asks the player for the microphone at start
    // (the hub's "MikrofonEkran" request); headless runs leave that to the script.
    bool asksPermissionAtStart = false;

    // Where the platform asks the player itself (the browser's prompt), the game asks
    // it when the player agrees (the dialog's OK, switching listening on); the answer
    // comes later. A refusal is kept: no capture starts, so nothing prompts again
    // until the player agrees again. Elsewhere the answer stays Unknown.
    enum class Permission { Unknown, Asking, Granted, Refused };
    void AskPermission();
    Permission permission() const { return permission_; }
    bool refused() const { return permission_ == Permission::Refused; }
    // Back-end side: how to ask, and the answer.
    std::function<void()> askPlatform;
    void SetPermission(Permission p) { permission_ = p; }

private:
    std::unique_ptr<CaptureDevice> device_;
    ClipRef clip_;
    bool loop_ = false;
    int64_t written_ = 0;
    std::vector<float> scratch_;
    Permission permission_ = Permission::Unknown;
};

// Headless device: plays a script of what the room sounds like from the moment it is
// set. Samples are heard whether or not a capture is open, as a person talks
// whether or not anyone listens.
class ScriptedCaptureDevice final : public CaptureDevice {
public:
    explicit ScriptedCaptureDevice(std::vector<float> samples = {}) : samples_(std::move(samples)) {}
    bool Open() override;
    void Close() override { open_ = false; }
    void Drain(std::vector<float>& out) override;
    void Advance(float seconds) override;
    bool isOpen() const { return open_; }

private:
    std::vector<float> samples_;  // then silence
    double heard_ = 0;            // samples of the script gone by (fraction carried)
    size_t delivered_ = 0;        // samples handed over so far (counted from the start)
    bool open_ = false;
};

// SDL2 capture of the default input device (window build).
std::unique_ptr<CaptureDevice> MakeSdlCaptureDevice();

// Mono float samples at 44100 Hz from a RIFF/WAVE file (PCM 8/16/24/32-bit or float
// 32, any channel count, mixed down; any rate, resampled). False and a message when
// the file cannot be read.
bool ReadWavFile(const std::string& path, std::vector<float>& out, std::string& error);

}  // namespace purrlo
