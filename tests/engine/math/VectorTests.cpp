/*
 * Exercises the float vectors of two, three and four components and the integer grid vectors. Much
 * of it covers behaviour at the edges: vectors too short to normalise, zero axes, opposite
 * directions, clamping and steps longer than the distance left. Float results are mostly compared
 * within a tolerance through Near, while exact comparison is kept for values that must be exactly
 * zero, copied unchanged or identical between two types. The SmoothDamp tests run as simulations,
 * feeding position and velocity from one step into the next.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>

#include "MathTestUtil.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector3Int.h"
#include "engine/math/Vector4.h"

namespace Engine {
namespace {

using Testing::Near;

TEST(Vector, TinyVectorsNormaliseToZero) {
    // Together with the lengths in the second loop this places the cut-off between 9e-6 and
    // 1.1e-5. Anything shorter must become exactly zero, not a unit vector made of noise.
    for (float len : {0.0f, 1e-7f, 5e-6f, 9e-6f}) {
        const Vector3 v3 = Vector3(len, 0.0f, 0.0f).normalized();
        EXPECT_EQ(v3.x, 0.0f) << len;
        EXPECT_EQ(v3.sqrMagnitude(), 0.0f) << len;
        EXPECT_EQ(Vector2(0.0f, len).normalized().sqrMagnitude(), 0.0f) << len;
        EXPECT_EQ(Vector4(0.0f, 0.0f, 0.0f, len).normalized().sqrMagnitude(), 0.0f) << len;
        // Two components of 0.7 * len give a length of about 0.99 * len, so the limit is also
        // tried on a diagonal.
        Vector3 inPlace(len * 0.7f, len * 0.7f, 0.0f);
        inPlace.Normalize();
        EXPECT_EQ(inPlace.sqrMagnitude(), 0.0f) << len;
    }
    // Just above the cut-off the result must already have full unit length.
    for (float len : {1.1e-5f, 1e-3f, 1.0f, 1e6f}) {
        EXPECT_TRUE(Near(Vector3(0.0f, 0.0f, -len).normalized(), Vector3::back)) << len;
        EXPECT_TRUE(Near(Vector2(len, 0.0f).normalized(), Vector2::right)) << len;
        EXPECT_NEAR(Vector4(len, len, len, len).normalized().magnitude(), 1.0f, 1e-6f) << len;
    }
}

TEST(Vector, EqualityIsApproximate) {
    const Vector3 a(1.0f, 2.0f, 3.0f);
    // Equality allows a difference of 9e-6 but not 2e-5.
    EXPECT_TRUE(a == Vector3(1.0f, 2.0f, 3.0f + 9e-6f));
    EXPECT_FALSE(a == Vector3(1.0f, 2.0f, 3.0f + 2e-5f));
    EXPECT_TRUE(a != Vector3(1.0f, 2.0f, 3.0f + 2e-5f));
    EXPECT_TRUE(Vector2(1.0f, 1.0f) == Vector2(1.0f + 5e-6f, 1.0f - 5e-6f));
    // Each component is off by 1e-5, which puts the vectors about 1.41e-5 apart. In the line above
    // the distance is about 7.1e-6.
    EXPECT_FALSE(Vector2(1.0f, 1.0f) == Vector2(1.0f + 1e-5f, 1.0f + 1e-5f));
    EXPECT_TRUE(Vector4(1, 2, 3, 4) == Vector4(1, 2, 3, 4 + 5e-6f));
    EXPECT_FALSE(Vector4(1, 2, 3, 4) == Vector4(1, 2, 3, 4.001f));
}

TEST(Vector, ArithmeticIndexingAndConversions) {
    Vector3 v(1.0f, 2.0f, 3.0f);
    // The terms add up to (2 - 0.5 - 1) * v, which is half of v.
    EXPECT_TRUE(Near(2.0f * v - v / 2.0f + -v, Vector3(0.5f, 1.0f, 1.5f)));
    v[2] = 7.0f;
    EXPECT_EQ(v[2], 7.0f);
    EXPECT_THROW((void)v[3], std::out_of_range);
    EXPECT_THROW((void)Vector2()[-1], std::out_of_range);
    // Multiplying two vectors works component by component; it is not a dot product.
    EXPECT_TRUE(Near(Vector2(2.0f, 3.0f) * Vector2(4.0f, 5.0f), Vector2(8.0f, 15.0f)));
    EXPECT_TRUE(Near(Vector3(Vector2(1.0f, 2.0f)), Vector3(1.0f, 2.0f, 0.0f)));
    EXPECT_TRUE(Near(static_cast<Vector2>(Vector3(1.0f, 2.0f, 3.0f)), Vector2(1.0f, 2.0f)));
    // Widening a Vector3 without a fourth argument sets w to 0.
    EXPECT_TRUE(Near(Vector4(Vector3(1.0f, 2.0f, 3.0f)), Vector4(1.0f, 2.0f, 3.0f, 0.0f)));
    EXPECT_TRUE(Near(Vector4(Vector3(1.0f, 2.0f, 3.0f), 1.0f), Vector4(1.0f, 2.0f, 3.0f, 1.0f)));
    EXPECT_TRUE(Near(static_cast<Vector3>(Vector4(1.0f, 2.0f, 3.0f, 4.0f)), Vector3(1.0f, 2.0f, 3.0f)));
    // Statics are usable in constant expressions.
    static_assert(Vector3::Cross(Vector3::up, Vector3::forward).x == 1.0f);
    static_assert(Vector3::Dot(Vector3::one, Vector3::one) == 3.0f);
}

TEST(Vector, CrossFollowsTheLeftHandedAxes) {
    // The arguments follow the cycle up, forward, right. Swapping a pair would flip the sign of
    // the result.
    EXPECT_TRUE(Near(Vector3::Cross(Vector3::up, Vector3::forward), Vector3::right));
    EXPECT_TRUE(Near(Vector3::Cross(Vector3::forward, Vector3::right), Vector3::up));
    EXPECT_TRUE(Near(Vector3::Cross(Vector3::right, Vector3::up), Vector3::forward));
}

TEST(Vector, AnglesTable) {
    struct Case {
        Vector3 from, to;
        float angle;
        // Positive when the turn about up goes from forward towards right.
        float signedAboutUp;
    };
    // Opposite vectors have a zero cross product and therefore no sign, and the result is +180. A
    // zero vector gives 0 for both angles.
    const Case cases[] = {
        {Vector3::forward, Vector3::right, 90.0f, 90.0f},
        {Vector3::forward, Vector3::left, 90.0f, -90.0f},
        {Vector3::right, Vector3::left, 180.0f, 180.0f},
        {Vector3::forward, Vector3(1.0f, 0.0f, 1.0f), 45.0f, 45.0f},
        {Vector3::forward * 3.0f, Vector3::forward, 0.0f, 0.0f},
        {Vector3::zero, Vector3::up, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Vector3::Angle(c.from, c.to), c.angle, 1e-3f);
        EXPECT_NEAR(Vector3::SignedAngle(c.from, c.to, Vector3::up), c.signedAboutUp, 1e-3f);
    }
    EXPECT_NEAR(Vector2::Angle(Vector2::right, Vector2(-1.0f, 1.0f)), 135.0f, 1e-3f);
    // In two dimensions the turn from right to up, counter-clockwise, is positive.
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::right, Vector2::up), 90.0f, 1e-3f);
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::up, Vector2::right), -90.0f, 1e-3f);
}

TEST(Vector, ProjectionReflectionAndClamping) {
    // The length of the axis must cancel out: the dot product 5 over the squared length 25 is 0.2,
    // and 0.2 * 5 gives 1.
    EXPECT_TRUE(Near(Vector3::Project(Vector3(1.0f, 1.0f, 0.0f), Vector3::right * 5.0f), Vector3::right));
    EXPECT_TRUE(Near(Vector3::Project(Vector3::one, Vector3::zero), Vector3::zero));
    EXPECT_TRUE(Near(Vector3::ProjectOnPlane(Vector3(1.0f, 1.0f, 0.0f), Vector3::up * 2.0f), Vector3::right));
    // A zero normal defines no plane, so the vector comes back unchanged, whereas projecting onto
    // a zero axis gives zero.
    EXPECT_TRUE(Near(Vector3::ProjectOnPlane(Vector3::one, Vector3::zero), Vector3::one));
    EXPECT_TRUE(Near(Vector3::Reflect(Vector3(1.0f, -1.0f, 0.0f), Vector3::up), Vector3(1.0f, 1.0f, 0.0f)));
    EXPECT_TRUE(Near(Vector2::Reflect(Vector2(1.0f, -1.0f), Vector2::up), Vector2(1.0f, 1.0f)));
    EXPECT_TRUE(Near(Vector2::Perpendicular(Vector2::right), Vector2::up));
    // The length is 5, so a limit of 2.5 halves the vector and keeps its direction.
    EXPECT_TRUE(Near(Vector3::ClampMagnitude(Vector3(3.0f, 4.0f, 0.0f), 2.5f), Vector3(1.5f, 2.0f, 0.0f)));
    EXPECT_TRUE(Near(Vector3::ClampMagnitude(Vector3(3.0f, 4.0f, 0.0f), 10.0f), Vector3(3.0f, 4.0f, 0.0f)));
    EXPECT_TRUE(Near(Vector3::MoveTowards(Vector3::zero, Vector3(10.0f, 0.0f, 0.0f), 3.0f), Vector3(3.0f, 0.0f, 0.0f)));
    // A step of 30 over a distance of 10 ends on the target, not beyond it.
    EXPECT_TRUE(
        Near(Vector3::MoveTowards(Vector3::zero, Vector3(10.0f, 0.0f, 0.0f), 30.0f), Vector3(10.0f, 0.0f, 0.0f)));
    EXPECT_TRUE(Near(Vector2::MoveTowards(Vector2::zero, Vector2(0.0f, 4.0f), 1.0f), Vector2(0.0f, 1.0f)));
    EXPECT_TRUE(Near(Vector3::Scale(Vector3(1, 2, 3), Vector3(2, 3, 4)), Vector3(2, 6, 12)));
    EXPECT_TRUE(Near(Vector3::Min(Vector3(1, 5, 3), Vector3(2, 3, 4)), Vector3(1, 3, 3)));
    EXPECT_TRUE(Near(Vector3::Max(Vector3(1, 5, 3), Vector3(2, 3, 4)), Vector3(2, 5, 4)));
    // Lerp holds t at 1, while LerpUnclamped extrapolates to twice the end value.
    EXPECT_TRUE(Near(Vector3::Lerp(Vector3::zero, Vector3::one, 2.0f), Vector3::one));
    EXPECT_TRUE(Near(Vector3::LerpUnclamped(Vector3::zero, Vector3::one, 2.0f), Vector3::one * 2.0f));
    EXPECT_FLOAT_EQ(Vector3::Distance(Vector3(1, 1, 1), Vector3(1, 4, 5)), 5.0f);
}

TEST(Vector, SlerpRotatesDirectionsAndLerpsLength) {
    // The sine and cosine of 45 degrees, about 0.707.
    const float h = std::sqrt(0.5f);
    EXPECT_TRUE(Near(Vector3::Slerp(Vector3::right, Vector3::forward, 0.5f), Vector3(h, 0.0f, h)));
    // Direction and length are interpolated separately: halfway between lengths 2 and 4 is 3, at
    // 45 degrees. A straight lerp would give (1, 0, 2), with length about 2.24.
    const Vector3 mixed = Vector3::Slerp(Vector3::right * 2.0f, Vector3::forward * 4.0f, 0.5f);
    EXPECT_NEAR(mixed.magnitude(), 3.0f, 1e-5f);
    EXPECT_NEAR(Vector3::Angle(mixed, Vector3::right), 45.0f, 1e-3f);
    EXPECT_TRUE(Near(Vector3::Slerp(Vector3::right, Vector3::forward, 2.0f), Vector3::forward));
    // Opposite directions still give a unit vector half way, perpendicular to both.
    const Vector3 half = Vector3::Slerp(Vector3::right, Vector3::left, 0.5f);
    EXPECT_NEAR(half.magnitude(), 1.0f, 1e-5f);
    // The plane of the half turn is arbitrary here, so the test asks only for a perpendicular
    // result and not for a particular one.
    EXPECT_NEAR(Vector3::Dot(half, Vector3::right), 0.0f, 1e-5f);
}

TEST(Vector, OrthoNormalizeBuildsAnOrthonormalBasis) {
    Vector3 normal(0.0f, 2.0f, 0.0f), tangent(1.0f, 1.0f, 0.0f), binormal(1.0f, 1.0f, 1.0f);
    // The arguments are changed in place, and earlier ones take priority. The tangent loses its
    // part along the normal, so (1, 1, 0) becomes (1, 0, 0). The binormal then loses its parts
    // along both, so (1, 1, 1) becomes (0, 0, 1).
    Vector3::OrthoNormalize(normal, tangent, binormal);
    EXPECT_TRUE(Near(normal, Vector3::up));
    EXPECT_TRUE(Near(tangent, Vector3::right));
    EXPECT_TRUE(Near(binormal, Vector3::forward));
    // A tangent parallel to the normal still gives some perpendicular unit vector.
    Vector3 n2 = Vector3::forward, t2 = Vector3::forward * 3.0f;
    Vector3::OrthoNormalize(n2, t2);
    EXPECT_NEAR(t2.magnitude(), 1.0f, 1e-5f);
    EXPECT_NEAR(Vector3::Dot(n2, t2), 0.0f, 1e-5f);
}

TEST(Vector, SmoothDampConvergesWithoutOvershoot) {
    // The last two steps are longer than the 0.15 smoothing time, where a plain integration could
    // become unstable.
    for (float dt : {1.0f / 60.0f, 0.2f, 1.0f}) {
        const Vector3 start(0.0f, 0.0f, 0.0f);
        const Vector3 target(10.0f, 5.0f, -3.0f);
        Vector3 current = start;
        Vector3 velocity = Vector3::zero;
        float previousGap = (target - start).magnitude();
        for (int i = 0; i < 1000; ++i) {
            // The velocity is passed by reference and updated, so the same variable must be handed
            // to each following call.
            current = Vector3::SmoothDamp(current, target, velocity, 0.15f, Mathf::Infinity, dt);
            // The dot product turns positive once current lies beyond the target as seen from
            // start. At the start it is -(100 + 25 + 9) = -134.
            ASSERT_LE(Vector3::Dot(target - start, current - target), 0.0f) << "overshot at step " << i;
            const float gap = (target - current).magnitude();
            // The gap may not grow; 1e-4 is slack for rounding once the target is almost reached.
            ASSERT_LE(gap, previousGap + 1e-4f);
            previousGap = gap;
        }
        EXPECT_TRUE(Near(current, target, 1e-3f)) << dt;

        Vector2 c2 = Vector2::zero, v2 = Vector2(-50.0f, 0.0f);  // starting with a velocity away from the target
        for (int i = 0; i < 1000; ++i)
            c2 = Vector2::SmoothDamp(c2, Vector2(4.0f, 4.0f), v2, 0.15f, Mathf::Infinity, dt);
        EXPECT_TRUE(Near(c2, Vector2(4.0f, 4.0f), 1e-3f)) << dt;
    }
    // Velocity pointing past the target stops exactly on it.
    Vector3 velocity(0.0f, 0.0f, 100.0f);
    // The gap is 1 unit, and a speed of 100 over 0.1 seconds would cover 10. The result is held at
    // the target.
    EXPECT_TRUE(Near(Vector3::SmoothDamp(Vector3(0, 0, 9), Vector3(0, 0, 10), velocity, 0.3f, Mathf::Infinity, 0.1f),
                     Vector3(0, 0, 10)));
    // The velocity must be cleared too, or the next step would leave the target again.
    EXPECT_TRUE(Near(velocity, Vector3::zero));
}

// The speed limit applies to the length of the vector, and a Vector3 in the
// XY plane follows exactly the path of the same Vector2.
TEST(Vector, SmoothDampLimitsSpeedAsALengthAlikeInTwoAndThreeDimensions) {
    Vector2 c2 = Vector2::zero, v2 = Vector2::zero;
    Vector3 c3 = Vector3::zero, v3 = Vector3::zero;
    // A 3-4-5 direction at distance 50, far enough for the speed limit to govern the motion.
    // Limiting x and y separately would bend the path towards the diagonal.
    const Vector2 target(30.0f, 40.0f);
    for (int i = 0; i < 100; ++i) {
        // 100 steps of 0.01 seconds at a limit of 1 unit per second.
        c2 = Vector2::SmoothDamp(c2, target, v2, 0.3f, 1.0f, 0.01f);
        c3 = Vector3::SmoothDamp(c3, Vector3(target.x, target.y, 0.0f), v3, 0.3f, 1.0f, 0.01f);
        // Exact equality is intended, so the two versions must perform the same arithmetic; a
        // tolerance would hide a drift between them.
        ASSERT_TRUE(c3.x == c2.x && c3.y == c2.y && c3.z == 0.0f) << "step " << i;
        ASSERT_TRUE(v3.x == v2.x && v3.y == v2.y && v3.z == 0.0f) << "step " << i;
    }
    // The motion starts from rest, so part of the possible one unit is lost to speeding up.
    EXPECT_GT(c2.magnitude(), 0.5f);
    EXPECT_LT(c2.magnitude(), 1.05f);  // one second at one unit a second
    EXPECT_NEAR(Vector2::Angle(c2, target), 0.0f, 1e-2f);
    EXPECT_TRUE(Near(Vector2::ClampMagnitude(Vector2(3.0f, 4.0f), 2.5f), Vector2(1.5f, 2.0f)));
    EXPECT_TRUE(Near(Vector2::ClampMagnitude(Vector2(3.0f, 4.0f), 10.0f), Vector2(3.0f, 4.0f)));
}

TEST(VectorInt, ArithmeticRoundingAndHashing) {
    EXPECT_EQ(Vector2Int(1, 2) + Vector2Int(3, 4) * 2, Vector2Int(7, 10));
    // Integer division truncates towards zero, so -7 / 2 is -3 and not -4.
    EXPECT_EQ(Vector3Int(7, -7, 8) / 2, Vector3Int(3, -3, 4));
    EXPECT_EQ(Vector2Int(3, 4).sqrMagnitude(), 25);
    EXPECT_FLOAT_EQ(Vector2Int(3, 4).magnitude(), 5.0f);
    EXPECT_FLOAT_EQ(Vector3Int::Distance(Vector3Int(1, 1, 1), Vector3Int(1, 4, 5)), 5.0f);
    // Floor goes down for negative values as well: -0.5 becomes -1, where a plain cast would give
    // 0.
    EXPECT_EQ(Vector2Int::FloorToInt(Vector2(-0.5f, 1.5f)), Vector2Int(-1, 1));
    EXPECT_EQ(Vector2Int::CeilToInt(Vector2(-0.5f, 1.5f)), Vector2Int(0, 2));
    // Halves round to the even neighbour: 2.5 to 2, 3.5 to 4 and -2.5 to -2.
    EXPECT_EQ(Vector3Int::RoundToInt(Vector3(2.5f, 3.5f, -2.5f)), Vector3Int(2, 4, -2));
    EXPECT_EQ(Vector3Int::Min(Vector3Int(1, 5, 3), Vector3Int(2, 3, 4)), Vector3Int(1, 3, 3));
    EXPECT_EQ(Vector2Int::Max(Vector2Int(1, 5), Vector2Int(2, 3)), Vector2Int(2, 5));
    EXPECT_TRUE(Near(Vector3Int(1, 2, 3).ToVector3(), Vector3(1, 2, 3)));

    std::unordered_set<Vector2Int> cells2;
    std::unordered_map<Vector3Int, int> cells3;
    // 20 * 20 = 400 distinct cells, negative coordinates included. The sizes below hold only if
    // different cells are not taken for equal.
    for (int x = -10; x < 10; ++x)
        for (int y = -10; y < 10; ++y) {
            cells2.insert(Vector2Int(x, y));
            cells3[Vector3Int(x, 0, y)] = x * 100 + y;
        }
    EXPECT_EQ(cells2.size(), 400u);
    EXPECT_EQ(cells3.size(), 400u);
    // The stored value is -3 * 100 + 7.
    EXPECT_EQ(cells3.at(Vector3Int(-3, 0, 7)), -293);
    EXPECT_TRUE(cells2.contains(Vector2Int(-10, 9)));
    EXPECT_FALSE(cells2.contains(Vector2Int(10, 0)));
    // The hash has to depend on the order of the components. A symmetric mix such as x ^ y would
    // make mirrored cells collide.
    EXPECT_NE(std::hash<Vector2Int>{}(Vector2Int(1, 2)), std::hash<Vector2Int>{}(Vector2Int(2, 1)));
}

}  // namespace
}  // namespace Engine
