// The second pass over a flight: the landing help's choice among candidate
// landings, the trim and bend onto it with the end time kept, and the
// approach turned about a bounce to line up with the attach point.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/vehicles/SimulationPathReshaper.h"
#include "game/vehicles/TrajectoryAdjustmentHandler.h"
#include "game/vehicles/VehicleSimulationDataPoint.h"

namespace {

using namespace Tamsel::Racing;
using Engine::Vector3;

/// An arc along x from (0, 0, 0) over an apex of 2 down to (4.2, 0, 0), a point each 0.1 s,
/// ending on the ground.
struct Arc {
    SimulationDataPointsHandler pool;
    std::vector<VehicleSimulationDataPoint*> points;
    Arc() {
        for (int i = 0; i <= 21; ++i) {
            const float x = 0.2f * static_cast<float>(i);
            const float y = 2.0f - 0.45351f * (x - 2.1f) * (x - 2.1f);
            VehicleSimulationDataPoint& point = pool.GetFreeDataPoint();
            point.InitData(eSimulationPointState::NONE, "", false, "", Vector3(x, std::max(y, 0.0f), 0.0f),
                           0.1f * static_cast<float>(i), Vector3(2.0f, 0.0f, 0.0f), Vector3::zero);
            points.push_back(&point);
        }
        points.back()->m_VehicleStateAtPosition = eSimulationPointState::HIT_GROUND;
    }
};

TrajectoryAdjustmentData Candidate(const char* path, int piece, bool onRacePath, float toOrigin, Vector3 at) {
    TrajectoryAdjustmentData data;
    data.m_TrackPathID = path;
    data.m_TrackPieceID = piece;
    data.m_IsValidPath = onRacePath;
    data.m_DistanceToOrigin = toOrigin;
    data.m_AttachPosition = at;
    return data;
}

/// A road whose landing search finds a fixed list of candidates, less the excluded pieces.
class FixedCandidatesRoad final : public ITrajectoryAdjustmentRoad {
public:
    float ReferenceTileSize() const override { return 10.0f; }
    bool IsJumpPiece(const Engine::Component*) const override { return lastPieceIsJump; }
    std::optional<bool> IsLaneOnValidRacePath(const std::string&) const override { return std::nullopt; }
    bool TryEvaluateTile(Vector3, const std::vector<int>& exclusions) override {
        excluded = exclusions;
        return true;
    }
    void RemoveCandidatePiece(int) override {}
    void EvaluateCandidatePieces(Vector3, Vector3, const sTrajectoryAdjustmentCar&, float,
                                 std::vector<TrajectoryAdjustmentData>& adjustmentDatas) override {
        for (const TrajectoryAdjustmentData& candidate : candidates)
            if (std::find(excluded.begin(), excluded.end(), candidate.m_TrackPieceID) == excluded.end())
                adjustmentDatas.push_back(candidate);
    }
    void CleanTempVariables() override { excluded.clear(); }

    bool lastPieceIsJump = true;
    std::vector<TrajectoryAdjustmentData> candidates;
    std::vector<int> excluded;
};

struct JumpHelp {
    JumpHelp() {
        road.candidates = {Candidate("side lane", 1, false, 1.0f, Vector3(3.0f, 0.5f, 0.3f)),
                           Candidate("race lane", 2, true, 5.0f, Vector3(3.6f, 1.0f, -0.4f)),
                           Candidate("far race lane", 3, true, 6.0f, Vector3(4.0f, 0.6f, 0.0f))};
        help.SetRoad(&road);
    }
    FixedCandidatesRoad road;
    TrajectoryAdjustmentHandler help;
};

TEST(SimulationPathReshaper, BendsTheFlightOntoTheBestLandingAndKeepsItsEndTime) {
    Arc arc;
    JumpHelp jump;
    SimulationPathReshaper reshaper;
    reshaper.Initialize(&jump.help);
    reshaper.ProcessSimulationPath(arc.points, {});

    const VehicleSimulationDataPoint& landing = *arc.points.back();
    EXPECT_EQ(landing.m_VehicleStateAtPosition, eSimulationPointState::ATTACH_TO_TRACK);
    EXPECT_EQ(landing.m_AttachedTrackPathID, "race lane");
    EXPECT_FLOAT_EQ(landing.m_TimeElapsed, 2.1f);
    // Trimmed after the last point above the landing (height 1.23 at x 3.4, index 17).
    ASSERT_EQ(arc.points.size(), 19u);
    // The point before the landing is bent onto it; the take-off stays.
    const Vector3 before = arc.points[17]->m_WorldPosition;
    EXPECT_NEAR(Vector3::Distance(before, landing.m_WorldPosition), 0.0f, 1e-4f);
    EXPECT_NEAR(Vector3::Distance(arc.points.front()->m_WorldPosition, Vector3::zero), 0.0f, 1e-4f);
    for (std::size_t i = 1; i < arc.points.size(); ++i) {
        EXPECT_GT(arc.points[i]->m_TimeElapsed, arc.points[i - 1]->m_TimeElapsed) << i;
        EXPECT_LE(arc.points[i]->m_WorldPosition.y, 2.0f + 1e-5f) << i;
    }
    // Pulled sideways in proportion: halfway along the bent stretch, about half of the offset.
    EXPECT_NEAR(arc.points[9]->m_WorldPosition.z, -0.4f * 9.0f / 17.0f, 1e-4f);
}

TEST(SimulationPathReshaper, ExcludedPiecesAndPlainLandingsAreLeftAlone) {
    {
        Arc arc;
        JumpHelp jump;
        SimulationPathReshaper reshaper;
        reshaper.Initialize(&jump.help);
        reshaper.ProcessSimulationPath(arc.points, {2});
        EXPECT_EQ(arc.points.back()->m_AttachedTrackPathID, "far race lane");
    }
    {
        Arc arc;
        JumpHelp jump;
        jump.road.lastPieceIsJump = false;  // not after a jump: no landing help
        SimulationPathReshaper reshaper;
        reshaper.Initialize(&jump.help);
        reshaper.ProcessSimulationPath(arc.points, {});
        EXPECT_EQ(arc.points.size(), 22u);
        EXPECT_EQ(arc.points.back()->m_VehicleStateAtPosition, eSimulationPointState::HIT_GROUND);
        EXPECT_FLOAT_EQ(arc.points.back()->m_WorldPosition.x, 4.2f);
    }
}

TEST(SimulationPathReshaper, TurnsTheApproachAboutTheBounceOntoTheAttachPoint) {
    Arc arc;
    arc.points.resize(16);
    arc.points[4]->m_VehicleStateAtPosition = eSimulationPointState::HIT_TILE;
    VehicleSimulationDataPoint& attach = *arc.points.back();
    attach.m_VehicleStateAtPosition = eSimulationPointState::ATTACH_TO_TRACK;
    attach.m_WorldPosition = Vector3(2.4f, 1.0f, 1.5f);  // off to the side of the arc
    const Vector3 pivot = arc.points[4]->m_WorldPosition;
    const float pivotHeightOffset = arc.points[10]->m_WorldPosition.y - pivot.y;

    TrajectoryAdjustmentHandler help;
    SimulationPathReshaper reshaper;
    reshaper.Initialize(&help);
    reshaper.ProcessSimulationPath(arc.points, {});

    auto heading = [&](Vector3 p) { return Vector3(p.x - pivot.x, 0.0f, p.z - pivot.z).normalized(); };
    const Vector3 towardsAttach = heading(attach.m_WorldPosition);
    EXPECT_NEAR(Vector3::Distance(heading(arc.points[14]->m_WorldPosition), towardsAttach), 0.0f, 1e-4f);
    EXPECT_NEAR(Vector3::Distance(heading(arc.points[8]->m_WorldPosition), towardsAttach), 0.0f, 1e-4f);
    EXPECT_FLOAT_EQ(arc.points[10]->m_WorldPosition.y - pivot.y, pivotHeightOffset);  // heights stay
    EXPECT_EQ(arc.points[3]->m_WorldPosition.z, 0.0f);                                // before the bounce nothing moves
}

}  // namespace
