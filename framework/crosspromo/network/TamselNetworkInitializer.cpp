/*
 * Creates the network service, makes it available to the other modules and starts it, reporting
 * success in the same call.
 */
#include "framework/crosspromo/network/TamselNetworkInitializer.h"

#include "framework/core/patterns/services/CoreServices.h"
#include "framework/crosspromo/network/TamselNetworkService.h"

namespace Tamsel::Network {

void TamselNetworkInitializer::InitializeModule() {
    auto service = std::make_shared<TamselNetworkService>();
    Core::CoreServices::Set<ITamselNetworkService>(service);
    // LoadProfile comes before Initialize, which works on the user that LoadProfile creates.
    service->LoadProfile();
    service->Initialize();
    OnSuccess();
}

bool TamselNetworkInitializer::IsModuleInitialized() const {
    return Core::CoreServices::Get<ITamselNetworkService>() != nullptr;
}

}  // namespace Tamsel::Network
