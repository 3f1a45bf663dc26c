// One stage frame of a one-player race in PLAY on a closed circuit of 100
// road pieces the benchmark lays: the six cars' frames (the human steered
// along the road, the five computer cars by their drivers), the AI manager's
// update and the race context's (the play state, the race clocks, the HUD's
// time, the evaluation), in the stage's order, with the heap allocations
// per frame (0 expected once the race runs). The goal is under 17 us a frame.
#include <benchmark/benchmark.h>

#include "bench/AIRaceScene.h"
#include "bench/AllocationCounter.h"
#include "game/racing/RacingModeStates.h"
#include "game/racing/hud/RaceModeUI.h"

namespace {

using namespace Bench;

struct RaceFrameScene : AIRaceScene {
    RaceFrameScene() : AIRaceScene(kCarDriveWidth, kCarDriveDepth) {
        Engine::GameObject* node = context->gameObject();
        ui = node->AddComponent<RaceModeUI>();
        context->SetRaceModeUI(ui);
        context->SetStartMachineOnInitialize(false);
        context->AddState(node->AddComponent<RacingModePlayState>());
        context->AddState(node->AddComponent<RacingModePauseState>());
        context->Initialize();
        for (int seat = 1; seat <= kCarDriveCars; ++seat)
            context->AddRaceStatsHandler(static_cast<GameEnums::ePlayerID>(seat)).StartRaceTimer();
        ui->AssignPlayerControls(manager.get());
        ui->SetRacingTimeUIActive(true);
        context->SetState(eRacingModeStateID::PLAY);
    }
    ~RaceFrameScene() { context->Cleanup(); }

    void StageFrame() {
        for (std::size_t i = 0; i < drivers.size(); ++i) {
            VehicleComponent* car = drivers[i];
            if (i == 0) Steer(*car->VehicleBase(), *car->VehicleBase());
            car->GetVehicleSimulationController().SetEngineAcceleration(10.0f, true);
            car->UpdateComponent(kCarDriveFrame);
        }
        ai->UpdateManager(kCarDriveFrame);
        context->UpdateContext(kCarDriveFrame);
    }

    RaceModeUI* ui = nullptr;
};

void BM_RaceStageFrameSixCarsInPlay(benchmark::State& state) {
    RaceFrameScene scene;
    if (scene.drivers.size() != kCarDriveCars || !scene.race.IsTrackLooping() ||
        scene.ai->ActiveStateMachines().size() != kCarDriveCars - 1) {
        state.SkipWithError("the race or its AI did not set up");
        return;
    }
    // Up to speed, past the AI's start delay, every driver through a few states
    // and every car round the lap, so the caches hold what a lap needs.
    for (int i = 0; i < 6000; ++i) scene.StageFrame();
    Bench::MeasureAllocations(
        state, [&] { scene.StageFrame(); }, "allocs_per_frame");
    state.counters["pieces"] = double(scene.race.ValidRacePath()->TracksInPath().size());
}
BENCHMARK(BM_RaceStageFrameSixCarsInPlay)->Unit(benchmark::kMicrosecond);

}  // namespace
