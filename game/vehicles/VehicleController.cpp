/*
 * Drives the car along the track and tells the road and the game's listeners when it joins or
 * leaves a piece. Each update compares the follower's path before and after the movement step and
 * raises events from the difference. AttachToTrack, DetachFromCurrentTrack and
 * Rotate180AndReattach change the path directly and raise their events themselves. The current
 * path is kept by the TRVehicleBase follower and not here, so these methods do nothing without
 * one.
 */
#include "game/vehicles/VehicleController.h"

#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/core/Exceptions.h"
#include "framework/tracks/track/TrackPath.h"
#include "game/framework/events/GameEventDispatcher.h"
#include "game/framework/events/VehicleTrackEvents.h"
#include "game/framework/services/RacingServices.h"
#include "game/vehicles/IVehicleTrackFollowing.h"
#include "game/vehicles/TRVehicleBase.h"
#include "game/vehicles/VehicleComponent.h"

namespace Tamsel::Racing {

using Gameplay::Tracks::Vehicle::PlayerDriveType;

namespace {

const IVehicleTrackFollowing* Road() { return RacingServices::Get<IVehicleTrackFollowing>(); }

// Without a road service two paths count as the same piece only when they are the same non-null
// path.
bool SamePiece(const Gameplay::Tracks::Track::TrackPath* a, const Gameplay::Tracks::Track::TrackPath* b) {
    if (const IVehicleTrackFollowing* road = Road()) return road->IsSamePieceAs(a, b);
    return a != nullptr && a == b;
}

}  // namespace

void VehicleController::DescribeFields(Engine::FieldTable<VehicleController>&) {}

// With no drive type, LegacyUpdate leaves the tap deceleration timer alone until the type becomes
// Tap.
VehicleController::VehicleController() { SetCurrentPlayerDriveType(PlayerDriveType::None); }

void VehicleController::Initialize(VehicleComponent* vehicleComponent) {
    m_VehicleComponent = vehicleComponent;
    // The base version is named explicitly because this class's own Init throws.
    Player::Init();
}

void VehicleController::Init() {
    throw InvalidOperationException(
        "[Vehicle Controller] Init() has been called on a VehicleController, this is not allowed. Use "
        "Initialize(...) instead.");
}

void VehicleController::CleanUp() {
    m_VehicleComponent = nullptr;
    m_OnCurrentTrackReachedDeadEnd.Clear();
}

void VehicleController::OnDestroy() {
    Player::OnDestroy();
    CleanUp();
}

// A car that is present decides alone: if its VehicleBase is null, the result is null and the
// Player's vehicle is not tried.
TRVehicleBase* VehicleController::GetTRVehicleBase() const {
    if (VehicleComponent* car = m_VehicleComponent.get()) return car->VehicleBase();
    return dynamic_cast<TRVehicleBase*>(Vehicle());
}

void VehicleController::UpdateVehicleController(float deltaTime) {
    m_CurrentDeltaTime = deltaTime;
    TRVehicleBase* follower = GetTRVehicleBase();
    TrackPath* before = follower != nullptr ? follower->CurrentTrackPath() : nullptr;
    // The direction flag follows the velocity held before this step, as LegacyUpdate may change
    // it.
    if (follower != nullptr) follower->SetIsGoingBackwards(CurrentVelocity < 0.0f);
    LegacyUpdate(deltaTime);
    TrackPath* after = follower != nullptr ? follower->CurrentTrackPath() : nullptr;
    // The step took the car off its path without a new one: listeners hear of the dead end first,
    // then the detach goes out for the path it left.
    if (after == nullptr && before != nullptr) {
        m_OnCurrentTrackReachedDeadEnd.Invoke();
        SendVehicleRoadEvent(before, false);
        TriggerVehicleDetachedEvents(before);
    }
    // Pieces are compared, not paths, so with a road service a change between two paths of one
    // piece raises no events.
    if (after != nullptr && !SamePiece(after, before)) {
        SendVehicleRoadEvent(after, true);
        TriggerVehicleAttachedEvents(after);
        TriggerVehicleDetachedEvents(before);
    }
}

void VehicleController::LegacyUpdate(float customDeltaTime) {
    TRVehicleBase* follower = GetTRVehicleBase();
    if (follower == nullptr) return;
    // Move works on the Player's vehicle, so it has to be the follower before the step is taken.
    if (Vehicle() != follower) SetVehicle(follower);
    UpdateVelocity();
    // A car with zero velocity is still moved while sideways velocity remains to be processed.
    if (CurrentVelocity != 0.0f || follower->ShouldProcessLateralVelocity()) Move(customDeltaTime);
    if (CurrentPlayerDriveType() == PlayerDriveType::Tap) TapDecelerationStartTimer.ManagedUpdate();
}

void VehicleController::SendVehicleRoadEvent(TrackPath* trackPath, bool attach) {
    const IVehicleTrackFollowing* road = Road();
    GridObjectComponent* piece = road != nullptr ? road->GetTrackPiece(trackPath) : nullptr;
    // The event's last argument is the opposite of attach: joining a piece passes false, leaving
    // passes true. It is sent even when no piece is found, unlike the two Trigger methods below.
    VehicleTrackAttachEvent e(m_VehicleComponent.get(), piece, !attach);
    Utilities::GameEventDispatcher::DispatchEvent(e);
}

void VehicleController::TriggerVehicleAttachedEvents(TrackPath* trackPath) {
    const IVehicleTrackFollowing* road = Road();
    if (road == nullptr) return;
    if (GridObjectComponent* piece = road->GetTrackPiece(trackPath))
        road->TriggerVehicleAttachedEvents(piece, m_VehicleComponent.get());
}

void VehicleController::TriggerVehicleDetachedEvents(TrackPath* trackPath) {
    const IVehicleTrackFollowing* road = Road();
    if (road == nullptr) return;
    if (GridObjectComponent* piece = road->GetTrackPiece(trackPath))
        road->TriggerVehicleDetachedEvents(piece, m_VehicleComponent.get());
}

void VehicleController::AttachToTrack(TrackPath* path, Engine::Vector3 attachPosition, bool snapToTrackPath) {
    TRVehicleBase* follower = GetTRVehicleBase();
    if (follower == nullptr) return;
    TrackPath* previous = follower->CurrentTrackPath();
    if (snapToTrackPath)
        follower->InitPosition(path, attachPosition);
    else
        follower->InitPositionOnSurface(path, attachPosition);
    // The path is read back because initialising the position may not leave the follower on the
    // path asked for. Attaching again to the same path raises no detach, but the attach is
    // announced once more.
    TrackPath* current = follower->CurrentTrackPath();
    if (previous != nullptr && previous != current) TriggerVehicleDetachedEvents(previous);
    if (current == nullptr) return;
    SendVehicleRoadEvent(current, true);
    TriggerVehicleAttachedEvents(current);
    if (VehicleComponent* car = m_VehicleComponent.get()) car->TryAttackToTrackVFX(current);
}

void VehicleController::DetachFromCurrentTrack() {
    TRVehicleBase* follower = GetTRVehicleBase();
    if (follower == nullptr || follower->CurrentTrackPath() == nullptr) return;
    // The events need the old path, so they go out before it is cleared. A car already off the
    // track returns above with its velocity untouched.
    TriggerVehicleDetachedEvents(follower->CurrentTrackPath());
    follower->SetCurrentTrackPath(nullptr);
    CurrentVelocity = 0.0f;
}

void VehicleController::Rotate180AndReattach(TrackPath* trackPathToAttach) {
    TRVehicleBase* follower = GetTRVehicleBase();
    if (follower == nullptr || trackPathToAttach == nullptr) return;
    // Detaching first stops the car and clears its path, so AttachToTrack below finds no previous
    // path and does not raise the detach a second time.
    DetachFromCurrentTrack();
    Engine::Transform* body = follower->transform();
    Engine::Vector3 euler = body->localEulerAngles();
    // Only the yaw turns by half a circle, for example from 30 to 210 degrees; pitch and roll are
    // kept.
    euler.y += 180.0f;
    body->setLocalEulerAngles(euler);
    const Engine::Vector3 start = trackPathToAttach->GetPointOnPath(0.0f);
    const Engine::Vector3 end = trackPathToAttach->GetPointOnPath(1.0f);
    // The nearer end of the path wins: 2 units from the start and 5 from the end picks the start.
    // A tie also goes to the start.
    const Engine::Vector3 at =
        Engine::Vector3::Distance(body->position(), start) <= Engine::Vector3::Distance(body->position(), end) ? start
                                                                                                               : end;
    body->setPosition(at);
    AttachToTrack(trackPathToAttach, at, true);
}

}  // namespace Tamsel::Racing
