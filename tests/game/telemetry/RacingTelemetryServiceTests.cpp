// The racing telemetry service: its trackers in order, the search by kind,
// the race tracker's counting and reset, and the saved steering control.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "framework/core/saving/SaveManager.h"
#include "game/framework/events/GameEventDispatcher.h"
#include "game/framework/events/RaceControlsSettingsGameEvent.h"
#include "game/telemetry/ChallengeTelemetryTracker.h"
#include "game/telemetry/FtuxTelemetryTracker.h"
#include "game/telemetry/GarageTelemetryTracker.h"
#include "game/telemetry/RaceTelemetryTracker.h"
#include "game/telemetry/RacingTelemetryService.h"
#include "game/telemetry/RewardTelemetryTracker.h"
#include "tests/support/EngineTestFixture.h"
#include "tests/support/TelemetryTrackers.h"

namespace {

using namespace Tamsel::Racing;

// The helper sits in an optional so that a test can drop the service halfway and look at what
// remains.
class RacingTelemetryServiceTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        telemetry.emplace();
    }
    void TearDown() override {
        // The service and its trackers go while the engine is still set up; the base fixture is
        // torn down after them.
        telemetry.reset();
        EngineTest::TearDown();
    }
    std::optional<GameTesting::TelemetryTrackers> telemetry;
};

// The first half pins the order, because the search by kind depends on it. The second half checks
// that CleanUp empties the list and also deactivates the trackers.
TEST_F(RacingTelemetryServiceTest, MakesTheFiveTrackersInOrderOnItsNodeAndFindsThemByKind) {
    RacingTelemetryService* service = telemetry->Service();
    // This local list is a copy, so the trackers can still be inspected after CleanUp has emptied
    // the service's own.
    const std::vector<TelemetryTracker*> trackers = service->TelemetryTrackers();
    // Stops the test on a wrong size, since trackers[4] is read below and would lie past the end
    // of a shorter list.
    ASSERT_EQ(trackers.size(), 5u);
    std::vector<std::string> names;
    for (TelemetryTracker* tracker : trackers) {
        names.push_back(tracker->Name());
        EXPECT_TRUE(tracker->IsActivated()) << tracker->Name();
        EXPECT_EQ(tracker->gameObject(), service->gameObject());
    }
    EXPECT_EQ(names,
              (std::vector<std::string>{"FtuxTelemetryTracker", "GarageTelemetryTracker", "RewardTelemetryTracker",
                                        "ChallengeTelemetryTracker", "RaceTelemetryTracker"}));
    EXPECT_EQ(service->GetTelemetryTracker<RaceTelemetryTracker>(), trackers[4]);
    // Every tracker is a TelemetryTracker, so asking for the base kind shows that the search
    // returns the earliest match.
    EXPECT_EQ(service->GetTelemetryTracker<TelemetryTracker>(), trackers[0]) << "the first that is one";
    EXPECT_EQ(FindTelemetryTracker<GarageTelemetryTracker>(), trackers[1]) << "through RacingServices";

    service->CleanUp();
    EXPECT_TRUE(service->TelemetryTrackers().empty());
    EXPECT_EQ(service->GetTelemetryTracker<RaceTelemetryTracker>(), nullptr);
    for (TelemetryTracker* tracker : trackers) EXPECT_FALSE(tracker->IsActivated());
}

TEST_F(RacingTelemetryServiceTest, WithoutTheServiceTrackersAreNotFound) {
    // Dropping the helper takes the service away; the lookup must then answer null.
    telemetry.reset();
    EXPECT_EQ(FindTelemetryTracker<RaceTelemetryTracker>(), nullptr);
}

// Two dispatched events must give a count of exactly 2, which also shows that the tracker is not
// registered twice.
TEST_F(RacingTelemetryServiceTest, TheRaceTrackerCountsSettingsChangesAndItsResetKeepsControlAndRestarts) {
    RaceTelemetryTracker& race = telemetry->Race();
    RaceControlsSettingsGameEvent settings;
    Utilities::GameEventDispatcher::DispatchEvent(settings);
    Utilities::GameEventDispatcher::DispatchEvent(settings);
    EXPECT_EQ(race.CurrentControlChanges, 2);

    // All fields get values other than their defaults, so a field that ResetValues forgets, or
    // clears by mistake, shows up.
    race.InitialControl = "edge_tap";
    race.CurrentRacesRestarted = 3;
    race.RaceCancelled = race.IsNewBestTime = race.DidShareMap = true;
    race.RacePayoffSelectedAction = 4;
    race.ResetValues();
    EXPECT_EQ(race.CurrentControlChanges, 0);
    EXPECT_FALSE(race.RaceCancelled || race.IsNewBestTime || race.DidShareMap);
    EXPECT_EQ(race.RacePayoffSelectedAction, 0);
    EXPECT_EQ(race.InitialControl, "edge_tap");
    EXPECT_EQ(race.CurrentRacesRestarted, 3);

    telemetry->Service()->CleanUp();
    // The count is 0 from the reset, so a handler still registered would raise it to 1.
    Utilities::GameEventDispatcher::DispatchEvent(settings);
    EXPECT_EQ(race.CurrentControlChanges, 0) << "a cleaned-up tracker stops listening";
}

TEST_F(RacingTelemetryServiceTest, TheCurrentControlIsTheSavedSchemeOfThePlayerMode) {
    // Nothing is saved yet, so this is the default scheme.
    EXPECT_EQ(RacingTelemetryService::GetCurrentControl(eRaceControlsPlayerMode::SINGLEPLAYER), "finger_steering");
    // The player mode's name is part of the key. Saving false for the second seat turns only that
    // seat to edge_tap, and the last check shows single player untouched.
    Tamsel::Saving::SaveManager::Instance()->Save("UseFingerControlSchemeMULTIPLAYER_2P", false);
    EXPECT_EQ(RacingTelemetryService::GetCurrentControl(eRaceControlsPlayerMode::MULTIPLAYER_2P), "edge_tap");
    EXPECT_EQ(RacingTelemetryService::GetCurrentControl(eRaceControlsPlayerMode::SINGLEPLAYER), "finger_steering");
}

}  // namespace
