/*
 * Puts a car back on the road after it has been lost. In a race it looks along the valid race path
 * for a usable piece after the last valid one the car was on, and places the car there facing its
 * direction of travel. If that fails, or outside a race, the car goes to the start piece. A car
 * that cannot be placed outside a race has its grid object queued for destruction. The puzzle
 * variant goes straight to the start piece and attaches the car to it directly.
 */
#include "game/driving/VehicleRespawnState.h"

#include <vector>

#include "engine/Transform.h"
#include "framework/tracks/track/TrackPath.h"
#include "game/audio/GameAudioEvents.h"
#include "game/framework/events/GameEventDispatcher.h"
#include "game/framework/events/VehicleCrashEvents.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/vehicles/RaceProgress.h"
#include "game/grid/GridObject.h"
#include "game/grid/GridObjectManager.h"
#include "game/tracks/racestart/RaceStartTrackPieceComponent.h"
#include "game/tracks/racestart/RaceStartVisualsHandler.h"
#include "game/tracks/road/TrackPieceComponent.h"
#include "game/tracks/validation/RaceConfigurationManager.h"
#include "game/vehicles/TRVehicleBase.h"
#include "game/vehicles/VehicleAnimationController.h"
#include "game/vehicles/VehicleBodyControllers.h"
#include "game/vehicles/VehicleComponent.h"
#include "game/vehicles/VehicleContext.h"
#include "game/vehicles/VehicleStuntController.h"

namespace Tamsel::Racing {

namespace {

// A null entry counts as barred, so the searches step over gaps in the path.
bool IsBarred(const TrackPieceComponent* piece) {
    return piece == nullptr || piece->DoNotAttachVehicle() || piece->DoNotRespawn();
}

void DispatchRespawned(const VehicleComponent* vehicle) {
    VehicleRespawnEvent respawned(vehicle->PlayerID());
    Utilities::GameEventDispatcher::DispatchEvent(respawned);
}

}  // namespace

// Null when the manager, the start piece or its race-start component is missing.
RaceStartTrackPieceComponent* SceneStartPiece() {
    const auto* gridObjects = RacingServices::Get<GridObjectManager>();
    GridObject* startPiece = gridObjects != nullptr ? gridObjects->GetStartPiece() : nullptr;
    return startPiece != nullptr ? startPiece->GetGridObjectComponent<RaceStartTrackPieceComponent>() : nullptr;
}

// Searches forward from the piece after lastValid, without wrapping round, then backward from
// lastValid itself. With pieces 0 to 4 and lastValid at 2, a barred 3 gives 4; if 3 and 4 both
// refuse respawns, 2, 1 and 0 are tried in turn. If nothing fits, the last piece is returned, and
// it may be null. A lastValid that is not on the path gives null.
TrackPieceComponent* VehicleRespawnState::FindRespawnPiece(const std::vector<TrackPieceComponent*>& racePath,
                                                           const TrackPieceComponent* lastValid) {
    const auto found = std::find(racePath.begin(), racePath.end(), lastValid);
    if (found == racePath.end()) return nullptr;
    const std::size_t last = static_cast<std::size_t>(found - racePath.begin());
    std::size_t candidate = last + 1 < racePath.size() ? last + 1 : last;
    while (IsBarred(racePath[candidate]) && candidate + 1 < racePath.size()) ++candidate;
    // The forward walk also stops at the path's last piece when that one is barred, so the result
    // is tested again. Only DoNotRespawn rules it out here.
    if (racePath[candidate] != nullptr && !racePath[candidate]->DoNotRespawn()) return racePath[candidate];
    // The index is unsigned, so it is compared and then lowered: starting at last + 1, the first
    // piece tested is last and the final one is 0.
    for (std::size_t back = last + 1; back-- > 0;)
        if (!IsBarred(racePath[back])) return racePath[back];
    return racePath[candidate];
}

void VehicleRespawnState::StartState() {
    VehicleState::StartState();
    VehicleContext* context = CurrentVehicleContext();
    VehicleComponent* vehicle = context != nullptr ? context->Vehicle() : nullptr;
    if (vehicle == nullptr) return;
    if (VehicleAnimationController* animations = context->GetVehicleAnimationController())
        animations->ResetCurrentState();
    if (TryRespawn()) {
        DispatchRespawned(vehicle);
        return;
    }
    // A car in a race is kept even when no place was found for it.
    if (vehicle->IsInRaceMode()) return;
    GridObject* gridObject = vehicle->OwnerGridObject();
    // Queued for destruction, its touches locked.
    if (auto* gridObjects = RacingServices::Get<GridObjectManager>(); gridObjects != nullptr && gridObject != nullptr)
        gridObjects->RegisterGridObjectToBeDestroyed(gridObject);
}

// Relies on StartState having checked the context and the vehicle. The respawn sound belongs to
// the race path only; a return to the start piece does not trigger it here.
bool VehicleRespawnState::TryRespawn() {
    const VehicleContext* context = CurrentVehicleContext();
    VehicleComponent* vehicle = context->Vehicle();
    if (vehicle->IsInRaceMode() && TryRespawnOnNextValidPath()) {
        Audio::RacingAudioEvents::TriggerVehicleEvent(Audio::RacingAudioEvents::eEventType::CAR_RESPAWN, vehicle);
        return true;
    }
    return TryRespawnAtStartPiece();
}

bool VehicleRespawnState::TryRespawnOnNextValidPath() {
    VehicleContext* context = CurrentVehicleContext();
    VehicleComponent* vehicle = context->Vehicle();
    const auto* race = RacingServices::Get<RaceConfigurationManager>();
    const RacePath* racePath = race != nullptr ? race->ValidRacePath() : nullptr;
    // Null when the car has no recorded valid piece, which sends it to the start piece instead.
    const auto* lastValid = dynamic_cast<const TrackPieceComponent*>(
        vehicle->GetVehicleSimulationData().m_LastAttachedValidTrackPieceComponent.get());
    if (racePath == nullptr || !vehicle->HasPlayerData() || lastValid == nullptr) return false;
    std::vector<TrackPieceComponent*> pieces;
    pieces.reserve(racePath->TracksInPath().size());
    for (const auto& piece : racePath->TracksInPath()) pieces.push_back(piece.get());
    TrackPieceComponent* piece = FindRespawnPiece(pieces, lastValid);
    if (piece == nullptr) return false;
    const bool towardEnd = piece->IsVehicleInValidPathAndDirection(true);
    const RaceProgress* progress = vehicle->GetVehicleLapDetector().m_RaceProgress.get();
    // The car returns to the lane it started in, or to lane 0 without race progress.
    const auto lane = static_cast<eLaneType>(progress != nullptr ? progress->StartLane : 0);
    Gameplay::Tracks::Track::TrackPath* path = piece->GetTrackPathByLaneType(lane);
    if (path == nullptr || path->Length() <= 0.0f) return false;
    // The offset is a distance, and dividing by the length makes it a fraction of the path; the
    // check above keeps the divisor positive. With c at 0.2, travel toward the end uses the points
    // at 0.2 and 0.3, and travel the other way those at 0.8 and 0.7, so second minus first points
    // along the travel in both cases.
    const float c = RESPAWN_PATH_OFFSET / path->Length();
    const Engine::Vector3 first = path->GetPointOnPath(towardEnd ? c : 1.0f - c);
    const Engine::Vector3 second = path->GetPointOnPath(towardEnd ? c + 0.1f : 1.0f - c - 0.1f);
    Engine::Transform* body =
        vehicle->VehicleBase() != nullptr ? vehicle->VehicleBase()->transform() : vehicle->transform();
    body->setPosition(first);
    body->setForward((second - first).normalized());
    // The body is already in place and turned when the attach is made. Unlike a landing, this one
    // also asks for the reset, the respawn and the snap.
    context->AttachToTrack(path, first, true, true, true, true);
    return true;
}

bool VehicleRespawnState::TryRespawnAtStartPiece() {
    RaceStartTrackPieceComponent* start = SceneStartPiece();
    if (start == nullptr) return false;
    VehicleComponent* vehicle = CurrentVehicleContext()->Vehicle();
    // Seating the car on its start line hands its grid object to the grid placement (when it lies on a
    // grid); it is placed only there, since a placement attaches the car to the track and starts it again.
    if (start->PlaceVehicleAtStartLine(vehicle, true))
        if (RaceStartVisualsHandler* visuals = start->VisualsHandler())
            visuals->StartVehicleStartlineSequence(vehicle, nullptr);
    // Having a start piece is enough to count as respawned; the placement's answer only decides
    // whether the start-line sequence runs.
    return true;
}

void PuzzleVehicleRespawnState::StartState() {
    VehicleState::StartState();
    const VehicleContext* context = CurrentVehicleContext();
    VehicleComponent* vehicle = context != nullptr ? context->Vehicle() : nullptr;
    if (vehicle == nullptr) return;
    if (RaceStartTrackPieceComponent* start = SceneStartPiece()) {
        start->PlaceVehicleAtStartLine(vehicle, true);
        // The placement can put the car's grid object on the grid, so it is taken off again before
        // the car is attached to the start piece directly.
        if (GridObject* gridObject = vehicle->OwnerGridObject()) gridObject->DetachFromGrid();
        if (VehicleAnimationController* animations = vehicle->GetVehicleAnimationController())
            if (VehicleStuntController* stunts = animations->GetVehicleStuntController()) stunts->ResetToInitialState();
        const GridObject* gridObject = vehicle->OwnerGridObject();
        const Engine::Vector3 at = gridObject != nullptr && gridObject->GridAnchor() != nullptr
                                       ? gridObject->GridAnchor()->position()
                                       : vehicle->transform()->position();
        vehicle->AttachToTrackPiece(start, at, true);
    }
    // The event goes out even when there was no start piece to return to.
    DispatchRespawned(vehicle);
}

}  // namespace Tamsel::Racing
