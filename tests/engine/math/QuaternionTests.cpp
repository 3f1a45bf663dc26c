/*
 * Checks Quaternion against results obtained another way: Euler matrices written out in double
 * precision, tables of angles, and properties such as unit length. A quaternion and its negation
 * are the same rotation, so results are mostly compared with SameRotation or by the vectors they
 * produce, not by components. Conversion to Euler angles is tested by going from angles to a
 * quaternion and back. Where several angle triples describe one rotation, the quaternion rebuilt
 * from the result is what has to match.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "MathTestUtil.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"

namespace Engine {
namespace {

using Testing::Near;
using Testing::SameAngle;
using Testing::SameRotation;

// Rotation matrices written out by hand (left-handed: positive angles turn
// Y towards Z about X, Z towards X about Y, X towards Y about Z).
struct Mat3 {
    // Indexed as row, then column. Doubles keep the error of this reference far below the 1e-5
    // tolerances, and values narrow to float only when a vector is returned.
    double m[3][3];
    Vector3 operator*(Vector3 v) const {
        return {static_cast<float>(m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z),
                static_cast<float>(m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z),
                static_cast<float>(m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z)};
    }
    Mat3 operator*(const Mat3& o) const {
        // The zero initialisation is needed because the loops only add to r.
        Mat3 r{};
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                for (int k = 0; k < 3; ++k) r.m[i][j] += m[i][k] * o.m[k][j];
        return r;
    }
};
// Degrees to radians, since std::cos and std::sin take radians.
constexpr double kRad = 3.14159265358979323846 / 180.0;
// The columns are the images of the axes: at 90 degrees the y column is (0, 0, 1), so Y turns to
// Z.
Mat3 RotX(double deg) {
    const double c = std::cos(deg * kRad), s = std::sin(deg * kRad);
    return {{{1, 0, 0}, {0, c, -s}, {0, s, c}}};
}
// The minus sign sits at the bottom left here, the reverse of the other two, because the cycle
// runs from Z to X. At 90 degrees (0, 0, 1) becomes (1, 0, 0).
Mat3 RotY(double deg) {
    const double c = std::cos(deg * kRad), s = std::sin(deg * kRad);
    return {{{c, 0, s}, {0, 1, 0}, {-s, 0, c}}};
}
// At 90 degrees (1, 0, 0) becomes (0, 1, 0).
Mat3 RotZ(double deg) {
    const double c = std::cos(deg * kRad), s = std::sin(deg * kRad);
    return {{{c, -s, 0}, {s, c, 0}, {0, 0, 1}}};
}

TEST(Quaternion, RotatesAxesAsTheEulerConventionSays) {
    struct Case {
        Vector3 euler;
        Vector3 v;
        Vector3 expected;
    };
    const Case cases[] = {
        {{0, 90, 0}, Vector3::forward, Vector3::right},                                                  // yaw right
        {{0, -90, 0}, Vector3::forward, Vector3::left},  {{90, 0, 0}, Vector3::forward, Vector3::down},  // pitch down
        {{90, 0, 0}, Vector3::up, Vector3::forward},     {{0, 0, 90}, Vector3::right, Vector3::up},      // roll
        {{0, 0, 90}, Vector3::up, Vector3::left},        {{0, 180, 0}, Vector3::forward, Vector3::back},
        {{0, 0, 0}, Vector3(1, 2, 3), Vector3(1, 2, 3)},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(Near(Quaternion::Euler(c.euler) * c.v, c.expected))
            << c.euler.x << "," << c.euler.y << "," << c.euler.z;
}

TEST(Quaternion, EulerAppliesZThenXThenY) {
    const Vector3 eulers[] = {{30, 45, 60}, {-20, 170, 95}, {80, -30, 10}, {10, 20, -150}, {135, 225, 315}};
    const Vector3 points[] = {Vector3::forward, Vector3::up, Vector3(1.0f, -2.0f, 0.5f)};
    for (Vector3 e : eulers) {
        // The rightmost factor acts on the vector first, so this product turns about Z, then X,
        // then Y. Rotations do not commute, and another order would give different points.
        const Mat3 m = RotY(e.y) * RotX(e.x) * RotZ(e.z);
        const Quaternion q = Quaternion::Euler(e);
        for (Vector3 p : points) EXPECT_TRUE(Near(q * p, m * p, 1e-5f)) << e.x << "," << e.y << "," << e.z;
        // The same as composing single-axis rotations, and as the TRS matrix.
        const Quaternion composed = Quaternion::AngleAxis(e.y, Vector3::up) *
                                    Quaternion::AngleAxis(e.x, Vector3::right) *
                                    Quaternion::AngleAxis(e.z, Vector3::forward);
        EXPECT_TRUE(SameRotation(q, composed, 1e-5f));
        // points[2] has three different non-zero components, so a swapped axis or a wrong sign in
        // the matrix would show.
        EXPECT_TRUE(Near(Matrix4x4::Rotate(q).MultiplyVector(points[2]), m * points[2], 1e-5f));
    }
}

TEST(Quaternion, EulerAnglesRoundTripInto0To360) {
    struct Case {
        Vector3 in;
        Vector3 expected;
        float tolerance;
    };
    // Angles outside the range wrap: 370 and 730 read 10, and -370 reads 350. A pitch of 100
    // becomes 180 - 100 = 80 with yaw and roll each turned by 180. At pitch 90 the result keeps
    // yaw - roll = 30 - 20 = 10, and at -90 it keeps yaw + roll = 50. Close to the poles yaw and
    // roll nearly trade places, so rounding moves them further and the tolerance is wider.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}, 1e-4f},
        {{30, 45, 60}, {30, 45, 60}, 1e-3f},
        {{-30, -45, -60}, {330, 315, 300}, 1e-3f},
        {{370, 730, -370}, {10, 10, 350}, 1e-3f},
        {{0, -0.001f, 0}, {0, 359.999f, 0}, 1e-3f},
        {{45, 359.5f, 0.5f}, {45, 359.5f, 0.5f}, 1e-3f},
        {{89.9f, 30, 20}, {89.9f, 30, 20}, 0.02f},
        {{-89.9f, 30, 20}, {270.1f, 30, 20}, 0.02f},
        {{90, 30, 20}, {90, 10, 0}, 1e-3f},    // gimbal: only yaw - roll is defined; roll reads 0
        {{-90, 30, 20}, {270, 50, 0}, 1e-3f},  // gimbal: only yaw + roll is defined
        {{270, 0, 0}, {270, 0, 0}, 1e-3f},
        {{180, 0, 0}, {0, 180, 180}, 1e-3f},  // the same rotation with pitch in range
        {{100, 0, 0}, {80, 180, 180}, 1e-3f},
    };
    for (const Case& c : cases) {
        const Quaternion q = Quaternion::Euler(c.in);
        // Both signs stand for one rotation, so the angles must not depend on which form is passed
        // in.
        for (const Quaternion& form : {q, Quaternion(-q.x, -q.y, -q.z, -q.w)}) {
            const Vector3 e = form.eulerAngles();
            SCOPED_TRACE(::testing::Message() << "in (" << c.in.x << ", " << c.in.y << ", " << c.in.z << ") out ("
                                              << e.x << ", " << e.y << ", " << e.z << ")");
            for (int i = 0; i < 3; ++i) {
                EXPECT_GE(e[i], 0.0f);
                // The upper bound is exclusive: a tiny negative angle may read just below 360, but
                // not 360 itself.
                EXPECT_LT(e[i], 360.0f);
                EXPECT_TRUE(SameAngle(e[i], c.expected[i], c.tolerance));
            }
            EXPECT_TRUE(SameRotation(Quaternion::Euler(e), q, 1e-4f));
        }
    }
}

TEST(Quaternion, EulerAnglesStayFaithfulCloseToThePoles) {
    for (float pitch : {89.0f, 89.99f, 89.999f, 90.0f, -89.99f, -89.999f, -90.0f}) {
        for (float yaw : {0.0f, 33.0f, 200.0f}) {
            for (float roll : {0.0f, 15.0f, -120.0f}) {
                const Quaternion q = Quaternion::Euler(pitch, yaw, roll);
                const Vector3 e = q.eulerAngles();
                // Only pitch is compared directly, since yaw and roll are not separately defined
                // at the poles. A pitch of -90 reads back as 270, so the comparison has to work
                // modulo 360.
                EXPECT_TRUE(SameAngle(e.x, pitch, 0.01f)) << pitch;
                EXPECT_TRUE(SameRotation(Quaternion::Euler(e), q, 2e-4f)) << pitch << " " << yaw << " " << roll;
            }
        }
    }
}

TEST(Quaternion, EulerAnglesRoundTripOverAGridOfRotations) {
    // Steps of 15 degrees put pitch exactly on -90 and 90, while 37 and 41 bring yaw and roll to
    // uneven angles. That makes 25 * 20 * 9 = 4500 rotations, so ASSERT is used to stop at the
    // first failure.
    for (float pitch = -180.0f; pitch <= 180.0f; pitch += 15.0f)
        for (float yaw = -360.0f; yaw <= 360.0f; yaw += 37.0f)
            for (float roll = -180.0f; roll <= 180.0f; roll += 41.0f) {
                const Quaternion q = Quaternion::Euler(pitch, yaw, roll);
                const Vector3 e = q.eulerAngles();
                for (int i = 0; i < 3; ++i) {
                    ASSERT_GE(e[i], 0.0f);
                    ASSERT_LT(e[i], 360.0f);
                }
                ASSERT_TRUE(SameRotation(Quaternion::Euler(e), q, 1e-4f)) << pitch << " " << yaw << " " << roll;
            }
}

TEST(Quaternion, LookRotation) {
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::forward), Quaternion::identity));
    // A zero vector has no direction; the result is identity, not NaN.
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::zero), Quaternion::identity));
    EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3(1, 0, 1)).eulerAngles(), Vector3(0, 45, 0), 1e-3f));
    // Positive pitch looks down, so a direction falling at 45 degrees reads as +45.
    EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3(0, -1, 1)).eulerAngles(), Vector3(45, 0, 0), 1e-3f));
    // The second argument is the wanted up direction. A roll of 270 degrees about Z is what
    // carries local up onto world right.
    EXPECT_TRUE(
        Near(Quaternion::LookRotation(Vector3::forward, Vector3::right).eulerAngles(), Vector3(0, 0, 270), 1e-3f));

    // The last two directions are parallel to the default up, which leaves roll undetermined. They
    // must still give a unit quaternion that faces the right way.
    const Vector3 directions[] = {{1, 0, 0}, {0.3f, 0.2f, -1}, {-2, 5, 1}, {0, -1, 0.01f}, {0, 1, 0}, {0, -3, 0}};
    for (Vector3 dir : directions) {
        const Quaternion q = Quaternion::LookRotation(dir);
        EXPECT_TRUE(Near(q * Vector3::forward, dir.normalized(), 1e-5f)) << dir.x << "," << dir.y << "," << dir.z;
        EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
        const Vector3 r = q * Vector3::right;
        // Near the vertical the cross product vanishes and there is no level to hold. (0, -1,
        // 0.01) has a cross length of 0.01 and is still checked.
        if (Vector3::Cross(Vector3::up, dir).magnitude() > 1e-3f) {
            EXPECT_NEAR(r.y, 0.0f, 1e-5f);  // right stays level
            // A level right axis alone would also allow an upside-down result.
            EXPECT_GE((q * Vector3::up).y, 0.0f);
        }
    }
}

TEST(Quaternion, FromToRotation) {
    // Opposite vectors have a zero cross product and so no unique axis. Any perpendicular axis
    // will do, and only the mapped direction is checked. The last pair differs only in length,
    // which must not matter.
    const Vector3 pairs[][2] = {{Vector3::right, Vector3::up},
                                {Vector3::forward, Vector3::back},
                                {Vector3::up, Vector3::down},
                                {Vector3(1, 2, 3), Vector3(-3, 0.5f, 2)},
                                {Vector3::one, Vector3::one * 4}};
    for (const auto& p : pairs) {
        const Quaternion q = Quaternion::FromToRotation(p[0], p[1]);
        EXPECT_TRUE(Near(q * p[0].normalized(), p[1].normalized(), 1e-5f));
        EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
    }
    EXPECT_EQ(Quaternion::FromToRotation(Vector3::zero, Vector3::up), Quaternion::identity);
}

TEST(Quaternion, AngleAxisAngleAndInverse) {
    // The axis need not have unit length; a factor of 5 must not alter the angle.
    const Quaternion q = Quaternion::AngleAxis(90.0f, Vector3::up * 5.0f);
    EXPECT_TRUE(SameRotation(q, Quaternion::Euler(0, 90, 0)));
    float angle = 0.0f;
    Vector3 axis;
    Quaternion::AngleAxis(73.0f, Vector3(1, 1, 0)).ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 73.0f, 1e-3f);
    EXPECT_TRUE(Near(axis, Vector3(1, 1, 0).normalized()));
    // Identity has no axis of its own, so right is reported along with angle 0.
    Quaternion::identity.ToAngleAxis(angle, axis);
    EXPECT_EQ(angle, 0.0f);
    EXPECT_TRUE(Near(axis, Vector3::right));
    EXPECT_EQ(Quaternion::AngleAxis(30.0f, Vector3::zero), Quaternion::identity);

    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, Quaternion::Euler(0, 90, 0)), 90.0f, 1e-3f);
    // From 10 to 350 the short way is 20 degrees, not 340.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Euler(0, 10, 0), Quaternion::Euler(0, 350, 0)), 20.0f, 1e-3f);
    const Quaternion neg(-q.x, -q.y, -q.z, -q.w);
    // Compared exactly: equal rotations, in either sign, must give a clean 0 without rounding
    // residue.
    EXPECT_EQ(Quaternion::Angle(q, neg), 0.0f);
    EXPECT_EQ(Quaternion::Angle(q, q), 0.0f);

    const Quaternion r = Quaternion::Euler(10, 20, 30);
    EXPECT_TRUE(SameRotation(r * Quaternion::Inverse(r), Quaternion::identity));
    EXPECT_TRUE(Near(Quaternion::Inverse(r) * (r * Vector3(1, 2, 3)), Vector3(1, 2, 3), 1e-5f));
    EXPECT_TRUE(Near((r * q) * Vector3(1, 2, 3), r * (q * Vector3(1, 2, 3)), 1e-5f));
    // Equality is approximate: a ten-thousandth of a degree is within its tolerance, one degree is
    // not.
    EXPECT_TRUE(Quaternion::Euler(10, 20, 30) == Quaternion::Euler(10, 20, 30.0001f));
    EXPECT_FALSE(Quaternion::Euler(10, 20, 30) == Quaternion::Euler(10, 20, 31));
    EXPECT_EQ(Quaternion(0, 0, 0, 0).normalized(), Quaternion::identity);
    // The length is sqrt(1 + 4 + 9 + 16) = sqrt(30).
    EXPECT_NEAR(Quaternion(1, 2, 3, 4).normalized().w, 4.0f / std::sqrt(30.0f), 1e-6f);
}

TEST(Quaternion, InterpolationAndRotateTowards) {
    const Quaternion a = Quaternion::identity;
    const Quaternion b = Quaternion::Euler(0, 90, 0);
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0)));
    // Slerp clamps t to 1, while the unclamped form below carries on to 2 * 90 = 180 degrees.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 2.0f), b));
    EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(a, b, 2.0f), Quaternion::Euler(0, 180, 0)));
    // The short way round, even when b is given in its negated form.
    const Quaternion negB(-b.x, -b.y, -b.z, -b.w);
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, negB, 0.5f), Quaternion::Euler(0, 45, 0)));
    // Lerp meets Slerp at the halfway point by symmetry; at other values between the ends the two
    // can differ.
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, negB, 0.5f), Quaternion::Euler(0, 45, 0)));
    // For such a small angle the sine that spherical interpolation divides by is close to 0, yet
    // the midpoint must still come out right.
    EXPECT_TRUE(
        SameRotation(Quaternion::Slerp(a, Quaternion::Euler(0, 0.01f, 0), 0.5f), Quaternion::Euler(0, 0.005f, 0)));

    EXPECT_NEAR(Quaternion::Angle(a, Quaternion::RotateTowards(a, b, 30.0f)), 30.0f, 1e-2f);
    // A step longer than the remaining 90 degrees stops at b and does not swing past it.
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(a, b, 200.0f), b));
    // Equal ends leave no angle to divide the step by, and the result must still be b.
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(b, b, 5.0f), b));
}

}  // namespace
}  // namespace Engine
