// The car's boost visuals, and whether a boost runs.
// Stand-in: the boost's trails, flames and camera effects.
// It holds what the car's contacts read so far: whether the boost visuals
// were started, the reset the car asks for, and the boost's multiplier and
// ratio the stats give it every frame.
#pragma once

#include "engine/Behaviour.h"
#include "game/vehicles/VehicleGameEvents.h"

namespace Tamsel::Racing {

class SpeedBoostController : public Engine::Behaviour {
public:
    void StartBoost() { m_IsBoostStarted = true; }
    void StopBoost() { m_IsBoostStarted = false; }
    /// The boost visuals run.
    bool IsBoostStarted() const { return m_IsBoostStarted; }
    void UpdateBoost(float /*deltaTime*/) {}
    void ResetBoost() { m_IsBoostStarted = false; }
    /// The stats' boost multiplier (1 without a boost) and the ratio through that boost.
    void OnBoostStatUpdated(float multiplier, float ratio) {
        m_BoostMultiplier = multiplier;
        m_BoostRatio = ratio;
    }
    float BoostMultiplier() const { return m_BoostMultiplier; }
    float BoostRatio() const { return m_BoostRatio; }
    /// The kind of the running boost (the endless runner's is ENDLESS_BOOST).
    eVehiclePowerupPickupType CurrentBoostType() const { return m_CurrentBoostType; }
    void SetCurrentBoostType(eVehiclePowerupPickupType type) { m_CurrentBoostType = type; }

private:
    bool m_IsBoostStarted = false;
    float m_BoostMultiplier = 1.0f;
    float m_BoostRatio = 0.0f;
    eVehiclePowerupPickupType m_CurrentBoostType = eVehiclePowerupPickupType::NONE;
};

}  // namespace Tamsel::Racing
