// The timed-event manager's frame: twenty running timers advanced in one
// update, which must not allocate (the auto-save, every few seconds, is
// held off here: it writes the save store).
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "bench/BenchApplication.h"
#include "engine/Application.h"
#include "framework/core/CoreTypes.h"
#include "framework/core/pausing/PauseManager.h"
#include "framework/telemetry/timedevents/TimedEventsManager.h"

namespace {

void BM_TimedEventsUpdate20(benchmark::State& state) {
    Bench::StartApplication(Tamsel::RegisterCoreTypes);
    Engine::Application::Tick(1.0f / 60.0f);
    Tamsel::Pausing::PauseManager::PrewarmInstance();
    auto manager = std::make_unique<Tamsel::Analytics::TimedEvents::TimedEventsManager>();
    manager->AutoSaveInterval = 1.0e9f;
    manager->IsHandlingPauseManager = true;
    for (int i = 0; i < 20; ++i) manager->StartTimedEvent("Screen.Visit" + std::to_string(i));
    Bench::MeasureAllocations(state, [&] { manager->Update(); });
    state.SetItemsProcessed(state.iterations() * 20);
    manager.reset();
    Engine::Application::Reset();
}
BENCHMARK(BM_TimedEventsUpdate20);

}  // namespace
