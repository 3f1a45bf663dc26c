/*
 * Makes the permissions service available to the rest of the app and registers the package's types
 * by name. The start-up step finishes within the call: it stores the service and reports success
 * straight away.
 */
#include "framework/device/permissions/PermissionsInitializer.h"

#include <memory>

#include "engine/Behaviour.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistration.h"
#include "engine/content/TypeRegistry.h"
#include "framework/core/CoreTypes.h"
#include "framework/core/patterns/services/CoreServices.h"
#include "framework/device/permissions/Permissions.h"
#include "framework/device/permissions/PermissionsService.h"

namespace Tamsel::Platform {

void PermissionsInitializer::InitializeModule() {
    Core::CoreServices::Set<IPermissionsService>(std::make_shared<PermissionsService>());
    OnSuccess();
}

bool PermissionsInitializer::IsModuleInitialized() const {
    // Judged by the registry and not by a flag, so a service set by other code counts too.
    return Core::CoreServices::Get<IPermissionsService>() != nullptr;
}

void RegisterPermissionsTypes() {
    // Keyed on this function's own address, so a repeated call returns before registering anything
    // again.
    if (!Engine::FirstRegistration(&RegisterPermissionsTypes)) return;
    RegisterCoreTypes();
    using Engine::TypeRegistry;
    TypeRegistry::Register<Permissions, Engine::Behaviour>("Tamsel.Platform.Permissions");
    TypeRegistry::Register<PermissionsInitializer, Initialization::ModuleInitializer>(
        "Tamsel.Platform.PermissionsInitializer");
}

}  // namespace Tamsel::Platform
