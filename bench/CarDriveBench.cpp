// Cars driving on a built road: one frame of six cars (stats, simulation,
// follower and driving controller by the hub's frame order) on a lap of
// 100 pieces, and the track distances between every pair of the six.
#include <benchmark/benchmark.h>

#include "bench/CarDriveScene.h"

namespace {

using namespace Bench;

void BM_CarDriveSixCarsOneFrame(benchmark::State& state) {
    CarDriveScene scene;
    if (scene.drivers.size() != kCarDriveCars) {
        state.SkipWithError("the lap did not validate");
        return;
    }
    for (int i = 0; i < 60; ++i) scene.DriveFrame();  // up to speed
    for (auto _ : state) scene.DriveFrame();
    int onRoad = 0;
    for (VehicleComponent* car : scene.drivers) onRoad += car->CurrentTrackPath() != nullptr ? 1 : 0;
    if (onRoad != kCarDriveCars) state.SkipWithError("a car left the road");
    state.counters["cars"] = double(kCarDriveCars);
    state.counters["pieces"] = double(scene.race.ValidRacePath()->TracksInPath().size());
}
BENCHMARK(BM_CarDriveSixCarsOneFrame)->Unit(benchmark::kMicrosecond);

void BM_CarDriveAllPairsTrackDistances(benchmark::State& state) {
    CarDriveScene scene;
    if (scene.drivers.size() != kCarDriveCars) {
        state.SkipWithError("the lap did not validate");
        return;
    }
    float track = 0.0f, width = 0.0f;
    int found = 0;
    for (auto _ : state) {
        found = 0;
        for (VehicleComponent* a : scene.drivers)
            for (VehicleComponent* b : scene.drivers)
                if (a != b && a->VehicleBase()->GetTrackDistances(b->VehicleBase(), track, width)) ++found;
        benchmark::DoNotOptimize(track);
    }
    if (found != kCarDriveCars * (kCarDriveCars - 1)) state.SkipWithError("a pair was not found");
    state.counters["pairs"] = double(found);
}
BENCHMARK(BM_CarDriveAllPairsTrackDistances)->Unit(benchmark::kMicrosecond);

}  // namespace
