/*
 * Checks the finish-line geometry with hand-placed lines and single car steps. The crossing tests
 * build one line across the road, pair it with a step from a previous to a current position, and
 * expect a plain yes or no. The last test needs no line: it checks the ratios that place lines
 * along a road piece.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "game/tracks/finish/FinishLineIntersection.h"

namespace {

using Engine::Vector3;
using Tamsel::Racing::FinishLineIntersection;
using Tamsel::Racing::FinishLineStep;
using Tamsel::Racing::IntersectionLineData;

/// A line across a road heading +Z at z = 5, 1 unit to each side, height 0, threshold 0.5.
IntersectionLineData RoadLine() {
    IntersectionLineData line;
    FinishLineIntersection::GenerateLine(Vector3(0.0f, 0.0f, 5.0f), Vector3(0.0f, 0.0f, 1.0f), 1.0f, 0.5f, line);
    return line;
}

// The default heading matches the line's direction and the car's height comes from the end of the
// step, so a test passing only two points varies just the segment and the height.
FinishLineStep Step(Vector3 start, Vector3 end, Vector3 forward = Vector3(0.0f, 0.0f, 1.0f)) {
    FinishLineStep step;
    step.m_Start = start;
    step.m_End = end;
    step.m_CarForward = forward;
    step.m_CarHeight = end.y;
    return step;
}

TEST(FinishLineIntersectionTest, LineStandsAcrossTheRoad) {
    IntersectionLineData line = RoadLine();
    EXPECT_NEAR(line.m_LeftPoint.x, 1.0f, 1e-6f);
    EXPECT_NEAR(line.m_RightPoint.x, -1.0f, 1e-6f);
    // The y of a line point carries the world z, here 5, and not a height.
    EXPECT_NEAR(line.m_LeftPoint.y, 5.0f, 1e-6f);
    EXPECT_FLOAT_EQ(line.m_HeightThreshold, 0.5f);
}

TEST(FinishLineIntersectionTest, CrossingNeedsTheSegmentTheDirectionAndTheHeight) {
    IntersectionLineData line = RoadLine();
    const Vector3 forward(0.0f, 0.0f, 1.0f);
    EXPECT_TRUE(FinishLineIntersection::IsCrossing(line, Step({0, 0, 4}, {0, 0, 6})));
    EXPECT_TRUE(FinishLineIntersection::IsCrossing(line, Step({1, 0, 4}, {1, 0, 5}))) << "ends on the end point";
    EXPECT_FALSE(FinishLineIntersection::IsCrossing(line, Step({0, 0, 4}, {0, 0, 4.9f})));
    EXPECT_FALSE(FinishLineIntersection::IsCrossing(line, Step({0, 0, 6}, {0, 0, 4}, -forward))) << "against it";

    // The car is 1 above a line whose threshold is 0.5, so height alone rejects it; either flag
    // set below lifts that check.
    FinishLineStep above = Step({0, 1, 4}, {0, 1, 6});
    EXPECT_FALSE(FinishLineIntersection::IsCrossing(line, above));
    above.m_InFreeSimulation = true;
    above.m_CarForward = Vector3(0.0f, 5.0f, 1.0f);  // climbing steeply: flattened before the test
    EXPECT_TRUE(FinishLineIntersection::IsCrossing(line, above));
    above = Step({0, 1, 4}, {0, 1, 6});
    above.m_PositionsGiven = true;
    EXPECT_TRUE(FinishLineIntersection::IsCrossing(line, above));

    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FALSE(FinishLineIntersection::IsCrossing(line, Step({nan, nan, nan}, {0, 0, 6}))) << "no previous position";
}

TEST(FinishLineIntersectionTest, DivergingLanesWidenTheDirectionMargin) {
    IntersectionLineData line = RoadLine();
    const float rad = 60.0f * 3.14159265f / 180.0f;
    line.m_ForwardDotProductMarginOrError = FinishLineIntersection::LaneDivergenceMargin(
        Vector3(0.0f, 0.0f, 1.0f), Vector3(std::sin(rad), 0.0f, std::cos(rad)));
    EXPECT_NEAR(line.m_ForwardDotProductMarginOrError, 0.25f, 1e-5f);
    // A car heading 70 degrees off the line's direction (dot 0.342) passes only with the margin.
    const float off = 70.0f * 3.14159265f / 180.0f;
    // The step runs through the middle of the line, so the segment test passes for both lines and
    // only the margin separates the two results.
    FinishLineStep slanted = Step({-0.5f, 0, 4.5f}, {0.5f, 0, 5.5f}, Vector3(std::sin(off), 0.0f, std::cos(off)));
    EXPECT_TRUE(FinishLineIntersection::IsCrossing(line, slanted));
    EXPECT_FALSE(FinishLineIntersection::IsCrossing(RoadLine(), slanted));
}

TEST(FinishLineIntersectionTest, LinesStandBackFromTheExitEnd) {
    // The line stands 0.25 / 2 = 0.125 of the length before the end; the flag measures the same
    // stretch from the other end.
    EXPECT_NEAR(FinishLineIntersection::FinishLineRatio(0.25f, 2.0f, false), 0.875f, 1e-6f);
    EXPECT_NEAR(FinishLineIntersection::FinishLineRatio(0.25f, 2.0f, true), 0.125f, 1e-6f);
    // An 8-long neighbour with the trigger distance 10: 0.9 of it back (u = 10 / 11.1).
    EXPECT_NEAR(FinishLineIntersection::VortexTriggerRatio(10.0f, 0.0f, 8.0f, false), 1.0f - 0.9f, 1e-5f);
    EXPECT_NEAR(FinishLineIntersection::VortexTriggerRatio(10.0f, 0.0f, 8.0f, true), 0.9f, 1e-5f);
    // A long neighbour: exactly the distance less the finish piece's own part.
    EXPECT_NEAR(FinishLineIntersection::VortexTriggerRatio(10.0f, 2.0f, 20.0f, false), 0.6f, 1e-5f);
    // The finish piece's 12 already exceeds the distance of 10, so the remainder stops at 0 and
    // the ratio at 1 instead of reaching 1.1.
    EXPECT_NEAR(FinishLineIntersection::VortexTriggerRatio(10.0f, 12.0f, 20.0f, false), 1.0f, 1e-6f);
}

}  // namespace
