/*
 * Holds a car at one width ratio, chosen once: OnStateEnter stores the car's clamped ratio, and
 * UpdateSteering aims at a point on the path at that ratio, or along the path's direction when no
 * point is found.
 */
#include "game/racing/mode/ai/DoNothingState.h"

#include <algorithm>

#include "game/racing/mode/ai/AIAnimator.h"
#include "game/vehicles/TRVehicleBase.h"
#include "game/vehicles/VehicleComponent.h"

namespace Tamsel::Rallux::GameScene::AI::AIStateMachine {

float DoNothingState::TargetWidthRatio(float currentWidthRatio, float steeringAccuracy) {
    // Min is the larger bound, so the margin shrinks as accuracy grows: at 0.5 it is 0.9 + 0.5 *
    // -0.25 = 0.775, and a car at 0.8 aims for 0.775.
    const float margin = GUARDRAIL_MARGIN_RATIO.Min + std::clamp(steeringAccuracy, 0.0f, 1.0f) *
                                                          (GUARDRAIL_MARGIN_RATIO.Max - GUARDRAIL_MARGIN_RATIO.Min);
    return std::clamp(currentWidthRatio, -margin, margin);
}

void DoNothingState::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo,
                                  int layerIndex) {
    AIBaseState::OnStateEnter(animator, stateInfo, layerIndex);
    // Without a vehicle base, the ratio of the last entry, or the initial 0, stays in force.
    if (m_Vehicle != nullptr && m_Vehicle->VehicleBase() != nullptr)
        m_TargetWidthRatio = TargetWidthRatio(m_Vehicle->VehicleBase()->CurrentWidthRatio(), m_SteeringAccuracy);
}

void DoNothingState::UpdateSteering() {
    Racing::TRVehicleBase* follower = m_Vehicle != nullptr ? m_Vehicle->VehicleBase() : nullptr;
    if (follower == nullptr || follower->CurrentTrackPath() == nullptr) return;
    Engine::Vector3 point;
    if (AIAnimator::GetLookAt(*follower, LOOK_AHEAD_DISTANCE, m_TargetWidthRatio, point))
        AIAnimator::SteerTowardsTarget(m_Vehicle, point, SteeringReactionTime());
    else
        AIAnimator::SteerTowardsDirection(m_Vehicle, follower->PreviousTrackPathWorldForward(), SteeringReactionTime());
}

}  // namespace Tamsel::Rallux::GameScene::AI::AIStateMachine
