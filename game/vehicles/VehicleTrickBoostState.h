// The boost after landing a jump trick: the modifier's multiplier ratio is
// the car's trick multiplier (its trickster edges), with a wheelie for the
// boost's duration. It announces itself only while its boost runs.
#pragma once

#include "game/vehicles/VehicleSpeedBoostState.h"

namespace Tamsel::Racing {

class VehicleWheelieController;
class SpeedBoostController;

class VehicleTrickBoostState : public VehicleSpeedBoostState {
public:
    explicit VehicleTrickBoostState(eVehicleStateID id = eVehicleStateID::TRICK_BOOST) : VehicleSpeedBoostState(id) {}

    bool IsSendingEventStateChanged() const override { return IsLandingBoostActivated(); }
    bool ShouldShowCameraCircleVignette() const { return false; }
    bool HasLandingBoost() const { return IsLandingBoostActivated(); }
    /// The boost's timer runs.
    bool IsLandingBoostActivated() const;
    VehicleWheelieController* WheelieController() const;
    SpeedBoostController* GetSpeedBoostController() const;

protected:
    void AddModifiers() override;
    void RemoveModifiers() override;
    std::optional<AudioEventType> AudioEvent() const override { return std::nullopt; }
    /// The share of the modifier's multiplier: the car's trick multiplier.
    virtual float GetMultiplier() const;
};

}  // namespace Tamsel::Racing
