// The game framework's per-frame machinery: one shared event dispatched to
// ten handlers (the audio and vehicle events go out like this every frame,
// and must not allocate), and a state machine advanced by its owner with one
// active state.
#include <algorithm>
#include <cstdint>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "bench/BenchApplication.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "game/framework/GameFrameworkTypes.h"
#include "game/framework/events/GameEventDispatcher.h"
#include "game/framework/states/MachineContext.h"
#include "game/framework/states/MachineState.h"

namespace {

using Tamsel::Racing::MachineContext;
using Tamsel::Racing::MachineState;
using Tamsel::Racing::Utilities::BaseGameEvent;
using Tamsel::Racing::Utilities::GameEventDispatcher;

// Two separate costs are measured here: an event fanned out to ten listeners, and one update of a
// machine context with a single active state. Each benchmark starts the application with the
// framework types, builds its objects, measures a small lambda and resets the application. The
// listeners and the state add up what they receive, and those sums are passed to the benchmark
// library so that the work counts as used.
class BenchSpeedEvent : public BaseGameEvent {
public:
    float m_Speed = 0.0f;
    // The derived field is cleared first, then the base class clears its own part.
    void CleanUp() override {
        m_Speed = 0.0f;
        BaseGameEvent::CleanUp();
    }
};

struct SpeedListener {
    float total = 0.0f;
    void OnSpeed(BenchSpeedEvent& e) { total += e.m_Speed; }
};

void BM_DispatchSharedEventTo10Handlers(benchmark::State& state) {
    Bench::StartApplication(Tamsel::Racing::RegisterGameFrameworkTypes);
    // The handlers keep pointers to these elements, so the vector is created at its full size and
    // must not grow or move once they are registered.
    std::vector<SpeedListener> listeners(10);
    for (auto& listener : listeners)
        GameEventDispatcher::AddEventHandler<BenchSpeedEvent>({&listener, &SpeedListener::OnSpeed});
    static BenchSpeedEvent s_Event;
    Bench::MeasureAllocations(
        state,
        [] {
            // The event is one static object, so speed and key are set again before every
            // dispatch; each pass then adds 1 to a listener's total, whatever the event held
            // before.
            s_Event.m_Speed = 1.0f;
            s_Event.SetKey("BoostUpdate");
            GameEventDispatcher::DispatchEvent(s_Event);
        },
        "allocs_per_dispatch");
    benchmark::DoNotOptimize(listeners.front().total);
    state.SetItemsProcessed(state.iterations() * 10);
    Engine::Application::Reset();
}
BENCHMARK(BM_DispatchSharedEventTo10Handlers);

class CountingState : public MachineState {
public:
    void UpdateState(float deltaTime) override {
        MachineState::UpdateState(deltaTime);
        m_Elapsed += deltaTime;
    }
    float m_Elapsed = 0.0f;
};

void BM_UpdateContextOneActiveState(benchmark::State& state) {
    Bench::StartApplication(Tamsel::Racing::RegisterGameFrameworkTypes);
    Engine::GameObject* go = Engine::GameObject::Create("Machine");
    auto* context = go->AddComponent<MachineContext>();
    // With the engine's update off, the explicit UpdateContext call in the measured lambda is what
    // drives the machine.
    context->SetUseEngineUpdate(false);
    auto* active = go->AddComponent<CountingState>();
    active->SetStateID("RACING");
    context->AddState(active);
    // The state has its id and belongs to the context before it is named as the initial one, and
    // Initialize comes last, once the setup is complete.
    context->SetInitialState(active);
    context->Initialize();
    Bench::MeasureAllocations(
        state, [&] { context->UpdateContext(1.0f / 60.0f); }, "allocs_per_update");
    benchmark::DoNotOptimize(active->m_Elapsed);
    Engine::Application::Reset();
}
BENCHMARK(BM_UpdateContextOneActiveState);

}  // namespace
