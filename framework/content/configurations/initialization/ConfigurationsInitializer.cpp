/*
 * Starts the configurations package from its settings: the offline switch is set first, then the
 * client is started, then the manager, and the outcome is reported through OnSuccess or OnFailure.
 */
#include "framework/content/configurations/initialization/ConfigurationsInitializer.h"

#include "framework/content/configurations/ConfigurationManager.h"
#include "framework/content/configurations/DataServerClient.h"
#include "framework/core/logging/Detamsel.h"

namespace Tamsel::Configurations::Initialization {

void ConfigurationsInitializer::InitializeModule() {
    const auto& settings = Settings();
    // Without both names neither the client nor the manager is started.
    if (!settings || !settings->HasAppKeys()) {
        Debugging::Detamsel::LogError(LogTag,
                                      "No app keys found. Ensure the ConfigurationsSettings exists and contains app "
                                      "keys for the current platform.");
        OnFailure();
        return;
    }
    // Set before the client is obtained and initialised, so the mode is already in place when it
    // starts.
    DataServerClient::SetIsOffline(settings->IsOffline());
    DataServerClient* client = DataServerClient::Instance();
    if (client == nullptr) Fail("The configuration client cannot be created.");
    client->Initialize(*settings, DataServerCallbackMode::Single);
    ConfigurationManager::Instance().Initialize();
    OnSuccess();
}

// Reports only that both singletons exist, not that any configuration has arrived.
bool ConfigurationsInitializer::IsModuleInitialized() const {
    return !DataServerClient::IsInstanceNull() && !ConfigurationManager::IsInstanceNull();
}

}  // namespace Tamsel::Configurations::Initialization
