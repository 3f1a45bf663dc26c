// What a player's race HUD asks of its control widgets: the acceleration and
// boost buttons, the on-screen steering wheel and the steering input. The race
// controls implement these on their components; the HUD holds each by a scene
// reference and finds the interface on it, so a layout without one skips it.
#pragma once

#include "game/framework/events/PowerUpEvents.h"

namespace Tamsel::Racing {

class VehicleComponent;
class VehicleContext;

/// A race button of the HUD (acceleration or boost).
class IRaceButtonUI {
public:
    virtual ~IRaceButtonUI() = default;
    /// Binds the button to the car it drives.
    virtual void Initialize(VehicleContext* vehicleContext) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual bool IsShown() const = 0;
    virtual void SetEnabled(bool enabled) = 0;
    virtual void UpdateUIElements(float /*deltaTime*/) {}
    virtual void CleanUp() = 0;
};

/// The boost button: a race button that also shows the power-up picked up.
class IBoostUIController : public IRaceButtonUI {
public:
    virtual void OnPickupCollected(eVehiclePowerupPickupType pickupType) = 0;
    /// The onboarding's hint that invites a press.
    virtual void PlayOnboardingHint() {}
    /// The onboarding's boost lesson makes the button usable.
    virtual void EnableBoost() {}
};

/// The steering input of one player (finger sliding or edge taps).
class IRaceInputDirectionController {
public:
    virtual ~IRaceInputDirectionController() = default;
    virtual void Initialize() = 0;
    virtual void UpdateDirection(float deltaTime) = 0;
    virtual void CleanUp() = 0;
    /// A finger steers through the current scheme.
    virtual bool IsTouching() const { return false; }
    /// The steering ratio in -1..1 (negative steers left).
    virtual float CurrentMotionRangeRatio() const { return 0.0f; }
};

/// The on-screen steering wheel.
class ISteeringWheelUI {
public:
    virtual ~ISteeringWheelUI() = default;
    virtual void Initialize(VehicleComponent* vehicle, IRaceInputDirectionController* inputDirection) = 0;
    virtual void Show() = 0;
    /// Hides the wheel at once or with its animation.
    virtual void Hide(bool hideImmediate) = 0;
    virtual void UpdateUIElements(float /*deltaTime*/) {}
    virtual void CleanUp() = 0;
};

}  // namespace Tamsel::Racing
