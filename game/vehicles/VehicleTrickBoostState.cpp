/*
 * Scales a speed boost by the car's trick multiplier and pairs it with a wheelie of the same
 * length. AddModifiers and RemoveModifiers wrap the base state's versions, while the getters reach
 * the car's parts through the current context and give null, or 0 for the multiplier, when a link
 * is missing.
 */
#include "game/vehicles/VehicleTrickBoostState.h"

#include "game/framework/vehicles/VehicleStats.h"
#include "game/vehicles/StatsModifiers.h"
#include "game/vehicles/VehicleAnimationController.h"
#include "game/vehicles/VehicleBodyControllers.h"
#include "game/vehicles/VehicleContext.h"
#include "game/vehicles/VehicleStatsHandler.h"

namespace Tamsel::Racing {

// A timer that was started but has run out counts as inactive, hence both tests.
bool VehicleTrickBoostState::IsLandingBoostActivated() const {
    return m_ModifierTimeout.IsStarted() && m_ModifierTimeout.TimeLeft() > 0.0f;
}

VehicleWheelieController* VehicleTrickBoostState::WheelieController() const {
    const VehicleContext* context = CurrentVehicleContext();
    const VehicleAnimationController* animations =
        context != nullptr ? context->GetVehicleAnimationController() : nullptr;
    return animations != nullptr ? animations->GetVehicleWheelieController() : nullptr;
}

SpeedBoostController* VehicleTrickBoostState::GetSpeedBoostController() const {
    const VehicleContext* context = CurrentVehicleContext();
    return context != nullptr ? context->BoostController() : nullptr;
}

float VehicleTrickBoostState::GetMultiplier() const {
    const VehicleContext* context = CurrentVehicleContext();
    const VehicleStatsHandler* stats = context != nullptr ? context->GetVehicleStatsHandler() : nullptr;
    const Vehicles::VehicleStats* vehicleStats = stats != nullptr ? stats->VehicleStats() : nullptr;
    return vehicleStats != nullptr ? vehicleStats->GetTrickSpeedMultiplier() : 0.0f;
}

void VehicleTrickBoostState::AddModifiers() {
    // Must precede the base call, which would otherwise work with the ratio from an earlier boost.
    if (m_BoostModifier) m_BoostModifier->m_MaxVelocityMultiplierRatio = GetMultiplier();
    VehicleSpeedBoostState::AddModifiers();
    // Without a modifier there is no duration to take, so no wheelie is started.
    if (VehicleWheelieController* wheelie = WheelieController(); wheelie != nullptr && m_BoostModifier)
        wheelie->DoWheelie(m_BoostModifier->BoostDuration());
}

void VehicleTrickBoostState::RemoveModifiers() {
    VehicleSpeedBoostState::RemoveModifiers();
    // Does not ask for the modifier, so the wheelie is ended even when that is gone.
    if (VehicleWheelieController* wheelie = WheelieController()) wheelie->StopWheelie();
}

}  // namespace Tamsel::Racing
