/*
 * Checks a path made of cubic Bezier segments: its measured length, the points sampled from it,
 * lookups along it and the editing of its control points. Neighbouring segments share an anchor,
 * so one segment has 4 points, two have 7, and each further one adds 3. MakeBezier sets a path up
 * and computes length and points in that order; the tests then query or edit it. Most use a
 * straight line, where the expected numbers can be worked out by hand.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "framework/core/geometry/Bezier.h"
#include "framework/tracks/curves/BezierPath.h"
#include "tests/framework/tracks/TrackTestSupport.h"

namespace {

using Engine::Space;
using Engine::Vector3;
using Tamsel::Curves::BezierPath;
using Tamsel::Curves::CurveDefinition;

class BezierPathTest : public TrackTesting::TrackTest {
protected:
    static BezierPath* MakeBezier(std::vector<Vector3> points, CurveDefinition definition, int segmentCount = 50,
                                  float pointDistance = 1.0f) {
        Engine::GameObject* go = Engine::GameObject::Create("Bezier");
        // The object stays inactive until its fields are set, so whatever runs on activation sees
        // the final values.
        go->SetActive(false);
        auto* path = go->AddComponent<BezierPath>();
        path->SetPoints(std::move(points));
        path->CurveDefinition = definition;
        path->SegmentCount = segmentCount;
        path->PointDistance = pointDistance;
        go->SetActive(true);
        // The length must come before the points, because the Segment method derives its spacing
        // from it.
        path->UpdateLength();
        path->PreCalculatePoints();
        return path;
    }
    // Evenly spaced control points on a line make the cubic linear in its parameter: t = 0.5 lies
    // at x = 1.5, so ratios turn directly into positions.
    static std::vector<Vector3> Line3() { return {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}}; }

    static void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
        EXPECT_NEAR(actual.x, expected.x, tolerance);
        EXPECT_NEAR(actual.y, expected.y, tolerance);
        EXPECT_NEAR(actual.z, expected.z, tolerance);
    }
};

TEST_F(BezierPathTest, TheLengthLeavesOutTheLastStepOfEachSegmentAndTheWalkMapsRatiosOnIt) {
    BezierPath* path = MakeBezier(Line3(), CurveDefinition::Legacy, 3);
    EXPECT_NEAR(path->Length(), 2.97f, 1e-4f) << "99 of 100 steps of a line of length 3";
    ASSERT_EQ(path->PathPoints().size(), 4u);
    for (int i = 0; i < 4; ++i) ExpectNear(path->PathPoints()[static_cast<std::size_t>(i)], {float(i), 0, 0});
    // The ratio is applied to the measured length and not to the real 3: 0.999 * 2.97 = 2.96703. A
    // ratio of 1 still gives the true end point, so the position jumps by about 0.03 at the very
    // end.
    ExpectNear(path->GetPointOnPath(0.999f, Space::Self), {2.96703f, 0, 0});
    ExpectNear(path->GetPointOnPath(1.0f, Space::Self), {3, 0, 0});
    ExpectNear(path->GetPointOnPath(0.0f, Space::Self), {0, 0, 0});
    // The world answer goes through the object's transform.
    path->transform()->setPosition({0, 5, 0});
    ExpectNear(path->GetPointOnPath(1.0f), {3, 5, 0});
}

TEST_F(BezierPathTest, SamplingMethodsEmitTheirPoints) {
    {
        SCOPED_TRACE("Distance: equal spacing, nothing emitted where the end point lies");
        BezierPath* path = MakeBezier(Line3(), CurveDefinition::Distance, 50, 1.0f);
        ASSERT_EQ(path->PathPoints().size(), 4u);
        for (int i = 0; i < 4; ++i) ExpectNear(path->PathPoints()[static_cast<std::size_t>(i)], {float(i), 0, 0});
    }
    {
        SCOPED_TRACE("Legacy on two segments: 1 + 3 + 3 + 1, without the shared anchor");
        // A count of 4 puts three points inside each segment, at its quarters. The ends of the
        // whole path are added, but the anchor at x = 3 where the segments meet is not.
        BezierPath* path = MakeBezier({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}, {5, 0, 0}, {6, 0, 0}},
                                      CurveDefinition::Legacy, 4);
        ASSERT_EQ(path->PathPoints().size(), 8u);
        for (const Vector3& p : path->PathPoints()) EXPECT_NE(p, Vector3(3, 0, 0));
    }
    {
        SCOPED_TRACE("Segment: the spacing becomes the length over the count");
        BezierPath* path = MakeBezier(Line3(), CurveDefinition::Segment, 3);
        // 2.97 / 3 = 0.99 replaces the spacing of 1 that MakeBezier had set. Three such steps stop
        // 0.03 short of the end, so the end point comes as a fifth point.
        EXPECT_NEAR(path->PointDistance, 0.99f, 1e-4f);
        EXPECT_EQ(path->PathPoints().size(), 5u) << "0, 0.99, 1.98, 2.97 and the end";
    }
    // None of these spacings can move a walk forward. NaN needs its own case because it compares
    // false with everything, so a plain test for zero or less would let it pass.
    for (float spacing : {0.0f, -1.0f, std::nanf("")}) {
        SCOPED_TRACE(spacing);
        BezierPath* path = MakeBezier(Line3(), CurveDefinition::Distance, 50, spacing);
        EXPECT_EQ(path->PathPoints().size(), 2u) << "only the two end control points";
    }
}

TEST_F(BezierPathTest, NearestRatioAndDistanceAlongThePathUseTheirOwnIncrement) {
    BezierPath* path = MakeBezier(Line3(), CurveDefinition::Legacy, 3);
    // The samples on either side of x = 1.5 are 0.50 at 1.485 and 0.51 at 1.5147. The second is
    // closer by a hair, 0.0147 against 0.0150, and the height of 2 affects both alike.
    EXPECT_NEAR(path->GetNearestPoint({1.5f, 2, 0}), 0.51f, 1e-4f) << "1.5 / 2.97 sampled at 0.01";
    // A point beyond the end gets the end's ratio.
    EXPECT_NEAR(path->GetNearestPoint({9, 0, 0}), 1.0f, 1e-6f);
    EXPECT_NEAR(path->GetNearestPoint({1.5f, 0, 0}, 0.0f), 0.51f, 1e-4f) << "a zero step falls back to 0.01";
    // Five steps of 0.1 each measure 0.1 of the length: the step back is the increment.
    EXPECT_NEAR(path->GetPointDistance(0.5f, 0.1f), 0.5f * 2.97f, 1e-3f);
    EXPECT_NEAR(path->GetPointDistance(0.5f), 0.5f * 2.97f, 1e-3f);
}

TEST_F(BezierPathTest, AddSplitsASegmentWithoutChangingTheCurve) {
    const std::vector<Vector3> original{{0, 0, 0}, {1, 3, 0}, {3, -2, 1}, {4, 1, 2}};
    BezierPath* path = MakeBezier(original, CurveDefinition::Legacy, 50);
    // Add receives only a position, here the curve's own point at t = 0.4, and has to find the
    // place to split by itself. One segment of 4 points becomes two with 7.
    path->Add(Tamsel::Mathematics::Bezier::Cubic(0.4f, original[0], original[1], original[2], original[3]));
    const auto& points = path->Points();
    ASSERT_EQ(points.size(), 7u);
    EXPECT_EQ(points[0], original[0]);
    EXPECT_EQ(points[6], original[3]);
    // Every point of the two new segments lies on the original curve.
    std::vector<Vector3> dense;
    // A dense table of the original curve replaces an exact distance to it. Half the gap between
    // two samples is below the 2e-3 allowed further down, so a point on the curve always finds a
    // close enough neighbour.
    for (int i = 0; i <= 4000; ++i)
        dense.push_back(
            Tamsel::Mathematics::Bezier::Cubic(float(i) / 4000.0f, original[0], original[1], original[2], original[3]));
    // The two segments start at points 0 and 3; point 3 ends the first and begins the second.
    for (int s : {0, 3})
        for (int i = 0; i <= 20; ++i) {
            const auto at = [&](int k) { return points[static_cast<std::size_t>(s + k)]; };
            const Vector3 q = Tamsel::Mathematics::Bezier::Cubic(float(i) / 20.0f, at(0), at(1), at(2), at(3));
            float best = 1e9f;
            for (const Vector3& d : dense) best = std::min(best, Vector3::Distance(d, q));
            EXPECT_LT(best, 2e-3f) << "segment " << s << " sample " << i;
        }
}

TEST_F(BezierPathTest, ExtendReduceAndTheirRefusals) {
    BezierPath* path = MakeBezier(Line3(), CurveDefinition::Legacy, 3);
    path->ExtendOffset = 0.5f;
    path->Extend();
    ASSERT_EQ(path->Points().size(), 7u);
    // The new end lies 2 units beyond the old one at x = 3, and each new control point is
    // ExtendOffset, 0.5, away from its anchor.
    ExpectNear(path->Points()[4], {3.5f, 0, 0});
    ExpectNear(path->Points()[5], {4.5f, 0, 0});
    ExpectNear(path->Points()[6], {5.0f, 0, 0});
    // Takes the last segment's three points off again; with only four left it must do nothing, or
    // no full cubic would remain.
    path->Reduce();
    EXPECT_EQ(path->Points().size(), 4u);
    path->Reduce();
    EXPECT_EQ(path->Points().size(), 4u) << "one segment stays";
    // With an argument the path grows inside instead of at its end: the last point stays at x = 3
    // and a new anchor appears between the old ones, with a control point on either side.
    path->Extend(0.5f);
    ASSERT_EQ(path->Points().size(), 7u);
    const Vector3 mid = path->Points()[3];
    ExpectNear(path->Points()[2], {mid.x - 0.5f, 0, 0});
    ExpectNear(path->Points()[4], {mid.x + 0.5f, 0, 0});
    ExpectNear(path->Points()[6], {3, 0, 0});

    // Three points do not make a cubic, so both forms of Extend must leave the list as it is.
    BezierPath* small = MakeBezier({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, CurveDefinition::Legacy);
    small->Extend();
    small->Extend(0.5f);
    EXPECT_EQ(small->Points().size(), 3u);
}

TEST_F(BezierPathTest, FourPointCurveFromNodesAndItsTwoRefusals) {
    BezierPath* path = MakeBezier(Line3(), CurveDefinition::Legacy, 3);
    path->GenerateFourPointBezier({{0, 2, 0}, {6, 0, 0}}, 3.0f);
    // The apex is over the first node's height (2 + 3), not the average.
    const Vector3 mid(3, 5, 0);
    const auto& p = path->Points();
    ASSERT_EQ(p.size(), 4u);
    // Each control point lies two thirds of the way from its end to the apex, which makes the
    // cubic equal to the quadratic through the same three points. Here p[1] is (2, 4, 0);
    // averaging the node heights would have put the apex at 4 instead of 5.
    ExpectNear(p[1], Vector3(0, 2, 0) + (mid - Vector3(0, 2, 0)) * (2.0f / 3.0f));
    ExpectNear(p[2], Vector3(6, 0, 0) + (mid - Vector3(6, 0, 0)) * (2.0f / 3.0f));
    path->transform()->setPosition({1, 1, 1});
    path->GenerateFourPointBezier({{1, 1, 1}, {2, 3, 1}, {4, 1, 1}}, 0.0f, Space::World);
    // World nodes are stored relative to the object at (1, 1, 1), so the first becomes the origin
    // and the last (3, 0, 0).
    ExpectNear(path->Points()[0], {0, 0, 0});
    ExpectNear(path->Points()[3], {3, 0, 0});

    // A copy, so that it keeps the old points whatever the two refused calls do.
    const std::vector<Vector3> before = path->Points();
    Engine::ScopedLogCapture capture;
    path->GenerateFourPointBezier({{0, 0, 0}});
    path->GenerateFourPointBezier({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}});
    EXPECT_TRUE(capture.log().Contains(
        "There are not enough nodes in the list to generate a bezier curve (minimum of 2 nodes required)."));
    EXPECT_TRUE(
        capture.log().Contains("The node list has a valid count for a bezier curve; no node generation is "
                               "required."));
    EXPECT_EQ(path->Points(), before);
}

}  // namespace
