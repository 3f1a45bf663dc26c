/*
 * Checks plane geometry and curves: Bezier points, lines with their intersections, projection onto
 * an axis plane, and points in triangles. Expected values are worked out by hand, and results that
 * do not exist, such as the crossing of parallel lines, are expected as NaN or as not finite. Only
 * the random triangle test uses shared state, the engine's generator, which it seeds itself.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/Random.h"
#include "framework/core/geometry/Bezier.h"
#include "framework/core/geometry/Line.h"
#include "framework/core/geometry/Plane.h"
#include "framework/core/geometry/Triangle.h"

namespace {

using Engine::Vector2;
using Engine::Vector3;
using Tamsel::Mathematics::Bezier;
using Tamsel::Mathematics::Line;
using Tamsel::Mathematics::Plane;
using Tamsel::Mathematics::PlaneType;
using Tamsel::Mathematics::Triangle;

// Compares component by component within a tolerance, because the curve sums carry rounding
// errors. A failure is reported at these lines, not at the caller's.
void ExpectNear(Vector3 expected, Vector3 actual, float tolerance = 1e-5f) {
    EXPECT_NEAR(expected.x, actual.x, tolerance);
    EXPECT_NEAR(expected.y, actual.y, tolerance);
    EXPECT_NEAR(expected.z, actual.z, tolerance);
}

TEST(Bezier, CubicHitsItsEndsAndExtrapolatesUnclamped) {
    // With these points t = 0.5 gives x = (3 + 9 + 4) / 8 = 2, and t = 2 gives (2, -12, 4). That
    // lies far from the end point p3, so clamping t to 1 would show.
    const Vector3 p0{0, 0, 0}, p1{1, 2, 0}, p2{3, 2, 1}, p3{4, 0, 2};
    ExpectNear(p0, Bezier::Cubic(0.0f, p0, p1, p2, p3));
    ExpectNear(p3, Bezier::Cubic(1.0f, p0, p1, p2, p3));
    // t = 0.5: (p0 + 3 p1 + 3 p2 + p3) / 8.
    ExpectNear({2.0f, 1.5f, 0.625f}, Bezier::Cubic(0.5f, p0, p1, p2, p3));
    // t = 2: (-1)^3 p0 + 3 (1)(2) p1 ... = -p0 + 6 p1 - 12 p2 + 8 p3.
    ExpectNear({-p0.x + 6 * p1.x - 12 * p2.x + 8 * p3.x, -p0.y + 6 * p1.y - 12 * p2.y + 8 * p3.y,
                -p0.z + 6 * p1.z - 12 * p2.z + 8 * p3.z},
               Bezier::Cubic(2.0f, p0, p1, p2, p3), 1e-4f);
    // The two-dimensional overload gets the same points without z and must give the same x and y.
    const Vector2 q = Bezier::Cubic(0.5f, Vector2(0, 0), Vector2(1, 2), Vector2(3, 2), Vector2(4, 0));
    EXPECT_FLOAT_EQ(2.0f, q.x);
    EXPECT_FLOAT_EQ(1.5f, q.y);
}

TEST(Bezier, QuadraticMidpointAndEnds) {
    const Vector3 p0{0, 0, 0}, p1{2, 4, 0}, p2{4, 0, 2};
    ExpectNear(p0, Bezier::Quadratic(0.0f, p0, p1, p2));
    ExpectNear(p2, Bezier::Quadratic(1.0f, p0, p1, p2));
    // (p0 + 2 p1 + p2) / 4, for example y = (0 + 8 + 0) / 4 = 2.
    ExpectNear({2.0f, 2.0f, 0.5f}, Bezier::Quadratic(0.5f, p0, p1, p2));
    const Vector2 q = Bezier::Quadratic(0.5f, Vector2(0, 0), Vector2(2, 4), Vector2(4, 0));
    EXPECT_FLOAT_EQ(2.0f, q.x);
    EXPECT_FLOAT_EQ(2.0f, q.y);
}

// With no slope, M and B are NaN, and Constant holds the shared x. Asking for y gives infinity at
// that x and NaN elsewhere, while asking for x works for any y.
TEST(Line, VerticalLineHasOnlyItsConstant) {
    const Line line({1, 1}, {1, 5});
    EXPECT_TRUE(line.IsVertical());
    EXPECT_FLOAT_EQ(1.0f, line.Constant());
    EXPECT_TRUE(std::isnan(line.M()));
    EXPECT_TRUE(std::isnan(line.B()));
    EXPECT_EQ(std::numeric_limits<float>::infinity(), line.GetY(1.0f));
    EXPECT_TRUE(std::isnan(line.GetY(2.0f)));
    EXPECT_FLOAT_EQ(1.0f, line.GetX(-40.0f));
}

TEST(Line, SlopedLineValues) {
    // The slope is (7 - 3) / (3 - 1) = 2 and the offset 3 - 2 * 1 = 1. Constant is NaN here, so
    // callers have to ask IsVertical before they choose which values to read.
    const Line line({1, 3}, {3, 7});  // y = 2x + 1
    EXPECT_FALSE(line.IsVertical());
    EXPECT_FLOAT_EQ(2.0f, line.M());
    EXPECT_FLOAT_EQ(1.0f, line.B());
    EXPECT_TRUE(std::isnan(line.Constant()));
    EXPECT_FLOAT_EQ(11.0f, line.GetY(5.0f));
    EXPECT_FLOAT_EQ(5.0f, line.GetX(11.0f));
    // A horizontal line has no x for a y.
    EXPECT_FALSE(std::isfinite(Line({0, 2}, {5, 2}).GetX(3.0f)));
}

TEST(Line, Intersections) {
    // The first two points give one line and the last two the other. The second is vertical, so
    // its x of 2 is put into y = x.
    const Vector2 diagonal = Line::GetIntersection({0, 0}, {1, 1}, {2, -5}, {2, 5});
    EXPECT_FLOAT_EQ(2.0f, diagonal.x);
    EXPECT_FLOAT_EQ(2.0f, diagonal.y);
    // The same lines in the other order, since the vertical one can come first and needs its own
    // handling.
    const Vector2 swapped = Line::GetIntersection({2, -5}, {2, 5}, {0, 0}, {1, 1});
    EXPECT_FLOAT_EQ(2.0f, swapped.x);
    EXPECT_FLOAT_EQ(2.0f, swapped.y);
    const Vector2 crossing = Line::GetIntersection({0, 0}, {2, 2}, {0, 2}, {2, 0});
    EXPECT_FLOAT_EQ(1.0f, crossing.x);
    EXPECT_FLOAT_EQ(1.0f, crossing.y);
    // Equal slopes have no single crossing, so both coordinates are NaN; two vertical lines below
    // give the same.
    const Vector2 parallel = Line::GetIntersection({0, 0}, {1, 1}, {0, 1}, {1, 2});
    EXPECT_TRUE(std::isnan(parallel.x) && std::isnan(parallel.y));
    const Vector2 bothVertical = Line::GetIntersection({0, 0}, {0, 1}, {3, 0}, {3, 1});
    EXPECT_TRUE(std::isnan(bothVertical.x) && std::isnan(bothVertical.y));
}

TEST(Line, FootOfPerpendicularWithinSegmentAndDot) {
    // The perpendicular through (0, 2) is y = -x + 2 and meets y = x at (1, 1).
    const Vector2 foot = Line::GetNormalIntersectOnLine({0, 0}, {2, 2}, {0, 2});
    EXPECT_NEAR(1.0f, foot.x, 1e-5f);
    EXPECT_NEAR(1.0f, foot.y, 1e-5f);
    EXPECT_FALSE(std::isfinite(Line::GetNormalIntersectOnLine({0, 0}, {2, 0}, {1, 1}).x));

    // The test is against the box spanned by the ends, x from 1 to 3 and y from 1 to 2, not
    // against the line: (1, 1) is a corner of the box and lies off the line. Here the first end
    // has the larger x, so the ends have to be sorted.
    const Line segment({3, 1}, {1, 2});
    EXPECT_TRUE(Line::IsWithinSegment(segment, {1, 1}));  // border included, either order of ends
    EXPECT_TRUE(Line::IsWithinSegment(segment, {2, 1.5f}));
    EXPECT_FALSE(Line::IsWithinSegment(segment, {0.99f, 1.5f}));

    // The directions are brought to unit length first, so lines of any length give values from -1
    // to 1: 0 for perpendicular and -1 for opposite ones.
    EXPECT_NEAR(0.0f, Line::Dot(Line({0, 0}, {5, 0}), Line({1, 1}, {1, 9})), 1e-6f);
    EXPECT_NEAR(-1.0f, Line::Dot(Line({0, 0}, {5, 5}), Line({1, 1}, {-2, -2})), 1e-6f);
    // A line this short counts as having no direction and gives 0, where two parallel unit
    // directions would give 1.
    EXPECT_FLOAT_EQ(0.0f, Line::Dot(Line({0, 0}, {0.000001f, 0}), Line({0, 0}, {1, 0})));
}

TEST(PlaneProjection, KeepsTheTwoAxesOfThePlane) {
    const Vector3 p{1, 2, 3};
    EXPECT_EQ(Vector2(1, 2), Plane::ToVector2(p, PlaneType::Xy));
    EXPECT_EQ(Vector2(2, 3), Plane::ToVector2(p, PlaneType::Yz));
    EXPECT_EQ(Vector2(1, 3), Plane::ToVector2(p, PlaneType::Xz));
    // A value outside the enumeration gives the zero vector instead of an exception.
    EXPECT_EQ(Vector2(0, 0), Plane::ToVector2(p, static_cast<PlaneType>(7)));
}

TEST(TriangleTest, InsideOnlyForCounterClockwiseCorners) {
    // Counter-clockwise order; swapping b and c in the last check reverses it, and even an inner
    // point is then refused. (3, 3) fails because 3 + 3 is beyond the edge x + y = 4.
    const Vector2 a{0, 0}, b{4, 0}, c{0, 4};
    EXPECT_TRUE(Triangle::IsInside(a, b, c, {1, 1}));
    EXPECT_TRUE(Triangle::IsInside(a, b, c, {2, 0}));  // on the border
    EXPECT_TRUE(Triangle::IsInside(a, b, c, a));
    EXPECT_FALSE(Triangle::IsInside(a, b, c, {3, 3}));
    EXPECT_FALSE(Triangle::IsInside(a, c, b, {1, 1}));  // clockwise
}

TEST(TriangleTest, RandomPointsStayInsideAndFillBothHalves) {
    // A fixed seed makes the counts below repeatable.
    Engine::Random::InitState(7);
    const Vector2 a{0, 0}, b{4, 0}, c{0, 4};
    int nearA = 0, farFromA = 0;
    for (int i = 0; i < 2000; ++i) {
        const Vector2 p = Triangle::GetRandomPoint(a, b, c);
        // The small margins allow for rounding at the edges. The assertion ends the test at the
        // first point outside.
        ASSERT_TRUE(p.x >= -1e-5f && p.y >= -1e-5f && p.x + p.y <= 4.0f + 1e-4f) << p.x << ", " << p.y;
        // The line x + y = 2 * sqrt(2) splits the area in half.
        (p.x + p.y < 2.0f * std::sqrt(2.0f) ? nearA : farFromA)++;
    }
    // The area below x + y = s is s * s / 2, which is 4 of the total 8 at s = 2 * sqrt(2). An even
    // spread puts about 1000 of 2000 points there with a standard deviation near 22, so 120 leaves
    // ample room while points crowded towards one corner would still fail.
    EXPECT_NEAR(1000, nearA, 120);
    EXPECT_NEAR(1000, farFromA, 120);
}

}  // namespace
