#include "game/stadium/sandbox/utilities/MathFunctionsUtility.h"

#include <cmath>
#include <numbers>

namespace KOVA::Utilities {

using Engine::Vector3;

Vector3 MathFunctionsUtility::PointOnCircle(float radius, float angleInDegrees, Vector3 origin) {
    const double angle = static_cast<double>(angleInDegrees) * std::numbers::pi / 180.0;
    return {origin.x + radius * static_cast<float>(std::cos(angle)),
            origin.y + radius * static_cast<float>(std::sin(angle)), origin.z};
}

int MathFunctionsUtility::Modulo(int value, int n) { return ((value % n) + n) % n; }

float MathFunctionsUtility::Modulo(float value, float n) { return std::fmod(std::fmod(value, n) + n, n); }

double MathFunctionsUtility::Modulo(double value, double n) { return std::fmod(std::fmod(value, n) + n, n); }

Vector3 MathFunctionsUtility::ProjectPointOnLine(Vector3 linePoint, Vector3 lineVec, Vector3 point) {
    return linePoint + lineVec * Vector3::Dot(point - linePoint, lineVec);
}

int MathFunctionsUtility::PointOnWhichSideOfLineSegment(Vector3 linePoint1, Vector3 linePoint2, Vector3 point) {
    const Vector3 segment = linePoint2 - linePoint1;
    const Vector3 toPoint = point - linePoint1;
    if (Vector3::Dot(toPoint, segment) > 0.0f) return toPoint.magnitude() <= segment.magnitude() ? 0 : 2;
    return 1;
}

bool MathFunctionsUtility::IsProjectedPointOnLineSegment(Vector3 linePoint1, Vector3 linePoint2, Vector3 point) {
    const Vector3 projection = ProjectPointOnLine(linePoint1, Vector3::Normalize(linePoint2 - linePoint1), point);
    return PointOnWhichSideOfLineSegment(linePoint1, linePoint2, projection) == 0;
}

bool MathFunctionsUtility::ClosestPointsOnTwoLines(Vector3& closestPointLine1, Vector3& closestPointLine2,
                                                   Vector3 linePoint1, Vector3 lineVec1, Vector3 linePoint2,
                                                   Vector3 lineVec2) {
    const float a = Vector3::Dot(lineVec1, lineVec1);
    const float b = Vector3::Dot(lineVec1, lineVec2);
    const float e = Vector3::Dot(lineVec2, lineVec2);
    const float d = a * e - b * b;
    if (d == 0.0f) {
        closestPointLine1 = Vector3::zero;
        closestPointLine2 = Vector3::zero;
        return false;
    }
    const Vector3 r = linePoint1 - linePoint2;
    const float c = Vector3::Dot(lineVec1, r);
    const float f = Vector3::Dot(lineVec2, r);
    const float s = (b * f - c * e) / d;
    const float t = (a * f - c * b) / d;
    closestPointLine1 = linePoint1 + lineVec1 * s;
    closestPointLine2 = linePoint2 + lineVec2 * t;
    return true;
}

bool MathFunctionsUtility::IsCBetweenAB(Vector3 A, Vector3 B, Vector3 C) {
    return Vector3::Dot(Vector3::Normalize(B - A), Vector3::Normalize(C - B)) < 0.0f &&
           Vector3::Dot(Vector3::Normalize(A - B), Vector3::Normalize(C - A)) < 0.0f;
}

}  // namespace KOVA::Utilities
