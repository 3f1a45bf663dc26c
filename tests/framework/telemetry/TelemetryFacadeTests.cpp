// The facade's timed events, contexts and user properties.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/telemetry/TamselTelemetry.h"
#include "framework/telemetry/TelemetryServiceManager.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using namespace Tamsel::Analytics;

// Drives the telemetry facade and the user-property store through a recording back end, then
// compares what arrived with what was sent. One object can be registered both as back end and as
// timed-event handler, so its single call list also shows the order between the two. The facade,
// the context stack and the property store are static, and the tests assert absolute counts, so
// each test needs that state empty when it begins.
class TelemetryFacadeTest : public EngineTesting::EngineTest {};

struct Recorder final : ITelemetryBackEnd, ITimedEventHandler {
    std::vector<std::string> calls;
    std::map<std::string, std::string> properties;
    void LogEvent(const TelemetryRecord& r) override { calls.push_back("event " + r.Name); }
    void StartTimedEvent(const TimedEventRecord& r) override { calls.push_back("start " + r.Name); }
    void EndTimedEvent(const TimedEventRecord& r) override { calls.push_back("end " + r.Name); }
    // Replaces the map instead of merging into it, so a key left out of the latest push would be
    // missing here. The lookups of earlier keys therefore prove that the whole set is pushed.
    void SetUserProperties(const std::map<std::string, std::string>& p) override { properties = p; }
    void OnTimedEventStarted(const TimedEventRecord& r) override { calls.push_back("handler start " + r.Name); }
    void OnTimedEventEnded(const TimedEventRecord& r) override { calls.push_back("handler end " + r.Name); }
};

TEST_F(TelemetryFacadeTest, TimedEventsReachTheBackEndsThenTheHandlers) {
    auto recorder = std::make_shared<Recorder>();
    TamselTelemetry::AddBackEnd(recorder);
    TamselTelemetry::AddTimedEventHandler(recorder);
    TamselTelemetry::StartTimedEvent("Screen..Menu", TamselTelemetry::Parameters{{"k", "v"}});
    // Ends a name that was never started: the start became "Screen.UNKNOWN.Menu" because of its
    // empty segment. The end is recorded and delivered all the same, so the facade does not pair
    // the two.
    TamselTelemetry::EndTimedEvent("Screen.Menu", std::nullopt, true);
    EXPECT_EQ(recorder->calls,
              (std::vector<std::string>{"start Screen.UNKNOWN.Menu", "handler start Screen.UNKNOWN.Menu",
                                        "end Screen.Menu", "handler end Screen.Menu"}));
    const auto timed = TamselTelemetry::RecordedTimedEvents();
    ASSERT_EQ(timed.size(), 2u);
    EXPECT_TRUE(timed[0].Started);
    EXPECT_EQ(timed[0].Parameters.at("k"), "v");
    EXPECT_FALSE(timed[1].Started);
    EXPECT_TRUE(timed[1].IgnoreWhitelist);
}

TEST_F(TelemetryFacadeTest, AContextLogsWhatItCollectedWhenItEnds) {
    TamselTelemetry::EndContext();  // nothing on an empty stack
    auto outer = std::make_shared<TelemetryContext>("Outer");
    auto inner = std::make_shared<TelemetryContext>("Inner", false);
    EXPECT_TRUE(outer->TrackTelemetry());
    TamselTelemetry::StartContext(outer);
    TamselTelemetry::StartContext(inner);
    // A null context is not pushed: the count stays at 2 and the inner context stays current.
    TamselTelemetry::StartContext(nullptr);
    EXPECT_EQ(TamselTelemetry::ContextCount(), 2u);
    EXPECT_EQ(TamselTelemetry::CurrentContext(), inner);
    inner->AddEvent({"Tapped", {}, false});
    outer->AddEvent({"Seen", {}, false});
    // Pops the inner context, which logs "Tapped" alone; "Seen" waits until the outer one ends.
    // The inner context was built with false, yet its event is recorded.
    TamselTelemetry::EndContext();
    ASSERT_EQ(TamselTelemetry::RecordedEvents().size(), 1u);
    EXPECT_EQ(TamselTelemetry::RecordedEvents()[0].Name, "Tapped");
    TamselTelemetry::EndContext();
    EXPECT_EQ(TamselTelemetry::RecordedEvents().size(), 2u);
    EXPECT_EQ(TamselTelemetry::ContextCount(), 0u);
}

TEST_F(TelemetryFacadeTest, UserPropertiesAreUpperCasedAndPushedWhole) {
    auto recorder = std::make_shared<Recorder>();
    TamselTelemetry::AddBackEnd(recorder);
    int asked = 0;
    TelemetryServiceManager::SetUserProperty("level", std::optional<std::string>("3"));
    TelemetryServiceManager::SetUserProperty("Missing", std::optional<std::string>());
    TelemetryServiceManager::SetUserProperty("clock", TelemetryServiceManager::PropertyGetter([&] {
                                                 ++asked;
                                                 return std::optional<std::string>(std::to_string(asked));
                                             }));
    TelemetryServiceManager::SetUserProperty("none", TelemetryServiceManager::PropertyGetter());
    EXPECT_EQ(recorder->properties.at("LEVEL"), "3");
    EXPECT_EQ(recorder->properties.at("MISSING"), "null");
    EXPECT_EQ(recorder->properties.at("NONE"), "null");
    // One push for each of the four calls, including those that had no value or an empty getter to
    // offer.
    EXPECT_EQ(TelemetryServiceManager::PushCount(), 4);
    // Pushes ask the getter too, so the count is read here as a baseline and not assumed.
    const int before = asked;
    EXPECT_EQ(TelemetryServiceManager::GatherUserProperties().at("CLOCK"), std::to_string(before + 1))
        << "a dynamic property is asked each time";
    // Keys meet in upper case, so "CLOCK" replaces the getter stored as "clock".
    TelemetryServiceManager::SetUserProperty("CLOCK", std::optional<std::string>("fixed"));
    EXPECT_FALSE(TelemetryServiceManager::IsDynamic("clock"));
    EXPECT_EQ(TelemetryServiceManager::GatherUserProperties().at("CLOCK"), "fixed");
}

}  // namespace
