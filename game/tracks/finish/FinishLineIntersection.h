// The finish line's geometry: the short segments across the road that a car's
// step must cross (the finish line and the vortex-trigger line before it),
// where they stand on their pieces and the crossing test itself.
#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Tamsel::Racing {

/// One line across the road. Points are (world X, world Z).
struct IntersectionLineData {
    Engine::Vector2 m_LeftPoint{};
    Engine::Vector2 m_RightPoint{};
    float m_Height = 0.0f;
    /// The largest height difference a car may have from the line; negative: no height test.
    float m_HeightThreshold = -1.0f;
    /// The direction in which the line counts as crossed.
    Engine::Vector3 m_CrossIntersectionForward{};
    /// Subtracted from the least accepted dot product of the car's forward and the crossing direction.
    float m_ForwardDotProductMarginOrError = 0.0f;
};

/// A car's step as the crossing test sees it.
struct FinishLineStep {
    Engine::Vector3 m_Start{};
    Engine::Vector3 m_End{};
    Engine::Vector3 m_CarForward{};
    /// The car's grid-anchor height now.
    float m_CarHeight = 0.0f;
    /// The car flies in free off-ground simulation: directions are flattened, heights not tested.
    bool m_InFreeSimulation = false;
    /// The caller gave both ends of the step (a planned step): heights are not tested.
    bool m_PositionsGiven = false;
};

class FinishLineIntersection {
public:
    static constexpr float DEFAULT_EVALUATING_RADIUS = 0.25f;
    static constexpr float FINISH_LINE_DIRECTION_DOT_THRESHOLD = 0.5f;
    static constexpr float VORTEX_ATTACHING_TRACK_PIECE_BEFORE_FINISH_LINE_MAX_RATIO = 0.9f;

    /// Fills the line across the road at `point`, facing `direction`, `halfLength` to each side.
    static void GenerateLine(const Engine::Vector3& point, const Engine::Vector3& direction, float halfLength,
                             float heightThreshold, IntersectionLineData& line);
    /// The direction margin of a piece whose two car lanes head along the given forwards.
    static float LaneDivergenceMargin(const Engine::Vector3& leftForward, const Engine::Vector3& rightForward);

    /// Whether the step crosses the line in its direction (ends of both segments included).
    static bool IsCrossing(const IntersectionLineData& line, const FinishLineStep& step);

    /// The ratio on the finish piece's path of the finish line, `evaluatingRadius` before its exit end.
    static float FinishLineRatio(float evaluatingRadius, float pathLength, bool connectedBackwards);
    /// The ratio on the start-side neighbour of the vortex-trigger line: `triggerDistance - ownDistance`
    /// before the neighbour's exit end, but never more than 0.9 of the neighbour back.
    static float VortexTriggerRatio(float triggerDistance, float ownDistance, float neighbourLength,
                                    bool connectedBackwards);

    /// The horizontal part of a direction, normalised; zero when too short.
    static Engine::Vector3 Flatten(const Engine::Vector3& direction);
};

}  // namespace Tamsel::Racing
