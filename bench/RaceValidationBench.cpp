// The race path validation the builder runs after every change of the track:
// a 20 x 20 grid filled with road (a lap round its border through the start
// piece, every inner tile a straight), a jump-heavy 20 x 20 grid (landing
// pads and ramps in every column; and the same as one road through every
// column, at the search's caps), a column of them long enough to reach
// the search's candidate cap, and a run of constant jumps past its depth cap.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/BenchApplication.h"
#include "bench/BenchGrid.h"
#include "bench/RaceBenchScene.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/Instantiate.h"
#include "engine/physics/Physics.h"
#include "game/framework/services/RacingServices.h"
#include "game/grid/GridHandler.h"
#include "game/grid/GridObject.h"
#include "game/grid/GridObjectManager.h"
#include "game/stage/GameStageTypes.h"
#include "game/tracks/road/TrackPieceComponent.h"
#include "game/tracks/road/TrackPieceTemplates.h"
#include "game/tracks/validation/RaceConfigurationManager.h"

namespace {

using namespace Tamsel::Racing;

constexpr int kRaceValidationBenchSide = 20;

using RaceValidationBenchScene = Bench::RaceBenchScene;

void BM_RaceValidationDenseGrid(benchmark::State& state) {
    RaceValidationBenchScene scene;
    constexpr int side = kRaceValidationBenchSide;
    scene.PlaceBorderLap(side, side);
    for (int column = 1; column < side - 1; ++column)
        for (int row = 1; row < side - 1; ++row) scene.Place("1x1_Straight", column, row, 0.0f);
    scene.race.ValidateRaceConfiguration();
    if (!scene.race.IsTrackLooping()) state.SkipWithError("the border lap does not loop");
    for (auto _ : state) {
        scene.race.ValidateRaceConfiguration();
        benchmark::DoNotOptimize(scene.race.ValidRacePath());
    }
    state.counters["pieces"] = double(scene.race.ValidRacePath()->TracksInPath().size());
}
BENCHMARK(BM_RaceValidationDenseGrid)->Unit(benchmark::kMillisecond);

/// Landing pads each followed by a ramp, back to back up a column from the start piece: every ramp
/// can land on the next pad but one or the one after, so the candidate paths multiply with the rows.
void PlaceRampColumn(RaceValidationBenchScene& scene, int column, int rows) {
    scene.Place(column == 0 ? "RaceStartX1_5" : "1x1_Straight", column, 0, 0.0f);
    scene.Place("1x1_Jump", column, 1, 0.0f);
    for (int row = 2; row + 1 < rows; row += 2) {
        scene.Place("1x1_JumpLanding", column, row, 0.0f);
        scene.Place("1x1_Jump", column, row + 1, 0.0f);
    }
}

void RunRaceValidation(benchmark::State& state, RaceValidationBenchScene& scene) {
    scene.race.ValidateRaceConfiguration();
    if (scene.race.JumpTrackPieceDatas().empty()) state.SkipWithError("no jump was explored");
    for (auto _ : state) {
        scene.race.ValidateRaceConfiguration();
        benchmark::DoNotOptimize(scene.race.ValidRacePath());
    }
    state.counters["jumps"] = double(scene.race.JumpTrackPieceDatas().size());
    state.counters["candidates"] = double(scene.race.CandidatePaths().size());
}

void BM_RaceValidationJumpHeavyGrid(benchmark::State& state) {
    RaceValidationBenchScene scene;
    for (int column = 0; column < kRaceValidationBenchSide; ++column)
        PlaceRampColumn(scene, column, kRaceValidationBenchSide);
    RunRaceValidation(state, scene);
}
BENCHMARK(BM_RaceValidationJumpHeavyGrid)->Unit(benchmark::kMillisecond);

/// The 20 x 20 grid as one road: ramps and landing pads up one column and down the next, joined
/// by curves at the top and bottom rows, all reachable from the start piece. Every ramp can land
/// on the pad after next or the one after that, so the search runs into both of its caps.
void BM_RaceValidationJumpHeavySerpentine(benchmark::State& state) {
    RaceValidationBenchScene scene;
    constexpr int side = kRaceValidationBenchSide;
    for (int column = 0; column < side; ++column) {
        const bool up = column % 2 == 0;
        const float yaw = up ? 0.0f : 180.0f;
        if (column == 0)
            scene.Place("RaceStartX1_5", 0, 0, 0.0f);
        else
            scene.Place("1x1_Curve", column, up ? 0 : side - 1, up ? 180.0f : 90.0f);
        for (int row = 1; row < side - 1; ++row) {
            const bool ramp = (row % 2 == 1) == up;
            scene.Place(ramp ? "1x1_Jump" : "1x1_JumpLanding", column, row, yaw);
        }
        if (column + 1 < side) scene.Place("1x1_Curve", column, up ? side - 1 : 0, up ? 0.0f : 270.0f);
    }
    RunRaceValidation(state, scene);
}
BENCHMARK(BM_RaceValidationJumpHeavySerpentine)->Unit(benchmark::kMillisecond);

/// A longer column of the same, whose landing choices reach the candidate cap.
void BM_RaceValidationAtTheCandidateCap(benchmark::State& state) {
    RaceValidationBenchScene scene(1, 48);
    PlaceRampColumn(scene, 0, 48);
    RunRaceValidation(state, scene);
}
BENCHMARK(BM_RaceValidationAtTheCandidateCap)->Unit(benchmark::kMillisecond);

/// Constant jumps of three tiles, each onto a pad with the next ramp behind it, more of them in a
/// row than the search follows: no forks, the depth cap ends the search.
void BM_RaceValidationAtTheDepthCap(benchmark::State& state) {
    constexpr int jumps = RaceConfigurationManager::MAX_EXPLORATION_DEPTH + 6;
    RaceValidationBenchScene scene(1, 5 * jumps + 2);
    scene.Place("RaceStartX1_5", 0, 0, 0.0f);
    for (int jump = 0; jump < jumps; ++jump) {
        if (jump > 0) scene.Place("1x1_JumpLanding", 0, 5 * jump, 0.0f);
        scene.Place("1x1_ConstantJump", 0, 5 * jump + 1, 0.0f);
    }
    scene.Place("1x1_JumpLanding", 0, 5 * jumps, 0.0f);
    RunRaceValidation(state, scene);
}
BENCHMARK(BM_RaceValidationAtTheDepthCap)->Unit(benchmark::kMillisecond);

}  // namespace
