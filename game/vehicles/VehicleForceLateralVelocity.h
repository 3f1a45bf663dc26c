// The pending sideways push of a car: a track effect stores it, the car's
// follower takes it once on its next move, so each push acts once.
#pragma once

#include "engine/Behaviour.h"

namespace RXN {

class VehicleForceLateralVelocity : public Engine::Behaviour {
public:
    /// Stores the push; a push not yet taken is overwritten.
    void ForceLateralMovement(float strength) { m_LateralVelocity = strength; }
    /// Hands the stored push over and clears it.
    void GetAndResetLateralVelocity(float& lateralVelocity) {
        lateralVelocity = m_LateralVelocity;
        m_LateralVelocity = 0.0f;
    }

private:
    float m_LateralVelocity = 0.0f;
};

}  // namespace RXN
