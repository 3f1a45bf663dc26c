#include "framework/meta/legal/LegalTypes.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistration.h"
#include "engine/content/TypeRegistry.h"
#include "framework/meta/agegates/AgeGateTypes.h"
#include "framework/meta/legal/LegalInitializer.h"
#include "framework/meta/legal/LegalPopupConfiguration.h"

namespace Tamsel::Legal {

void RegisterLegalTypes() {
    if (!Engine::FirstRegistration(&RegisterLegalTypes)) return;
    AgeGates::RegisterAgeGateTypes();
    using Engine::TypeRegistry;
    TypeRegistry::Register<LegalPopupConfiguration, Engine::DataAsset>("Tamsel.Legal.LegalPopupConfiguration");
    TypeRegistry::Register<Initialization::LegalInitializer, Tamsel::Initialization::ModuleInitializer>(
        "Tamsel.Legal.Initialization.LegalInitializer");
}

}  // namespace Tamsel::Legal
