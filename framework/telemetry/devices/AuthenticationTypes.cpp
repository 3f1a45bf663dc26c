/*
 * Adds the settings class and the two initializers to the type registry under fixed text names,
 * each paired with the base class it derives from.
 */
#include "framework/telemetry/devices/AuthenticationTypes.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistration.h"
#include "engine/content/TypeRegistry.h"
#include "framework/core/CoreTypes.h"
#include "framework/telemetry/devices/AuthenticationInitializer.h"
#include "framework/telemetry/devices/AuthenticationSettings.h"
#include "framework/telemetry/devices/legacy/AuthenticationInitializer.h"

namespace Tamsel::Authentication {

void RegisterAuthenticationTypes() {
    // The function's own address is the key, so a second call returns here before anything is
    // registered twice.
    if (!Engine::FirstRegistration(&RegisterAuthenticationTypes)) return;
    Tamsel::RegisterCoreTypes();
    using Engine::TypeRegistry;
    TypeRegistry::Register<AuthenticationSettings, Tamsel::Initialization::ModuleSettings>(
        "Tamsel.Authentication.AuthenticationSettings");
    TypeRegistry::Register<Initialization::AuthenticationInitializer, Tamsel::Initialization::ModuleInitializer>(
        "Tamsel.Authentication.Initialization.AuthenticationInitializer");
    // Both initializer classes have the same short name; the Legacy part of the text keeps their
    // entries apart.
    TypeRegistry::Register<Legacy::Initialization::AuthenticationInitializer,
                           Tamsel::Initialization::ModuleInitializer>(
        "Tamsel.Authentication.Legacy.Initialization.AuthenticationInitializer");
}

}  // namespace Tamsel::Authentication
