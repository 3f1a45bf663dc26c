// The screen reporters: a view built in the test walks them through its
// life cycle (load, open, a popup over it, close), the flow's keys are set
// by hand, the reporters' clock is the test's, and a recording back end
// keeps what they send.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "framework/core/CoreTypes.h"
#include "framework/core/saving/SaveManager.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "framework/flow_ui/views/View.h"
#include "framework/telemetry/core/TelemetryServiceManager.h"
#include "game/framework/events/GameEventDispatcher.h"
#include "game/framework/events/GridObjectGameEvents.h"
#include "game/framework/events/GridPainterEvents.h"
#include "game/framework/events/RaceControlsSettingsGameEvent.h"
#include "game/framework/events/VehicleRegisteredGameEvent.h"
#include "game/framework/services/RacingServices.h"
#include "game/telemetry/BuilderModeTelemetry.h"
#include "game/telemetry/CarSelectTelemetry.h"
#include "game/telemetry/CommunityStadiumTelemetry.h"
#include "game/telemetry/ControlChoiceTelemetry.h"
#include "game/telemetry/EndlessRunnerTelemetry.h"
#include "game/telemetry/GarageTelemetry.h"
#include "game/telemetry/GarageTelemetryTracker.h"
#include "game/telemetry/IEndlessRunnerTelemetrySource.h"
#include "game/telemetry/MainMenuTelemetry.h"
#include "game/telemetry/NewContentPopupTelemetry.h"
#include "game/telemetry/PauseMenuTelemetry.h"
#include "game/telemetry/RaceControlTelemetry.h"
#include "game/telemetry/StadiumTelemetry.h"
#include "game/telemetry/TelemetryCustomUserPropertiesHandler.h"
#include "tests/framework/telemetry/support/RecordingTelemetryService.h"
#include "tests/support/EngineTestFixture.h"
#include "tests/support/TelemetryTrackers.h"

namespace Tamsel::Flow {

/// Puts a view on the flow's stack, as opening it through the flow would.
class FlowManagerTesting {
public:
    // Only places the view on the stack and does not open it; the test still has to call OpenView.
    static void Push(FlowManager& flow, View* view) { flow._viewStack.Push(view); }
};

}  // namespace Tamsel::Flow

namespace {

using namespace Tamsel::Racing;
using namespace Tamsel::Racing::Events;
using Tamsel::Flow::FlowManager;
using Tamsel::Flow::ParameterDictionary;
using Tamsel::Flow::View;
using Tamsel::Platform::DateTime;
using Tamsel::Platform::TimeSpan;
using TelemetryTesting::RecordingTelemetryService;
using Params = Tamsel::Analytics::EventParameters;

/// A reporter that notes which of its hooks ran.
class HookReporter final : public SceneTelemetry {
public:
    using SceneTelemetry::SceneTelemetry;
    // Kept in call order, so one comparison checks both which hooks ran and their sequence.
    std::vector<std::string> hooks;
    // Empty until SendEvent has run.
    std::string sentDuration;

protected:
    void OnViewLoaded(const ParameterDictionary&) override { hooks.emplace_back("loaded"); }
    void OnViewOpened() override {
        // The base has to run here because it marks the start of the duration. Without it
        // GetDuration would go on counting from the reporter's construction.
        SceneTelemetry::OnViewOpened();
        hooks.emplace_back("opened");
    }
    void LoseFocus(const ParameterDictionary&) override { hooks.emplace_back("lose"); }
    void OnFocusGain(const ParameterDictionary&) override { hooks.emplace_back("gain"); }
    void SendEvent(const ParameterDictionary&) override {
        hooks.emplace_back("send");
        // Read while the close is being handled, so it holds the duration a real report would send
        // at that moment.
        sentDuration = GetDuration();
    }
};

// An empty `run` stands for a scene in which no endless run is going on.
struct TestEndlessSource final : IEndlessRunnerTelemetrySource {
    std::optional<EndlessRunnerRunReport> run;
    std::optional<EndlessRunnerRunReport> GetEndlessRunnerRunReport() const override { return run; }
};

// Each test makes a view, attaches a reporter to it, drives the view by hand and reads the result
// from `backEnd`. Reporters get the time from `now` and the exit action from `flow`, so both have
// to be set before the view is closed.
class ScreenTelemetryTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Tamsel::RegisterCoreTypes();
        backEnd = std::make_shared<RecordingTelemetryService>();
        backEnd->started = true;
        Tamsel::Analytics::TelemetryServiceManager::Add(backEnd);
        // The clock reads the fixture's `now` through `this`, so it must be uninstalled before the
        // fixture goes. Time stands still until Advance is called.
        Events::TelemetryTracker::SetClock([this] { return now; });
        // The scene object owns the component; `flow` is only a way to reach it.
        flow = Engine::GameObject::Create("Flow")->AddComponent<FlowManager>();
        telemetry.emplace();
    }
    // The trackers go first, while clock and engine still work. The endless source is removed even
    // if a test did not register one, and the clock is cleared because its lambda points into this
    // fixture.
    void TearDown() override {
        telemetry.reset();
        RacingServices::Remove<IEndlessRunnerTelemetrySource>();
        Events::TelemetryTracker::SetClock(nullptr);
        EngineTest::TearDown();
    }

    View* MakeView(const std::string& name = "Screen") {
        return Engine::GameObject::Create(name)->AddComponent<View>();
    }
    // A negative number is allowed and moves the clock back.
    void Advance(double seconds) { now = now + TimeSpan::FromSeconds(seconds); }
    /// The parameters of the only event of that name.
    const Params& Only(const std::string& name) {
        // The result refers into `backEnd->sent`, so it is good only until that list is cleared or
        // grows. A wrong count fails the test without stopping it; with no match an empty set is
        // returned instead of a null reference.
        const Params* found = nullptr;
        int count = 0;
        for (const auto& event : backEnd->sent)
            if (event.Name == name) {
                found = &event.Parameters;
                ++count;
            }
        EXPECT_EQ(count, 1) << name;
        static const Params s_None;
        return found != nullptr ? *found : s_None;
    }
    // Unlike Only it expects nothing, so it suits checks that an event was not sent.
    int Count(const std::string& name) const {
        int count = 0;
        for (const auto& event : backEnd->sent) count += event.Name == name ? 1 : 0;
        return count;
    }
    static Tamsel::Saving::SaveManager& Saves() { return *Tamsel::Saving::SaveManager::Instance(); }

    std::shared_ptr<RecordingTelemetryService> backEnd;
    // A fixed start keeps the durations independent of the machine's clock.
    DateTime now = DateTime(2026, 5, 4, 12, 0, 0);
    FlowManager* flow = nullptr;
    std::optional<GameTesting::TelemetryTrackers> telemetry;
    // Stands in wherever a view call needs parameters and the test has none to pass.
    const ParameterDictionary none;
};

// The base: life cycle and durations.

TEST_F(ScreenTelemetryTest, APopupOverTheScreenKeepsTheFirstStartAndReturnsThroughFocusGain) {
    View* view = MakeView();
    HookReporter reporter(view);
    view->OnViewLoaded(none);
    Advance(4);  // loading does not count
    view->OpenView(none);
    Advance(10);
    view->LoseFocus(none);
    Advance(20);  // the popup's time counts
    view->GainFocus(none);
    // 10 + 20 + 5.9 seconds make 35.9, and the report says 35: the fraction is cut off, not
    // rounded up to 36.
    Advance(5.9);
    view->CloseView(none);
    EXPECT_EQ(reporter.hooks, (std::vector<std::string>{"loaded", "opened", "lose", "gain", "send"}));
    EXPECT_EQ(reporter.sentDuration, "35") << "whole seconds from the first opening";

    // A reporter still registered would add a sixth hook here.
    view->CloseView(none);
    EXPECT_EQ(reporter.hooks.size(), 5u) << "unregistered after the close: sent once";
}

TEST_F(ScreenTelemetryTest, DurationsCountFromConstructionWithoutAnOpeningAndNeverGoBelowZero) {
    View* view = MakeView();
    HookReporter reporter(view);
    // The view is never opened, so the three seconds run from the reporter's construction.
    Advance(3);
    view->CloseView(none);
    EXPECT_EQ(reporter.sentDuration, "3");

    View* other = MakeView();
    HookReporter setBack(other);
    other->OpenView(none);
    // The close now lies 3600 seconds before the opening. The negative difference must come out as
    // 0.
    Advance(-3600);  // the device's clock set back an hour
    other->CloseView(none);
    EXPECT_EQ(setBack.sentDuration, "0");
}

TEST_F(ScreenTelemetryTest, AReporterOfADestroyedViewHearsNothingAndCleansUpSafely) {
    View* view = MakeView();
    // Held by pointer so the test can end the reporter itself, after its view is already gone.
    auto reporter = std::make_unique<HookReporter>(view);
    view->OpenView(none);
    // Immediate destruction, so the view is gone by the next line and not merely marked for the
    // end of the frame.
    Engine::Object::DestroyImmediate(view->gameObject());
    EXPECT_EQ(reporter->hooks, std::vector<std::string>{"opened"}) << "the view's end is no close: nothing sent";

    // A view made afterwards (perhaps where the old one lay) is not the reporter's.
    View* later = MakeView();
    later->OpenView(none);
    later->CloseView(none);
    // Calls the reporter directly with a foreign view, as a misdirected notification would. It has
    // to compare the view with its own and ignore the call, so the hooks stay at "opened".
    reporter->OnNotify(later, std::any(none));
    EXPECT_EQ(reporter->hooks, std::vector<std::string>{"opened"});

    reporter.reset();  // no view left to unregister from: the sanitizers see any use of the old one
}

// Garage, new-content popup, control choice.

TEST_F(ScreenTelemetryTest, TwoShowroomTripsThenACloseSendOneGarageReportWithTheSums) {
    // The sums live in this tracker and not in the reporter. That is why they survive the three
    // separate reporters below.
    GarageTelemetryTracker* garage = telemetry->Service()->GetTelemetryTracker<GarageTelemetryTracker>();
    ASSERT_NE(garage, nullptr);
    ::TelemetryCustomUserPropertiesHandler::SetPropertyValue(
        ::TelemetryCustomUserPropertiesHandler::eCustomUserProperties::TOTAL_NB_CAR_UNLOCKED, 7);
    garage->TotalGarageScroll = 3;
    // Each pass is one garage visit with a view and reporter of its own. The two showroom trips
    // only add to the tracker; the CLOSE visit sends 10 + 5 + 7 = 22 seconds and 2 entries.
    for (const auto& [seconds, action] : std::vector<std::pair<double, std::string>>{
             {10, "GO_TO_CAR_SHOWROOM"}, {5, "GO_TO_CAR_SHOWROOM"}, {7, "CLOSE"}}) {
        View* view = MakeView("Garage");
        GarageTelemetry reporter(view);
        view->OnViewLoaded(none);
        view->OpenView(none);
        Advance(seconds);
        // Set before the close, because the reporter decides while closing whether this was a
        // showroom trip or the end of the visit.
        flow->SetLastUsedActionKey(action);
        view->CloseView(none);
    }
    // Three closes but a single event: Only fails if a showroom trip sent a report as well.
    const Params& sent = Only("CloseGarage");
    EXPECT_EQ(sent.at("duration"), "22");
    EXPECT_EQ(sent.at("nb_showroom_entry"), "2");
    EXPECT_EQ(sent.at("nb_scroll"), "3");
    EXPECT_EQ(sent.at("nb_unlocked_cars"), "7");
    // The totals are back at zero after sending, so the next garage visit does not include this
    // one.
    EXPECT_EQ(garage->TotalGarageDuration, 0);
    EXPECT_EQ(garage->TotalShowroomEntries, 0);
    EXPECT_EQ(garage->TotalGarageScroll, 0);
}

TEST_F(ScreenTelemetryTest, ThePopupReportsTellHowTheyWereOpenedAndClosed) {
    View* popup = MakeView();
    {
        NewContentPopupTelemetry reporter(popup);
        // The clock does not move in this block. The 12 in the report is therefore the value set
        // here and not a measured time.
        reporter.Duration = 12;
        reporter.AutoShown = false;
        reporter.AndroidBackButtonClose = true;
        popup->CloseView(none);
    }
    const Params& news = Only("CloseWhatsNewPopup");
    EXPECT_EQ(news.at("duration"), "12");
    EXPECT_EQ(news.at("entry_point"), "whatsnew_button");
    EXPECT_EQ(news.at("exit_point"), "XTAbutton");

    // Saved before the popup closes, because the report names the scheme stored for single player:
    // false gives edge_tap.
    Saves().Save(RaceControlSaveKeys::GetSaveKeyForPlayerMode(RaceControlSaveKeys::USE_FINGER_CONTROL_SCHEME,
                                                              eRaceControlsPlayerMode::SINGLEPLAYER),
                 false);
    View* choice = MakeView();
    ControlChoiceTelemetry reporter(choice);
    choice->OpenView(none);
    Advance(2);
    choice->CloseView(none);
    EXPECT_EQ(Only("CloseControlChoice").at("control_type"), "edge_tap");
    EXPECT_EQ(Only("CloseControlChoice").at("duration"), "2");
}

// Car selection.

TEST_F(ScreenTelemetryTest, CarSelectionReportsItsEntryExitAndMode) {
    // One row for each way in and out. `entryView` is the view active before the selection opens,
    // and `currentViewName` names the selection's own view object.
    struct Case {
        const char* name;
        std::string entryView;
        std::string currentViewName;
        CarSelectTelemetry::CarSelectExitReason reason;
        bool multiplayer;
        std::string event, entryPoint, typeChallenge, exitReason;
    };
    using Reason = CarSelectTelemetry::CarSelectExitReason;
    // The two CHALLENGE_ZONE rows share their entry view, so only the view name and the exit
    // reason can tell the endless runner from the monster truck. The two-player row leaves
    // typeChallenge empty because that field is not compared for its event.
    const std::vector<Case> cases{
        {"from the pause popup, back", "PAUSE_POPUP", "CarSelection", Reason::RETURN, false, "CloseCarSelect",
         "race_pause", "race", "return"},
        {"from the builder, raced", "BUILDER_SCENE", "CarSelection", Reason::RACE, false, "CloseCarSelect",
         "race_start", "race", "race"},
        {"the endless runner's", "CHALLENGE_ZONE", "EndlessCarSelection", Reason::ENDLESS_RUNNER, false,
         "CloseCarSelect", "endless_runner", "endless_runner", "endless_runner"},
        {"the stadium's", "CHALLENGE_ZONE", "DestroyerCarSelection", Reason::MONSTER_TRUCK, false, "CloseCarSelect",
         "monster_truck", "monster_truck", "monster_truck"},
        {"two players", "PAUSE_POPUP", "CarSelection", Reason::RACE, true, "CloseVSModeCarSelect", "race_pause", "",
         "race"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied for each row, otherwise Only would count the reports of earlier rows too.
        backEnd->sent.clear();
        // Set before the reporter exists and changed to RACE_SCENE before the close. The expected
        // entry point is still the first one, so it must have been remembered by then.
        flow->SetLastActiveViewKey(c.entryView);
        View* view = MakeView(c.currentViewName);
        // Puts the view on the flow's stack, so the flow knows the selection as its current view
        // while the reporter works.
        Tamsel::Flow::FlowManagerTesting::Push(*flow, view);
        // The selection is supplied through a callback instead of a real car screen. It captures
        // the row by reference, which is fine because both live until the end of the pass.
        CarSelectTelemetry reporter(view, [&c] {
            CarSelectTelemetry::CarSelection selection;
            selection.IsMultiplayer = c.multiplayer;
            selection.FirstTapped = 4;
            selection.SecondTapped = 2;
            selection.SelectedCar = "Corvane3";
            selection.DefaultCar = "Corvane1";
            return selection;
        });
        view->OpenView(none);
        Advance(9);
        telemetry->Service()->SetCarSelectExitReason(c.reason);
        flow->SetLastActiveViewKey("RACE_SCENE");
        view->CloseView(none);
        const Params& sent = Only(c.event);
        EXPECT_EQ(sent.at("entry_point"), c.entryPoint);
        EXPECT_EQ(sent.at("exit_reason"), c.exitReason);
        EXPECT_EQ(sent.at("duration"), "9");
        // The two-player event has a tap count for each seat, 4 and 2. The single-player event has
        // one count, taken from the first seat.
        if (c.multiplayer) {
            EXPECT_EQ(sent.at("p1_nb_tapped"), "4");
            EXPECT_EQ(sent.at("p2_nb_tapped"), "2");
        } else {
            EXPECT_EQ(sent.at("type_challenge"), c.typeChallenge);
            // The selected car is sent in lower case while the default car keeps its spelling:
            // Corvane3 becomes corvane3, Corvane1 stays as it is.
            EXPECT_EQ(sent.at("car_selected"), "corvane3");
            EXPECT_EQ(sent.at("default_car_displayed"), "Corvane1");
            EXPECT_EQ(sent.at("nb_cars_tapped"), "4");
        }
    }
}

TEST_F(ScreenTelemetryTest, CarSelectionLeftBackToTheChallengeSelectionSendsNothing) {
    View* view = MakeView();
    CarSelectTelemetry reporter(view, [] { return CarSelectTelemetry::CarSelection{}; });
    // Going back to the challenge selection is the one exit tried here that must stay silent, so
    // the whole record is checked and not just one event name.
    flow->SetLastActiveViewKey("CHALLENGE_SELECTION_SCENE");
    view->CloseView(none);
    EXPECT_TRUE(backEnd->sent.empty());
}

// Main menu, my tracks, world tracks.

TEST_F(ScreenTelemetryTest, TheMainMenuReportsItsButtonAndNothingWithoutOne) {
    // An empty exitReason marks a row for which no event is expected.
    struct Case {
        int button;
        std::optional<bool> seasonal;
        std::string exitReason, seasonalText;
    };
    // The season text has three forms: no value gives "false" in lower case, a known value gives
    // "True" or "False". Buttons 0 and 7 have no exit reason and must send nothing.
    for (const Case& c : std::vector<Case>{{4, std::nullopt, "settings", "false"},
                                           {6, true, "world_tracks", "True"},
                                           {1, false, "challenge_zone", "False"},
                                           {0, true, "", ""},
                                           {7, true, "", ""}}) {
        SCOPED_TRACE(c.button);
        backEnd->sent.clear();
        View* view = MakeView();
        MainMenuTelemetry reporter(view, [&c] { return MainMenuTelemetry::MainMenuState{c.button, c.seasonal}; });
        view->OpenView(none);
        view->CloseView(none);
        if (c.exitReason.empty()) {
            EXPECT_EQ(Count("CloseMainMenu"), 0);
            // There is no event to look up in these rows, and Only would fail on its count of
            // zero.
            continue;
        }
        EXPECT_EQ(Only("CloseMainMenu").at("exit_reason"), c.exitReason);
        EXPECT_EQ(Only("CloseMainMenu").at("is_seasonal_active"), c.seasonalText);
    }
}

TEST_F(ScreenTelemetryTest, MyTracksReportsHowItWasLeftAndCountsTheSavedTracks) {
    // Passed on closing, this parameter is what turns a plain trip to the builder into the dino
    // mode.
    ParameterDictionary theme;
    theme["THEME_TO_OPEN"] = 2;
    struct Case {
        std::string action;
        // Points at dictionaries that outlive the table: `theme` above or the fixture's `none`.
        const ParameterDictionary* parameters;
        std::string exitReason;
    };
    // The first two rows use the same action and differ only in the closing parameters. The last
    // row is an action without a text: the report is still sent, with an empty reason, where the
    // main menu would send nothing.
    for (const Case& c : std::vector<Case>{{"GO_TO_BUILDER_SCENE", &theme, "dino_mode"},
                                           {"GO_TO_BUILDER_SCENE", &none, "builder"},
                                           {"CLOSE", &none, "return"},
                                           {"GO_TO_COMMUNITY_TRACKS", &none, "share"},
                                           {"GO_TO_CAR_SELECTION_MULTIPLAYER", &none, "race"},
                                           {"GO_TO_GARAGE", &none, ""}}) {
        SCOPED_TRACE(c.action);
        backEnd->sent.clear();
        View* view = MakeView();
        // The first number is the tracks available, the second how many of them are shared.
        StadiumTelemetry reporter(view, [] { return StadiumTelemetry::SavedTracks{5, 2}; });
        flow->SetLastUsedActionKey(c.action);
        view->CloseView(*c.parameters);
        const Params& sent = Only("CloseMyTracks");
        EXPECT_EQ(sent.at("exit_reason"), c.exitReason);
        EXPECT_EQ(sent.at("my_tracks_available"), "5");
        EXPECT_EQ(sent.at("tracks_shared_available"), "2");
    }
}

TEST_F(ScreenTelemetryTest, WorldTracksReportTheRacedTrackByListAndIndex) {
    struct Case {
        const char* name;
        CommunityStadiumTelemetry::WorldTracks tracks;
        std::string action, exitReason, detail, seasonalText;
    };
    // The index and the season flag together make the detail: index 7 with the season on gives
    // seasonal_7, index 3 with it off gives worldwide_3. The last number comes back as
    // showed_tracks_user.
    CommunityStadiumTelemetry::WorldTracks daily{false, 7, "Planted Name", true, 1};
    CommunityStadiumTelemetry::WorldTracks worldwide{false, 3, "Planted Name", false, 1};
    // The player's own track has no index and no season value. It reports user_race, and the
    // missing season value reads "false" in lower case.
    CommunityStadiumTelemetry::WorldTracks own{true, std::nullopt, "Planted Name", std::nullopt, 1};
    // The detail is filled only for a race. The daily track left by CLOSE or for the garage
    // reports "none", although its index is known.
    const std::vector<Case> cases{
        {"a daily track while a season runs", daily, "GO_TO_CAR_SELECTION", "race", "seasonal_7", "True"},
        {"a world track", worldwide, "GO_TO_CAR_SELECTION_MULTIPLAYER", "race", "worldwide_3", "False"},
        {"the player's own track", own, "GO_TO_CAR_SELECTION", "race", "user_race", "false"},
        {"back", daily, "CLOSE", "return", "none", "True"},
        {"elsewhere", daily, "GO_TO_GARAGE", "", "none", "True"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        backEnd->sent.clear();
        // Set before the view loads, since it decides the entry point: the main menu's key becomes
        // main_menu.
        flow->SetLastActiveViewKey("RX_MAIN_MENU");
        View* view = MakeView();
        CommunityStadiumTelemetry reporter(view, [&c] { return c.tracks; });
        view->OnViewLoaded(none);
        view->OpenView(none);
        flow->SetLastUsedActionKey(c.action);
        view->CloseView(none);
        const Params& sent = Only("CloseWorldTracks");
        EXPECT_EQ(sent.at("entry_point"), "main_menu");
        EXPECT_EQ(sent.at("exit_reason"), c.exitReason);
        EXPECT_EQ(sent.at("exit_reason_detail"), c.detail);
        EXPECT_EQ(sent.at("seasonal_tray_active"), c.seasonalText);
        EXPECT_EQ(sent.at("showed_tracks_user"), "1");
        // The track's name is handed to the reporter but must not leave the device. Every value is
        // searched for it, so a new parameter that includes the name fails here too.
        for (const auto& [key, value] : sent) EXPECT_EQ(value.find("Planted"), std::string::npos) << key;
    }
}

TEST_F(ScreenTelemetryTest, WorldTracksLogAMissingIndexUseZeroAndKeepTheOnboardingFlags) {
    // Started before anything else, so the message logged on closing is caught.
    Engine::ScopedLogCapture capture;
    // A view key without an entry point: EntryPoint stays empty and the event carries an empty
    // text.
    flow->SetLastActiveViewKey("SOMEWHERE_ELSE");
    View* view = MakeView();
    CommunityStadiumTelemetry reporter(view, [] {
        return CommunityStadiumTelemetry::WorldTracks{false, std::nullopt, "Lost Track", std::nullopt, 0};
    });
    view->OnViewLoaded(none);
    view->OpenView(none);
    // The onboarding covers the screen and hands its two flags back through GainFocus. The close
    // that follows has empty parameters, so the reporter has to remember the flags until then.
    view->LoseFocus(none);
    ParameterDictionary onboarding;
    onboarding["WORLD_TRACK_ONBOARDING_SEEN"] = true;
    onboarding["WORLD_TRACK_ONBOARDING_SKIPPED"] = true;
    view->GainFocus(onboarding);
    // Leaving for a race is what makes the missing index matter: it is logged with the track's
    // name and sent as worldwide_0.
    flow->SetLastUsedActionKey("GO_TO_CAR_SELECTION");
    view->CloseView(none);
    EXPECT_FALSE(reporter.EntryPoint().has_value());
    const Params& sent = Only("CloseWorldTracks");
    EXPECT_EQ(sent.at("exit_reason_detail"), "worldwide_0");
    EXPECT_EQ(sent.at("entry_point"), "");
    EXPECT_EQ(sent.at("video_played"), "True");
    EXPECT_EQ(sent.at("video_played_skipped"), "True");
    EXPECT_TRUE(capture->Contains("[CommunityStadiumTelemetry] Could not find index of map Lost Track"));
}

// Pause popup and race controls.

TEST_F(ScreenTelemetryTest, ThePausePopupReportsThePausedRaceAndHowItWasLeft) {
    // FROM belongs to loading and decides the entry point; without it the pause counts as coming
    // from a race.
    ParameterDictionary endless;
    endless["FROM"] = std::string("ENDLESS_RUNNER_SCENE");
    ParameterDictionary resume;
    resume["ResumeGame"] = true;
    ParameterDictionary controls;
    controls["NEXT"] = std::string("RACE_CONTROLS_MENU_POPUP");
    struct Case {
        const ParameterDictionary* loaded;
        std::string action;
        const ParameterDictionary* closed;
        std::string entryPoint, exitReason;
    };
    // CLOSE alone does not settle the reason. With ResumeGame it is play, with NEXT naming the
    // controls popup it is race_controls, and with neither it is menu. The last row's action has
    // no text and reports an empty reason.
    for (const Case& c :
         std::vector<Case>{{&endless, "CLOSE", &resume, "endless_runner", "play"},
                           {&none, "CLOSE", &controls, "race", "race_controls"},
                           {&none, "CLOSE", &none, "race", "menu"},
                           {&none, "GO_TO_BUILDER_SCENE", &none, "race", "edit"},
                           {&none, "GO_TO_RACE_CHALLENGE_CAR_SELECTION_SCENE", &none, "race", "restart"},
                           {&none, "GO_TO_RX_MAIN_MENU", &none, "race", ""}}) {
        SCOPED_TRACE(c.action + " " + c.exitReason);
        backEnd->sent.clear();
        View* view = MakeView();
        PauseMenuTelemetry reporter(view);
        // Loading and closing get different parameters, so a reporter that mixes up the two sets
        // fails.
        view->OnViewLoaded(*c.loaded);
        view->OpenView(none);
        Advance(6);
        flow->SetLastUsedActionKey(c.action);
        view->CloseView(*c.closed);
        const Params& sent = Only("PauseMenu");
        EXPECT_EQ(sent.at("entry_point"), c.entryPoint);
        EXPECT_EQ(sent.at("exit_reason"), c.exitReason);
        EXPECT_EQ(sent.at("duration"), "6");
    }
}

TEST_F(ScreenTelemetryTest, SteeringSensitivityIsReportedInTenthsRoundedUpWithinOneToTen) {
    const auto key = RaceControlSaveKeys::GetSaveKeyForPlayerMode(RaceControlSaveKeys::STEERING_SENSITIVITY_RATIO,
                                                                  eRaceControlsPlayerMode::SINGLEPLAYER);
    // Read before anything is saved, so it shows the default and not a stored ratio.
    EXPECT_EQ(RaceControlTelemetry::ReadPlayerMode(eRaceControlsPlayerMode::SINGLEPLAYER).m_SteeringSens, 5)
        << "the default 0.5";
    // The ratio times ten is rounded up: 0.05 gives 0.5 and so 1, 0.93 gives 9.3 and so 10. Zero
    // is raised to the lowest step, 1. The 0.3 row guards the rounding: 0.3f is stored slightly
    // above 0.3, so an exact product rounded up would give 4 instead of 3.
    for (const auto& [ratio, expected] :
         std::vector<std::pair<float, int>>{{0.05f, 1}, {0.93f, 10}, {0.5f, 5}, {0.3f, 3}, {0.0f, 1}, {1.0f, 10}}) {
        Saves().Save(key, ratio);
        EXPECT_EQ(RaceControlTelemetry::ReadPlayerMode(eRaceControlsPlayerMode::SINGLEPLAYER).m_SteeringSens, expected)
            << ratio;
    }
}

TEST_F(ScreenTelemetryTest, ATwoPlayerRaceControlsPopupSendsOneEventPerSeatFirstSeatFirst) {
    ParameterDictionary from;
    from["FROM"] = std::string("RACE_CHALLENGE_SCENE");
    View* view = MakeView();
    // The view is loaded before the reporter exists, so the reporter misses that call. It must
    // still arrive at challenge_race from the FROM given here.
    view->OnViewLoaded(from);
    RaceControlTelemetry reporter(view, true);
    // Opening takes the initial state. The settings have to be saved after this line, otherwise
    // they would count as initial and not as changes.
    view->OpenView(none);
    // The second seat turns its guiding arrow on and its sensitivity up.
    Saves().Save(RaceControlSaveKeys::GetSaveKeyForPlayerMode(RaceControlSaveKeys::SHOW_GUIDING_ARROW,
                                                              eRaceControlsPlayerMode::MULTIPLAYER_2P),
                 true);
    // 0.93 is reported as 10 at the end, against the 5 of the unsaved default at the opening.
    Saves().Save(RaceControlSaveKeys::GetSaveKeyForPlayerMode(RaceControlSaveKeys::STEERING_SENSITIVITY_RATIO,
                                                              eRaceControlsPlayerMode::MULTIPLAYER_2P),
                 0.93f);
    ParameterDictionary resume;
    resume["ResumeGame"] = true;
    flow->SetLastUsedActionKey("CLOSE");
    view->CloseView(resume);
    // Stops the test unless both events are there, since they are then read by position.
    ASSERT_EQ(backEnd->sent.size(), 2u);
    const Params& first = backEnd->sent[0].Parameters;
    const Params& second = backEnd->sent[1].Parameters;
    EXPECT_EQ(first.at("race_type_control"), "multiplayer_1p");
    EXPECT_EQ(second.at("race_type_control"), "multiplayer_2p");
    // Both seats started from the same defaults, so these values must match even though the second
    // seat changed its settings later.
    for (const Params* sent : {&first, &second}) {
        EXPECT_EQ(sent->at("close_reason"), "play_button");
        EXPECT_EQ(sent->at("entry_point"), "challenge_race");
        EXPECT_EQ(sent->at("initial_state_arrow"), "guiding_arrow_off,steering_wheel_on,flip_controls_off");
        EXPECT_EQ(sent->at("initial_control"), "finger_steering");
    }
    EXPECT_EQ(first.at("guiding_arrow"), "False");
    EXPECT_EQ(first.at("steering_sens_final"), "5");
    EXPECT_EQ(second.at("guiding_arrow"), "True");
    // This flag does not repeat the final state: the steering wheel is on at the start and at the
    // end, yet the value is False. Only the arrow, whose setting was changed in between, reports
    // True.
    EXPECT_EQ(second.at("steering_wheel"), "False");
    EXPECT_EQ(second.at("steering_sens_initial"), "5");
    EXPECT_EQ(second.at("steering_sens_final"), "10");
    EXPECT_EQ(second.at("final_state"), "guiding_arrow_on,steering_wheel_on,flip_controls_off");

    // The single-player part starts with an empty record and a view that was never loaded. Without
    // FROM the entry point is race, and without ResumeGame a CLOSE counts as the back button.
    backEnd->sent.clear();
    View* single = MakeView();
    RaceControlTelemetry alone(single, false);
    single->OpenView(none);
    flow->SetLastUsedActionKey("CLOSE");
    single->CloseView(none);
    EXPECT_EQ(Only("ClosePauseRaceControl").at("race_type_control"), "single_player");
    EXPECT_EQ(Only("ClosePauseRaceControl").at("close_reason"), "back_button");
    EXPECT_EQ(Only("ClosePauseRaceControl").at("entry_point"), "race");
}

// Endless runner.

TEST_F(ScreenTelemetryTest, TheEndlessRunnerReportWalksThePieceTableAndIsSentOnlyOnDemand) {
    // The test keeps its own pointer to the source, so it can change the run later and have the
    // next report read the new one.
    auto source = std::make_shared<TestEndlessSource>();
    IEndlessRunnerTelemetrySource::EndlessRunnerRunReport run;
    run.EntryPoint = "challenge_zone";
    run.ExitReason = "pause_restart";
    // With a single piece there is only a previous one. The fields for the fatal and the following
    // piece must be empty texts, including the curve flag, which is not "False".
    run.TrackPieces = {{"Endless_Curve_Left", "EASY"}};
    // Sent as 41: the fraction is dropped, not rounded.
    run.Score = 41.9f;
    run.Car = "Corvane3";
    run.SkippedIntro = true;
    source->run = run;
    RacingServices::Set<IEndlessRunnerTelemetrySource>(source);
    View* view = MakeView();
    EndlessRunnerTelemetry reporter(view);
    view->OpenView(none);
    view->CloseView(none);
    EXPECT_EQ(Count("CloseEndlessRunner"), 0) << "closing the view sends nothing";

    // The reporter still answers after its view was closed; only this call sends the report.
    reporter.SendTelemetry();
    const Params& one = Only("CloseEndlessRunner");
    EXPECT_EQ(one.at("previous_piece"), "Endless_Curve_Left");
    EXPECT_EQ(one.at("previous_level_piece_killed"), "EASY");
    for (const char* empty : {"unique_piece_killed", "level_piece_killed", "unique_piece_is_curved", "future_piece",
                              "future_level_piece_killed"})
        EXPECT_EQ(one.at(empty), "") << empty;
    EXPECT_EQ(one.at("score_achieved"), "41");
    EXPECT_EQ(one.at("car_played"), "Corvane3");
    EXPECT_EQ(one.at("exit_reason"), "pause_restart");
    EXPECT_EQ(one.at("skip_intro"), "True");
    EXPECT_EQ(one.at("skip_endscreen"), "False");

    backEnd->sent.clear();
    // Position decides the meaning: first the previous piece, second the one that ended the run,
    // third the one that would have followed. A fourth is ignored. Big_Curve in second place also
    // sets the curve flag to True.
    source->run->TrackPieces = {{"Straight", "EASY"}, {"Big_Curve", "HARD"}, {"Jump", "MEDIUM"}, {"Extra", "X"}};
    reporter.SendTelemetry();
    const Params& three = Only("CloseEndlessRunner");
    EXPECT_EQ(three.at("unique_piece_killed"), "Big_Curve");
    EXPECT_EQ(three.at("level_piece_killed"), "HARD");
    EXPECT_EQ(three.at("unique_piece_is_curved"), "True");
    EXPECT_EQ(three.at("future_piece"), "Jump");
    EXPECT_EQ(three.at("future_level_piece_killed"), "MEDIUM");
}

TEST_F(ScreenTelemetryTest, TheEndlessRunnerReportOutsideARunLogsAndSendsNothing) {
    Engine::ScopedLogCapture capture;
    // Built without a view, because SendTelemetry needs none. The first call finds no source at
    // all.
    EndlessRunnerTelemetry noSource(nullptr);
    noSource.SendTelemetry();
    // The second call does find a source, but one whose run is empty. Neither call may send
    // anything.
    auto source = std::make_shared<TestEndlessSource>();  // a scene without an endless-runner context
    RacingServices::Set<IEndlessRunnerTelemetrySource>(source);
    noSource.SendTelemetry();
    EXPECT_TRUE(backEnd->sent.empty());
    EXPECT_TRUE(capture->Contains(Engine::LogType::Error, "No endless-runner run"));
}

// Builder.

class BuilderTelemetryTest : public ScreenTelemetryTest {
protected:
    using Grid = BuilderModeTelemetry::BuilderGrid;
    // Short names for the tables below; a 0 in such a table means that the theme's mapping does
    // not list the object.
    static constexpr int BASIC = BuilderModeTelemetry::BASIC_GRID_OBJECTS;
    static constexpr int EPIC = BuilderModeTelemetry::EPIC_GRID_OBJECTS;

    /// One builder visit: loaded, opened, the actions, closed.
    const Params& Visit(Grid grid, const std::function<void()>& actions = {}) {
        // View and reporter are made anew for each visit, and the reporter ends with this
        // function. The returned parameters stay valid because they lie in the recording back end.
        View* view = MakeView("Builder");
        BuilderModeTelemetry reporter(view, [&grid] { return grid; });
        // The start event goes out before the view opens, so each visit records a start and a
        // completion, which Only can find separately by name.
        reporter.SendStartBuilderModeEvent();
        view->OpenView(none);
        // An empty function would throw when called, so a visit without actions skips it. The
        // actions run between opening and closing, while the reporter is listening.
        if (actions) actions();
        Advance(30);
        view->CloseView(none);
        return Only("CompleteBuilderMode");
    }
};

TEST_F(BuilderTelemetryTest, PiecesAreCountedByKindAndThemeAndListedOncePerThemeWithMappingData) {
    Grid grid;
    // The order matters: each column of the table below belongs to the object at the same position
    // here.
    grid.SnappedObjects = {{"Road_1x1_Straight", "B1"}, {"Road_1x1_Turn", "B2"}, {"Dino_1x4_Loop", "D1"}};
    // The default theme's mapping lists the two roads, the dinosaur theme's the loop.
    grid.TrayTypesByTheme = {{BASIC, BASIC, 0}, {0, 0, EPIC}};
    // Four tiles with two different terrain values, 20 and 5, so paint_placed is 2: it counts
    // terrains and not tiles.
    grid.Tiles = {{20, true}, {20, true}, {20, false}, {5, false}};
    grid.TabChanged = 2;
    grid.TabStarted = "DEFAULT";
    grid.TabEnded = "DINO";
    grid.LeftByRaceButton = true;
    grid.TimesEdited = 4;
    const Params& sent = Visit(grid);
    EXPECT_EQ(sent.at("basic_tracks_placed"), "2");
    EXPECT_EQ(sent.at("dino_special_tracks_placed"), "1");
    EXPECT_EQ(sent.at("special_tracks_placed"), "0");
    // Both themes have mapping data, so the full list of three names appears twice, six entries in
    // all.
    EXPECT_EQ(sent.at("list_all_tracks_placed"), "B1,B2,D1,B1,B2,D1");
    EXPECT_EQ(sent.at("paint_placed"), "2");
    EXPECT_EQ(sent.at("nb_total_tiles_used"), "3");
    EXPECT_EQ(sent.at("exit_reason"), "race");
    EXPECT_EQ(sent.at("tabs_changed"), "2");
    EXPECT_EQ(sent.at("tab_ended"), "DINO");
    EXPECT_EQ(sent.at("nb_times_edit"), "4");
    EXPECT_EQ(sent.at("duration"), "30");
    EXPECT_EQ(Only("StartBuilderMode").at("entry_point"), "main_menu");
}

TEST_F(BuilderTelemetryTest, AnUntouchedGridReportsOneTerrainNoTilesAndAnEmptyList) {
    Grid grid;
    // Sixteen untouched tiles share one terrain. That one is counted, so paint_placed is 1 while
    // no tile counts as used.
    grid.Tiles.assign(16, Grid::Tile{});
    grid.TrayTypesByTheme = {{}};
    const Params& sent = Visit(grid);
    EXPECT_EQ(sent.at("paint_placed"), "1");
    EXPECT_EQ(sent.at("nb_total_tiles_used"), "0");
    EXPECT_EQ(sent.at("list_all_tracks_placed"), "");
    // LeftByRaceButton was not set, so leaving counts as a return.
    EXPECT_EQ(sent.at("exit_reason"), "return");
}

TEST_F(BuilderTelemetryTest, ThePlayersActionsAreCountedFromTheBuildersEvents) {
    using Deletion = GridObjectManualDeletionEvent::eManualDeletionType;
    // Three deletions in all, but only the one outside the grid is also a misplacement: 1
    // misplaced, 3 deleted.
    const Params& sent = Visit(Grid{}, [] {
        GridObjectManualDeletionEvent::Dispatch(nullptr, Deletion::OUTSIDE_GRID);  // dragged off the grid
        GridObjectManualDeletionEvent::Dispatch(nullptr, Deletion::UI);            // dropped on the tray
        GridObjectManualDeletionEvent::Dispatch(nullptr, Deletion::UI);
        // Both terrain arguments are the same, and the event is still counted as one painted tile.
        TilePaintedEvent::Dispatch(3, eTerrainType::ASPHALT, eTerrainType::ASPHALT);
    });
    EXPECT_EQ(sent.at("nb_tiles_misplaced"), "1");
    EXPECT_EQ(sent.at("nb_tiles_deleted"), "3");
    EXPECT_EQ(sent.at("nb_tiles_painted"), "1");
    EXPECT_EQ(sent.at("nb_undo_tapped"), "0");

    backEnd->sent.clear();
    // The reporter lived inside Visit and is gone by now, so a handler left behind would run on a
    // destroyed object.
    TilePaintedEvent::Dispatch(3, eTerrainType::ASPHALT, eTerrainType::ASPHALT);
    EXPECT_TRUE(backEnd->sent.empty());
    // An empty record alone would not show a leftover handler that merely counts, so the
    // registrations are checked as well.
    EXPECT_EQ(Utilities::GameEventDispatcher::HandlerCount<TilePaintedEvent>(), 0u)
        << "the handlers went with the close";
}

TEST_F(BuilderTelemetryTest, EveryEntryPointHasAText) {
    EXPECT_EQ(BuilderModeTelemetry::EntryPointFromViewKey("CHALLENGE_SELECTION_SCENE"),
              BuilderModeTelemetry::BuilderEntryPoint::CHALLENGE_SELECTION);
    EXPECT_EQ(BuilderModeTelemetry::EntryPointFromViewKey("PAUSE_POPUP"),
              BuilderModeTelemetry::BuilderEntryPoint::RACE_PAUSE);
    // A view without an entry point of its own gives no value, not a default one.
    EXPECT_EQ(BuilderModeTelemetry::EntryPointFromViewKey("GARAGE"), std::nullopt) << "keeps the previous one";
    // Stored in the service before the visit, so the start and the completion event both have to
    // report it.
    telemetry->Service()->SetBuilderEntryPoint(BuilderModeTelemetry::BuilderEntryPoint::CHALLENGE_SELECTION);
    const Params& sent = Visit(Grid{});
    EXPECT_EQ(sent.at("entry_point"), "challenge_selection");
    EXPECT_EQ(Only("StartBuilderMode").at("entry_point"), "challenge_selection");
    // Walks all values of the enumeration, so an entry point added later without a text fails
    // here.
    for (const auto entryPoint : Engine::EnumValues<BuilderModeTelemetry::BuilderEntryPoint>())
        EXPECT_FALSE(BuilderModeTelemetry::EntryPointText(entryPoint).empty());
}

}  // namespace
