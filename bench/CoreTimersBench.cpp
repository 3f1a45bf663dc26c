// The frame services' own cost: ten thousand owner-driven countdowns updated
// in one frame (they must not allocate), and one delayed-call pass over a
// thousand pending timed calls.
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "bench/BenchApplication.h"
#include "engine/Application.h"
#include "engine/Time.h"
#include "framework/core/CoreTypes.h"
#include "framework/core/pausing/PauseManager.h"
#include "framework/core/utilities/DelayCall.h"
#include "framework/core/utilities/Timer.h"

namespace {

void BM_TimerUpdate10000(benchmark::State& state) {
    Bench::StartApplication(Tamsel::RegisterCoreTypes);
    Engine::Application::Tick(1.0f / 60.0f);
    std::vector<Tamsel::Utilities::Timer> timers(10000, Tamsel::Utilities::Timer(1.0e9f));
    int updates = 0;
    for (std::size_t i = 0; i < timers.size(); ++i) {
        timers[i].SetIsHandlingPauseManager(i % 2 == 0);
        timers[i].OnUpdate = [&updates] { ++updates; };
        timers[i].Start();
    }
    // The pause manager that half of the timers poll exists before the first frame.
    Tamsel::Pausing::PauseManager::PrewarmInstance();
    Bench::MeasureAllocations(state, [&] {
        for (auto& timer : timers) timer.Update();
    });
    benchmark::DoNotOptimize(updates);
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(timers.size()));
    Engine::Application::Reset();
}
BENCHMARK(BM_TimerUpdate10000);

void BM_DelayCallPass1000(benchmark::State& state) {
    Bench::StartApplication(Tamsel::RegisterCoreTypes);
    Engine::Application::Tick(1.0f / 60.0f);
    int ran = 0;
    for (int i = 0; i < 1000; ++i) Tamsel::Utilities::DelayCall::BySeconds(1.0e9f, [&ran] { ++ran; });
    Bench::MeasureAllocations(
        state, [] { Tamsel::Utilities::DelayCall::Update(); }, "allocs_per_pass");
    benchmark::DoNotOptimize(ran);
    state.SetItemsProcessed(state.iterations() * 1000);
    Engine::Application::Reset();
}
BENCHMARK(BM_DelayCallPass1000);

}  // namespace
