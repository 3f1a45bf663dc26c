#include "framework/telemetry/abtest/ABTestingTypes.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistration.h"
#include "engine/content/TypeRegistry.h"
#include "framework/content/ContentTypes.h"
#include "framework/telemetry/abtest/ABTestingInitializer.h"

namespace Tamsel::ABTesting {

void RegisterABTestingTypes() {
    if (!Engine::FirstRegistration(&RegisterABTestingTypes)) return;
    Tamsel::RegisterContentTypes();
    Engine::TypeRegistry::Register<Initialization::ABTestingInitializer, Tamsel::Initialization::ModuleInitializer>(
        "Tamsel.ABTesting.Initialization.ABTestingInitializer");
}

}  // namespace Tamsel::ABTesting
