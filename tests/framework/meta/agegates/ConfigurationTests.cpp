// The "AgeGate" configuration, its start-up module and the gate telemetry:
// the keys and their defaults, challenge types by name or number, the
// overrides per firing location, and the events sent from the shared bag.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Resources.h"
#include "engine/content/Content.h"
#include "engine/content/DataAsset.h"
#include "framework/meta/agegates/AgeGateConfiguration.h"
#include "framework/meta/agegates/AgeGateInitializer.h"
#include "framework/meta/agegates/AgeGateTelemetry.h"
#include "framework/meta/agegates/AgeGateTypes.h"
#include "framework/meta/agegates/TelemetryEvents.h"
#include "framework/telemetry/core/RecordingEventHandler.h"
#include "framework/telemetry/core/TamselTelemetry.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using namespace Tamsel::AgeGates;
using Tamsel::Analytics::RecordingEventHandler;
using Tamsel::Analytics::TamselTelemetry;
using Type = AgeGateChallengeType;

// Types are registered before a configuration is created or an asset loaded. Each test gets its
// own recording handler, so events from one test cannot be counted in another.
class AgeGateConfigurationTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterAgeGateTypes();
        m_Events = RecordingEventHandler::Install();
    }
    void TearDown() override {
        TamselTelemetry::RemoveEventHandler(m_Events);
        AgeGateTelemetry::ClearAgeGateTelemetry();
        // Clearing the bag leaves the list of installed apps in place, so the list needs its own
        // reset.
        AgeGateTelemetry::SetListOfInstalledApps("");
        EngineTest::TearDown();
    }
    // Starts from a new instance with its defaults and lays the JSON over it, so a key that the
    // text leaves out keeps its default.
    static std::shared_ptr<AgeGateConfiguration> Read(const std::string& json) {
        auto configuration = Engine::DataAsset::CreateInstance<AgeGateConfiguration>();
        configuration->LoadFromJsonString(json);
        return configuration;
    }
    std::shared_ptr<RecordingEventHandler> m_Events;
};

TEST_F(AgeGateConfigurationTest, TheDefaultChallengeTypeByNameOrNumber) {
    struct Case {
        const char* value;
        Type expected;
    };
    // Names must match exactly, including case, and a number must stand for a type that is
    // accepted here: 3 gives Multiplication, while 1 and 11 fall back to Default. A value of
    // another kind, such as true, falls back as well.
    for (const Case& c : {Case{"\"Multiplication\"", Type::Multiplication}, Case{"3", Type::Multiplication},
                          Case{"\"DropdownChallenge\"", Type::Default}, Case{"\"YearDropdownGate\"", Type::Default},
                          Case{"11", Type::Default}, Case{"\"Age\"", Type::Default}, Case{"1", Type::Default},
                          Case{"\"ExitShapeImage\"", Type::ExitShapeImage}, Case{"true", Type::Default},
                          Case{"\"multiplication\"", Type::Default}}) {
        // The case's value is pasted in as raw JSON, which is why names carry their own quotes and
        // numbers do not.
        const auto configuration = Read(std::string(R"({"DefaultAgeGateChallengeType": )") + c.value + "}");
        EXPECT_EQ(configuration->ChallengeType, c.expected) << c.value;
    }
}

TEST_F(AgeGateConfigurationTest, OverridesPerFiringLocation) {
    const auto configuration = Read(R"({"DefaultAgeGateChallengeType": "Sequence",
        "AgeGateOverrides": {"Settings": "Shape", "Hub": "DropdownChallenge", "Store": 5}})");
    EXPECT_EQ(configuration->GetLocationOverride("Settings"), Type::Shape);
    // "DropdownChallenge" is understood as an override, although the same name falls back to
    // Default when it is given as the default challenge type.
    EXPECT_EQ(configuration->GetLocationOverride("Hub"), Type::YearDropdownGate);
    EXPECT_EQ(configuration->GetLocationOverride("Store"), Type::Sequence) << "a name that is no text is skipped";
    // A location without an override gets the configured default type, here Sequence, and not the
    // Default value of the enumeration.
    EXPECT_EQ(configuration->GetLocationOverride("Legal"), Type::Sequence);

    // This loads into the same object again. Only the keys in the new text are applied, so the
    // overrides read earlier survive.
    configuration->LoadFromJsonString(R"({"MaximumAge": 99})");
    EXPECT_EQ(configuration->GetLocationOverride("Settings"), Type::Shape) << "without the key the overrides stay";
    EXPECT_EQ(configuration->MaximumAge, 99);
}

TEST_F(AgeGateConfigurationTest, ValuesOfTheWrongKindKeepTheirDefaults) {
    const auto configuration = Read(R"({"MaximumAge": "lots", "MinimumAge": 3, "ShowCloseButton": "no",
        "AgeEnteredDelay": 1.5, "FullScreenCloseButtonEnabled": false, "ShowESRBLogoInExitGate": 0,
        "ExitGateImages": ["apple", 4, "sun"]})");
    EXPECT_EQ(configuration->MaximumAge, 114);
    EXPECT_EQ(configuration->MinimumAge, 3);
    EXPECT_TRUE(configuration->ShowCloseButton);
    EXPECT_FLOAT_EQ(configuration->AgeEnteredDelay, 1.5f);
    EXPECT_FALSE(configuration->FullScreenCloseButtonEnabled);
    // The 0 is a number and not a boolean, so it does not switch the logo off.
    EXPECT_TRUE(configuration->ShowESRBLogoInExitGate);
    // Inside a list the kinds are checked item by item: the 4 is dropped and the names around it
    // stay in order.
    EXPECT_EQ(configuration->ExitGateImages, (std::vector<std::string>{"apple", "sun"}));

    configuration->LoadFromJsonString(R"({"ExitGateImages": "apple", "MaximumAge": 100})");
    // A list of the wrong kind does not keep the earlier "apple" and "sun" but goes back to the
    // default images. This differs from the overrides, which stay when their key is absent.
    EXPECT_EQ(configuration->ExitGateImages, AgeGateConfiguration::Defaults::ExitGateImages());
}

TEST_F(AgeGateConfigurationTest, TheModuleLoadsTheShippedDocumentAndPassesUpdatesOn) {
    auto module = Engine::Content::LoadAsset<AgeGateInitializer>("Initialization/Modules/AgeGateInitializer");
    ASSERT_NE(module, nullptr);
    module->Initialize();
    EXPECT_TRUE(module->IsInitialized());
    const auto& configuration = AgeGateInitializer::Configuration();
    ASSERT_NE(configuration, nullptr);
    // The name shows where the configuration came from: a loaded document is called "AgeGate",
    // while the fallback made without a resource carries its class name.
    EXPECT_EQ(configuration->name(), "AgeGate");
    EXPECT_EQ(configuration->ExitGateImages.size(), 9u);
    EXPECT_EQ(configuration->ChallengeType, Type::Default);

    std::vector<AgeGateConfiguration*> updates;
    AgeGateInitializer::ConfigurationUpdated().Add(Tamsel::Delegate<void(AgeGateConfiguration*)>(
        &updates, [&](AgeGateConfiguration* c) { updates.push_back(c); }));
    // Loading new text announces the configuration itself, and the direct call after it announces
    // null. Both must arrive in that order, so listeners to the module's event have to be ready
    // for a null configuration.
    configuration->LoadFromJsonString(R"({"DefaultAgeGateChallengeType": "Shape"})");
    configuration->Updated.Invoke(nullptr);
    EXPECT_EQ(updates, (std::vector<AgeGateConfiguration*>{configuration.get(), nullptr}));
}

TEST_F(AgeGateConfigurationTest, AMissingResourceGivesTheDefaults) {
    const EngineTesting::TempDir empty;
    // The resource root now points to an empty folder, so the path below cannot be found. Load
    // must still return an object with usable defaults, because callers read its fields directly.
    Engine::Resources::SetRoot(empty.path());
    const auto configuration = AgeGateInitializer::Load<AgeGateConfiguration>("DynamicConfigs/AgeGate");
    ASSERT_NE(configuration, nullptr);
    EXPECT_EQ(configuration->name(), "AgeGateConfiguration");
    EXPECT_EQ(configuration->MaximumAge, 114);
    EXPECT_EQ(configuration->MinimumAge, 0);
    EXPECT_EQ(configuration->ExitGateImages, AgeGateConfiguration::Defaults::ExitGateImages());
    EXPECT_EQ(configuration->ChallengeType, Type::Default);
}

TEST_F(AgeGateConfigurationTest, AnAttemptWithAnEmptyBagSendsTheDefaults) {
    std::vector<std::string> heard;
    AgeGateTelemetry::OnAttemptGateEvent().Add(
        Tamsel::Delegate<void(std::string)>(&heard, [&](std::string attempts) { heard.push_back(attempts); }));
    AgeGateTelemetry::AttemptAgeGate();
    // The event is static and the handler writes to a local vector, so it must be removed before
    // the test ends.
    AgeGateTelemetry::OnAttemptGateEvent().Clear();
    const auto events = m_Events->EventsNamed("AttemptGate");
    ASSERT_EQ(events.size(), 1u);
    const auto& p = events[0].Parameters;
    // With nothing in the bag each parameter is still sent, with a placeholder as its value. The
    // listener gets the number of attempts as the same text, "0".
    EXPECT_EQ(p.at("entry_point"), "Unknown");
    EXPECT_EQ(p.at("entry_point_details"), "N/A");
    EXPECT_EQ(p.at("app_name"), "NotCrossPromo");
    EXPECT_EQ(p.at("gate_type"), "Unknown");
    EXPECT_EQ(p.at("attempts"), "0");
    EXPECT_EQ(p.at("duration"), "Unknown");
    EXPECT_EQ(p.at("app_currently_installed"), "false");
    EXPECT_EQ(heard, std::vector<std::string>{"0"});
}

TEST_F(AgeGateConfigurationTest, InstalledAppsAndTheStoreAndSettingsGates) {
    AgeGateTelemetry::SetListOfInstalledApps("a,b");
    // The list is split at the commas and whole names are compared. That is why "a,b" is not
    // found, although it equals the full list, and an empty name is not found either.
    EXPECT_EQ(AgeGateTelemetry::IsAppInstalled("b"), "true");
    EXPECT_EQ(AgeGateTelemetry::IsAppInstalled("c"), "false");
    EXPECT_EQ(AgeGateTelemetry::IsAppInstalled(""), "false");
    EXPECT_EQ(AgeGateTelemetry::IsAppInstalled("a,b"), "false");

    AgeGateTelemetry::AddProperty(AgeGateTelemetry::AppName, "b");
    AgeGateTelemetry::OpenExitGate();
    AgeGateTelemetry::AttemptAgeGate();
    // "Settings" is a place in the app and not another app, so the installed flag changes from
    // "true" to "N/A". The bag is read at each send, so the two attempts differ although nothing
    // was cleared between them.
    AgeGateTelemetry::AddProperty(AgeGateTelemetry::AppName, "Settings");
    AgeGateTelemetry::AttemptAgeGate();
    AgeGateTelemetry::CloseExitGate();
    const auto open = m_Events->EventsNamed("OpenExitGate");
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0].Parameters.at("app_currently_installed"), "true");
    const auto attempts = m_Events->EventsNamed("AttemptGate");
    ASSERT_EQ(attempts.size(), 2u);
    EXPECT_EQ(attempts[0].Parameters.at("app_currently_installed"), "true");
    EXPECT_EQ(attempts[1].Parameters.at("app_currently_installed"), "N/A");
    const auto close = m_Events->EventsNamed("CloseExitGate");
    ASSERT_EQ(close.size(), 1u);
    EXPECT_EQ(close[0].Parameters.at("parent_position_number"), "0");
    EXPECT_EQ(close[0].Parameters.at("close_reason"), "Unknown");

    AgeGateTelemetry::ClearAgeGateTelemetry();
    EXPECT_EQ(AgeGateTelemetry::Property(AgeGateTelemetry::AppName), "");
    EXPECT_EQ(AgeGateTelemetry::IsAppInstalled("a"), "true") << "the installed list outlives the bag";
}

}  // namespace

namespace {

using namespace Tamsel::AgeGates;

// These tests pass the challenge type straight to the logger and load no configuration, so the age
// gate types are not registered here.
class GateResultEventsTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        m_Events = Tamsel::Analytics::RecordingEventHandler::Install();
    }
    void TearDown() override {
        Tamsel::Analytics::TamselTelemetry::RemoveEventHandler(m_Events);
        EngineTest::TearDown();
    }
    std::shared_ptr<Tamsel::Analytics::RecordingEventHandler> m_Events;
};

TEST_F(GateResultEventsTest, AResultIsSentUnderBothNames) {
    TelemetryEvents::LogResult("LegalAgeGate", "Settings", AgeGateChallengeType::Multiplication, 2, 1, "Menu");
    // The dotted name is built from the parent, "AgeGate", the type and the result. Without a
    // parent the prefix and its dot are dropped, as in "AgeGate.Age.Closed" in the next test.
    const auto dotted = m_Events->EventsNamed("Menu.AgeGate.Multiplication.Success");
    ASSERT_EQ(dotted.size(), 1u);
    EXPECT_EQ(dotted[0].Parameters.at("Location"), "Settings");
    EXPECT_EQ(dotted[0].Parameters.at("Failed Attempts"), "1");
    EXPECT_EQ(m_Events->EventsNamed("AgeGate").size(), 1u);
    // The Multiplication gate must not send the mixed-audience report.
    EXPECT_TRUE(m_Events->EventsNamed("MixedGate").empty());
}

TEST_F(GateResultEventsTest, TheMixedAudienceReportGoesOncePerInstall) {
    TelemetryEvents::LogResult("Ads", "", AgeGateChallengeType::Age, 0, 0, "");
    TelemetryEvents::LogResult("Ads", "", AgeGateChallengeType::Age, 1, 0, "");
    // Both results are sent under the gate's own name, but only one MixedGate report may go out
    // for the two. This needs a start state in which the report has not yet been marked as sent.
    EXPECT_EQ(m_Events->EventsNamed("Ads").size(), 2u);
    EXPECT_EQ(m_Events->EventsNamed("AgeGate.Age.Closed").size(), 1u);
    EXPECT_EQ(m_Events->EventsNamed("MixedGate").size(), 1u);
    EXPECT_EQ(m_Events->EventsNamed("MixedGate.UnderAge").size(), 1u);
}

}  // namespace
