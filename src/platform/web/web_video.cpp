// The browser build writes no video files (no FFmpeg, no threads): the recorder asks
// Available() and says so, as a desktop without the encoders would.
#include "platform/video_encoder.h"

namespace purrlo {

struct VideoEncoder::Impl {};

bool VideoEncoder::Available() { return false; }

std::unique_ptr<VideoEncoder> VideoEncoder::Open(const Settings&, std::string& error) {
    error = "the browser build writes no video files";
    return nullptr;
}

VideoEncoder::VideoEncoder(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
VideoEncoder::~VideoEncoder() = default;
bool VideoEncoder::PushFrame(const uint8_t*, int, int, int, int64_t) { return false; }
void VideoEncoder::PushAudio(const float*, int) {}
bool VideoEncoder::Finish(const std::string&, std::string& error) {
    error = "the browser build writes no video files";
    return false;
}
std::string VideoEncoder::failure() const { return "the browser build writes no video files"; }
int64_t VideoEncoder::droppedFrames() const { return 0; }
int64_t VideoEncoder::encodedFrames() const { return 0; }

}  // namespace purrlo
