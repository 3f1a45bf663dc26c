// The end of six cars' frames on a 200-piece loop in a race: each car's lap
// detection (distance, start-piece and path tests) and its slipstream test
// against the five others, as the hub runs them last in the car's frame.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/CarDriveScene.h"
#include "game/driving/VehicleLapTrack.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/racing/RacingModeContext.h"
#include "game/vehicles/SlipStreamHandler.h"
#include "game/vehicles/VehicleManager.h"

namespace {

using namespace Bench;

// A border lap of 40 x 62 tiles holds 200 pieces.
constexpr int kLapWidth = 40;
constexpr int kLapDepth = 62;

struct LapRaceScene : CarDriveScene {
    LapRaceScene() : CarDriveScene(kLapWidth, kLapDepth) {
        RacingServices::Set<IVehicleLapTrack>(std::make_shared<VehicleLapTrack>());
        for (const Engine::Ref<GridObject>& piece : placed) gridObjects->RegisterGridObject(piece.get());
        wrapper = std::make_shared<GameSceneContextWrapperService>();
        RacingServices::Set<GameSceneContextWrapperService>(wrapper);
        wrapper->SetGameSceneContext(Engine::GameObject::Create("Race")->AddComponent<RacingModeContext>());
        manager = std::make_shared<VehicleManager>();
        RacingServices::Set<VehicleManager>(manager);
        for (std::size_t i = 0; i < drivers.size(); ++i) {
            VehicleComponent* car = drivers[i];
            manager->RegisterVehicle(cars[i], car, true);  // the computer cars' register keeps one per item
            car->GetVehicleLapDetector().m_RaceProgress = std::make_shared<RaceProgress>();
            car->GetVehicleLapDetector().Initialize();
            car->GetSlipStreamHandler()->Initialize(car);
        }
    }
    ~LapRaceScene() {
        RacingServices::Remove<VehicleManager>();
        RacingServices::Remove<GameSceneContextWrapperService>();
        RacingServices::Remove<IVehicleLapTrack>();
    }
    void LapsAndSlipStreams() {
        for (VehicleComponent* car : drivers) {
            car->GetVehicleLapDetector().DetectLap(car->PreviousGridAnchorPosition(), car->PreviousTrackPath(),
                                                   kCarDriveFrame);
            car->GetSlipStreamHandler()->UpdateSlipStream(kCarDriveFrame);
        }
    }
    std::shared_ptr<GameSceneContextWrapperService> wrapper;
    std::shared_ptr<VehicleManager> manager;
};

void BM_LapAndSlipStreamSixCarsOneFrame(benchmark::State& state) {
    LapRaceScene scene;
    if (scene.drivers.size() != kCarDriveCars || !scene.race.IsTrackLooping()) {
        state.SkipWithError("the loop did not validate");
        return;
    }
    for (int i = 0; i < 60; ++i) scene.DriveFrame();  // up to speed, off the start piece
    int armed = 0;
    for (VehicleComponent* car : scene.drivers) armed += car->GetVehicleLapDetector().IsInitialized() ? 1 : 0;
    if (armed != kCarDriveCars) state.SkipWithError("a detector found no start piece");
    for (auto _ : state) scene.LapsAndSlipStreams();
    state.counters["cars"] = double(kCarDriveCars);
    state.counters["pieces"] = double(scene.race.ValidRacePath()->TracksInPath().size());
}
BENCHMARK(BM_LapAndSlipStreamSixCarsOneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
