#include "game/vehicles/VehicleComponent.h"

#include "game/framework/definitions/VehicleDefinition.h"

namespace Tamsel::Racing {

bool IsPhysicsSimulation(std::string_view stateID) {
    return stateID == "PHYSICS_SIMULATION" || stateID == "AIR_BOOST" || stateID == "KNOCK_OUT";
}

GameEnums::eVehicleID VehicleComponent::VehicleID() const {
    return m_VehicleDefinition ? m_VehicleDefinition->VehicleID() : GameEnums::eVehicleID::NONE;
}

GameEnums::eVehicleSFXCollection VehicleComponent::VehicleSFXCollection() const {
    return m_VehicleDefinition ? m_VehicleDefinition->VehicleSFXCollection() : GameEnums::eVehicleSFXCollection::NONE;
}

}  // namespace Tamsel::Racing
