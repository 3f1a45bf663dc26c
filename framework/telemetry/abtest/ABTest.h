// The A/B-test module's entry point: makes and loads the "ABTest"
// configuration, adds the "ab" parameter to every configuration-server
// query and opens the configuration server's queries, which wait for it.
// It also keeps the two flags the launch telemetry shares with the
// configuration for the whole run.
#pragma once

#include <memory>
#include <string>

namespace Tamsel::Configurations {
class DynamicConfiguration;
}

namespace Tamsel::ABTesting {

class ABTestConfiguration;

class ABTest {
public:
    ABTest() = delete;

    /// Once: the configuration (local values, then its load), the parameter
    /// provider, and the configuration server allowed to send.
    static void Initialize();
    static bool IsInitialized();
    /// The one configuration; null before Initialize.
    static const std::shared_ptr<ABTestConfiguration>& Configuration();

    /// The query's JSON (the first stored group, or an empty one), indented
    /// when `humanReadable`, keys sorted when `keysAlphabetical`; logs
    /// "ABTest_DetailsSent" each time.
    static std::string ParameterJsonContent(bool humanReadable, bool keysAlphabetical);
    /// ParameterJsonContent escaped as URI data.
    static std::string ParameterUriContent(bool humanReadable, bool keysAlphabetical);
    static void SetIsUserEligible(bool eligible);
    /// False without a configuration; else whether every local input is known.
    static bool IsAbInformationAvailable();

    /// Set once the launch telemetry has run.
    static bool LaunchTelemetryWasTriggered();
    static void SetLaunchTelemetryWasTriggered(bool value);
    /// Whether the launch telemetry must also report "ABTest_DetailsUpdated".
    static bool DetailsUpdatedEventRequired();
    static void SetDetailsUpdatedEventRequired(bool value);
    static bool InitialDataServerRequestReceived();

private:
    static void ServerResponseReceived(Tamsel::Configurations::DynamicConfiguration* configuration);
};

}  // namespace Tamsel::ABTesting
