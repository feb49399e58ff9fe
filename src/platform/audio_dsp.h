#pragma once
// Signal helpers of the sound layer: a band-limited resampler, click-free fades and
// the spectrum of everything audible.
#include <functional>
#include <memory>
#include <vector>

namespace purrlo {

// Resamples by `ratio` output samples per input sample (0.5 halves the count) with a
// windowed-sinc kernel whose cut-off follows the lower of the two rates, so a phrase
// raised in pitch does not alias and one lowered does not image.
std::vector<float> Resample(const std::vector<float>& in, double ratio);

// The same resampling a piece at a time, for a long phrase made between frames: Run()
// goes on until the output is whole (true) or `timeUp()`, asked every few thousand
// samples, says to stop. The output is sample for sample Resample's.
class Resampler {
public:
    Resampler(std::vector<float> in, double ratio);
    bool Run(std::vector<float>& out, const std::function<bool()>& timeUp);

private:
    float Tap(double d) const;
    std::vector<float> in_, kernel_;
    double ratio_ = 1, reach_ = 0;
    size_t next_ = 0, count_ = 0;
    bool copy_ = false;
};

// Linear fade-in over the first and fade-out over the last `samples` samples (at most
// half the clip each), so a clip cut out of a longer sound starts and ends at zero.
void ApplyFades(std::vector<float>& samples, int fadeSamples);

// Integrated loudness of a mono clip in LUFS, as ITU-R BS.1770 measures it: K-weighted
// (the head's high shelf and the low cut), mean square over 400-ms blocks that overlap
// by three quarters (one block over the whole of a shorter clip), blocks below -70
// LUFS and then those 10 LU under the mean of the rest left out, so only the sounding
// part counts. A silent clip reads kSilentLoudness.
inline constexpr double kSilentLoudness = -200;
double IntegratedLoudness(const std::vector<float>& samples, int rate);

// The same measure taken a piece at a time (a long song made between frames): the
// clip's samples are added in order, then Result() is IntegratedLoudness's figure.
class LoudnessMeter {
public:
    explicit LoudnessMeter(int rate, size_t expectedSamples = 0);
    ~LoudnessMeter();
    void Add(const float* samples, size_t count);
    double Result() const;

private:
    struct Weighting;
    std::unique_ptr<Weighting> weighting_;
    int rate_;
    std::vector<double> sums_;  // running sums of the weighted squares, from 0
};

// Magnitude spectrum of a block of samples: `bins` values from 2 × bins samples,
// Blackman-Harris window, scaled so a full-scale sine at a bin's centre reads about 1.
class Spectrum {
public:
    explicit Spectrum(int bins = 1024);
    ~Spectrum();
    Spectrum(const Spectrum&) = delete;
    Spectrum& operator=(const Spectrum&) = delete;
    int bins() const { return bins_; }
    // `samples` holds at least 2 × bins values (the newest last); `out` gets bins values.
    void Compute(const std::vector<float>& samples, std::vector<float>& out);

private:
    struct Fft;
    int bins_;
    std::vector<float> window_;
    float scale_ = 1;
    std::vector<float> block_;
    std::unique_ptr<Fft> fft_;
};

// The spectrum of the mixer's latest output (what the player hears), `out.size()`
// bins (1024 by default), channel 0.
void GetSpectrumData(std::vector<float>& out);

}  // namespace purrlo
