/*
 * Turns the countdown's result into a speed boost: the launch ratio is written into the boost
 * modifier before the base state adds it, and a wheelie accompanies the boost until the modifiers
 * are removed.
 */
#include "game/driving/VehicleRaceStartBoostState.h"

#include "game/driving/VehicleCountdownState.h"
#include "game/vehicles/StatsModifiers.h"
#include "game/vehicles/VehicleAnimationController.h"
#include "game/vehicles/VehicleBodyControllers.h"
#include "game/vehicles/VehicleContext.h"

namespace Tamsel::Racing {

namespace {

VehicleWheelieController* Wheelie(const VehicleContext* context) {
    const VehicleAnimationController* animations =
        context != nullptr ? context->GetVehicleAnimationController() : nullptr;
    return animations != nullptr ? animations->GetVehicleWheelieController() : nullptr;
}

}  // namespace

void VehicleRaceStartBoostState::AddModifiers() {
    const VehicleContext* context = CurrentVehicleContext();
    // This has to precede the base call, so the boost begins with this launch's ratio. Without a
    // countdown state the modifier keeps the ratio it already had.
    if (const auto* countdown = context != nullptr ? dynamic_cast<const VehicleCountdownState*>(
                                                         context->GetVehicleState(eVehicleStateID::COUNTDOWN))
                                                   : nullptr;
        countdown != nullptr && m_BoostModifier)
        m_BoostModifier->m_MaxVelocityMultiplierRatio = countdown->LaunchBoostRatio();
    VehicleSpeedBoostState::AddModifiers();
    if (VehicleWheelieController* wheelie = Wheelie(context)) {
        // A wheelie still in progress is stopped first, so the new one starts afresh with its own
        // duration.
        wheelie->StopWheelie();
        wheelie->DoWheelie(WHEELIE_DURATION);
    }
}

void VehicleRaceStartBoostState::RemoveModifiers() {
    VehicleSpeedBoostState::RemoveModifiers();
    if (VehicleWheelieController* wheelie = Wheelie(CurrentVehicleContext())) wheelie->StopWheelie();
}

}  // namespace Tamsel::Racing
