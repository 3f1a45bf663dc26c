// Line and segment geometry in 3D that the vehicles and the builder share.
#pragma once

#include "engine/math/Vector3.h"

namespace Tamsel::Racing::Utilities {

class MathFunctionsUtility {
public:
    MathFunctionsUtility() = delete;

    /// The point of the line nearest to `point`; the direction must be unit length.
    static Engine::Vector3 ProjectPointOnLine(const Engine::Vector3& linePoint, const Engine::Vector3& lineDirection,
                                              const Engine::Vector3& point);
    /// 0 when the point lies over the segment, 1 before its start (the
    /// start itself included), 2 beyond its end.
    static int PointOnWhichSideOfLineSegment(const Engine::Vector3& lineStart, const Engine::Vector3& lineEnd,
                                             const Engine::Vector3& point);
    /// Whether the point projected on the segment's line falls on the segment.
    static bool IsProjectedPointOnLineSegment(const Engine::Vector3& lineStart, const Engine::Vector3& lineEnd,
                                              const Engine::Vector3& point);
    /// The closest points of two lines; false (both zero) for parallel lines.
    static bool ClosestPointsOnTwoLines(Engine::Vector3& closestPointLine1, Engine::Vector3& closestPointLine2,
                                        const Engine::Vector3& linePoint1, const Engine::Vector3& lineVec1,
                                        const Engine::Vector3& linePoint2, const Engine::Vector3& lineVec2);
};

/// One implicit step of a damped spring (stable for any time step).
class NumericSpring {
public:
    NumericSpring() = delete;

    /// Moves `value` and `velocity` towards `target` over `timeStep` seconds
    /// with damping ratio `dampingRatio` and angular frequency `angularFrequency`.
    static void Step(float& value, float& velocity, float target, float dampingRatio, float angularFrequency,
                     float timeStep);
};

}  // namespace Tamsel::Racing::Utilities
