// The AI's frame for five computer drivers racing one human on generated
// border loops of 100 and 500 pieces: each driver's state graph (opponent
// distances, the weighing and steering of its states) and the group speed
// controller's race distance walk and ramps, with the heap allocations per
// frame (0 expected). The cars drive between measured frames.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/AIRaceScene.h"
#include "bench/AllocationCounter.h"
#include "engine/Random.h"
#include "engine/content/Content.h"
#include "game/racing/mode/AIManagerSettings.h"

namespace {

using namespace Bench;

void BM_AIFrameFiveDrivers(benchmark::State& state) {
    // A border lap of w x d tiles holds 2 (w + d) - 4 pieces.
    const int pieces = static_cast<int>(state.range(0));
    const int width = pieces == 500 ? 100 : kCarDriveWidth;
    const int depth = pieces == 500 ? 152 : kCarDriveDepth;
    AIRaceScene scene(width, depth);
    if (scene.drivers.size() != kCarDriveCars || !scene.race.IsTrackLooping() ||
        scene.ai->ActiveStateMachines().size() != kCarDriveCars - 1 || scene.ai->GroupSpeedController() == nullptr) {
        state.SkipWithError("the race or its AI did not set up");
        return;
    }
    for (int i = 0; i < 240; ++i) {  // up to speed, past the start delay, every driver through a few states
        scene.DriveFrame();
        scene.ai->UpdateManager(kCarDriveFrame);
    }
    // The road's distance search keeps its list of searched pieces per car: measured once round the
    // loop, it holds the most it will need.
    for (const auto& driver : scene.ai->ActiveStateMachines()) driver->CacheOpponentDistances();
    // The track package fills each path's anchor list on its first use: fill them all, as a lap would.
    for (const auto& piece : scene.race.ValidRacePath()->TracksInPath()) {
        TrackPieceComponent* road = piece.get();
        if (road == nullptr) continue;
        if (auto* path = road->OriginalTrackPath()) path->Anchors();
        if (DoublePathGenerator* lanes = road->PathGenerator()) {
            if (auto* left = lanes->LeftPath()) left->Anchors();
            if (auto* right = lanes->RightPath()) right->Anchors();
        }
    }
    std::uint64_t allocations = 0;
    std::int64_t frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        scene.DriveFrame();
        state.ResumeTiming();
        const std::uint64_t before = AllocationCount();
        scene.ai->UpdateManager(kCarDriveFrame);
        allocations += AllocationCount() - before;
        ++frames;
    }
    state.counters["allocs_per_frame"] = frames > 0 ? double(allocations) / double(frames) : 0.0;
    state.counters["pieces"] = double(scene.race.ValidRacePath()->TracksInPath().size());
}
BENCHMARK(BM_AIFrameFiveDrivers)->Arg(100)->Arg(500)->Unit(benchmark::kMicrosecond);

}  // namespace
