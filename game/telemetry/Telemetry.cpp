#include "game/telemetry/Telemetry.h"

#include <initializer_list>
#include <string>
#include <utility>

#include "framework/telemetry/core/TamselTelemetry.h"

namespace Tamsel::Racing {

namespace {

using Entry = std::pair<std::string_view, std::string_view>;

void Send(std::string_view eventName, std::initializer_list<Entry> entries, bool custom = true) {
    Analytics::EventParameters parameters;
    for (const auto& [key, value] : entries) parameters.Set(key, std::string(value));
    if (custom) parameters.Set("custom", "True");
    Analytics::TamselTelemetry::LogEvent(eventName, std::move(parameters), false);
}

}  // namespace

// Each key is the parameter's own name.
#define RACING_TELEMETRY_ENTRY(name) Entry(#name, name)

void Telemetry::CloseMyTracks(std::string_view my_tracks_available, std::string_view tracks_shared_available,
                              std::string_view exit_reason) {
    Send("CloseMyTracks", {RACING_TELEMETRY_ENTRY(my_tracks_available), RACING_TELEMETRY_ENTRY(tracks_shared_available),
                           RACING_TELEMETRY_ENTRY(exit_reason)});
}

void Telemetry::FinishFtux(std::string_view duration) { Send("FinishFtux", {RACING_TELEMETRY_ENTRY(duration)}); }

void Telemetry::GetReward(std::string_view reward_name, std::string_view reward_position,
                          std::string_view nb_redwheels_to_reward, std::string_view duration,
                          std::string_view nb_races_played, std::string_view nb_puzzles_played,
                          std::string_view nb_endlessrunner_played) {
    Send("GetReward", {RACING_TELEMETRY_ENTRY(reward_name), RACING_TELEMETRY_ENTRY(reward_position),
                       RACING_TELEMETRY_ENTRY(nb_redwheels_to_reward), RACING_TELEMETRY_ENTRY(duration),
                       RACING_TELEMETRY_ENTRY(nb_races_played), RACING_TELEMETRY_ENTRY(nb_puzzles_played),
                       RACING_TELEMETRY_ENTRY(nb_endlessrunner_played)});
}

void Telemetry::CompleteBuilderMode(
    std::string_view entry_point, std::string_view tabs_changed, std::string_view tab_started,
    std::string_view tab_ended, std::string_view list_all_tracks_placed, std::string_view basic_tracks_placed,
    std::string_view special_tracks_placed, std::string_view props_placed, std::string_view paint_placed,
    std::string_view dino_basic_tracks_placed, std::string_view dino_special_tracks_placed,
    std::string_view dino_props_placed, std::string_view atlantis_basic_tracks_placed,
    std::string_view atlantis_special_tracks_placed, std::string_view atlantis_props_placed,
    std::string_view car_played, std::string_view name_Generator_Used, std::string_view nb_times_edit,
    std::string_view duration, std::string_view nb_tiles_deleted, std::string_view nb_tiles_rotated,
    std::string_view nb_tiles_misplaced, std::string_view nb_tiles_changed, std::string_view nb_tiles_painted,
    std::string_view nb_undo_tapped, std::string_view exit_reason, std::string_view nb_total_tiles_used) {
    Send("CompleteBuilderMode", {RACING_TELEMETRY_ENTRY(entry_point),
                                 RACING_TELEMETRY_ENTRY(tabs_changed),
                                 RACING_TELEMETRY_ENTRY(tab_started),
                                 RACING_TELEMETRY_ENTRY(tab_ended),
                                 RACING_TELEMETRY_ENTRY(list_all_tracks_placed),
                                 RACING_TELEMETRY_ENTRY(basic_tracks_placed),
                                 RACING_TELEMETRY_ENTRY(special_tracks_placed),
                                 RACING_TELEMETRY_ENTRY(props_placed),
                                 RACING_TELEMETRY_ENTRY(paint_placed),
                                 RACING_TELEMETRY_ENTRY(dino_basic_tracks_placed),
                                 RACING_TELEMETRY_ENTRY(dino_special_tracks_placed),
                                 RACING_TELEMETRY_ENTRY(dino_props_placed),
                                 RACING_TELEMETRY_ENTRY(atlantis_basic_tracks_placed),
                                 RACING_TELEMETRY_ENTRY(atlantis_special_tracks_placed),
                                 RACING_TELEMETRY_ENTRY(atlantis_props_placed),
                                 RACING_TELEMETRY_ENTRY(car_played),
                                 RACING_TELEMETRY_ENTRY(name_Generator_Used),
                                 RACING_TELEMETRY_ENTRY(nb_times_edit),
                                 RACING_TELEMETRY_ENTRY(duration),
                                 RACING_TELEMETRY_ENTRY(nb_tiles_deleted),
                                 RACING_TELEMETRY_ENTRY(nb_tiles_rotated),
                                 RACING_TELEMETRY_ENTRY(nb_tiles_misplaced),
                                 RACING_TELEMETRY_ENTRY(nb_tiles_changed),
                                 RACING_TELEMETRY_ENTRY(nb_tiles_painted),
                                 RACING_TELEMETRY_ENTRY(nb_undo_tapped),
                                 RACING_TELEMETRY_ENTRY(exit_reason),
                                 RACING_TELEMETRY_ENTRY(nb_total_tiles_used)});
}

void Telemetry::CloseMainMenu(std::string_view exit_reason, std::string_view duration,
                              std::string_view is_seasonal_active) {
    Send("CloseMainMenu", {RACING_TELEMETRY_ENTRY(exit_reason), RACING_TELEMETRY_ENTRY(duration),
                           RACING_TELEMETRY_ENTRY(is_seasonal_active)});
}

void Telemetry::StartChallenge(std::string_view type, std::string_view challenge_prize,
                               std::string_view challenge_prize_reward_nb, std::string_view challenge_nb,
                               std::string_view challenge_level_puzzle, std::string_view challenge_level_race,
                               std::string_view challenge_level_chapter_puzzle,
                               std::string_view challenge_level_chapter_race, std::string_view challenge_complete_count,
                               std::string_view nb_redwheels_needed, std::string_view nb_redwheels_remaining,
                               std::string_view total_nb_redwheels_earned) {
    Send("StartChallenge",
         {RACING_TELEMETRY_ENTRY(type), RACING_TELEMETRY_ENTRY(challenge_prize),
          RACING_TELEMETRY_ENTRY(challenge_prize_reward_nb), RACING_TELEMETRY_ENTRY(challenge_nb),
          RACING_TELEMETRY_ENTRY(challenge_level_puzzle), RACING_TELEMETRY_ENTRY(challenge_level_race),
          RACING_TELEMETRY_ENTRY(challenge_level_chapter_puzzle), RACING_TELEMETRY_ENTRY(challenge_level_chapter_race),
          RACING_TELEMETRY_ENTRY(challenge_complete_count), RACING_TELEMETRY_ENTRY(nb_redwheels_needed),
          RACING_TELEMETRY_ENTRY(nb_redwheels_remaining), RACING_TELEMETRY_ENTRY(total_nb_redwheels_earned)});
}

void Telemetry::CompleteChallenge(
    std::string_view type, std::string_view challenge_prize, std::string_view challenge_prize_reward_nb,
    std::string_view challenge_level_puzzle, std::string_view challenge_level_race,
    std::string_view challenge_level_chapter_puzzle, std::string_view challenge_level_chapter_race,
    std::string_view challenge_complete_count, std::string_view exit_reason, std::string_view item_unlocked,
    std::string_view duration, std::string_view jet_icon_tapped, std::string_view nb_redwheels_remaining,
    std::string_view nb_redwheels_needed, std::string_view total_nb_redwheels_earned,
    std::string_view nb_tracks_deleted, std::string_view position_race, std::string_view initial_control,
    std::string_view final_control, std::string_view nb_control_change, std::string_view skip_race_puzzle,
    std::string_view endless_runner_score, std::string_view endless_runner_car, std::string_view endless_runner_level,
    std::string_view level_id) {
    Send("CompleteChallenge", {RACING_TELEMETRY_ENTRY(type),
                               RACING_TELEMETRY_ENTRY(challenge_prize),
                               RACING_TELEMETRY_ENTRY(challenge_prize_reward_nb),
                               RACING_TELEMETRY_ENTRY(challenge_level_puzzle),
                               RACING_TELEMETRY_ENTRY(challenge_level_race),
                               RACING_TELEMETRY_ENTRY(challenge_level_chapter_puzzle),
                               RACING_TELEMETRY_ENTRY(challenge_level_chapter_race),
                               RACING_TELEMETRY_ENTRY(challenge_complete_count),
                               RACING_TELEMETRY_ENTRY(exit_reason),
                               RACING_TELEMETRY_ENTRY(item_unlocked),
                               RACING_TELEMETRY_ENTRY(duration),
                               RACING_TELEMETRY_ENTRY(jet_icon_tapped),
                               RACING_TELEMETRY_ENTRY(nb_redwheels_remaining),
                               RACING_TELEMETRY_ENTRY(nb_redwheels_needed),
                               RACING_TELEMETRY_ENTRY(total_nb_redwheels_earned),
                               RACING_TELEMETRY_ENTRY(nb_tracks_deleted),
                               RACING_TELEMETRY_ENTRY(position_race),
                               RACING_TELEMETRY_ENTRY(initial_control),
                               RACING_TELEMETRY_ENTRY(final_control),
                               RACING_TELEMETRY_ENTRY(nb_control_change),
                               RACING_TELEMETRY_ENTRY(skip_race_puzzle),
                               RACING_TELEMETRY_ENTRY(endless_runner_score),
                               RACING_TELEMETRY_ENTRY(endless_runner_car),
                               RACING_TELEMETRY_ENTRY(endless_runner_level),
                               RACING_TELEMETRY_ENTRY(level_id)});
}

void Telemetry::CloseCarSelect(std::string_view nb_cars_tapped, std::string_view type_challenge,
                               std::string_view default_car_displayed, std::string_view duration,
                               std::string_view car_selected, std::string_view exit_reason,
                               std::string_view entry_point) {
    Send("CloseCarSelect", {RACING_TELEMETRY_ENTRY(nb_cars_tapped), RACING_TELEMETRY_ENTRY(type_challenge),
                            RACING_TELEMETRY_ENTRY(default_car_displayed), RACING_TELEMETRY_ENTRY(duration),
                            RACING_TELEMETRY_ENTRY(car_selected), RACING_TELEMETRY_ENTRY(exit_reason),
                            RACING_TELEMETRY_ENTRY(entry_point)});
}

void Telemetry::CloseVSModeCarSelect(std::string_view p1_nb_tapped, std::string_view p2_nb_tapped,
                                     std::string_view exit_reason, std::string_view duration,
                                     std::string_view entry_point) {
    Send("CloseVSModeCarSelect",
         {RACING_TELEMETRY_ENTRY(p1_nb_tapped), RACING_TELEMETRY_ENTRY(p2_nb_tapped),
          RACING_TELEMETRY_ENTRY(exit_reason), RACING_TELEMETRY_ENTRY(duration), RACING_TELEMETRY_ENTRY(entry_point)});
}

void Telemetry::CloseGarage(std::string_view duration, std::string_view nb_unlocked_cars, std::string_view nb_scroll,
                            std::string_view nb_showroom_entry, std::string_view nb_showroom_rotate,
                            std::string_view nb_showroom_edges) {
    Send("CloseGarage", {RACING_TELEMETRY_ENTRY(duration), RACING_TELEMETRY_ENTRY(nb_unlocked_cars),
                         RACING_TELEMETRY_ENTRY(nb_scroll), RACING_TELEMETRY_ENTRY(nb_showroom_entry),
                         RACING_TELEMETRY_ENTRY(nb_showroom_rotate), RACING_TELEMETRY_ENTRY(nb_showroom_edges)});
}

void Telemetry::StartRace(std::string_view race_number, std::string_view p1_car_selected,
                          std::string_view p2_car_selected, std::string_view multiplayer_selected,
                          std::string_view track_repeated, std::string_view track_type,
                          std::string_view track_type_detail, std::string_view track_quality,
                          std::string_view is_liked) {
    Send("StartRace", {RACING_TELEMETRY_ENTRY(race_number), RACING_TELEMETRY_ENTRY(p1_car_selected),
                       RACING_TELEMETRY_ENTRY(p2_car_selected), RACING_TELEMETRY_ENTRY(multiplayer_selected),
                       RACING_TELEMETRY_ENTRY(track_repeated), RACING_TELEMETRY_ENTRY(track_type),
                       RACING_TELEMETRY_ENTRY(track_type_detail), RACING_TELEMETRY_ENTRY(track_quality),
                       RACING_TELEMETRY_ENTRY(is_liked)});
}

void Telemetry::CompleteRace(std::string_view race_number, std::string_view p1_car_selected,
                             std::string_view p2_car_selected, std::string_view race_won, std::string_view duration,
                             std::string_view track_repeated, std::string_view multiplayer_selected,
                             std::string_view nb_pickups_collected, std::string_view nb_boost_used,
                             std::string_view p1_initial_control, std::string_view p2_initial_control,
                             std::string_view p1_final_control, std::string_view p2_final_control,
                             std::string_view p1_nb_control_change, std::string_view p2_nb_control_change,
                             std::string_view nb_race_restarted, std::string_view track_type,
                             std::string_view track_type_detail, std::string_view position_race,
                             std::string_view exit_reason, std::string_view track_quality, std::string_view is_liked,
                             std::string_view new_highscore) {
    Send("CompleteRace", {RACING_TELEMETRY_ENTRY(race_number),
                          RACING_TELEMETRY_ENTRY(p1_car_selected),
                          RACING_TELEMETRY_ENTRY(p2_car_selected),
                          RACING_TELEMETRY_ENTRY(race_won),
                          RACING_TELEMETRY_ENTRY(duration),
                          RACING_TELEMETRY_ENTRY(track_repeated),
                          RACING_TELEMETRY_ENTRY(multiplayer_selected),
                          RACING_TELEMETRY_ENTRY(nb_pickups_collected),
                          RACING_TELEMETRY_ENTRY(nb_boost_used),
                          RACING_TELEMETRY_ENTRY(p1_initial_control),
                          RACING_TELEMETRY_ENTRY(p2_initial_control),
                          RACING_TELEMETRY_ENTRY(p1_final_control),
                          RACING_TELEMETRY_ENTRY(p2_final_control),
                          RACING_TELEMETRY_ENTRY(p1_nb_control_change),
                          RACING_TELEMETRY_ENTRY(p2_nb_control_change),
                          RACING_TELEMETRY_ENTRY(nb_race_restarted),
                          RACING_TELEMETRY_ENTRY(track_type),
                          RACING_TELEMETRY_ENTRY(track_type_detail),
                          RACING_TELEMETRY_ENTRY(position_race),
                          RACING_TELEMETRY_ENTRY(exit_reason),
                          RACING_TELEMETRY_ENTRY(track_quality),
                          RACING_TELEMETRY_ENTRY(is_liked),
                          RACING_TELEMETRY_ENTRY(new_highscore)});
}

void Telemetry::CloseNextScreen(std::string_view race_number, std::string_view race_type, std::string_view exit_reason,
                                std::string_view share_track_tapped) {
    Send("CloseNextScreen", {RACING_TELEMETRY_ENTRY(race_number), RACING_TELEMETRY_ENTRY(race_type),
                             RACING_TELEMETRY_ENTRY(exit_reason), RACING_TELEMETRY_ENTRY(share_track_tapped)});
}

void Telemetry::StartBuilderMode(std::string_view entry_point) {
    Send("StartBuilderMode", {RACING_TELEMETRY_ENTRY(entry_point)});
}

void Telemetry::CloseWorldTracks(std::string_view exit_reason, std::string_view exit_reason_detail,
                                 std::string_view duration, std::string_view entry_point,
                                 std::string_view showed_tracks_user, std::string_view video_played,
                                 std::string_view video_played_skipped, std::string_view seasonal_tray_active) {
    Send("CloseWorldTracks",
         {RACING_TELEMETRY_ENTRY(exit_reason), RACING_TELEMETRY_ENTRY(exit_reason_detail),
          RACING_TELEMETRY_ENTRY(duration), RACING_TELEMETRY_ENTRY(entry_point),
          RACING_TELEMETRY_ENTRY(showed_tracks_user), RACING_TELEMETRY_ENTRY(video_played),
          RACING_TELEMETRY_ENTRY(video_played_skipped), RACING_TELEMETRY_ENTRY(seasonal_tray_active)});
}

void Telemetry::CloseControlChoice(std::string_view control_type, std::string_view duration) {
    Send("CloseControlChoice", {RACING_TELEMETRY_ENTRY(control_type), RACING_TELEMETRY_ENTRY(duration)});
}

void Telemetry::ClosePauseRaceControl(std::string_view entry_point, std::string_view race_type_control,
                                      std::string_view initial_state_arrow, std::string_view guiding_arrow,
                                      std::string_view steering_wheel, std::string_view flip_controls,
                                      std::string_view steering_sens_initial, std::string_view steering_sens_final,
                                      std::string_view final_state, std::string_view final_control,
                                      std::string_view initial_control, std::string_view close_reason) {
    Send("ClosePauseRaceControl",
         {RACING_TELEMETRY_ENTRY(entry_point), RACING_TELEMETRY_ENTRY(race_type_control),
          RACING_TELEMETRY_ENTRY(initial_state_arrow), RACING_TELEMETRY_ENTRY(guiding_arrow),
          RACING_TELEMETRY_ENTRY(steering_wheel), RACING_TELEMETRY_ENTRY(flip_controls),
          RACING_TELEMETRY_ENTRY(steering_sens_initial), RACING_TELEMETRY_ENTRY(steering_sens_final),
          RACING_TELEMETRY_ENTRY(final_state), RACING_TELEMETRY_ENTRY(final_control),
          RACING_TELEMETRY_ENTRY(initial_control), RACING_TELEMETRY_ENTRY(close_reason)});
}

void Telemetry::PauseMenu(std::string_view entry_point, std::string_view duration, std::string_view exit_reason) {
    Send("PauseMenu",
         {RACING_TELEMETRY_ENTRY(entry_point), RACING_TELEMETRY_ENTRY(duration), RACING_TELEMETRY_ENTRY(exit_reason)});
}

void Telemetry::CloseWhatsNewPopup(std::string_view duration, std::string_view entry_point,
                                   std::string_view exit_point) {
    Send("CloseWhatsNewPopup",
         {RACING_TELEMETRY_ENTRY(duration), RACING_TELEMETRY_ENTRY(entry_point), RACING_TELEMETRY_ENTRY(exit_point)},
         false);
}

void Telemetry::CloseEndlessRunner(std::string_view entry_point, std::string_view exit_reason,
                                   std::string_view future_level_piece_killed, std::string_view future_piece,
                                   std::string_view level_piece_killed, std::string_view unique_piece_killed,
                                   std::string_view nb_coins, std::string_view score_achieved,
                                   std::string_view play_duration, std::string_view previous_level_piece_killed,
                                   std::string_view previous_piece, std::string_view type_obstacle_killed,
                                   std::string_view unique_piece_is_curved, std::string_view car_played,
                                   std::string_view times_restart, std::string_view red_wheels_earned,
                                   std::string_view power_ups_collected, std::string_view nb_endless_runner_race,
                                   std::string_view skip_intro, std::string_view skip_endscreen) {
    Send("CloseEndlessRunner", {RACING_TELEMETRY_ENTRY(entry_point),
                                RACING_TELEMETRY_ENTRY(exit_reason),
                                RACING_TELEMETRY_ENTRY(future_level_piece_killed),
                                RACING_TELEMETRY_ENTRY(future_piece),
                                RACING_TELEMETRY_ENTRY(level_piece_killed),
                                RACING_TELEMETRY_ENTRY(unique_piece_killed),
                                RACING_TELEMETRY_ENTRY(nb_coins),
                                RACING_TELEMETRY_ENTRY(score_achieved),
                                RACING_TELEMETRY_ENTRY(play_duration),
                                RACING_TELEMETRY_ENTRY(previous_level_piece_killed),
                                RACING_TELEMETRY_ENTRY(previous_piece),
                                RACING_TELEMETRY_ENTRY(type_obstacle_killed),
                                RACING_TELEMETRY_ENTRY(unique_piece_is_curved),
                                RACING_TELEMETRY_ENTRY(car_played),
                                RACING_TELEMETRY_ENTRY(times_restart),
                                RACING_TELEMETRY_ENTRY(red_wheels_earned),
                                RACING_TELEMETRY_ENTRY(power_ups_collected),
                                RACING_TELEMETRY_ENTRY(nb_endless_runner_race),
                                RACING_TELEMETRY_ENTRY(skip_intro),
                                RACING_TELEMETRY_ENTRY(skip_endscreen)});
}

void Telemetry::CloseChallengeScreen(std::string_view duration, std::string_view entry_point,
                                     std::string_view exit_point, std::string_view nb_locked_challenges) {
    Send("CloseChallengeScreen", {RACING_TELEMETRY_ENTRY(duration), RACING_TELEMETRY_ENTRY(entry_point),
                                  RACING_TELEMETRY_ENTRY(exit_point), RACING_TELEMETRY_ENTRY(nb_locked_challenges)});
}

#undef RACING_TELEMETRY_ENTRY

}  // namespace Tamsel::Racing
