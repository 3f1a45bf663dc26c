#include "game/challenges/ChallengeTypes.h"

#include "engine/content/DataAsset.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistry.h"
#include "game/challenges/VehicleProgressionManagerData.h"

namespace Tamsel::Racing {

void RegisterChallengeTypes() {
    Engine::TypeRegistry::Register<VehicleProgressionManagerData, Engine::DataAsset>(
        "Tamsel.Racing.VehicleProgressionManagerData");
}

}  // namespace Tamsel::Racing
