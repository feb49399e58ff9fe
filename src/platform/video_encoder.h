#pragma once
// A gameplay video file: H.264 pictures and AAC sound in MP4, written by Debian's
// FFmpeg libraries. Frames and sound are queued by the game and encoded on a worker
// thread; when the worker falls behind, new pictures are dropped (never game frames,
// never sound). The file is written under a temporary name ("<path>.part", a
// fragmented MP4 that plays as far as it got if the game is killed) and only gets its
// real name once it is complete; a failure removes it, so no half file stays behind.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace purrlo {

class VideoEncoder {
public:
    struct Settings {
        std::string path;        // where the finished file goes
        int width = 0, height = 0;  // of the game's frames (odd sizes lose a pixel); a
                                    // picture of another size is fitted between black bars
        int longestSide = 640;   // the video is scaled down to fit (0: the frames' own size); a
                                 // quarter of a 720x1280 window's pixels keeps recording cheap
        int fps = 30;
        int sampleRate = 44100;  // mono sound
        int maxQueuedFrames = 6;  // pictures waiting for the worker before new ones are dropped
    };

    // Whether this build has its encoder module (nothing is loaded to answer).
    static bool Available();

    // Opens the file and the encoders and starts the worker (loading the encoder
    // module the first time); nullptr and `error` when that fails, also when this
    // FFmpeg cannot encode H.264 and AAC (nothing is left on disk then).
    static std::unique_ptr<VideoEncoder> Open(const Settings& s, std::string& error);
    ~VideoEncoder();  // an encoder never finished is abandoned: its file is removed

    // Picture `pts` (in frames since the start): ARGB8888 rows of `pitch` bytes, read
    // during the call only (a frame of the settings' size is halved into the video's
    // planes right away). False when it was dropped (the worker is behind, or it is not
    // newer than the last one).
    bool PushFrame(const uint8_t* argb, int pitch, int width, int height, int64_t pts);
    // Mono samples, -1..1, following the ones before.
    void PushAudio(const float* samples, int count);
    // Encodes what is queued, writes `title` into the file's title (and its "Kitty"
    // tag), closes it and gives it its name. False and `error` when anything failed;
    // the file is then removed.
    bool Finish(const std::string& title, std::string& error);

    // A failure seen by the worker so far ("" while all is well); after Finish, the
    // figures stay as they ended (pictures and sound pushed then are ignored).
    std::string failure() const;
    int64_t droppedFrames() const;
    int64_t encodedFrames() const;

    struct Impl;

private:
    explicit VideoEncoder(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
    struct Ended {
        std::string failure;
        int64_t dropped = 0, encoded = 0;
    } finished_;
};

}  // namespace purrlo
