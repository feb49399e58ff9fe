// The gameplay-video encoder: H.264 pictures and AAC sound written by Debian's FFmpeg
// libraries, built as the module the game loads when a recording starts.
//
// While recording, the file is a fragmented MP4 (its header first, then a fragment
// about every second), so whatever was recorded before the game was killed plays.
// Finishing copies it into an ordinary MP4 with its title and the index at the front.
#include "platform/video_encoder_module.h"

#include "platform/halve_to_yuv.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <chrono>
#include <cstring>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace purrlo {

namespace {

std::string AvError(int code) {
    char buf[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, buf, sizeof buf);
    return buf;
}

const AVCodec* VideoCodec() {
    if (const AVCodec* c = avcodec_find_encoder_by_name("libx264")) return c;
    return avcodec_find_encoder(AV_CODEC_ID_H264);
}
const AVCodec* AudioCodec() { return avcodec_find_encoder(AV_CODEC_ID_AAC); }

struct FreeFrame {
    void operator()(AVFrame* f) const { av_frame_free(&f); }
};

// A picture waiting for the worker: a frame of the recording's size already in colour
// planes (the usual case), or a copy of a frame of another size.
struct Picture {
    std::unique_ptr<AVFrame, FreeFrame> yuv;
    bool ready = false;  // `yuv` holds the frame's planes
    std::vector<uint8_t> pixels;
    int width = 0, height = 0, pitch = 0;
    int64_t pts = 0;
};

// Copies the fragmented recording into the finished file: streams as they are, the
// title added, the index moved to the front.
bool Remux(const std::string& from, const std::string& to, const std::string& title, std::string& error) {
    AVFormatContext* in = nullptr;
    AVFormatContext* out = nullptr;
    AVPacket* pkt = av_packet_alloc();
    auto fail = [&](const std::string& why) {
        error = why;
        return false;
    };
    bool ok = [&] {
        int r = avformat_open_input(&in, from.c_str(), nullptr, nullptr);
        if (r < 0) return fail("cannot read the recording back: " + AvError(r));
        if ((r = avformat_find_stream_info(in, nullptr)) < 0) return fail("cannot read the recording back: " + AvError(r));
        if ((r = avformat_alloc_output_context2(&out, nullptr, "mp4", to.c_str())) < 0 || !out || !pkt)
            return fail("no MP4 writer: " + AvError(r));
        for (unsigned i = 0; i < in->nb_streams; ++i) {
            AVStream* o = avformat_new_stream(out, nullptr);
            if (!o || avcodec_parameters_copy(o->codecpar, in->streams[i]->codecpar) < 0) return fail("no room for the streams");
            o->codecpar->codec_tag = 0;
            o->time_base = in->streams[i]->time_base;
        }
        av_dict_set(&out->metadata, "title", title.c_str(), 0);
        av_dict_set(&out->metadata, "Kitty", title.c_str(), 0);
        if ((r = avio_open(&out->pb, to.c_str(), AVIO_FLAG_WRITE)) < 0) return fail("cannot write " + to + ": " + AvError(r));
        AVDictionary* opts = nullptr;
        av_dict_set(&opts, "movflags", "+faststart+use_metadata_tags", 0);
        r = avformat_write_header(out, &opts);
        av_dict_free(&opts);
        if (r < 0) return fail("cannot start the file: " + AvError(r));
        while (av_read_frame(in, pkt) >= 0) {
            const int at = pkt->stream_index;
            av_packet_rescale_ts(pkt, in->streams[at]->time_base, out->streams[at]->time_base);
            pkt->pos = -1;
            if ((r = av_interleaved_write_frame(out, pkt)) < 0) return fail("writing the video failed: " + AvError(r));
        }
        if ((r = av_write_trailer(out)) < 0) return fail("finishing the file failed: " + AvError(r));
        return true;
    }();
    av_packet_free(&pkt);
    if (out) {
        if (out->pb && avio_closep(&out->pb) < 0 && ok) ok = fail("closing the file failed");
        avformat_free_context(out);
    }
    avformat_close_input(&in);
    if (!ok) {
        std::error_code ec;
        std::filesystem::remove(to, ec);
    }
    return ok;
}

}  // namespace

class FfmpegEncoder final : public VideoEncoderBackend {
public:
    using Settings = VideoEncoder::Settings;
    Settings s;
    std::string partPath;
    AVFormatContext* fmt = nullptr;
    AVCodecContext* video = nullptr;
    AVCodecContext* audio = nullptr;
    AVStream* videoStream = nullptr;
    AVStream* audioStream = nullptr;
    SwsContext* sws = nullptr;  // the planes of `stageW` x `stageH` into the video's, when they differ
    SwsContext* swsResized = nullptr;  // for pictures of another size (the window changed)
    AVFrame* yuv = nullptr;
    AVFrame* sound = nullptr;
    AVPacket* packet = nullptr;
    int width = 0, height = 0;
    bool headerWritten = false;
    bool halve = false;  // frames are halved into their planes (see OpenAll)
    int stageW = 0, stageH = 0;  // the size of those planes
    std::unique_ptr<YuvScaler> fit;  // or fitted straight into the video's planes (then no `sws`)

    // Shared with the worker.
    mutable std::mutex m;
    std::condition_variable wake;
    std::deque<Picture> pictures;
    std::vector<Picture> spare;  // buffers to reuse
    std::vector<float> samples;  // sound not yet taken by the worker
    bool stopping = false;
    std::string failed;
    int64_t lastPts = -1, dropped = 0, encoded = 0;
    std::thread worker;

    // Worker side only.
    std::vector<float> pending;  // sound waiting for a whole encoder frame
    int64_t samplesSent = 0;

    ~FfmpegEncoder() override {
        if (finished) return;
        StopWorker();
        Close();
        Remove();
    }

    void Close() {
        if (sws) sws_freeContext(sws), sws = nullptr;
        if (swsResized) sws_freeContext(swsResized), swsResized = nullptr;
        av_frame_free(&yuv);
        av_frame_free(&sound);
        av_packet_free(&packet);
        avcodec_free_context(&video);
        avcodec_free_context(&audio);
        if (fmt) {
            if (fmt->pb) avio_closep(&fmt->pb);
            avformat_free_context(fmt);
            fmt = nullptr;
        }
    }

    void Fail(const std::string& why) {
        std::lock_guard<std::mutex> lock(m);
        if (failed.empty()) failed = why;
    }
    bool Failed() const {
        std::lock_guard<std::mutex> lock(m);
        return !failed.empty();
    }

    bool OpenAll(std::string& error) {
        // Scaled down to fit the longest side: encoding a 720x1280 window at its own
        // size nearly doubled the game's processor time while recording.
        const int longest = std::max(s.width, s.height);
        const double k = s.longestSide > 0 && longest > s.longestSide ? static_cast<double>(s.longestSide) / longest : 1.0;
        width = static_cast<int>(s.width * k) & ~1;
        height = static_cast<int>(s.height * k) & ~1;
        if (width < 16 || height < 16) return error = "the picture is too small to record", false;
        int r = avformat_alloc_output_context2(&fmt, nullptr, "mp4", partPath.c_str());
        if (r < 0 || !fmt) return error = "no MP4 writer: " + AvError(r), false;
        const AVCodec* vc = VideoCodec();
        const AVCodec* ac = AudioCodec();
        if (!vc || !ac) return error = "no H.264 or AAC encoder in this FFmpeg", false;

        video = avcodec_alloc_context3(vc);
        video->width = width;
        video->height = height;
        video->time_base = AVRational{1, s.fps};
        video->framerate = AVRational{s.fps, 1};
        video->pix_fmt = AV_PIX_FMT_YUV420P;
        video->gop_size = s.fps;  // a key picture a second: each starts a fragment
        video->max_b_frames = 0;
        video->thread_count = 1;  // one core encodes; the game keeps the other
        if (fmt->oformat->flags & AVFMT_GLOBALHEADER) video->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        av_opt_set(video->priv_data, "preset", "ultrafast", 0);
        av_opt_set(video->priv_data, "tune", "zerolatency", 0);
        // A constant quantiser: the encoder then makes no half-size copy of every picture to
        // weigh it (a fifth of its time), for the same picture as a constant quality of 23.
        av_opt_set(video->priv_data, "qp", "22", 0);
        if ((r = avcodec_open2(video, vc, nullptr)) < 0) return error = "the H.264 encoder did not open: " + AvError(r), false;

        audio = avcodec_alloc_context3(ac);
        audio->sample_fmt = AV_SAMPLE_FMT_FLTP;
        audio->sample_rate = s.sampleRate;
        av_channel_layout_default(&audio->ch_layout, 1);
        audio->bit_rate = 48000;  // one channel
        audio->time_base = AVRational{1, s.sampleRate};
        // The fast coder at 48k: 40 % of the processor time of the default coder at 96k,
        // and as close to the mixed sound (the songs' error as low, as wide a band).
        av_opt_set(audio->priv_data, "aac_coder", "fast", 0);
        if (fmt->oformat->flags & AVFMT_GLOBALHEADER) audio->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        if ((r = avcodec_open2(audio, ac, nullptr)) < 0) return error = "the AAC encoder did not open: " + AvError(r), false;

        videoStream = avformat_new_stream(fmt, nullptr);
        audioStream = avformat_new_stream(fmt, nullptr);
        if (!videoStream || !audioStream) return error = "no room for the streams", false;
        avcodec_parameters_from_context(videoStream->codecpar, video);
        avcodec_parameters_from_context(audioStream->codecpar, audio);
        videoStream->time_base = video->time_base;
        audioStream->time_base = audio->time_base;

        // Frames are turned into colour planes as they come, halved by averaging when at
        // least twice the video's size (a 720x1280 window: then that is all). Halved
        // planes of a still bigger window are fitted by the scaler, planar to planar: a
        // third of its cost from BGRA.
        halve = s.width >= 2 * width && s.height >= 2 * height;
        stageW = (halve ? s.width / 2 : s.width) & ~1;
        stageH = (halve ? s.height / 2 : s.height) & ~1;
        if (!halve && (stageW != width || stageH != height)) {
            // Shrunk by less than half (a 516x918 window): fitted and turned into planes
            // in one pass, in 60 % of the time of full-size planes and the scaler.
            fit = std::make_unique<YuvScaler>(s.width, s.height, width, height);
            stageW = width, stageH = height;
        } else if (stageW != width || stageH != height) {
            sws = sws_getContext(stageW, stageH, AV_PIX_FMT_YUV420P, width, height, AV_PIX_FMT_YUV420P, SWS_BILINEAR,
                                 nullptr, nullptr, nullptr);
            if (!sws) return error = "no scaler for the video's size", false;
        }
        yuv = av_frame_alloc();
        sound = av_frame_alloc();
        packet = av_packet_alloc();
        if (!yuv || !sound || !packet) return error = "out of memory for the encoder", false;
        yuv->format = AV_PIX_FMT_YUV420P;
        yuv->width = width;
        yuv->height = height;
        if ((r = av_frame_get_buffer(yuv, 0)) < 0) return error = "no picture buffer: " + AvError(r), false;
        sound->format = AV_SAMPLE_FMT_FLTP;
        sound->sample_rate = s.sampleRate;
        av_channel_layout_default(&sound->ch_layout, 1);
        sound->nb_samples = audio->frame_size > 0 ? audio->frame_size : 1024;
        if ((r = av_frame_get_buffer(sound, 0)) < 0) return error = "no sound buffer: " + AvError(r), false;

        if ((r = avio_open(&fmt->pb, partPath.c_str(), AVIO_FLAG_WRITE)) < 0)
            return error = "cannot write " + partPath + ": " + AvError(r), false;
        // Fragments written out as they are made: a killed game leaves a file that plays.
        fmt->flags |= AVFMT_FLAG_FLUSH_PACKETS;
        AVDictionary* opts = nullptr;
        av_dict_set(&opts, "movflags", "+frag_keyframe+empty_moov+default_base_moof", 0);
        r = avformat_write_header(fmt, &opts);
        av_dict_free(&opts);
        if (r < 0) return error = "cannot start the file: " + AvError(r), false;
        headerWritten = true;
        return true;
    }

    // Sends one frame (or the end, nullptr) to an encoder and writes what comes out.
    bool Encode(AVCodecContext* ctx, AVStream* st, AVFrame* frame) {
        int r = avcodec_send_frame(ctx, frame);
        if (r < 0 && r != AVERROR_EOF) return Fail("encoding failed: " + AvError(r)), false;
        while ((r = avcodec_receive_packet(ctx, packet)) >= 0) {
            av_packet_rescale_ts(packet, ctx->time_base, st->time_base);
            packet->stream_index = st->index;
            int w = av_interleaved_write_frame(fmt, packet);
            if (w < 0) return Fail("writing the video failed: " + AvError(w)), false;
        }
        if (r != AVERROR(EAGAIN) && r != AVERROR_EOF) return Fail("encoding failed: " + AvError(r)), false;
        return true;
    }

    bool EncodePicture(Picture& p) {
        if (p.ready && !sws) {
            p.yuv->pts = p.pts;
            return Encode(video, videoStream, p.yuv.get());
        }
        if (av_frame_make_writable(yuv) < 0) return Fail("the picture buffer is busy"), false;
        const uint8_t* src[1] = {p.pixels.data()};
        const int stride[1] = {p.pitch};
        if (p.ready) {
            sws_scale(sws, p.yuv->data, p.yuv->linesize, 0, stageH, yuv->data, yuv->linesize);
        } else if (!Letterboxed(p, src, stride)) {
            return Fail("a picture of another size could not be scaled"), false;
        }
        yuv->pts = p.pts;
        return Encode(video, videoStream, yuv);
    }

    // On the caller's thread: a frame of the recording's size goes right into colour
    // planes (halved or not: at most half the frame's bytes, and no copy of the frame);
    // any other is copied for the worker to fit.
    bool Fill(Picture& p, const uint8_t* argb, int pitch, int w, int h) {
        p.width = w;
        p.height = h;
        p.ready = w == s.width && h == s.height;
        if (p.ready) {
            if (!p.yuv) {
                p.yuv.reset(av_frame_alloc());
                if (!p.yuv) return false;
                p.yuv->format = AV_PIX_FMT_YUV420P;
                p.yuv->width = stageW;
                p.yuv->height = stageH;
                if (av_frame_get_buffer(p.yuv.get(), 0) < 0) return p.yuv.reset(), false;
            }
            if (av_frame_make_writable(p.yuv.get()) < 0) return false;
            if (fit) (*fit)(argb, pitch, p.yuv->data, p.yuv->linesize);
            else if (halve) HalveToYuv(argb, pitch, 2 * stageW, 2 * stageH, p.yuv->data, p.yuv->linesize);
            else ToYuv(argb, pitch, stageW, stageH, p.yuv->data, p.yuv->linesize);
            return true;
        }
        p.pitch = w * 4;
        p.pixels.resize(static_cast<size_t>(p.pitch) * h);
        for (int y = 0; y < h; ++y)
            std::memcpy(p.pixels.data() + static_cast<size_t>(y) * p.pitch, argb + static_cast<ptrdiff_t>(y) * pitch, p.pitch);
        return true;
    }

    // A picture of another size than the video's (the window was resized or turned):
    // scaled to fit, centred, with black bars; the video keeps its size.
    bool Letterboxed(const Picture& p, const uint8_t* const src[1], const int stride[1]) {
        const double k = std::min(static_cast<double>(width) / p.width, static_cast<double>(height) / p.height);
        const int w = std::max(2, static_cast<int>(p.width * k) & ~1), h = std::max(2, static_cast<int>(p.height * k) & ~1);
        const int x = ((width - w) / 2) & ~1, y = ((height - h) / 2) & ~1;
        swsResized = sws_getCachedContext(swsResized, p.width, p.height, AV_PIX_FMT_BGRA, w, h, AV_PIX_FMT_YUV420P,
                                          SWS_BILINEAR, nullptr, nullptr, nullptr);
        if (!swsResized) return false;
        const uint8_t black[3] = {16, 128, 128};
        for (int plane = 0; plane < 3; ++plane) {
            const int rows = plane == 0 ? height : (height + 1) / 2;
            std::memset(yuv->data[plane], black[plane], static_cast<size_t>(yuv->linesize[plane]) * rows);
        }
        uint8_t* dst[3] = {yuv->data[0] + static_cast<ptrdiff_t>(y) * yuv->linesize[0] + x,
                           yuv->data[1] + static_cast<ptrdiff_t>(y / 2) * yuv->linesize[1] + x / 2,
                           yuv->data[2] + static_cast<ptrdiff_t>(y / 2) * yuv->linesize[2] + x / 2};
        sws_scale(swsResized, src, stride, 0, p.height, dst, yuv->linesize);
        return true;
    }

    bool EncodeSound(bool flush) {
        const int n = sound->nb_samples;
        while (static_cast<int>(pending.size()) >= n || (flush && !pending.empty())) {
            if (av_frame_make_writable(sound) < 0) return Fail("the sound buffer is busy"), false;
            float* dst = reinterpret_cast<float*>(sound->data[0]);
            const int take = std::min<int>(n, static_cast<int>(pending.size()));
            std::copy(pending.begin(), pending.begin() + take, dst);
            std::fill(dst + take, dst + n, 0.f);
            pending.erase(pending.begin(), pending.begin() + take);
            sound->pts = samplesSent;
            samplesSent += n;
            if (!Encode(audio, audioStream, sound)) return false;
        }
        return true;
    }

    // The worker is woken for two pictures at a time, and the sound with them: woken for
    // each picture (and each frame's sound) it encoded from cold caches every time, at
    // half again the cost. A lone picture waits a tenth of a second at most.
    static constexpr size_t kBatch = 2;
    size_t Batch() const { return std::clamp<size_t>(static_cast<size_t>(std::max(s.maxQueuedFrames, 1)), 1, kBatch); }
    size_t SoundBacklog() const { return static_cast<size_t>(s.sampleRate); }
    std::vector<Picture> batch;  // worker side

    void Run() {
        batch.reserve(static_cast<size_t>(std::max(s.maxQueuedFrames, 1)));
        while (true) {
            bool done = false;
            {
                std::unique_lock<std::mutex> lock(m);
                auto ready = [&] { return stopping || pictures.size() >= Batch() || samples.size() >= SoundBacklog(); };
                if (!wake.wait_for(lock, std::chrono::milliseconds(100), ready) && pictures.empty() && samples.empty())
                    continue;
                while (!pictures.empty()) {
                    batch.push_back(std::move(pictures.front()));
                    pictures.pop_front();
                }
                pending.insert(pending.end(), samples.begin(), samples.end());
                samples.clear();
                done = stopping;
            }
            if (Failed()) {
                batch.clear();
                if (done) return;
                continue;  // a failed file takes nothing more; Finish removes it
            }
            for (Picture& p : batch)
                if (!EncodePicture(p)) break;
            {
                std::lock_guard<std::mutex> lock(m);
                encoded += static_cast<int64_t>(batch.size());
                for (Picture& p : batch) spare.push_back(std::move(p));
            }
            batch.clear();
            EncodeSound(false);
            if (done) {
                EncodeSound(true);
                if (!Failed()) Encode(video, videoStream, nullptr);
                if (!Failed()) Encode(audio, audioStream, nullptr);
                return;
            }
        }
    }

    void StopWorker() {
        {
            std::lock_guard<std::mutex> lock(m);
            stopping = true;
        }
        wake.notify_all();
        if (worker.joinable()) worker.join();
    }

    void Remove() {
        std::error_code ec;
        std::filesystem::remove(partPath, ec);
    }

    bool finished = false;

    // ---- VideoEncoderBackend ----
    bool PushFrame(const uint8_t* argb, int pitch, int width, int height, int64_t pts) override;
    void PushAudio(const float* samples, int count) override;
    bool Finish(const std::string& title, std::string& error) override;
    std::string failure() const override {
        std::lock_guard<std::mutex> lock(m);
        return failed;
    }
    int64_t droppedFrames() const override {
        std::lock_guard<std::mutex> lock(m);
        return dropped;
    }
    int64_t encodedFrames() const override {
        std::lock_guard<std::mutex> lock(m);
        return encoded;
    }
};

bool FfmpegEncoder::PushFrame(const uint8_t* argb, int pitch, int w, int h, int64_t pts) {
    if (!argb || w <= 0 || h <= 0 || pitch < w * 4) return false;
    Picture p;
    {
        std::lock_guard<std::mutex> lock(m);
        if (finished || pts <= lastPts) return false;
        if (static_cast<int>(pictures.size()) >= s.maxQueuedFrames || !failed.empty()) {
            ++dropped;
            return false;
        }
        if (!spare.empty()) {
            p = std::move(spare.back());
            spare.pop_back();
        }
        lastPts = pts;
    }
    const bool filled = Fill(p, argb, pitch, w, h);
    p.pts = pts;
    bool wakeNow = false;
    {
        std::lock_guard<std::mutex> lock(m);
        if (!filled) {
            ++dropped;
            spare.push_back(std::move(p));
            return false;
        }
        pictures.push_back(std::move(p));
        wakeNow = pictures.size() >= Batch();
    }
    if (wakeNow) wake.notify_one();
    return true;
}

void FfmpegEncoder::PushAudio(const float* samples, int count) {
    if (count <= 0 || finished) return;
    bool wakeNow = false;
    {
        std::lock_guard<std::mutex> lock(m);
        this->samples.insert(this->samples.end(), samples, samples + count);
        wakeNow = this->samples.size() >= SoundBacklog();
    }
    if (wakeNow) wake.notify_one();
}

bool FfmpegEncoder::Finish(const std::string& title, std::string& error) {
    if (finished) return error = "the video was finished already", false;
    FfmpegEncoder& d = *this;
    d.StopWorker();
    finished = true;
    bool ok = d.failed.empty();
    if (ok) {
        int r = av_write_trailer(d.fmt);
        if (r < 0) ok = false, d.failed = "finishing the file failed: " + AvError(r);
    }
    if (d.fmt && d.fmt->pb) {
        if (avio_closep(&d.fmt->pb) < 0 && ok) ok = false, d.failed = "closing the file failed";
    }
    d.Close();
    if (ok && !Remux(d.partPath, d.s.path, title, d.failed)) ok = false;
    if (!ok) error = d.failed;
    d.Remove();
    return ok;
}

}  // namespace purrlo

extern "C" {

__attribute__((visibility("default"))) bool purrlo_video_available(std::string& why) {
    if (!purrlo::VideoCodec() || !purrlo::AudioCodec()) return why = "this FFmpeg has no H.264 or AAC encoder", false;
    return true;
}

__attribute__((visibility("default"))) purrlo::VideoEncoderBackend* purrlo_video_open(
    const purrlo::VideoEncoder::Settings& s, std::string& error) {
    using purrlo::FfmpegEncoder;
    auto impl = std::make_unique<FfmpegEncoder>();
    impl->s = s;
    impl->partPath = s.path + ".part";
    av_log_set_level(AV_LOG_ERROR);
    if (!impl->OpenAll(error)) {
        impl->Close();
        impl->Remove();
        impl->finished = true;
        return nullptr;
    }
    FfmpegEncoder* raw = impl.get();
    raw->worker = std::thread([raw] { raw->Run(); });
    return impl.release();
}

}  // extern "C"
