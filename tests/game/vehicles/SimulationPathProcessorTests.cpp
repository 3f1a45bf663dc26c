// The first pass over a flight: lanes that catch the car within ranges that
// grow with its speed, ground and tiles where it ends or bounces, the cut
// after the first ending, and the forced ending of a flight left in the air.
#include <functional>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "game/vehicles/SimulationPathProcessor.h"
#include "game/vehicles/VehicleSimulationDataPoint.h"

namespace {

using namespace Tamsel::Racing;
using Engine::Vector3;

/// A grid at height 0 whose tiles end at x = 10; a level lane at `laneHeight` under every tile
/// when it is set.
class TestSurroundings final : public IFlightSurroundings {
public:
    float GridHeight() const override { return 0.0f; }
    std::optional<sFlightTile> GetTile(Vector3 position) const override {
        if (position.x > 10.0f) return std::nullopt;
        return tile;
    }
    std::optional<sFlightClosestTrack> FindClosestTrack(Vector3 position, float,
                                                        const std::string& lastAttached) const override {
        if (!laneHeight || lastAttached == "lane") return std::nullopt;
        sFlightClosestTrack track;
        track.trackPathID = "lane";
        track.distance = std::fabs(position.y - *laneHeight);
        track.positionToAttach = Vector3(position.x, *laneHeight, position.z);
        track.isDirectionCompatible = compatible;
        return track;
    }

    sFlightTile tile;
    std::optional<float> laneHeight;
    bool compatible = true;
};

/// A falling flight: one point each 0.1 s, 0.2 along x and `drop` down from height `top`.
struct FallingFlight {
    SimulationDataPointsHandler pool;
    std::vector<VehicleSimulationDataPoint*> points;
    FallingFlight(float top, float drop, int count, float x0 = 0.0f) {
        for (int i = 0; i < count; ++i) {
            VehicleSimulationDataPoint& point = pool.GetFreeDataPoint();
            point.InitData(eSimulationPointState::NONE, "", false, "", Vector3(x0 + 0.2f * i, top - drop * i, 0.0f),
                           0.1f * i, Vector3(2.0f, -drop * 10.0f, 0.0f), Vector3::zero);
            points.push_back(&point);
        }
    }
    eSimulationPointState LastState() const { return points.back()->m_VehicleStateAtPosition; }
};

sFlightProcessingContext Context(float speed, bool fromJump = true) {
    sFlightProcessingContext context;
    context.vehicleID = 3;
    context.currentSpeed = speed;
    context.wasPreviousTrackAJump = fromJump;
    context.forwardSearchRadius = 2.0f;
    return context;
}

TEST(SimulationPathProcessor, GroundAndTilesEndTheFlight) {
    struct Case {
        const char* name;
        bool swamp;
        bool fromJump;
        eSimulationPointState end;
    };
    const Case cases[] = {
        {"jump onto grass bounces", false, true, eSimulationPointState::HIT_TILE},
        {"jump onto swamp stops", true, true, eSimulationPointState::HIT_GROUND},
        {"drop off a plain piece stops", false, false, eSimulationPointState::HIT_GROUND},
    };
    for (const Case& c : cases) {
        TestSurroundings surroundings;
        surroundings.tile.isSwamp = c.swamp;
        SimulationPathProcessor processor;
        processor.Initialize(&surroundings);
        FallingFlight flight(2.0f, 0.1f, 40);
        processor.ProcessSimulationPath(flight.points, Context(4.0f, c.fromJump));
        // Cut at the first point within 0.25 of the grid plane: height 0.2, index 18.
        ASSERT_EQ(flight.points.size(), 19u) << c.name;
        EXPECT_EQ(flight.LastState(), c.end) << c.name;
    }
}

TEST(SimulationPathProcessor, OffTheGridTheCarHitsTheGroundAndTileObjectsStopIt) {
    TestSurroundings surroundings;
    SimulationPathProcessor processor;
    processor.Initialize(&surroundings);
    FallingFlight offGrid(3.0f, 0.01f, 60, 5.1f);  // leaves the tiles after x = 10 (index 25)
    processor.ProcessSimulationPath(offGrid.points, Context(4.0f));
    EXPECT_EQ(offGrid.points.size(), 26u);
    EXPECT_EQ(offGrid.LastState(), eSimulationPointState::HIT_GROUND);

    surroundings.tile.hasSnappingObject = true;
    surroundings.tile.intersectsTileObjects = true;
    FallingFlight intoObject(3.0f, 0.01f, 10);
    processor.ProcessSimulationPath(intoObject.points, Context(4.0f));
    // Point 0 touches it but never bounces there; the next one does.
    ASSERT_EQ(intoObject.points.size(), 2u);
    EXPECT_EQ(intoObject.points[0]->m_VehicleStateAtPosition, eSimulationPointState::NONE);
    EXPECT_EQ(intoObject.LastState(), eSimulationPointState::HIT_TILE);
}

TEST(SimulationPathProcessor, ATakeOffOnTheGroundIsASinglePointFlight) {
    TestSurroundings surroundings;
    SimulationPathProcessor processor;
    processor.Initialize(&surroundings);
    FallingFlight flight(0.1f, -0.1f, 10, 11.0f);  // starts off the grid
    processor.ProcessSimulationPath(flight.points, Context(4.0f));
    ASSERT_EQ(flight.points.size(), 1u);
    EXPECT_EQ(flight.LastState(), eSimulationPointState::HIT_GROUND);
}

TEST(SimulationPathProcessor, LanesCatchTheCarWithinRangesScaledBySpeed) {
    struct Case {
        const char* name;
        float speed;
        float laneBelowLast;  // how far below the flight's lowest point the lane runs
        bool closeToTrack;
        bool attached;
    };
    const Case cases[] = {
        {"speed 10 out of reach at 1.85", 10.0f, 1.85f, false, false},
        {"speed 10 in reach, out of snap range at 1.6", 10.0f, 1.6f, false, false},
        {"speed 10 snaps at 1.4", 10.0f, 1.4f, true, false},
        {"speed 10 attaches at once at 0.09", 10.0f, 0.09f, true, true},
        {"speed 5 attaches at once at 0.04", 5.0f, 0.04f, true, true},
        {"speed 5 snaps at 0.74", 5.0f, 0.74f, true, false},
        {"speed 5 out of reach at 0.95", 5.0f, 0.95f, false, false},
    };
    for (const Case& c : cases) {
        TestSurroundings surroundings;
        surroundings.tile.isSwamp = true;
        SimulationPathProcessor processor;
        processor.Initialize(&surroundings);
        // A level flight at height 2 over a lane beneath it: only the lane can end it.
        FallingFlight flight(2.0f, 0.0f, 5);
        surroundings.laneHeight = 2.0f - c.laneBelowLast;
        Engine::ScopedLogCapture capture;  // a flight left in the air is warned about
        processor.ProcessSimulationPath(flight.points, Context(c.speed));
        const VehicleSimulationDataPoint& first = *flight.points.front();
        EXPECT_EQ(first.m_IsCloseToTrack, c.closeToTrack) << c.name;
        EXPECT_EQ(first.m_VehicleStateAtPosition == eSimulationPointState::ATTACH_TO_TRACK, c.attached) << c.name;
        if (c.attached) {
            EXPECT_EQ(flight.points.size(), 1u) << c.name;
            EXPECT_EQ(first.m_AttachedTrackPathID, "lane") << c.name;
            EXPECT_FLOAT_EQ(first.m_WorldPosition.y, *surroundings.laneHeight) << c.name;
        }
    }
}

TEST(SimulationPathProcessor, AttachesOncePastTheMidpointWithTimesThatNeverRunBackwards) {
    TestSurroundings surroundings;
    surroundings.laneHeight = 0.8f;
    SimulationPathProcessor processor;
    processor.Initialize(&surroundings);
    // At speed 20 every range is four times as wide: the lane snaps from height 3.8 down.
    FallingFlight flight(4.0f, 0.3f, 12);
    processor.ProcessSimulationPath(flight.points, Context(20.0f));
    const VehicleSimulationDataPoint& landing = *flight.points.back();
    ASSERT_EQ(landing.m_VehicleStateAtPosition, eSimulationPointState::ATTACH_TO_TRACK);
    EXPECT_TRUE(flight.points[flight.points.size() - 2]->m_IsCloseToTrack);
    EXPECT_FLOAT_EQ(landing.m_WorldPosition.y, 0.8f);
    for (std::size_t i = 1; i < flight.points.size(); ++i)
        EXPECT_GE(flight.points[i]->m_TimeElapsed, flight.points[i - 1]->m_TimeElapsed) << i;
}

TEST(SimulationPathProcessor, AGrazedCrossingTrackEndsTheFlightAndTheLastLaneNeverCatchesIt) {
    TestSurroundings surroundings;
    surroundings.laneHeight = 1.0f;
    surroundings.compatible = false;
    surroundings.tile.isSwamp = true;
    SimulationPathProcessor processor;
    processor.Initialize(&surroundings);
    FallingFlight graze(2.0f, 0.1f, 20);
    processor.ProcessSimulationPath(graze.points, Context(4.0f));
    // Within 0.25 of the crossing track first at height 1.2 (index 8).
    ASSERT_EQ(graze.points.size(), 9u);
    EXPECT_EQ(graze.LastState(), eSimulationPointState::HIT_TILE);
    EXPECT_FALSE(graze.points.back()->m_IsCloseToTrack);

    surroundings.compatible = true;
    FallingFlight leaving(2.0f, 0.1f, 20);
    sFlightProcessingContext context = Context(4.0f);
    context.lastAttachedTrackPathID = "lane";
    processor.ProcessSimulationPath(leaving.points, context);
    EXPECT_EQ(leaving.points.size(), 19u);  // flies on to the ground
    EXPECT_EQ(leaving.LastState(), eSimulationPointState::HIT_GROUND);
}

TEST(SimulationPathProcessor, AFlightLeftInTheAirIsWarnedAboutAndEndsOnTheGround) {
    TestSurroundings surroundings;
    SimulationPathProcessor processor;
    processor.Initialize(&surroundings);
    FallingFlight flight(3.0f, 0.0f, 4);
    Engine::ScopedLogCapture capture;
    processor.ProcessSimulationPath(flight.points, Context(4.0f));
    EXPECT_EQ(flight.points.size(), 4u);
    EXPECT_EQ(flight.LastState(), eSimulationPointState::HIT_GROUND);
    EXPECT_TRUE(capture.log().Contains(Engine::LogType::Warning, "Vehicle ID 3 has generated a path"));
}

}  // namespace
