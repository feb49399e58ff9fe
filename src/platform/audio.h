#pragma once
// Sound: clips of samples (mono, 44100 Hz) synthesised from small data descriptions
// (assets/sounds/*.xml), emitters that play them, and one mixer that sums every
// playing emitter in our own audio callback (pitch by resampling).
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "platform/object.h"

namespace purrlo {

constexpr int kSampleRate = 44100;

struct ClipRecipe;

// A 16-bit sample stands for pcm / 32767, as in the WAV files --render-sounds writes.
constexpr float kPcmScale = 1.f / 32767;
int16_t ToPcm(float sample);  // clamped to -1..1; not a number gives 0

struct AudioClip {
    std::string name;
    // Mono, -1..1, in one of two forms (a clip with a recipe: after Ready()). Clips made
    // from sound descriptions, most of the game's sound memory, keep 16-bit `pcm`
    // (quantising them is inaudible); clips written as they go (the microphone's ring,
    // the cat's voice) keep float `samples`. The mixer plays either; Floats() reads both.
    std::vector<float> samples;
    std::vector<int16_t> pcm;
    size_t size() const { return pcm.empty() ? samples.size() : pcm.size(); }
    bool empty() const { return samples.empty() && pcm.empty(); }
    // A copy of the samples as floats, whichever form holds them.
    std::vector<float> Floats() const;
    // Moves `samples` into `pcm`, letting go of the floats.
    void StoreAsPcm();
    size_t bytes() const { return samples.capacity() * sizeof(float) + pcm.capacity() * sizeof(int16_t); }
    float length() const;
    int frequency = kSampleRate;
    bool loop = false;  // rendered to repeat seamlessly (its end leads into its start)
    // A clip loaded from a sound description is synthesised when first needed (or
    // ahead of that on the sound baker's thread), so loading a scene costs no
    // synthesis. Ready() makes the samples (once, on whichever thread asks first).
    std::shared_ptr<ClipRecipe> recipe;
    void Ready() const;
    // Ready() without waiting for the baker: false while the clip is queued on (or being
    // made by) the baker's thread; a clip nobody bakes ahead is made here and now.
    bool ReadyWithoutWaiting() const;
    // True once the samples are there (any thread may ask; nothing is made or waited for).
    bool Made() const;
    // True for a clip of BakedClip() not made yet: playing it starts it once made.
    bool StartsWhenMade() const;
};
using ClipRef = std::shared_ptr<AudioClip>;

// Sound description file (full list of elements and attributes: assets/sounds/README.md):
//   <sound name="meow_happy" length="0.6" gain="0.8">
//     <voice wave="saw" from="520" to="780" at="0" dur="0.3" attack="0.02" release="0.1" vibrato="6:8"/>
//     <noise color="pink" at="0.1" dur="0.2" gain="0.3" lowpass="2000"/>
//     <notes wave="triangle" beat="0.25">C5:1 E5:1 r:1 G5:2</notes>
//   </sound>
// wave: sine, square, saw, triangle; from/to: a pitch glide in Hz or note names. A
// "formant" attribute ("700:1200", gliding to "formantTo") shapes a part like a vowel
// (meows, yawns); "tremolo" ("25:0.8") beats its loudness (purring); "repeat"/"every"
// play a part several times. The finished clip's peak equals the sound's gain.
// A malformed description gives nullptr and one log line.
ClipRef SynthesizeClip(const std::string& xml, const std::string& sourceName);
// The loudness families a description names (family="voice"): each clip is levelled to
// its family's integrated loudness (LUFS, see IntegratedLoudness) unless its peak
// reaches the family's ceiling first.
struct SoundFamily {
    const char* name;
    double lufs;
    double peak;
};
std::span<const SoundFamily> SoundFamilies();
// A clip that synthesises `xml` when first needed. With `bakeAhead` the sound baker
// (one background thread) makes it soon, so it is ready before it is first played.
ClipRef DeferredClip(const std::string& xml, const std::string& sourceName, bool bakeAhead);
// Where the sound baker has no thread (the browser build), the main loop lends it time:
// queued clips are made, a long one over several calls, until `timeUp()` says to stop
// (asked every few thousand samples). True while clips are still queued.
bool BakeQueuedClips(const std::function<bool()>& timeUp);
// The number of samples `xml` synthesises to (0 when it is malformed), without making them.
size_t SynthesizedSamples(const std::string& xml);
// A long clip (a song): made when an emitter plays it (with `onBaker`, on the sound
// baker's thread, the emitter starting once it is made) and let go again once no
// emitter plays it, so only the songs playing take memory. Its length is known
// before it is made.
ClipRef PlayedClip(const std::string& xml, const std::string& sourceName, bool onBaker);

// A setting of an emitter or of the mixer that the game thread writes while the mixer
// reads it on the audio thread: written and read like a plain value (`s.volume = 0.5f`),
// safe without the mixer lock. A change is heard from the next block the mixer renders.
template <class T>
class MixerInput {
public:
    MixerInput(T v = T{}) : v_(v) {}  // NOLINT: used like the plain value it stands for
    MixerInput(const MixerInput& o) : v_(o.get()) {}
    MixerInput& operator=(const MixerInput& o) { return *this = o.get(); }
    MixerInput& operator=(T v) {
        v_.store(v, std::memory_order_relaxed);
        return *this;
    }
    operator T() const { return get(); }  // NOLINT
    T get() const { return v_.load(std::memory_order_relaxed); }

private:
    std::atomic<T> v_;
};

// A clip whose samples `make` fills on the sound baker's thread, ahead of the clips
// queued there (in the browser build, which has no thread, here and now). Played
// before it is made, it starts once made: the audio device hears it from then on,
// and a mix without a device (headless) waits for it, so its output never depends on
// the baker's speed.
ClipRef BakedClip(std::string name, int frequency, std::function<void(std::vector<float>&)> make);
// The same for samples made a piece at a time (so a long one is made over several
// frames where the baker has no thread): `makeSome` goes on until they are made
// (true) or until `timeUp()` says to stop.
using SampleSteps = std::function<bool(std::vector<float>&, const std::function<bool()>& timeUp)>;
ClipRef BakedClip(std::string name, int frequency, SampleSteps makeSome);

class AudioSource : public ComponentOf<AudioSource> {
public:
    ClipRef clip;
    // Set from the game thread at any time (see MixerInput).
    MixerInput<bool> loop = false;
    MixerInput<bool> mute = false;
    MixerInput<float> volume = 1.f;
    MixerInput<float> pitch = 1.f;
    std::string mixerGroup;   // "" = master only; e.g. "Pricanje" is scaled by "PricanjeVolume"
    bool playOnAwake = false;

    // Every emitter (clones included) is known to the mixer from construction to
    // destruction, so a copy made while playing keeps sounding on its own.
    AudioSource();
    AudioSource(const AudioSource& other);
    AudioSource& operator=(const AudioSource& other);
    ~AudioSource() override;

    void Play();              // from the start
    void Stop();
    void Pause();
    bool isPlaying() const { return playing_; }
    float time() const { return static_cast<float>(position_.get() / kSampleRate); }
    void SetTime(float t) { position_ = static_cast<double>(t) * kSampleRate; }
    // The last `out.size()` samples this emitter sent to the mixer, after its own
    // volume and mute but before its mixer group's level.
    void GetOutputData(std::vector<float>& out) const;

    // Mixer side. The clip and group being played are taken at Play() under the mixer
    // lock, so the game may reassign `clip` while the audio thread is reading samples.
    ClipRef playingClip_;
    std::string playingGroup_;
    MixerInput<bool> playing_ = false;  // the mixer clears it when a clip ends
    MixerInput<double> position_ = 0.0;
    std::vector<float> recent_ = std::vector<float>(1024, 0.f);
    size_t recentHead_ = 0;
    // Trace hook: emitted by sound players by number, see the sound player scripts.
};

class Mixer {
public:
    static Mixer& Instance();
    MixerInput<float> masterVolume = 1.f;
    // The player's two sliders, 0..1 (0 mutes): emitters of the group kMusicGroup
    // (songs, background music) follow musicVolume, every other emitter effectsVolume.
    static constexpr const char* kMusicGroup = "Muzika";
    std::atomic<float> musicVolume{1};
    std::atomic<float> effectsVolume{1};
    void SetGroupDb(const std::string& param, float dB);  // e.g. "PricanjeVolume"
    float GetGroupDb(const std::string& param) const;
    // Renders `frames` mono samples of every playing source; called by the audio back end
    // (in the window build under the device lock, `live`: a clip still being made is
    // silent until made) or by the headless runner (which waits for such a clip).
    void Render(float* out, int frames, bool live = false);
    void Register(AudioSource* s);
    void Unregister(AudioSource* s);
    // Frees the samples of long clips (PlayedClip) that were played and that no emitter
    // plays now; they are made again when next played. Play() and Stop() call it.
    void LetGoOfIdleClips();
    // The game thread and the audio callback share the emitters: Play/Stop/Pause,
    // Register/Unregister and Render take this lock themselves. Hold it (MixerLock)
    // around other changes the callback must not see half-done, e.g. swapping a clip.
    void Lock() { mutex_.lock(); }
    void Unlock() { mutex_.unlock(); }
    std::recursive_mutex& mutex() { return mutex_; }
    // Headless runs have no device: mixes the samples of `dt` seconds (the fraction
    // carried to the next call) so emitters advance and stop as they would when heard.
    void MixFrame(float dt);
    // Everything audible lately (the spectrum, the headless "print audio"): up to
    // kRecentSamples of the mixed output, the newest last.
    void GetOutputData(std::vector<float>& out) const;
    // Every block of the finished mix is also handed to `tap` (the gameplay recorder),
    // under the mixer lock, on whichever thread mixes; empty: nobody listens.
    void SetOutputTap(std::function<void(const float*, int)> tap);
    static constexpr size_t kRecentSamples = 8192;

private:
    std::vector<AudioSource*> sources_;
    struct Group {
        std::string param;  // e.g. "PricanjeVolume"
        float dB, gain;
    };
    std::vector<Group> groups_;
    float GroupGain(const std::string& group) const;  // 1 for a group never set
    std::vector<float> recent_ = std::vector<float>(kRecentSamples, 0.f);
    size_t recentHead_ = 0;
    std::recursive_mutex mutex_;
    double pendingFrames_ = 0;
    std::vector<float> scratch_;
    std::function<void(const float*, int)> tap_;
};

struct MixerLock {
    MixerLock() { Mixer::Instance().Lock(); }
    ~MixerLock() { Mixer::Instance().Unlock(); }
    MixerLock(const MixerLock&) = delete;
    MixerLock& operator=(const MixerLock&) = delete;
};

}  // namespace purrlo
