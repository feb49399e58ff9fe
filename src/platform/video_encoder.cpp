// VideoEncoder over the encoder module: the module (and FFmpeg's libraries with it)
// is loaded by the first Open, so a run that never records never maps them.
#include "platform/video_encoder.h"

#include <dlfcn.h>
#include <unistd.h>

#include <filesystem>
#include <mutex>

#include "platform/video_encoder_module.h"

namespace purrlo {

namespace {

namespace fs = std::filesystem;

// Where the module is: beside the program (a build tree), else where it is installed.
std::string ModulePath() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    // Without the program's own path the bare file name is returned, and dlopen then searches the
    // system's library directories for it.
    if (ec) return kVideoModuleFile;
    fs::path beside = exe.parent_path() / kVideoModuleFile;
    if (fs::exists(beside, ec)) return beside.string();
    return (exe.parent_path() / PURRLO_VIDEO_MODULE_RELATIVE).lexically_normal().string();
}

struct Module {
    VideoModuleAvailableFn available = nullptr;
    VideoModuleOpenFn open = nullptr;
    std::string error;  // why it cannot be used
};

// Loads the module on the first call and returns the same result from then on. call_once makes
// threads that arrive together wait for that one load, and a failed load is remembered, not tried
// again.
const Module& Loaded() {
    static Module m;
    static std::once_flag once;
    std::call_once(once, [] {
        const std::string path = ModulePath();
        // RTLD_NOW resolves the module's symbols here, so an unresolved one becomes an error text
        // instead of ending the game at a later call. RTLD_LOCAL keeps its symbols out of the
        // lookups of libraries loaded afterwards.
        void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            const char* why = dlerror();
            m.error = "the video encoder " + path + " cannot be loaded (" + (why ? why : "?") + ")";
            return;
        }
        m.available = reinterpret_cast<VideoModuleAvailableFn>(dlsym(handle, kVideoModuleAvailable));
        m.open = reinterpret_cast<VideoModuleOpenFn>(dlsym(handle, kVideoModuleOpen));
        if (!m.available || !m.open) {
            m.error = "the video encoder " + path + " is not this game's";
            m.open = nullptr;
            return;
        }
        // The reason goes straight into m.error, and any text there makes Open refuse.
        m.available(m.error);  // the module stays loaded for the run (FFmpeg is not made to unload)
    });
    return m;
}

}  // namespace

struct VideoEncoder::Impl {
    std::unique_ptr<VideoEncoderBackend> backend;
};

// True means only that the file exists; a module that cannot be loaded or lacks an entry point is
// found out by Open.
bool VideoEncoder::Available() {
    std::error_code ec;
    return fs::exists(ModulePath(), ec);
}

VideoEncoder::VideoEncoder(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

std::unique_ptr<VideoEncoder> VideoEncoder::Open(const Settings& s, std::string& error) {
    const Module& m = Loaded();
    if (!m.open || !m.error.empty()) {
        error = m.error;
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    impl->backend.reset(m.open(s, error));
    if (!impl->backend) return nullptr;
    // The constructor is private, so make_unique could not call it.
    return std::unique_ptr<VideoEncoder>(new VideoEncoder(std::move(impl)));
}

// Defaulted here because unique_ptr needs the complete Impl to delete it, and the header only
// declares that type.
VideoEncoder::~VideoEncoder() = default;

bool VideoEncoder::PushFrame(const uint8_t* argb, int pitch, int width, int height, int64_t pts) {
    return impl_ && impl_->backend->PushFrame(argb, pitch, width, height, pts);
}

void VideoEncoder::PushAudio(const float* samples, int count) {
    if (impl_) impl_->backend->PushAudio(samples, count);
}

bool VideoEncoder::Finish(const std::string& title, std::string& error) {
    if (!impl_) return error = "the video was finished already", false;
    VideoEncoderBackend& b = *impl_->backend;
    bool ok = b.Finish(title, error);
    // The figures are copied before impl_ goes, since the backend holding them dies with it. From
    // then on the getters read finished_, and a second Finish returns false.
    finished_ = {b.failure(), b.droppedFrames(), b.encodedFrames()};
    impl_.reset();
    return ok;
}

std::string VideoEncoder::failure() const { return impl_ ? impl_->backend->failure() : finished_.failure; }
int64_t VideoEncoder::droppedFrames() const { return impl_ ? impl_->backend->droppedFrames() : finished_.dropped; }
int64_t VideoEncoder::encodedFrames() const { return impl_ ? impl_->backend->encodedFrames() : finished_.encoded; }

}  // namespace purrlo
