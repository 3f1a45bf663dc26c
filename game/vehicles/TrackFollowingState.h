// What the car's free move across the road remembers from one move to the
// next: where the car is across the road, its steering and drifting, the
// sideways push, the guardrail contact and the road's frame where the last
// move left it. The track follower (TRVehicleBase) owns one and hands it to
// the road's side of the move (IVehicleTrackFollowing), which reads and
// writes it as it moves the car.
#pragma once

#include <vector>

#include "engine/math/Vector3.h"

namespace Tamsel::Racing {

class GridObjectComponent;

struct TrackFollowingState {
    /// Where the car is across the road: -1 at the left guardrail, 1 at the right.
    float m_CurrentWidthRatio = 0.0f;
    /// The turn rate the steering asks for (the control schemes and the AI write it); each move clamps it.
    float m_RotationSpeedTarget = 0.0f;
    /// The turn rate the car turns at, brought toward the target each move.
    float m_CurrentRotationSpeedReadOnly = 0.0f;
    /// Scales the target the turn rate is brought toward.
    float m_RotationSpeedTargetMultiplier = 1.0f;
    /// Scales the turn acceleration: low while the car turns further from the road's forward.
    float m_RotationAccelerationMultiplier = 1.0f;
    /// The sideways velocity the pushes and contacts gave; each move takes a share of it away.
    float m_LateralVelocity = 0.0f;
    /// The share of the sideways velocity a move takes away (from the car's frame time).
    float m_LateralVelocitySlowPerFrame = 0.0f;
    /// The last move met a side collision (its impact sound played once).
    bool m_PreviousWasColliding = false;
    /// The car is pressed against a guardrail.
    bool m_IsHittingTrackSide = false;
    /// The car drifts.
    bool m_CurrentDriftState = false;
    /// The road's forward where the last move left the car (kept while the car goes the wrong way).
    Engine::Vector3 m_PreviousTrackPathWorldForward;
    /// The point of the path nearest the car where the last move left it.
    Engine::Vector3 m_PreviousTrackPathPosition;
    /// The road's up at that point.
    Engine::Vector3 m_PreviousTrackPathUp;
    /// The velocity of the steering assist's smoothing of the car's forward.
    Engine::Vector3 m_ForwardSmoothDampVelocity;
    /// The pieces a walk along the road passed (kept so the walks reuse its storage).
    std::vector<GridObjectComponent*> m_SearchedList;
};

}  // namespace Tamsel::Racing
