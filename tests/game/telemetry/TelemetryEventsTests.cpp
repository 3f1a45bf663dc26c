// The game's analytics events through the facade to a recording back end:
// every event's keys in order with "custom" last (none on the what's-new
// popup), and each call's own parameters.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/CoreTypes.h"
#include "framework/telemetry/core/TelemetryServiceManager.h"
#include "game/telemetry/Telemetry.h"
#include "tests/framework/telemetry/support/RecordingTelemetryService.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using Tamsel::Racing::Telemetry;
using TelemetryTesting::RecordingTelemetryService;

class TelemetryEventsTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Tamsel::RegisterCoreTypes();
        backEnd = std::make_shared<RecordingTelemetryService>();
        backEnd->started = true;
        Tamsel::Analytics::TelemetryServiceManager::Add(backEnd);
    }
    std::shared_ptr<RecordingTelemetryService> backEnd;
};

using Entries = std::vector<std::pair<std::string, std::string>>;

struct EventCase {
    const char* name;
    std::vector<std::string> keys;
    std::function<void()> send;  // each value is its own key's name
};

TEST_F(TelemetryEventsTest, EveryEventCarriesItsKeysInOrderAndCustomLastButTheWhatsNewPopup) {
    const std::vector<EventCase> cases = {
        {"CloseMyTracks",
         {"my_tracks_available", "tracks_shared_available", "exit_reason"},
         [] { Telemetry::CloseMyTracks("my_tracks_available", "tracks_shared_available", "exit_reason"); }},
        {"FinishFtux", {"duration"}, [] { Telemetry::FinishFtux("duration"); }},
        {"GetReward",
         {"reward_name", "reward_position", "nb_redwheels_to_reward", "duration", "nb_races_played",
          "nb_puzzles_played", "nb_endlessrunner_played"},
         [] {
             Telemetry::GetReward("reward_name", "reward_position", "nb_redwheels_to_reward", "duration",
                                  "nb_races_played", "nb_puzzles_played", "nb_endlessrunner_played");
         }},
        {"CompleteBuilderMode",
         {"entry_point",
          "tabs_changed",
          "tab_started",
          "tab_ended",
          "list_all_tracks_placed",
          "basic_tracks_placed",
          "special_tracks_placed",
          "props_placed",
          "paint_placed",
          "dino_basic_tracks_placed",
          "dino_special_tracks_placed",
          "dino_props_placed",
          "atlantis_basic_tracks_placed",
          "atlantis_special_tracks_placed",
          "atlantis_props_placed",
          "car_played",
          "name_Generator_Used",
          "nb_times_edit",
          "duration",
          "nb_tiles_deleted",
          "nb_tiles_rotated",
          "nb_tiles_misplaced",
          "nb_tiles_changed",
          "nb_tiles_painted",
          "nb_undo_tapped",
          "exit_reason",
          "nb_total_tiles_used"},
         [] {
             Telemetry::CompleteBuilderMode(
                 "entry_point", "tabs_changed", "tab_started", "tab_ended", "list_all_tracks_placed",
                 "basic_tracks_placed", "special_tracks_placed", "props_placed", "paint_placed",
                 "dino_basic_tracks_placed", "dino_special_tracks_placed", "dino_props_placed",
                 "atlantis_basic_tracks_placed", "atlantis_special_tracks_placed", "atlantis_props_placed",
                 "car_played", "name_Generator_Used", "nb_times_edit", "duration", "nb_tiles_deleted",
                 "nb_tiles_rotated", "nb_tiles_misplaced", "nb_tiles_changed", "nb_tiles_painted", "nb_undo_tapped",
                 "exit_reason", "nb_total_tiles_used");
         }},
        {"CloseMainMenu",
         {"exit_reason", "duration", "is_seasonal_active"},
         [] { Telemetry::CloseMainMenu("exit_reason", "duration", "is_seasonal_active"); }},
        {"StartChallenge",
         {"type", "challenge_prize", "challenge_prize_reward_nb", "challenge_nb", "challenge_level_puzzle",
          "challenge_level_race", "challenge_level_chapter_puzzle", "challenge_level_chapter_race",
          "challenge_complete_count", "nb_redwheels_needed", "nb_redwheels_remaining", "total_nb_redwheels_earned"},
         [] {
             Telemetry::StartChallenge("type", "challenge_prize", "challenge_prize_reward_nb", "challenge_nb",
                                       "challenge_level_puzzle", "challenge_level_race",
                                       "challenge_level_chapter_puzzle", "challenge_level_chapter_race",
                                       "challenge_complete_count", "nb_redwheels_needed", "nb_redwheels_remaining",
                                       "total_nb_redwheels_earned");
         }},
        {"CompleteChallenge",
         {"type",
          "challenge_prize",
          "challenge_prize_reward_nb",
          "challenge_level_puzzle",
          "challenge_level_race",
          "challenge_level_chapter_puzzle",
          "challenge_level_chapter_race",
          "challenge_complete_count",
          "exit_reason",
          "item_unlocked",
          "duration",
          "jet_icon_tapped",
          "nb_redwheels_remaining",
          "nb_redwheels_needed",
          "total_nb_redwheels_earned",
          "nb_tracks_deleted",
          "position_race",
          "initial_control",
          "final_control",
          "nb_control_change",
          "skip_race_puzzle",
          "endless_runner_score",
          "endless_runner_car",
          "endless_runner_level",
          "level_id"},
         [] {
             Telemetry::CompleteChallenge(
                 "type", "challenge_prize", "challenge_prize_reward_nb", "challenge_level_puzzle",
                 "challenge_level_race", "challenge_level_chapter_puzzle", "challenge_level_chapter_race",
                 "challenge_complete_count", "exit_reason", "item_unlocked", "duration", "jet_icon_tapped",
                 "nb_redwheels_remaining", "nb_redwheels_needed", "total_nb_redwheels_earned", "nb_tracks_deleted",
                 "position_race", "initial_control", "final_control", "nb_control_change", "skip_race_puzzle",
                 "endless_runner_score", "endless_runner_car", "endless_runner_level", "level_id");
         }},
        {"CloseCarSelect",
         {"nb_cars_tapped", "type_challenge", "default_car_displayed", "duration", "car_selected", "exit_reason",
          "entry_point"},
         [] {
             Telemetry::CloseCarSelect("nb_cars_tapped", "type_challenge", "default_car_displayed", "duration",
                                       "car_selected", "exit_reason", "entry_point");
         }},
        {"CloseVSModeCarSelect",
         {"p1_nb_tapped", "p2_nb_tapped", "exit_reason", "duration", "entry_point"},
         [] {
             Telemetry::CloseVSModeCarSelect("p1_nb_tapped", "p2_nb_tapped", "exit_reason", "duration", "entry_point");
         }},
        {"CloseGarage",
         {"duration", "nb_unlocked_cars", "nb_scroll", "nb_showroom_entry", "nb_showroom_rotate", "nb_showroom_edges"},
         [] {
             Telemetry::CloseGarage("duration", "nb_unlocked_cars", "nb_scroll", "nb_showroom_entry",
                                    "nb_showroom_rotate", "nb_showroom_edges");
         }},
        {"StartRace",
         {"race_number", "p1_car_selected", "p2_car_selected", "multiplayer_selected", "track_repeated", "track_type",
          "track_type_detail", "track_quality", "is_liked"},
         [] {
             Telemetry::StartRace("race_number", "p1_car_selected", "p2_car_selected", "multiplayer_selected",
                                  "track_repeated", "track_type", "track_type_detail", "track_quality", "is_liked");
         }},
        {"CompleteRace",
         {"race_number",
          "p1_car_selected",
          "p2_car_selected",
          "race_won",
          "duration",
          "track_repeated",
          "multiplayer_selected",
          "nb_pickups_collected",
          "nb_boost_used",
          "p1_initial_control",
          "p2_initial_control",
          "p1_final_control",
          "p2_final_control",
          "p1_nb_control_change",
          "p2_nb_control_change",
          "nb_race_restarted",
          "track_type",
          "track_type_detail",
          "position_race",
          "exit_reason",
          "track_quality",
          "is_liked",
          "new_highscore"},
         [] {
             Telemetry::CompleteRace("race_number", "p1_car_selected", "p2_car_selected", "race_won", "duration",
                                     "track_repeated", "multiplayer_selected", "nb_pickups_collected", "nb_boost_used",
                                     "p1_initial_control", "p2_initial_control", "p1_final_control", "p2_final_control",
                                     "p1_nb_control_change", "p2_nb_control_change", "nb_race_restarted", "track_type",
                                     "track_type_detail", "position_race", "exit_reason", "track_quality", "is_liked",
                                     "new_highscore");
         }},
        {"CloseNextScreen",
         {"race_number", "race_type", "exit_reason", "share_track_tapped"},
         [] { Telemetry::CloseNextScreen("race_number", "race_type", "exit_reason", "share_track_tapped"); }},
        {"StartBuilderMode", {"entry_point"}, [] { Telemetry::StartBuilderMode("entry_point"); }},
        {"CloseWorldTracks",
         {"exit_reason", "exit_reason_detail", "duration", "entry_point", "showed_tracks_user", "video_played",
          "video_played_skipped", "seasonal_tray_active"},
         [] {
             Telemetry::CloseWorldTracks("exit_reason", "exit_reason_detail", "duration", "entry_point",
                                         "showed_tracks_user", "video_played", "video_played_skipped",
                                         "seasonal_tray_active");
         }},
        {"CloseControlChoice",
         {"control_type", "duration"},
         [] { Telemetry::CloseControlChoice("control_type", "duration"); }},
        {"ClosePauseRaceControl",
         {"entry_point", "race_type_control", "initial_state_arrow", "guiding_arrow", "steering_wheel", "flip_controls",
          "steering_sens_initial", "steering_sens_final", "final_state", "final_control", "initial_control",
          "close_reason"},
         [] {
             Telemetry::ClosePauseRaceControl("entry_point", "race_type_control", "initial_state_arrow",
                                              "guiding_arrow", "steering_wheel", "flip_controls",
                                              "steering_sens_initial", "steering_sens_final", "final_state",
                                              "final_control", "initial_control", "close_reason");
         }},
        {"PauseMenu",
         {"entry_point", "duration", "exit_reason"},
         [] { Telemetry::PauseMenu("entry_point", "duration", "exit_reason"); }},
        {"CloseWhatsNewPopup",
         {"duration", "entry_point", "exit_point"},
         [] { Telemetry::CloseWhatsNewPopup("duration", "entry_point", "exit_point"); }},
        {"CloseEndlessRunner",
         {"entry_point",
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
          "skip_endscreen"},
         [] {
             Telemetry::CloseEndlessRunner(
                 "entry_point", "exit_reason", "future_level_piece_killed", "future_piece", "level_piece_killed",
                 "unique_piece_killed", "nb_coins", "score_achieved", "play_duration", "previous_level_piece_killed",
                 "previous_piece", "type_obstacle_killed", "unique_piece_is_curved", "car_played", "times_restart",
                 "red_wheels_earned", "power_ups_collected", "nb_endless_runner_race", "skip_intro", "skip_endscreen");
         }},
        {"CloseChallengeScreen",
         {"duration", "entry_point", "exit_point", "nb_locked_challenges"},
         [] { Telemetry::CloseChallengeScreen("duration", "entry_point", "exit_point", "nb_locked_challenges"); }},
    };
    ASSERT_EQ(cases.size(), 21u);
    for (const EventCase& c : cases) {
        SCOPED_TRACE(c.name);
        backEnd->sent.clear();
        c.send();
        ASSERT_EQ(backEnd->sent.size(), 1u);
        EXPECT_EQ(backEnd->sent[0].Name, c.name);
        Entries expected;
        for (const std::string& key : c.keys) expected.emplace_back(key, key);
        if (std::string_view(c.name) != "CloseWhatsNewPopup") expected.emplace_back("custom", "True");
        const auto& parameters = backEnd->sent[0].Parameters;
        EXPECT_EQ(Entries(parameters.begin(), parameters.end()), expected);
    }
}

TEST_F(TelemetryEventsTest, AKeyWithoutAValueIsSentEmptyAndEachCallHasItsOwnParameters) {
    Telemetry::PauseMenu("race", "12", "");
    Telemetry::PauseMenu("endless_runner", "3", "play");
    ASSERT_EQ(backEnd->sent.size(), 2u);
    EXPECT_EQ(backEnd->sent[0].Parameters.at("exit_reason"), "") << "kept, empty";
    EXPECT_EQ(backEnd->sent[0].Parameters.size(), 4u);
    EXPECT_EQ(backEnd->sent[0].Parameters.at("entry_point"), "race") << "the later call changed nothing";
    EXPECT_EQ(backEnd->sent[1].Parameters.at("entry_point"), "endless_runner");
    EXPECT_EQ(backEnd->sent[1].Parameters.at("exit_reason"), "play");
}

}  // namespace
