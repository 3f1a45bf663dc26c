// The endless runner's boost when the coin meter is full: it marks the
// boost as the endless one, plays its sound, shows the invulnerability
// effect and leads into the short invincibility that follows.
#pragma once

#include "game/vehicles/VehicleSpeedBoostState.h"

namespace Tamsel::Racing {

class VehicleEndlessBoostState : public VehicleSpeedBoostState {
public:
    static constexpr const char* BOOST_SFX = "RXNA_ELD_SpeedBoost";

    explicit VehicleEndlessBoostState(eVehicleStateID id = eVehicleStateID::ENDLESS_BOOST)
        : VehicleSpeedBoostState(id) {}

    void StartState() override;
    eVehicleStateID GetNextVehicleStateId() const override { return eVehicleStateID::TEMP_INVINCIBLE; }
};

}  // namespace Tamsel::Racing
