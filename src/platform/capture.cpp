#include "platform/capture.h"

#include <algorithm>
#include <span>
#include <cmath>
#include <cstring>
#include <memory>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "platform/audio_dsp.h"

namespace purrlo {

// ---- Microphone ----

Microphone& Microphone::Instance() {
    static Microphone* mic = new Microphone();  // never destroyed, like the mixer
    return *mic;
}

void Microphone::SetDevice(std::unique_ptr<CaptureDevice> device) {
    // A capture that is open goes on from the new device, as when the player plugs
    // in another microphone; with no device (or one that fails) it ends.
    if (clip_) {
        // Collects what the old device still holds. This can fill a one-shot clip and so end the
        // capture, which is why clip_ is tested again below.
        Pump();
        if (device_) device_->Close();
    }
    device_ = std::move(device);
    // Only a capture still under way opens the new device; otherwise it stays closed until Start.
    // written_ and loop_ are untouched, so recording goes on at the same position.
    if (clip_ && !(device_ && device_->Open())) {
        if (device_) device_->Close();
        clip_.reset();
    }
}

void Microphone::AskPermission() {
    if (!askPlatform || permission_ == Permission::Asking) return;
    permission_ = Permission::Asking;
    askPlatform();
}

bool Microphone::Start(ClipRef clip, bool loop) {
    End();
    // Opening the device would ask the player again, who has just said no.
    if (!device_ || !clip || clip->samples.empty() || refused()) return false;
    if (!device_->Open()) return false;
    {
        MixerLock lock;
        std::fill(clip->samples.begin(), clip->samples.end(), 0.f);
    }
    clip_ = std::move(clip);
    loop_ = loop;
    written_ = 0;
    return true;
}

void Microphone::End() {
    if (!clip_) return;
    // Fetch the tail first: samples heard since the last pump belong to this capture.
    Pump();
    if (device_) device_->Close();
    clip_.reset();
}

int Microphone::Position() const {
    if (!clip_ || clip_->samples.empty()) return 0;
    const int64_t n = static_cast<int64_t>(clip_->samples.size());
    // With 44100 samples in the clip and 50000 written, a looping capture is at 5900. A one-shot
    // capture that has filled its clip is already closed, so the check above answers 0.
    return static_cast<int>(loop_ ? written_ % n : std::min(written_, n));
}

void Microphone::Pump() {
    if (!clip_ || !device_) return;
    scratch_.clear();
    // Drained before the lock is taken, so the mixer does not wait on the device.
    device_->Drain(scratch_);
    if (scratch_.empty()) return;
    MixerLock lock;
    auto& data = clip_->samples;
    const int64_t n = static_cast<int64_t>(data.size());
    // The write position wraps by hand: a division per sample cost more than the copy.
    // (A clip emptied under a capture has no room: nothing is written.)
    size_t at = n > 0 ? static_cast<size_t>(written_ % n) : 0;
    for (float v : n > 0 ? std::span<const float>(scratch_) : std::span<const float>()) {
        // Surplus is dropped: with 90 of 100 samples written and 30 drained, 10 are stored and 20
        // discarded.
        if (!loop_ && written_ >= n) break;
        data[at] = std::isfinite(v) ? std::clamp(v, -1.f, 1.f) : 0.f;
        ++written_;
        if (++at == data.size()) at = 0;
    }
    // A full one-shot capture ends by itself, as the device would.
    if (!loop_ && written_ >= n && device_) {
        device_->Close();
        clip_.reset();
    }
}

void Microphone::Tick(float seconds) {
    if (device_) device_->Advance(seconds);
    Pump();
}

// ---- ScriptedCaptureDevice ----

bool ScriptedCaptureDevice::Open() {
    open_ = true;
    delivered_ = static_cast<size_t>(heard_);  // what was said before it opened is gone
    return true;
}

void ScriptedCaptureDevice::Advance(float seconds) {
    // heard_ must never go back, or it would fall behind delivered_. The fraction is carried: 1/64
    // s is 689.0625 samples, so every sixteenth such frame yields one more.
    if (seconds > 0 && std::isfinite(seconds)) heard_ += static_cast<double>(seconds) * kSampleRate;
}

void ScriptedCaptureDevice::Drain(std::vector<float>& out) {
    if (!open_) return;
    const size_t until = static_cast<size_t>(heard_);
    for (; delivered_ < until; ++delivered_) out.push_back(delivered_ < samples_.size() ? samples_[delivered_] : 0.f);
}

// ---- WAV files ----

namespace {

constexpr uintmax_t kNajvecaDatoteka = 256u << 20;  // 25 minutes of 16-bit stereo at 44.1 kHz

// The top byte is widened to unsigned before its shift, since a value above 127 would overflow a
// signed int.
uint32_t Le32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }
uint16_t Le16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

float SampleAt(const unsigned char* p, int bits, bool isFloat) {
    if (isFloat) {
        float f;
        std::memcpy(&f, p, 4);
        return std::isfinite(f) ? f : 0.f;
    }
    switch (bits) {
        // 8-bit samples are unsigned with silence at 128, unlike the wider signed ones.
        case 8: return (static_cast<int>(p[0]) - 128) / 128.f;
        case 16: return static_cast<int16_t>(Le16(p)) / 32768.f;
        case 24: {
            // The three bytes go into the top of the word so that their sign bit becomes the
            // word's, and the shift back extends it. Bytes 00 00 80 give -8388608, which scales to
            // -1.
            int32_t v = static_cast<int32_t>((p[0] << 8) | (p[1] << 16) | (uint32_t(p[2]) << 24)) >> 8;
            return static_cast<float>(v) / 8388608.f;
        }
        default: return static_cast<float>(static_cast<int32_t>(Le32(p))) / 2147483648.f;
    }
}

}  // namespace

bool ReadWavFile(const std::string& path, std::vector<float>& out, std::string& error) {
    out.clear();
    // Only a plain file of a sensible size: a device or a pipe would never end.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec) || std::filesystem::file_size(path, ec) > kNajvecaDatoteka || ec) {
        error = "cannot read " + path + " as a sound file";
        return false;
    }
    // Read by hand: a file that lies about its size (/proc/self/mem says 0, then fails
    // to read) must give an error, not an exception out of the stream.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!f) {
        error = "cannot read " + path;
        return false;
    }
    std::vector<unsigned char> d;
    unsigned char chunk[65536];
    while (size_t n = std::fread(chunk, 1, sizeof chunk, f.get())) {
        d.insert(d.end(), chunk, chunk + n);
        if (d.size() > kNajvecaDatoteka) break;
    }
    if (std::ferror(f.get()) || d.size() > kNajvecaDatoteka) {
        error = "cannot read " + path + " as a sound file";
        return false;
    }
    if (d.size() < 12 || std::memcmp(d.data(), "RIFF", 4) != 0 || std::memcmp(d.data() + 8, "WAVE", 4) != 0) {
        error = path + " is not a WAV file";
        return false;
    }
    int channels = 0, bits = 0, format = 0;
    uint32_t rate = 0;
    const unsigned char* data = nullptr;
    size_t dataSize = 0;
    for (size_t at = 12; at + 8 <= d.size();) {
        const uint32_t size = Le32(&d[at + 4]);
        const size_t body = at + 8;
        const size_t avail = std::min<size_t>(size, d.size() - body);
        if (std::memcmp(&d[at], "fmt ", 4) == 0 && avail >= 16) {
            format = Le16(&d[body]);
            channels = Le16(&d[body + 2]);
            rate = Le32(&d[body + 4]);
            bits = Le16(&d[body + 14]);
            if (format == 0xFFFE && avail >= 26) format = Le16(&d[body + 24]);  // extensible: the sub-format
        } else if (std::memcmp(&d[at], "data", 4) == 0) {
            data = &d[body];
            dataSize = avail;
        }
        at = body + size + (size & 1);
    }
    const bool isFloat = format == 3 && bits == 32;
    if (!data || channels < 1 || channels > 16 || rate < 1000 || rate > 384000 ||
        !(isFloat || (format == 1 && (bits == 8 || bits == 16 || bits == 24 || bits == 32)))) {
        error = path + ": only PCM or float WAV files are read";
        return false;
    }
    const size_t frameBytes = static_cast<size_t>(channels) * (bits / 8);
    const size_t frames = dataSize / frameBytes;
    std::vector<float> mono(frames);
    for (size_t i = 0; i < frames; ++i) {
        float sum = 0;
        for (int c = 0; c < channels; ++c) sum += SampleAt(data + i * frameBytes + c * (bits / 8), bits, isFloat);
        mono[i] = std::clamp(sum / static_cast<float>(channels), -1.f, 1.f);
    }
    out = rate == kSampleRate ? std::move(mono) : Resample(mono, static_cast<double>(kSampleRate) / rate);
    return true;
}

}  // namespace purrlo
