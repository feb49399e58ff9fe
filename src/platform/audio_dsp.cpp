/*
 * Sound processing on plain float vectors: resampling, edge fades, magnitude spectra and loudness
 * measurement. The resampler and the loudness meter keep their progress between calls, so long
 * clips can be worked through in pieces, while one-call functions wrap each for a whole clip. Both
 * do their costly preparation in the constructor: a kernel table for one, filter coefficients for
 * the other. The spectrum path takes recent mixer output, windows it, transforms it and scales the
 * magnitudes, reusing one plan and its buffers per requested size.
 */
#include "platform/audio_dsp.h"

#include <kiss_fftr.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/audio.h"

namespace purrlo {

namespace {
constexpr double kPi = 3.14159265358979323846;
constexpr int kHalfTaps = 24;  // kernel half-width in samples of the lower rate
constexpr int kPhases = 512;   // kernel table entries per input sample

// The limit at 0 is 1; the branch avoids dividing zero by zero.
double Sinc(double x) { return std::fabs(x) < 1e-9 ? 1.0 : std::sin(kPi * x) / (kPi * x); }

// Blackman window over [-1, 1].
double Blackman(double t) {
    if (std::fabs(t) >= 1) return 0;
    double u = (t + 1) * 0.5;  // 0..1
    return 0.42 - 0.5 * std::cos(2 * kPi * u) + 0.08 * std::cos(4 * kPi * u);
}
}  // namespace

std::vector<float> Resample(const std::vector<float>& in, double ratio) {
    std::vector<float> out;
    Resampler(in, ratio).Run(out, [] { return false; });
    return out;
}

Resampler::Resampler(std::vector<float> in, double ratio) : in_(std::move(in)), ratio_(ratio) {
    // Leaves count_ at 0, so Run() yields an empty output and reports it whole. The negated
    // comparison also catches a NaN ratio.
    if (in_.empty() || !(ratio > 0) || !std::isfinite(ratio)) return;
    copy_ = std::fabs(ratio - 1) < 1e-12;
    if (copy_) return;
    count_ = static_cast<size_t>(std::floor(static_cast<double>(in_.size()) * ratio));
    const double cutoff = std::min(1.0, ratio);  // of the input's Nyquist
    // At ratio 0.5 the cutoff is 0.5 and the kernel reaches 48 input samples each way; at 2 it
    // stays at 24.
    reach_ = kHalfTaps / cutoff;                 // kernel half-width in input samples
    // The kernel sampled finely once; each tap then reads it with a linear step.
    const int half = static_cast<int>(std::ceil(reach_ * kPhases)) + 1;
    kernel_.resize(static_cast<size_t>(half) + 2);
    for (int i = 0; i < static_cast<int>(kernel_.size()); ++i) {
        const double d = static_cast<double>(i) / kPhases;
        // Stretching the sinc by 1/cutoff grows its sum by as much; the cutoff factor brings the
        // gain back to about 1. Entries past reach_ are 0 through the window.
        kernel_[static_cast<size_t>(i)] = static_cast<float>(cutoff * Sinc(d * cutoff) * Blackman(d / reach_));
    }
}

// The kernel is symmetric, so only distances from 0 up are stored. A distance of 1.25 falls on
// entry 640 exactly.
float Resampler::Tap(double d) const {
    const double x = std::fabs(d) * kPhases;
    const size_t i = static_cast<size_t>(x);
    if (i + 1 >= kernel_.size()) return 0.f;
    const float f = static_cast<float>(x - static_cast<double>(i));
    return kernel_[i] + (kernel_[i + 1] - kernel_[i]) * f;
}

// next_ carries the position over from call to call, while finished samples live only in `out`, so
// the caller must pass the same vector until this returns true.
bool Resampler::Run(std::vector<float>& out, const std::function<bool()>& timeUp) {
    if (copy_) {
        out = in_;
        return true;
    }
    constexpr size_t kPiece = 4096;
    out.resize(count_);
    const long n = static_cast<long>(in_.size());
    while (next_ < count_) {
        const size_t end = std::min(count_, next_ + kPiece);
        for (size_t j = next_; j < end; ++j) {
            // Output sample j sits at j / ratio_ in the input. With ratio 0.5, j = 100 is centred
            // on 200 and sums inputs 152 to 248. Clamping at the clip's ends treats what lies
            // beyond as silence.
            const double centre = static_cast<double>(j) / ratio_;
            const long first = std::max(0L, static_cast<long>(std::ceil(centre - reach_)));
            const long last = std::min(n - 1, static_cast<long>(std::floor(centre + reach_)));
            float sum = 0;
            for (long k = first; k <= last; ++k) sum += in_[static_cast<size_t>(k)] * Tap(static_cast<double>(k) - centre);
            out[j] = sum;
        }
        next_ = end;
        // Asked only after a piece is done, so each call advances even when time is already up,
        // and a finished output is never reported as interrupted.
        if (next_ < count_ && timeUp()) return false;
    }
    return true;
}

void ApplyFades(std::vector<float>& s, int fadeSamples) {
    // Capping at half the clip keeps the two fades from overlapping. A negative length is raised
    // to 0 before the cast, which would otherwise make it huge.
    const size_t n = std::min(s.size() / 2, static_cast<size_t>(std::max(0, fadeSamples)));
    if (n == 0) {
        if (!s.empty()) s.front() = s.back() = 0;
        return;
    }
    for (size_t i = 0; i < n; ++i) {
        // Gain starts at 0, so both end samples become silent; a fade of 4 gives 0, 0.25, 0.5,
        // 0.75.
        const float g = static_cast<float>(i) / static_cast<float>(n);
        s[i] *= g;
        s[s.size() - 1 - i] *= g;
    }
}

struct Spectrum::Fft {
    kiss_fftr_cfg cfg = nullptr;
    std::vector<kiss_fft_cpx> bins;
    ~Fft() { kiss_fftr_free(cfg); }
};

// An odd count is rounded up and 16 is the least, so bins() can exceed the number asked for.
Spectrum::Spectrum(int bins) : bins_(std::max(16, bins + (bins & 1))), fft_(std::make_unique<Fft>()) {
    const int n = 2 * bins_;
    window_.resize(static_cast<size_t>(n));
    double sum = 0;
    for (int i = 0; i < n; ++i) {
        const double x = 2 * kPi * i / (n - 1);
        const double w = 0.35875 - 0.48829 * std::cos(x) + 0.14128 * std::cos(2 * x) - 0.01168 * std::cos(3 * x);
        window_[static_cast<size_t>(i)] = static_cast<float>(w);
        sum += w;
    }
    // A sine of amplitude A at a bin's centre gives a magnitude of A times half the window's sum;
    // this factor turns that back into A.
    scale_ = static_cast<float>(2.0 / sum);
    block_.resize(static_cast<size_t>(n));
    fft_->cfg = kiss_fftr_alloc(n, 0, nullptr, nullptr);
    // A real transform of n samples yields n / 2 + 1 bins; Compute() drops the last, at the
    // Nyquist frequency.
    fft_->bins.resize(static_cast<size_t>(bins_ + 1));
}

Spectrum::~Spectrum() = default;

void Spectrum::Compute(const std::vector<float>& samples, std::vector<float>& out) {
    const size_t n = block_.size();
    out.assign(static_cast<size_t>(bins_), 0.f);
    if (!fft_->cfg) return;
    const size_t have = std::min(samples.size(), n);
    const size_t from = samples.size() - have;
    std::fill(block_.begin(), block_.end(), 0.f);
    for (size_t i = 0; i < have; ++i) {
        float v = samples[from + i];
        // Short input is aligned to the block's end with zeros before it. A NaN or infinity
        // becomes 0, as a single one would spoil every bin.
        block_[n - have + i] = std::isfinite(v) ? v * window_[n - have + i] : 0.f;
    }
    kiss_fftr(fft_->cfg, block_.data(), fft_->bins.data());
    for (int k = 0; k < bins_; ++k) {
        const auto& c = fft_->bins[static_cast<size_t>(k)];
        out[static_cast<size_t>(k)] = std::sqrt(c.r * c.r + c.i * c.i) * scale_;
    }
}

void GetSpectrumData(std::vector<float>& out) {
    const int bins = out.empty() ? 1024 : static_cast<int>(out.size());
    // One transform plan per size; the game thread is the only caller.
    static std::map<int, std::unique_ptr<Spectrum>> plans;
    auto& plan = plans[bins];
    if (!plan) plan = std::make_unique<Spectrum>(bins);
    static std::vector<float> recent;
    recent.resize(static_cast<size_t>(2 * plan->bins()));
    Mixer::Instance().GetOutputData(recent);
    static std::vector<float> result;
    plan->Compute(recent, result);
    // The plan may hold more bins than requested: a request for 5 uses a plan of 16 and keeps the
    // first 5.
    out.assign(result.begin(), result.begin() + std::min<size_t>(result.size(), static_cast<size_t>(bins)));
    out.resize(static_cast<size_t>(bins), 0.f);
}

namespace {
// One biquad section in direct form I.
struct Section {
    double b0, b1, b2, a1, a2;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    double Run(double x) {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        // The older values must shift before the newer ones overwrite them.
        x2 = x1, x1 = x, y2 = y1, y1 = y;
        return y;
    }
};

// The two K-weighting stages at any rate, from their analogue prototypes.
Section HighShelf(int rate) {
    const double g = 3.999843853973347, f0 = 1681.974450955533, q = 0.7071752369554196;
    const double k = std::tan(kPi * f0 / rate), vh = std::pow(10.0, g / 20), vb = std::pow(vh, 0.4996667741545416);
    const double a0 = 1 + k / q + k * k;
    return {(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
            2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
}
Section LowCut(int rate) {
    const double f0 = 38.13547087602444, q = 0.5003270373238773;
    const double k = std::tan(kPi * f0 / rate), a0 = 1 + k / q + k * k;
    // The numerator 1, -2, 1 sums to zero, so a constant offset in the signal is filtered out.
    return {1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
}

double Lufs(double meanSquare) { return meanSquare > 0 ? -0.691 + 10 * std::log10(meanSquare) : kSilentLoudness; }
}  // namespace

double IntegratedLoudness(const std::vector<float>& samples, int rate) {
    LoudnessMeter meter(rate, samples.size());
    meter.Add(samples.data(), samples.size());
    return meter.Result();
}

struct LoudnessMeter::Weighting {
    Section shelf, cut;
};

// The leading 0 makes sums_[i] the total of the first i squares, so any stretch is the difference
// of two entries.
LoudnessMeter::LoudnessMeter(int rate, size_t expectedSamples) : rate_(rate), sums_(1, 0.0) {
    if (rate > 0) weighting_ = std::make_unique<Weighting>(Weighting{HighShelf(rate), LowCut(rate)});
    sums_.reserve(expectedSamples + 1);
}

LoudnessMeter::~LoudnessMeter() = default;

void LoudnessMeter::Add(const float* samples, size_t count) {
    if (!weighting_) return;
    for (size_t i = 0; i < count; ++i) {
        // Both filters remember earlier samples, so pieces must arrive in order; the split between
        // calls does not affect the result.
        const double w = weighting_->cut.Run(weighting_->shelf.Run(samples[i]));
        const double z = w * w;
        sums_.push_back(sums_.back() + z);
    }
}

double LoudnessMeter::Result() const {
    const size_t count = sums_.size() - 1;
    if (count == 0 || rate_ <= 0) return kSilentLoudness;
    // Running sums give each block's mean square in one step.
    const std::vector<double>& sum = sums_;
    const size_t block = std::min(count, static_cast<size_t>(0.4 * rate_));
    // At 48000 Hz a block is 19200 samples and the step 4800, so one second gives 7 blocks. The
    // minimum of 1 keeps the loop moving when a block has under 4 samples.
    const size_t step = std::max<size_t>(1, block / 4);
    std::vector<double> blocks;
    for (size_t at = 0; at + block <= count; at += step) blocks.push_back((sum[at + block] - sum[at]) / block);
    // Averages the mean squares, not the decibel figures, of the blocks louder than `floor`; 0
    // means none passed.
    auto gated = [&](double floor) {
        double total = 0;
        size_t n = 0;
        for (double b : blocks)
            if (Lufs(b) > floor) total += b, ++n;
        return n ? total / n : 0.0;
    };
    const double absolute = gated(-70);
    if (absolute <= 0) return kSilentLoudness;
    return Lufs(gated(Lufs(absolute) - 10));
}

}  // namespace purrlo
