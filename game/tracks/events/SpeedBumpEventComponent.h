// The speed bump: a stat modifier that also bounces the car over the bump,
// with its sound, until the bump's stretch ends.
#pragma once

#include "game/tracks/events/StatModifierTrackAttachedEventComponent.h"

namespace Tamsel::Racing {

/// A stat modifier whose car bounces over the bump while it lasts.
class SpeedBumpEventComponent : public StatModifierTrackAttachedEventComponent {
public:
    void StartVehicleVFX(VehicleBase* vehicleBase) override;
    void StopVehicleVFX(VehicleBase* vehicleBase) override;
};

}  // namespace Tamsel::Racing
