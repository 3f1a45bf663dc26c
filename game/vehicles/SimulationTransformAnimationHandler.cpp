#include "game/vehicles/SimulationTransformAnimationHandler.h"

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
