// The "Telemetry" configuration (defaults, the active back ends, the package
// list, the collection kept off) and the analytics start-up (the
// configuration sink, the data-server locale and signature properties, a
// configuration update re-running the package report).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/content/DataAsset.h"
#include "framework/content/ContentTypes.h"
#include "framework/content/configurations/DataServerClient.h"
#include "framework/content/configurations/DynamicConfiguration.h"
#include "framework/core/json/JsonFile.h"
#include "framework/telemetry/core/TamselTelemetry.h"
#include "framework/telemetry/startup/AnalyticsInitializer.h"
#include "framework/telemetry/startup/TamselTelemetryWrapperConfiguration.h"
#include "framework/telemetry/startup/TelemetryStartup.h"
#include "tests/framework/telemetry/support/RecordingTelemetryService.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using namespace Tamsel::Analytics;
using Configurations::TamselTelemetryWrapperConfiguration;
using TelemetryTesting::OtherRecordingTelemetryService;
using TelemetryTesting::RecordingTelemetryService;

// Registers the content types before a test creates a configuration or a JsonFile. The helpers
// below load a document and read back which back ends the manager lists.
class TelemetryStartupTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Tamsel::RegisterContentTypes();
    }
    // Takes the route through a JsonFile instead of loading the string directly. Loading does more
    // than fill the returned object: it also changes which services the manager lists, so some
    // callers ignore the result.
    static std::shared_ptr<TamselTelemetryWrapperConfiguration> Loaded(const char* json) {
        auto configuration =
            Tamsel::Configurations::DynamicConfiguration::Create<TamselTelemetryWrapperConfiguration>();
        auto document = Engine::DataAsset::CreateInstance<Tamsel::Json::JsonFile>();
        document->ParseFromString(json);
        configuration->LoadFromJsonFile(*document);
        return configuration;
    }
    // The order is the manager's own, and the tests compare whole vectors, so a change of order
    // fails them too.
    static std::vector<std::string> ActiveNames() {
        std::vector<std::string> names;
        for (const auto& service : TelemetryServiceManager::ListOfServices()) names.push_back(service->Name());
        return names;
    }
};

TEST_F(TelemetryStartupTest, TheDocumentChoosesTheActiveBackEnds) {
    // Without a list both back ends are active. A back end can be named by its short name or by
    // its class name. An empty array switches off both, and so does a plain string, which isn't
    // accepted as a list of one.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"{}", {"Recording", "Tellwave"}},
        {R"({"ListOfServices": ["Tellwave"]})", {"Tellwave"}},
        {R"({"ListOfServices": ["TellwaveTelemetryService"]})", {"Tellwave"}},
        {R"({"ListOfServices": []})", {}},
        {R"({"ListOfServices": "Tellwave"})", {}},
    };
    for (const auto& [json, active] : cases) {
        SCOPED_TRACE(json);
        Engine::Application::Reset();
        TelemetryServiceManager::Add(std::make_shared<RecordingTelemetryService>());
        TelemetryServiceManager::Add(std::make_shared<OtherRecordingTelemetryService>());
        // Switches both back ends off first, so the document under test has to switch them on.
        // Without this step, "{}" would pass even if a missing list just left the services as they
        // were.
        Loaded(R"({"ListOfServices": []})");
        Loaded(json);
        EXPECT_EQ(ActiveNames(), active);
    }
}

TEST_F(TelemetryStartupTest, DefaultsThePackageListAndTheCollectionKeptOff) {
    const auto defaults = Loaded("{}");
    EXPECT_FALSE(defaults->IsConsoleEnabled());
    EXPECT_FALSE(defaults->IsEventNameCollectionEnabled());
    EXPECT_EQ(defaults->TimerCutoff(), 5184000);
    EXPECT_EQ(defaults->AppNameLocalizationKey(), "APP_TITLE");
    EXPECT_EQ(defaults->EmailRecipient(), "");
    // The built-in package list, checked by its length and its two ends. The 14 further down
    // builds on this 13.
    ASSERT_EQ(defaults->PackagesUserProperties().size(), 13u);
    EXPECT_EQ(defaults->PackagesUserProperties().front(), "com.tellwave.sdk");
    EXPECT_EQ(defaults->PackagesUserProperties().back(), "com.tamsel.settings");

    const auto set = Loaded(R"({"ShowConsoleWindow": true, "EnableEventNameCollection": true, "TimerCutoff": 60,
                                "EmailRecipient": "qa@example.invalid", "ModulesUserProperties": ["com.example.extra"]})");
    EXPECT_TRUE(set->IsConsoleEnabled());
    EXPECT_FALSE(set->IsEventNameCollectionEnabled()) << "forced off after every load";
    EXPECT_EQ(set->TimerCutoff(), 60);
    EXPECT_EQ(set->EmailRecipient(), "qa@example.invalid");
    // The document's single entry is added behind the 13 built-in packages and doesn't replace
    // them.
    ASSERT_EQ(set->PackagesUserProperties().size(), 14u);
    EXPECT_EQ(set->PackagesUserProperties().back(), "com.example.extra");

    auto withSetting = Tamsel::Configurations::DynamicConfiguration::Create<TamselTelemetryWrapperConfiguration>();
    // No document is loaded into this configuration, so the recipient read back is the default
    // given here.
    withSetting->SetDefaultEmailRecipient("build@example.invalid");
    EXPECT_EQ(withSetting->EmailRecipient(), "build@example.invalid");
}

TEST_F(TelemetryStartupTest, StartingTelemetryConnectsTheSinkTheLocaleAndTheConfiguration) {
    auto service = std::make_shared<OtherRecordingTelemetryService>();
    // Registered before the start, so that the properties set during StartTelemetry reach this
    // recorder too.
    TelemetryServiceManager::Add(service);
    // Null is accepted here: the start then uses the built-in configuration.
    AnalyticsInitializer::StartTelemetry(nullptr);

    ASSERT_NE(TamselTelemetry::Configuration(), nullptr);
    EXPECT_EQ(ActiveNames(), std::vector<std::string>{"Tellwave"}) << "the built-in document lists the back end";
    EXPECT_EQ(TelemetryServiceManager::GetUserProperty("CONFIG_TELEMETRY"), "local");
    // The same value is checked in two places: the manager's own store above, and here what the
    // back end was handed. at() throws if the property never arrived.
    EXPECT_EQ(service->properties.at("CONFIG_TELEMETRY"), "local");
    // Country and region are checked for presence only, not for a value.
    EXPECT_TRUE(TelemetryServiceManager::GetUserProperty("DATA_SERVER_COUNTRY").has_value());
    EXPECT_TRUE(TelemetryServiceManager::GetUserProperty("DATA_SERVER_REGION").has_value());
    EXPECT_EQ(TelemetryServiceManager::GetUserProperty("ICLOUD_ENABLED"), "False");
    // The key is "PACKAGE_" followed by the package name in capitals, with its dots kept.
    EXPECT_EQ(TelemetryServiceManager::GetUserProperty("PACKAGE_COM.TAMSEL.ANALYTICS"), "1.0.0");

    // The events are raised by hand, so no server is needed. Failure and success write the same
    // property, and the later outcome replaces the earlier one.
    Tamsel::Configurations::DataServerClient::RsaVerificationFailed().Invoke();
    EXPECT_EQ(TelemetryServiceManager::GetUserProperty("DATA_SERVER_RSA_VERIFICATION"), "failed");
    Tamsel::Configurations::DataServerClient::RsaVerificationSucceeded().Invoke();
    EXPECT_EQ(TelemetryServiceManager::GetUserProperty("DATA_SERVER_RSA_VERIFICATION"), "succeeded");
    // Unlike StartTelemetry, this handler refuses null, and does so with an exception.
    EXPECT_THROW(TelemetryStartup::OnLocaleUpdated(nullptr), Tamsel::ArgumentNullException);

    // An update of the configuration reports the package versions again.
    TelemetryServiceManager::RemoveUserProperty("PACKAGE_COM.TAMSEL.ANALYTICS");
    // The facade hands out a more general type, so the pointer is cast back. A configuration of
    // another class would give null and stop the test at the assertion.
    auto configuration =
        std::dynamic_pointer_cast<TamselTelemetryWrapperConfiguration>(TamselTelemetry::Configuration());
    ASSERT_NE(configuration, nullptr);
    // Called directly to stand for an update, without loading a new document.
    configuration->OnFieldsModified();
    EXPECT_EQ(TelemetryServiceManager::GetUserProperty("PACKAGE_COM.TAMSEL.ANALYTICS"), "1.0.0");
}

}  // namespace
