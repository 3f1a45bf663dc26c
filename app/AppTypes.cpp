#include "app/AppTypes.h"

#include "app/LapforgeInitializer.h"
#include "engine/content/TypeRegistry.h"
#include "framework/core/CoreTypes.h"

namespace Tamsel::Racing {

void RegisterAppTypes() {
    Tamsel::RegisterCoreTypes();
    Engine::TypeRegistry::Register<LapforgeInitializer, Tamsel::Initialization::GameInitializer>(
        "Tamsel.Racing.LapforgeInitializer");
}

}  // namespace Tamsel::Racing
