/*
 * Registers the package's settings and initializer under their base types, with a guard that makes
 * repeated calls return early.
 */
#include "framework/content/localization/LocalizationTypes.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistration.h"
#include "engine/content/TypeRegistry.h"
#include "framework/content/localization/LocalizationInitializer.h"
#include "framework/content/localization/LocalizationSettings.h"

namespace Tamsel::Localization {

void RegisterLocalizationTypes() {
    if (!Engine::FirstRegistration(&RegisterLocalizationTypes)) return;  // reached from every library above
    using Engine::TypeRegistry;
    // The registered names are literals independent of the C++ namespaces; the initializer's has
    // an "Initialization" part that its namespace lacks.
    TypeRegistry::Register<LocalizationSettings, Initialization::ModuleSettings>(
        "Tamsel.Localization.LocalizationSettings");
    TypeRegistry::Register<LocalizationInitializer, Initialization::ModuleInitializer>(
        "Tamsel.Localization.Initialization.LocalizationInitializer");
}

}  // namespace Tamsel::Localization
