// The narrow-phase distance and sweep against known answers, and the
// broad-phase tree against brute force under inserts, moves and removals.
#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Random.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/AabbTree.h"
#include "engine/physics/CollisionGeometry.h"

using namespace Engine;
using namespace Engine::CollisionGeometry;

namespace {

// Turns the three unit axes by the rotation and passes them on as the box's own axes. The default
// half extents of 0.5 give a cube with edges of length 1.
ConvexShape UnitBox(Vector3 center, Quaternion rotation = Quaternion::identity, Vector3 half = {0.5f, 0.5f, 0.5f}) {
    const Vector3 axes[3] = {rotation * Vector3::right, rotation * Vector3::up, rotation * Vector3::forward};
    return ConvexShape::Box(center, axes, half);
}

TEST(CollisionGeometryTest, CoreDistancesMatchKnownAnswers) {
    struct Case {
        const char* what;
        ConvexShape a, b;
        // 0 also stands for overlapping shapes: the loop expects the overlap flag exactly when
        // this is 0.
        float distance;
    };
    const float r2 = std::sqrt(2.0f), r3 = std::sqrt(3.0f);
    // The answers can be worked out by hand. From (1.5, 1.5, 0) the nearest edge point is (0.5,
    // 0.5, 0), one unit off on two axes, so the distance is the root of 2. A cube turned by 45
    // degrees reaches half its diagonal, sqrt(0.5) = 0.707, along x: from a point at 2 that leaves
    // 1.293, and between a box at 0 and a turned one at 3 it leaves 3 - 0.5 - 0.707 = 1.793.
    const Case cases[] = {
        {"point to point", ConvexShape::Point({0, 0, 0}, 0), ConvexShape::Point({3, 4, 0}, 0), 5.0f},
        {"point to box face", ConvexShape::Point({2, 0.2f, 0.1f}, 0), UnitBox({0, 0, 0}), 1.5f},
        {"point to box edge", ConvexShape::Point({1.5f, 1.5f, 0}, 0), UnitBox({0, 0, 0}), r2},
        {"point to box corner", ConvexShape::Point({1.5f, 1.5f, 1.5f}, 0), UnitBox({0, 0, 0}), r3},
        {"point to turned box", ConvexShape::Point({2, 0, 0}, 0), UnitBox({0, 0, 0}, Quaternion::Euler(0, 45, 0)),
         2.0f - std::sqrt(0.5f)},
        {"skew segments", ConvexShape::Segment({-1, 0, 0}, {1, 0, 0}, 0),
         ConvexShape::Segment({0, -1, 2}, {0, 1, 2}, 0), 2.0f},
        {"segment end to triangle face", ConvexShape::Segment({0.2f, 0.2f, 3}, {0.2f, 0.2f, 1}, 0),
         ConvexShape::Triangle({0, 0, 0}, {0, 2, 0}, {2, 0, 0}), 1.0f},
        {"box to box across", UnitBox({0, 0, 0}), UnitBox({3, 0.3f, 0}, Quaternion::Euler(0, 0, 0)), 2.0f},
        {"box corner to box face", UnitBox({0, 0, 0}), UnitBox({3, 0, 0}, Quaternion::Euler(0, 45, 0)),
         2.5f - std::sqrt(0.5f)},
        {"overlapping boxes", UnitBox({0, 0, 0}), UnitBox({0.5f, 0.5f, 0}, Quaternion::Euler(30, 20, 10)), 0.0f},
    };
    for (const Case& c : cases) {
        const DistanceResult d = CoreDistance(c.a, c.b);
        EXPECT_NEAR(d.distance, c.distance, 1e-4f) << c.what;
        EXPECT_EQ(d.overlap, c.distance == 0.0f) << c.what;
        if (!d.overlap) {
            // The two reported points must lie as far apart as the reported distance. Overlapping
            // shapes have no such pair, so they are left out.
            EXPECT_NEAR((d.pointA - d.pointB).magnitude(), c.distance, 1e-4f) << c.what;
        }
    }
}

TEST(CollisionGeometryTest, SweepsStopAtFirstContact) {
    struct Case {
        const char* what;
        ConvexShape moving;
        Vector3 direction;
        ConvexShape target;
        float distance;  // < 0: no hit within 10
    };
    // A sphere of radius 0.5 meets the face at 4.5 after 5 - 0.5 - 0.5 = 4. At z = 0.9 it passes
    // the edge at z = 0.5 with an offset of 0.4, so it touches sqrt(0.25 - 0.16) = 0.3 ahead of
    // its centre, after 4.2. At z = 1.1 the offset is 0.6, more than the radius, and it misses.
    // The last target is 14 away, beyond the sweep length of 10.
    const Case cases[] = {
        {"sphere onto box face", ConvexShape::Point({0, 0, 0}, 0.5f), Vector3::right, UnitBox({5, 0, 0}), 4.0f},
        {"sphere grazing a box edge", ConvexShape::Point({0, 0, 0.9f}, 0.5f), Vector3::right, UnitBox({5, 0, 0}),
         4.5f - std::sqrt(0.25f - 0.16f)},
        {"sphere passing a box", ConvexShape::Point({0, 0, 1.1f}, 0.5f), Vector3::right, UnitBox({5, 0, 0}), -1},
        {"capsule end onto sphere", ConvexShape::Segment({0, 0, -1}, {0, 0, 1}, 0.25f), Vector3::forward,
         ConvexShape::Point({0, 0, 6}, 0.75f), 4.0f},
        {"box onto box", UnitBox({0, 0, 0}), Vector3::right, UnitBox({5, 0.9f, 0}), 4.0f},
        {"moving away", ConvexShape::Point({0, 0, 0}, 0.5f), Vector3::left, UnitBox({5, 0, 0}), -1},
        {"beyond reach", ConvexShape::Point({0, 0, 0}, 0.5f), Vector3::right, UnitBox({15, 0, 0}), -1},
    };
    for (const Case& c : cases) {
        SweepResult r;
        const bool hit = Sweep(c.moving, c.direction, 10.0f, c.target, r);
        EXPECT_EQ(hit, c.distance >= 0) << c.what;
        // Both conditions are needed: the result is read only after a hit, and a negative
        // expectation is a marker and not a distance.
        if (hit && c.distance >= 0) {
            EXPECT_NEAR(r.distance, c.distance, 1e-3f) << c.what;
        }
    }
}

TEST(CollisionGeometryTest, RaysHitSurfacesFromOutsideOnly) {
    float t;
    Vector3 n;
    // The capsule lies along x from -1 to 1 with radius 0.5. From y = 5 the ray travels 5 - 0.5 =
    // 4.5 to its side; from x = 5 it travels 5 - 1 - 0.5 = 3.5 to the rounded end.
    EXPECT_TRUE(RayCapsule({0, 5, 0}, Vector3::down, 10, {-1, 0, 0}, {1, 0, 0}, 0.5f, t, n));
    EXPECT_NEAR(t, 4.5f, 1e-5f);
    EXPECT_TRUE(RayCapsule({5, 0, 0}, Vector3::left, 10, {-1, 0, 0}, {1, 0, 0}, 0.5f, t, n));
    EXPECT_NEAR(t, 3.5f, 1e-5f) << "through the end cap";
    EXPECT_FALSE(RayCapsule({0, 0.2f, 0}, Vector3::up, 10, {-1, 0, 0}, {1, 0, 0}, 0.5f, t, n)) << "starts inside";
    // The origin is only 0.2 from the centre of a sphere of radius 1, so the ray starts inside and
    // leaving through the surface does not count as a hit.
    EXPECT_FALSE(RaySphere({0, 0, 0}, Vector3::up, 10, {0, 0.2f, 0}, 1, t, n));
    EXPECT_FALSE(RayBox({0, 0, 0}, Vector3::up, 10, UnitBox({0, 0, 0}), t, n));
    EXPECT_TRUE(RayBox({0, 0, -3}, Vector3::forward, 10, UnitBox({0, 0, 0}, Quaternion::Euler(0, 45, 0)), t, n));
    EXPECT_NEAR(t, 3.0f - std::sqrt(0.5f), 1e-5f);
}

TEST(AabbTreeTest, QueriesAndCastsAgreeWithBruteForceThroughInsertsMovesAndRemovals) {
    // The fixed seed gives the same sequence of boxes and actions on each run, so a failing step
    // can be reproduced.
    RandomGenerator random(3);
    AabbTree tree;
    struct Item {
        Aabb box;
        int leaf = -1;
        bool live = false;
    };
    // Sized once and never resized: the tree is given the addresses of these items, and growing
    // the vector would leave it with dangling pointers.
    std::vector<Item> items(400);
    auto randomBox = [&] {
        const Vector3 c(random.Range(-100.0f, 100.0f), random.Range(-10.0f, 10.0f), random.Range(-100.0f, 100.0f));
        const Vector3 e(random.Range(0.1f, 8.0f), random.Range(0.1f, 3.0f), random.Range(0.1f, 8.0f));
        return Aabb::FromCenterExtents(c, e);
    };
    for (int step = 0; step < 3000; ++step) {
        // Relies on Range leaving out its upper bound, since index 400 would be past the end.
        Item& item = items[static_cast<std::size_t>(random.Range(0, static_cast<int>(items.size())))];
        const int action = random.Range(0, 3);
        // A free slot is always filled when picked, while a live one is removed about one time in
        // three. The number of live boxes therefore drifts towards three quarters, about 300 of
        // 400, with steady insertion and removal around it.
        if (!item.live) {
            item.box = randomBox();
            item.leaf = tree.Insert(item.box, &item);
            item.live = true;
        } else if (action == 0) {
            // The leaf number is void from here on; `live` keeps it from being used until Insert
            // hands out a new one.
            tree.Remove(item.leaf);
            item.live = false;
        } else {
            // Small moves stay in the fat box, large ones leave it.
            const float reach = action == 1 ? 0.04f : 30.0f;
            const Vector3 d(random.Range(-reach, reach), random.Range(-reach, reach), random.Range(-reach, reach));
            // Adding the same offset to both corners moves the box without changing its size. The
            // item keeps its leaf number through Update.
            item.box = {item.box.min + d, item.box.max + d};
            tree.Update(item.leaf, item.box);
        }
        // Compares on every hundredth step only, 30 times in all, so that many changes pile up
        // between two checks.
        if (step % 100 != 99) continue;
        const Aabb query = randomBox().Grown({10, 10, 10});
        std::set<const Item*> expected, got;
        for (const Item& i : items)
            if (i.live && i.box.Overlaps(query)) expected.insert(&i);
        tree.Query(query, [&](void* user) {
            const auto* i = static_cast<const Item*>(user);
            // The tree may offer items whose enlarged box meets the query but whose real box does
            // not, so the exact test is repeated here. An item the tree fails to offer cannot be
            // made up for and breaks the comparison.
            if (i->box.Overlaps(query)) got.insert(i);
        });
        ASSERT_EQ(got, expected) << "step " << step;

        const Vector3 origin(random.Range(-120.0f, 120.0f), 0, random.Range(-120.0f, 120.0f));
        const Vector3 dir =
            Vector3(random.Range(-1.0f, 1.0f), random.Range(-0.05f, 0.05f), random.Range(-1.0f, 1.0f)).normalized();
        // Casting a box with these half extents is the same as casting a thin ray at targets grown
        // by them, which is how the brute-force side does it.
        const Vector3 inflate(1, 1, 1);
        expected.clear();
        got.clear();
        for (const Item& i : items)
            if (i.live && SegmentHitsAabb(origin, dir, 150.0f, i.box.Grown(inflate))) expected.insert(&i);
        tree.Cast(origin, dir, 150.0f, inflate, [&](void* user) {
            const auto* i = static_cast<const Item*>(user);
            if (SegmentHitsAabb(origin, dir, 150.0f, i->box.Grown(inflate))) got.insert(i);
        });
        ASSERT_EQ(got, expected) << "step " << step;
    }
    const int live = static_cast<int>(std::count_if(items.begin(), items.end(), [](const Item& i) { return i.live; }));
    EXPECT_EQ(tree.LeafCount(), live);
    // With 300 leaves the bound is 4 * 8 + 2 = 34, while a tree grown into a chain would be about
    // 300 high. max(2, live) keeps log2 away from 0, where it has no finite value.
    EXPECT_LE(tree.Height(), 4 * static_cast<int>(std::log2(std::max(2, live))) + 2) << "the tree stays balanced";
}

}  // namespace
