#include "game/vehicles/OffGroundVehicleSimulationHandlerHelper.h"

#include "game/vehicles/TRVehicleBase.h"
#include "game/vehicles/VehicleComponent.h"

namespace Tamsel::Racing {

void OffGroundVehicleSimulationHandlerHelper::SetLaunchVelocity(TRVehicleBase* vehicleBase, Engine::Vector3 forward,
                                                                float trajectoryAngle, float tilesLaunchDistance,
                                                                bool includeMinimumTileDistance) {
    VehicleComponent* car = vehicleBase ? vehicleBase->GetVehicleComponent() : nullptr;
    if (car == nullptr) return;
    car->m_VehicleSimulationData.m_Launches.push_back(
        {forward, trajectoryAngle, tilesLaunchDistance, includeMinimumTileDistance});
    car->m_VehicleContext->SetState(eVehicleStateID::KNOCK_OUT);
}

}  // namespace Tamsel::Racing
