/*
 * Fills the engine's type registry with the framework's definition and component classes, tying
 * the name used in content to a C++ type and its base. It holds no state of its own, and what a
 * type's fields are called is settled elsewhere, in functions such as DescribeFields.
 */
#include "game/framework/definitions/DefinitionTypes.h"

#include "engine/Behaviour.h"
#include "engine/content/DataAsset.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistry.h"
#include "game/framework/definitions/CustomStageLightScriptable.h"
#include "game/framework/definitions/GarageLowEndEdit.h"
#include "game/framework/definitions/NewGridSetupDataAsset.h"
#include "game/framework/definitions/RewardDefinition.h"
#include "game/framework/definitions/RewardProgressionData.h"
#include "game/framework/definitions/TrackDefinition.h"
#include "game/framework/definitions/VehicleDefinition.h"
#include "game/framework/vehicles/VehicleRaceInputData.h"
#include "game/framework/vehicles/VehicleRaceParameters.h"
#include "game/framework/vehicles/VehicleShaderAnimator.h"
#include "game/framework/vehicles/VehicleStatConstants.h"

namespace Tamsel::Racing {

void RegisterDefinitionTypes() {
    using Engine::TypeRegistry;
    // The string is the name that content documents refer to, so renaming or moving a class must
    // leave it as it is, or documents that name the type no longer find it.
    TypeRegistry::Register<VehicleStatConstants, Engine::DataAsset>("Tamsel.Racing.VehicleStatConstants");
    TypeRegistry::Register<VehicleRaceInputData, Engine::DataAsset>("Tamsel.Racing.VehicleRaceInputData");
    TypeRegistry::Register<VehicleRaceParameters, Engine::DataAsset>("Tamsel.Racing.VehicleRaceParameters");
    TypeRegistry::Register<RewardDefinition, Engine::DataAsset>("Tamsel.Racing.RewardDefinition");
    // The second type argument is the direct C++ base. Cars and tracks name RewardDefinition here
    // rather than DataAsset, which matches their use as entries of RewardProgressionData's list of
    // RewardDefinition pointers.
    TypeRegistry::Register<VehicleDefinition, RewardDefinition>("Tamsel.Racing.VehicleDefinition");
    TypeRegistry::Register<TrackDefinition, RewardDefinition>("Tamsel.Racing.TrackDefinition");
    TypeRegistry::Register<RewardProgressionData, Engine::DataAsset>("Tamsel.Racing.RewardProgressionData");
    TypeRegistry::Register<CustomStageLightScriptable, Engine::DataAsset>("Tamsel.Racing.CustomStageLightScriptable");
    TypeRegistry::Register<GarageLowEndEdit, Engine::Behaviour>("Tamsel.Racing.GarageLowEndEdit");
    TypeRegistry::Register<NewGridSetupDataAsset, Engine::DataAsset>("Tamsel.Racing.NewGridSetupDataAsset");
    // The Vehicles part of the namespace is also part of the registered name.
    TypeRegistry::Register<Vehicles::VehicleShaderAnimator, Engine::Behaviour>(
        "Tamsel.Racing.Vehicles.VehicleShaderAnimator");
    TypeRegistry::Register<Vehicles::CarSetupUtility, Engine::Behaviour>("Tamsel.Racing.Vehicles.CarSetupUtility");
}

}  // namespace Tamsel::Racing
