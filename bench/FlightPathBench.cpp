// A complete flight build over a 20 x 15 grid with a lane under every other
// row of tiles: the arc generated, processed and reshaped onto a landing
// candidate, then its schedules played, with the heap allocations per build
// (none once the sample pool has grown).
#include <benchmark/benchmark.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "bench/AllocationCounter.h"
#include "game/vehicles/SimulationPathProcessor.h"
#include "game/vehicles/SimulationPathReshaper.h"
#include "game/vehicles/SimulationTransformAnimationHandler.h"
#include "game/vehicles/TrajectoryAdjustmentHandler.h"
#include "game/vehicles/VehicleSimulationDataPoint.h"
#include "game/vehicles/car/OffGroundSimulationPathGenerator.h"

namespace {

using namespace Tamsel::Racing;
using Engine::Vector3;

// A flight is built in stages that hand on one list of sample pointers: the generator draws points
// from a shared pool, the processor works on them with the grid at hand, and the reshaper does so
// with the landing candidate held by the adjustment helper. One grid object serves both the
// generator and the processor. The animation handler is then queried at the time of each point
// left in the list. Pool, helpers and list live outside the measured lambda, so a build reuses the
// storage of the one before and has to begin by resetting the pool.
constexpr float kTileSize = 2.0f;
constexpr int kColumns = 20;
constexpr int kRows = 15;

/// The grid: tiles of 2 units at height 0, lanes at height 0.3 along x on the even rows.
class BenchGridArea final : public IOffGroundLandingArea, public IFlightSurroundings {
public:
    float TileSize() const override { return kTileSize; }
    float GridHeight() const override { return 0.0f; }
    Vector3 GetAdjustedFinalPosition(Vector3, Vector3 final) const override { return final; }
    // On an odd row there is no lane to land on. On an even row x is kept while z snaps to the
    // row's centre, so (13, 1, 4.4) becomes (13, 0.3, 5).
    std::optional<Vector3> TrySetPositionOnTrack(Vector3 final, float) const override {
        if (!OnLaneRow(final)) return std::nullopt;
        return Vector3(final.x, 0.3f, RowCentre(final));
    }
    // The upper edges are exclusive: x runs from 0 to just under 40 and z from 0 to just under 30,
    // so a point at z = 30 has no tile.
    std::optional<sFlightTile> GetTile(Vector3 position) const override {
        if (position.x < 0 || position.z < 0 || position.x >= kColumns * kTileSize || position.z >= kRows * kTileSize)
            return std::nullopt;
        return sFlightTile{};
    }
    std::optional<sFlightClosestTrack> FindClosestTrack(Vector3 position, float,
                                                        const std::string& lastAttached) const override {
        if (!OnLaneRow(position)) return std::nullopt;
        sFlightClosestTrack track;
        track.trackPathID = "lane";
        // The lanes share one id, so a flight last attached to "lane" finds no track on any row.
        if (track.trackPathID == lastAttached) return std::nullopt;
        track.positionToAttach = Vector3(position.x, 0.3f, RowCentre(position));
        track.distance = Vector3::Distance(position, track.positionToAttach);
        track.isDirectionCompatible = true;
        return track;
    }

private:
    static float RowCentre(Vector3 p) { return (std::floor(p.z / kTileSize) + 0.5f) * kTileSize; }
    // Flooring before the cast keeps rows right below zero: z = -1 gives row -1, which is odd,
    // where a bare cast would give row 0 and report a lane.
    static bool OnLaneRow(Vector3 p) { return static_cast<int>(std::floor(p.z / kTileSize)) % 2 == 0; }
};

void BM_FlightBuild(benchmark::State& state) {
    BenchGridArea grid;
    SimulationDataPointsHandler pool;
    OffGroundSimulationPathGenerator generator;
    generator.Initialize(&pool, &grid);
    SimulationPathProcessor processor;
    processor.Initialize(&grid);
    TrajectoryAdjustmentHandler help;
    help.m_LastPieceIsJump = true;
    TrajectoryAdjustmentData candidate;
    // z = 5 is the centre of row 2, a lane row, while the take-off at z = 7 is over row 3 with no
    // sideways velocity, so the candidate lies one row beside the flight's line.
    candidate.m_AttachPosition = Vector3(13.0f, 0.3f, 5.0f);
    candidate.m_TrackPathID = "landing";
    candidate.m_IsInValidRacePath = true;
    help.m_Candidates = {candidate};
    help.m_AdjustmentDatas.reserve(4);
    SimulationPathReshaper reshaper;
    reshaper.Initialize(&help);
    SimulationTransformAnimationHandler animation;
    animation.VehicleTargetForwardDatas().reserve(4);

    sOffGroundTakeOff takeOff;
    takeOff.jumpType = eCurrentJumpType::NORMAL_JUMP;
    takeOff.hasLastAttachedPiece = true;
    takeOff.lastPieceIsJump = true;
    takeOff.adjustedMaxVelocityJumpTileLength = 3.0f;
    takeOff.rawMaxVelocity = 10.0f;
    takeOff.currentVelocityVector = Vector3(9.0f, 3.0f, 0.0f);
    takeOff.previousTrackPathWorldForward = Vector3(1.0f, 0.0f, 0.0f);
    takeOff.initialPosition = Vector3(5.0f, 0.8f, 7.0f);  // over an odd row: lands past the lanes
    sFlightProcessingContext context;
    context.wasPreviousTrackAJump = true;
    // The magnitude of (9, 3, 0) is about 9.49, a little under the raw maximum of 10.
    context.currentSpeed = takeOff.currentVelocityVector.magnitude();
    context.forwardSearchRadius = kTileSize;
    const std::vector<int> exclusions;
    std::vector<VehicleSimulationDataPoint*> path;
    path.reserve(128);

    auto build = [&] {
        // From here until the assign below, path still holds the previous build's pointers into
        // the pool, so nothing may read it in between.
        pool.ResetAllDataPointsInPool();
        const auto& generated = generator.GeneratePath(takeOff);
        // Only the pointers are copied, so the later stages edit this list and not the generator's
        // own. The reserved 128 entries let it fill without growing up to that length.
        path.assign(generated.begin(), generated.end());
        processor.ProcessSimulationPath(path, context);
        reshaper.ProcessSimulationPath(path, exclusions);
        animation.ResetData(false);
        // The end time is read after processing and reshaping, so it matches the path as they
        // leave it. The path must hold at least one point here.
        animation.VehicleTargetForwardDatas().emplace_back(0.0f, path.back()->m_TimeElapsed, Vector3(1, 0, 0),
                                                           Engine::Quaternion());
        for (const VehicleSimulationDataPoint* point : path)
            benchmark::DoNotOptimize(animation.UpdateVehicleForwardInSimulationMode(
                point->m_TimeElapsed, Vector3(1, 0, 0), Engine::Quaternion()));
        benchmark::DoNotOptimize(path.data());
    };
    build();  // warm-up: the pool grows to the flight
    Bench::MeasureAllocations(state, build, "allocs_per_build");
}
BENCHMARK(BM_FlightBuild);

}  // namespace
