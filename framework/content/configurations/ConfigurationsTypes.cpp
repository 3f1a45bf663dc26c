/*
 * Registers the settings and initializer classes of this module with the type registry, after the
 * types of the modules it builds on.
 */
#include "framework/content/configurations/ConfigurationsTypes.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistry.h"
#include "framework/content/configurations/initialization/ConfigurationsInitializer.h"
#include "framework/content/configurations/initialization/ConfigurationsSettings.h"
#include "framework/core/CoreTypes.h"
#include "framework/telemetry/devices/AuthenticationTypes.h"

namespace Tamsel::Configurations {

void RegisterConfigurationsTypes() {
    Tamsel::RegisterCoreTypes();
    // The internal-device module starts before the configurations, whose filters read its service.
    Tamsel::Authentication::RegisterAuthenticationTypes();
    using Engine::TypeRegistry;
    // Each class is registered together with its base class. The names are plain text, so renaming
    // or moving a class in C++ does not change the name it is registered under.
    TypeRegistry::Register<Initialization::ConfigurationsSettings, Tamsel::Initialization::ModuleSettings>(
        "Tamsel.Configurations.Initialization.ConfigurationsSettings");
    TypeRegistry::Register<Initialization::ConfigurationsInitializer, Tamsel::Initialization::ModuleInitializer>(
        "Tamsel.Configurations.Initialization.ConfigurationsInitializer");
}

}  // namespace Tamsel::Configurations
