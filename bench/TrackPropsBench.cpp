#include <numeric>
#include <vector>

#include <benchmark/benchmark.h>

#include "game/tracks/props/TrackPropsPlanning.h"

namespace {

// The props refresh of a 60-piece race path after a change: two pieces swap
// places and one is replaced, so most pieces keep their props.
void BM_TrackPropsRefreshAfterChange(benchmark::State& state) {
    std::vector<int> path(60);
    std::iota(path.begin(), path.end(), 0);
    std::vector<int> changed = path;
    std::swap(changed[10], changed[11]);
    changed[30] = 1000;
    auto canSpawn = [](int) { return true; };
    for (auto _ : state) {
        state.PauseTiming();
        Tamsel::Racing::TrackPropsPathPlan plan;
        plan.Refresh(path, canSpawn);
        state.ResumeTiming();
        auto changes = plan.Refresh(changed, canSpawn);
        benchmark::DoNotOptimize(changes);
    }
}
BENCHMARK(BM_TrackPropsRefreshAfterChange);

}  // namespace
