// One audio-event trigger heard by ten handlers, with the allocation count
// per trigger (the shared instance is refilled, nothing is allocated).
#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "bench/BenchApplication.h"
#include "engine/Application.h"
#include "game/audio/GameAudioEvents.h"
#include "game/audio/GameAudioTypes.h"

namespace {

using Tamsel::Racing::Audio::RacingAudioEvents;
using Tamsel::Racing::Utilities::GameEventDispatcher;

// Ten handlers add the event's integer to one global counter, which is handed to the benchmark
// library at the end so that their work can't be optimised away. Handlers are registered after the
// application starts and before the first trigger.
int g_AudioEventsHeard = 0;
void HearRacingAudioEvent(RacingAudioEvents& gameEvent) { g_AudioEventsHeard += gameEvent.IntValue(); }

void BM_RacingAudioEventToTenHandlers(benchmark::State& state) {
    Bench::StartApplication(Tamsel::Racing::RegisterGameAudioTypes);
    // The target is null and the lambda the same for all ten, so the number i is what tells them
    // apart.
    for (int i = 0; i < 10; ++i)
        GameEventDispatcher::AddEventHandler<RacingAudioEvents>(
            {nullptr, [](RacingAudioEvents& e) { HearRacingAudioEvent(e); }, static_cast<std::uintptr_t>(i)});
    // This trigger runs before the count is taken, which keeps first-use allocations out of the
    // result.
    RacingAudioEvents::TriggerGeneralEvent(RacingAudioEvents::eEventType::VEHICLE_UPDATE, 1, 0.016f);

    const auto before = Bench::AllocationCount();
    for (auto _ : state)
        RacingAudioEvents::TriggerGeneralEvent(RacingAudioEvents::eEventType::VEHICLE_UPDATE, 1, 0.016f);
    state.counters["allocs_per_trigger"] =
        static_cast<double>(Bench::AllocationCount() - before) / static_cast<double>(state.iterations());
    benchmark::DoNotOptimize(g_AudioEventsHeard);
    Engine::Application::Reset();
}
BENCHMARK(BM_RacingAudioEventToTenHandlers);

}  // namespace
