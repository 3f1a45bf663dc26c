/*
 * Picks the track follower that a car's simulation handler works on and answers position queries
 * from it. The choice is made once, in Initialize, and the pointer is kept until the next
 * Initialize or CleanUp. Without a follower the queries return the invalid vector or null, so
 * callers have to test for both.
 */
#include "game/vehicles/BaseVehicleSimulationHandler.h"

#include "game/vehicles/TRVehicleBase.h"
#include "game/vehicles/VehicleController.h"
#include "game/vehicles/VehicleSimulationController.h"

namespace Tamsel::Racing {

using Gameplay::Tracks::Vehicle::VehicleBase;

void BaseVehicleSimulationHandler::Initialize(VehicleSimulationController* vehicleSimulationController,
                                              TRVehicleBase* trackFollower) {
    m_VehicleSimulationController = vehicleSimulationController;
    const VehicleController* driving =
        vehicleSimulationController != nullptr ? vehicleSimulationController->GetVehicleController() : nullptr;
    TRVehicleBase* driven = driving != nullptr ? driving->GetTRVehicleBase() : nullptr;
    // The given follower is only the fallback for a missing controller, driving controller or
    // driven base.
    m_TrackFollower = driven != nullptr ? driven : trackFollower;
}

Engine::Vector3 BaseVehicleSimulationHandler::GetPredictedPosition(float) const { return VehicleBase::InvalidVector3; }

Engine::Vector3 BaseVehicleSimulationHandler::GetCurrentTrackPathEndPosition(Engine::Vector3& direction) const {
    // This early return leaves direction unwritten.
    if (m_TrackFollower == nullptr) return VehicleBase::InvalidVector3;
    return m_TrackFollower->GetCurrentTrackPathEnd(direction);
}

Engine::Transform* BaseVehicleSimulationHandler::GetVehicleTransform() const {
    return m_TrackFollower != nullptr ? m_TrackFollower->transform() : nullptr;
}

}  // namespace Tamsel::Racing
