// Times a measured step beside its anchors (the floor or the references it
// is held against) in the same iterations, so that the ratios hold on a
// shared machine whose speed drifts: each iteration runs the step and every
// anchor, the step first and last in turn, and the benchmark reports the
// step's time (CPU time of this thread) and, per anchor, the ratio of the
// step's summed time to the anchor's as a counter.
//
//   BENCHMARK(BM_X)->UseManualTime();
//   Bench::MeasureBesideAnchors(state, [&] { Decode(); }, {{"x_rapidjson", [&] { AnchorDecode(); }}});
#pragma once

#include <benchmark/benchmark.h>

#include <ctime>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Bench {

/// The calling thread's CPU time in seconds.
inline double ThreadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

/// An anchor: its counter's name and the step it times.
using Anchor = std::pair<std::string, std::function<void()>>;

/// Runs `measured` and every anchor once per iteration; the iteration's time
/// is the measured step's (the benchmark must use manual time) and each
/// anchor's counter is the measured steps' time over the anchor's.
/// `reset` runs untimed after each measured step (the step's own clean-up).
template <typename Measured, typename Reset = void (*)()>
void MeasureBesideAnchors(
    benchmark::State& state, Measured&& measured, const std::vector<Anchor>& anchors, Reset&& reset = [] {}) {
    auto timed = [](auto&& step) {
        const double start = ThreadCpuSeconds();
        step();
        return ThreadCpuSeconds() - start;
    };
    double measuredSeconds = 0.0;
    std::vector<double> anchorSeconds(anchors.size(), 0.0);
    bool measuredFirst = true;
    for (auto _ : state) {
        double measuredTime = 0.0;
        if (measuredFirst) {
            measuredTime = timed(measured);
            reset();
        }
        for (std::size_t i = 0; i < anchors.size(); ++i) anchorSeconds[i] += timed(anchors[i].second);
        if (!measuredFirst) {
            measuredTime = timed(measured);
            reset();
        }
        measuredSeconds += measuredTime;
        state.SetIterationTime(measuredTime);
        measuredFirst = !measuredFirst;
    }
    for (std::size_t i = 0; i < anchors.size(); ++i)
        state.counters[anchors[i].first] = anchorSeconds[i] > 0.0 ? measuredSeconds / anchorSeconds[i] : 0.0;
}

}  // namespace Bench
