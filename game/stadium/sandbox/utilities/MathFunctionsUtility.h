// A few vector formulas of the sandbox: a point on a circle in the XY plane,
// the always-positive modulo, projections on a line and a segment, the
// closest points of two lines and a between test. Normalising a vector of
// length at most 0.00001 gives the zero vector throughout.
#pragma once

#include "engine/math/Vector3.h"

namespace KOVA::Utilities {

class MathFunctionsUtility {
public:
    MathFunctionsUtility() = delete;

    /// (origin.x + r·cos a, origin.y + r·sin a, origin.z), the angle in degrees.
    static Engine::Vector3 PointOnCircle(float radius, float angleInDegrees, Engine::Vector3 origin);
    /// ((value rem n) + n) rem n: 0 … n − 1 for a positive n (n ≠ 0).
    static int Modulo(int value, int n);
    /// fmod(fmod(value, n) + n, n).
    static float Modulo(float value, float n);
    static double Modulo(double value, double n);
    /// linePoint + lineVec · dot(point − linePoint, lineVec), `lineVec` of unit length.
    static Engine::Vector3 ProjectPointOnLine(Engine::Vector3 linePoint, Engine::Vector3 lineVec,
                                              Engine::Vector3 point);
    /// 0 on the segment, 2 past its second end, 1 before its first end (or on it).
    static int PointOnWhichSideOfLineSegment(Engine::Vector3 linePoint1, Engine::Vector3 linePoint2,
                                             Engine::Vector3 point);
    /// The point's projection on the segment's line lies on the segment.
    static bool IsProjectedPointOnLineSegment(Engine::Vector3 linePoint1, Engine::Vector3 linePoint2,
                                              Engine::Vector3 point);
    /// The closest points of two infinite lines; false (both zero) when they are parallel.
    static bool ClosestPointsOnTwoLines(Engine::Vector3& closestPointLine1, Engine::Vector3& closestPointLine2,
                                        Engine::Vector3 linePoint1, Engine::Vector3 lineVec1,
                                        Engine::Vector3 linePoint2, Engine::Vector3 lineVec2);
    /// C lies beyond B seen from A, and beyond A seen from B, by the directions' signs.
    static bool IsCBetweenAB(Engine::Vector3 A, Engine::Vector3 B, Engine::Vector3 C);
};

}  // namespace KOVA::Utilities
