// The screens' reports through the app as `rallux` boots it at 320 x 180,
// with the analytics back end posting to a server of the test's own
// (tests/app/AnalyticsBackEnd.h): a race to its payoff and the payoff's
// button, on the player's own saved track and on a world track of this
// week's list, each carrying a name planted for the test; an endless run
// to its end; a stadium visit opened through the flow and left by its pause
// popup; and the shipped stadium visit from the main menu to its payoff. Every report the facade sent reaches the server as it was
// sent, and neither the facade nor any request carries a planted name.
#include <algorithm>
#include <any>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/runner/HeadlessRunner.h"
#include "engine/Application.h"
#include "engine/FileUtil.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "framework/core/platform/DateTime.h"
#include "framework/core/platform/TimeSpan.h"
#include "framework/core/saving/SaveManager.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "framework/flow_ui/views/View.h"
#include "game/endless/EndlessRunnerContext.h"
#include "game/endless/EndlessRunnerSequenceStates.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/grid/files/StageData.h"
#include "game/grid/files/StageDataManager.h"
#include "game/menus/TrackSharingManager.h"
#include "game/racing/mode/PauseMenu.h"
#include "game/stadium/StadiumCharacterNames.h"
#include "game/stadium/sandbox/characters/eCharacterName.h"
#include "game/stadium_mode/MTLevelListDataAsset.h"
#include "game/stadium_mode/MonsterTruckStadiumContext.h"
#include "game/stadium_mode/MonsterTruckStadiumOnboardingState.h"
#include "game/stage/MonsterTruckStadiumSceneView.h"
#include "game/stage/payoff/RacePayoffUIManager.h"
#include "game/stage/status/GameStatus.h"
#include "game/telemetry/SceneTelemetry.h"
#include "tests/app/AnalyticsBackEnd.h"
#include "tests/app/EndlessAppRun.h"
#include "tests/app/SecondLaunch.h"
#include "tests/support/EngineTestFixture.h"
#include "tests/support/ScreenFingers.h"
#include "tests/support/ShippedRecording.h"
#include "tests/support/TestPaths.h"

namespace TelemetryEndToEnd {

using namespace Tamsel::Racing;
using AnalyticsBackEnd::Named;
using AnalyticsBackEnd::TestAnalyticsServer;
using Tamsel::Flow::FlowManager;

constexpr int kWidth = 320;
constexpr int kHeight = 180;

/// The view is on top, its change done and touches handled again.
bool ViewIdle(const char* key) {
    return ScreenFingers::TopViewKey() == key && ScreenFingers::FlowIdle() && ScreenFingers::TouchesHandled();
}

bool AllDigits(const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
}

// --- A race to its payoff ------------------------------------------------------------------

/// The payoff's button a race leaves by.
enum class PayoffButton { Edit, Home };

/// One race and its payoff, and what the run showed.
struct PayoffRoad {
    PayoffButton button = PayoffButton::Home;
    const char* next = "";  // the view the button opens
    long payoffFrame = 0;
    long tapFrame = 0;
    long nextFrame = 0;
    std::optional<int> worldIndex;   // the raced track's index in the world-track table, when it has one
    std::vector<std::string> names;  // the raced track's names the game held: roster, this week's list, saved tracks

    RunExitCode AfterFrame(long frame, TestAnalyticsServer& analytics) {
        if (payoffFrame == 0) {
            if (!ViewIdle("RACE_PAYOFF_SCENE")) return RunExitCode::Ok;
            payoffFrame = frame;
            const std::string stageId = GameStatus::Instance()->SelectedStageId();
            if (const auto* sharing = RacingServices::Get<TrackSharingManager>()) {
                const Grids::StageData* roster = sharing->GetDataById(stageId);
                if (int index = 0; sharing->GetMapIndex(roster, index)) worldIndex = index;
                if (roster != nullptr) names.push_back(roster->StageName);
                for (const auto& week : sharing->WorldwideMaps())
                    if (week->StageId == stageId) names.push_back(week->StageName);
            }
            if (const auto* saved = GameStatus::Instance()->StageDataManager().get())
                if (const Grids::StageData* own = saved->GetDataById(stageId)) names.push_back(own->StageName);
            return RunExitCode::Ok;
        }
        if (tapFrame == 0) {
            if (frame < payoffFrame + 240) return RunExitCode::Ok;  // the podium's entrance played
            const auto* ui = Engine::FindObjectOfType<RacePayoffUIManager>();
            const Tamsel::UI::UIButton* target =
                ui == nullptr ? nullptr
                              : (button == PayoffButton::Edit ? ui->m_EditTrackButton : ui->m_HomeButton).get();
            tapFrame = frame + ScreenFingers::TapObject(ScreenFingers::GuiCamera(),
                                                        target != nullptr ? target->transform() : nullptr);
            return RunExitCode::Ok;
        }
        if (nextFrame == 0) {
            if (!ViewIdle(next)) return RunExitCode::Ok;
            nextFrame = frame;
        }
        analytics.FlushThenQuit();
        return RunExitCode::Ok;
    }
};

class TelemetryEndToEndTest : public EngineTesting::EngineTest {
protected:
    static constexpr long kRaceFrameLimit = 60 * 300;

    /// The app at 320 x 180 with seed 7 in the test's data folder, over the analytics server's resources.
    RunnerOptions AppOptions(const TestAnalyticsServer& analytics, long frames) {
        RunnerOptions options;
        options.dataDir = dataDir().string();
        options.resourcesDir = analytics.ResourcesRoot();
        options.screen = {kWidth, kHeight};
        options.seed = 7;
        options.frames = frames;
        return options;
    }
    /// Runs the app with the road's driver after every frame and the server's recorder; answers its output.
    template <typename Road>
    static std::string Drive(const RunnerOptions& options, const std::shared_ptr<Road>& road,
                             TestAnalyticsServer& analytics) {
        std::ostringstream out, log;
        HeadlessRunner runner(options, {&out, &log, false});
        RunnerStep step;
        step.afterFrame = [road, &analytics](long frame) { return road->AfterFrame(frame, analytics); };
        runner.AddStep(std::move(step));
        runner.AddStep(analytics.RecordingStep());
        EXPECT_EQ(runner.Run(), RunExitCode::Ok);
        return out.str() + log.str();
    }

    /// Races the track (a built-in name) for one player to its payoff and leaves it by the button.
    std::shared_ptr<PayoffRoad> RaceToPayoff(TestAnalyticsServer& analytics, const std::string& track,
                                             PayoffButton button, std::string& summary) {
        auto road = std::make_shared<PayoffRoad>();
        road->button = button;
        road->next = button == PayoffButton::Edit ? "BUILDER_SCENE" : "RX_MAIN_MENU";
        RunnerOptions options = AppOptions(analytics, kRaceFrameLimit);
        options.stage = track;
        options.players = 1;
        summary = Drive(options, road, analytics);
        return road;
    }

    /// The data folder's saved-track slots hold these records.
    void WriteSavedTracks(const std::vector<Grids::StageData>& records) {
        nlohmann::json slots = nlohmann::json::object();
        for (std::size_t i = 0; i < records.size(); ++i) slots[std::to_string(i)] = records[i].ToJson();
        WriteDataFile("SaveFiles/StageDataManagerSaveFile.json", slots.dump());
    }
    void WriteDataFile(const std::string& relativePath, const std::string& text) {
        const std::filesystem::path file = dataDir() / relativePath;
        std::filesystem::create_directories(file.parent_path());
        ASSERT_TRUE(Engine::FileUtil::WriteAllAtomic(file, text)) << file;
    }
    static std::string Shipped(const std::string& relativePath) {
        const auto text =
            Engine::FileUtil::ReadAll(std::filesystem::path(EngineTesting::ResourcesDir()) / relativePath);
        EXPECT_TRUE(text.has_value()) << relativePath;
        return text.value_or(std::string());
    }
};

/// The race's three reports as the facade sent them, checked for a one-player race on a track of `trackType`.
void ExpectRaceReports(const std::vector<Tamsel::Analytics::TelemetryRecord>& events, const char* trackType,
                       const std::string& detail) {
    const auto start = Named(events, "StartRace");
    const auto end = Named(events, "CompleteRace");
    ASSERT_EQ(start.size(), 1u);
    ASSERT_EQ(end.size(), 1u);
    EXPECT_EQ(AnalyticsBackEnd::KeysOf(*AnalyticsBackEnd::FirstNamed(events, "StartRace")),
              (std::vector<std::string>{"race_number", "p1_car_selected", "p2_car_selected", "multiplayer_selected",
                                        "track_repeated", "track_type", "track_type_detail", "track_quality",
                                        "is_liked", "custom"}));
    EXPECT_EQ(start[0].at("race_number"), "1");
    EXPECT_EQ(start[0].at("track_repeated"), "false") << "a first race on the track";
    EXPECT_EQ(start[0].at("track_type"), trackType);
    EXPECT_EQ(start[0].at("track_type_detail"), detail);
    EXPECT_EQ(end[0].at("track_type"), trackType);
    EXPECT_EQ(end[0].at("track_type_detail"), detail);
    EXPECT_EQ(end[0].at("exit_reason"), "complete");
    EXPECT_EQ(end[0].at("multiplayer_selected"), "False");
    EXPECT_EQ(end[0].at("p1_car_selected"), start[0].at("p1_car_selected"));
}

}  // namespace TelemetryEndToEnd

using TelemetryEndToEnd::TelemetryEndToEndTest;

TEST_F(TelemetryEndToEndTest, ARaceOnTheOwnSavedTrackReportsItsPayoffsEditButtonAndNeverTheTracksName) {
    using namespace TelemetryEndToEnd;
    const std::string planted = "Planted_Own_Name_Qx7";
    // The player's saved track is the built-in circuit, under its id, with the name they gave it.
    Grids::StageData own;
    own.StageId = "ClosedCircuit";
    own.StageName = planted;
    own.IsEmpty = false;
    own.LapsCount = 1;
    own.StageCreatedDate = Tamsel::Platform::DateTime::Now();
    WriteSavedTracks({own});
    WriteDataFile("SaveFiles/ClosedCircuit.json", Shipped("Maps/RaceValidation/ClosedCircuit.json"));

    TestAnalyticsServer analytics("race-payoff-key");
    std::string summary;
    const auto road = RaceToPayoff(analytics, "ClosedCircuit", PayoffButton::Edit, summary);
    ASSERT_NE(road->nextFrame, 0) << "the payoff's edit button opens the builder\n" << summary;
    EXPECT_EQ(road->names, std::vector<std::string>{planted}) << "the game held the saved track's name";
    const auto events = analytics.Events();

    ExpectRaceReports(events, "my_track", "none");
    const auto next = Named(events, "CloseNextScreen");
    ASSERT_EQ(next.size(), 1u);
    EXPECT_EQ(AnalyticsBackEnd::KeysOf(*AnalyticsBackEnd::FirstNamed(events, "CloseNextScreen")),
              (std::vector<std::string>{"race_number", "race_type", "exit_reason", "share_track_tapped", "custom"}));
    EXPECT_EQ(next[0].at("race_number"), "1");
    EXPECT_EQ(next[0].at("race_type"), "user");
    EXPECT_EQ(next[0].at("exit_reason"), "edit");
    const auto builder = Named(events, "StartBuilderMode");
    ASSERT_EQ(builder.size(), 1u);
    EXPECT_EQ(builder[0].at("entry_point"), "whats_next_screen") << "the builder entered from the payoff";

    AnalyticsBackEnd::ExpectPostedAsSent({"StartRace", "CompleteRace", "CloseNextScreen", "StartBuilderMode"}, events,
                                         analytics);
    AnalyticsBackEnd::ExpectNowhere(planted, events, analytics);
}

TEST_F(TelemetryEndToEndTest, ARaceOnAWorldTrackOfThisWeekReportsItsIndexAndThePayoffsHomeButtonButNeverItsName) {
    using namespace TelemetryEndToEnd;
    const std::string track = "BASIC_Tiny_Square_2a543a1b-4670-5f94-89c5-1f28f1fd3de6";
    const std::string trackId = "2a543a1b-4670-5f94-89c5-1f28f1fd3de6";
    const std::string plantedRoster = "Planted_Roster_Name_Qx7";
    const std::string plantedPlayed = "Planted_Played_Name_Qx7";

    TestAnalyticsServer analytics("world-race-key");
    // The world track's name in the shipped roster is the planted one.
    const std::string rosterPath = "Stadium/WorldwideMaps/Jsons/WorldwideMapRosterSaveFile.json";
    nlohmann::ordered_json roster = nlohmann::ordered_json::parse(Shipped(rosterPath));
    std::optional<Grids::StageData> raced;
    for (auto& [key, text] : roster.items()) {
        std::optional<Grids::StageData> record = Grids::StageData::FromJson(text.get<std::string>());
        ASSERT_TRUE(record.has_value()) << key;
        if (record->StageId != trackId) continue;
        record->StageName = plantedRoster;
        text = record->ToJson();
        raced = record;
    }
    ASSERT_TRUE(raced.has_value()) << "the roster holds the track";
    analytics.WriteResource(rosterPath, roster.dump());
    // The player raced it two days ago: this week's list, made at this first launch, takes it again.
    raced->StageName = plantedPlayed;
    raced->LastTimePlayed = Tamsel::Platform::DateTime::Now() - Tamsel::Platform::TimeSpan::FromDays(2);
    WriteDataFile("SaveFiles/PreviouslyPlayedMapsSaveFile.json", nlohmann::json{{"0", raced->ToJson()}}.dump());

    std::string summary;
    const auto road = RaceToPayoff(analytics, track, PayoffButton::Home, summary);
    ASSERT_NE(road->nextFrame, 0) << "the payoff's home button opens the main menu\n" << summary;
    ASSERT_TRUE(road->worldIndex.has_value()) << "the track has its index in the world-track table";
    EXPECT_EQ(road->names, (std::vector<std::string>{plantedRoster, plantedPlayed}))
        << "the game held the world track's names: the roster's, and this week's list's";
    const auto events = analytics.Events();

    ExpectRaceReports(events, "ww_track", "worldwide_" + std::to_string(*road->worldIndex));
    const auto start = Named(events, "StartRace");
    ASSERT_EQ(start.size(), 1u);
    EXPECT_EQ(start[0].at("track_quality"), "basic");
    const auto next = Named(events, "CloseNextScreen");
    ASSERT_EQ(next.size(), 1u);
    EXPECT_EQ(next[0].at("race_type"), "game");
    EXPECT_EQ(next[0].at("exit_reason"), "main_menu");

    AnalyticsBackEnd::ExpectPostedAsSent({"StartRace", "CompleteRace", "CloseNextScreen"}, events, analytics);
    AnalyticsBackEnd::ExpectNowhere(plantedRoster, events, analytics);
    AnalyticsBackEnd::ExpectNowhere(plantedPlayed, events, analytics);
}

// --- An endless run ------------------------------------------------------------------------

namespace TelemetryEndToEnd {

/// Opens the endless run once start-up is done (its onboarding done), and
/// ends the run once the run's report has gone out and the flow is idle.
struct EndlessRoad {
    bool opened = false;
    bool sawGameOver = false;
    long reportedFrame = 0;

    RunExitCode AfterFrame(long frame, TestAnalyticsServer& analytics) {
        FlowManager* flow = FlowManager::IsInstanceNull() ? nullptr : FlowManager::Instance();
        if (flow == nullptr) return RunExitCode::Ok;
        if (!opened) {
            if (!EndlessAppRun::StartUpDone(*flow)) return RunExitCode::Ok;
            opened = true;
            Tamsel::Saving::SaveManager::Instance()->Save(
                EndlessRunnerOnboardingPopupState::ENDLESS_RUNNER_FTUX_COMPLETE, true);
            EndlessAppRun::OpenRun(*flow);
            return RunExitCode::Ok;
        }
        if (const auto* runner = GameSceneContextWrapperService::SceneContextAs<EndlessRunnerContext>();
            runner != nullptr && runner->CurrentState() != nullptr &&
            runner->CurrentState()->StateID() == eEndlessRunnerModeID::GAME_OVER)
            sawGameOver = true;
        if (reportedFrame == 0) {
            if (!analytics.Sent("CloseEndlessRunner") || flow->IsBusy()) return RunExitCode::Ok;
            reportedFrame = frame;
        }
        if (frame < reportedFrame + 30) return RunExitCode::Ok;
        analytics.FlushThenQuit();
        return RunExitCode::Ok;
    }
};

}  // namespace TelemetryEndToEnd

TEST_F(TelemetryEndToEndTest, AnEndlessRunToItsEndReportsTheRunToTheServer) {
    using namespace TelemetryEndToEnd;
    TestAnalyticsServer analytics("endless-run-key");
    auto road = std::make_shared<EndlessRoad>();
    RunnerOptions options = EndlessAppRun::Options(dataDir(), 60 * 120);
    options.resourcesDir = analytics.ResourcesRoot();
    const std::string summary = Drive(options, road, analytics);
    ASSERT_TRUE(road->sawGameOver) << summary;
    ASSERT_NE(road->reportedFrame, 0) << "the run's end sends its report\n" << summary;
    const auto events = analytics.Events();

    const auto* first = AnalyticsBackEnd::FirstNamed(events, "CloseEndlessRunner");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(AnalyticsBackEnd::KeysOf(*first), (std::vector<std::string>{"entry_point",
                                                                          "exit_reason",
                                                                          "future_level_piece_killed",
                                                                          "future_piece",
                                                                          "level_piece_killed",
                                                                          "unique_piece_killed",
                                                                          "nb_coins",
                                                                          "score_achieved",
                                                                          "play_duration",
                                                                          "previous_level_piece_killed",
                                                                          "previous_piece",
                                                                          "type_obstacle_killed",
                                                                          "unique_piece_is_curved",
                                                                          "car_played",
                                                                          "times_restart",
                                                                          "red_wheels_earned",
                                                                          "power_ups_collected",
                                                                          "nb_endless_runner_race",
                                                                          "skip_intro",
                                                                          "skip_endscreen",
                                                                          "custom"}));
    const auto run = Named(events, "CloseEndlessRunner");
    ASSERT_EQ(run.size(), 1u) << "one report for one run";
    for (const char* key : {"nb_coins", "score_achieved", "play_duration", "times_restart", "red_wheels_earned",
                            "power_ups_collected", "nb_endless_runner_race"})
        EXPECT_TRUE(AllDigits(run[0].at(key))) << key << " = " << run[0].at(key);
    EXPECT_EQ(run[0].at("times_restart"), "0");
    EXPECT_FALSE(run[0].at("car_played").empty());
    EXPECT_FALSE(run[0].at("previous_piece").empty()) << "the run went over track pieces";
    for (const char* key : {"skip_intro", "skip_endscreen"})
        EXPECT_TRUE(run[0].at(key) == "True" || run[0].at(key) == "False") << key;

    AnalyticsBackEnd::ExpectPostedAsSent({"CloseEndlessRunner"}, events, analytics);
}

// --- A stadium visit -----------------------------------------------------------------------

namespace TelemetryEndToEnd {

/// Opens the stadium through the flow from the monster-truck car selection
/// with a truck once start-up is done (today's onboarding done), pauses the
/// level with its pause button once it plays and leaves it by the pause
/// popup's home button; ends the run once the stadium is gone.
struct StadiumRoad {
    bool opened = false;
    long playFrame = 0;
    long pauseTapFrame = 0;
    long popupFrame = 0;
    long homeTapFrame = 0;
    long leftFrame = 0;
    std::vector<std::string> views;  // the top views in the order they came up

    RunExitCode AfterFrame(long frame, TestAnalyticsServer& analytics) {
        FlowManager* flow = FlowManager::IsInstanceNull() ? nullptr : FlowManager::Instance();
        if (flow == nullptr) return RunExitCode::Ok;
        if (const std::string top = ScreenFingers::TopViewKey(); views.empty() || views.back() != top)
            views.push_back(top);
        if (!opened) {
            if (!EndlessAppRun::StartUpDone(*flow)) return RunExitCode::Ok;
            opened = true;
            Tamsel::Saving::SaveManager::Instance()->Save(
                ::RXN::MonsterTruckStadiumOnboardingState::LAST_FTUX_DATE_KEY,
                ::RXN::MTLevelListDataAsset::DateString(Tamsel::Platform::DateTime::Now()), true);
            Tamsel::Racing::ParameterDictionary parameters;
            parameters.emplace(std::string(KOVA::LOAD_MONSTER_TRUCK_CHARACTER),
                               std::any(KOVA::Characters::eCharacterName::Havrok));
            EXPECT_TRUE(flow->TriggerAction("GO_TO_MONSTER_TRUCK_STADIUM_SCENE", parameters));
            return RunExitCode::Ok;
        }
        const auto* view = Engine::FindObjectOfType<::RXN::MonsterTruckStadiumSceneView>();
        ::RXN::MonsterTruckStadiumContext* context = view != nullptr ? view->Context() : nullptr;
        const Tamsel::Racing::MachineState* state = context != nullptr ? context->CurrentState() : nullptr;
        if (playFrame == 0) {
            if (state == nullptr || state->StateID() != "PLAY" || !ViewIdle("MONSTER_TRUCK_STADIUM_SCENE"))
                return RunExitCode::Ok;
            playFrame = frame;
            return RunExitCode::Ok;
        }
        if (pauseTapFrame == 0) {
            if (frame < playFrame + 60) return RunExitCode::Ok;
            // The level's pause button on the stadium's HUD has no touch area in
            // the scene yet: it is pressed as a tap on it would press it.
            const Engine::Transform* hud = view->transform()->root()->Find("HUD/PauseButton");
            auto* pause = hud != nullptr ? hud->gameObject()->GetComponent<Tamsel::UI::UIButton>() : nullptr;
            if (pause == nullptr) {
                ADD_FAILURE() << "the stadium's HUD has its pause button";
                Engine::Application::Quit();
                return RunExitCode::Ok;
            }
            pause->ButtonFiredResponse.Invoke();
            pauseTapFrame = frame;
            return RunExitCode::Ok;
        }
        if (popupFrame == 0) {
            if (!ViewIdle("PAUSE_POPUP")) return RunExitCode::Ok;
            popupFrame = frame;
            return RunExitCode::Ok;
        }
        if (homeTapFrame == 0) {
            if (frame < popupFrame + 60) return RunExitCode::Ok;  // the popup's panel shown
            const auto* menu = Engine::FindObjectOfType<PauseMenu>();
            const Tamsel::UI::UIButton* home = menu != nullptr ? menu->m_HomeButton.get() : nullptr;
            homeTapFrame = frame + ScreenFingers::TapObject(ScreenFingers::GuiCamera(),
                                                            home != nullptr ? home->transform() : nullptr);
            return RunExitCode::Ok;
        }
        if (leftFrame == 0) {
            if (view != nullptr || !ScreenFingers::FlowIdle()) return RunExitCode::Ok;
            leftFrame = frame;
        }
        analytics.FlushThenQuit();
        return RunExitCode::Ok;
    }
};

}  // namespace TelemetryEndToEnd

TEST_F(TelemetryEndToEndTest, AStadiumVisitLeftByThePausePopupReportsThePauseAndTheCancelledChallenge) {
    using namespace TelemetryEndToEnd;
    TestAnalyticsServer analytics("stadium-visit-key");
    auto road = std::make_shared<StadiumRoad>();
    RunnerOptions options = AppOptions(analytics, 60 * 120);
    options.scene = "MONSTER_TRUCK_CAR_SELECTION";
    const std::string output = Drive(options, road, analytics);
    std::string seen;
    for (const std::string& view : road->views) seen += view + " ";
    const std::string summary = seen + "\n" + output;
    ASSERT_NE(road->playFrame, 0) << "the level plays\n" << summary;
    ASSERT_NE(road->popupFrame, 0) << "the pause button opens the pause popup\n" << summary;
    ASSERT_NE(road->leftFrame, 0) << "the popup's home button leaves the stadium\n" << summary;
    const auto events = analytics.Events();

    const auto pause = Named(events, "PauseMenu");
    ASSERT_EQ(pause.size(), 1u) << AnalyticsBackEnd::Describe(events);
    EXPECT_EQ(AnalyticsBackEnd::KeysOf(*AnalyticsBackEnd::FirstNamed(events, "PauseMenu")),
              (std::vector<std::string>{"entry_point", "duration", "exit_reason", "custom"}));
    EXPECT_EQ(pause[0].at("entry_point"), "monstertruck_stadium");
    EXPECT_TRUE(AllDigits(pause[0].at("duration")));
    EXPECT_EQ(pause[0].at("exit_reason"), "menu");
    // The level's challenge: started with the level, left unfinished by the home button.
    const auto started = Named(events, "StartChallenge");
    ASSERT_EQ(started.size(), 1u) << AnalyticsBackEnd::Describe(events);
    EXPECT_EQ(started[0].at("type"), "monster_truck");
    const auto challenge = Named(events, "CompleteChallenge");
    ASSERT_EQ(challenge.size(), 1u) << "one report of the left level\n" << AnalyticsBackEnd::Describe(events);
    EXPECT_EQ(challenge[0].at("type"), "monster_truck");
    EXPECT_EQ(challenge[0].at("exit_reason"), "return");
    EXPECT_EQ(challenge[0].at("total_nb_redwheels_earned"), "0") << "nothing won";
    EXPECT_TRUE(challenge[0].at("level_id").starts_with("MTStadium-")) << challenge[0].at("level_id");
    EXPECT_TRUE(Named(events, "CloseEndlessRunner").empty()) << "a stadium is no endless run";

    AnalyticsBackEnd::ExpectPostedAsSent({"StartChallenge", "PauseMenu", "CompleteChallenge"}, events, analytics);
}

// --- The stadium visit through the app -----------------------------------------------------

TEST_F(TelemetryEndToEndTest, TheShippedStadiumVisitReportsItsScreensAndItsChallengesStartToTheServer) {
    using namespace TelemetryEndToEnd;
    // The visit the app replays from its shipped input (tests/app/StadiumVisitTests.cpp records it): a
    // second launch from the main menu through the challenge zone and the monster-truck car selection
    // to the stadium's first level, won, and its payoff.
    const std::string shipped = "resources/Input/StadiumVisit.json";
    const nlohmann::json moments = EngineTesting::ShippedMoments(shipped);
    ASSERT_TRUE(moments.is_object());
    const long end = moments.at("end").get<long>();
    TestAnalyticsServer analytics("stadium-visit-key");
    RunnerOptions options = AppOptions(analytics, end + 60 * 10);
    options.seed = 3;
    options.inputFile = (EngineTesting::SourceDir() / shipped).string();
    RunnerStep flush;
    flush.afterFrame = [&analytics, end](long frame) {
        if (frame >= end) analytics.FlushThenQuit();
        return RunExitCode::Ok;
    };
    std::string summary;
    ASSERT_EQ(AppTesting::SecondLaunch(options, {std::move(flush), analytics.RecordingStep()}, summary), 0) << summary;
    ASSERT_NE(summary.find("rallux: view 'ENDLESS_RUNNER_PAYOFF_SCENE' is open"), std::string::npos) << summary;
    const auto events = analytics.Events();

    // The screens on the way: the main menu left by its challenge button, the challenge zone by its
    // monster-truck button, the car selection by its race button with a truck.
    const auto menu = Named(events, "CloseMainMenu");
    ASSERT_EQ(menu.size(), 1u) << AnalyticsBackEnd::Describe(events);
    EXPECT_EQ(menu[0].at("exit_reason"), "challenge_zone");
    const auto zone = Named(events, "CloseChallengeScreen");
    ASSERT_EQ(zone.size(), 1u) << AnalyticsBackEnd::Describe(events);
    EXPECT_EQ(zone[0].at("entry_point"), "main_menu");
    const auto selection = Named(events, "CloseCarSelect");
    ASSERT_EQ(selection.size(), 1u) << AnalyticsBackEnd::Describe(events);
    EXPECT_EQ(selection[0].at("exit_reason"), "monster_truck");
    EXPECT_EQ(selection[0].at("type_challenge"), "monster_truck") << "the truck selection tells its mode";
    EXPECT_EQ(selection[0].at("entry_point"), "monster_truck");
    EXPECT_EQ(selection[0].at("nb_cars_tapped"), "1");
    EXPECT_NE(selection[0].at("car_selected").find("monstertruck"), std::string::npos) << "a truck chosen";
    // The stadium's challenge, started with its level (the day's onboarding level first).
    const auto started = Named(events, "StartChallenge");
    ASSERT_FALSE(started.empty()) << AnalyticsBackEnd::Describe(events);
    for (const auto& start : started) EXPECT_EQ(start.at("type"), "monster_truck");
    // The won level's challenge, reported as the stadium leaves for the red-wheel payoff.
    const auto completed = Named(events, "CompleteChallenge");
    ASSERT_EQ(completed.size(), 1u) << AnalyticsBackEnd::Describe(events);
    EXPECT_EQ(completed[0].at("type"), "monster_truck");
    EXPECT_EQ(completed[0].at("exit_reason"), "complete");
    EXPECT_TRUE(Named(events, "CloseEndlessRunner").empty()) << "a stadium visit is no endless run";

    AnalyticsBackEnd::ExpectPostedAsSent(
        {"CloseMainMenu", "CloseChallengeScreen", "CloseCarSelect", "StartChallenge", "CompleteChallenge"}, events,
        analytics);
}

// --- The shipped replays' reports, byte for byte -------------------------------------------

namespace TelemetryEndToEnd {

/// The game's own reports as the facade sent them, in order: each one's
/// name, whether it was whitelisted and its keys with their values in the
/// order sent. The facade's own (the launch's, the settings') are left out.
nlohmann::ordered_json SentReports(const std::vector<Tamsel::Analytics::TelemetryRecord>& events) {
    const std::set<std::string_view> game = {
        "CloseMyTracks",         "FinishFtux",       "GetReward",          "CompleteBuilderMode",
        "CloseMainMenu",         "StartChallenge",   "CompleteChallenge",  "CloseCarSelect",
        "CloseVSModeCarSelect",  "CloseGarage",      "StartRace",          "CompleteRace",
        "CloseNextScreen",       "StartBuilderMode", "CloseWorldTracks",   "CloseControlChoice",
        "ClosePauseRaceControl", "PauseMenu",        "CloseWhatsNewPopup", "CloseEndlessRunner",
        "CloseChallengeScreen",
    };
    nlohmann::ordered_json reports = nlohmann::ordered_json::array();
    for (const auto& event : events) {
        if (!game.contains(event.Name)) continue;
        nlohmann::ordered_json parameters = nlohmann::ordered_json::array();
        for (const auto& [key, value] : event.Parameters) parameters.push_back({key, value});
        reports.push_back({{"event", event.Name}, {"whitelisted", event.IsWhitelisted}, {"parameters", parameters}});
    }
    return reports;
}

/// While it lives, the screens' reports time their durations by the frames'
/// clock rather than the wall's, so that a replay reports the same ones.
struct FrameClockForReports {
    FrameClockForReports() {
        Tamsel::Racing::Events::TelemetryTracker::SetClock([] {
            return Tamsel::Platform::DateTime(2027, 1, 1) +
                   Tamsel::Platform::TimeSpan::FromSeconds(Engine::Time::unscaledTimeAsDouble());
        });
    }
    ~FrameClockForReports() { Tamsel::Racing::Events::TelemetryTracker::SetClock(nullptr); }
    FrameClockForReports(const FrameClockForReports&) = delete;
    FrameClockForReports& operator=(const FrameClockForReports&) = delete;
};

struct ShippedReplay {
    const char* input;    // the shipped input document, from the source tree
    unsigned seed;        // the seed its replay test runs it with
    const char* reports;  // what the replay reports, kept beside the app's scripts
    const char* writeVariable;
};

}  // namespace TelemetryEndToEnd

// The player's road and the stadium visit, replayed from their shipped input on a second launch, send
// exactly the game's reports kept beside the scripts: the same events in the same order, each with the
// same keys in the same order and the same values (durations by the frames' clock); and the server
// receives them as they were sent.
TEST_F(TelemetryEndToEndTest, TheShippedReplaysSendTheKeptReportsKeyForKeyAndTheServerReceivesThem) {
    using namespace TelemetryEndToEnd;
    const std::vector<ShippedReplay> replays = {
        {"tests/app/scripts/PlayerRoad.json", 7, "tests/app/scripts/PlayerRoad.reports.json",
         "RALLUX_WRITE_PLAYER_ROAD_REPORTS"},
        {"resources/Input/StadiumVisit.json", 3, "tests/app/scripts/StadiumVisit.reports.json",
         "RALLUX_WRITE_STADIUM_VISIT_REPORTS"},
    };
    for (const ShippedReplay& replay : replays) {
        SCOPED_TRACE(replay.input);
        const nlohmann::json moments = EngineTesting::ShippedMoments(replay.input);
        ASSERT_TRUE(moments.is_object());
        const long end = moments.at("end").get<long>();
        TestAnalyticsServer analytics("kept-reports-key");
        const FrameClockForReports clock;
        RunnerOptions options = AppOptions(analytics, end + 60 * 10);
        options.dataDir = (dataDir() / std::filesystem::path(replay.input).stem()).string();
        options.seed = replay.seed;
        options.inputFile = (EngineTesting::SourceDir() / replay.input).string();
        RunnerStep flush;
        flush.afterFrame = [&analytics, end](long frame) {
            if (frame >= end) analytics.FlushThenQuit();
            return RunExitCode::Ok;
        };
        std::string summary;
        ASSERT_EQ(AppTesting::SecondLaunch(options, {std::move(flush), analytics.RecordingStep()}, summary), 0)
            << summary;
        const auto events = analytics.Events();
        ASSERT_FALSE(events.empty()) << summary;

        const nlohmann::ordered_json sent = SentReports(events);
        if (const char* file = std::getenv(replay.writeVariable); file != nullptr && *file != '\0') {
            ASSERT_TRUE(Engine::FileUtil::WriteAllAtomic(file, sent.dump(1) + "\n"));
        }
        const auto kept = Engine::FileUtil::ReadAll(EngineTesting::SourceDir() / replay.reports);
        ASSERT_TRUE(kept.has_value()) << replay.reports;
        EXPECT_EQ(sent.dump(1) + "\n", *kept)
            << "the reports differ from those kept; after a deliberate change write them again with "
            << replay.writeVariable << "=$PWD/" << replay.reports << "\n"
            << AnalyticsBackEnd::Describe(events);

        std::set<std::string> names;
        for (const auto& report : sent) names.insert(report.at("event").get<std::string>());
        for (const std::string& name : names)
            EXPECT_EQ(analytics.PostedNamed(name), Named(events, name)) << name << " posted as sent";
    }
}
