/*
 * Implements the Vector3 operations built on square roots and trigonometry. Slerp and
 * RotateTowards split each vector into a unit direction and a length, turn the direction with
 * SlerpDirections and scale it by a length changed separately. AnyPerpendicular supplies an axis
 * where the input does not determine one. ClampMagnitude and SmoothDamp forward to VectorOps.
 */
#include "engine/math/Vector3.h"

#include "engine/math/VectorOps.h"

namespace Engine {

namespace {

// Some unit vector perpendicular to the unit vector n.
Vector3 AnyPerpendicular(Vector3 n) {
    // Uses the pair of components whose squares sum to at least about 0.5, so the root is never
    // near zero. For (0, 0, 1) this gives (0, -1, 0).
    if (std::fabs(n.z) > 0.70710678f) {
        const float k = 1.0f / std::sqrt(n.y * n.y + n.z * n.z);
        return {0.0f, -n.z * k, n.y * k};
    }
    const float k = 1.0f / std::sqrt(n.x * n.x + n.y * n.y);
    return {-n.y * k, n.x * k, 0.0f};
}

// Rotates unit vector a towards unit vector b by the fraction t of the angle between them.
Vector3 SlerpDirections(Vector3 a, Vector3 b, float t) {
    const float dot = Mathf::Clamp(Vector3::Dot(a, b), -1.0f, 1.0f);
    // Within about 1.8 degrees the perpendicular part below is too small to normalise accurately,
    // and a straight blend is nearly the same arc.
    if (dot > 0.9995f) return Vector3::Normalize(Vector3::LerpUnclamped(a, b, t));
    const float theta = std::acos(dot) * t;
    // Removes the part of b along a, leaving the direction in which a turns towards b.
    Vector3 relative = b - a * dot;
    // a and b are opposite here, so every plane through a would do; pick one.
    if (relative.sqrMagnitude() < 1e-12f)
        relative = AnyPerpendicular(a);
    else
        relative = relative / relative.magnitude();
    // For right and up at t = 0.5, theta is 45 degrees and the result is about (0.707, 0.707, 0).
    return a * std::cos(theta) + relative * std::sin(theta);
}

}  // namespace

Vector3 Vector3::Normalize(Vector3 value) {
    const float mag = value.magnitude();
    if (mag > kEpsilon) return value / mag;
    return zero;
}

Vector3 Vector3::Slerp(Vector3 a, Vector3 b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vector3 Vector3::SlerpUnclamped(Vector3 a, Vector3 b, float t) {
    const float magA = a.magnitude();
    const float magB = b.magnitude();
    // A vector this short has no usable direction to rotate, so blend in a straight line.
    if (magA < kEpsilon || magB < kEpsilon) return LerpUnclamped(a, b, t);
    const float mag = magA + (magB - magA) * t;
    return SlerpDirections(a / magA, b / magB, t) * mag;
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
    const Vector3 toVector = target - current;
    const float sqDist = toVector.sqrMagnitude();
    if (sqDist == 0.0f || (maxDistanceDelta >= 0.0f && sqDist <= maxDistanceDelta * maxDistanceDelta)) return target;
    const float dist = std::sqrt(sqDist);
    return current + toVector / dist * maxDistanceDelta;
}

Vector3 Vector3::RotateTowards(Vector3 current, Vector3 target, float maxRadiansDelta, float maxMagnitudeDelta) {
    const float magA = current.magnitude();
    const float magB = target.magnitude();
    if (magA < kEpsilon || magB < kEpsilon) return MoveTowards(current, target, maxMagnitudeDelta);
    const Vector3 a = current / magA;
    const Vector3 b = target / magB;
    const float angle = std::acos(Mathf::Clamp(Dot(a, b), -1.0f, 1.0f));
    // Turns the angle limit into a fraction: 0.5 of 2 radians is 0.25. The cap at 1 prevents
    // overshooting, and an angle of 0 skips the division.
    const float t = angle > 0.0f ? Mathf::Min(1.0f, maxRadiansDelta / angle) : 1.0f;
    return SlerpDirections(a, b, t) * Mathf::MoveTowards(magA, magB, maxMagnitudeDelta);
}

float Vector3::Angle(Vector3 from, Vector3 to) {
    const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < kEpsilonNormalSqrt) return 0.0f;
    const float dot = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(dot) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    const float unsignedAngle = Angle(from, to);
    // Positive when the cross product points to the same side as axis: right to up about forward
    // is +90, about back -90.
    const float sign = Mathf::Sign(Dot(axis, Cross(from, to)));
    return unsignedAngle * sign;
}

Vector3 Vector3::Project(Vector3 vector, Vector3 onNormal) {
    const float sqrMag = Dot(onNormal, onNormal);
    if (sqrMag < Mathf::Epsilon) return zero;
    return onNormal * (Dot(vector, onNormal) / sqrMag);
}

Vector3 Vector3::ProjectOnPlane(Vector3 vector, Vector3 planeNormal) {
    const float sqrMag = Dot(planeNormal, planeNormal);
    // A nearly zero normal defines no plane, so nothing is removed.
    if (sqrMag < Mathf::Epsilon) return vector;
    return vector - planeNormal * (Dot(vector, planeNormal) / sqrMag);
}

Vector3 Vector3::ClampMagnitude(Vector3 vector, float maxLength) {
    return VectorOps::ClampMagnitude(vector, maxLength);
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime, float maxSpeed,
                            float deltaTime) {
    return VectorOps::SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

void Vector3::OrthoNormalize(Vector3& normal, Vector3& tangent) {
    normal = Normalize(normal);
    // normal takes precedence: it keeps its direction, and only one too short to normalise is
    // replaced.
    if (normal == zero) normal = right;
    tangent = tangent - normal * Dot(normal, tangent);
    const float mag = tangent.magnitude();
    tangent = mag > kEpsilon ? tangent / mag : AnyPerpendicular(normal);
}

void Vector3::OrthoNormalize(Vector3& normal, Vector3& tangent, Vector3& binormal) {
    OrthoNormalize(normal, tangent);
    // Subtracting both parts is correct only once normal and tangent are unit length and
    // perpendicular, so the call above must come first.
    binormal = binormal - normal * Dot(normal, binormal) - tangent * Dot(tangent, binormal);
    const float mag = binormal.magnitude();
    // A usable binormal keeps its own side of the plane; only the fallback takes its side from the
    // cross product.
    binormal = mag > kEpsilon ? binormal / mag : Cross(normal, tangent);
}

}  // namespace Engine
