/*
 * Pins the conventions of Matrix4x4: column-major storage, transforms composed as translation
 * times rotation times scale, and projections that look down negative z with depth running from -1
 * at the near plane to 1 at the far plane. The tests share no state. They build matrices from the
 * static factories and judge them by what they do to points. Expected values come from hand-worked
 * tables, from the same transform computed with Quaternion and Vector3, or from round trips
 * through inverse and decomposition.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "MathTestUtil.h"
#include "engine/Debug.h"
#include "engine/math/Matrix4x4.h"

namespace Engine {
namespace {

using Testing::Near;
using Testing::SameRotation;

TEST(Matrix4x4, StorageIsColumnMajorWithRowColumnNames) {
    Matrix4x4 m = Matrix4x4::Translate(Vector3(1, 2, 3));
    EXPECT_EQ(m.m03, 1.0f);
    EXPECT_EQ(m(1, 3), 2.0f);
    EXPECT_EQ(m[14], 3.0f);  // row 2 + column 3 * 4
    EXPECT_TRUE(Near(m.GetColumn(3), Vector4(1, 2, 3, 1)));
    EXPECT_TRUE(Near(m.GetRow(0), Vector4(1, 0, 0, 1)));
    m.SetRow(3, Vector4(5, 6, 7, 8));
    EXPECT_EQ(m.m31, 6.0f);
    // Column 0 and row 3 cross at m30, so the 5 that SetRow wrote there becomes 12.
    m.SetColumn(0, Vector4(9, 10, 11, 12));
    EXPECT_EQ(m.m20, 11.0f);
    EXPECT_EQ(m(3, 0), 12.0f);
    // Row 4 of column 0 would be flat index 4, a valid element, so row and column have to be
    // range-checked separately.
    EXPECT_THROW((void)m(4, 0), std::out_of_range);
    EXPECT_THROW((void)m[16], std::out_of_range);
    EXPECT_TRUE(Matrix4x4().isIdentity());
    EXPECT_FALSE(Matrix4x4::zero.isIdentity());
    static_assert(Matrix4x4::identity.m33 == 1.0f && Matrix4x4::zero.m00 == 0.0f);
}

TEST(Matrix4x4, TrsComposesScaleThenRotationThenTranslationAndInverts) {
    struct Case {
        Vector3 pos;
        Vector3 euler;
        Vector3 scale;
    };
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
        {{1, 2, 3}, {0, 90, 0}, {1, 1, 1}},
        {{-5, 0.5f, 12}, {30, 45, 60}, {2, 3, 0.5f}},
        {{100, -40, 7}, {-80, 200, 10}, {0.1f, 10, 1}},
        {{3, 3, 3}, {10, 20, 30}, {-2, 1, 1}},  // mirrored
    };
    const Vector3 points[] = {{0, 0, 0}, {1, 0, 0}, {0.5f, -2, 3}};
    for (const Case& c : cases) {
        const Quaternion q = Quaternion::Euler(c.euler);
        const Matrix4x4 m = Matrix4x4::TRS(c.pos, q, c.scale);
        const Matrix4x4 inv = m.inverse();
        EXPECT_TRUE((m * inv) == Matrix4x4::identity);
        for (Vector3 p : points) {
            const Vector3 world = m.MultiplyPoint3x4(p);
            // Scale acts first, then rotation, then translation. In the second case (1, 0, 0)
            // turns to (0, 0, -1) under the 90 degree yaw and lands at (1, 2, 2).
            EXPECT_TRUE(Near(world, c.pos + q * Vector3::Scale(c.scale, p), 1e-4f));
            EXPECT_TRUE(Near(inv.MultiplyPoint3x4(world), p, 1e-4f));
            EXPECT_TRUE(Near(m.MultiplyPoint(p), world, 1e-4f));
            EXPECT_TRUE(Near(m.MultiplyVector(p), q * Vector3::Scale(c.scale, p), 1e-4f));
        }
        EXPECT_TRUE(Near(m.GetPosition(), c.pos));
        EXPECT_TRUE(m.ValidTRS());
        // A rotation has determinant 1, so only the scale counts: 2 * 3 * 0.5 = 3 for the third
        // case, and -2 for the mirrored one.
        EXPECT_NEAR(m.determinant(), c.scale.x * c.scale.y * c.scale.z, 1e-3f);
        // Decomposition gives back something that rebuilds the same matrix.
        const Matrix4x4 rebuilt = Matrix4x4::TRS(m.GetPosition(), m.rotation(), m.lossyScale());
        EXPECT_TRUE(rebuilt == m);
        // A mirrored matrix can be split into scale and rotation in several ways, because the
        // negative sign may sit on another axis with a different rotation. Only the rebuilt matrix
        // is compared then.
        if (c.scale.x > 0) {
            EXPECT_TRUE(SameRotation(m.rotation(), q));
            EXPECT_TRUE(Near(m.lossyScale(), c.scale, 1e-4f));
        }
    }
}

TEST(Matrix4x4, ProductsTransposeAndSingularInverse) {
    const Matrix4x4 a = Matrix4x4::TRS(Vector3(1, 2, 3), Quaternion::Euler(10, 20, 30), Vector3(1, 2, 1));
    const Matrix4x4 b = Matrix4x4::Perspective(60, 1.5f, 0.3f, 100);
    const Vector4 v(0.5f, -1, -4, 1);
    EXPECT_TRUE(Near((a * b) * v, a * (b * v), 1e-4f));
    EXPECT_TRUE(Near(a.transpose().GetRow(2), a.GetColumn(2)));
    EXPECT_TRUE(a.transpose().transpose() == a);
    EXPECT_FLOAT_EQ(Matrix4x4::Scale(Vector3(2, 3, 4)).determinant(), 24.0f);
    // A flattened axis makes the determinant 0; the inverse is then the zero matrix, not an
    // exception or NaN.
    EXPECT_TRUE(Matrix4x4::Scale(Vector3(1, 0, 1)).inverse() == Matrix4x4::zero);
    // The perspective matrix changes w, so this round trip works only if MultiplyPoint divides by
    // w in both directions.
    EXPECT_TRUE(Near(b.inverse().MultiplyPoint(b.MultiplyPoint(Vector3(1, 2, -10))), Vector3(1, 2, -10), 1e-3f));
}

TEST(Matrix4x4, ValidTrsRejectsShearAndZeroScale) {
    Matrix4x4 shear = Matrix4x4::identity;
    // The y column becomes (0.5, 1, 0), which is no longer perpendicular to the x column.
    shear.m01 = 0.5f;
    EXPECT_FALSE(shear.ValidTRS());
    EXPECT_FALSE(Matrix4x4::Scale(Vector3(1, 0, 1)).ValidTRS());
    // A projection takes w from z, so its bottom row is not (0, 0, 0, 1) as a TRS matrix needs.
    EXPECT_FALSE(Matrix4x4::Perspective(60, 1, 1, 10).ValidTRS());
    EXPECT_TRUE(Matrix4x4::identity.ValidTRS());
}

TEST(Matrix4x4, PerspectiveMapsTheFrustumToClipSpace) {
    // 90 degrees vertical, twice as wide: the near plane at z = -1 spans x in [-2, 2], y in [-1, 1].
    const Matrix4x4 p = Matrix4x4::Perspective(90.0f, 2.0f, 1.0f, 100.0f);
    struct Case {
        Vector3 view;
        Vector3 ndc;
    };
    // Depth is not linear in z. For z = -10 it is (101 * 10 - 200) / 99 / 10 = 81 / 99, although
    // the point is only a tenth of the way to the far plane.
    const Case cases[] = {
        {{0, 0, -1}, {0, 0, -1}},
        {{0, 0, -100}, {0, 0, 1}},
        {{2, 1, -1}, {1, 1, -1}},
        {{-200, -100, -100}, {-1, -1, 1}},
        {{10, 0, -10}, {0.5f, 0, 81.0f / 99.0f}},
    };
    for (const Case& c : cases) EXPECT_TRUE(Near(p.MultiplyPoint(c.view), c.ndc, 1e-4f));
    const Vector4 clip = p * Vector4(0, 0, -50, 1);
    // Clip w is the distance in front of the camera, the divisor that MultiplyPoint applies.
    EXPECT_FLOAT_EQ(clip.w, 50.0f);
}

TEST(Matrix4x4, OrthoMapsTheBoxToClipSpace) {
    const Matrix4x4 o = Matrix4x4::Ortho(-2, 2, -1, 1, 0.1f, 10);
    struct Case {
        Vector3 view;
        Vector3 ndc;
    };
    // Orthographic depth is linear, so the midpoint (0.1 + 10) / 2 = 5.05 maps to 0.
    const Case cases[] = {{{2, 1, -0.1f}, {1, 1, -1}},
                          {{-2, -1, -10}, {-1, -1, 1}},
                          {{0, 0, -5.05f}, {0, 0, 0}},
                          {{1, -0.5f, -0.1f}, {0.5f, -0.5f, -1}}};
    for (const Case& c : cases) EXPECT_TRUE(Near(o.MultiplyPoint(c.view), c.ndc, 1e-5f));
    const Matrix4x4 offCenter = Matrix4x4::Ortho(0, 10, 0, 5, -1, 1);
    EXPECT_TRUE(Near(offCenter.MultiplyPoint(Vector3(5, 2.5f, 0)), Vector3(0, 0, 0), 1e-5f));
}

TEST(Matrix4x4, DegenerateProjectionsAreLoggedAndGiveIdentity) {
    // The capture must exist before the calls below so that their errors land in it.
    ScopedLogCapture log;
    // Near equal to far, a zero field of view and left equal to right would each lead to a
    // division by zero. Each call logs one error, hence the count of 3.
    EXPECT_TRUE(Matrix4x4::Perspective(60, 1, 5, 5).isIdentity());
    EXPECT_TRUE(Matrix4x4::Perspective(0, 1, 1, 5).isIdentity());
    EXPECT_TRUE(Matrix4x4::Ortho(1, 1, 0, 1, 0, 1).isIdentity());
    EXPECT_EQ(log->Count(LogType::Error), 3u);
    EXPECT_TRUE(log->Contains(LogType::Error, "Matrix4x4.Perspective"));
}

TEST(Matrix4x4, LookAtPlacesAnObjectFacingTheTarget) {
    EXPECT_TRUE(Matrix4x4::LookAt(Vector3::zero, Vector3(0, 0, 5), Vector3::up).isIdentity());
    const Matrix4x4 m = Matrix4x4::LookAt(Vector3(1, 2, 3), Vector3(4, 2, 3), Vector3::up);
    // The matrix takes local space to world space, unlike a view matrix. The target is 3 units
    // away along x, so local forward times 3 lands on it.
    EXPECT_TRUE(Near(m.MultiplyPoint3x4(Vector3::forward * 3.0f), Vector3(4, 2, 3), 1e-5f));
    EXPECT_TRUE(Near(m.MultiplyVector(Vector3::up), Vector3::up, 1e-5f));
}

}  // namespace
}  // namespace Engine
