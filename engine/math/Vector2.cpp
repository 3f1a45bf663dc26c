/*
 * Implements the Vector2 operations built on square roots and arc cosines, and forwards length
 * clamping and damping to VectorOps.
 */
#include "engine/math/Vector2.h"

#include "engine/math/VectorOps.h"

namespace Engine {

Vector2 Vector2::normalized() const {
    Vector2 v = *this;
    v.Normalize();
    return v;
}

void Vector2::Normalize() {
    const float mag = magnitude();
    // A length of zero must not reach the division; a NaN length fails this test too and gives
    // zero.
    if (mag > kEpsilon)
        *this /= mag;
    else
        *this = zero;
}

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
    const Vector2 toVector = target - current;
    const float sqDist = toVector.sqrMagnitude();
    // A negative step never snaps to the target; it moves away from it. The zero test comes first
    // so that the division by dist below cannot be 0 / 0.
    if (sqDist == 0.0f || (maxDistanceDelta >= 0.0f && sqDist <= maxDistanceDelta * maxDistanceDelta)) return target;
    const float dist = std::sqrt(sqDist);
    return current + toVector / dist * maxDistanceDelta;
}

float Vector2::Angle(Vector2 from, Vector2 to) {
    const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < kEpsilonNormalSqrt) return 0.0f;
    // Rounding can push the quotient just past 1, where acos returns NaN.
    const float dot = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(dot) * Mathf::Rad2Deg;
}

float Vector2::SignedAngle(Vector2 from, Vector2 to) {
    const float unsignedAngle = Angle(from, to);
    // The 2D cross product: from right to up it is 1 * 1 - 0 * 0 = 1, so the angle is +90.
    const float sign = Mathf::Sign(from.x * to.y - from.y * to.x);
    return unsignedAngle * sign;
}

Vector2 Vector2::Project(Vector2 vector, Vector2 onNormal) {
    const float sqrMag = Dot(onNormal, onNormal);
    if (sqrMag < Mathf::Epsilon) return zero;
    return onNormal * (Dot(vector, onNormal) / sqrMag);
}

Vector2 Vector2::ClampMagnitude(Vector2 vector, float maxLength) {
    return VectorOps::ClampMagnitude(vector, maxLength);
}

Vector2 Vector2::SmoothDamp(Vector2 current, Vector2 target, Vector2& currentVelocity, float smoothTime, float maxSpeed,
                            float deltaTime) {
    return VectorOps::SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

}  // namespace Engine
