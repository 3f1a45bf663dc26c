// The landing correction's rules over a recording road: when an end is
// corrected, where the search samples (a third of a tile apart, never
// behind the flight's start), a search that cannot step, and the total
// order of the candidates.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "game/vehicles/TrajectoryAdjustmentHandler.h"
#include "game/vehicles/VehicleSimulationController.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using namespace Tamsel::Racing;
using Engine::Vector3;
using State = eSimulationPointState;

/// A road that records the samples asked and answers from its settings.
class RecordingRoad final : public ITrajectoryAdjustmentRoad {
public:
    float ReferenceTileSize() const override { return tileSize; }
    bool IsJumpPiece(const Engine::Component* piece) const override { return piece != nullptr && jump; }
    std::optional<bool> IsLaneOnValidRacePath(const std::string& id) const override {
        if (id == "race") return true;
        if (id == "side") return false;
        return std::nullopt;
    }
    bool TryEvaluateTile(Vector3 sample, const std::vector<int>&) override {
        samples.push_back(sample);
        return true;
    }
    void RemoveCandidatePiece(int id) override { removed.push_back(id); }
    void EvaluateCandidatePieces(Vector3, Vector3, const sTrajectoryAdjustmentCar&, float,
                                 std::vector<TrajectoryAdjustmentData>&) override {}
    void CleanTempVariables() override {}

    float tileSize = 10.0f;
    bool jump = true;
    std::vector<Vector3> samples;
    std::vector<int> removed;
};

class TrajectoryAdjustmentTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        piece = Engine::GameObject::Create("Ramp");
        VehicleSimulationData& data = controller.GetVehicleSimulationData();
        data.m_LastAttachedTrackPieceComponent = piece->transform();
        data.m_LastAttachedVehicleForwardDirection = {0, 0, 1};
        data.m_LastAttachedVehicleWorldPosition = {0, 1, 0};
        help.SetRoad(&road);
    }
    VehicleSimulationDataPoint Point(State state, Vector3 at, const char* path = "") const {
        VehicleSimulationDataPoint point;
        point.InitData(state, path, false, "", at, 1.0f, {}, {});
        return point;
    }

    Engine::GameObject* piece = nullptr;
    VehicleSimulationController controller;
    RecordingRoad road;
    TrajectoryAdjustmentHandler help{&controller, nullptr};
};

TEST_F(TrajectoryAdjustmentTest, OnlyEndsAfterAJumpThatMissTheRacePathAreCorrected) {
    struct Case {
        State state;
        Vector3 at;
        const char* path;
        bool adjusted;
    } cases[] = {
        {State::HIT_GROUND, {0, 0, 20}, "", true},           {State::HIT_TILE, {0, 0, 20}, "", true},
        {State::ATTACH_TO_TRACK, {0, 0, 20}, "side", true},  {State::ATTACH_TO_TRACK, {0, 0, 20}, "race", false},
        {State::ATTACH_TO_TRACK, {0, 0, 20}, "gone", false}, {State::HIT_COLLISION, {0, 0, 20}, "", false},
        {State::HIT_GROUND, {0, 0.5f, 0.5f}, "", false},  // within 1 unit of the take-off
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        EXPECT_EQ(help.ShouldAdjustTrajectory(Point(c.state, c.at, c.path)), c.adjusted);
    }
    road.jump = false;
    EXPECT_FALSE(help.ShouldAdjustTrajectory(Point(State::HIT_GROUND, {0, 0, 20})));
}

TEST_F(TrajectoryAdjustmentTest, TheSearchSamplesAThirdOfATileApartAheadOfTheFlightsStart) {
    help.SetSearch(eLaneType::LEFT, 3.3f, 0.0f);
    help.AdjustTrajectory({0, 0, 20}, {0, 0, 18}, {});
    // u from −3.3 to 3.3 in steps of 3.3: the sample at z 16.7 lies behind the start at 18 and is left out.
    ASSERT_EQ(road.samples.size(), 2u);
    EXPECT_NEAR(road.samples[0].z, 20.0f, 1e-4f);
    EXPECT_NEAR(road.samples[1].z, 23.3f, 1e-4f);
    EXPECT_EQ(road.removed, std::vector<int>{piece->transform()->GetInstanceID()}) << "the jump piece is dropped";

    road.samples.clear();
    help.SetSearch(eLaneType::LEFT, 0.0f, 3.3f);
    help.AdjustTrajectory({0, 0, 20}, {0, 0, 0}, {});
    ASSERT_EQ(road.samples.size(), 3u) << "across the heading";
    EXPECT_NEAR(road.samples[0].x, 3.3f, 1e-4f);
    EXPECT_NEAR(road.samples[2].x, -3.3f, 1e-4f);
}

TEST_F(TrajectoryAdjustmentTest, ASearchThatCannotStepIsSkipped) {
    road.tileSize = 0.0f;  // a reference tile 0 wide
    help.SetSearch(eLaneType::LEFT, 10.0f, 0.0f);
    Engine::ScopedLogCapture log;
    help.AdjustTrajectory({0, 0, 20}, {0, 0, 0}, {});
    EXPECT_TRUE(road.samples.empty());
    EXPECT_EQ(log->Count(Engine::LogType::Warning), 1u);
    road.tileSize = 10.0f;
    help.SetSearch(eLaneType::LEFT, -1.0f, 0.0f);
    help.AdjustTrajectory({0, 0, 20}, {0, 0, 0}, {});
    EXPECT_TRUE(road.samples.empty());
}

TEST(TrajectoryAdjustmentOrderTest, CandidatesFollowATotalKey) {
    auto make = [](int piece, bool valid, float toOrigin, float toSample, const char* tag) {
        TrajectoryAdjustmentData data;
        data.m_TrackPieceID = piece;
        data.m_IsValidPath = valid;
        data.m_DistanceToOrigin = toOrigin;
        data.m_DistanceToEvaluatingPosition = toSample;
        data.m_TrackPathID = tag;
        return data;
    };
    struct Case {
        std::vector<TrajectoryAdjustmentData> candidates;
        std::vector<std::string> order;
    } cases[] = {
        // The race path first, whatever the distances.
        {{make(1, false, 1, 1, "off"), make(2, true, 9, 9, "on")}, {"on", "off"}},
        // Pieces by their best candidate's distance to the origin.
        {{make(1, true, 5, 1, "a"), make(2, true, 3, 1, "b")}, {"b", "a"}},
        // Within a piece by the distance to the sample; the piece's best carries it: piece 1's best
        // (a2, 6 from the origin) loses to piece 2 (4), though a1 is nearer the origin than both.
        {{make(1, true, 2, 5, "a1"), make(1, true, 6, 1, "a2"), make(2, true, 4, 1, "b")}, {"b", "a2", "a1"}},
        // Equal keys keep the order they were found in.
        {{make(1, true, 3, 1, "first"), make(2, true, 3, 1, "second"), make(1, true, 3, 1, "third")},
         {"first", "third", "second"}},
    };
    for (Case& c : cases) {
        TrajectoryAdjustmentData::SortCandidates(c.candidates);
        std::vector<std::string> order;
        for (const TrajectoryAdjustmentData& data : c.candidates) order.push_back(data.m_TrackPathID);
        EXPECT_EQ(order, c.order);
    }
}

}  // namespace
