/*
 * Builds the A/B-test configuration once and turns its values into the JSON or escaped URI text
 * sent as a request parameter. Initialize creates and loads the configuration and offers a
 * parameter provider to the data server client. Describe reduces the configuration, or its
 * defaults when there is none, to plain values that ParameterJsonContent writes as JSON and also
 * reports as a telemetry event. The state lives in one function-local static that a reset hook
 * replaces.
 */
#include "framework/telemetry/abtest/ABTest.h"

#include "engine/Application.h"
#include "framework/content/configurations/DataServerClient.h"
#include "framework/content/configurations/UriData.h"
#include "framework/core/json/TamselJson.h"
#include "framework/telemetry/abtest/ABTestConfiguration.h"
#include "framework/telemetry/abtest/ABTestParameterProvider.h"
#include "framework/telemetry/core/TamselTelemetry.h"

namespace Tamsel::ABTesting {

namespace {

struct ABTestState {
    bool initialized = false;
    bool launchTelemetryWasTriggered = false;
    bool detailsUpdatedEventRequired = false;
    bool initialDataServerRequestReceived = false;
    std::shared_ptr<ABTestConfiguration> configuration;
};

ABTestState& ABTestStatics() {
    static ABTestState s_State;
    static const bool s_Hooked = [] {
        // Assigning a fresh state also drops the configuration pointer, so the next Initialize
        // builds a new configuration.
        Engine::Application::AddResetHook("Tamsel.ABTesting.ABTest", [] { s_State = ABTestState{}; });
        return true;
    }();
    (void)s_Hooked;
    return s_State;
}

/// What the query tells the server: the configuration's values, or the defaults without one.
struct Details {
    // These initialisers are the answer before Initialize has run: Describe returns them untouched
    // when the configuration is null.
    std::string storeLocation{ABTestConfiguration::Defaults::StoreLocation};
    std::string language{ABTestConfiguration::Defaults::Language};
    bool isUserNew = ABTestConfiguration::Defaults::IsUserNew;
    bool isUserEligible = ABTestConfiguration::Defaults::IsUserEligible;
    bool isInternal = ABTestConfiguration::Defaults::IsInternal;
    bool isUserReinstall = ABTestConfiguration::Defaults::IsUserReinstall;
    ABTestUserGroup group;  // the first stored group, or an empty one
};

Details Describe(const ABTestConfiguration* configuration) {
    Details details;
    if (configuration == nullptr) return details;
    details.storeLocation = configuration->StoreLocation();
    details.language = configuration->Language();
    details.isUserNew = configuration->IsUserNew();
    details.isUserEligible = configuration->IsUserEligible();
    details.isInternal = configuration->IsInternal();
    details.isUserReinstall = configuration->IsUserReinstall();
    // Only the first stored group is used. The check is needed because front() on an empty vector
    // is undefined.
    if (!configuration->UserGroups().empty()) details.group = configuration->UserGroups().front();
    return details;
}

}  // namespace

void ABTest::Initialize() {
    ABTestState& state = ABTestStatics();
    // Repeated calls stop here, so the configuration, its handler and the provider are not set up
    // twice.
    if (state.initialized) return;
    state.configuration = Tamsel::Configurations::DynamicConfiguration::Create<ABTestConfiguration>();
    state.configuration->setName("ABTestConfiguration");
    // Subscribing before Load means a response raised during loading already reaches the handler.
    state.configuration->ServerResponseReceived.Add(&ABTest::ServerResponseReceived);
    state.configuration->SetLocalValues();
    state.configuration->Load();
    // Set before the provider is added, so code reached through the client already sees
    // IsInitialized as true.
    state.initialized = true;
    // Without a client no provider is added, but the flag below is set either way.
    if (!Tamsel::Configurations::DataServerClient::IsInstanceNull())
        Tamsel::Configurations::DataServerClient::Instance()->Add(std::make_shared<ABTestParameterProvider>());
    Tamsel::Configurations::DataServerClient::SetABTestingInitialized(true);
}

bool ABTest::IsInitialized() { return ABTestStatics().initialized; }
// Gives a reference to the shared state's own pointer: it is null before Initialize, and a reset
// changes what it refers to. Copy the shared_ptr to keep the configuration alive past a reset.
const std::shared_ptr<ABTestConfiguration>& ABTest::Configuration() { return ABTestStatics().configuration; }

std::string ABTest::ParameterJsonContent(bool humanReadable, bool keysAlphabetical) {
    // The values are copied once, so the JSON and the telemetry event below describe the same
    // state.
    const Details source = Describe(ABTestStatics().configuration.get());
    const ABTestUserGroup& group = source.group;
    using Keys = ABTestConfiguration::Keys;

    auto groups = Json::MakeArray();
    // A group is written only when its name, variant and configs are all filled in. With the name
    // "A" and an empty variant, for example, the groups array is still written but stays empty.
    if (!group.Name.empty() && !group.Variant.empty() && !group.ConfigsAffected.empty()) {
        auto configs = Json::MakeArray();
        for (const std::string& config : group.ConfigsAffected) configs->emplace_back(config);
        groups->emplace_back(
            Json::MakeObject({{std::string(ABTestUserGroup::Keys::Name), Json::JsonValue(group.Name)},
                              {std::string(ABTestUserGroup::Keys::Variant), Json::JsonValue(group.Variant)},
                              {std::string(ABTestUserGroup::Keys::ConfigsAffected), Json::JsonValue(configs)}}));
    }
    const auto content = Json::MakeObject({
        {std::string(Keys::StoreLocation), Json::JsonValue(source.storeLocation)},
        {std::string(Keys::Language), Json::JsonValue(source.language)},
        {std::string(Keys::IsUserNew), Json::JsonValue(source.isUserNew)},
        {std::string(Keys::IsUserEligible), Json::JsonValue(source.isUserEligible)},
        {std::string(Keys::IsInternal), Json::JsonValue(source.isInternal)},
        {std::string(Keys::IsUserReinstall), Json::JsonValue(source.isUserReinstall)},
        {std::string(Keys::UserGroups), Json::JsonValue(groups)},
    });

    // Building the text has a side effect: each call logs this event, including calls that come
    // through ParameterUriContent. The group fields are reported as they stand, even when the
    // group was left out of the JSON. The final true sets the record's IgnoreWhitelist argument.
    Analytics::TamselTelemetry::LogEvent("ABTest_DetailsSent",
                                         Analytics::TamselTelemetry::Parameters{
                                             {"StoreLocation", source.storeLocation},
                                             {"Language", source.language},
                                             {"IsUserNew", ABTestConfiguration::BoolText(source.isUserNew)},
                                             {"IsUserEligible", ABTestConfiguration::BoolText(source.isUserEligible)},
                                             {"IsInternal", ABTestConfiguration::BoolText(source.isInternal)},
                                             {"IsUserReinstall", ABTestConfiguration::BoolText(source.isUserReinstall)},
                                             {"UserGroupName", group.Name},
                                             {"UserGroupVariant", group.Variant},
                                             {"ConfigsAffected", group.JoinedConfigs()},
                                         },
                                         true);
    // If encoding gives no text, the caller gets an empty JSON object, not an empty string.
    return Json::TamselJson::JSONEncode(*content, humanReadable, keysAlphabetical).value_or("{}");
}

std::string ABTest::ParameterUriContent(bool humanReadable, bool keysAlphabetical) {
    // The JSON is escaped as a whole after encoding, so both layout options still shape the text
    // inside.
    return Tamsel::Configurations::UriData::Escape(ParameterJsonContent(humanReadable, keysAlphabetical));
}

void ABTest::SetIsUserEligible(bool eligible) {
    // Before Initialize there is no configuration to hold the value, so the call is dropped and
    // not remembered for later.
    if (const auto& configuration = ABTestStatics().configuration) configuration->SetIsUserEligible(eligible);
}

bool ABTest::IsAbInformationAvailable() {
    const auto& configuration = ABTestStatics().configuration;
    // A missing configuration reads as no information available.
    return configuration && configuration->IsAbInformationAvailable();
}

bool ABTest::LaunchTelemetryWasTriggered() { return ABTestStatics().launchTelemetryWasTriggered; }
// The launch flags live in the static state, not in the configuration, so they can be set before
// Initialize and return to false on a reset.
void ABTest::SetLaunchTelemetryWasTriggered(bool value) { ABTestStatics().launchTelemetryWasTriggered = value; }
bool ABTest::DetailsUpdatedEventRequired() { return ABTestStatics().detailsUpdatedEventRequired; }
void ABTest::SetDetailsUpdatedEventRequired(bool value) { ABTestStatics().detailsUpdatedEventRequired = value; }
bool ABTest::InitialDataServerRequestReceived() {
    const auto& configuration = ABTestStatics().configuration;
    return configuration && configuration->InitialDataServerRequestReceived();
}

void ABTest::ServerResponseReceived(Tamsel::Configurations::DynamicConfiguration* configuration) {
    // A configuration of another type is ignored. For the right one, the handler marks the first
    // response as received and then unsubscribes, so later responses no longer reach it.
    if (auto* abTest = dynamic_cast<ABTestConfiguration*>(configuration)) {
        abTest->SetInitialDataServerRequestReceived(true);
        abTest->ServerResponseReceived.Remove(&ABTest::ServerResponseReceived);
    }
}

}  // namespace Tamsel::ABTesting
