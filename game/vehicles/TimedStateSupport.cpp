/*
 * Helpers for states that hold the car for a limited time. The autopilot answer is passed into the
 * follower choice as a flag instead of being looked up there, so the caller has to take it while
 * the interrupted state is still the previous one.
 */
#include "game/vehicles/TimedStateSupport.h"

#include "game/rendering/RacingModeCameraController.h"
#include "game/vehicles/VehicleComponent.h"
#include "game/vehicles/VehicleContext.h"

namespace Tamsel::Racing {

bool InterruptedAutopilot(const VehicleContext& context) {
    return context.PreviousStateID() == Engine::EnumName(eVehicleStateID::AUTOPILOT);
}

void SetTimedFollower(VehicleContext& context, bool interruptedAutopilot, const std::string& racingFollower,
                      const std::string& builderFollower) {
    // Tested before the race mode, so an interrupted autopilot wins over both named followers.
    if (interruptedAutopilot) {
        context.SetState(eVehicleStateID::AUTOPILOT);
        return;
    }
    const VehicleComponent* vehicle = context.Vehicle();
    // Without a vehicle the builder's follower is chosen.
    const bool inRace = vehicle != nullptr && vehicle->IsInRaceMode();
    context.SetState(std::string_view(inRace ? racingFollower : builderFollower));
}

void ShakeRacingCamera(VehicleComponent* vehicle, float strength, float duration) {
    if (vehicle == nullptr || !vehicle->IsInRaceMode()) return;
    if (RacingModeCameraController* camera = RacingModeCameraController::GetByVehicle(vehicle))
        camera->TriggerCameraShake({strength, strength, strength}, duration);
}

}  // namespace Tamsel::Racing
