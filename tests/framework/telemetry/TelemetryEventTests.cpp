// Event records (case-insensitive parameters, the unique flag), the typed
// events and the typed-event service (one pending instance per class, log
// once, log after a delay), and the user-property store.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/core/Exceptions.h"
#include "framework/telemetry/core/ConfigurationsUserProperties.h"
#include "framework/telemetry/core/RecordingEventHandler.h"
#include "framework/telemetry/core/TamselTelemetry.h"
#include "framework/telemetry/core/UserProperties.h"
#include "framework/telemetry/core/events/EventService.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using namespace Tamsel::Analytics;
using Services::EventService;
using Services::Properties::UserProperties;

// Fixture for event records, typed events and the property store. The recorder shows what was
// really logged, as opposed to what is still pending in the service.
class TelemetryEventTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        recorder = RecordingEventHandler::Install();
    }
    std::shared_ptr<RecordingEventHandler> recorder;
    EventService service;
};

// A typed event with a valid name. Its Build adds a property of its own, which makes visible when
// the service calls it.
class SettingsOpened final : public Events::Event {
public:
    std::string EventName() const override { return "Settings_Opened"; }
    // Runs when the event is logged, not when it is created: the property comes after those of the
    // callers, and a fresh instance has none.
    void Build() override { AddProperty("built", "True"); }
};

// Has an empty name, which Create must refuse.
class Nameless final : public Events::Event {
public:
    std::string EventName() const override { return ""; }
};

TEST_F(TelemetryEventTest, ParameterKeysIgnoreCaseAndKeepTheirFirstPlace) {
    TelemetryEvent event("Tapped", true);
    EXPECT_TRUE(event.IsUniqueEvent());
    EXPECT_FALSE(TelemetryEvent("Plain").IsUniqueEvent());
    event.AddParameter("Key", "1");
    event.AddParameter("other", "2");
    // Replaces the value stored under "Key" and keeps its place in front of "other".
    event.AddParameter("KEY", "3");
    EXPECT_EQ(event.GetParameters(), (EventParameters{{"Key", "3"}, {"other", "2"}}));
    EXPECT_EQ(event.GetParameters().at("key"), "3");
    event.RemoveParameter("OTHER");
    // Removing a key that is not there is allowed and changes nothing.
    event.RemoveParameter("missing");
    EXPECT_EQ(event.GetParameters().size(), 1u);
    event.ClearParameters();
    EXPECT_TRUE(event.GetParameters().empty());
    // Reading a missing key throws instead of returning an empty text. The cast discards the
    // result, as only the exception matters.
    EXPECT_THROW((void)event.GetParameters().at("Key"), std::out_of_range);
}

TEST_F(TelemetryEventTest, CallersShareOnePendingEventLoggedOnce) {
    auto first = service.Create<SettingsOpened>();
    first->AddProperty("from", "menu");
    // Get returns the pending instance if there is one, so separate callers add to the same
    // record.
    auto second = service.Get<SettingsOpened>();
    EXPECT_EQ(first, second);
    second->AddProperty("volume", "on");
    service.LogEvent<SettingsOpened>();
    // The first call logged the event and ended its pending state. Nothing is left for this one,
    // so the recorder holds a single event.
    service.LogEvent<SettingsOpened>();
    const auto events = recorder->Events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].Name, "Settings_Opened");
    EXPECT_EQ(events[0].Parameters, (EventParameters{{"from", "menu"}, {"volume", "on"}, {"built", "True"}}));

    auto fresh = service.Get<SettingsOpened>();
    // The first instance is still held by this test, so its address cannot be reused and a
    // different pointer does prove a new object.
    EXPECT_NE(fresh, first);
    EXPECT_TRUE(fresh->GetTelemetryEvent()->GetParameters().empty());
}

TEST_F(TelemetryEventTest, ADelayedEventHoldsWhatIsAddedBeforeItsTimeIsUp) {
    auto event = service.Create<SettingsOpened>();
    // Starts the delay but leaves the event pending, so it can still be filled.
    service.LogEventWithDelay<SettingsOpened>(2.0f);
    Frames(60, 1.0f / 60.0f);
    // About one second of two has passed. The property still makes it into the log because the
    // record is read when the time is up, not when the delay was requested.
    event->AddProperty("late", "yes");
    EXPECT_TRUE(recorder->Events().empty());
    // Brings the total to 130 frames, about 2.17 seconds. The 10 extra frames absorb rounding in
    // the summed frame times.
    Frames(70, 1.0f / 60.0f);
    const auto events = recorder->Events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].Parameters.at("late"), "yes");
    EXPECT_FALSE(EventService::IsPending(typeid(SettingsOpened)));
    service.LogEventWithDelay<SettingsOpened>(1.0f);  // nothing pending: ignored
    // 90 frames are 1.5 seconds, longer than the delay asked for, so an event wrongly scheduled
    // would have shown up.
    Frames(90, 1.0f / 60.0f);
    EXPECT_EQ(recorder->Events().size(), 1u);
}

TEST_F(TelemetryEventTest, AnEventNeedsANameAndAddsNothingBeforeCreate) {
    EXPECT_THROW(service.Create<Nameless>(), Tamsel::InvalidOperationException);
    // The failed creation must not leave a pending entry behind.
    EXPECT_FALSE(EventService::IsPending(typeid(Nameless)));
    SettingsOpened loose;
    // Before Create there is no record to hold the property, so it is dropped and not kept for
    // later.
    loose.AddProperty("ignored", "1");
    EXPECT_EQ(loose.GetTelemetryEvent(), nullptr);
    loose.Create();
    // A second Create is allowed. The record is still empty, which also shows that creating does
    // not run Build.
    loose.Create();
    EXPECT_TRUE(loose.GetTelemetryEvent()->GetParameters().empty());
}

TEST_F(TelemetryEventTest, PlainValuesWinOverComputedOnesAndPrintInOrder) {
    UserProperties store;
    store.Set("A", std::optional<std::string>("1"));
    store.Set("B", std::optional<std::string>("2"));
    // A now has a plain and a computed value, and the plain one wins whichever was set last.
    store.Set("A", UserProperties::Getter([] { return std::string("computed"); }));
    // Missing values differ by origin. A getter that returns nothing stays without a value, while
    // an empty getter or a plain value that is absent reads as the text "null".
    store.Set("C", UserProperties::Getter([] { return std::optional<std::string>(); }));
    store.Set("D", UserProperties::Getter());
    store.Set("E", std::optional<std::string>());
    // An empty name is ignored and leaves no entry.
    store.Set("", std::optional<std::string>("ignored"));
    EXPECT_EQ(store.Get("A"), "1");
    EXPECT_EQ(store.Get("C"), std::nullopt);
    EXPECT_EQ(store.Get("D"), "null");
    EXPECT_EQ(store.Get("E"), "null");
    // Names that have a getter come first, A, C and D, and then the plain ones not listed yet, B
    // and E. A appears once, with its plain value.
    const std::vector<UserProperties::Entry> expected{
        {"A", "1"}, {"C", std::nullopt}, {"D", "null"}, {"B", "2"}, {"E", "null"}};
    EXPECT_EQ(store.GetUserProperties(), expected);

    UserProperties printed;
    printed.Set("A", std::optional<std::string>("1"));
    printed.Set("B", std::optional<std::string>("2"));
    EXPECT_EQ(printed.ToString(),
              "Tamsel.Analytics.Services.Properties.UserProperties {m_Properties=\"A: '1', B: '2'\"}");
    EXPECT_EQ(UserProperties().ToString(), "Tamsel.Analytics.Services.Properties.UserProperties {m_Properties=\"\"}");

    // Removes both the plain and the computed value of A; otherwise the getter would now answer
    // for it.
    store.Remove("A");
    store.Remove("");
    EXPECT_EQ(store.Get("A"), std::nullopt);
    // Clears the plain values B and E. The two left are C and D, which have getters.
    store.ClearStatic();
    EXPECT_EQ(store.GetUserProperties().size(), 2u);
    store.ClearAll();
    EXPECT_TRUE(store.GetUserProperties().empty());
}

TEST_F(TelemetryEventTest, TheConfigurationSinkSetsCustomProperties) {
    Configurations::ConfigurationsUserProperties sink;
    // Goes through the same check as custom properties, so the lower-case name below is refused.
    sink.SetUserProperty("CONFIG_TELEMETRY", "local");
    EXPECT_EQ(TelemetryServiceManager::GetUserProperty("CONFIG_TELEMETRY"), "local");
    EXPECT_THROW(sink.SetUserProperty("CONFIG_lower", "local"), Tamsel::FormatException);
}

}  // namespace
