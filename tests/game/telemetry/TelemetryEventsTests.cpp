// The game's analytics events through the facade to a recording back end:
// each event's keys as its record's table lists them, in that order, each
// sent with its own field's value, and "custom" last (none on the what's-new
// popup); each call with its own parameters.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "framework/core/CoreTypes.h"
#include "framework/telemetry/core/TelemetryServiceManager.h"
#include "game/telemetry/Telemetry.h"
#include "tests/framework/telemetry/support/RecordingTelemetryService.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using Tamsel::Racing::Telemetry;
using TelemetryTesting::RecordingTelemetryService;

using Entries = std::vector<std::pair<std::string, std::string>>;

// Checks every analytics event's wire form by sending it through the static Telemetry functions
// into a recording back end that SetUp registers with the service manager. ExpectSentAsItsTable
// builds one event from its record's own key table, sends it and compares the single recorded
// entry by name, keys, values and order. The tests share backEnd, so the helper empties its record
// before each send, and events without "custom" are gathered in a set that the caller checks at
// the end.
class TelemetryEventsTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Tamsel::RegisterCoreTypes();
        backEnd = std::make_shared<RecordingTelemetryService>();
        // Set by hand, so the back end already counts as started when the manager receives it.
        backEnd->started = true;
        Tamsel::Analytics::TelemetryServiceManager::Add(backEnd);
    }

    /// Sends the event with each field holding its own key's name, and expects
    /// the table's keys in order, each with that value, then "custom" where
    /// the record adds it; notes the event's name where it adds none.
    template <typename Event>
    void ExpectSentAsItsTable(void (*send)(const Event&), std::set<std::string>& withoutCustom) {
        // Many events pass through this one helper, so the trace tells which of them a failure
        // belongs to.
        SCOPED_TRACE(std::string(Event::NAME));
        Event event;
        Entries expected;
        for (const auto& key : Event::Keys()) {
            // Field is a pointer to member. Storing the key's own name exposes crossed fields: if
            // duration were sent under "exit_reason", the value there would read "duration".
            event.*key.Field = std::string(key.Name);
            expected.emplace_back(key.Name, key.Name);
        }
        if (Event::SENDS_CUSTOM)
            expected.emplace_back("custom", "True");
        else
            withoutCustom.emplace(Event::NAME);
        // The helper runs repeatedly on the same back end, so earlier events must go before the
        // count of one below can hold.
        backEnd->sent.clear();
        send(event);
        // Guards the indexing of sent[0]. A failure leaves only this helper, and the calling test
        // goes on with its next event.
        ASSERT_EQ(backEnd->sent.size(), 1u);
        EXPECT_EQ(backEnd->sent[0].Name, Event::NAME);
        const auto& parameters = backEnd->sent[0].Parameters;
        // Copied into a vector of pairs, so the comparison is by position: the right keys in
        // another order fail.
        EXPECT_EQ(Entries(parameters.begin(), parameters.end()), expected)
            << "each field under its own key, in the table's order";
    }

    std::shared_ptr<RecordingTelemetryService> backEnd;
};

TEST_F(TelemetryEventsTest, EveryEventSendsItsTablesKeysInOrderWithTheirFieldsAndCustomLastButTheWhatsNewPopup) {
    std::set<std::string> withoutCustom;
    // Event is deduced from the parameter of the function passed in. This list is written by hand,
    // so a new event is covered only once it gets its own line.
    ExpectSentAsItsTable(&Telemetry::CloseMyTracks, withoutCustom);
    ExpectSentAsItsTable(&Telemetry::FinishFtux, withoutCustom);
    ExpectSentAsItsTable(&Telemetry::GetReward, withoutCustom);
    ExpectSentAsItsTable(&Telemetry::CompleteBuilderMode, withoutCustom);
    ExpectSentAsItsTable(&Telemetry::CloseMainMenu, withoutCustom);
    ExpectSentAsItsTable(&Telemetry::StartChallenge, withoutCustom);
    ExpectSentAsItsTable(&Telemetry::CompleteChallenge, withoutCustom);
    ExpectSentAsItsTable(&Telemetry::CloseCarSelect, withoutCustom);
    ExpectSentAsItsTable(&Telemetry::CloseVSModeCarSelect, withoutCustom);
    ExpectSentAsItsTable(&Telemetry::CloseGarage, withoutCustom);
    ExpectSentAsItsTable(&Telemetry::StartRace, withoutCustom);
    ExpectSentAsItsTable(&Telemetry::CompleteRace, withoutCustom);
    ExpectSentAsItsTable(&Telemetry::CloseNextScreen, withoutCustom);
    ExpectSentAsItsTable(&Telemetry::StartBuilderMode, withoutCustom);
    ExpectSentAsItsTable(&Telemetry::CloseWorldTracks, withoutCustom);
    ExpectSentAsItsTable(&Telemetry::CloseControlChoice, withoutCustom);
    ExpectSentAsItsTable(&Telemetry::ClosePauseRaceControl, withoutCustom);
    ExpectSentAsItsTable(&Telemetry::PauseMenu, withoutCustom);
    ExpectSentAsItsTable(&Telemetry::CloseWhatsNewPopup, withoutCustom);
    ExpectSentAsItsTable(&Telemetry::CloseEndlessRunner, withoutCustom);
    ExpectSentAsItsTable(&Telemetry::CloseChallengeScreen, withoutCustom);
    // Compares the whole set, so it fails both when another event drops "custom" and when this one
    // starts to send it.
    EXPECT_EQ(withoutCustom, std::set<std::string>{"CloseWhatsNewPopup"});
}

TEST_F(TelemetryEventsTest, AnEmptyValueIsSentEmptyAndEachCallHasItsOwnParameters) {
    Telemetry::PauseMenu({.entry_point = "race", .duration = "12", .exit_reason = ""});
    Telemetry::PauseMenu({.entry_point = "endless_runner", .duration = "3", .exit_reason = "play"});
    ASSERT_EQ(backEnd->sent.size(), 2u);
    // at() throws on a missing key, so this tells an empty value from one that was left out.
    EXPECT_EQ(backEnd->sent[0].Parameters.at("exit_reason"), "") << "kept, empty";
    // Three fields plus "custom" make four, with the empty exit_reason still counted.
    EXPECT_EQ(backEnd->sent[0].Parameters.size(), 4u);
    EXPECT_EQ(backEnd->sent[0].Parameters.at("entry_point"), "race") << "the later call changed nothing";
    EXPECT_EQ(backEnd->sent[1].Parameters.at("entry_point"), "endless_runner");
    EXPECT_EQ(backEnd->sent[1].Parameters.at("exit_reason"), "play");
}

}  // namespace
