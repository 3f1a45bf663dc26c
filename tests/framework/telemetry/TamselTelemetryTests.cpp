// The telemetry facade: name repair, the fan-out to back ends (early queue,
// direct, filtered) and to the local handlers, errors kept inside, debug
// events, timed events, contexts, user properties and the event-name file.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/FileUtil.h"
#include "framework/core/CoreTypes.h"
#include "framework/core/Exceptions.h"
#include "framework/core/json/TamselJson.h"
#include "framework/core/patterns/services/CoreServices.h"
#include "framework/telemetry/core/RecordingEventHandler.h"
#include "framework/telemetry/core/TamselTelemetry.h"
#include "framework/telemetry/core/events/IEventService.h"
#include "tests/framework/telemetry/support/RecordingTelemetryService.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using namespace Tamsel::Analytics;
using TelemetryTesting::OtherRecordingTelemetryService;
using TelemetryTesting::RecordingTelemetryService;
using TelemetryTesting::ThirdRecordingTelemetryService;

/// A configuration that only switches the event-name collection.
struct CollectingConfiguration final : ITelemetryConfiguration {
    // Decides whether logged names are written to the event-name file. The other answers are fixed
    // values that the tests recognise when they come back through the facade.
    bool collect = true;
    // The first string is a key and not the title itself: AppName sends it through LocalizedText
    // of the startup and returns "text of APP_TITLE".
    std::string key = "APP_TITLE", mail = "qa@example.invalid";
    // Handed out by reference, so the configuration has to outlive whoever reads the list.
    std::vector<std::string> packages;
    bool IsConsoleEnabled() const override { return true; }
    bool IsEventNameCollectionEnabled() const override { return collect; }
    const std::string& AppNameLocalizationKey() const override { return key; }
    const std::string& EmailRecipient() const override { return mail; }
    int TimerCutoff() const override { return 60; }
    const std::vector<std::string>& PackagesUserProperties() const override { return packages; }
};

// Supplies the facade with a configuration prepared by the test, the same shared object on every
// request, and counts the connections to show which steps of Initialize are repeated.
struct StaticStartup final : ITelemetryStartup {
    std::shared_ptr<ITelemetryConfiguration> configuration;
    int connects = 0;
    std::shared_ptr<ITelemetryConfiguration> CreateConfiguration() override { return configuration; }
    void Connect() override {
        ++connects;
        // Asks for the configuration from within the connecting step, so the lookup has to work
        // while Initialize is still running.
        TamselTelemetry::Configuration();
    }
    std::optional<std::string> LocalizedText(std::string_view key) override { return "text of " + std::string(key); }
};

// Fails on every event, to show that the fan-out catches what a handler throws and carries on with
// the next one.
struct ThrowingHandler final : IEventHandler {
    void OnEventLogged(const std::string&, const EventParameters&, bool) override {
        throw std::runtime_error("handler broke");
    }
};

// Fixture with one recorder that hears everything the facade hands to its handlers. Back ends are
// not set up here: each test adds the ones it needs.
class TamselTelemetryTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Tamsel::RegisterCoreTypes();
        // Install returns a recorder that is already registered, for plain events as well as timed
        // ones, so a test need not add it.
        recorder = RecordingEventHandler::Install();
    }
    // Names in the order they were heard, for tests that care about neither parameters nor flags.
    std::vector<std::string> HandledNames() const {
        std::vector<std::string> names;
        for (const auto& record : recorder->Events()) names.push_back(record.Name);
        return names;
    }
    std::shared_ptr<RecordingEventHandler> recorder;
};

TEST_F(TamselTelemetryTest, EmptySegmentsOfANameBecomeUnknownOnlyWhereTwoDotsMeet) {
    // Two adjoining dots anywhere switch the repair on, and then every empty segment is filled,
    // even at the ends. "Menu..Open." splits into Menu, empty, Open, empty, so both gaps become
    // UNKNOWN. ".Leading" and "Trailing." have empty segments too but no adjoining dots, and pass
    // unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"Menu..Play_Tapped", "Menu.UNKNOWN.Play_Tapped"},
        {"A..B", "A.UNKNOWN.B"},
        {"..X", "UNKNOWN.UNKNOWN.X"},
        {"Menu..Open.", "Menu.UNKNOWN.Open.UNKNOWN"},
        {".Leading", ".Leading"},
        {"Trailing.", "Trailing."},
        {"", ""},
    };
    auto service = std::make_shared<RecordingTelemetryService>();
    // Set directly, so that the events go straight to the back end and are not held in its early
    // queue.
    service->started = true;
    TelemetryServiceManager::Add(service);
    for (const auto& [raw, repaired] : cases) {
        TamselTelemetry::LogEvent(raw);
        // Fatal on purpose, because back() on an empty list is undefined.
        ASSERT_FALSE(service->sent.empty());
        EXPECT_EQ(service->sent.back().Name, repaired) << raw;
        EXPECT_EQ(recorder->Events().back().Name, repaired) << raw;
        EXPECT_TRUE(recorder->Events().back().IsWhitelisted) << "handlers always hear true";
    }
}

TEST_F(TamselTelemetryTest, EarlyEventsWaitInTheQueueUntilTheBackEndStartsWhateverTheNetwork) {
    auto service = std::make_shared<RecordingTelemetryService>();
    // The list is applied when events leave, not when they are queued, so an unlisted event still
    // takes up a place in the queue.
    service->whitelist = {"Kept", "Later", "Direct"};
    TelemetryServiceManager::Add(service);
    TamselTelemetry::LogEvent("Kept", EventParameters{{"n", "1"}});
    TamselTelemetry::LogEvent("Dropped by the list");
    // Overfills the queue. It holds 21 events: Kept, the unlisted one and the first 19 of Later.
    // The remaining 6 are dropped, so a full queue keeps the oldest and turns the newest away.
    for (int i = 0; i < 25; ++i) TamselTelemetry::LogEvent("Later");
    EXPECT_TRUE(service->sent.empty()) << "nothing leaves before the back end starts";
    EXPECT_EQ(service->QueuedEvents()->size(), RecordingTelemetryService::MAX_QUEUED_EVENTS);

    service->Start();
    // Of the 21 queued events the unlisted one is filtered out now, which leaves Kept and 19 times
    // Later.
    ASSERT_EQ(service->sent.size(), 20u) << "21 queued, one of them not on the list";
    EXPECT_EQ(service->sent[0].Name, "Kept");
    // Added as "n" and read as "N", since parameter keys ignore case.
    EXPECT_EQ(service->sent[0].Parameters.at("N"), "1");
    // The queue is gone and not merely empty. From here on events are sent at once, still through
    // the list, so only Direct of the next two gets out.
    EXPECT_FALSE(service->QueuedEvents().has_value());

    TamselTelemetry::LogEvent("Direct");
    TamselTelemetry::LogEvent("Not listed");
    EXPECT_EQ(service->sent.back().Name, "Direct");
    EXPECT_EQ(service->sent.size(), 21u);
    // 1 + 1 + 25 + 2 = 29. Neither the queue limit nor the back end's list affects the handlers.
    EXPECT_EQ(recorder->Events().size(), 29u) << "handlers hear every event";
}

TEST_F(TamselTelemetryTest, ADisabledBackEndQueuesAndDropsOnceItsQueueIsGone) {
    auto service = std::make_shared<RecordingTelemetryService>();
    TelemetryServiceManager::Add(service);
    service->started = true;
    // Started but disabled, so the event is still queued instead of sent.
    service->SetEnabled(false);
    TamselTelemetry::LogEvent("WhileDisabled");
    EXPECT_EQ(service->QueuedEvents()->size(), 1u);
    // Empties the queue. As the back end is disabled at this moment, the waiting event is
    // discarded and does not turn up after the enabling below; only the later event is sent.
    service->LogInitEvents();
    EXPECT_TRUE(service->sent.empty()) << "a disabled back end drops its queue";
    service->SetEnabled(true);
    TamselTelemetry::LogEvent("Enabled");
    EXPECT_EQ(service->SentNames(), std::vector<std::string>{"Enabled"});
}

TEST_F(TamselTelemetryTest, AFailingBackEndOrHandlerIsLoggedAndTheOthersStillHear) {
    auto first = std::make_shared<RecordingTelemetryService>();
    auto broken = std::make_shared<ThirdRecordingTelemetryService>();
    auto last = std::make_shared<OtherRecordingTelemetryService>();
    for (const auto& service : std::vector<std::shared_ptr<RecordingTelemetryService>>{first, broken, last})
        service->started = true;
    broken->throws = true;
    TelemetryServiceManager::Add(first);
    // The failing back end stands between the two working ones, so the last one hears the event
    // only if the loop goes on after the exception.
    TelemetryServiceManager::Add(broken);
    TelemetryServiceManager::Add(last);
    // The same arrangement for handlers: the fixture's recorder is registered before the throwing
    // one, and the second recorder after it.
    TamselTelemetry::AddEventHandler(std::make_shared<ThrowingHandler>());
    auto after = RecordingEventHandler::Install();

    // Opened before the event is logged, because the errors are reported to the log and never
    // reach the caller.
    Engine::ScopedLogCapture log;
    EXPECT_NO_THROW(TamselTelemetry::LogEvent("Tapped"));
    EXPECT_EQ(first->SentNames(), std::vector<std::string>{"Tapped"});
    EXPECT_EQ(last->SentNames(), std::vector<std::string>{"Tapped"});
    EXPECT_EQ(recorder->Events().size(), 1u);
    EXPECT_EQ(after->Events().size(), 1u);
    EXPECT_TRUE(
        log->Contains(Engine::LogType::Error, "The back end Third failed in LogEvent: the test back end fails"));
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "handler broke"));
}

TEST_F(TamselTelemetryTest, KeyOrderAndCaseInsensitiveKeysSurviveTheFanOut) {
    auto service = std::make_shared<RecordingTelemetryService>();
    service->started = true;
    TelemetryServiceManager::Add(service);
    EventParameters parameters{{"zeta", "1"}, {"alpha", "2"}, {"Mid", "3"}};
    // Matches "Mid" regardless of case, so it overwrites the third entry in place and adds no
    // fourth one.
    parameters.Set("MID", "4");
    TamselTelemetry::LogEvent("Ordered", parameters);
    const EventParameters expected{{"zeta", "1"}, {"alpha", "2"}, {"Mid", "4"}};
    EXPECT_EQ(service->sent.at(0).Parameters, expected);
    EXPECT_EQ(recorder->Events().at(0).Parameters, expected);
}

TEST_F(TamselTelemetryTest, DebugEventsCarryTheirTypeUnlessOneIsGiven) {
    TamselTelemetry::LogDebug("Saving");
    // The given "type" counts as TYPE, so the message is not added: the event keeps its own value
    // and just two parameters.
    TamselTelemetry::LogDebug("Saving", EventParameters{{"type", "Given"}, {"x", "1"}});
    const auto events = recorder->Events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].Name, "DEBUG");
    EXPECT_EQ(events[0].Parameters, (EventParameters{{"TYPE", "Saving"}}));
    EXPECT_EQ(events[1].Parameters.at("TYPE"), "Given");
    EXPECT_EQ(events[1].Parameters.size(), 2u);
}

TEST_F(TamselTelemetryTest, TimedEventsReachEveryRegisteredBackEndThenTheHandlersUnrepaired) {
    auto active = std::make_shared<RecordingTelemetryService>();
    auto inactive = std::make_shared<OtherRecordingTelemetryService>();
    TelemetryServiceManager::Add(active);
    // Restricts the active back ends to the one named Recording. The other one, added afterwards,
    // is registered without becoming active, hence the single entry in the list.
    TelemetryServiceManager::UpdateActiveServices({"Recording"}, false);
    TelemetryServiceManager::Add(inactive);
    ASSERT_EQ(TelemetryServiceManager::ListOfServices().size(), 1u);
    // The name has two adjoining dots, which LogEvent would repair. The timed path passes it on as
    // it is, so the start and the end carry the same raw name.
    TamselTelemetry::StartTimedEvent("Screen..Menu", EventParameters{{"k", "v"}});
    TamselTelemetry::EndTimedEvent("Screen..Menu");
    const std::vector<std::string> expected{"start Screen..Menu", "end Screen..Menu"};
    EXPECT_EQ(active->timed, expected);
    EXPECT_EQ(inactive->timed, expected) << "timed events go to every back end";
    const auto timed = recorder->TimedEvents();
    ASSERT_EQ(timed.size(), 2u);
    EXPECT_TRUE(timed[0].Started);
    EXPECT_EQ(timed[0].Parameters.at("k"), "v");
    EXPECT_FALSE(timed[1].Started);
}

TEST_F(TamselTelemetryTest, ContextsNestLogTheirEventsWhenEndedAndAUniqueEventReplacesTheRest) {
    Engine::ScopedLogCapture log;
    // With an empty stack this returns null and logs an error, whereas asking for the full context
    // just gives an empty string and ending a context does nothing.
    EXPECT_EQ(TamselTelemetry::GetCurrentContext(), nullptr);
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "There is no context on the stack"));
    EXPECT_EQ(TamselTelemetry::GetFullContext(), "");
    TamselTelemetry::EndContext();  // nothing on an empty stack

    auto outer = std::make_shared<TelemetryContext>("A");
    auto inner = std::make_shared<TelemetryContext>("B", false);
    TamselTelemetry::StartContext(outer);
    TamselTelemetry::StartContext(inner);
    // A null context is ignored. The full path stays "A.B." and B remains the current one.
    TamselTelemetry::StartContext(nullptr);
    EXPECT_EQ(TamselTelemetry::GetFullContext(), "A.B.");
    EXPECT_EQ(TamselTelemetry::GetCurrentContext(), inner);

    inner->AddEvent(TelemetryEvent("E1"));
    inner->AddEvent(TelemetryEvent("E2"));
    // A unique event discards what the context has gathered so far, here E1 and E2, but does not
    // close it: After is still accepted behind it.
    inner->AddEvent(TelemetryEvent("U", true));
    inner->AddEvent(TelemetryEvent("After"));
    outer->AddEvent(TelemetryEvent("Seen"));
    // Events are held back until their context ends. This ends B only and logs U and After; the
    // event in A keeps waiting.
    TamselTelemetry::EndContext();
    EXPECT_EQ(HandledNames(), (std::vector<std::string>{"U", "After"}));
    EXPECT_EQ(TamselTelemetry::GetFullContext(), "A.");
    // Drops the remaining context together with its waiting event, so Seen is never logged, unlike
    // with EndContext.
    TamselTelemetry::ClearContext();
    EXPECT_EQ(TamselTelemetry::ContextCount(), 0u);
    EXPECT_EQ(HandledNames().size(), 2u) << "clearing logs nothing";
}

// Writes both kinds of update into one list, so their order can be compared: "name=value" for
// plain values and "name{count}" for those with parameters.
struct PropertyHandler final : IUserPropertyHandler {
    std::vector<std::string> heard;
    void OnUserPropertyUpdated(const std::string& name, const std::string& value) override {
        heard.push_back(name + "=" + value);
    }
    void OnUserPropertyUpdated(const std::string& name, const EventParameters& parameters) override {
        heard.push_back(name + "{" + std::to_string(parameters.size()) + "}");
    }
};

TEST_F(TamselTelemetryTest, UserPropertiesReachTheStoreTheBackEndsAndTheHandlers) {
    // This back end is never started, yet it receives the properties: they are not held back in
    // the way events are.
    auto service = std::make_shared<RecordingTelemetryService>();
    TelemetryServiceManager::Add(service);
    auto handler = std::make_shared<PropertyHandler>();
    TamselTelemetry::AddUserPropertyHandler(handler);

    TamselTelemetry::SetUserProperty("level", "3");
    // The handler is given the computed text, not the function.
    TamselTelemetry::SetUserProperty("clock", TamselTelemetry::PropertyGetter([] { return std::string("now"); }));
    // Custom names must be in capitals; digits, underscores, dots and hyphens are accepted as
    // well. The check comes before anything is passed on, so the refused name reaches neither the
    // handler nor the back end.
    EXPECT_THROW(TamselTelemetry::SetCustomUserProperty("Foo", "x"), Tamsel::FormatException);
    TamselTelemetry::SetCustomUserProperty("FOO_1.A-B", "y");
    // An entry without a value is skipped altogether: b is neither announced to the handler nor
    // set in the back end.
    TamselTelemetry::SetUserProperties({{"a", "1"}, {"b", std::nullopt}});
    TamselTelemetry::AddUserProperty("list", EventParameters{{"k", "v"}});

    EXPECT_EQ(handler->heard, (std::vector<std::string>{"level=3", "clock=now", "FOO_1.A-B=y", "a=1", "list{1}"}));
    // The handler hears a name as it was written, while the back end is asked here for the name in
    // capitals.
    EXPECT_EQ(service->properties.at("LEVEL"), "3");
    EXPECT_EQ(service->properties.at("CLOCK"), "now");
    EXPECT_EQ(service->properties.at("FOO_1.A-B"), "y");
    EXPECT_EQ(service->properties.at("A"), "1");
    EXPECT_FALSE(service->properties.contains("B"));
    EXPECT_FALSE(service->properties.contains("FOO"));
    // A property with parameters takes a route of its own, which the test back end notes in its
    // list of timed calls.
    EXPECT_EQ(service->timed.back(), "add list");

    try {
        // That this call throws is already required above. It is repeated just to read the
        // message, which has to quote the offending name.
        TamselTelemetry::SetCustomUserProperty("Foo", "x");
    } catch (const Tamsel::FormatException& error) {
        EXPECT_STREQ(error.what(), "Custom user property Foo should be ALL_CAPS");
    }
}

TEST_F(TamselTelemetryTest, HandlersAreHeldOnceAndNullIsRefused) {
    EXPECT_THROW(TamselTelemetry::AddEventHandler(nullptr), Tamsel::ArgumentNullException);
    EXPECT_THROW(TamselTelemetry::AddTimedEventHandler(nullptr), Tamsel::ArgumentNullException);
    EXPECT_THROW(TamselTelemetry::AddSavedEventHandler(nullptr), Tamsel::ArgumentNullException);
    EXPECT_THROW(TamselTelemetry::AddUserPropertyHandler(nullptr), Tamsel::ArgumentNullException);
    // The recorder has been registered since SetUp. Adding the same object again has no effect,
    // otherwise the event below would be recorded twice.
    TamselTelemetry::AddEventHandler(recorder);
    TamselTelemetry::LogEvent("Once");
    EXPECT_EQ(recorder->Events().size(), 1u);

    std::string token;
    // Raising the event without a listener does nothing, and the token is not stored for listeners
    // that come later.
    TamselTelemetry::AttributionTokenReceived("ignored");  // nobody listens
    const Tamsel::Delegate<void(const std::string&)> listener(&token, [&](const std::string& t) { token = t; });
    TamselTelemetry::OnAttributionTokenReceived().Add(listener);
    TamselTelemetry::AttributionTokenReceived("abc");
    EXPECT_EQ(token, "abc");
}

TEST_F(TamselTelemetryTest, TheRecorderKeepsOnlyItsLatestRecords) {
    // Room for three records. Five events push out the two oldest, which leaves 3, 4 and 5.
    auto small = RecordingEventHandler::Install(3);
    for (const char* name : {"1", "2", "3", "4", "5"}) TamselTelemetry::LogEvent(name);
    const auto kept = small->Events();
    ASSERT_EQ(kept.size(), 3u);
    EXPECT_EQ(kept.front().Name, "3");
    EXPECT_EQ(kept.back().Name, "5");
}

// Collects the names reported while the event-name file is read back. The file holds a name and a
// number for each event, so there are no parameters to pass, and every name is reported as
// whitelisted.
struct SavedNames final : ISavedEventHandler {
    std::vector<std::string> names;
    void OnEventLoaded(const std::string& name, const EventParameters* parameters, bool isWhitelisted) override {
        EXPECT_EQ(parameters, nullptr);
        EXPECT_TRUE(isWhitelisted);
        names.push_back(name);
    }
};

TEST_F(TamselTelemetryTest, TheEventNameCollectionRecordsRawNamesInAJsonFileReadBackAtStart) {
    auto configuration = std::make_shared<CollectingConfiguration>();
    auto startup = std::make_shared<StaticStartup>();
    startup->configuration = configuration;
    TamselTelemetry::SetStartup(startup);
    // The last argument ends up as the number stored in the file: 1 when true, 0 when left out.
    TamselTelemetry::LogEvent("Menu..Play", std::nullopt, true);
    TamselTelemetry::LogEvent("Other");
    TamselTelemetry::StartTimedEvent("Timer.A");
    TamselTelemetry::LogEvent("Other", std::nullopt, true);
    // Names are counted, not calls: Other was logged twice, and the timed event counts as well.
    EXPECT_EQ(TamselTelemetry::GetTotalEventCounts(), 3u);
    const auto text = Engine::FileUtil::ReadAll(TamselTelemetry::GetTelemetryEventsFilePath());
    // Stops the test here if the file is missing, since the text is dereferenced next.
    ASSERT_TRUE(text);
    const auto json = Tamsel::Json::TamselJson::JSONDecode(*text);
    ASSERT_TRUE(json.IsObject());
    // A reference into the decoded document, which has to stay alive as long as the names are
    // read.
    const auto& names = *json.AsObject();
    ASSERT_EQ(names.Count(), 3u);
    EXPECT_EQ(names.Entries()[0].first, "Menu..Play") << "the raw name, in first-logged order";
    // Accepts both forms of a number, because the decoder may deliver an integer or a
    // floating-point value.
    const auto number = [&](const char* name) {
        const auto* value = names.Find(name);
        return value->IsInteger() ? static_cast<double>(value->AsInteger()) : value->AsNumber();
    };
    EXPECT_EQ(number("Menu..Play"), 1);
    EXPECT_EQ(number("Other"), 1) << "the last log decides";
    // Starting a timed event records its name too, with 0.
    EXPECT_EQ(number("Timer.A"), 0);
    EXPECT_EQ(TamselTelemetry::AppName(), "text of APP_TITLE");
    EXPECT_EQ(TamselTelemetry::EmailRecipient(), "qa@example.invalid");
    EXPECT_EQ(TamselTelemetry::TimerCutoffThreshold(), 60);

    // The next run reads the file back.
    const auto path = TamselTelemetry::GetTelemetryEventsFilePath();
    // Plays the part of a restart: the startup and its configuration are forgotten, while the file
    // stays on disk. The getters then fall back to defaults, INT_MAX for the cutoff and false for
    // the console, though the configuration said 60 and true.
    Engine::Application::Reset();
    EXPECT_EQ(TamselTelemetry::TimerCutoffThreshold(), INT_MAX) << "no configuration";
    EXPECT_FALSE(TamselTelemetry::IsConsoleEnabled());
    auto saved = std::make_shared<SavedNames>();
    // Has to come before Initialize, which reads the file and reports each name to the handlers
    // known at that time.
    TamselTelemetry::AddSavedEventHandler(saved);
    TamselTelemetry::Initialize();
    EXPECT_EQ(saved->names, (std::vector<std::string>{"Menu..Play", "Other", "Timer.A"}));
    EXPECT_EQ(TamselTelemetry::GetTotalEventCounts(), 3u);

    // An array instead of an object, malformed text and an empty file. Each must count as no
    // events at all, without an exception.
    for (const char* broken : {"[1, 2]", "{not json", ""}) {
        ASSERT_TRUE(Engine::FileUtil::WriteAllAtomic(path, broken));
        // Clears what an earlier round may have left in memory, so the count depends on this file
        // alone.
        Engine::Application::Reset();
        TamselTelemetry::LoadLoggedEvents();
        EXPECT_EQ(TamselTelemetry::GetTotalEventCounts(), 0u) << broken;
    }
}

TEST_F(TamselTelemetryTest, InitializeRunsItsOneTimeStepsOnceAndReportsPackagesEveryTime) {
    auto configuration = std::make_shared<CollectingConfiguration>();
    configuration->collect = false;
    // Only Core yields a property. The blank name and the package unknown to the project are
    // passed over without an entry.
    configuration->packages = {"Core", "", "NotInTheProject"};
    auto startup = std::make_shared<StaticStartup>();
    startup->configuration = configuration;
    TamselTelemetry::SetStartup(startup);
    TamselTelemetry::Initialize();
    EXPECT_TRUE(TamselTelemetry::IsInitialized());
    EXPECT_EQ(startup->connects, 1);
    // Initialize also registers the typed-event service, so other code can fetch it from here on.
    EXPECT_NE(Tamsel::Core::CoreServices::Get<Services::IEventService>(), nullptr);
    const auto properties = TelemetryServiceManager::GatherUserProperties();
    EXPECT_EQ(properties.at("ICLOUD_ENABLED"), "False");
    EXPECT_EQ(properties.at("PACKAGE_CORE"), "1.0.0") << "from the project metadata";
    // PACKAGE_CORE and ICLOUD_ENABLED, and nothing for the two package names that were passed
    // over.
    EXPECT_EQ(properties.size(), 2u);

    // Both are removed first, so whatever is there after the second Initialize must have been set
    // by it. The package version returns; the other property belongs to the one-time steps and
    // stays away.
    TelemetryServiceManager::RemoveUserProperty("PACKAGE_CORE");
    TelemetryServiceManager::RemoveUserProperty("ICLOUD_ENABLED");
    TamselTelemetry::Initialize();
    EXPECT_EQ(startup->connects, 1);
    EXPECT_EQ(TelemetryServiceManager::GatherUserProperties(),
              (std::map<std::string, std::string>{{"PACKAGE_CORE", "1.0.0"}}))
        << "a second Initialize repeats only the versions";
}

}  // namespace
