// A window of a flight in which the car's stunt controller spins the car's
// visual or turns it to a pose, with optional extra full turns.
#pragma once

#include <cmath>

#include "engine/math/Vector3.h"
#include "engine/motion/Ease.h"

namespace Tamsel::Racing {

enum class eStuntDataType { NONE = 0, DO_STUNT = 1, ANIMATE_TO_POSITION = 2 };

class VehicleSimulationStuntsData {
public:
    VehicleSimulationStuntsData(float startTime, float endTime, eStuntDataType type, Engine::Vector3 stuntInput,
                                Engine::Vector3 stuntAdditionalInput, Engine::Tweening::Ease easeType)
        : m_StartTime(startTime),
          m_EndTime(endTime),
          m_Duration(std::fabs(endTime - startTime)),
          m_StuntDataType(type),
          m_StuntInput(stuntInput),
          m_StuntAdditionalInput(stuntAdditionalInput),
          m_EaseType(easeType) {}
    void CleanUp() {}

    float m_StartTime = 0.0f;  // seconds since take-off
    float m_EndTime = 0.0f;
    float m_Duration = 0.0f;
    eStuntDataType m_StuntDataType = eStuntDataType::NONE;
    Engine::Vector3 m_StuntInput;            // degrees
    Engine::Vector3 m_StuntAdditionalInput;  // extra full turns per axis; not a number: none
    Engine::Tweening::Ease m_EaseType = Engine::Tweening::Ease::Linear;
};

}  // namespace Tamsel::Racing
