#pragma once
// Per-frame figures as a player feels them: the mean, the 99th percentile and the
// worst frame, in milliseconds of the measuring thread's CPU (on a machine shared with
// other work the wall clock also counts the time others had the core).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

namespace purrlo::bench {

inline double ThreadMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

inline double ProcessMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

class FrameTimes {
public:
    FrameTimes() { ms_.reserve(4096); }
    void Add(double ms) { ms_.push_back(ms); }
    template <class F>
    void Time(F&& f) {
        double t0 = ThreadMs();
        f();
        Add(ThreadMs() - t0);
    }
    size_t size() const { return ms_.size(); }
    double mean() const {
        double s = 0;
        for (double v : ms_) s += v;
        return ms_.empty() ? 0 : s / static_cast<double>(ms_.size());
    }
    double percentile(double p) const {
        if (ms_.empty()) return 0;
        std::vector<double> sorted = ms_;
        std::sort(sorted.begin(), sorted.end());
        size_t i = static_cast<size_t>(p / 100 * static_cast<double>(sorted.size() - 1) + 0.5);
        return sorted[std::min(i, sorted.size() - 1)];
    }
    double worst() const { return ms_.empty() ? 0 : *std::max_element(ms_.begin(), ms_.end()); }
    // Counters `<name>_mean_ms`, `_p99_ms`, `_worst_ms`, and one line on stderr with the budget.
    void Report(benchmark::State& state, const std::string& what, const std::string& name, double budgetMs) const {
        state.counters[name + "_mean_ms"] = mean();
        state.counters[name + "_p99_ms"] = percentile(99);
        state.counters[name + "_worst_ms"] = worst();
        std::fprintf(stderr, "%s: %s mean %.4f ms, p99 %.4f ms, worst %.4f ms over %zu frames (budget %.3g ms%s)\n",
                     what.c_str(), name.c_str(), mean(), percentile(99), worst(), ms_.size(), budgetMs,
                     mean() <= budgetMs ? "" : ": OVER");
    }

private:
    std::vector<double> ms_;
};

}  // namespace purrlo::bench
