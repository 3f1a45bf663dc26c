/*
 * Passes the office settings to Device, then publishes a new legacy service and reports success;
 * the module counts as initialized while such a service can be found.
 */
#include "framework/telemetry/devices/legacy/AuthenticationInitializer.h"

#include "framework/core/patterns/services/CoreServices.h"
#include "framework/telemetry/devices/legacy/AuthenticationService.h"
#include "framework/telemetry/devices/legacy/Device.h"

namespace Tamsel::Authentication::Legacy::Initialization {

void AuthenticationInitializer::InitializeModule() {
    if (const auto& settings = Settings()) Device::Configure(settings->OfficeHost(), settings->PinnedPublicKey());
    // Services resolves to Legacy::Services here, so the entry is made for the legacy interface
    // and not for the newer one of the same name.
    Core::CoreServices::Set<Services::IAuthenticationService>(std::make_shared<Services::AuthenticationService>());
    OnSuccess();
}

bool AuthenticationInitializer::IsModuleInitialized() const {
    return Core::CoreServices::Get<Services::IAuthenticationService>() != nullptr;
}

}  // namespace Tamsel::Authentication::Legacy::Initialization
