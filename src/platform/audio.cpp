#include "platform/audio.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <string_view>
#include <system_error>
#include <thread>

#include "platform/clip_synthesis.h"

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
    SampleSteps makeSome;                           // or made a piece at a time
    bool done = false;
    bool baked = false;  // queued on the baker's thread
    bool startsWhenMade = false;
    bool letGo = false;      // PlayedClip: freed again once no emitter plays it
    std::atomic<bool> wasPlayed{false};  // ... and only once it has been played
    size_t samples = 0;      // PlayedClip: known before it is made
    std::atomic<bool> made{false};  // `done`, read without the lock
    std::unique_ptr<ClipSynthesis> making;  // begun in slices, not finished yet
    // Goes on making the samples until made (true) or until `timeUp()`. Under `mutex`.
    bool Make(AudioClip& clip, const std::function<bool()>& timeUp);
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

bool ClipRecipe::Make(AudioClip& clip, const std::function<bool()>& timeUp) {
    if (done) return true;
    if (make) {
        make(clip.samples);
        make = nullptr;  // lets go of what it was made from
    } else if (makeSome) {
        if (!makeSome(clip.samples, timeUp)) return false;
        makeSome = nullptr;
    } else {
        if (!making) making = std::make_unique<ClipSynthesis>(xml, source);
        if (!making->Step(timeUp)) return false;
        if (ClipRef made = making->Take()) {
            clip.samples = std::move(made->samples);
            clip.pcm = std::move(made->pcm);
            clip.frequency = made->frequency;
            clip.loop = made->loop;
        }
        making.reset();
    }
    done = true;
    if (!letGo) xml.clear();  // a clip that is let go is made again
    this->made.store(true, std::memory_order_release);
    return true;
}

float AudioClip::length() const {
    if (recipe && recipe->letGo && !Made()) return static_cast<float>(recipe->samples) / kSampleRate;
    Ready();
    return static_cast<float>(size()) / kSampleRate;
}

void AudioClip::Ready() const {
    if (!recipe) return;
    std::lock_guard<std::mutex> lock(recipe->mutex);
    // The samples are made once, under the recipe's lock.
    recipe->Make(*const_cast<AudioClip*>(this), [] { return false; });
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

// One background thread that makes the queued clips' samples, oldest first. Where no
// thread can be had (the browser build) the queue waits for the main loop, which lends
// the baker slices of its frames (BakeQueuedClips).
class SoundBaker {
public:
    static SoundBaker& Instance() {
        static SoundBaker baker;
        return baker;
    }
    // An urgent clip goes before the ones queued.
    bool Add(const ClipRef& clip, bool urgent = false) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (urgent) queue_.push_front(clip);
            else queue_.push_back(clip);
            if (noThread_) return true;
            if (!thread_.joinable()) {
                try {
                    thread_ = std::thread([this] { Run(); });
                } catch (const std::system_error& e) {
                    noThread_ = true;
                    std::fprintf(stderr, "purrlo: sounds are made between frames (no background thread: %s)\n", e.what());
                    return true;
                }
            }
        }
        wake_.notify_one();
        return true;
    }
    // Makes queued clips, a long one over several calls, until `timeUp()`. Only where
    // there is no baker thread (with one, the thread has them).
    bool Slice(const std::function<bool()>& timeUp) {
        std::unique_lock<std::mutex> lock(mutex_);
        if (!noThread_) return false;
        while (!queue_.empty()) {
            const std::weak_ptr<AudioClip> next = queue_.front();
            lock.unlock();
            bool made = true;
            if (ClipRef clip = next.lock()) {
                std::lock_guard<std::mutex> making(clip->recipe->mutex);
                made = clip->recipe->Make(*clip, timeUp);
            }
            lock.lock();
            if (made) {
                // (an urgent clip may have been queued before it meanwhile)
                auto it = std::find_if(queue_.begin(), queue_.end(), [&](const std::weak_ptr<AudioClip>& w) {
                    return !w.owner_before(next) && !next.owner_before(w);
                });
                if (it != queue_.end()) queue_.erase(it);
            }
            if (!made || timeUp()) break;
        }
        return !queue_.empty();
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

bool BakeQueuedClips(const std::function<bool()>& timeUp) { return SoundBaker::Instance().Slice(timeUp); }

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

namespace {
ClipRef QueueBaked(std::string name, int frequency, std::function<void(std::vector<float>&)> make, SampleSteps makeSome) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    clip->frequency = frequency;
    clip->recipe = std::make_shared<ClipRecipe>();
    clip->recipe->source = std::move(name);
    clip->recipe->make = std::move(make);
    clip->recipe->makeSome = std::move(makeSome);
    clip->recipe->baked = true;
    clip->recipe->startsWhenMade = true;
    if (!SoundBaker::Instance().Add(clip, true)) {
        clip->recipe->baked = false;
        clip->Ready();
    }
    return clip;
}
}  // namespace

ClipRef BakedClip(std::string name, int frequency, std::function<void(std::vector<float>&)> make) {
    return QueueBaked(std::move(name), frequency, std::move(make), nullptr);
}

ClipRef BakedClip(std::string name, int frequency, SampleSteps makeSome) {
    return QueueBaked(std::move(name), frequency, nullptr, std::move(makeSome));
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
