// The cars' state machines: six cars asking for a boost and back to racing
// in one frame, each start announced on the game event bus to a listener,
// which should allocate nothing.
#include <array>
#include <memory>

#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "game/framework/events/GameEventDispatcher.h"
#include "game/framework/events/VehicleContextChangeStateEvent.h"
#include "game/vehicles/VehicleContext.h"

namespace {

using namespace Tamsel::Racing;

struct ChangeListener {
    void Heard(VehicleContextChangeStateEvent& e) { heard += static_cast<int>(e.m_NewStateID.size()); }
    int heard = 0;
};

void BM_SixCarsRequestStatesAndAnnounceThem(benchmark::State& state) {
    std::array<std::unique_ptr<VehicleContext>, 6> contexts;
    for (auto& context : contexts) {
        context = std::make_unique<VehicleContext>();
        context->Initialize(NoParameters());
        context->SetState(eVehicleStateID::NORMAL_RACING);
    }
    ChangeListener listener;
    Utilities::GameEventDispatcher::AddEventHandler<VehicleContextChangeStateEvent>(
        {&listener, &ChangeListener::Heard});
    const auto frame = [&] {
        for (auto& context : contexts) {
            context->SetState(eVehicleStateID::SPEED_BOOST);
            context->SetState(eVehicleStateID::SPEED_BOOST);  // the running id: ignored
            context->SetState(eVehicleStateID::NORMAL_RACING);
        }
    };
    // Warm-up: the request record reaches its bound first.
    for (std::size_t i = 0; i < VehicleContext::kRequestRecordSize; ++i) frame();
    Bench::MeasureAllocations(state, frame);
    benchmark::DoNotOptimize(listener.heard);
    Utilities::GameEventDispatcher::RemoveEventHandler<VehicleContextChangeStateEvent>(
        {&listener, &ChangeListener::Heard});
    for (auto& context : contexts) context->Cleanup();
}
BENCHMARK(BM_SixCarsRequestStatesAndAnnounceThem)->Unit(benchmark::kMicrosecond);

}  // namespace
