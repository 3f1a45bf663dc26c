/*
 * Builds rotations from Euler angles, an axis, directions or a basis, reads them back, and blends
 * between them. LookRotation makes an orthonormal basis for FromBasis and falls back to
 * FromToRotation when the up vector gives no usable side axis. Slerp, Lerp and RotateTowards end
 * in the unclamped blends, which flip the sign of one input when needed and normalize the result.
 * Degenerate input mostly ends in identity instead of NaN.
 */
#include "engine/math/Quaternion.h"

#include <cmath>

namespace Engine {

namespace {

constexpr double kRadToDeg = 57.295779513082320876798154814105;
constexpr double kDegToRad = 0.017453292519943295769236907684886;

// Degrees wrapped into [0, 360) in float.
float WrapDegrees(double degrees) {
    // fmod keeps the sign of its input, so -90 stays -90 and needs the added turn to become 270.
    double r = std::fmod(degrees, 360.0);
    if (r < 0.0) r += 360.0;
    // A tiny negative angle such as -1e-9 becomes 359.999999999, which rounds to 360.0f; it is
    // returned as 0 to keep the range half open.
    const float f = static_cast<float>(r);
    return (f >= 360.0f || f < 0.0f) ? 0.0f : f;
}

// Some unit vector perpendicular to the unit vector n.
Vector3 PerpendicularTo(Vector3 n) {
    // Picks the coordinate plane in which n has at least about half its squared length, so the
    // square root is never near zero. n = (0, 0, 1) gives (0, -1, 0).
    if (std::fabs(n.z) > 0.70710678f) {
        const float k = 1.0f / std::sqrt(n.y * n.y + n.z * n.z);
        return {0.0f, -n.z * k, n.y * k};
    }
    const float k = 1.0f / std::sqrt(n.x * n.x + n.y * n.y);
    return {-n.y * k, n.x * k, 0.0f};
}

// Rotation whose columns are the given orthonormal basis (right, up, forward).
Quaternion FromBasis(Vector3 r, Vector3 u, Vector3 f) {
    const double m00 = r.x, m10 = r.y, m20 = r.z;
    const double m01 = u.x, m11 = u.y, m21 = u.z;
    const double m02 = f.x, m12 = f.y, m22 = f.z;
    const double trace = m00 + m11 + m22;
    double qx, qy, qz, qw;
    // Each branch solves first for a component that is large in magnitude, with s equal to four
    // times it, so the divisions stay well conditioned. A half turn about X has m00 = 1, m11 = m22
    // = -1 and trace -1: the second branch gets s = 4, qx = 1 and qw = 0.
    if (trace > 0.0) {
        const double s = std::sqrt(trace + 1.0) * 2.0;
        qw = 0.25 * s;
        qx = (m21 - m12) / s;
        qy = (m02 - m20) / s;
        qz = (m10 - m01) / s;
    } else if (m00 > m11 && m00 > m22) {
        const double s = std::sqrt(1.0 + m00 - m11 - m22) * 2.0;
        qw = (m21 - m12) / s;
        qx = 0.25 * s;
        qy = (m01 + m10) / s;
        qz = (m02 + m20) / s;
    } else if (m11 > m22) {
        const double s = std::sqrt(1.0 + m11 - m00 - m22) * 2.0;
        qw = (m02 - m20) / s;
        qx = (m01 + m10) / s;
        qy = 0.25 * s;
        qz = (m12 + m21) / s;
    } else {
        const double s = std::sqrt(1.0 + m22 - m00 - m11) * 2.0;
        qw = (m10 - m01) / s;
        qx = (m02 + m20) / s;
        qy = (m12 + m21) / s;
        qz = 0.25 * s;
    }
    // Removes the small length error left by a basis that was rounded to float.
    const double n = std::sqrt(qx * qx + qy * qy + qz * qz + qw * qw);
    return {static_cast<float>(qx / n), static_cast<float>(qy / n), static_cast<float>(qz / n),
            static_cast<float>(qw / n)};
}

}  // namespace

Quaternion Quaternion::Euler(float ex, float ey, float ez) {
    // q = qy * qx * qz with half angles a (yaw), b (pitch), c (roll).
    const double a = ey * kDegToRad * 0.5, b = ex * kDegToRad * 0.5, c = ez * kDegToRad * 0.5;
    // For ey = 90 alone, a is 45 degrees and the result is (0, 0.7071, 0, 0.7071).
    const double sa = std::sin(a), ca = std::cos(a);
    const double sb = std::sin(b), cb = std::cos(b);
    const double sc = std::sin(c), cc = std::cos(c);
    return {static_cast<float>(ca * sb * cc + sa * cb * sc), static_cast<float>(sa * cb * cc - ca * sb * sc),
            static_cast<float>(ca * cb * sc - sa * sb * cc), static_cast<float>(ca * cb * cc + sa * sb * sc)};
}

Vector3 Quaternion::eulerAngles() const {
    double qx = x, qy = y, qz = z, qw = w;
    const double n = std::sqrt(qx * qx + qy * qy + qz * qz + qw * qw);
    // Written as !(n > 0.0) so that NaN is caught along with zero length.
    if (!(n > 0.0) || !std::isfinite(n)) return Vector3::zero;
    qx /= n;
    qy /= n;
    qz /= n;
    qw /= n;
    // With q = qy * qx * qz and half angles a, b, c:
    //   w + x = cos(a - c)(cos b + sin b)   y - z = sin(a - c)(cos b + sin b)
    //   w - x = cos(a + c)(cos b - sin b)   y + z = sin(a + c)(cos b - sin b)
    // which stays well conditioned right up to the poles.
    const double p = std::hypot(qw + qx, qy - qz);  // |cos b + sin b|
    const double m = std::hypot(qw - qx, qy + qz);  // |cos b - sin b|
    // p - m is 2 sin b and p + m is 2 cos b, both from non-negative lengths, so pitch lies in
    // [-90, 90]. After wrapping, a pitch of -30 reads as 330.
    const double pitch = 2.0 * std::atan2(p - m, p + m);
    double diff = std::atan2(qy - qz, qw + qx);  // a - c
    double sum = std::atan2(qy + qz, qw - qx);   // a + c
    // At a pole one of the two pairs shrinks to zero and its atan2 is only noise, so the other
    // angle is used for both.
    constexpr double kPole = 1e-6;
    if (m < kPole)
        sum = diff;  // pitch +90: only yaw - roll is defined; roll is 0
    else if (p < kPole)
        diff = sum;  // pitch -90: only yaw + roll is defined; roll is 0
    // a and c are half angles, so the sum and difference give the full yaw and roll without a
    // further factor of 2.
    const double yaw = sum + diff;
    const double roll = sum - diff;
    return {WrapDegrees(pitch * kRadToDeg), WrapDegrees(yaw * kRadToDeg), WrapDegrees(roll * kRadToDeg)};
}

void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const {
    const Quaternion q = Normalize(*this);
    const float s = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z);
    if (s < 1e-7f) {
        angle = 0.0f;
        axis = Vector3::right;
        return;
    }
    // atan2 stays accurate for small angles and accepts a negative w, so angles above 180 are
    // kept: (0, 0, 0.7071, -0.7071) reads as 270 degrees about Z.
    angle = 2.0f * std::atan2(s, q.w) * Mathf::Rad2Deg;
    axis = {q.x / s, q.y / s, q.z / s};
}

Quaternion Quaternion::AngleAxis(float angle, Vector3 axis) {
    const float mag = axis.magnitude();
    if (mag < Vector3::kEpsilon || !std::isfinite(mag)) return identity;
    const double half = angle * kDegToRad * 0.5;
    // Dividing by mag here lets the axis have any usable length.
    const float s = static_cast<float>(std::sin(half)) / mag;
    return {axis.x * s, axis.y * s, axis.z * s, static_cast<float>(std::cos(half))};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 upwards) {
    const float mag = forward.magnitude();
    if (mag < Vector3::kEpsilon || !std::isfinite(mag)) return identity;
    const Vector3 f = forward / mag;
    Vector3 r = Vector3::Cross(upwards, f);
    const float rMag = r.magnitude();
    // The side axis vanishes when upwards is zero or parallel to forward. The fallback still aims
    // forward correctly, but upwards no longer decides the roll.
    if (rMag < Vector3::kEpsilon || !std::isfinite(rMag)) return FromToRotation(Vector3::forward, f);
    r = r / rMag;
    // Recomputing up makes the basis orthonormal, so upwards need not be perpendicular: forward
    // (0, 0, 1) with upwards (0, 1, 1) gives u = (0, 1, 0).
    const Vector3 u = Vector3::Cross(f, r);
    return FromBasis(r, u, f);
}

Quaternion Quaternion::FromToRotation(Vector3 fromDirection, Vector3 toDirection) {
    const Vector3 a = fromDirection.normalized();
    const Vector3 b = toDirection.normalized();
    if (a == Vector3::zero || b == Vector3::zero) return identity;
    const float d = Vector3::Dot(a, b);
    if (d >= 1.0f - kEpsilon) return identity;
    // For opposite directions both the cross product and 1 + d approach zero, leaving no axis. Any
    // perpendicular one serves for a half turn, which has w = 0.
    if (d <= -1.0f + kEpsilon) {
        const Vector3 axis = PerpendicularTo(a);
        return {axis.x, axis.y, axis.z, 0.0f};
    }
    const Vector3 c = Vector3::Cross(a, b);
    // The cross product has length sin and w is 1 + cos of the full angle, which normalize to the
    // sine and cosine of the half angle. From X to Y this is (0, 0, 1, 1), or 90 degrees about Z.
    return Normalize({c.x, c.y, c.z, 1.0f + d});
}

Quaternion Quaternion::Inverse(Quaternion q) {
    const float n = Dot(q, q);
    // Dividing by the squared length gives a true inverse for non-unit input too: (0, 0, 0, 2)
    // becomes (0, 0, 0, 0.5). A zero or non-finite length falls through to the plain conjugate.
    if (n > 0.0f && std::isfinite(n)) return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
    return {-q.x, -q.y, -q.z, q.w};
}

Quaternion Quaternion::Normalize(Quaternion q) {
    const float mag = std::sqrt(Dot(q, q));
    if (mag < Mathf::Epsilon || !std::isfinite(mag)) return identity;
    return {q.x / mag, q.y / mag, q.z / mag, q.w / mag};
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    // q and -q are the same rotation, so the tolerance applies to |dot| as well.
    const float dot = std::fabs(Dot(a, b));
    // With unit inputs this cutoff is about 0.16 degrees. RotateTowards relies on the exact 0.
    if (dot > 1.0f - kEpsilon) return 0.0f;
    return std::acos(Mathf::Min(dot, 1.0f)) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    double dot = Dot(a, b);
    double sign = 1.0;
    if (dot < 0.0) {  // take the short way round
        dot = -dot;
        sign = -1.0;
    }
    double wa, wb;
    // Below about 1.8 degrees of theta the sine divisor gets close to zero, and linear weights are
    // nearly the same.
    if (dot > 0.9995) {
        wa = 1.0 - t;
        wb = t;
    } else {
        const double theta = std::acos(dot);
        const double s = std::sin(theta);
        wa = std::sin((1.0 - t) * theta) / s;
        wb = std::sin(t * theta) / s;
    }
    // Blends towards -b, the same rotation. At t = 1 the result can therefore be -b, which
    // operator== does not treat as equal to b.
    wb *= sign;
    return Normalize({static_cast<float>(a.x * wa + b.x * wb), static_cast<float>(a.y * wa + b.y * wb),
                      static_cast<float>(a.z * wa + b.z * wb), static_cast<float>(a.w * wa + b.w * wb)});
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

// Blends along the chord, so the turning speed is uneven: a quarter of the way through a 90 degree
// turn gives about 21.6 degrees, where SlerpUnclamped gives 22.5.
Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t) {
    const float wb = Dot(a, b) < 0.0f ? -t : t;
    const float wa = 1.0f - t;
    return Normalize({a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb});
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    // Avoids dividing by zero below and lands on `to` itself.
    if (angle == 0.0f) return to;
    // With 90 degrees left and a limit of 30, t is 1/3. The cap at 1 prevents overshoot, while a
    // negative limit gives a negative t and turns away from `to`.
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

}  // namespace Engine
