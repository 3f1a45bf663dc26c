#include "game/vehicles/SimulationTransformAnimationHandler.h"

#include "engine/Random.h"
#include "game/vehicles/IVehicleStuntController.h"

namespace Tamsel::Racing {

void SimulationTransformAnimationHandler::ClearTargetForwardDatas() {
    m_VehicleTargetForwardDatas.clear();
    m_LastUpdatedTargetForwardData = -1;
    m_VehicleForwardBeforeCurrentTragetForwardData = Engine::Vector3::zero;
}

void SimulationTransformAnimationHandler::ClearStuntsDatas() {
    m_VehicleSimulationStuntsDatas.clear();
    m_CurrentStuntsData = -1;
}

Engine::Vector3 SimulationTransformAnimationHandler::GetRandomJumpTrick(Engine::RandomGenerator& random) {
    static constexpr Engine::Vector3 kTricks[] = {{1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}};
    return kTricks[random.Range(0, 4)];
}

bool SimulationTransformAnimationHandler::TryTriggerJumpTrick(const sJumpTrickCheck& check,
                                                              Engine::RandomGenerator& random) {
    m_PerformedJumpTrick = false;
    if (!check.hasLandingPoint || !check.canDoTrick) return false;
    if (m_PreviousJumpTrackPiece != nullptr && m_PreviousJumpTrackPiece == check.lastAttachedGridObject) return false;
    m_PreviousJumpTrackPiece = check.lastAttachedGridObject;
    const float trickTime = check.landingTime * 0.8f;
    if (trickTime < MINIMUM_JUMP_TRICK_DURATION || check.willBounce || check.willCrash || check.inBoostState ||
        check.speed < JUMP_TRICK_MINIMUM_SPEED || !check.lastObjectIsJump || check.forcedFlip ||
        check.lastCollidedReceiverIsBounce || check.bounceCount >= 1)
        return false;
    m_VehicleSimulationStuntsDatas.emplace_back(0.0f, trickTime, eStuntDataType::ANIMATE_TO_POSITION,
                                                Engine::Vector3::zero, GetRandomJumpTrick(random),
                                                Engine::Tweening::Ease::Linear);
    m_PerformedJumpTrick = true;
    return true;
}

void SimulationTransformAnimationHandler::ResetData(bool resetPreviousJumpTrackPiece) {
    ClearTargetForwardDatas();
    ClearStuntsDatas();
    if (resetPreviousJumpTrackPiece) m_PreviousJumpTrackPiece = nullptr;
}

void SimulationTransformAnimationHandler::CleanUp() { ResetData(true); }

std::optional<Engine::Quaternion> SimulationTransformAnimationHandler::UpdateVehicleForwardInSimulationMode(
    float timeSinceSimulationStarted, Engine::Vector3 currentForward, Engine::Quaternion currentRotation) {
    for (int i = 0; i < static_cast<int>(m_VehicleTargetForwardDatas.size()); ++i) {
        const VehicleSimulationTargetForwardData& data = m_VehicleTargetForwardDatas[i];
        if (timeSinceSimulationStarted < data.m_StartLerpTime || timeSinceSimulationStarted > data.m_StopLerpTime)
            continue;
        if (i != m_LastUpdatedTargetForwardData) {
            m_LastUpdatedTargetForwardData = i;
            m_VehicleForwardBeforeCurrentTragetForwardData = currentForward;
            m_VehicleForwardBeforeCurrentTragetRotationData = currentRotation;
        }
        // A window without length (a landing on the take-off point) blends fully at once.
        const float blend = data.m_LerpDuration > 0.0f
                                ? 1.0f - (data.m_StopLerpTime - timeSinceSimulationStarted) / data.m_LerpDuration
                                : 1.0f;
        return Engine::Quaternion::Lerp(m_VehicleForwardBeforeCurrentTragetRotationData, data.m_TargetRotation, blend);
    }
    return std::nullopt;
}

void SimulationTransformAnimationHandler::UpdateVehicleStuntsInSimulationMode(float timeSinceSimulationStarted,
                                                                              IVehicleStuntController& stunts) {
    for (int i = 0; i < static_cast<int>(m_VehicleSimulationStuntsDatas.size()); ++i) {
        const VehicleSimulationStuntsData& data = m_VehicleSimulationStuntsDatas[i];
        if (timeSinceSimulationStarted < data.m_StartTime || timeSinceSimulationStarted > data.m_EndTime) continue;
        if (i == m_CurrentStuntsData) return;
        m_CurrentStuntsData = i;
        if (data.m_StuntDataType == eStuntDataType::DO_STUNT)
            stunts.DoStunt(data.m_StuntInput, data.m_Duration, data.m_EaseType);
        else if (data.m_StuntDataType == eStuntDataType::ANIMATE_TO_POSITION)
            stunts.AnimateToEulerAngle(data.m_StuntInput, data.m_Duration, data.m_StuntAdditionalInput, data.m_EaseType,
                                       true);
        return;
    }
}

}  // namespace Tamsel::Racing
