#include "game/vehicles/VehicleEndlessBoostState.h"

#include "framework/audio/AudioManager.h"
#include "game/vehicles/SpeedBoostController.h"
#include "game/vehicles/VehicleContext.h"

namespace Tamsel::Racing {

void VehicleEndlessBoostState::StartState() {
    const VehicleContext* context = CurrentVehicleContext();
    if (SpeedBoostController* boost = context != nullptr ? context->BoostController() : nullptr)
        boost->SetCurrentBoostType(eVehiclePowerupPickupType::ENDLESS_BOOST);
    Tamsel::Audio::AudioManager::Instance()->PlaySFX(BOOST_SFX, false, 0.0f, 1.0f);
    StartInvulnerabilityEffect();
    VehicleSpeedBoostState::StartState();
}

}  // namespace Tamsel::Racing
