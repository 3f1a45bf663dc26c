/*
 * Adds the endless runner's boost type, sound and invulnerability effect in front of the ordinary
 * speed boost start.
 */
#include "game/vehicles/VehicleEndlessBoostState.h"

#include "framework/audio/AudioManager.h"
#include "framework/core/naming/ContentNames.h"
#include "game/vehicles/SpeedBoostController.h"
#include "game/vehicles/VehicleContext.h"

namespace Tamsel::Racing {

RALLUX_CONTENT_NAMES(Sound, "RXNA_ELD_SpeedBoost");

void VehicleEndlessBoostState::StartState() {
    const VehicleContext* context = CurrentVehicleContext();
    // The type is set before the base class starts the boost, so it is already in place when that
    // start runs.
    if (SpeedBoostController* boost = context != nullptr ? context->BoostController() : nullptr)
        boost->SetCurrentBoostType(eVehiclePowerupPickupType::ENDLESS_BOOST);
    Tamsel::Audio::AudioManager::Instance()->PlaySFX(BOOST_SFX, false, 0.0f, 1.0f);
    StartInvulnerabilityEffect();
    VehicleSpeedBoostState::StartState();
}

}  // namespace Tamsel::Racing
