#include "game/vehicles/VehicleTypes.h"

#include "engine/Behaviour.h"
#include "engine/content/DataAsset.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistration.h"
#include "engine/content/TypeRegistry.h"
#include "game/grid/GridTypes.h"
#include "game/vehicles/SimulationProperties.h"
#include "game/vehicles/VehicleComponent.h"

namespace Tamsel::Racing {

void RegisterVehicleTypes() {
    if (!Engine::FirstRegistration(&RegisterVehicleTypes)) return;  // reached from every library above
    RegisterGridTypes();
    using Engine::TypeRegistry;
    TypeRegistry::Register<VehicleComponent, Engine::Behaviour>("Tamsel.Racing.VehicleComponent");
    TypeRegistry::Register<SimulationProperties, Engine::DataAsset>("Tamsel.Racing.SimulationProperties");
}

}  // namespace Tamsel::Racing
