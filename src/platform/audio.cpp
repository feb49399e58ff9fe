#include "platform/audio.h"

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <string_view>
#include <system_error>
#include <thread>

namespace purrlo {

namespace {

// Gentle limiter: untouched below the knee, approaches full scale smoothly above it,
// so several loud emitters at once flatten instead of wrapping or crackling.
float SoftClip(float x) {
    constexpr float kKnee = 0.8f;
    float a = std::fabs(x);
    if (a <= kKnee) return x;
    float over = (a - kKnee) / (1 - kKnee);
    float y = kKnee + (1 - kKnee) * std::tanh(over);
    return x < 0 ? -y : y;
}

// Everything an emitter is, settings and playback alike, but not its component identity
// (owner object), which the copy constructor and assignment handle themselves.
// The caller holds the mixer lock.
void CopyEmitterState(AudioSource& to, const AudioSource& from) {
    to.clip = from.clip;
    to.loop = from.loop;
    to.mute = from.mute;
    to.volume = from.volume;
    to.pitch = from.pitch;
    to.mixerGroup = from.mixerGroup;
    to.playOnAwake = from.playOnAwake;
    to.playingClip_ = from.playingClip_;
    to.playingGroup_ = from.playingGroup_;
    to.playing_ = from.playing_;
    to.position_ = from.position_;
    to.recent_ = from.recent_;
    to.recentHead_ = from.recentHead_;
}

}  // namespace

// ---- Clips synthesised on first need ----

struct ClipRecipe {
    std::mutex mutex;
    std::string xml, source;
    std::function<void(std::vector<float>&)> make;  // instead of the xml (BakedClip)
    bool done = false;
    bool baked = false;  // queued on the baker's thread
    bool startsWhenMade = false;
    bool letGo = false;      // PlayedClip: freed again once no emitter plays it
    std::atomic<bool> wasPlayed{false};  // ... and only once it has been played
    size_t samples = 0;      // PlayedClip: known before it is made
    std::atomic<bool> made{false};  // `done`, read without the lock
};

int16_t ToPcm(float sample) {
    const float c = std::isfinite(sample) ? std::clamp(sample, -1.f, 1.f) : 0.f;
    return static_cast<int16_t>(std::lround(c * 32767.f));
}

std::vector<float> AudioClip::Floats() const {
    if (pcm.empty()) return samples;
    std::vector<float> out(pcm.size());
    for (size_t i = 0; i < pcm.size(); ++i) out[i] = pcm[i] * kPcmScale;
    return out;
}

void AudioClip::StoreAsPcm() {
    pcm.resize(samples.size());
    for (size_t i = 0; i < samples.size(); ++i) pcm[i] = ToPcm(samples[i]);
    std::vector<float>().swap(samples);
}

float AudioClip::length() const {
    if (recipe && recipe->letGo && !Made()) return static_cast<float>(recipe->samples) / kSampleRate;
    Ready();
    return static_cast<float>(size()) / kSampleRate;
}

void AudioClip::Ready() const {
    if (!recipe) return;
    std::lock_guard<std::mutex> lock(recipe->mutex);
    if (recipe->done) return;
    auto* self = const_cast<AudioClip*>(this);  // the samples are made once, under the recipe's lock
    if (recipe->make) {
        recipe->make(self->samples);
        recipe->make = nullptr;  // lets go of what it was made from
    } else if (ClipRef made = SynthesizeClip(recipe->xml, recipe->source)) {
        self->samples = std::move(made->samples);
        self->pcm = std::move(made->pcm);
        self->frequency = made->frequency;
        self->loop = made->loop;
    }
    recipe->done = true;
    if (!recipe->letGo) recipe->xml.clear();  // a clip that is let go is made again
    recipe->made.store(true, std::memory_order_release);
}

bool AudioClip::Made() const { return !recipe || recipe->made.load(std::memory_order_acquire); }

bool AudioClip::StartsWhenMade() const { return recipe && recipe->startsWhenMade && !Made(); }

bool AudioClip::ReadyWithoutWaiting() const {
    if (!recipe) return true;
    {
        std::unique_lock<std::mutex> lock(recipe->mutex, std::try_to_lock);
        if (!lock.owns_lock()) return false;  // the baker is making it
        if (recipe->done) return true;
        if (recipe->baked) return false;
    }
    Ready();
    return true;
}

namespace {

// One background thread that makes the queued clips' samples, oldest first.
class SoundBaker {
public:
    static SoundBaker& Instance() {
        static SoundBaker baker;
        return baker;
    }
    // False when there is no background thread (the clip is made when first played).
    // An urgent clip goes before the ones queued.
    bool Add(const ClipRef& clip, bool urgent = false) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (noThread_) return false;
            if (urgent) queue_.push_front(clip);
            else queue_.push_back(clip);
            if (!thread_.joinable()) {
                try {
                    thread_ = std::thread([this] { Run(); });
                } catch (const std::system_error& e) {
                    // No thread to be had (the browser build has none): nothing is lost,
                    // the clips are synthesised when first played instead.
                    noThread_ = true;
                    queue_.clear();
                    std::fprintf(stderr, "purrlo: sounds are made when first played (no background thread: %s)\n", e.what());
                    return false;
                }
            }
        }
        wake_.notify_one();
        return true;
    }
    ~SoundBaker() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stop_ = true;
            queue_.clear();
        }
        wake_.notify_one();
        if (thread_.joinable()) thread_.join();
    }

private:
    void Run() {
        std::unique_lock<std::mutex> lock(mutex_);
        while (true) {
            wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
            if (stop_) return;
            std::weak_ptr<AudioClip> next = queue_.front();
            queue_.pop_front();
            lock.unlock();
            if (ClipRef clip = next.lock()) clip->Ready();
            lock.lock();
        }
    }
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::weak_ptr<AudioClip>> queue_;
    std::thread thread_;
    bool stop_ = false, noThread_ = false;
};

}  // namespace

ClipRef DeferredClip(const std::string& xml, const std::string& sourceName, bool bakeAhead) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = sourceName;
    clip->recipe = std::make_shared<ClipRecipe>();
    clip->recipe->xml = xml;
    clip->recipe->source = sourceName;
    clip->recipe->baked = bakeAhead;
    if (bakeAhead && !SoundBaker::Instance().Add(clip)) clip->recipe->baked = false;
    return clip;
}

namespace {
// Clips of PlayedClip(), under the mixer lock.
std::vector<std::weak_ptr<AudioClip>>& PlayedClips() {
    static auto* clips = new std::vector<std::weak_ptr<AudioClip>>();
    return *clips;
}

// Queues a clip that starts when made on the baker (once; made here without a baker).
void BakeBeforePlaying(const ClipRef& clip) {
    {
        std::unique_lock<std::mutex> lock(clip->recipe->mutex, std::try_to_lock);
        if (!lock.owns_lock()) return;  // being made right now
        if (clip->recipe->done || clip->recipe->baked) return;
        clip->recipe->baked = true;
    }
    if (SoundBaker::Instance().Add(clip, true)) return;
    {
        std::lock_guard<std::mutex> lock(clip->recipe->mutex);
        clip->recipe->baked = false;
    }
    clip->Ready();
}

bool PlayedByAnyone(const AudioClip* clip, const std::vector<AudioSource*>& sources) {
    for (const AudioSource* s : sources)
        if (s->playing_ && s->playingClip_.get() == clip) return true;
    return false;
}
}  // namespace

ClipRef PlayedClip(const std::string& xml, const std::string& sourceName, bool onBaker) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = sourceName;
    clip->recipe = std::make_shared<ClipRecipe>();
    clip->recipe->xml = xml;
    clip->recipe->source = sourceName;
    clip->recipe->letGo = true;
    clip->recipe->startsWhenMade = onBaker;
    clip->recipe->samples = SynthesizedSamples(xml);
    std::lock_guard<std::recursive_mutex> lock(Mixer::Instance().mutex());
    PlayedClips().push_back(clip);
    return clip;
}

void Mixer::LetGoOfIdleClips() {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    auto& clips = PlayedClips();
    size_t kept = 0;
    for (auto& weak : clips) {
        ClipRef clip = weak.lock();
        if (!clip) continue;
        clips[kept++] = weak;
        ClipRecipe& r = *clip->recipe;
        std::unique_lock<std::mutex> made(r.mutex, std::try_to_lock);
        if (!made.owns_lock() || !r.done || !r.wasPlayed || PlayedByAnyone(clip.get(), sources_)) continue;
        std::vector<float>().swap(clip->samples);
        std::vector<int16_t>().swap(clip->pcm);
        r.done = r.baked = false;
        r.wasPlayed = false;
        r.made.store(false, std::memory_order_release);
    }
    clips.resize(kept);
}

ClipRef BakedClip(std::string name, int frequency, std::function<void(std::vector<float>&)> make) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    clip->frequency = frequency;
    clip->recipe = std::make_shared<ClipRecipe>();
    clip->recipe->source = std::move(name);
    clip->recipe->make = std::move(make);
    clip->recipe->baked = true;
    clip->recipe->startsWhenMade = true;
    if (!SoundBaker::Instance().Add(clip, true)) {
        clip->recipe->baked = false;
        clip->Ready();
    }
    return clip;
}

// ---- AudioSource ----

AudioSource::AudioSource() { Mixer::Instance().Register(this); }

AudioSource::AudioSource(const AudioSource& other) : ComponentOf<AudioSource>(other) {
    std::lock_guard<std::recursive_mutex> lock(Mixer::Instance().mutex());
    CopyEmitterState(*this, other);
    Mixer::Instance().Register(this);
}

AudioSource& AudioSource::operator=(const AudioSource& other) {
    if (this == &other) return *this;
    std::lock_guard<std::recursive_mutex> lock(Mixer::Instance().mutex());
    Component::operator=(other);
    CopyEmitterState(*this, other);
    return *this;
}

AudioSource::~AudioSource() { Mixer::Instance().Unregister(this); }

void AudioSource::Play() {
    // Before the mixer lock: the audio thread never waits for synthesis. A clip being
    // made on the baker's thread is not waited for: the mixer starts it once made.
    if (clip && clip->recipe && clip->recipe->letGo && clip->recipe->startsWhenMade) BakeBeforePlaying(clip);
    else if (clip && !clip->StartsWhenMade()) clip->Ready();
    std::lock_guard<std::recursive_mutex> lock(Mixer::Instance().mutex());
    position_ = 0;
    const bool letGo = playingClip_ && playingClip_ != clip && playingClip_->recipe && playingClip_->recipe->letGo;
    playingClip_ = clip;
    playingGroup_ = mixerGroup;
    playing_ = clip != nullptr && (!clip->Made() || !clip->empty());
    if (clip && clip->recipe && clip->recipe->letGo) clip->recipe->wasPlayed = true;
    if (letGo) Mixer::Instance().LetGoOfIdleClips();
}

void AudioSource::Stop() {
    std::lock_guard<std::recursive_mutex> lock(Mixer::Instance().mutex());
    playing_ = false;
    position_ = 0;
    const bool letGo = playingClip_ && playingClip_->recipe && playingClip_->recipe->letGo;
    playingClip_.reset();
    if (letGo) Mixer::Instance().LetGoOfIdleClips();
}

void AudioSource::Pause() {
    std::lock_guard<std::recursive_mutex> lock(Mixer::Instance().mutex());
    playing_ = false;
}

void AudioSource::GetOutputData(std::vector<float>& out) const {
    std::lock_guard<std::recursive_mutex> lock(Mixer::Instance().mutex());
    const size_t n = recent_.size();
    for (size_t i = 0; i < out.size(); ++i) {
        if (i >= n) {
            out[out.size() - 1 - i] = 0;
            continue;
        }
        // recentHead_ is the next write slot: the newest sample is just before it.
        out[out.size() - 1 - i] = recent_[(recentHead_ + n - 1 - i) % n];
    }
}

// ---- Mixer ----

Mixer& Mixer::Instance() {
    // Never destroyed: emitters owned by statics may unregister during exit.
    static Mixer* mixer = new Mixer();
    return *mixer;
}

void Mixer::SetGroupDb(const std::string& param, float dB) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    if (!std::isfinite(dB)) dB = 0;
    const float gain = std::pow(10.f, dB / 20.f);
    for (Group& g : groups_)
        if (g.param == param) {
            g.dB = dB, g.gain = gain;
            return;
        }
    groups_.push_back({param, dB, gain});
}

float Mixer::GetGroupDb(const std::string& param) const {
    for (const Group& g : groups_)
        if (g.param == param) return g.dB;
    return 0;
}

float Mixer::GroupGain(const std::string& group) const {
    // The group's parameter is its name and "Volume" ("Pricanje": "PricanjeVolume"),
    // matched in place: the audio thread builds no string.
    constexpr std::string_view kSuffix = "Volume";
    for (const Group& g : groups_)
        if (g.param.size() == group.size() + kSuffix.size() && g.param.starts_with(group) && g.param.ends_with(kSuffix))
            return g.gain;
    return 1;
}

void Mixer::Register(AudioSource* s) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    if (std::find(sources_.begin(), sources_.end(), s) == sources_.end()) sources_.push_back(s);
}

void Mixer::Unregister(AudioSource* s) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    sources_.erase(std::remove(sources_.begin(), sources_.end(), s), sources_.end());
}

namespace {

// Adds an emitter's block to `out` from `data` (float or 16-bit samples, `scale` taking
// them to -1..1), resampling by `step` from `pos`; returns where it ended, or -1 when a
// clip that does not loop ran out. The emitter's own output goes to its `recent_`.
template <class Sample>
double MixEmitter(AudioSource& s, const Sample* data, size_t count, double pos, double step, bool loop, float gain,
                  float group, float* out, int frames) {
    const double size = static_cast<double>(count);
    const size_t rn = s.recent_.size();
    float* recent = s.recent_.data();
    size_t head = s.recentHead_;
    for (int i = 0; i < frames; ++i) {
        if (pos >= size) {
            if (!loop) {
                pos = -1;
                break;
            }
            pos = std::fmod(pos, size);
        }
        const size_t i0 = static_cast<size_t>(pos);
        size_t i1 = i0 + 1;
        if (i1 >= count) i1 = loop ? 0 : i0;
        const float frac = static_cast<float>(pos - static_cast<double>(i0));
        const float d0 = static_cast<float>(data[i0]), d1 = static_cast<float>(data[i1]);
        const float v = (d0 + (d1 - d0) * frac) * gain;
        out[i] += v * group;
        if (rn) {
            recent[head] = v;
            if (++head == rn) head = 0;
        }
        pos += step;
    }
    s.recentHead_ = head;
    return pos;
}

}  // namespace

void Mixer::Render(float* out, int frames, bool live) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    if (frames <= 0) return;
    std::fill(out, out + frames, 0.f);
    auto slider = [](float v) { return std::isfinite(v) ? std::clamp(v, 0.f, 1.f) : 1.f; };
    const float music = slider(musicVolume.load()), effects = slider(effectsVolume.load());
    for (AudioSource* s : sources_) {
        if (!s->playing_) continue;
        const AudioClip* clip = s->playingClip_.get();
        if (clip && !clip->Made()) {
            if (live) continue;  // heard from its start once made
            clip->Ready();
        }
        if (!clip || clip->empty()) {
            s->playing_ = false;
            continue;
        }
        const size_t count = clip->size();
        const double size = static_cast<double>(count);
        // The emitter's own output (what GetOutputData reads) is before its mixer
        // group: a monitoring source turned down to -80 dB still shows what it plays.
        const float volume = s->volume;
        const float gain = s->mute ? 0.f : std::clamp(volume, 0.f, 1.f);
        // The player's music or effects slider acts with the group, on the mix.
        const float group = (s->playingGroup_.empty() ? 1.f : GroupGain(s->playingGroup_)) *
                            (s->playingGroup_ == kMusicGroup ? music : effects);
        const double pitchSet = s->pitch.get();
        double pitch = std::isfinite(pitchSet) ? std::clamp(pitchSet, 0.0, 8.0) : 1.0;
        const double step = pitch * clip->frequency / kSampleRate;
        const bool loop = s->loop;
        double pos = s->position_;
        if (!std::isfinite(pos) || pos < 0) pos = 0;
        if (pos >= size) pos = loop ? std::fmod(pos, size) : size;
        pos = clip->pcm.empty()
                  ? MixEmitter(*s, clip->samples.data(), count, pos, step, loop, gain, group, out, frames)
                  : MixEmitter(*s, clip->pcm.data(), count, pos, step, loop, gain * kPcmScale, group, out, frames);
        if (pos < 0) {
            s->playing_ = false;
            pos = 0;
        }
        s->position_ = pos;
    }
    const float masterSet = masterVolume;
    const float master = std::isfinite(masterSet) ? std::clamp(masterSet, 0.f, 1.f) : 1.f;
    const size_t rn = recent_.size();
    for (int i = 0; i < frames; ++i) {
        out[i] = SoftClip(out[i] * master);
        recent_[recentHead_] = out[i];
        if (++recentHead_ == rn) recentHead_ = 0;
    }
    if (tap_) tap_(out, frames);
}

void Mixer::SetOutputTap(std::function<void(const float*, int)> tap) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    tap_ = std::move(tap);
}

void Mixer::MixFrame(float dt) {
    if (!(dt > 0) || !std::isfinite(dt)) return;
    pendingFrames_ += static_cast<double>(std::min(dt, 1.f)) * kSampleRate;
    int frames = static_cast<int>(pendingFrames_);
    pendingFrames_ -= frames;
    if (frames <= 0) return;
    scratch_.resize(static_cast<size_t>(frames));
    Render(scratch_.data(), frames);
}

void Mixer::GetOutputData(std::vector<float>& out) const {
    auto& m = const_cast<std::recursive_mutex&>(mutex_);
    std::lock_guard<std::recursive_mutex> lock(m);
    const size_t n = recent_.size();
    for (size_t i = 0; i < out.size(); ++i)
        out[out.size() - 1 - i] = i < n ? recent_[(recentHead_ + n - 1 - i) % n] : 0.f;
}

}  // namespace purrlo
