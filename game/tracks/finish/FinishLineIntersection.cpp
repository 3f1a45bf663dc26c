/*
 * Places lines across the road and tests whether a car's step crosses one. The ratio functions
 * give a position along a piece, GenerateLine fills a line from a point and direction, and
 * IsCrossing reads that line back. No state is kept between calls. Segments are compared in world
 * X and Z, so height is a separate test.
 */
#include "game/tracks/finish/FinishLineIntersection.h"

#include <algorithm>
#include <cmath>

#include "game/framework/utilities/TRUtilities.h"

namespace Tamsel::Racing {

Engine::Vector3 FinishLineIntersection::Flatten(const Engine::Vector3& direction) {
    Engine::Vector3 flat(direction.x, 0.0f, direction.z);
    float length = flat.magnitude();
    if (length <= 1e-5f) return Engine::Vector3(0.0f, 0.0f, 0.0f);
    return Engine::Vector3(flat.x / length, 0.0f, flat.z / length);
}

void FinishLineIntersection::GenerateLine(const Engine::Vector3& point, const Engine::Vector3& direction,
                                          float halfLength, float heightThreshold, IntersectionLineData& line) {
    // The road's right: the direction crossed with the world up.
    Engine::Vector3 side(-direction.z, 0.0f, direction.x);
    // A vertical direction has no side, so both end points fall on the centre instead of dividing
    // by zero.
    float length = side.magnitude();
    side =
        length <= 1e-5f ? Engine::Vector3(0.0f, 0.0f, 0.0f) : Engine::Vector3(side.x / length, 0.0f, side.z / length);
    // Stored as given, not normalised. The dot-product margin is not written here, so a reused
    // line keeps its old one.
    line.m_CrossIntersectionForward = direction;
    line.m_RightPoint = Engine::Vector2(point.x + side.x * halfLength, point.z + side.z * halfLength);
    line.m_LeftPoint = Engine::Vector2(point.x - side.x * halfLength, point.z - side.z * halfLength);
    line.m_Height = point.y;
    line.m_HeightThreshold = heightThreshold;
}

float FinishLineIntersection::LaneDivergenceMargin(const Engine::Vector3& leftForward,
                                                   const Engine::Vector3& rightForward) {
    // Parallel lanes give 0; lanes at right angles give 0.5, which lowers the 0.5 threshold in
    // IsCrossing to 0.
    return (1.0f - Engine::Vector3::Dot(Flatten(leftForward), Flatten(rightForward))) * 0.5f;
}

bool FinishLineIntersection::IsCrossing(const IntersectionLineData& line, const FinishLineStep& step) {
    // A step with a NaN X at either end never counts as a crossing.
    if (std::isnan(step.m_Start.x) || std::isnan(step.m_End.x)) return false;
    bool crosses = Utilities::TRUtilities::Intersects(Engine::Vector2(step.m_Start.x, step.m_Start.z),
                                                      Engine::Vector2(step.m_End.x, step.m_End.z), line.m_LeftPoint,
                                                      line.m_RightPoint);
    Engine::Vector3 lineForward = line.m_CrossIntersectionForward;
    Engine::Vector3 carForward = step.m_CarForward;
    bool heightPasses;
    if (step.m_InFreeSimulation) {
        lineForward = Flatten(lineForward);
        carForward = Flatten(carForward);
        heightPasses = true;
    } else {
        heightPasses =
            line.m_HeightThreshold < 0.0f || std::fabs(step.m_CarHeight - line.m_Height) <= line.m_HeightThreshold;
    }
    // With unit directions and no margin, 0.5 accepts a car heading up to 60 degrees off the
    // line's direction.
    float least = FINISH_LINE_DIRECTION_DOT_THRESHOLD - line.m_ForwardDotProductMarginOrError;
    return crosses && Engine::Vector3::Dot(lineForward, carForward) >= least && (heightPasses || step.m_PositionsGiven);
}

float FinishLineIntersection::FinishLineRatio(float evaluatingRadius, float pathLength, bool connectedBackwards) {
    // A radius of 0.25 on a path of 5 gives 0.05, so the line stands at 0.95, or at 0.05 when
    // connected backwards. A zero length puts it at the exit end.
    float r = pathLength > 0.0f ? evaluatingRadius / pathLength : 0.0f;
    return connectedBackwards ? r : 1.0f - r;
}

float FinishLineIntersection::VortexTriggerRatio(float triggerDistance, float ownDistance, float neighbourLength,
                                                 bool connectedBackwards) {
    // For a trigger distance of 10 and no own distance, a neighbour of 20 gives 10 / 20 = 0.5. One
    // of 5 is stretched to a span of 11.11, giving 0.9 and a ratio of 0.1.
    float span = std::max(neighbourLength, triggerDistance / VORTEX_ATTACHING_TRACK_PIECE_BEFORE_FINISH_LINE_MAX_RATIO);
    float u = span > 0.0f ? std::clamp(std::max(triggerDistance - ownDistance, 0.0f) / span, 0.0f, 1.0f) : 0.0f;
    return connectedBackwards ? u : 1.0f - u;
}

}  // namespace Tamsel::Racing
