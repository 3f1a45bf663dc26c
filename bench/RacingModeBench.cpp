// One frame of a six-car race in PLAY as the stage drives it: the race
// context's update (the play state, the race clocks, the HUD's time, the
// evaluation), which must not allocate once the race runs.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/AllocationCounter.h"
#include "bench/BenchApplication.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "game/framework/definitions/VehicleDefinition.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/vehicles/RaceProgress.h"
#include "game/racing/RacingModeContext.h"
#include "game/racing/RacingModeStates.h"
#include "game/racing/RacingTypes.h"
#include "game/racing/hud/RaceModeUI.h"
#include "game/vehicles/VehicleComponent.h"
#include "game/vehicles/VehicleManager.h"

namespace {

using namespace Tamsel::Racing;

// Sets up a six-seat race by hand, brings it to PLAY and then measures one call, the context's
// update at a fixed 1/60 s step. The vehicle manager becomes a service before the cars register
// with it. The context gets its UI and states before Initialize, and the timers and HUD are ready
// before PLAY is set. The lambda handed to the allocation counter holds nothing but the update, so
// setup and teardown stay out of the figure.
void BM_RaceUpdateContextSixCarsInPlay(benchmark::State& state) {
    Bench::StartApplication(RegisterRacingTypes);
    auto vehicles = std::make_shared<VehicleManager>();
    RacingServices::Set(vehicles);
    for (int seat = 1; seat <= 6; ++seat) {
        auto* car = Engine::GameObject::Create("Car")->AddComponent<VehicleComponent>();
        car->SetVehicleDefinition(Engine::DataAsset::CreateInstance<VehicleDefinition>());
        // Seat 1 alone gets the true flag, here and again at registration, so the two calls must
        // stay in step.
        car->SetPlayer(static_cast<GameEnums::ePlayerID>(seat), seat == 1);
        // No track is built here, so the lap detector is given its progress object directly, one
        // per car.
        car->GetVehicleLapDetector().m_RaceProgress = std::make_shared<RaceProgress>();
        vehicles->RegisterVehicle(car->OwnerGridObject(), car, seat == 1);
    }
    Engine::GameObject* node = Engine::GameObject::Create("RacingMode");
    auto* ui = node->AddComponent<RaceModeUI>();
    auto* context = node->AddComponent<RacingModeContext>();
    context->SetRaceModeUI(ui);
    // Initialize must not enter a state by itself, as the SetState call below chooses PLAY once
    // the timers and HUD are set up.
    context->SetStartMachineOnInitialize(false);
    context->AddState(node->AddComponent<RacingModePlayState>());
    context->AddState(node->AddComponent<RacingModePauseState>());
    context->Initialize();
    for (int seat = 1; seat <= 6; ++seat)
        context->AddRaceStatsHandler(static_cast<GameEnums::ePlayerID>(seat)).StartRaceTimer();
    ui->AssignPlayerControls(vehicles.get());
    ui->SetRacingTimeUIActive(true);
    context->SetState(eRacingModeStateID::PLAY);
    context->UpdateContext(1.0f / 60.0f);  // the first frame may settle
    Bench::MeasureAllocations(
        state, [&] { context->UpdateContext(1.0f / 60.0f); }, "allocs_per_update");
    benchmark::DoNotOptimize(context->RaceStatsHandlers().front()->ElapsedTime());
    // The context is cleaned up while its objects still exist, before the reset.
    context->Cleanup();
    Engine::Application::Reset();
}
BENCHMARK(BM_RaceUpdateContextSixCarsInPlay);

}  // namespace
