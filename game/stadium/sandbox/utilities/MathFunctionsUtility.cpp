/*
 * Stateless vector and modulo helpers. The circle point, the modulo and the between test are
 * computed here, while the line and segment functions pass their arguments straight to the game's
 * own math class, so a change there changes the results here too.
 */
#include "game/stadium/sandbox/utilities/MathFunctionsUtility.h"

#include <cmath>
#include <numbers>

#include "game/framework/math/MathFunctionsUtility.h"

namespace KOVA::Utilities {

using Engine::Vector3;

Vector3 MathFunctionsUtility::PointOnCircle(float radius, float angleInDegrees, Vector3 origin) {
    // The angle stays in double until the sine and cosine are taken. Radius 2, 90 degrees and
    // origin (1, 1, 0) give about (1, 3, 0).
    const double angle = static_cast<double>(angleInDegrees) * std::numbers::pi / 180.0;
    return {origin.x + radius * static_cast<float>(std::cos(angle)),
            origin.y + radius * static_cast<float>(std::sin(angle)), origin.z};
}

// The % operator keeps the sign of the dividend, hence the added n: -1 with n = 5 gives -1, then
// 4, then 4. The outer remainder is for values that were not negative: 7 gives 2, then 7, then 2.
int MathFunctionsUtility::Modulo(int value, int n) { return ((value % n) + n) % n; }

// Same steps with fmod, which also keeps the dividend's sign: -0.5 with n = 3 becomes 2.5.
float MathFunctionsUtility::Modulo(float value, float n) { return std::fmod(std::fmod(value, n) + n, n); }

double MathFunctionsUtility::Modulo(double value, double n) { return std::fmod(std::fmod(value, n) + n, n); }

// The line formulas are the game's own, which this type shares.
using GameMath = Tamsel::Racing::Utilities::MathFunctionsUtility;

Vector3 MathFunctionsUtility::ProjectPointOnLine(Vector3 linePoint, Vector3 lineVec, Vector3 point) {
    return GameMath::ProjectPointOnLine(linePoint, lineVec, point);
}

int MathFunctionsUtility::PointOnWhichSideOfLineSegment(Vector3 linePoint1, Vector3 linePoint2, Vector3 point) {
    return GameMath::PointOnWhichSideOfLineSegment(linePoint1, linePoint2, point);
}

bool MathFunctionsUtility::IsProjectedPointOnLineSegment(Vector3 linePoint1, Vector3 linePoint2, Vector3 point) {
    return GameMath::IsProjectedPointOnLineSegment(linePoint1, linePoint2, point);
}

bool MathFunctionsUtility::ClosestPointsOnTwoLines(Vector3& closestPointLine1, Vector3& closestPointLine2,
                                                   Vector3 linePoint1, Vector3 lineVec1, Vector3 linePoint2,
                                                   Vector3 lineVec2) {
    return GameMath::ClosestPointsOnTwoLines(closestPointLine1, closestPointLine2, linePoint1, lineVec1, linePoint2,
                                             lineVec2);
}

bool MathFunctionsUtility::IsCBetweenAB(Vector3 A, Vector3 B, Vector3 C) {
    // Each dot product is negative when C lies on the inner side of that end. With A = 0, B = 10
    // on one axis, C = 5 gives -1 twice and passes, while C = 15 gives +1 first and fails. C need
    // not be on the line, only project between the ends; C equal to an end gives a zero vector, a
    // dot of 0 and false.
    return Vector3::Dot(Vector3::Normalize(B - A), Vector3::Normalize(C - B)) < 0.0f &&
           Vector3::Dot(Vector3::Normalize(A - B), Vector3::Normalize(C - A)) < 0.0f;
}

}  // namespace KOVA::Utilities
