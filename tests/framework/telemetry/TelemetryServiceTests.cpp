// The telemetry facade and the service's duties toward the save manager.
#include <gtest/gtest.h>

#include "engine/Object.h"
#include "engine/PlayerPrefs.h"
#include "framework/core/saving/SaveManager.h"
#include "framework/core/saving/SaveManagerTelemetry.h"
#include "framework/telemetry/TamselTelemetry.h"
#include "framework/telemetry/TelemetryService.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using namespace Tamsel::Analytics;
using Services::TelemetryService;
using Tamsel::Saving::SaveManager;
using Tamsel::Saving::Analytics::SaveManagerTelemetry;
using Tamsel::Saving::Analytics::SavingTelemetryEventType;

// Sends events through the static telemetry facade and checks their names, their delivery, and how
// the service hands saving events and the first-launch flag on. Saving events wait in their own
// queue until LogInitEvents moves them to the facade, which also keeps its own record of them. The
// first-launch answer needs an existing save manager and a mark in the player preferences.
class TelemetryServiceTest : public EngineTesting::EngineTest {};

class RecordingBackEnd final : public ITelemetryBackEnd {
public:
    std::vector<TelemetryRecord> records;
    void LogEvent(const TelemetryRecord& record) override { records.push_back(record); }
};

TEST_F(TelemetryServiceTest, FacadeNamesUnknownSegmentsAndReachesEveryBackEnd) {
    auto backEnd = std::make_shared<RecordingBackEnd>();
    TamselTelemetry::AddBackEnd(backEnd);
    // Adding the same back end twice has no further effect: the two events below give 2 records,
    // not 4.
    TamselTelemetry::AddBackEnd(backEnd);
    TamselTelemetry::LogEvent("Menu..Open.", TamselTelemetry::Parameters{{"a", "1"}});
    TamselTelemetry::LogEvent("Plain");
    ASSERT_EQ(backEnd->records.size(), 2u);
    // The dots cut "Menu..Open." into "Menu", "", "Open" and ""; each empty piece becomes UNKNOWN,
    // the one after the last dot included.
    EXPECT_EQ(backEnd->records[0].Name, "Menu.UNKNOWN.Open.UNKNOWN");
    EXPECT_EQ(backEnd->records[0].Parameters.at("a"), "1");
    EXPECT_EQ(backEnd->records[1].Name, "Plain");
    EXPECT_EQ(TamselTelemetry::RecordedEvents().size(), 2u);
}

TEST_F(TelemetryServiceTest, SavingEventsReachTheFacadeWhenTheServiceStarts) {
    SaveManagerTelemetry::LogEvent("SignedSaveFile", SavingTelemetryEventType::SaveFileWriteException);
    TelemetryService::LogInitEvents();
    EXPECT_TRUE(SaveManagerTelemetry::QueuedEvents().empty());
    ASSERT_EQ(TamselTelemetry::RecordedEvents().size(), 1u);
    // A copy, so it does not depend on the facade's list, which grows further down.
    const TelemetryRecord record = TamselTelemetry::RecordedEvents()[0];
    EXPECT_EQ(record.Name, "DEBUG");
    EXPECT_TRUE(record.IgnoreWhitelist);
    EXPECT_EQ(record.Parameters.at("eventType"), "SaveFileWriteException");
    EXPECT_EQ(record.Parameters.at("TYPE"), "SignedSaveFile");

    // Later events follow when the queue announces them.
    SaveManagerTelemetry::LogEvent("SignedSaveFile", SavingTelemetryEventType::MismatchedHash);
    SaveManagerTelemetry::EventQueued().Invoke();
    // Repeating the call must neither send the announced event again nor add a second listener.
    TelemetryService::LogInitEvents();
    EXPECT_EQ(TamselTelemetry::RecordedEvents().size(), 2u);
    EXPECT_EQ(SaveManagerTelemetry::EventQueued().Count(), 1u);
}

TEST_F(TelemetryServiceTest, FirstLaunchIsTrueOnceThenFalse) {
    TelemetryService::Initialize();
    EXPECT_TRUE(SaveManager::IsInstanceNull()) << "nothing without a save manager";
    // Creates the manager, so the null check above must stay ahead of it.
    SaveManager& manager = *SaveManager::Instance();
    TelemetryService::Initialize();
    EXPECT_TRUE(manager.IsFirstLaunch());
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("FirstLaunch"), 1);
    // The previous call left the mark in the preferences, so the flag turns false here and stays
    // false on the next call.
    TelemetryService::Initialize();
    EXPECT_FALSE(manager.IsFirstLaunch());
    TelemetryService::Initialize();
    EXPECT_FALSE(manager.IsFirstLaunch());
}

}  // namespace
