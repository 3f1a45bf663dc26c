/*
 * Checks rays, planes, boxes and rectangles against cases worked out by hand. Rays normalise their
 * direction, so the distances that the plane and box tests expect are real lengths, whatever
 * direction was passed in. Edge rules differ by type and are fixed here: float boxes include their
 * faces, while rectangles and integer boxes leave out their max edge. Several tests edit one
 * object step by step, so the order of their lines matters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "MathTestUtil.h"
#include "engine/math/Bounds.h"
#include "engine/math/BoundsInt.h"
#include "engine/math/Plane.h"
#include "engine/math/Ray.h"
#include "engine/math/Ray2D.h"
#include "engine/math/Rect.h"
#include "engine/math/RectInt.h"

namespace Engine {
namespace {

using Testing::Near;

TEST(Ray, NormalisesItsDirection) {
    // The direction of length 5 becomes length 1, so GetPoint(2) moves two units and not ten.
    const Ray ray(Vector3(1, 0, 0), Vector3(0, 0, 5));
    EXPECT_TRUE(Near(ray.direction, Vector3::forward));
    EXPECT_TRUE(Near(ray.GetPoint(2.0f), Vector3(1, 0, 2)));
    EXPECT_TRUE(Near(Ray2D(Vector2::zero, Vector2(0, -3)).GetPoint(1.5f), Vector2(0, -1.5f)));
}

TEST(Plane, RaycastTable) {
    // The plane y = 0 facing up. The distance along the ray is -(height of the origin) / (normal ·
    // direction), and it counts as a hit only when above zero.
    const Plane ground(Vector3::up, Vector3::zero);
    struct Case {
        Vector3 origin, direction;
        bool hit;
        float enter;
    };
    // A plane behind the ray still reports its negative distance along with false. The diagonal
    // row expects 5 * sqrt(2) because the direction is normalised first.
    const Case cases[] = {
        {{0, 5, 0}, {0, -1, 0}, true, 5.0f},
        {{0, 5, 0}, {0, 1, 0}, false, -5.0f},  // the plane is behind
        {{0, -2, 0}, {0, 1, 0}, true, 2.0f},   // from the back side
        {{0, 5, 0}, {1, -1, 0}, true, 5.0f * std::sqrt(2.0f)},
        {{0, 5, 0}, {1, 0, 0}, false, 0.0f},   // parallel
        {{3, 0, 3}, {0, -1, 0}, false, 0.0f},  // starting on the plane
    };
    for (const Case& c : cases) {
        // A value no row expects, which proves that Raycast writes the distance on a miss as well.
        float enter = 123.0f;
        EXPECT_EQ(ground.Raycast(Ray(c.origin, c.direction), enter), c.hit);
        EXPECT_NEAR(enter, c.enter, 1e-4f);
    }
    // An offset, tilted plane.
    const Plane tilted(Vector3(0, 1, 1), Vector3(0, 0, 4));
    // The origin lies 4 / sqrt(2) behind the plane and the ray closes that gap at 1 / sqrt(2) per
    // unit, so it enters after 4.
    float enter = 0.0f;
    ASSERT_TRUE(tilted.Raycast(Ray(Vector3::zero, Vector3::forward), enter));
    EXPECT_NEAR(enter, 4.0f, 1e-5f);
}

TEST(Plane, DistancesSidesAndEditing) {
    // The normal is scaled to length 1 before the distance is taken: -(up · (0, 3, 0)) = -3. A
    // point's signed distance is normal · point + distance, so height 10 gives 7.
    Plane p(Vector3(0, 2, 0), Vector3(0, 3, 0));
    EXPECT_TRUE(Near(p.normal, Vector3::up));
    EXPECT_FLOAT_EQ(p.distance, -3.0f);
    EXPECT_FLOAT_EQ(p.GetDistanceToPoint(Vector3(5, 10, 5)), 7.0f);
    EXPECT_TRUE(p.GetSide(Vector3(0, 4, 0)));
    EXPECT_FALSE(p.GetSide(Vector3(0, 2, 0)));
    EXPECT_TRUE(p.SameSide(Vector3(0, 4, 0), Vector3(9, 5, 1)));
    EXPECT_FALSE(p.SameSide(Vector3(0, 4, 0), Vector3(0, 1, 0)));
    // Drops the point straight along the normal: x and z stay, y goes to 3.
    EXPECT_TRUE(Near(p.ClosestPointOnPlane(Vector3(1, -7, 2)), Vector3(1, 3, 2)));

    // Flipping negates both normal and distance: the same points stay on the plane, but the sides
    // swap.
    p.Flip();
    EXPECT_TRUE(Near(p.normal, Vector3::down));
    EXPECT_FLOAT_EQ(p.GetDistanceToPoint(Vector3(5, 10, 5)), -7.0f);
    // Flipped back first, so the translation is tested on the plane facing up at y = 3.
    p.Flip();
    p.Translate(Vector3(4, 2, 0));  // the plane moves with the translation
    // Only the part of the shift along the normal counts: y = 3 moves to y = 5, and the 4 along x
    // has no effect.
    EXPECT_NEAR(p.GetDistanceToPoint(Vector3(0, 5, 0)), 0.0f, 1e-6f);

    // Three points: the normal is Cross(b - a, c - a).
    const Plane fromPoints(Vector3(0, 1, 0), Vector3(0, 1, 1), Vector3(1, 1, 0));
    EXPECT_TRUE(Near(fromPoints.normal, Vector3::up));
    EXPECT_FLOAT_EQ(fromPoints.distance, -1.0f);
    // This constructor takes the distance itself and not a point, so the origin lies 2 units on
    // the positive side.
    EXPECT_FLOAT_EQ(Plane(Vector3::right, 2.0f).GetDistanceToPoint(Vector3::zero), 2.0f);
}

TEST(Bounds, IntersectRayTable) {
    // The second argument is the full size, so the box runs from -1 to 1 on each axis.
    const Bounds box(Vector3::zero, Vector3(2, 2, 2));
    struct Case {
        Vector3 origin, direction;
        bool hit;
        float distance;
    };
    // The ray hits when the stretches it spends between each pair of faces overlap. On the
    // diagonal it covers 4 units per axis, which is 4 * sqrt(3) along the ray. In the last row it
    // has left the y range long before it reaches x = -1.
    const Case cases[] = {
        {{-5, 0, 0}, {1, 0, 0}, true, 4.0f},
        {{0, 0, -3}, {0, 0, 1}, true, 2.0f},
        {{0, 0, 0}, {1, 0, 0}, true, -1.0f},   // inside: entered one unit behind
        {{5, 0, 0}, {1, 0, 0}, false, 0.0f},   // pointing away
        {{-5, 2, 0}, {1, 0, 0}, false, 0.0f},  // parallel, passing above
        {{-5, 1, 0}, {1, 0, 0}, true, 4.0f},   // grazing the top face
        {{-5, -5, -5}, {1, 1, 1}, true, 4.0f * std::sqrt(3.0f)},
        {{-5, 0, 0}, {1, 3, 0}, false, 0.0f},
    };
    for (const Case& c : cases) {
        float distance = 123.0f;
        EXPECT_EQ(box.IntersectRay(Ray(c.origin, c.direction), distance), c.hit)
            << c.origin.x << "," << c.origin.y << "," << c.origin.z;
        // On a miss the distance is not checked, so the zeros in those rows are only fillers.
        if (c.hit) {
            EXPECT_NEAR(distance, c.distance, 1e-4f);
        }
    }
    // A box away from the origin shows that the centre is taken into account: its near face is at
    // 10 - 1 = 9.
    const Bounds offset(Vector3(10, 0, 0), Vector3(2, 4, 2));
    float d = 0.0f;
    EXPECT_TRUE(offset.IntersectRay(Ray(Vector3::zero, Vector3::right), d));
    EXPECT_NEAR(d, 9.0f, 1e-5f);
}

TEST(Bounds, ContainmentGrowthAndDistance) {
    // Centre and full size; extents hold half the size, and min and max are centre minus and plus
    // extents.
    Bounds b(Vector3(1, 1, 1), Vector3(2, 4, 6));
    EXPECT_TRUE(Near(b.extents, Vector3(1, 2, 3)));
    EXPECT_TRUE(Near(b.min(), Vector3(0, -1, -2)));
    EXPECT_TRUE(Near(b.max(), Vector3(2, 3, 4)));
    EXPECT_TRUE(b.Contains(Vector3(2, 3, 4)));  // faces are inside
    EXPECT_FALSE(b.Contains(Vector3(2.01f, 0, 0)));

    // Growing moves only the faces that need it: max x goes to 5 and min stays as it was.
    b.Encapsulate(Vector3(5, 0, 0));
    EXPECT_TRUE(Near(b.max(), Vector3(5, 3, 4)));
    EXPECT_TRUE(Near(b.min(), Vector3(0, -1, -2)));
    b.Encapsulate(Bounds(Vector3(0, -10, 0), Vector3(2, 2, 2)));
    EXPECT_TRUE(Near(b.min(), Vector3(-1, -11, -2)));
    // Resets the box to 0..2, so the checks below do not depend on the growth above.
    b.SetMinMax(Vector3(0, 0, 0), Vector3(2, 2, 2));
    // The amount is added to the whole size, half on each side: 0..2 becomes -1..3.
    b.Expand(2.0f);
    EXPECT_TRUE(Near(b.min(), Vector3(-1, -1, -1)));
    EXPECT_TRUE(Near(b.size(), Vector3(4, 4, 4)));

    // Each axis is clamped to the box by itself; a point inside comes back unchanged.
    EXPECT_TRUE(Near(b.ClosestPoint(Vector3(10, 0, -10)), Vector3(3, 0, -1)));
    EXPECT_TRUE(Near(b.ClosestPoint(Vector3(0.5f, 0.5f, 0.5f)), Vector3(0.5f, 0.5f, 0.5f)));
    // The point is 3 past the x face and 4 past the y face, and within range on z.
    EXPECT_FLOAT_EQ(b.SqrDistance(Vector3(6, 7, 1)), 9.0f + 16.0f);
    EXPECT_FLOAT_EQ(b.SqrDistance(Vector3(1, 1, 1)), 0.0f);

    EXPECT_TRUE(b.Intersects(Bounds(Vector3(4, 0, 0), Vector3(2, 2, 2))));  // touching
    EXPECT_FALSE(b.Intersects(Bounds(Vector3(4.5f, 0, 0), Vector3(2, 2, 2))));
}

TEST(Rect, EdgesContainmentAndOverlap) {
    // Position and size, so the far edges are 1 + 4 and 2 + 6.
    Rect r(1, 2, 4, 6);
    EXPECT_FLOAT_EQ(r.xMax(), 5.0f);
    EXPECT_FLOAT_EQ(r.yMax(), 8.0f);
    EXPECT_TRUE(Near(r.center(), Vector2(3, 5)));
    EXPECT_TRUE(r.Contains(Vector2(1, 2)));
    EXPECT_FALSE(r.Contains(Vector2(5, 3)));  // the max edge is outside
    EXPECT_TRUE(r.Contains(Vector2(4.99f, 7.99f)));

    r.SetXMin(0);  // the right edge stays
    // Moving one edge changes the size and not the opposite edge: width goes from 4 to 5.
    EXPECT_FLOAT_EQ(r.width, 5.0f);
    EXPECT_FLOAT_EQ(r.xMax(), 5.0f);
    r.SetYMax(10);
    EXPECT_FLOAT_EQ(r.height, 8.0f);
    // The size 5 by 8 is kept, so the min corner lands at minus half of it.
    r.SetCenter(Vector2::zero);
    EXPECT_TRUE(Near(r.min(), Vector2(-2.5f, -4)));

    EXPECT_EQ(Rect::MinMaxRect(1, 1, 3, 4), Rect(1, 1, 2, 3));
    EXPECT_TRUE(Rect(0, 0, 2, 2).Overlaps(Rect(1, 1, 2, 2)));
    EXPECT_FALSE(Rect(0, 0, 2, 2).Overlaps(Rect(2, 0, 2, 2)));  // sharing an edge
    // A negative size covers 0..2 backwards. It matches nothing unless the extra argument asks for
    // the edges to be put in order first.
    EXPECT_FALSE(Rect(2, 2, -2, -2).Overlaps(Rect(1, 1, 2, 2)));
    EXPECT_TRUE(Rect(2, 2, -2, -2).Overlaps(Rect(1, 1, 2, 2), true));
    EXPECT_TRUE(Rect(2, 2, -2, -2).Contains(Vector2(1, 1), true));

    const Rect area(10, 20, 100, 50);
    EXPECT_TRUE(Near(Rect::NormalizedToPoint(area, Vector2(0.5f, 1)), Vector2(60, 70)));
    // Inputs are clamped to 0..1 before scaling, so (2, -1) gives the corner at max x and min y.
    EXPECT_TRUE(Near(Rect::NormalizedToPoint(area, Vector2(2, -1)), Vector2(110, 20)));
    EXPECT_TRUE(Near(Rect::PointToNormalized(area, Vector2(35, 45)), Vector2(0.25f, 0.5f)));
    // A rectangle without size would mean dividing by zero; the result is zero instead.
    EXPECT_TRUE(Near(Rect::PointToNormalized(Rect(0, 0, 0, 0), Vector2(5, 5)), Vector2::zero));
}

TEST(IntBoxes, AreHalfOpen) {
    // Covers x 0 to 2 and y 0 to 1, so a neighbour starting at x = 3 shares no cell with it.
    const RectInt r(0, 0, 3, 2);
    EXPECT_TRUE(r.Contains(Vector2Int(2, 1)));
    EXPECT_FALSE(r.Contains(Vector2Int(3, 1)));
    EXPECT_TRUE(r.Overlaps(RectInt(2, 1, 5, 5)));
    EXPECT_FALSE(r.Overlaps(RectInt(3, 0, 5, 5)));

    // Position and size: x covers 1..2, y 1..3 and z only 1, which makes 2 * 3 * 1 = 6 cells,
    // visited from the min corner to the max one.
    const BoundsInt b(Vector3Int(1, 1, 1), Vector3Int(2, 3, 1));
    EXPECT_TRUE(b.Contains(Vector3Int(2, 3, 1)));
    EXPECT_FALSE(b.Contains(Vector3Int(3, 1, 1)));
    std::vector<Vector3Int> cells;
    b.ForEachPosition([&](Vector3Int p) { cells.push_back(p); });
    ASSERT_EQ(cells.size(), 6u);
    EXPECT_EQ(cells.front(), Vector3Int(1, 1, 1));
    EXPECT_EQ(cells.back(), Vector3Int(2, 3, 1));
    // The centre is position plus half the size, so it can fall between cells.
    EXPECT_TRUE(Near(b.center(), Vector3(2, 2.5f, 1.5f)));
}

}  // namespace
}  // namespace Engine
