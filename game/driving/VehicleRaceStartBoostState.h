// The launch boost at the race's start, for a car whose countdown lever was
// above 0: the modifier's multiplier ratio is the countdown's launch ratio,
// with LAUNCH_GO and a wheelie of a second.
#pragma once

#include "game/vehicles/VehicleSpeedBoostState.h"

namespace Tamsel::Racing {

class VehicleRaceStartBoostState : public VehicleSpeedBoostState {
public:
    static constexpr float WHEELIE_DURATION = 1.0f;

    explicit VehicleRaceStartBoostState(eVehicleStateID id = eVehicleStateID::RACE_START_BOOST)
        : VehicleSpeedBoostState(id) {}

protected:
    void AddModifiers() override;
    void RemoveModifiers() override;
    std::optional<AudioEventType> AudioEvent() const override { return AudioEventType::LAUNCH_GO; }
};

}  // namespace Tamsel::Racing
