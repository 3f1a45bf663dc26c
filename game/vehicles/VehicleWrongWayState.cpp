/*
 * Runs a timed state on top of normal racing. Entering it announces the wrong way, cuts the
 * engine's acceleration and starts a timer; updates feed that timer, whose callback moves the car
 * to CRASH. The callback is set in Initialize and dropped in CleanUp, while each entry and exit
 * starts and stops the countdown.
 */
#include "game/vehicles/VehicleWrongWayState.h"

#include "game/framework/events/GameEventDispatcher.h"
#include "game/framework/events/VehicleWrongWayGameEvent.h"
#include "game/vehicles/VehicleComponent.h"
#include "game/vehicles/VehicleContext.h"
#include "game/vehicles/VehicleSimulationController.h"

namespace Tamsel::Racing {

void VehicleWrongWayState::Initialize(MachineContext* context) {
    VehicleNormalRacingState::Initialize(context);
    m_StateDurationTimer.SetIsHandlingPauseManager(true);
    m_StateDurationTimer.OnDone = [this] {
        // The context is looked up when the timer fires, so without one the change is skipped.
        if (VehicleContext* owner = CurrentVehicleContext()) owner->SetState(eVehicleStateID::CRASH);
    };
}

void VehicleWrongWayState::StartState() {
    VehicleNormalRacingState::StartState();
    const VehicleContext* context = CurrentVehicleContext();
    if (context == nullptr) return;
    // Only a car with player data sends the event; one without still loses its engine and crashes.
    if (const VehicleComponent* vehicle = context->Vehicle(); vehicle != nullptr && vehicle->HasPlayerData()) {
        VehicleWrongWayGameEvent wrongWay(vehicle->PlayerID());
        Utilities::GameEventDispatcher::DispatchEvent(wrongWay);
    }
    if (VehicleSimulationController* simulation = context->GetVehicleSimulationController())
        simulation->SetEngineAcceleration(0.0f, true);
    m_StateDurationTimer.Start(WRONG_WAY_BEHAVIOUR_DURATION);
}

void VehicleWrongWayState::UpdateState(float deltaTime) {
    VehicleNormalRacingState::UpdateState(deltaTime);
    m_StateDurationTimer.UpdateTimer(deltaTime);
}

void VehicleWrongWayState::ProcessEndStateLogic() {
    VehicleNormalRacingState::ProcessEndStateLogic();
    m_StateDurationTimer.Stop();
}

void VehicleWrongWayState::CleanUp() {
    VehicleNormalRacingState::CleanUp();
    m_StateDurationTimer.OnDone = nullptr;
}

}  // namespace Tamsel::Racing
