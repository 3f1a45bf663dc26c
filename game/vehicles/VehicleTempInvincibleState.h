// The short invincibility after the endless boost: a boost of its own
// modifier that ends the invulnerability effect the endless boost started,
// when it ends and also when it is replaced early (unless the shield
// power-up shows its own).
#pragma once

#include "game/vehicles/VehicleSpeedBoostState.h"

namespace Tamsel::Racing {

class VehicleTempInvincibleState : public VehicleSpeedBoostState {
public:
    explicit VehicleTempInvincibleState(eVehicleStateID id = eVehicleStateID::TEMP_INVINCIBLE)
        : VehicleSpeedBoostState(id) {}

    void CancelState() override;
    void EndState() override;

protected:
    std::optional<AudioEventType> AudioEvent() const override { return std::nullopt; }
};

}  // namespace Tamsel::Racing
