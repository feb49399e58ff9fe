#pragma once
// The encoder behind VideoEncoder lives in a module of its own, linked with FFmpeg's
// libraries, which the game loads when the first recording starts: a run that never
// records never maps them (about 14 MB and 20 ms of every start).
#include <cstdint>
#include <string>
#include <vector>

#include "platform/video_encoder.h"

namespace purrlo {

class VideoEncoderBackend {
public:
    virtual ~VideoEncoderBackend() = default;  // an encoder never finished removes its file
    virtual bool PushFrame(const uint8_t* argb, int pitch, int width, int height, int64_t pts) = 0;
    virtual void PushAudio(const float* samples, int count) = 0;
    virtual bool Finish(const std::string& title, std::string& error) = 0;
    virtual std::string failure() const = 0;
    virtual int64_t droppedFrames() const = 0;
    virtual int64_t encodedFrames() const = 0;
};

// The module's entry points, looked up by these names.
using VideoModuleAvailableFn = bool (*)(std::string& why);
using VideoModuleOpenFn = VideoEncoderBackend* (*)(const VideoEncoder::Settings& s, std::string& error);
inline constexpr const char* kVideoModuleAvailable = "purrlo_video_available";
inline constexpr const char* kVideoModuleOpen = "purrlo_video_open";
inline constexpr const char* kVideoModuleFile = "libpurrlo_video.so";

}  // namespace purrlo
