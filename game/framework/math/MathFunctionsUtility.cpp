/*
 * Stateless geometry on lines and segments, plus one integration step for a damped spring. The
 * segment test normalises the direction, projects the point on the line and then classifies the
 * result, so it builds on the two functions above it. Results come back as return values or
 * through reference parameters.
 */
#include "game/framework/math/MathFunctionsUtility.h"

namespace Tamsel::Racing::Utilities {

using Engine::Vector3;

Vector3 MathFunctionsUtility::ProjectPointOnLine(const Vector3& linePoint, const Vector3& lineDirection,
                                                 const Vector3& point) {
    // The dot product is the signed distance along the line only for a unit direction; a direction
    // of length 2 would move the result 4 times too far.
    return linePoint + lineDirection * Vector3::Dot(point - linePoint, lineDirection);
}

int MathFunctionsUtility::PointOnWhichSideOfLineSegment(const Vector3& lineStart, const Vector3& lineEnd,
                                                        const Vector3& point) {
    const Vector3 segment = lineEnd - lineStart;
    const Vector3 offset = point - lineStart;
    // On a segment of length 10, a point on its line at 4 gives 0, at 12 gives 2 and at -1 gives
    // 1. The comparison uses the offset's full length, which equals the distance along the segment
    // only for points on its line; IsProjectedPointOnLineSegment projects first and so meets this.
    if (Vector3::Dot(offset, segment) > 0.0f) return offset.magnitude() <= segment.magnitude() ? 0 : 2;
    return 1;
}

bool MathFunctionsUtility::IsProjectedPointOnLineSegment(const Vector3& lineStart, const Vector3& lineEnd,
                                                         const Vector3& point) {
    const Vector3 direction = Vector3::Normalize(lineEnd - lineStart);
    const Vector3 projected = ProjectPointOnLine(lineStart, direction, point);
    return PointOnWhichSideOfLineSegment(lineStart, lineEnd, projected) == 0;
}

bool MathFunctionsUtility::ClosestPointsOnTwoLines(Vector3& closestPointLine1, Vector3& closestPointLine2,
                                                   const Vector3& linePoint1, const Vector3& lineVec1,
                                                   const Vector3& linePoint2, const Vector3& lineVec2) {
    closestPointLine1 = Vector3::zero;
    closestPointLine2 = Vector3::zero;
    const float a = Vector3::Dot(lineVec1, lineVec1);
    const float b = Vector3::Dot(lineVec1, lineVec2);
    const float e = Vector3::Dot(lineVec2, lineVec2);
    const float d = a * e - b * b;
    // The determinant is zero for parallel directions and also when either direction is the zero
    // vector; the outputs then keep the zeros set above.
    if (d == 0.0f) return false;
    const Vector3 r = linePoint1 - linePoint2;
    const float c = Vector3::Dot(lineVec1, r);
    const float f = Vector3::Dot(lineVec2, r);
    // The x axis through the origin and a line along y through (3, 0, 5) give c = -3, f = 0 and d
    // = 1, so s = 3 and t = 0: the points are (3, 0, 0) and (3, 0, 5).
    const float s = (b * f - c * e) / d;
    const float t = (a * f - c * b) / d;
    closestPointLine1 = linePoint1 + lineVec1 * s;
    closestPointLine2 = linePoint2 + lineVec2 * t;
    return true;
}

void NumericSpring::Step(float& value, float& velocity, float target, float dampingRatio, float angularFrequency,
                         float timeStep) {
    const float f = 1.0f + 2.0f * timeStep * dampingRatio * angularFrequency;
    const float omegaSquared = angularFrequency * angularFrequency;
    const float k = omegaSquared * timeStep * timeStep;
    const float denominator = f + k;
    // The velocity formula needs the value from before the step, which the next line overwrites.
    const float oldValue = value;
    // Both results solve the step for the new value and velocity together. From rest at 0 with
    // target 1 and damping, frequency and step all 1, f = 3 and k = 1, so value and velocity both
    // become 1/4.
    value = (f * oldValue + timeStep * velocity + k * target) / denominator;
    velocity = (velocity + omegaSquared * timeStep * (target - oldValue)) / denominator;
}

}  // namespace Tamsel::Racing::Utilities
