// The settings visits' telemetry: the lifetime count stored and published,
// the open and close events with the suggested-apps switch's changes of the
// visit, and a stored record that is not a record.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/core/saving/SaveManager.h"
#include "framework/meta/settings/SettingsConfiguration.h"
#include "framework/meta/settings/SettingsInitializer.h"
#include "framework/meta/settings/SettingsTelemetry.h"
#include "framework/telemetry/core/ITelemetryHandlers.h"
#include "framework/telemetry/core/RecordingEventHandler.h"
#include "framework/telemetry/core/TamselTelemetry.h"
#include "framework/telemetry/core/events/EventService.h"
#include "tests/framework/meta/settings/SettingsTestSupport.h"

namespace {

using namespace Tamsel::Settings::Telemetry;
using Tamsel::Analytics::TamselTelemetry;
using Tamsel::Settings::Configurations::SettingsConfiguration;
using Tamsel::Settings::Configurations::SettingsInitializer;

// Drives the static settings telemetry functions and reads their results back from the save store,
// a recorder of user properties and a recorder of events. The fixture installs both recorders, an
// event service and a configuration with the toggle shown before a test runs, because Initialize
// publishes the count at once. Opening a visit raises the stored total and sends an event; closing
// sends the number of switch changes made during the visit. The telemetry state is static, so the
// recorders and the service are taken out again in TearDown.
class PropertyRecorder final : public Tamsel::Analytics::IUserPropertyHandler {
public:
    void OnUserPropertyUpdated(const std::string& name, const std::string& value) override {
        // Other properties may pass through the same handler; only the visit total is kept, in the
        // order it was published.
        if (name == TamselSettingsEvents::TotalVisitsSettings) visits.push_back(value);
    }
    void OnUserPropertyUpdated(const std::string&, const Tamsel::Analytics::EventParameters&) override {}
    std::vector<std::string> visits;
};

class SettingsTelemetryTest : public SettingsTesting::SettingsTest {
protected:
    void SetUp() override {
        SettingsTest::SetUp();
        saves = Tamsel::Saving::SaveManager::Instance();
        events = Tamsel::Analytics::RecordingEventHandler::Install();
        properties = std::make_shared<PropertyRecorder>();
        TamselTelemetry::AddUserPropertyHandler(properties);
        Tamsel::Core::CoreServices::Set<Tamsel::Analytics::Services::IEventService>(
            std::make_shared<Tamsel::Analytics::Services::EventService>());
        // The tests start with the toggle shown, so the events carry a number until a test hides
        // it.
        ShowSuggestedAppsToggle(true);
    }
    void TearDown() override {
        // Handlers are removed by the same pointers that were registered, which is why the fixture
        // keeps them. The base tears down last.
        TamselTelemetry::RemoveEventHandler(events);
        TamselTelemetry::RemoveUserPropertyHandler(properties);
        Tamsel::Core::CoreServices::Remove<Tamsel::Analytics::Services::IEventService>();
        SettingsTest::TearDown();
    }
    // Replaces the whole configuration with one read from JSON; true gives
    // {"ShowSuggestedAppsToggle": true}.
    static void ShowSuggestedAppsToggle(bool shown) {
        SettingsInitializer::SetConfiguration(Read<SettingsConfiguration>(
            std::string(R"({"ShowSuggestedAppsToggle": )") + (shown ? "true" : "false") + "}"));
    }
    std::string Stored() const { return saves->Load(TamselSettingsEvents::SettingsTrackingTelemetry, ""); }
    std::string Sent(const std::string& name) const {
        const auto sent = events->EventsNamed(name);
        return sent.empty() ? "<none>" : sent.back().Parameters.at(std::string(SettingsEvent::AlternateStore));
    }

    Tamsel::Saving::SaveManager* saves = nullptr;
    std::shared_ptr<Tamsel::Analytics::RecordingEventHandler> events;
    std::shared_ptr<PropertyRecorder> properties;
};

TEST_F(SettingsTelemetryTest, VisitsAreCountedStoredAndPublished) {
    TamselSettingsEvents::Initialize();
    // Compares the whole list: exactly one value has been published, not just a last one of "0".
    EXPECT_EQ(properties->visits, std::vector<std::string>{"0"});
    TamselSettingsEvents::OpenSettingsEvent();
    EXPECT_EQ(Stored(), R"({"TotalSettingsViewedCount":1})");
    EXPECT_EQ(properties->visits.back(), "1");
    EXPECT_EQ(Sent("OpenSettings"), "0");

    // The reference is kept across both visits and used again below, so it must go on naming the
    // live session.
    auto& session = TamselSettingsEvents::SettingsSessionTelemetryTracking();
    for (int change = 0; change < 3; ++change) session.Increment();
    TamselSettingsEvents::CloseSettingsEvent();
    EXPECT_EQ(Sent("CloseSettings"), "3");
    TamselSettingsEvents::OpenSettingsEvent();
    // The visit before closed with 3, so a 0 here shows that the count was set back by the time of
    // the new opening.
    EXPECT_EQ(Sent("OpenSettings"), "0") << "each visit counts its own changes";

    ShowSuggestedAppsToggle(false);
    // One change is made, yet the close event carries no number, since the toggle is now hidden.
    session.Increment();
    TamselSettingsEvents::CloseSettingsEvent();
    EXPECT_EQ(Sent("CloseSettings"), "NotAvailable");
    EXPECT_EQ(events->EventsNamed("OpenSettings").size(), 2u);

    // A second Initialize stands for a new start: it must read the stored total of 2 back instead
    // of publishing 0.
    TamselSettingsEvents::Initialize();
    EXPECT_EQ(TamselSettingsEvents::Tracking().TotalSettingsViewedCount, 2) << "the count read back";
    EXPECT_EQ(properties->visits.back(), "2");
}

TEST_F(SettingsTelemetryTest, AStoredTextThatIsNoRecordIsKeptAsideAndTheCountStartsAgain) {
    // The text breaks off after the colon, so it cannot be parsed. It has to be stored before
    // Initialize, which does the reading.
    saves->Save(TamselSettingsEvents::SettingsTrackingTelemetry, "{\"TotalSettingsViewedCount\":", true);
    Engine::ScopedLogCapture log;
    TamselSettingsEvents::Initialize();
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "SettingsTrackingTelemetry.corrupt"));
    EXPECT_EQ(saves->Load("SettingsTrackingTelemetry.corrupt", ""), "{\"TotalSettingsViewedCount\":");
    // Initialize has already written a fresh record in place of the broken one, before any visit
    // is opened.
    EXPECT_EQ(Stored(), R"({"TotalSettingsViewedCount":0})");
    TamselSettingsEvents::OpenSettingsEvent();
    EXPECT_EQ(Stored(), R"({"TotalSettingsViewedCount":1})");
}

TEST_F(SettingsTelemetryTest, WithoutAnEventServiceTheVisitIsStillCounted) {
    Tamsel::Core::CoreServices::Remove<Tamsel::Analytics::Services::IEventService>();
    TamselSettingsEvents::OpenSettingsEvent();
    EXPECT_EQ(Stored(), R"({"TotalSettingsViewedCount":1})");
    EXPECT_EQ(Sent("OpenSettings"), "<none>");
}

}  // namespace
