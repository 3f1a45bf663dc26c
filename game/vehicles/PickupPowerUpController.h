// The base of a car's power-up controllers (magnet, oil slick, quake,
// shield): created and updated by the car, started by its pickup handler
// with a duration (-1: the pickup properties' own timing), stopped when the
// race restarts, and told of every car's state changes.
#pragma once

#include <memory>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "game/vehicles/VehicleGameEvents.h"

namespace Tamsel::Racing {

class PickupProperties;
class VehicleComponent;

class PickupPowerUpController : public Engine::Behaviour {
public:
    /// The delay of a power-up's voice-over, in seconds.
    static constexpr float VOICE_OVER_DELAY = 0.5f;

    /// Keeps the car and hears the cars' state changes.
    virtual void Initialize(VehicleComponent* vehicleComponent);
    virtual void UpdateController(float /*deltaTime*/) {}
    /// Stops hearing the state changes and forgets the car and the boost event.
    virtual void CleanUp();
    virtual bool CanActivate() const { return true; }
    virtual void OnRaceRestarted() { StopEffect(); }
    virtual void StartEffect(float /*duration*/) {}
    virtual void StopEffect() {}
    virtual void OnVehicleContextStateChanged(VehicleContextChangeStateEvent& /*gameEvent*/) {}

    VehicleComponent* GetVehicleComponent() const { return m_VehicleComponent.get(); }
    /// The car's pickup tuning: its pickup handler's, else the defaults.
    const PickupProperties& Properties() const;

protected:
    /// Tells the bus how much of the power-up is left ("BoostUpdate").
    void SendBoostUpdateEvent(float updateValue, eVehiclePowerupPickupType pickUpType);
    Engine::Ref<VehicleComponent> m_VehicleComponent;
    std::unique_ptr<BoostEvent> m_BoostEvent;

private:
    void HearStateChange(VehicleContextChangeStateEvent& gameEvent) { OnVehicleContextStateChanged(gameEvent); }
};

}  // namespace Tamsel::Racing
