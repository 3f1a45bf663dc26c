// The boost at the end of a long drift: the trick boost with the car's
// end-drift multiplier (its traction edges).
#pragma once

#include "game/vehicles/VehicleTrickBoostState.h"

namespace Tamsel::Racing {

class VehicleEndDriftBoostState : public VehicleTrickBoostState {
public:
    explicit VehicleEndDriftBoostState(eVehicleStateID id = eVehicleStateID::END_DRIFT_BOOST)
        : VehicleTrickBoostState(id) {}

protected:
    float GetMultiplier() const override;
};

}  // namespace Tamsel::Racing
