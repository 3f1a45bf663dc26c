#include "game/vehicles/VehicleCameraTarget.h"

#include "engine/Transform.h"
#include "game/grid/GridObject.h"
#include "game/vehicles/BaseVehicleSimulationHandler.h"
#include "game/vehicles/VehicleCameraAnchors.h"
#include "game/vehicles/VehicleComponent.h"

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
    return car != nullptr ? car->m_VehicleSimulationData.m_CurrentVelocity : 0.0f;
}

float VehicleCameraTarget::MaxVelocity() const {
    const VehicleComponent* car = m_Vehicle.get();
    return car != nullptr ? car->m_VehicleSimulationData.m_MaxVelocity : 0.0f;
}

std::optional<Engine::Vector3> VehicleCameraTarget::PredictPosition(float distance) const {
    const VehicleComponent* car = m_Vehicle.get();
    const BaseVehicleSimulationHandler* handler =
        car != nullptr ? car->m_VehicleSimulationController.CurrentVehicleSimulationHandler() : nullptr;
    if (handler == nullptr) return std::nullopt;
    return handler->GetPredictedPosition(distance);
}

}  // namespace Tamsel::Racing
