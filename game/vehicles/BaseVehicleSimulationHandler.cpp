#include "game/vehicles/BaseVehicleSimulationHandler.h"

#include "game/vehicles/TRVehicleBase.h"

namespace Tamsel::Racing {

using Gameplay::Tracks::Vehicle::VehicleBase;

Engine::Vector3 BaseVehicleSimulationHandler::GetPredictedPosition(float) const { return VehicleBase::InvalidVector3; }

Engine::Vector3 BaseVehicleSimulationHandler::GetCurrentTrackPathEndPosition(Engine::Vector3& direction) const {
    if (m_TrackFollower == nullptr) return VehicleBase::InvalidVector3;
    return m_TrackFollower->GetCurrentTrackPathEnd(direction);
}

Engine::Transform* BaseVehicleSimulationHandler::GetVehicleTransform() const {
    return m_TrackFollower != nullptr ? m_TrackFollower->transform() : nullptr;
}

}  // namespace Tamsel::Racing
