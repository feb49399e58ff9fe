/*
 * Records the running game by feeding the engine's frames and the mixer's output to a
 * VideoEncoder. StartRecording opens the encoder and hooks the recorder in as frame sink and audio
 * tap; StopRecording only unhooks it and marks the video as stopped. Finalize closes and names the
 * file, run by whichever comes first: metadata, the next Update, a new start, the share step or
 * the destructor. A title must therefore be set before that point to reach its file. Videos left
 * by a killed run are dealt with when a recorder is built.
 */
#include "platform/video_service.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/audio.h"
#include "platform/engine.h"
#include "platform/frame_capture.h"
#include "platform/utf8_safe.h"
#include "platform/video_encoder.h"

extern char** environ;

namespace purrlo {

namespace {

// "Purrlo - awesome talking game! #virtual pet" -> "Purrlo - awesome talking game virtual pet"
std::string ForFileName(const std::string& title) {
    std::string out;
    for (unsigned char c : title) {
        // Dropping other ASCII characters also drops "/", so a title cannot add a folder to the
        // path. Bytes from 0x80 up are kept so that letters outside ASCII survive.
        if (std::isalnum(c) || c == ' ' || c == '-' || c >= 0x80) out += static_cast<char>(c);
        // Gathering a few bytes past 60 lets Utf8CutLength see whether byte 60 continues a
        // character; stopping at exactly 60 could leave half of one at the end.
        if (out.size() >= 64) break;
    }
    out.resize(Utf8CutLength(out, 60));
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

// Between calls encoder_ is set exactly while a video is recording (recording_) or waiting for its
// name (stopped_), and those two flags are never both true.
class DesktopRecorder final : public VideoRecordingService, public FrameSink {
public:
    DesktopRecorder(Engine& e, std::string folder, bool openFolders, int fps)
        : engine_(e), folder_(std::move(folder)), openFolders_(openFolders), fps_(fps),
          available_(VideoEncoder::Available()) {
        for (const auto& line : RecoverUnfinishedVideos(folder_)) engine_.log().Write(line);
    }
    ~DesktopRecorder() override {
        // The game is ending with a video still recording (or stopped and not yet
        // named): it is finished as a video, not thrown away.
        Detach();
        // Finalize acts only on a stopped video, so one still running is turned into that first.
        if (recording_) stopped_ = true;
        recording_ = false;
        Finalize();
        encoder_.reset();
        Reap();
    }

    bool IsSupported() const override { return available_; }
    bool IsRecordingSupported() const override { return available_; }
    bool IsRecording() const override { return recording_; }

    bool StartRecording() override {
        Traced("StartRecording");
        // A second start leaves the running video alone and counts as success.
        if (recording_) return true;
        Finalize();  // a video stopped but not yet named gets its name first
        if (!available_) return Refuse("this build's FFmpeg has no H.264 or AAC encoder");
        std::error_code ec;
        std::filesystem::create_directories(folder_, ec);
        if (ec) return Refuse("cannot make the folder " + folder_ + ": " + ec.message());
        LocalDateTime t = FromEpochSeconds(engine_.clock().LocalSeconds());
        char stamp[32];
        std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02d %02d-%02d-%02d", t.year, t.month, t.day, t.hour, t.minute,
                      t.second);
        stamp_ = stamp;
        VideoEncoder::Settings s;
        s.path = (std::filesystem::path(folder_) / ("Purrlo " + stamp_ + ".mp4")).string();
        s.width = engine_.screen().width;
        s.height = engine_.screen().height;
        s.fps = fps_;
        s.sampleRate = kSampleRate;
        std::string error;
        encoder_ = VideoEncoder::Open(s, error);
        // The hooks are set only after this point, so a refused start leaves neither the engine
        // nor the mixer pointing here.
        if (!encoder_) return Refuse(error);
        width_ = s.width;
        height_ = s.height;
        path_ = s.path;
        // -1 means no picture yet: the first frame taken becomes time zero, and its pts of 0 still
        // counts as newer than lastPts_.
        start_ = -1;
        lastPts_ = -1;
        recording_ = true;
        engine_.frameSink = this;
        Mixer::Instance().SetOutputTap([this](const float* out, int n) {
            if (encoder_) encoder_->PushAudio(out, n);
        });
        engine_.log().Write("recording a gameplay video");
        return true;
    }

    void StopRecording() override {
        Traced("StopRecording");
        if (!recording_) return;
        Detach();
        recording_ = false;
        stopped_ = true;  // the file is finished once the title comes, or at the next frame
    }

    void SetMetadata(const std::string& key, const std::string& value) override {
        Traced("SetMetadata", QuoteForTrace(key) + " " + QuoteForTrace(value));
        // Other keys are only traced, but they too finish a stopped video. During a recording the
        // title is just stored, because Finalize returns at once.
        if (key == "Kitty") title_ = value;
        Finalize();
    }

    void ShowShareDialog() override {
        Traced("ShowShareDialog");
        Finalize();
        // saved_ holds the last video that was kept; a failed save empties it.
        if (saved_.empty()) {
            engine_.log().Write("no video to share");
            return;
        }
        engine_.log().Write("the video is saved as " + saved_);
        OpenFolder();
    }

    void ShowRecordedVideos() override {
        Traced("ShowRecordedVideos");
        std::error_code ec;
        std::filesystem::create_directories(folder_, ec);
        engine_.log().Write("recorded videos are in " + folder_);
        OpenFolder();
    }

    void Update(float) override {
        // Waits until a handler is set, then reports once. The flag is raised before the call, so
        // a handler that ends up in Update again is not called twice.
        if (!announced_ && onReady) {
            announced_ = true;
            onReady(available_);
        }
        if (stopped_) Finalize();
        if (recording_ && encoder_) {
            // Copied out now because the encoder is gone by the time the message is written.
            std::string why = encoder_->failure();
            if (!why.empty()) {
                // The disk filled or the encoder broke: said once, and nothing is kept.
                Detach();
                recording_ = false;
                std::string ignored;
                // stopped_ stays false on this path, so no later Finalize tries to name the broken
                // video.
                encoder_->Finish("", ignored);
                encoder_.reset();
                engine_.log().Once("video-failed:" + path_, "the gameplay video failed (" + why + "); nothing was saved");
            }
        }
    }

    // ---- FrameSink: the drawer's frames, on the game thread ----
    bool WantsFrame(double seconds) override {
        if (!recording_) return false;
        if (start_ < 0) return true;
        // Same rounding as in TakeFrame, so a frame asked for is also accepted. At 30 fps with
        // lastPts_ 1, a frame at 0.040 s gives 1.2, rounds to 1 and is skipped; one at 0.055 s
        // gives 1.65, rounds to 2 and is wanted.
        return std::llround((seconds - start_) * fps_) > lastPts_;
    }

    void TakeFrame(const uint8_t* pixels, int pitch, int width, int height, double seconds) override {
        if (!recording_ || !encoder_) return;
        if (start_ < 0) start_ = seconds;
        int64_t pts = std::llround((seconds - start_) * fps_);
        if (pts <= lastPts_) return;
        // Moved on even if the encoder then drops the picture: that slot is not tried again, and
        // later pictures keep their right times.
        lastPts_ = pts;
        encoder_->PushFrame(pixels, pitch, width, height, pts);  // dropped when the worker is behind
    }

private:
    void Traced(const std::string& call, const std::string& args = "") {
        engine_.trace().Emit("service", "video " + call + (args.empty() ? "" : " " + args));
    }
    bool Refuse(const std::string& why) {
        engine_.log().Once("video-refused:" + why, "gameplay video not started: " + why);
        return false;
    }
    // The tap holds a pointer to this object, so it must be removed before the recorder dies. The
    // sink is cleared only if it is still this one, which leaves another recorder's in place.
    void Detach() {
        if (engine_.frameSink == this) engine_.frameSink = nullptr;
        Mixer::Instance().SetOutputTap(nullptr);
    }

    void Finalize() {
        // Without a stopped video this does nothing, which is why callers need not check first.
        if (!stopped_ || !encoder_) return;
        stopped_ = false;
        std::string title = title_.empty() ? "Purrlo" : title_;
        std::string named = ForFileName(title);
        std::filesystem::path target = std::filesystem::path(folder_) / ("Purrlo " + stamp_ + (named.empty() ? "" : " " + named) + ".mp4");
        std::error_code ec;
        // If the name is taken, "Purrlo STAMP (2).mp4" is tried, then (3) and so on, without the
        // title. An error from exists counts as "not there" and ends the search.
        for (int k = 2; std::filesystem::exists(target, ec); ++k)
            target = std::filesystem::path(folder_) / ("Purrlo " + stamp_ + " (" + std::to_string(k) + ").mp4");
        std::string error;
        int64_t dropped = encoder_->droppedFrames();
        bool ok = encoder_->Finish(title, error);
        encoder_.reset();
        // Cleared so that the next video does not inherit this title.
        title_.clear();
        if (!ok) {
            saved_.clear();
            engine_.log().Write("the gameplay video could not be saved (" + error + "); nothing was kept");
            return;
        }
        std::filesystem::rename(path_, target, ec);
        // If the rename fails, the finished video is still there under path_, so that name is
        // reported.
        saved_ = ec ? path_ : target.string();
        engine_.log().Write("gameplay video saved: " + saved_ +
                            (dropped > 0 ? " (" + std::to_string(dropped) + " frames dropped while busy)" : ""));
    }

    void OpenFolder() {
        Reap();
        if (!openFolders_) return;
        std::string prog = "xdg-open";
        // The entries point into prog and folder_, which outlive the spawn call; the list must end
        // with a null pointer.
        std::vector<char*> argv{prog.data(), folder_.data(), nullptr};
        pid_t pid = 0;
        if (posix_spawnp(&pid, prog.c_str(), nullptr, nullptr, argv.data(), environ) == 0) children_.push_back(pid);
        else engine_.log().Write("could not open the folder " + folder_);
    }
    // Collects the exit state of ended children, which would otherwise stay as zombies. With
    // WNOHANG, waitpid returns 0 for one still running, which is kept; an ended one or an error
    // drops the entry.
    void Reap() {
        children_.erase(std::remove_if(children_.begin(), children_.end(),
                                       [](pid_t p) { return waitpid(p, nullptr, WNOHANG) != 0; }),
                        children_.end());
    }

    Engine& engine_;
    std::string folder_;
    bool openFolders_;
    int fps_;
    bool available_;
    bool announced_ = false, recording_ = false, stopped_ = false;
    std::unique_ptr<VideoEncoder> encoder_;
    int width_ = 0, height_ = 0;
    double start_ = -1;
    int64_t lastPts_ = -1;
    std::string stamp_, path_, title_, saved_;
    std::vector<pid_t> children_;
};

// Whether an MP4 file holds a movie fragment (pictures), by its top-level boxes.
bool HasFragment(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    uint64_t at = 0;
    unsigned char head[16];
    while (in.seekg(static_cast<std::streamoff>(at)) && in.read(reinterpret_cast<char*>(head), 8)) {
        // A box starts with its size, big-endian and counting the header, then a four-letter type.
        // Bytes 00 00 00 1c give 28, so the next box starts 28 bytes on and the contents are never
        // read.
        uint64_t size = (uint64_t{head[0]} << 24) | (head[1] << 16) | (head[2] << 8) | head[3];
        if (std::equal(head + 4, head + 8, "moof")) return true;
        // Size 1 means that the real size is in the 8 bytes after the type, as for boxes too large
        // for 32 bits.
        if (size == 1) {
            if (!in.read(reinterpret_cast<char*>(head + 8), 8)) return false;
            size = 0;
            for (int i = 8; i < 16; ++i) size = (size << 8) | head[i];
        }
        if (size < 8) return false;  // to the end of the file, or not a box
        at += size;
    }
    return false;
}

}  // namespace

std::vector<std::string> RecoverUnfinishedVideos(const std::string& folder) {
    namespace fs = std::filesystem;
    std::vector<std::string> said;
    std::error_code ec;
    std::vector<fs::path> parts;
    // Files are only gathered here and renamed later, since changing a folder while iterating over
    // it may or may not show in the iteration. A missing folder sets ec and gives an empty result.
    for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const fs::path& p = it->path();
        // For "a.mp4.part" the extension is ".part" and the stem "a.mp4", whose own extension is
        // ".mp4".
        if (p.extension() != ".part" || p.stem().extension() != ".mp4" || !it->is_regular_file(ec)) continue;
        // One written in the last seconds may be another copy of the game's, still recording.
        auto age = fs::file_time_type::clock::now() - fs::last_write_time(p, ec);
        // The age means nothing if the time could not be read, so ec is tested first; such a file
        // is left alone.
        if (!ec && age > std::chrono::seconds(10)) parts.push_back(p);
    }
    for (const fs::path& part : parts) {
        if (!HasFragment(part)) {
            fs::remove(part, ec);
            said.push_back("an unfinished gameplay video with no picture was removed: " + part.string());
            continue;
        }
        fs::path target = part.parent_path() / part.stem();  // without ".part"
        const std::string base = target.stem().string();
        // "a.mp4.part" becomes "a.mp4", or "a (2).mp4" if that exists, so an earlier video is not
        // overwritten.
        for (int k = 2; fs::exists(target, ec); ++k) target = part.parent_path() / (base + " (" + std::to_string(k) + ").mp4");
        fs::rename(part, target, ec);
        said.push_back(ec ? "an unfinished gameplay video could not be named: " + part.string()
                          : "an unfinished gameplay video was kept as " + target.string());
    }
    return said;
}

std::string VideoFolder(bool headless, const std::string& dataDir) {
    if (headless) return (std::filesystem::path(dataDir) / "videos").string();
    // A variable that is set but empty counts as unset; otherwise the folder would land at the
    // file system's root.
    if (const char* x = std::getenv("XDG_VIDEOS_DIR"); x && *x) return std::string(x) + "/Purrlo";
    if (const char* h = std::getenv("HOME"); h && *h) return std::string(h) + "/Videos/Purrlo";
    return (std::filesystem::path(dataDir) / "videos").string();
}

std::unique_ptr<VideoRecordingService> MakeVideoRecorder(Engine& engine, const std::string& folder, bool openFolders,
                                                         int fps) {
    return std::make_unique<DesktopRecorder>(engine, folder, openFolders, fps);
}

}  // namespace purrlo
