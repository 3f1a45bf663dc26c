/*
 * Throws one car at a time: an accepted cast puts the car into simulation mode with a launch
 * velocity, and the simulation's ground contact puts it back on the track. The held car, the
 * carrying flag and the disabled collider belong together: they are set at the throw and undone in
 * Rearm. Rearm is reached from the landing, from the clean-up and from a poll that notices when
 * the car left the simulation without a landing.
 */
#include "game/tracks/machines/JumpCollider.h"

#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/physics/Collider.h"
#include "game/tracks/collision/CollisionReceiversSupport.h"
#include "game/tracks/machines/SpecialPieceHelpers.h"
#include "game/tracks/road/TrackConnectionHelper.h"
#include "game/tracks/road/TrackPieceComponent.h"
#include "game/vehicles/TRVehicleBase.h"
#include "game/vehicles/VehicleComponent.h"

namespace Tamsel::Racing::Grids::SpecialPieces {

void JumpCollider::ProcessCollsionCastReceived(CollisionCasterData* casterData) {
    CollisionCastReceiver::ProcessCollsionCastReceived(casterData);
    VehicleComponent* car = GetCastVehicleComponent(casterData);
    TRVehicleBase* follower = car != nullptr ? car->VehicleBase() : nullptr;
    // Polled here as well as in Update, so a cast that comes before this frame's Update does not
    // find the trampoline still held by a finished flight.
    RearmWhenFlightEnded();
    // One car at a time: a second car meets the trampoline only after the first is back on the road.
    if (follower == nullptr || m_IsCarryingVehicle || !CanTrigger(follower)) return;

    EnableCollider(false);
    _vehicle = car;
    m_IsCarryingVehicle = true;
    const Engine::Vector3 forward = LaunchForward();
    // The flag holds only across the start of the simulation; it is cleared again once
    // StartSimulation has returned.
    car->SetIsGoingBackwards(SpecialPieceHelpers::IsLaunchAgainstHeading(*car, forward));

    VehicleSimulationController& simulation = car->GetVehicleSimulationController();
    const Engine::Vector3 position = follower->transform()->position();
    const Engine::Vector3 landing = GetLandingPoint(position, forward, SpecialPieceHelpers::TileSize());
    const std::optional<Engine::Vector3> velocity = TrackConnectionHelper::GetLaunchVelocity(
        TrackConnectionHelper::DegreesToSlope(TRAJECTORY_ANGLE), position, landing, simulation.GravityAcceleration());

    car->GetVehicleSimulationData().m_CurrentJumpType = eCurrentJumpType::NORMAL_JUMP;
    // RearmWhenFlightEnded takes any other mode as the end of the flight, so the mode must change
    // before the next poll, or the trampoline would re-arm and stop listening for the landing.
    simulation.ChangeSimulationMode(eSimulationMode::SIMULATION);
    simulation.OnSimulationHitGround().Add({this, &JumpCollider::OnVehicleSimulationHitGround});
    // Without a real arc (no gravity) the car leaves with no launch of its own.
    const Engine::Vector3 launch = velocity ? *velocity * LAUNCH_VELOCITY_FRACTION : Engine::Vector3{};
    // With the fraction of 0.2, a solved velocity of (0, 10, 5) becomes a launch of (0, 2, 1).
    car->GetVehicleSimulationData().m_ExternalLaunchVelocity = launch;
    car->GetVehicleSimulationData().m_CurrentVelocityVector = launch;
    car->GetVehicleSimulationData()._stuntsDisabled = true;
    simulation.StartSimulation();
    car->SetIsGoingBackwards(false);

    SpecialPieceHelpers::PlayRandom3DSFX(_sfxOnTrampoline, gameObject(), transform()->position(), _sfxDistance);
}

void JumpCollider::OnVehicleSimulationHitGround() {
    // Read before Rearm, which clears the reference. Re-arming comes before the null check so that
    // the trampoline is freed even when the car is gone.
    VehicleComponent* car = _vehicle.get();
    Rearm();
    if (car == nullptr) return;
    VehicleSimulationController& simulation = car->GetVehicleSimulationController();
    if (TRVehicleBase* follower = car->VehicleBase()) {
        // The car joins the piece last recorded by the simulation, at the place where it really
        // came down, not at the computed landing point.
        car->AttachToTrackPiece(car->GetVehicleSimulationData().m_LastAttachedTrackPieceComponent.get(),
                                follower->transform()->position(), false);
        follower->SetCurrentTrackPath(follower->PreviousMoveByTrackPath());
    }
    car->GetVehicleSimulationData()._stuntsDisabled = false;
    simulation.ChangeSimulationMode(eSimulationMode::TRACK_BASED);
    SpecialPieceHelpers::PlayRandom3DSFX(_sfxOnGround, gameObject(), transform()->position(), _sfxDistance);
}

void JumpCollider::CleanUp() {
    CollisionCastReceiver::CleanUp();
    Rearm();
}

void JumpCollider::Update() { RearmWhenFlightEnded(); }

void JumpCollider::RearmWhenFlightEnded() {
    if (!m_IsCarryingVehicle) return;
    const VehicleComponent* car = _vehicle.get();
    if (car != nullptr && car->GetVehicleSimulationController().CurrentSimulationMode() == eSimulationMode::SIMULATION)
        return;
    // The car was destroyed, reset or respawned while in the air: no landing will come.
    Rearm();
}

// Expects a forward of unit length. With tiles of 2 units and a forward of (0, 0, 1), a car at (1,
// 0, 4) is aimed at (1, 0, 10).
Engine::Vector3 JumpCollider::GetLandingPoint(Engine::Vector3 position, Engine::Vector3 forward, float tileSize) {
    return position + forward * (LAUNCH_DISTANCE_TILES * tileSize);
}

Engine::Vector3 JumpCollider::LaunchForward() const {
    const Engine::Collider* collider = AssociatedCollider();
    Engine::Vector3 forward = collider != nullptr ? collider->transform()->forward() : transform()->forward();
    // On a piece connected backwards a forward of (0, 0, 1) becomes (0, 0, -1), so the throw
    // follows the race direction.
    if (m_TriggerTrackPiece && m_TriggerTrackPiece->IsConnectedBackwards()) forward = -forward;
    return forward;
}

// May run with no car held, as CleanUp does: there is then no handler to remove, and the collider
// is switched on all the same.
void JumpCollider::Rearm() {
    if (VehicleComponent* car = _vehicle.get())
        car->GetVehicleSimulationController().OnSimulationHitGround().Remove(
            {this, &JumpCollider::OnVehicleSimulationHitGround});
    _vehicle = nullptr;
    m_IsCarryingVehicle = false;
    EnableCollider(true);
}

void JumpCollider::EnableCollider(bool enabled) const {
    if (Engine::Collider* collider = AssociatedCollider()) collider->setEnabled(enabled);
}

void JumpCollider::DescribeFields(Engine::FieldTable<JumpCollider>& f) {
    f.Field("_sfxOnTrampoline", &JumpCollider::_sfxOnTrampoline);
    f.Field("_sfxOnGround", &JumpCollider::_sfxOnGround);
    f.Field("_sfxDistance", &JumpCollider::_sfxDistance);
}

}  // namespace Tamsel::Racing::Grids::SpecialPieces
