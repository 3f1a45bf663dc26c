// A window of a flight in which the car's rotation is blended towards a target.
#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Tamsel::Racing {

class VehicleSimulationTargetForwardData {
public:
    VehicleSimulationTargetForwardData(float startLerpTime, float stopLerpTime, Engine::Vector3 targetForward,
                                       Engine::Quaternion targetRotation)
        : m_StartLerpTime(startLerpTime),
          m_StopLerpTime(stopLerpTime),
          m_VehicleTargetForward(targetForward),
          m_LerpDuration(stopLerpTime - startLerpTime),
          m_TargetRotation(targetRotation) {}
    void CleanUp() {}

    float m_StartLerpTime = 0.0f;  // seconds since take-off
    float m_StopLerpTime = 0.0f;
    Engine::Vector3 m_VehicleTargetForward;
    float m_LerpDuration = 0.0f;
    Engine::Quaternion m_TargetRotation;
};

}  // namespace Tamsel::Racing
