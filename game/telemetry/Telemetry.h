// The game's own analytics events: one operation per event, named after
// it. Each takes its values as texts already formatted by the sender
// (integers in decimal, booleans "True"/"False", durations in whole
// seconds, the empty string for a key that does not apply), builds a new
// parameter list with the keys in the order below, adds "custom" = "True"
// last (every event but CloseWhatsNewPopup) and hands it to the telemetry
// facade, whose back ends filter and forward it. It keeps no state.
#pragma once

#include <string_view>

namespace Tamsel::Racing {

class Telemetry {
public:
    Telemetry() = delete;
    static void CloseMyTracks(std::string_view my_tracks_available, std::string_view tracks_shared_available,
                              std::string_view exit_reason);
    static void FinishFtux(std::string_view duration);
    static void GetReward(std::string_view reward_name, std::string_view reward_position,
                          std::string_view nb_redwheels_to_reward, std::string_view duration,
                          std::string_view nb_races_played, std::string_view nb_puzzles_played,
                          std::string_view nb_endlessrunner_played);
    static void CompleteBuilderMode(
        std::string_view entry_point, std::string_view tabs_changed, std::string_view tab_started,
        std::string_view tab_ended, std::string_view list_all_tracks_placed, std::string_view basic_tracks_placed,
        std::string_view special_tracks_placed, std::string_view props_placed, std::string_view paint_placed,
        std::string_view dino_basic_tracks_placed, std::string_view dino_special_tracks_placed,
        std::string_view dino_props_placed, std::string_view atlantis_basic_tracks_placed,
        std::string_view atlantis_special_tracks_placed, std::string_view atlantis_props_placed,
        std::string_view car_played, std::string_view name_Generator_Used, std::string_view nb_times_edit,
        std::string_view duration, std::string_view nb_tiles_deleted, std::string_view nb_tiles_rotated,
        std::string_view nb_tiles_misplaced, std::string_view nb_tiles_changed, std::string_view nb_tiles_painted,
        std::string_view nb_undo_tapped, std::string_view exit_reason, std::string_view nb_total_tiles_used);
    static void CloseMainMenu(std::string_view exit_reason, std::string_view duration,
                              std::string_view is_seasonal_active);
    static void StartChallenge(std::string_view type, std::string_view challenge_prize,
                               std::string_view challenge_prize_reward_nb, std::string_view challenge_nb,
                               std::string_view challenge_level_puzzle, std::string_view challenge_level_race,
                               std::string_view challenge_level_chapter_puzzle,
                               std::string_view challenge_level_chapter_race, std::string_view challenge_complete_count,
                               std::string_view nb_redwheels_needed, std::string_view nb_redwheels_remaining,
                               std::string_view total_nb_redwheels_earned);
    static void CompleteChallenge(
        std::string_view type, std::string_view challenge_prize, std::string_view challenge_prize_reward_nb,
        std::string_view challenge_level_puzzle, std::string_view challenge_level_race,
        std::string_view challenge_level_chapter_puzzle, std::string_view challenge_level_chapter_race,
        std::string_view challenge_complete_count, std::string_view exit_reason, std::string_view item_unlocked,
        std::string_view duration, std::string_view jet_icon_tapped, std::string_view nb_redwheels_remaining,
        std::string_view nb_redwheels_needed, std::string_view total_nb_redwheels_earned,
        std::string_view nb_tracks_deleted, std::string_view position_race, std::string_view initial_control,
        std::string_view final_control, std::string_view nb_control_change, std::string_view skip_race_puzzle,
        std::string_view endless_runner_score, std::string_view endless_runner_car,
        std::string_view endless_runner_level, std::string_view level_id);
    static void CloseCarSelect(std::string_view nb_cars_tapped, std::string_view type_challenge,
                               std::string_view default_car_displayed, std::string_view duration,
                               std::string_view car_selected, std::string_view exit_reason,
                               std::string_view entry_point);
    static void CloseVSModeCarSelect(std::string_view p1_nb_tapped, std::string_view p2_nb_tapped,
                                     std::string_view exit_reason, std::string_view duration,
                                     std::string_view entry_point);
    static void CloseGarage(std::string_view duration, std::string_view nb_unlocked_cars, std::string_view nb_scroll,
                            std::string_view nb_showroom_entry, std::string_view nb_showroom_rotate,
                            std::string_view nb_showroom_edges);
    static void StartRace(std::string_view race_number, std::string_view p1_car_selected,
                          std::string_view p2_car_selected, std::string_view multiplayer_selected,
                          std::string_view track_repeated, std::string_view track_type,
                          std::string_view track_type_detail, std::string_view track_quality,
                          std::string_view is_liked);
    static void CompleteRace(std::string_view race_number, std::string_view p1_car_selected,
                             std::string_view p2_car_selected, std::string_view race_won, std::string_view duration,
                             std::string_view track_repeated, std::string_view multiplayer_selected,
                             std::string_view nb_pickups_collected, std::string_view nb_boost_used,
                             std::string_view p1_initial_control, std::string_view p2_initial_control,
                             std::string_view p1_final_control, std::string_view p2_final_control,
                             std::string_view p1_nb_control_change, std::string_view p2_nb_control_change,
                             std::string_view nb_race_restarted, std::string_view track_type,
                             std::string_view track_type_detail, std::string_view position_race,
                             std::string_view exit_reason, std::string_view track_quality, std::string_view is_liked,
                             std::string_view new_highscore);
    static void CloseNextScreen(std::string_view race_number, std::string_view race_type, std::string_view exit_reason,
                                std::string_view share_track_tapped);
    static void StartBuilderMode(std::string_view entry_point);
    static void CloseWorldTracks(std::string_view exit_reason, std::string_view exit_reason_detail,
                                 std::string_view duration, std::string_view entry_point,
                                 std::string_view showed_tracks_user, std::string_view video_played,
                                 std::string_view video_played_skipped, std::string_view seasonal_tray_active);
    static void CloseControlChoice(std::string_view control_type, std::string_view duration);
    static void ClosePauseRaceControl(std::string_view entry_point, std::string_view race_type_control,
                                      std::string_view initial_state_arrow, std::string_view guiding_arrow,
                                      std::string_view steering_wheel, std::string_view flip_controls,
                                      std::string_view steering_sens_initial, std::string_view steering_sens_final,
                                      std::string_view final_state, std::string_view final_control,
                                      std::string_view initial_control, std::string_view close_reason);
    static void PauseMenu(std::string_view entry_point, std::string_view duration, std::string_view exit_reason);
    static void CloseWhatsNewPopup(std::string_view duration, std::string_view entry_point,
                                   std::string_view exit_point);
    static void CloseEndlessRunner(std::string_view entry_point, std::string_view exit_reason,
                                   std::string_view future_level_piece_killed, std::string_view future_piece,
                                   std::string_view level_piece_killed, std::string_view unique_piece_killed,
                                   std::string_view nb_coins, std::string_view score_achieved,
                                   std::string_view play_duration, std::string_view previous_level_piece_killed,
                                   std::string_view previous_piece, std::string_view type_obstacle_killed,
                                   std::string_view unique_piece_is_curved, std::string_view car_played,
                                   std::string_view times_restart, std::string_view red_wheels_earned,
                                   std::string_view power_ups_collected, std::string_view nb_endless_runner_race,
                                   std::string_view skip_intro, std::string_view skip_endscreen);
    static void CloseChallengeScreen(std::string_view duration, std::string_view entry_point,
                                     std::string_view exit_point, std::string_view nb_locked_challenges);
};

}  // namespace Tamsel::Racing
