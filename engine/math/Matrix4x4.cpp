/*
 * Builds, inverts and takes apart 4x4 transforms and projections. TRS is the common builder:
 * Rotate and LookAt go through it, and it takes its axis columns from RotationBasis. rotation and
 * lossyScale undo TRS and belong together, since a mirror is moved into the X scale and kept out
 * of the rotation. inverse and determinant use the same cofactor expansion, carried out in double
 * and rounded to float only at the end.
 */
#include "engine/math/Matrix4x4.h"

#include <cmath>

#include "engine/Debug.h"

namespace Engine {

namespace {

// The upper-left 3x3 of the rotation matrix of q.
void RotationBasis(Quaternion q, Vector3& c0, Vector3& c1, Vector3& c2) {
    // q must be unit length, as nothing normalizes it here. The terms match those of Quaternion *
    // Vector3, so both ways of rotating agree. For 90 degrees about Z, q = (0, 0, 0.7071, 0.7071)
    // gives zz = wz = 1, so c0 = (0, 1, 0) and c1 = (-1, 0, 0).
    const float x2 = q.x * 2.0f, y2 = q.y * 2.0f, z2 = q.z * 2.0f;
    const float xx = q.x * x2, yy = q.y * y2, zz = q.z * z2;
    const float xy = q.x * y2, xz = q.x * z2, yz = q.y * z2;
    const float wx = q.w * x2, wy = q.w * y2, wz = q.w * z2;
    c0 = {1.0f - (yy + zz), xy + wz, xz - wy};
    c1 = {xy - wz, 1.0f - (xx + zz), yz + wx};
    c2 = {xz + wy, yz - wx, 1.0f - (xx + yy)};
}

double Det3(const Matrix4x4& m) {
    const double a = m.m00, b = m.m01, c = m.m02;
    const double d = m.m10, e = m.m11, f = m.m12;
    const double g = m.m20, h = m.m21, i = m.m22;
    return a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
}

}  // namespace

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    const Vector3 r = MultiplyPoint3x4(p);
    // An affine bottom row (0, 0, 0, 1) gives a divisor of 1 and leaves r as it is. Under a
    // Perspective matrix the divisor is -p.z, so p.z must not be 0.
    const float w = 1.0f / (m30 * p.x + m31 * p.y + m32 * p.z + m33);
    return r * w;
}

Matrix4x4 Matrix4x4::inverse() const {
    double a[16];
    for (int i = 0; i < 16; ++i) a[i] = (*this)[i];
    // Column-major: a[row + col * 4]. Cofactor expansion by 2x2 sub-determinants.
    auto at = [&a](int row, int col) { return a[row + col * 4]; };
    // s0..s5 are the minors of rows 0 and 1, c0..c5 those of rows 2 and 3, for column pairs 01,
    // 02, 03, 12, 13, 23. In det each s meets the c of the two remaining columns, so their indices
    // add up to 5.
    const double s0 = at(0, 0) * at(1, 1) - at(1, 0) * at(0, 1);
    const double s1 = at(0, 0) * at(1, 2) - at(1, 0) * at(0, 2);
    const double s2 = at(0, 0) * at(1, 3) - at(1, 0) * at(0, 3);
    const double s3 = at(0, 1) * at(1, 2) - at(1, 1) * at(0, 2);
    const double s4 = at(0, 1) * at(1, 3) - at(1, 1) * at(0, 3);
    const double s5 = at(0, 2) * at(1, 3) - at(1, 2) * at(0, 3);
    const double c5 = at(2, 2) * at(3, 3) - at(3, 2) * at(2, 3);
    const double c4 = at(2, 1) * at(3, 3) - at(3, 1) * at(2, 3);
    const double c3 = at(2, 1) * at(3, 2) - at(3, 1) * at(2, 2);
    const double c2 = at(2, 0) * at(3, 3) - at(3, 0) * at(2, 3);
    const double c1 = at(2, 0) * at(3, 2) - at(3, 0) * at(2, 2);
    const double c0 = at(2, 0) * at(3, 1) - at(3, 0) * at(2, 1);
    const double det = s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0;
    // The zero test is exact, so small scales still invert: 1e-5 on each axis has det 1e-15 and
    // passes. A NaN or infinite element makes det non-finite and ends here too.
    if (det == 0.0 || !std::isfinite(det)) return zero;
    const double inv = 1.0 / det;

    double r[4][4];  // r[row][col]
    // Adjugate over determinant: each entry is the cofactor of the transposed position. For
    // Scale(2, 3, 4), c5 = 4 and det = 24, so r[0][0] = 3 * 4 / 24 = 0.5.
    r[0][0] = (at(1, 1) * c5 - at(1, 2) * c4 + at(1, 3) * c3) * inv;
    r[0][1] = (-at(0, 1) * c5 + at(0, 2) * c4 - at(0, 3) * c3) * inv;
    r[0][2] = (at(3, 1) * s5 - at(3, 2) * s4 + at(3, 3) * s3) * inv;
    r[0][3] = (-at(2, 1) * s5 + at(2, 2) * s4 - at(2, 3) * s3) * inv;
    r[1][0] = (-at(1, 0) * c5 + at(1, 2) * c2 - at(1, 3) * c1) * inv;
    r[1][1] = (at(0, 0) * c5 - at(0, 2) * c2 + at(0, 3) * c1) * inv;
    r[1][2] = (-at(3, 0) * s5 + at(3, 2) * s2 - at(3, 3) * s1) * inv;
    r[1][3] = (at(2, 0) * s5 - at(2, 2) * s2 + at(2, 3) * s1) * inv;
    r[2][0] = (at(1, 0) * c4 - at(1, 1) * c2 + at(1, 3) * c0) * inv;
    r[2][1] = (-at(0, 0) * c4 + at(0, 1) * c2 - at(0, 3) * c0) * inv;
    r[2][2] = (at(3, 0) * s4 - at(3, 1) * s2 + at(3, 3) * s0) * inv;
    r[2][3] = (-at(2, 0) * s4 + at(2, 1) * s2 - at(2, 3) * s0) * inv;
    r[3][0] = (-at(1, 0) * c3 + at(1, 1) * c1 - at(1, 2) * c0) * inv;
    r[3][1] = (at(0, 0) * c3 - at(0, 1) * c1 + at(0, 2) * c0) * inv;
    r[3][2] = (-at(3, 0) * s3 + at(3, 1) * s1 - at(3, 2) * s0) * inv;
    r[3][3] = (at(2, 0) * s3 - at(2, 1) * s1 + at(2, 2) * s0) * inv;

    Matrix4x4 out;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) out(row, col) = static_cast<float>(r[row][col]);
    return out;
}

float Matrix4x4::determinant() const {
    double a[16];
    for (int i = 0; i < 16; ++i) a[i] = (*this)[i];
    auto at = [&a](int row, int col) { return a[row + col * 4]; };
    const double s0 = at(0, 0) * at(1, 1) - at(1, 0) * at(0, 1);
    const double s1 = at(0, 0) * at(1, 2) - at(1, 0) * at(0, 2);
    const double s2 = at(0, 0) * at(1, 3) - at(1, 0) * at(0, 3);
    const double s3 = at(0, 1) * at(1, 2) - at(1, 1) * at(0, 2);
    const double s4 = at(0, 1) * at(1, 3) - at(1, 1) * at(0, 3);
    const double s5 = at(0, 2) * at(1, 3) - at(1, 2) * at(0, 3);
    const double c5 = at(2, 2) * at(3, 3) - at(3, 2) * at(2, 3);
    const double c4 = at(2, 1) * at(3, 3) - at(3, 1) * at(2, 3);
    const double c3 = at(2, 1) * at(3, 2) - at(3, 1) * at(2, 2);
    const double c2 = at(2, 0) * at(3, 3) - at(3, 0) * at(2, 3);
    const double c1 = at(2, 0) * at(3, 2) - at(3, 0) * at(2, 2);
    const double c0 = at(2, 0) * at(3, 1) - at(3, 0) * at(2, 1);
    // Rounding to float can give 0 where inverse, which tests the double, still succeeds: a scale
    // of 1e-16 on each axis has determinant 1e-48, below the float range.
    return static_cast<float>(s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0);
}

bool Matrix4x4::isIdentity() const {
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col)
            if (!Mathf::Approximately((*this)(row, col), row == col ? 1.0f : 0.0f)) return false;
    return true;
}

bool Matrix4x4::ValidTRS() const {
    // NaN has to be ruled out first: it compares false against the tolerances below and would pass
    // them.
    for (int i = 0; i < 16; ++i)
        if (!std::isfinite((*this)[i])) return false;
    constexpr float kTolerance = 1e-5f;
    if (std::fabs(m30) > kTolerance || std::fabs(m31) > kTolerance || std::fabs(m32) > kTolerance ||
        std::fabs(m33 - 1.0f) > kTolerance)
        return false;
    const Vector3 c[3] = {{m00, m10, m20}, {m01, m11, m21}, {m02, m12, m22}};
    float len[3];
    for (int i = 0; i < 3; ++i) {
        len[i] = c[i].magnitude();
        if (len[i] < 1e-6f) return false;
    }
    // The quotient is the cosine between two columns, so scale cancels and shear remains. Columns
    // (1, 0, 0) and (0.1, 1, 0) give about 0.1 and fail. The determinant's sign is not tested, so
    // mirrored matrices pass.
    for (int i = 0; i < 3; ++i)
        for (int j = i + 1; j < 3; ++j)
            if (std::fabs(Vector3::Dot(c[i], c[j]) / (len[i] * len[j])) > 1e-4f) return false;
    return true;
}

// LookRotation rebuilds the X axis from the other two, so a mirrored matrix still yields a proper
// rotation.
Quaternion Matrix4x4::rotation() const {
    // Forward and up columns fix the rotation; their lengths (the scale) do not matter.
    return Quaternion::LookRotation({m02, m12, m22}, {m01, m11, m21});
}

Vector3 Matrix4x4::lossyScale() const {
    Vector3 s{Vector3(m00, m10, m20).magnitude(), Vector3(m01, m11, m21).magnitude(),
              Vector3(m02, m12, m22).magnitude()};
    // Puts the mirror on X to match rotation(). Scale(1, -2, 1) reads back as (-1, 2, 1) with a
    // half turn about Z, and their product is the same matrix.
    if (Det3(*this) < 0.0) s.x = -s.x;
    return s;
}

Matrix4x4 Matrix4x4::TRS(Vector3 pos, Quaternion q, Vector3 s) {
    Vector3 c0, c1, c2;
    RotationBasis(q, c0, c1, c2);
    // Scaling whole columns equals R * S, so the scale acts along the object's own axes.
    return {Vector4(c0 * s.x, 0.0f), Vector4(c1 * s.y, 0.0f), Vector4(c2 * s.z, 0.0f), Vector4(pos, 1.0f)};
}

Matrix4x4 Matrix4x4::Rotate(Quaternion q) { return TRS(Vector3::zero, q, Vector3::one); }

Matrix4x4 Matrix4x4::Perspective(float fov, float aspect, float zNear, float zFar) {
    // The range test is negated so that a NaN fov is rejected as well.
    if (!(fov > 0.0f && fov < 180.0f) || aspect == 0.0f || zNear == zFar) {
        Debug::LogErrorFormat(
            "Matrix4x4.Perspective: invalid projection (fov {0}, aspect {1}, near {2}, far {3}); using identity.", fov,
            aspect, zNear, zFar);
        return identity;
    }
    const float f = 1.0f / std::tan(fov * Mathf::Deg2Rad * 0.5f);
    Matrix4x4 m = zero;
    m.m00 = f / aspect;
    m.m11 = f;
    // Chosen so that depth is -1 at the near plane and 1 at the far plane after the divide. With
    // near 1 and far 3, m22 = -2 and m23 = -3: z = -3 gives (6 - 3) / 3 = 1.
    m.m22 = (zFar + zNear) / (zNear - zFar);
    m.m23 = 2.0f * zFar * zNear / (zNear - zFar);
    // Makes clip w equal to -z, positive in front of the camera. m33 has to stay 0 for this, hence
    // the start from zero.
    m.m32 = -1.0f;
    return m;
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    if (left == right || bottom == top || zNear == zFar) {
        Debug::LogErrorFormat(
            "Matrix4x4.Ortho: empty box (left {0}, right {1}, bottom {2}, top {3}, near {4}, far {5}); using identity.",
            left, right, bottom, top, zNear, zFar);
        return identity;
    }
    Matrix4x4 m;
    m.m00 = 2.0f / (right - left);
    m.m11 = 2.0f / (top - bottom);
    // Negative because the view looks down -Z. With near 1 and far 3, m22 = -1 and m23 = -2, so z
    // = -1 maps to -1 and z = -3 to 1.
    m.m22 = -2.0f / (zFar - zNear);
    m.m03 = -(right + left) / (right - left);
    m.m13 = -(top + bottom) / (top - bottom);
    m.m23 = -(zFar + zNear) / (zFar - zNear);
    return m;
}

// The object's +Z axis points at the target, unlike view space, which looks down -Z. When from
// equals to, LookRotation falls back to identity and only the translation remains.
Matrix4x4 Matrix4x4::LookAt(Vector3 from, Vector3 to, Vector3 up) {
    return TRS(from, Quaternion::LookRotation(to - from, up), Vector3::one);
}

}  // namespace Engine
