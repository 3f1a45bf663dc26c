/*
 * Runs a car on the track under its own acceleration and speed limits, and drops it into the
 * physics simulation when the piece it drives on is replaced. Starting the state resumes the
 * race's tap sampling and subscribes to piece replacements; ending or cancelling it undoes both.
 * The simulation is set up once through the controller hook, then the stats are pushed again on
 * every update. One flag guards the subscription, so the exit paths may overlap.
 */
#include "game/vehicles/VehicleNormalRacingState.h"

#include "game/framework/events/GameEventDispatcher.h"
#include "game/framework/events/GridObjectGameEvents.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/framework/stage/IRacePlayerEvaluation.h"
#include "game/grid/GridObjectComponent.h"
#include "game/vehicles/IVehicleTrackFollowing.h"
#include "game/vehicles/VehicleComponent.h"
#include "game/vehicles/VehicleContext.h"
#include "game/vehicles/VehicleSimulationController.h"
#include "game/vehicles/VehicleStatsHandler.h"

namespace Tamsel::Racing {

// The event handler holds a plain pointer to this state, so it must be gone before the state is.
VehicleNormalRacingState::~VehicleNormalRacingState() { ListenForReplacedPieces(false); }

void VehicleNormalRacingState::StartState() {
    VehicleState::StartState();
    ProcessStartStateLogic();
}

// Track mode is set even when the car has no stats handler; only the limits and the engine
// acceleration, which starts at the stats' maximum, need one.
void VehicleNormalRacingState::UpdateSimulationController() {
    const VehicleContext* context = CurrentVehicleContext();
    if (context == nullptr) return;
    VehicleSimulationController* simulation = context->GetVehicleSimulationController();
    VehicleStatsHandler* stats = context->GetVehicleStatsHandler();
    if (simulation == nullptr) return;
    simulation->ChangeSimulationMode(eSimulationMode::TRACK_BASED);
    if (stats == nullptr) return;
    stats->UpdateSimulatorStats(-1.0f, -1.0f);
    simulation->SetEngineAcceleration(stats->GetMaxAcceleration(), true);
}

void VehicleNormalRacingState::UpdateState(float deltaTime) {
    VehicleState::UpdateState(deltaTime);
    const VehicleContext* context = CurrentVehicleContext();
    if (context == nullptr) return;
    // This overrides, on each update, the acceleration set in UpdateSimulationController. The
    // stats below are refreshed whether or not the flag is set.
    if (m_ApplyAcceleration) {
        if (VehicleSimulationController* simulation = context->GetVehicleSimulationController())
            simulation->SetEngineAcceleration(m_AutoPilotAcceleration, true);
    }
    if (VehicleStatsHandler* stats = context->GetVehicleStatsHandler()) stats->UpdateSimulatorStats(-1.0f, -1.0f);
}

// Here the base cancels first and the end logic follows, whereas EndState hands the end logic over
// to be run before the follower starts.
void VehicleNormalRacingState::CancelState() {
    VehicleState::CancelState();
    ProcessEndStateLogic();
}

void VehicleNormalRacingState::EndState() {
    // The tap sampling is paused before the follower resumes it.
    EndStateLeavingFirst([this] { ProcessEndStateLogic(); });
}

void VehicleNormalRacingState::CleanUp() {
    VehicleState::CleanUp();
    ListenForReplacedPieces(false);
}

void VehicleNormalRacingState::ProcessStartStateLogic() {
    if (IRacePlayerEvaluation* race = RacePlayerEvaluation(GameSceneContextWrapperService::SceneContext()))
        race->ResumeTapSampling();
    ListenForReplacedPieces(true);
}

void VehicleNormalRacingState::ProcessEndStateLogic() {
    ListenForReplacedPieces(false);
    if (IRacePlayerEvaluation* race = RacePlayerEvaluation(GameSceneContextWrapperService::SceneContext()))
        race->PauseTapSampling();
}

void VehicleNormalRacingState::OnGridObjectReplaced(GridObjectReplacedGameEvent& gameEvent) {
    VehicleContext* context = CurrentVehicleContext();
    VehicleComponent* vehicle = context != nullptr ? context->Vehicle() : nullptr;
    if (vehicle == nullptr || vehicle->CurrentTrackPath() == nullptr) return;
    const IVehicleTrackFollowing* road = RacingServices::Get<IVehicleTrackFollowing>();
    const GridObjectComponent* piece = road != nullptr ? road->GetTrackPiece(vehicle->CurrentTrackPath()) : nullptr;
    // The event reports any replaced piece, so the owner of the piece under the car is compared
    // with the object that was taken away. A swap elsewhere on the track leaves the car alone.
    if (piece == nullptr || piece->OwnerGridObject() != gameEvent.PreviousGridObject()) return;
    // The detach is tried while this state is still current, before the switch to physics.
    vehicle->TryDetachFromCurrentTrack();
    context->SetState(eVehicleStateID::PHYSICS_SIMULATION);
}

void VehicleNormalRacingState::ListenForReplacedPieces(bool listen) {
    // Repeated calls with the same value do nothing. For example, EndState, CleanUp and the
    // destructor may all ask to stop, but only the first removes the handler.
    if (listen == m_IsListeningForReplacedPieces) return;
    m_IsListeningForReplacedPieces = listen;
    const Utilities::GameEventListener<GridObjectReplacedGameEvent>::Handler handler{
        this, &VehicleNormalRacingState::OnGridObjectReplaced};
    if (listen) {
        Utilities::GameEventDispatcher::AddEventHandler<GridObjectReplacedGameEvent>(handler);
    } else {
        Utilities::GameEventDispatcher::RemoveEventHandler<GridObjectReplacedGameEvent>(handler);
    }
}

}  // namespace Tamsel::Racing
