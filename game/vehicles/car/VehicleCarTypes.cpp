#include "game/vehicles/car/VehicleCarTypes.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistration.h"
#include "engine/content/TypeRegistry.h"
#include "game/tracks/GameTrackTypes.h"
#include "game/vehicles/car/OffGroundVehicleSimulationHandler.h"
#include "game/vehicles/car/RampObstacleTrigger.h"
#include "game/vehicles/car/VehicleQuakeController.h"
#include "game/vehicles/car/VehicleToVehicleCollider.h"

namespace Tamsel::Racing {

void RegisterVehicleCarTypes() {
    if (!Engine::FirstRegistration(&RegisterVehicleCarTypes)) return;  // reached from every library above
    RegisterGameTrackTypes();
    Engine::TypeRegistry::Register<VehicleToVehicleCollider, CollisionCastReceiver>(
        "Tamsel.Racing.VehicleToVehicleCollider");
    Engine::TypeRegistry::Register<VehicleQuakeController, PickupPowerUpController>(
        "Tamsel.Racing.VehicleQuakeController");
    Engine::TypeRegistry::Register<RampObstacleTrigger, BaseObstacleTrigger>("Tamsel.Racing.RampObstacleTrigger");
    Engine::TypeRegistry::Register<OffGroundVehicleSimulationHandler, BaseVehicleSimulationHandler>(
        "Tamsel.Racing.OffGroundVehicleSimulationHandler");
}

}  // namespace Tamsel::Racing
