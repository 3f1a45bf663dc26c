// Turns the flash signals of a car's animations and effects into white
// flashes of the race camera that follows it, for a human player's car.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace Tamsel::Racing {

class RacingModeCameraController;
class VehicleComponent;

class SignalParticleHandler : public Engine::Behaviour {
public:
    void SetVehicleComponent(VehicleComponent* vehicleComponent) { m_VehicleComponent = vehicleComponent; }
    void TriggerWhiteFlash();
    void TriggerAdditiveWhiteFlash();
    void CleanUp();

private:
    /// The race camera of a human player's car (looked up once found), or none.
    RacingModeCameraController* CameraController();

    VehicleComponent* m_VehicleComponent = nullptr;
    Engine::Ref<RacingModeCameraController> m_CameraController;
};

}  // namespace Tamsel::Racing
