#include "framework/meta/agegates/AgeGateTypes.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistration.h"
#include "engine/content/TypeRegistry.h"
#include "framework/meta/agegates/AgeGateConfiguration.h"
#include "framework/meta/agegates/AgeGateInitializer.h"
#include "framework/meta/ui/TUITypes.h"

namespace Tamsel::AgeGates {

void RegisterAgeGateTypes() {
    if (!Engine::FirstRegistration(&RegisterAgeGateTypes)) return;
    UI::RegisterTUITypes();
    using Engine::TypeRegistry;
    TypeRegistry::Register<AgeGateConfiguration, Engine::DataAsset>("Tamsel.AgeGates.AgeGateConfiguration");
    TypeRegistry::Register<AgeGateInitializer, Initialization::ModuleInitializer>("Tamsel.AgeGates.AgeGateInitializer");
}

}  // namespace Tamsel::AgeGates
