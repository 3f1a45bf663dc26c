// Smooth paths and dolly carts: a cart halfway round a looped square, the
// path's points and length against a fine polyline of its own curve, and the
// length measured again when the waypoints change.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/rig/DollyCart.h"
#include "engine/rig/SmoothPath.h"
#include "tests/engine/rig/RigTestSupport.h"

namespace {

using namespace Engine;
using namespace Engine::Rig;
using RigTesting::RigTest;

class PathTest : public RigTest {
protected:
    SmoothPath* MakePath(std::vector<Vector3> points, bool looped) {
        auto* path = GameObject::Create("Path")->AddComponent<SmoothPath>();
        // The path is raised by 1, so world positions differ from the waypoints' local ones.
        // Expected points must add (0, 1, 0), which also checks that the path's transform is
        // applied.
        path->transform()->setPosition(Vector3(0, 1, 0));
        for (const Vector3& p : points) path->m_Waypoints.push_back({p, 0.0f});
        path->m_Looped = looped;
        return path;
    }
};

TEST_F(PathTest, ACartHalfwayRoundALoopedSquareIsAtTheOppositeCorner) {
    // The loop adds a fourth side from the last corner back to the first, and by symmetry half its
    // length ends at the third corner, (10, 0, 10).
    SmoothPath* square = MakePath({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}}, true);
    auto* cart = GameObject::Create("Cart")->AddComponent<DollyCart>();
    cart->m_Path = square;
    cart->m_Speed = square->PathLength() / 2.0f;  // half the loop in a second
    // Four steps of 0.25 s make exactly one second.
    Frames(4, 0.25f);
    EXPECT_NEAR(Vector3::Distance(cart->transform()->position(), Vector3(10, 1, 10)), 0.0f, 1e-3f);
    EXPECT_NEAR(cart->m_Position, square->PathLength() / 2.0f, 1e-3f);
    // After two seconds the cart has covered the whole length, which on a loop is the first corner
    // again.
    Frames(4, 0.25f);
    EXPECT_NEAR(Vector3::Distance(cart->transform()->position(), Vector3(0, 1, 0)), 0.0f, 1e-3f) << "round again";
}

TEST_F(PathTest, PointsAndLengthsMatchAFinePolylineOfTheCurve) {
    SmoothPath* path = MakePath({{0, 0, 0}, {4, 0, 3}, {8, 2, 3}, {12, 0, -1}}, false);
    // The waypoints are on the curve.
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(Vector3::Distance(path->EvaluatePosition(static_cast<float>(i)),
                                      path->m_Waypoints[static_cast<std::size_t>(i)].position + Vector3(0, 1, 0)),
                    0.0f, 1e-5f);
    // A polyline of 3000 steps.
    std::vector<Vector3> points;
    // Starting with 0 keeps the two lists in step: distances[k] is the length of the polyline up
    // to points[k].
    std::vector<float> distances{0.0f};
    const int steps = 3000;
    for (int k = 0; k <= steps; ++k) {
        // Four waypoints on an open path span path units 0 to 3, so k = 1500 is evaluated at 1.5
        // and the last step lands on the final waypoint.
        points.push_back(path->EvaluatePosition(3.0f * static_cast<float>(k) / steps));
        if (k > 0) distances.push_back(distances.back() + Vector3::Distance(points[k - 1], points[k]));
    }
    const float length = distances.back();
    // Chords cut the curve's corners and come out slightly short, so the lengths are compared to
    // within a thousandth.
    EXPECT_NEAR(path->PathLength(), length, length * 1e-3f);
    for (const float fraction : {0.1f, 0.37f, 0.5f, 0.8f}) {
        const float d = fraction * length;
        // The walk stops at the last point before d, at most one step short of it. A step is
        // roughly 0.005 long, well inside the 0.05 allowed.
        std::size_t k = 0;
        while (k + 1 < distances.size() && distances[k + 1] < d) ++k;
        EXPECT_NEAR(Vector3::Distance(path->EvaluatePositionAtUnit(d, ePositionUnits::Distance), points[k]), 0.0f,
                    0.05f)
            << fraction;
        // Going to native units and back must return the same fraction, so the two conversions are
        // inverses.
        EXPECT_NEAR(path->FromPathNativeUnits(path->ToNativePathUnits(fraction, ePositionUnits::Normalized),
                                              ePositionUnits::Normalized),
                    fraction, 1e-4f);
    }
    EXPECT_FLOAT_EQ(path->StandardizeUnit(-3.0f, ePositionUnits::PathUnits), 0.0f) << "an open path clamps";
}

TEST_F(PathTest, ChangedWaypointsAreMeasuredAgain) {
    SmoothPath* path = MakePath({{0, 0, 0}, {10, 0, 0}}, false);
    EXPECT_NEAR(path->PathLength(), 10.0f, 1e-4f);
    // The length has already been asked for once, and the waypoint is written straight into the
    // field with no call to announce it. PathLength must notice the change itself.
    path->m_Waypoints[1].position = Vector3(20, 0, 0);
    EXPECT_NEAR(path->PathLength(), 20.0f, 1e-4f);
}

}  // namespace
