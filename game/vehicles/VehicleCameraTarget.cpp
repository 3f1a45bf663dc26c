/*
 * Answers a racing camera's questions about one car, looking each answer up at the moment of the
 * call; the car reference is the only state kept. Queries about the car walk from it to its
 * components, simulation, state context or track follower and test the links that may be null. A
 * missing link gives a neutral answer such as null, an empty optional or zero. Two calls act on
 * the car instead: one plays its respawn particles, the other takes it out of autopilot.
 */
#include "game/vehicles/VehicleCameraTarget.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "game/framework/definitions/VehicleDefinition.h"
#include "game/framework/vehicles/VehicleStats.h"
#include "game/grid/GridObject.h"
#include "game/rendering/AssetVisual.h"
#include "game/vehicles/BaseVehicleSimulationHandler.h"
#include "game/vehicles/IVehicleLaunchRatio.h"
#include "game/vehicles/TRVehicleBase.h"
#include "game/vehicles/VehicleBodyControllers.h"
#include "game/vehicles/VehicleCameraAnchors.h"
#include "game/vehicles/VehicleComponent.h"
#include "game/vehicles/VehicleStateID.h"
#include "game/vehicles/VehicleTrickBoostState.h"

namespace Tamsel::Racing {

VehicleCameraTarget::VehicleCameraTarget(VehicleComponent* vehicle) : m_Vehicle(vehicle) {}

VehicleComponent* VehicleCameraTarget::Vehicle() const { return m_Vehicle.get(); }

Engine::Transform* VehicleCameraTarget::FollowParent() const {
    const VehicleComponent* car = m_Vehicle.get();
    const auto* anchors = car != nullptr ? car->GetComponentInChildren<VehicleCameraAnchors>(true) : nullptr;
    return anchors != nullptr ? anchors->FollowParent() : nullptr;
}

Engine::Transform* VehicleCameraTarget::GridObjectTransform() const {
    const VehicleComponent* car = m_Vehicle.get();
    const GridObject* gridObject = car != nullptr ? car->OwnerGridObject() : nullptr;
    return gridObject != nullptr ? gridObject->transform() : nullptr;
}

float VehicleCameraTarget::CurrentVelocity() const {
    const VehicleComponent* car = m_Vehicle.get();
    return car != nullptr ? car->GetVehicleSimulationData().m_CurrentVelocity : 0.0f;
}

// Gives 0 without a car, as CurrentVelocity does, so a caller dividing one by the other has to
// rule out a zero maximum first: 0 / 0 is NaN.
float VehicleCameraTarget::MaxVelocity() const {
    const VehicleComponent* car = m_Vehicle.get();
    return car != nullptr ? car->GetVehicleSimulationData().m_MaxVelocity : 0.0f;
}

// The current handler makes the prediction. An empty optional means there is no car or no handler,
// which a caller can tell apart from a real position at the origin.
std::optional<Engine::Vector3> VehicleCameraTarget::PredictPosition(float distance) const {
    const VehicleComponent* car = m_Vehicle.get();
    const BaseVehicleSimulationHandler* handler =
        car != nullptr ? car->GetVehicleSimulationController().CurrentVehicleSimulationHandler() : nullptr;
    if (handler == nullptr) return std::nullopt;
    return handler->GetPredictedPosition(distance);
}

Engine::Component* VehicleCameraTarget::VehicleObject() const { return m_Vehicle.get(); }

TRVehicleBase* VehicleCameraTarget::VehicleBase() const {
    const VehicleComponent* car = m_Vehicle.get();
    return car != nullptr ? car->VehicleBase() : nullptr;
}

bool VehicleCameraTarget::IsBoostState(std::string_view stateID) const {
    const std::optional<eVehicleStateID> state = Engine::EnumFromName<eVehicleStateID>(stateID);
    // The Racing:: qualifier is needed: inside this class the plain name finds the member function
    // and hides the one that takes a state ID. A string that names no state counts as not
    // boosting.
    return state.has_value() && Racing::IsBoostState(*state);
}

bool VehicleCameraTarget::IsPhysicsSimulationState(std::string_view stateID) const {
    return IsPhysicsSimulation(stateID);
}

bool VehicleCameraTarget::IsGoingBackwards() const {
    const VehicleComponent* car = m_Vehicle.get();
    return car != nullptr && car->IsGoingBackwards();
}

bool VehicleCameraTarget::IsLightweight() const {
    const VehicleComponent* car = m_Vehicle.get();
    const Vehicles::VehicleStats* stats = car != nullptr ? car->GetVehicleStatsHandler().VehicleStats() : nullptr;
    return stats != nullptr && stats->GetNumberOfEdges(Vehicles::eVehicleEdgeType::LIGHTWEIGHT) > 0.0f;
}

bool VehicleCameraTarget::IsMonsterTruck() const {
    const VehicleComponent* car = m_Vehicle.get();
    return car != nullptr && car->GetVehicleDefinition() != nullptr && car->GetVehicleDefinition()->IsMonsterTruck();
}

void VehicleCameraTarget::PlayRespawnParticles() {
    if (VehicleComponent* car = m_Vehicle.get())
        car->GetVehicleParticleSystemHandler().PlayParticles(GameEnums::eVFXType::RESPAWN, Engine::Color(),
                                                             std::nullopt);
}

// Hands out the address of the controller's own event, not a copy, so handlers added through it
// sit on the car's event. The pointer must not outlive that controller.
Tamsel::Event<>* VehicleCameraTarget::OnSimulationHitGround() const {
    VehicleComponent* car = m_Vehicle.get();
    return car != nullptr ? &car->GetVehicleSimulationController().OnSimulationHitGround() : nullptr;
}

Engine::Transform* VehicleCameraTarget::TrackFollowerTransform() const {
    const TRVehicleBase* follower = VehicleBase();
    return follower != nullptr ? follower->transform() : nullptr;
}

// The result is an offset, not a world position: the point ahead minus the follower's previous
// position on the path. With (10, 0, 5) as that position and (10, 0, 25) as the point ahead it is
// (0, 0, 20). It is empty without a follower or a current path.
std::optional<Engine::Vector3> VehicleCameraTarget::TrackPathLookAhead(float distance) const {
    TRVehicleBase* follower = VehicleBase();
    if (follower == nullptr || follower->CurrentTrackPath() == nullptr) return std::nullopt;
    return follower->GetAheadPositionOriginalPath(distance) - follower->PreviousTrackPathPosition();
}

std::optional<std::pair<Engine::Vector3, Engine::Vector3>> VehicleCameraTarget::CurrentTrackPathEnd() const {
    const VehicleComponent* car = m_Vehicle.get();
    const BaseVehicleSimulationHandler* handler =
        car != nullptr ? car->GetVehicleSimulationController().CurrentVehicleSimulationHandler() : nullptr;
    if (handler == nullptr) return std::nullopt;
    Engine::Vector3 direction;
    // The call fills direction through its reference parameter, so it must come before the pair is
    // built. NaN on a single axis of the position is enough to mean no path end; std::isnan is
    // needed because NaN compares unequal even to itself.
    const Engine::Vector3 position = handler->GetCurrentTrackPathEndPosition(direction);
    if (std::isnan(position.x) || std::isnan(position.y) || std::isnan(position.z)) return std::nullopt;
    return std::pair{position, direction};
}

float VehicleCameraTarget::CameraTiltRatio() const {
    const VehicleComponent* car = m_Vehicle.get();
    const auto* drift = car != nullptr ? car->GetComponentInChildren<VehicleDriftController>(true) : nullptr;
    return drift != nullptr ? drift->CurrentSignedCameraTiltRatio() : 0.0f;
}

Engine::Transform* VehicleCameraTarget::JumpBackwardsFollow() const {
    const VehicleComponent* car = m_Vehicle.get();
    const auto* anchors = car != nullptr ? car->GetComponentInChildren<VehicleCameraAnchors>(true) : nullptr;
    return anchors != nullptr ? anchors->JumpBackwardsFollow() : nullptr;
}

Engine::Vector3 VehicleCameraTarget::SimulationVelocity() const {
    const VehicleComponent* car = m_Vehicle.get();
    return car != nullptr ? car->GetVehicleSimulationData().m_CurrentVelocityVector : Engine::Vector3::zero;
}

std::unique_ptr<IRacingCameraTarget> VehicleCameraTarget::Make(VehicleComponent* vehicle) {
    return std::make_unique<VehicleCameraTarget>(vehicle);
}

// Without a context the ID is empty and differs from both boost IDs, so the answer is true. In
// those two states the state object decides, unless it is of another type: the cast then gives
// null and the answer is true again.
bool VehicleCameraTarget::ShowsBoostCircleVignette() const {
    const VehicleComponent* car = m_Vehicle.get();
    const VehicleContext* context = car != nullptr ? car->GetVehicleContext() : nullptr;
    const MachineState* state = context != nullptr ? context->CurrentState() : nullptr;
    const std::optional<eVehicleStateID> id = context != nullptr ? context->CurrentStateID() : std::nullopt;
    if (id != eVehicleStateID::TRICK_BOOST && id != eVehicleStateID::END_DRIFT_BOOST) return true;
    // The drift-end boost is a trick boost: neither shows the circle.
    const auto* trick = dynamic_cast<const VehicleTrickBoostState*>(state);
    return trick == nullptr || trick->ShouldShowCameraCircleVignette();
}

// Prefers the asset visual over the car's own node, so the result can change to another transform
// once that visual is loaded; a transform kept from an earlier call may be the wrong one.
Engine::Transform* VehicleCameraTarget::VisualTransform() const {
    const VehicleComponent* car = m_Vehicle.get();
    const GridObject* gridObject = car != nullptr ? car->OwnerGridObject() : nullptr;
    if (const AssetVisual* visual = gridObject != nullptr ? gridObject->Visual() : nullptr) return visual->transform();
    // A car whose visual is not loaded as an asset visual yet is seen through the visual node its
    // template carries.
    Engine::GameObject* node = car != nullptr ? car->Visual() : nullptr;
    return node != nullptr ? node->transform() : nullptr;
}

// Fetches the countdown state by name, not as the current state, so the car need not be counting
// down now. Empty means that no such state offers a launch ratio, which is different from a ratio
// of 0.
std::optional<float> VehicleCameraTarget::CountdownBoostRatio() const {
    const VehicleComponent* car = m_Vehicle.get();
    const VehicleContext* context = car != nullptr ? car->GetVehicleContext() : nullptr;
    const auto* countdown =
        context != nullptr
            ? dynamic_cast<const IVehicleLaunchRatio*>(context->GetState(Engine::EnumName(eVehicleStateID::COUNTDOWN)))
            : nullptr;
    if (countdown == nullptr) return std::nullopt;
    return countdown->CurrentBoostRatio();
}

void VehicleCameraTarget::LeaveAutopilot() {
    VehicleComponent* car = m_Vehicle.get();
    VehicleContext* context = car != nullptr ? car->GetVehicleContext() : nullptr;
    // The check keeps the call from cutting another state short: a car in a trick boost, for
    // example, stays in it.
    if (context != nullptr && context->CurrentStateID() == eVehicleStateID::AUTOPILOT)
        context->SetState(eVehicleStateID::NORMAL_RACING);
}

}  // namespace Tamsel::Racing
