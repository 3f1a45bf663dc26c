/*
 * Passes two flash signals on to the race camera of a human player's car, each with its own flash
 * type. Both go through one shared lookup and do nothing when it yields no camera.
 */
#include "game/vehicles/SignalParticleHandler.h"

#include "game/rendering/RacingModeCameraController.h"
#include "game/rendering/WhiteFlashVignettesHandler.h"
#include "game/vehicles/VehicleComponent.h"

namespace Tamsel::Racing {

RacingModeCameraController* SignalParticleHandler::CameraController() {
    if (m_VehicleComponent == nullptr || !m_VehicleComponent->IsHuman()) return nullptr;
    if (m_CameraController.get() == nullptr)
        m_CameraController = RacingModeCameraController::GetByVehicle(m_VehicleComponent);
    return m_CameraController.get();
}

void SignalParticleHandler::TriggerWhiteFlash() {
    if (RacingModeCameraController* camera = CameraController())
        camera->TriggerWhiteFlash(WhiteFlashVignettesHandler::eWhiteFlashType::POSITIVE);
}

void SignalParticleHandler::TriggerAdditiveWhiteFlash() {
    if (RacingModeCameraController* camera = CameraController())
        camera->TriggerWhiteFlash(WhiteFlashVignettesHandler::eWhiteFlashType::ADDITIVE);
}

// SetVehicleComponent leaves the kept camera alone, so clearing it here is what makes the next
// signal look one up for the new car.
void SignalParticleHandler::CleanUp() {
    m_VehicleComponent = nullptr;
    m_CameraController = nullptr;
}

}  // namespace Tamsel::Racing
