// The back-end registry (keys, the active list, one property store pushed to
// every back end) and the back-end base (PLATFORM and APP_VERSION, the early
// queue, the saving telemetry, the list test, "FirstLaunch").
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/PlayerPrefs.h"
#include "framework/core/Exceptions.h"
#include "framework/core/saving/SaveManager.h"
#include "framework/core/saving/SaveManagerTelemetry.h"
#include "framework/telemetry/core/RecordingEventHandler.h"
#include "framework/telemetry/core/TamselTelemetry.h"
#include "tests/framework/telemetry/support/RecordingTelemetryService.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using namespace Tamsel::Analytics;
using TelemetryTesting::OtherRecordingTelemetryService;
using TelemetryTesting::RecordingTelemetryService;
using TelemetryTesting::ThirdRecordingTelemetryService;

// Registers recording back ends with the static service manager and checks which become active,
// which properties they receive and which events they send. Properties live in one store under
// upper-case keys, and a change pushes the whole set to the registered back ends, active or not.
// Events take another path: they wait in a back end's early queue or in the saving telemetry's
// queue until a start or a flush sends them. Registration, configuration and start can come in
// different orders, and several tests exist to pin what each order gives.
class TelemetryServiceManagerTest : public EngineTesting::EngineTest {};

// Keeps the order of ListOfServices, so a comparison with the result checks the order of the
// active back ends as well as their names.
std::vector<std::string> ActiveNames() {
    std::vector<std::string> names;
    for (const auto& service : TelemetryServiceManager::ListOfServices()) names.push_back(service->Name());
    return names;
}

TEST_F(TelemetryServiceManagerTest, TheConfiguredNamesChooseTheActiveBackEndsInEitherOrder) {
    struct Case {
        const char* label;
        std::vector<std::string> names;
        bool useAll;
        std::vector<std::string> active;
    };
    // An empty list of names is ambiguous by itself, so useAll decides: with true both back ends
    // are active, with false none is. A name matches in its short form or with the
    // "TelemetryService" suffix.
    const Case cases[] = {
        {"absent: all", {}, true, {"Recording", "Tellwave"}},
        {"[]: none", {}, false, {}},
        {"short name", {"Tellwave"}, false, {"Tellwave"}},
        {"full suffix", {"TellwaveTelemetryService"}, false, {"Tellwave"}},
        {"unknown name", {"Nothing"}, false, {}},
    };
    for (const Case& c : cases) {
        // With the configuration first, the names must be remembered and applied to back ends that
        // are added later; with the back ends first, the active list must be worked out again.
        for (const bool configurationFirst : {false, true}) {
            SCOPED_TRACE(std::string(c.label) + (configurationFirst ? ", configuration first" : ", back ends first"));
            // Five cases in two orders make ten passes inside one test, where the fixture cannot
            // separate them, so each pass starts from a reset application.
            Engine::Application::Reset();
            if (configurationFirst) TelemetryServiceManager::UpdateActiveServices(c.names, c.useAll);
            TelemetryServiceManager::Add(std::make_shared<RecordingTelemetryService>());
            TelemetryServiceManager::Add(std::make_shared<OtherRecordingTelemetryService>());
            if (!configurationFirst) TelemetryServiceManager::UpdateActiveServices(c.names, c.useAll);
            EXPECT_EQ(ActiveNames(), c.active);
        }
    }
}

TEST_F(TelemetryServiceManagerTest, RegistrationReplacesByKeyAndFindsByType) {
    auto first = std::make_shared<RecordingTelemetryService>();
    auto second = std::make_shared<RecordingTelemetryService>();
    int added = 0;
    const Tamsel::Delegate<void(Services::TelemetryService*)> counter(&added,
                                                                      [&](Services::TelemetryService*) { ++added; });
    TelemetryServiceManager::ServiceAdded().Add(counter);
    TelemetryServiceManager::Add(first);
    TelemetryServiceManager::Add(second);
    // The event fires for the replacement as well: two adds count 2, although one entry remains
    // under the shared key.
    EXPECT_EQ(added, 2);
    EXPECT_EQ(TelemetryServiceManager::GetService<RecordingTelemetryService>(), second);
    EXPECT_EQ(TelemetryServiceManager::GetService<ThirdRecordingTelemetryService>(), nullptr);
    EXPECT_EQ(TelemetryServiceManager::Services().size(), 1u);
    // Nothing here called Initialize on the back end, so Add itself gave it this key, a prefix
    // followed by the back end's name. Being replaced did not clear it.
    EXPECT_EQ(first->SaveManagerKey, "TamselTelemetryWrapperRecording");
    TelemetryServiceManager::DestroyService<RecordingTelemetryService>();
    EXPECT_EQ(TelemetryServiceManager::GetService<RecordingTelemetryService>(), nullptr);
    // A typed null pointer is refused with an exception, not skipped, so callers must have a real
    // back end in hand.
    EXPECT_THROW(TelemetryServiceManager::Add(std::shared_ptr<RecordingTelemetryService>()),
                 Tamsel::ArgumentNullException);
}

TEST_F(TelemetryServiceManagerTest, OneStoreIsPushedWholeToEveryBackEndOnEachChange) {
    auto active = std::make_shared<RecordingTelemetryService>();
    auto inactive = std::make_shared<OtherRecordingTelemetryService>();
    // Stored while no back end is registered; the value has to wait in the store and reach the
    // first back end on registration.
    TelemetryServiceManager::SetUserProperty("before", "1");
    TelemetryServiceManager::Add(active);
    EXPECT_EQ(active->properties.at("BEFORE"), "1") << "a new back end gets the stored properties";
    EXPECT_EQ(active->properties.at("PLATFORM"), "Google");
    EXPECT_EQ(active->properties.at("APP_VERSION"), Engine::Application::version());
    // Makes "Recording" the only active name before the second back end arrives. That one is then
    // registered but inactive, and the property pushes below must reach it nevertheless.
    TelemetryServiceManager::UpdateActiveServices({"Recording"}, false);
    TelemetryServiceManager::Add(inactive);

    // Earlier calls have pushed already, so only the difference is checked: two single changes and
    // one batch make 3.
    const int pushes = TelemetryServiceManager::PushCount();
    TelemetryServiceManager::SetUserProperty("level", "3");
    TelemetryServiceManager::SetUserProperty("gone", std::optional<std::string>());
    // An absent value is treated in two ways: the single call above stores the text "null" under
    // GONE, while the batch leaves B out of the store entirely.
    TelemetryServiceManager::SetUserProperties({{"a", "1"}, {"b", std::nullopt}});
    EXPECT_EQ(TelemetryServiceManager::PushCount(), pushes + 3) << "SetUserProperties pushes once";
    for (const auto& service : {std::static_pointer_cast<RecordingTelemetryService>(active),
                                std::static_pointer_cast<RecordingTelemetryService>(inactive)}) {
        SCOPED_TRACE(service->Name());
        EXPECT_EQ(service->properties.at("LEVEL"), "3");
        EXPECT_EQ(service->properties.at("GONE"), "null");
        EXPECT_EQ(service->properties.at("A"), "1");
        EXPECT_FALSE(service->properties.contains("B"));
        EXPECT_GE(service->pushes, 3);
    }
    EXPECT_EQ(TelemetryServiceManager::GetUserProperty("Level"), "3");
    EXPECT_EQ(TelemetryServiceManager::GetUserProperty("b"), std::nullopt);

    // The key is upper-cased before it is passed on, so the back ends are told to remove "LEVEL",
    // the name under which they received it.
    TelemetryServiceManager::RemoveUserProperty("level");
    EXPECT_EQ(TelemetryServiceManager::GetUserProperty("LEVEL"), std::nullopt);
    EXPECT_EQ(inactive->removed, std::vector<std::string>{"LEVEL"}) << "removals reach every back end";

    // Add and append hand the key over as written, "list", unlike the stored properties with their
    // upper-case keys.
    TelemetryServiceManager::AddUserProperty("list", EventParameters{{"k", "v"}});
    TelemetryServiceManager::AppendUserProperty("list", EventParameters{{"k", "w"}});
    EXPECT_EQ(active->timed, (std::vector<std::string>{"add list", "append list"}));
    EXPECT_TRUE(inactive->timed.empty()) << "add and append reach the active back ends only";
}

TEST_F(TelemetryServiceManagerTest, ComputedPropertiesAreAskedAtEachPushAndAPlainValueWins) {
    auto service = std::make_shared<RecordingTelemetryService>();
    TelemetryServiceManager::Add(service);
    int asked = 0;
    TelemetryServiceManager::SetUserProperty("clock", TelemetryServiceManager::PropertyGetter([&] {
                                                 ++asked;
                                                 return std::optional<std::string>(std::to_string(asked));
                                             }));
    EXPECT_TRUE(TelemetryServiceManager::IsDynamic("clock"));
    // Registering the getter may already have asked it, so the next value is expected relative to
    // this count: if it was asked once, the update must deliver "2".
    const int before = asked;
    TelemetryServiceManager::UpdateUserProperties();
    EXPECT_EQ(service->properties.at("CLOCK"), std::to_string(before + 1));
    // The plain value takes over the entry of the getter despite the different case, and both the
    // pushed set and a fresh gathering show "fixed".
    TelemetryServiceManager::SetUserProperty("CLOCK", "fixed");
    EXPECT_EQ(service->properties.at("CLOCK"), "fixed");
    EXPECT_EQ(TelemetryServiceManager::GatherUserProperties().at("CLOCK"), "fixed");
}

TEST_F(TelemetryServiceManagerTest, CustomKeysMustHoldNoLowerCaseLetter) {
    auto service = std::make_shared<RecordingTelemetryService>();
    TelemetryServiceManager::Add(service);
    const int pushes = TelemetryServiceManager::PushCount();
    // One lower-case letter is enough for refusal, wherever it stands. SetUserProperty would
    // upper-case such a key; this call throws instead.
    for (const char* refused : {"Foo", "CONFIG_x", "a"})
        EXPECT_THROW(TelemetryServiceManager::SetCustomUserProperty(refused, "v"), Tamsel::FormatException) << refused;
    // The check comes before any change, so a refused key causes no push.
    EXPECT_EQ(TelemetryServiceManager::PushCount(), pushes);
    // Digits, underscore, dot and hyphen pass, and the key is delivered unchanged.
    TelemetryServiceManager::SetCustomUserProperty("FOO_1.A-B", "v");
    EXPECT_EQ(service->properties.at("FOO_1.A-B"), "v");
}

TEST_F(TelemetryServiceManagerTest, TheEarlyQueueHoldsTwentyOneThenSendsOnceAndIsGone) {
    auto service = std::make_shared<RecordingTelemetryService>();
    // Queues E0 to E21. The queue is full after E20, its 21st entry, and then turns away the
    // newcomer instead of pushing out the oldest event.
    for (int i = 0; i < 22; ++i) service->QueueEvent("E" + std::to_string(i), {});
    ASSERT_EQ(service->QueuedEvents()->size(), 21u);
    EXPECT_EQ(service->QueuedEvents()->back().EventName, "E20") << "the 22nd is dropped";
    service->LogInitEvents();
    EXPECT_EQ(service->sent.size(), 21u);
    // The flush ends early queuing for good: this event is not kept for the second LogInitEvents,
    // and the total stays at 21.
    service->QueueEvent("Late", {});
    service->LogInitEvents();
    EXPECT_EQ(service->sent.size(), 21u) << "after the flush every queued event is dropped";
}

TEST_F(TelemetryServiceManagerTest, TheListTestIsExactAndAnEmptyListHoldsNothing) {
    const RecordingTelemetryService service;
    EXPECT_FALSE(service.IsEventListed("A", {}));
    EXPECT_TRUE(service.IsEventListed("A", {"B", "A"}));
    // Case counts here, in contrast to the user-property keys.
    EXPECT_FALSE(service.IsEventListed("a", {"A"}));
}

TEST_F(TelemetryServiceManagerTest, SavingEventsReachTheFacadeWhenABackEndStartsAndWhenAnnounced) {
    using Tamsel::Saving::Analytics::SaveManagerTelemetry;
    using Tamsel::Saving::Analytics::SavingTelemetryEventType;
    const auto recorder = RecordingEventHandler::Install();
    // Logged before any back end exists, so the event stays in the saving telemetry's own queue
    // until a back end starts.
    SaveManagerTelemetry::LogEvent("SignedSaveFile", SavingTelemetryEventType::SaveFileWriteException);
    auto service = std::make_shared<RecordingTelemetryService>();
    TelemetryServiceManager::Add(service);
    service->Start();
    EXPECT_TRUE(SaveManagerTelemetry::QueuedEvents().empty());
    ASSERT_EQ(service->sent.size(), 1u);
    EXPECT_EQ(service->sent[0].Name, "DEBUG");
    EXPECT_EQ(service->sent[0].Parameters.at("eventType"), "SaveFileWriteException");
    EXPECT_EQ(service->sent[0].Parameters.at("TYPE"), "SignedSaveFile");

    SaveManagerTelemetry::LogEvent("SignedSaveFile", SavingTelemetryEventType::MismatchedHash);
    SaveManagerTelemetry::EventQueued().Invoke();
    // The announced event has already raised the total from 1 to 2. This further call finds
    // nothing more to send and must not subscribe again, hence the single listener; a second one
    // would handle each announcement twice.
    service->LogInitEvents();
    EXPECT_EQ(service->sent.size(), 2u);
    EXPECT_EQ(SaveManagerTelemetry::EventQueued().Count(), 1u);
    EXPECT_EQ(recorder->Events().size(), 2u);
}

TEST_F(TelemetryServiceManagerTest, FirstLaunchIsTrueOnceThenFalse) {
    using Tamsel::Saving::SaveManager;
    RecordingTelemetryService service;
    service.Initialize("Prefix");
    EXPECT_TRUE(SaveManager::IsInstanceNull()) << "nothing without a save manager";
    // Instance() creates the manager, so the check that none exists has to come before this line.
    SaveManager& manager = *SaveManager::Instance();
    service.Initialize("Prefix");
    EXPECT_TRUE(manager.IsFirstLaunch());
    // The mark lives in the player preferences. The first Initialize that finds a save manager
    // reports a first launch and writes 1; the next one reads the mark and reports false.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("FirstLaunch"), 1);
    service.Initialize("Prefix");
    EXPECT_FALSE(manager.IsFirstLaunch());
    // Another prefix changes neither the key nor the answer about the first launch.
    service.Initialize("Other");
    EXPECT_FALSE(manager.IsFirstLaunch());
    EXPECT_EQ(service.SaveManagerKey, "PrefixRecording") << "kept from the first call";
}

}  // namespace
