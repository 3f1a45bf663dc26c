// A car's flight off the track: the jump length rules, the sampled arc from
// take-off to landing (checked against a stepwise integration of the
// projectile), the landing snapped onto a track or moved before the finish,
// the flights that cannot be flown, and the pool the samples come from.
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "game/driving/OffGroundSimulationPathGenerator.h"
#include "game/vehicles/VehicleSimulationDataPoint.h"

namespace {

using namespace Tamsel::Racing;
using Engine::Vector3;

/// A flat grid of 2-unit tiles at height 0, with a lane surface it may offer under the landing.
class TestLandingArea final : public IOffGroundLandingArea {
public:
    // Turns tile counts into units: a jump of three tiles covers 6 units.
    float TileSize() const override { return 2.0f; }
    float GridHeight() const override { return 0.0f; }
    // Uses the generator's own projection, so the finish test exercises the real arithmetic, while
    // the counter shows whether the generator asked for the adjustment at all.
    Vector3 GetAdjustedFinalPosition(Vector3 initial, Vector3 final) const override {
        ++adjustCalls;
        return OffGroundSimulationPathGenerator::ProjectLandingOntoAnchor(initial, final, finishAnchor);
    }
    // Offers the same lane wherever the landing is and records the search radius. An empty lane
    // means no track is there, so the landing stays on the grid plane.
    std::optional<Vector3> TrySetPositionOnTrack(Vector3, float radius) const override {
        lastRadius = radius;
        return lane;
    }

    std::optional<Vector3> lane;
    Vector3 finishAnchor;
    // Mutable because the interface's methods are const but the fake has to record how they were
    // called.
    mutable int adjustCalls = 0;
    mutable float lastRadius = 0.0f;
};

// The baseline that the tests alter one field at a time: a normal jump off a jump piece, half a
// unit above the grid. Speed 10 equals the raw maximum velocity, so the jump is 3 tiles long.
sOffGroundTakeOff NormalJump(float speed) {
    sOffGroundTakeOff takeOff;
    takeOff.jumpType = eCurrentJumpType::NORMAL_JUMP;
    takeOff.hasLastAttachedPiece = true;
    takeOff.lastPieceIsJump = true;
    takeOff.adjustedMaxVelocityJumpTileLength = 2.0f;
    takeOff.defaultMaxVelocityJumpTileLength = 1.5f;
    takeOff.rawMaxVelocity = 10.0f;
    // Normalising and scaling keeps the slope at 0.3 / 0.9 = 1/3 and makes the magnitude exactly
    // the given speed, which the jump length rules compare with the raw maximum.
    takeOff.currentVelocityVector = Vector3(speed * 0.9f, speed * 0.3f, 0.0f).normalized() * speed;
    // The upward part must not shorten the flight. The landing is expected a full 6 units along x,
    // so just the horizontal heading counts.
    takeOff.previousTrackPathWorldForward = Vector3(1.0f, 0.2f, 0.0f);
    takeOff.initialPosition = Vector3(1.0f, 0.5f, 3.0f);
    return takeOff;
}

// The generator works on pointers to the pool and the area next to it, so a Flight has to stay
// where it was built. A copy's generator would still use the original's members.
struct Flight {
    SimulationDataPointsHandler pool;
    TestLandingArea area;
    OffGroundSimulationPathGenerator generator;
    Flight() { generator.Initialize(&pool, &area); }
};

TEST(OffGroundJumpLength, FollowsTheFirstRuleThatMatches) {
    struct Case {
        const char* name;
        sOffGroundTakeOff takeOff;
        float tiles;
    };
    sOffGroundTakeOff nonJump = NormalJump(25.0f);
    // Speed 25 is well above the raw maximum of 10, so a length of half a tile shows that this
    // rule comes before any speed scaling.
    nonJump.lastPieceIsJump = false;
    sOffGroundTakeOff constant = NormalJump(1.0f);
    constant.lastPieceIsConstantJump = true;
    // The expected length is one tile more than this number, 3 + 1 = 4, although the speed is just
    // 1.
    constant.lastPieceMaxJump = 3;
    sOffGroundTakeOff tileBounce = NormalJump(10.0f);
    tileBounce.isBouncing = true;
    tileBounce.jumpType = eCurrentJumpType::TILE_BOUNCE;
    sOffGroundTakeOff receiver = NormalJump(5.0f);
    receiver.isBouncing = true;
    receiver.jumpType = eCurrentJumpType::COLLISION_BOUNCE;
    receiver.bounceReceiverTileLength = 3.0f;
    sOffGroundTakeOff plainBounce = receiver;
    // Without a receiver length the result is half of the default 1.5, which is 0.75. With the
    // receiver's 3 tiles the same half speed gives 1.5.
    plainBounce.bounceReceiverTileLength.reset();
    sOffGroundTakeOff fastBounce = receiver;
    // Twice the raw maximum still gives the receiver's 3 tiles, not 6, so the speed ratio of a
    // bounce stops at 1. A normal jump behaves differently: just above the maximum it lengthens
    // from 3 to 4 tiles.
    fastBounce.currentVelocityVector = Vector3(20.0f, 0.0f, 0.0f);
    const Case cases[] = {
        {"non-jump piece, any speed", nonJump, 0.5f},
        {"constant jump 3", constant, 4.0f},
        {"tile bounce", tileBounce, 1.0f},
        {"normal jump at the raw maximum", NormalJump(10.0f), 3.0f},
        {"normal jump just above it", NormalJump(10.01f), 4.0f},
        {"normal jump at half speed", NormalJump(5.0f), 1.5f},
        {"bounce receiver at half speed", receiver, 1.5f},
        {"bounce off another receiver", plainBounce, 0.75f},
        {"bounce receiver above the raw maximum", fastBounce, 3.0f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(OffGroundSimulationPathGenerator::GetJumpTileLength(c.takeOff), c.tiles, 1e-4f) << c.name;
}

TEST(OffGroundFlightPath, SamplesTheArcFromTakeOffToLandingAsTheProjectileFlies) {
    Flight flight;
    const sOffGroundTakeOff takeOff = NormalJump(10.0f);
    const auto& path = flight.generator.GeneratePath(takeOff);
    // The path must hold samples between its ends; an empty one would make front and back below
    // undefined.
    ASSERT_GE(path.size(), 3u);

    // Lands three tiles ahead along the track's forward, on the grid plane.
    const Vector3 landing = takeOff.initialPosition + Vector3(6.0f, 0.0f, 0.0f) - Vector3(0, 0.5f, 0);
    const VehicleSimulationDataPoint& first = *path.front();
    const VehicleSimulationDataPoint& last = *path.back();
    EXPECT_EQ(first.m_TimeElapsed, 0.0f);
    EXPECT_NEAR(Vector3::Distance(first.m_WorldPosition, takeOff.initialPosition), 0.0f, 1e-5f);
    EXPECT_NEAR(Vector3::Distance(last.m_WorldPosition, landing), 0.0f, 1e-3f);
    // Compared exactly: the last sample has to sit on the curve's end, not one sampling step
    // before it.
    EXPECT_EQ(last.m_TimeElapsed, flight.generator.PathCurve().EndTime());
    EXPECT_EQ(flight.generator.PathCurve().KeyFrameCount(), 3);
    // The launch speed and flight time that tests/game/vehicles/flight-arc-reference finds by
    // integrating the projectile down through the landing.
    EXPECT_NEAR(first.m_VehicleVelocity.magnitude(), 7.37566f, 1e-3f);
    // The arc follows from slope and landing: over 6 units the aimed line rises 2 and the car must
    // end 0.5 lower, so gravity takes 2.5 = 3.4 * t * t and t = 0.8575 s. The horizontal speed is
    // 6 / 0.8575 = 6.997, and with the slope 7.3757 in all, not the car's own 10.
    EXPECT_NEAR(last.m_TimeElapsed, 0.85749f, 1e-3f);

    // Steps no longer than the sampling distance, reached at the fastest point; times rising.
    float longest = 0.0f;
    for (std::size_t i = 1; i < path.size(); ++i) {
        const float step = Vector3::Distance(path[i]->m_WorldPosition, path[i - 1]->m_WorldPosition);
        longest = std::max(longest, step);
        EXPECT_LE(step, OffGroundSimulationPathGenerator::DISTANCE_BETWEEN_DATA_POINTS + 1e-4f) << i;
        EXPECT_GT(path[i]->m_TimeElapsed, path[i - 1]->m_TimeElapsed) << i;
        EXPECT_EQ(path[i]->m_VehicleStateAtPosition, eSimulationPointState::NONE);
        EXPECT_TRUE(path[i]->m_HasData);
    }
    // A lower bound as well, since a path sampled far too densely would pass the step limit above
    // yet use up the pool.
    EXPECT_GT(longest, 0.19f);

    // The launch leaves at the car's slope (0.3 / 0.9) and a fine stepwise integration of
    // that launch under gravity passes through every sample.
    EXPECT_NEAR(first.m_VehicleVelocity.y / first.m_VehicleVelocity.x, 1.0f / 3.0f, 1e-4f);
    Vector3 position = takeOff.initialPosition;
    Vector3 velocity = first.m_VehicleVelocity;
    const float dt = 1e-4f;
    // Kept in double because thousands of additions of 1e-4 would drift noticeably in float and
    // shift the comparison times.
    double t = 0.0;
    for (const VehicleSimulationDataPoint* point : path) {
        // Integration carries on from the previous sample, which works because the times rise. The
        // small slack keeps a step that ends right on a sample from being lost to rounding.
        while (t + dt <= point->m_TimeElapsed + 1e-7) {
            // Velocity half steps: exact for constant acceleration.
            velocity.y += 0.5f * takeOff.gravity * dt;
            position = position + velocity * dt;
            velocity.y += 0.5f * takeOff.gravity * dt;
            t += dt;
        }
        // The remainder shorter than a step is covered by the closed formula into a separate
        // vector. Position and velocity stay on the step grid for the next sample.
        const float rest = point->m_TimeElapsed - static_cast<float>(t);
        const Vector3 expected = position + velocity * rest + Vector3(0.0f, 0.5f * takeOff.gravity * rest * rest, 0.0f);
        EXPECT_NEAR(Vector3::Distance(expected, point->m_WorldPosition), 0.0f, 2e-3f) << point->m_TimeElapsed;
    }
}

TEST(OffGroundFlightPath, ADownwardLaunchStillLeavesAtTheMinimumSlope) {
    Flight flight;
    sOffGroundTakeOff takeOff = NormalJump(10.0f);
    // The car is falling at slope -0.75, which cannot start a jump; the launch slope is raised to
    // the minimum instead of following the velocity.
    takeOff.currentVelocityVector = Vector3(8.0f, -6.0f, 0.0f);
    const auto& path = flight.generator.GeneratePath(takeOff);
    ASSERT_FALSE(path.empty());
    const Vector3 launch = path.front()->m_VehicleVelocity;
    EXPECT_NEAR(launch.y / launch.x, OffGroundSimulationPathGenerator::MINIMUM_SLOPE, 1e-5f);
}

TEST(OffGroundFlightPath, LandsOnTheLaneUnderTheLandingUnlessThrownOutOfBounds) {
    Flight flight;
    // Differs from the plain landing (7, 0, 3) in height and sideways, so reaching it proves that
    // the arc was aimed at the lane and not just at the grid.
    flight.area.lane = Vector3(7.0f, 0.25f, 3.4f);
    sOffGroundTakeOff takeOff = NormalJump(10.0f);
    EXPECT_NEAR(Vector3::Distance(flight.generator.GeneratePath(takeOff).back()->m_WorldPosition, *flight.area.lane),
                0.0f, 1e-3f);
    EXPECT_EQ(flight.area.lastRadius, 2.0f);  // searched within a tile

    // Returns the first flight's points to the pool. The lane stays on offer, so the out-of-bounds
    // flag alone changes the second landing back to (7, 0, 3).
    flight.pool.ResetAllDataPointsInPool();
    takeOff.cameFromOutOfBoundsCollision = true;
    const Vector3 fallen = flight.generator.GeneratePath(takeOff).back()->m_WorldPosition;
    EXPECT_NEAR(Vector3::Distance(fallen, Vector3(7.0f, 0.0f, 3.0f)), 0.0f, 1e-3f);
}

TEST(OffGroundFlightPath, StopsAtTheLastPieceInsteadOfFlyingPastTheFinish) {
    Flight flight;
    flight.area.finishAnchor = Vector3(4.0f, 1.0f, 9.0f);
    sOffGroundTakeOff takeOff = NormalJump(10.0f);
    // From height 0.5 the line down to the grid would slope, and projecting an anchor at height 1
    // onto it would move the landing slightly along x.
    takeOff.initialPosition.y = 0.0f;  // a level flight line
    flight.generator.GeneratePath(takeOff);
    // Without the flag the landing is left alone even though an anchor is set.
    EXPECT_EQ(flight.area.adjustCalls, 0);

    takeOff.shouldAdjustForVortex = true;
    // The unadjusted landing is at x = 7. The anchor (4, 1, 9) lies 3 units along the line from x
    // = 1, so the flight ends at x = 4, and the anchor's own z and height are dropped.
    const Vector3 landing = flight.generator.GeneratePath(takeOff).back()->m_WorldPosition;
    EXPECT_EQ(flight.area.adjustCalls, 1);
    // Along the flight line, level with the anchor's projection, at the grid height.
    EXPECT_NEAR(Vector3::Distance(landing, Vector3(4.0f, 0.0f, 3.0f)), 0.0f, 1e-3f);
}

TEST(OffGroundFlightPath, NoHeadingDropsStraightDownToTheGrid) {
    Flight flight;
    sOffGroundTakeOff takeOff = NormalJump(10.0f);
    // A heading that points straight up has no horizontal part, so there is no direction in which
    // to place a landing.
    takeOff.previousTrackPathWorldForward = Vector3(0.0f, 1.0f, 0.0f);
    const auto& path = flight.generator.GeneratePath(takeOff);
    ASSERT_GE(path.size(), 2u);
    const Vector3 landing = path.back()->m_WorldPosition;
    EXPECT_NEAR(Vector3::Distance(landing, Vector3(1.0f, 0.0f, 3.0f)), 0.0f, 1e-4f);
    // The time of a fall from rest over 0.5 units, about 0.3835 s. The car's velocity of 10 plays
    // no part in it.
    EXPECT_NEAR(path.back()->m_TimeElapsed, std::sqrt(2.0f * 0.5f / 6.8f), 1e-4f);
}

TEST(OffGroundFlightPath, AFlightThatCannotBeFlownIsEmptyWithOneError) {
    struct Case {
        const char* name;
        float gravity;
        float rawMaxVelocity;
        Vector3 heading;
    };
    const Case cases[] = {
        {"no gravity", 0.0f, 10.0f, Vector3(1, 0, 0)},
        {"gravity pointing up", 6.8f, 10.0f, Vector3(1, 0, 0)},
        {"gravity pointing up, straight drop", 6.8f, 10.0f, Vector3::zero},
        {"raw maximum velocity 0", -6.8f, 0.0f, Vector3(1, 0, 0)},
    };
    for (const Case& c : cases) {
        Flight flight;
        // Leaves a filled path and a curve of three keys behind. The failing flight must empty the
        // path but keep that curve.
        flight.generator.GeneratePath(NormalJump(10.0f));  // a good flight first
        sOffGroundTakeOff takeOff = NormalJump(10.0f);
        takeOff.gravity = c.gravity;
        takeOff.rawMaxVelocity = c.rawMaxVelocity;
        takeOff.previousTrackPathWorldForward = c.heading;
        // Opened after the good flight, so the count covers just the failing call.
        Engine::ScopedLogCapture capture;
        EXPECT_TRUE(flight.generator.GeneratePath(takeOff).empty()) << c.name;
        EXPECT_EQ(capture.log().Count(Engine::LogType::Error), 1u) << c.name;
        EXPECT_EQ(flight.generator.PathCurve().KeyFrameCount(), 3) << c.name << ": the curve stays";
    }
}

TEST(OffGroundFlightPath, TakesItsSamplesFromThePoolUntilTheSimulationResets) {
    Flight flight;
    EXPECT_EQ(flight.pool.PoolCount(), 75);
    // Copied so that the second call cannot change it. Speed 15 is above the raw maximum, giving
    // jumps of 4 tiles or 8 units, long enough that two flights together need more than 75 points.
    const std::vector<VehicleSimulationDataPoint*> first = flight.generator.GeneratePath(NormalJump(15.0f));
    const auto& second = flight.generator.GeneratePath(NormalJump(15.0f));
    // The second jump off the piece takes fresh points (growing the pool past its 75): the first
    // flight's stay in use until the reset.
    EXPECT_GE(flight.pool.PoolCount(), static_cast<int>(first.size() + second.size()));
    EXPECT_GT(first.size() + second.size(), 75u);
    for (const VehicleSimulationDataPoint* point : first) {
        EXPECT_TRUE(point->m_HasData);
        // No point may serve two flights: reusing one would overwrite a sample of a path still in
        // use.
        EXPECT_EQ(std::count(second.begin(), second.end(), point), 0);
    }

    flight.pool.ResetAllDataPointsInPool();
    // Asking for a free point does not take it. It stays free until it is filled, which is why the
    // flight generated below starts with this same object.
    const VehicleSimulationDataPoint& reused = flight.pool.GetFreeDataPoint();
    EXPECT_FALSE(reused.m_HasData);
    EXPECT_EQ(reused.m_RuntimeProcessingState, eRuntimeProcessingState::NORMAL);
    EXPECT_TRUE(reused.m_AttachedTrackPathID.empty());
    EXPECT_EQ(&reused, flight.generator.GeneratePath(NormalJump(10.0f)).front());
}

}  // namespace
